#pragma once
// The Python shell's line editor: text before the last prompt is
// read-only, a line is entered with Return (a block collects behind
// "... " prompts), Up and Down walk the history, pastes keep their first
// line, and what Python prints arrives in the six styles. The line rules
// are MvPythonShellInput's and the key rules MvDecideShellKey's; this
// window only carries them out.

#include <string>

#include "python/MvPythonShellInput.h"
#include "python/MvPythonShellKeys.h"
#include "ui/controls/MvTextControlThatForwardsMouseWheelToParent.h"

MV_NAMESPACE_BEGIN

class MvScrolledPythonShellTextCtrl;

class MvPythonShellTextCtrl : public MvTextControlThatForwardsMouseWheelToParent
{
public:
    static constexpr int kPointSize = 8;
    static constexpr const char* kPasteWarning =
        "The Python Shell does not accept pasted text containing newline characters.  Only the text before the "
        "first newline character was pasted.";

    MvPythonShellTextCtrl();
    explicit MvPythonShellTextCtrl(MvScrolledPythonShellTextCtrl* container);

    // The styles of what is written next.
    using wxTextCtrl::SetDefaultStyle;
    void SetDefaultStyle();
    void SetPromptStyle();
    void SetInputStyle();
    void SetMessageStyle();
    void SetErrorStyle();
    void SetWarningStyle();

    void WritePrompt();
    void WriteContinuationPrompt();
    bool IsExecuting() const { return m_executing; }
    long GetPromptEnd() const { return m_promptEnd; }
    const MvPythonShellInput& GetInput() const { return m_input; }

    // The key rules for a key already mapped; the window's handler and
    // the tests go through here.
    void HandleKey(MvShellKey key, bool control, bool shift, wxKeyEvent* event);
    void ShowHistory(bool older);
    // Inserts the clipboard's first line at the caret.
    void PasteFirstLine();

private:
    void Style(const wxColour& colour, wxFontWeight weight, bool italic);
    void ToPromptEnd();
    void EnterLine(long caret);
    MvShellLineResult Compile(const std::string& buffer, const std::vector<std::string>& commands, bool run);
    void OnKeyDown(wxKeyEvent& event);

    MvScrolledPythonShellTextCtrl* m_container = nullptr;
    MvPythonShellInput m_input;
    bool m_executing = false;
    long m_promptEnd = 0;

    wxDECLARE_DYNAMIC_CLASS(MvPythonShellTextCtrl);
};

MV_NAMESPACE_END
