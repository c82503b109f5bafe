#pragma once
// One console line a dialog sends, and the sending of an action's lines.
// Outside names go in through MvAppendQuotedValue; a value the grammar
// cannot hold, or an item of a "|" list that holds "|" or is empty, refuses
// the line. An action with a refused line sends nothing at all and says why
// on the console.

#include <string>
#include <vector>

#include "session/MvCommandExecutor.h"

MV_NAMESPACE_BEGIN

class MvDialogCommandLine
{
public:
    explicit MvDialogCommandLine(const char* head) : m_text(head) {}

    // " word"
    MvDialogCommandLine& Word(const char* word);
    // " option "value""
    MvDialogCommandLine& Quoted(const char* option, const std::string& value);
    // " option "a|b|c""
    MvDialogCommandLine& QuotedList(const char* option, const std::vector<std::string>& items);

    bool IsRefused() const { return m_refused; }
    const std::string& GetRefusedValue() const { return m_refusedValue; }
    const std::string& GetText() const { return m_text; }

private:
    void Refuse(const std::string& value);

    std::string m_text;
    bool m_refused = false;
    std::string m_refusedValue;
};

// Runs the lines in order when none is refused. True when they were sent
// and the last one succeeded; false with no engine, no line, a refusal
// (nothing sent) or a failing last line.
bool MvHasRefusedLine(const std::vector<MvDialogCommandLine>& lines);
bool MvSendDialogLines(MvCommandExecutor* commands, const std::vector<MvDialogCommandLine>& lines);

MV_NAMESPACE_END
