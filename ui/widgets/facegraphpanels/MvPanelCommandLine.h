#pragma once
// One console line a face-graph panel sends. Typed names and values go in
// quoted and often end up inside "|" lists, so a value holding a double
// quote, a vertical bar, a semicolon or a control character refuses the
// whole line; an action with a refused line sends nothing and says why on
// the console. Numbers are written in the C locale.

#include <string>
#include <vector>

#include "session/MvCommandExecutor.h"

MV_NAMESPACE_BEGIN

class MvPanelCommandLine
{
public:
    explicit MvPanelCommandLine(const std::string& head) : m_text(head) {}

    // " word"
    MvPanelCommandLine& Word(const std::string& word);
    // " option "value""
    MvPanelCommandLine& Quoted(const char* option, const std::string& value);
    // " option "a|b|c""; an empty item is refused too.
    MvPanelCommandLine& QuotedList(const char* option, const std::vector<std::string>& items);
    // " option "a|b"": a name and a value joined by one bar.
    MvPanelCommandLine& QuotedPair(const char* option, const std::string& first, const std::string& second);
    // " option 0.500000": "%f" in the C locale.
    MvPanelCommandLine& Number(const char* option, double value);

    bool IsRefused() const { return m_refused; }
    const std::string& GetRefusedValue() const { return m_refusedValue; }
    const std::string& GetText() const { return m_text; }

private:
    void Refuse(const std::string& value);

    std::string m_text;
    bool m_refused = false;
    std::string m_refusedValue;
};

// A typed name or value the panels accept (no '"', '|', ';' or control
// character).
bool MvIsSafePanelValue(const std::string& value);
// "%f" in the C locale, whatever the program's locale is.
std::string MvFormatPanelNumber(double value);

bool MvHasRefusedPanelLine(const std::vector<MvPanelCommandLine>& lines);
// The lines as they are sent.
std::vector<std::string> MvPanelLineTexts(const std::vector<MvPanelCommandLine>& lines);
// Sends every line in order when none is refused, else prints the refusal
// and sends nothing. False without an engine, with no line or a refusal.
bool MvSendPanelLines(MvCommandExecutor* commands, const std::vector<MvPanelCommandLine>& lines);

MV_NAMESPACE_END
