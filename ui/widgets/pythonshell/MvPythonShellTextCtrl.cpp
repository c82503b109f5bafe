/*
 * Carries out the shell's editing rules on a wxTextCtrl. A key press is packed with the caret, the
 * selection and the prompt's end into an MvShellKeyPress, MvDecideShellKey answers with a
 * decision, and HandleKey performs it. Return passes the line to m_input, which calls back into
 * Compile to run code, and a new prompt follows. m_promptEnd, reset by each prompt, divides the
 * fixed text from the editable text. Prompts and newlines are written through the container so
 * that its scroll bar keeps up.
 */
#include "ui/widgets/pythonshell/MvPythonShellTextCtrl.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "app/MvMessageBox.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "ui/widgets/pythonshell/MvScrolledPythonShellTextCtrl.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/MvUnicodeFont.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvPythonShellTextCtrl, MvTextControlThatForwardsMouseWheelToParent);

namespace {

// Keypad keys share the value of their main-block twins. Key-down events report letters in upper
// case whatever Shift is, so 'V' and 'X' cover both cases.
MvShellKey MapKey(int code)
{
    switch (code)
    {
    case WXK_HOME:
    case WXK_NUMPAD_HOME: return MvShellKey::Home;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return MvShellKey::Left;
    case WXK_BACK: return MvShellKey::Backspace;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return MvShellKey::Return;
    case WXK_UP:
    case WXK_NUMPAD_UP: return MvShellKey::Up;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return MvShellKey::Down;
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT: return MvShellKey::Insert;
    case 'V': return MvShellKey::LetterV;
    case 'X': return MvShellKey::LetterX;
    default: return MvShellKey::Other;
    }
}

std::string Utf8(const wxString& text)
{
    // The buffer from utf8_str() may die with this statement, so the string takes its copy here.
    return std::string(text.utf8_str().data());
}

}  // namespace

MvPythonShellTextCtrl::MvPythonShellTextCtrl()
    : m_input([this](const std::string& buffer, const std::vector<std::string>& commands, bool run) {
          return Compile(buffer, commands, run);
      })
{
}

// wxHSCROLL turns wrapping off, so GetLineText returns a whole entered line however long it is.
// wxTE_NO_VSCROLL leaves vertical scrolling to the container's own bar.
MvPythonShellTextCtrl::MvPythonShellTextCtrl(MvScrolledPythonShellTextCtrl* container)
    : MvTextControlThatForwardsMouseWheelToParent(container, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                                  wxTE_MULTILINE | wxTE_NO_VSCROLL | wxTE_RICH2 | wxHSCROLL),
      m_container(container),
      m_input([this](const std::string& buffer, const std::vector<std::string>& commands, bool run) {
          return Compile(buffer, commands, run);
      })
{
    SetDefaultStyle();
    SetWindowStyle(GetWindowStyle() | wxBORDER_NONE);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour1));
    Bind(wxEVT_KEY_DOWN, &MvPythonShellTextCtrl::OnKeyDown, this);
    // A click at or behind the prompt's end selects the input style for what is typed next; one in
    // the older text leaves the style alone. Skip() lets the control finish its own handling.
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        if (GetInsertionPoint() >= m_promptEnd)
            SetInputStyle();
        event.Skip();
    });
    // No context menu: its Paste would take every line.
    Bind(wxEVT_RIGHT_UP, [](wxMouseEvent&) {});
    Bind(wxEVT_RIGHT_DOWN, [](wxMouseEvent&) {});
}

// Changes the look of text written from now on; text already shown keeps its attributes.
void MvPythonShellTextCtrl::Style(const wxColour& colour, wxFontWeight weight, bool italic)
{
    wxFont font = MvUnicodeFont(kPointSize, weight);
    if (italic)
        font.SetStyle(wxFONTSTYLE_ITALIC);
    wxTextCtrl::SetDefaultStyle(wxTextAttr(colour, MvPaletteColour(MvPaletteEntry::BaseColour1), font));
}

void MvPythonShellTextCtrl::SetDefaultStyle()
{
    Style(MvPaletteColour(MvPaletteEntry::SecondaryColourLight), wxFONTWEIGHT_NORMAL, false);
}

void MvPythonShellTextCtrl::SetPromptStyle()
{
    Style(MvPaletteColour(MvPaletteEntry::AccentColourMedium), wxFONTWEIGHT_BOLD, false);
}

void MvPythonShellTextCtrl::SetInputStyle()
{
    Style(wxColour(255, 255, 255), wxFONTWEIGHT_BOLD, false);
}

void MvPythonShellTextCtrl::SetMessageStyle()
{
    Style(MvPaletteColour(MvPaletteEntry::BaseColour8), wxFONTWEIGHT_NORMAL, true);
}

void MvPythonShellTextCtrl::SetErrorStyle()
{
    Style(wxColour(255, 0, 0), wxFONTWEIGHT_BOLD, true);
}

void MvPythonShellTextCtrl::SetWarningStyle()
{
    Style(wxColour(255, 255, 0), wxFONTWEIGHT_BOLD, true);
}

// The order matters: the prompt is written in its own style, the input style is set for what
// follows, and only then is the end recorded, so the prompt itself lies in the fixed part. In an
// empty control m_promptEnd becomes 4.
void MvPythonShellTextCtrl::WritePrompt()
{
    SetPromptStyle();
    m_container->AppendText(">>> ");
    SetInputStyle();
    SetInsertionPointEnd();
    m_promptEnd = GetLastPosition();
}

void MvPythonShellTextCtrl::WriteContinuationPrompt()
{
    SetPromptStyle();
    m_container->AppendText("... ");
    SetInputStyle();
    SetInsertionPointEnd();
    m_promptEnd = GetLastPosition();
    // The indentation stays editable: Backspace over it closes a level.
    const std::string prompt = m_input.PromptText();
    if (prompt.size() > 4)
        m_container->AppendText(wxString::FromUTF8(prompt.substr(4)));
}

void MvPythonShellTextCtrl::ToPromptEnd()
{
    SetInsertionPoint(m_promptEnd);
    // Brings the last line, where the prompt is, back into view when the caret comes from text
    // further up.
    m_container->UpdateScrollBar();
    SetInputStyle();
}

void MvPythonShellTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    HandleKey(MapKey(event.GetKeyCode()), event.ControlDown(), event.ShiftDown(), &event);
}

// Reads the state first, asks for a decision, then acts on it. event may be null, in which case a
// key that would be passed on has no further effect.
void MvPythonShellTextCtrl::HandleKey(MvShellKey key, bool control, bool shift, wxKeyEvent* event)
{
    MvShellKeyPress press;
    press.key = key;
    press.control = control;
    press.shift = shift;
    press.caret = GetInsertionPoint();
    press.promptEnd = m_promptEnd;
    press.hasSelection = HasSelection();
    press.blockDepth = m_input.GetBlockDepth();
    long column = 0;
    long line = 0;
    if (PositionToXY(press.caret, &column, &line))
    {
        std::string text = Utf8(GetLineText(line));
        // Blanks the four prompt characters so they do not count as content: "... " with a tab is
        // a blank line, ">>> x" is not.
        if (text.size() >= 4)
            text.replace(0, 4, "    ");
        press.lineBlank = text.find_first_not_of(" \t") == std::string::npos;
    }
    const MvShellKeyDecision decision = MvDecideShellKey(press);
    // The caret moves before the action runs, so a paste begun in old output lands at the prompt.
    if (decision.toPromptEnd)
        ToPromptEnd();
    if (decision.closeBlockLevel)
        m_input.CloseBlockLevel();
    switch (decision.action)
    {
    case MvShellKeyAction::Cut: Cut(); break;
    case MvShellKeyAction::Paste: PasteFirstLine(); break;
    case MvShellKeyAction::HistoryOlder: ShowHistory(true); break;
    case MvShellKeyAction::HistoryNewer: ShowHistory(false); break;
    // press.caret was read before the move. With the caret in old output it would name an old
    // line, so m_promptEnd is used to enter the current one.
    case MvShellKeyAction::Enter: EnterLine(decision.toPromptEnd ? m_promptEnd : press.caret); break;
    case MvShellKeyAction::None: break;
    }
    // Without Skip() the key ends here and the native control never sees it.
    if (decision.passOn && event)
        event->Skip();
}

void MvPythonShellTextCtrl::ShowHistory(bool older)
{
    std::string entry;
    // When there is no entry to show, the text behind the prompt stays as it is; the caret returns
    // to the prompt's end either way.
    if (m_input.ShowHistory(older, entry))
    {
        SetInputStyle();
        Replace(m_promptEnd, GetLastPosition(), wxString::FromUTF8(entry));
    }
    SetInsertionPoint(m_promptEnd);
}

void MvPythonShellTextCtrl::PasteFirstLine()
{
    std::string text;
    // If the clipboard cannot be opened or holds no text, text stays empty and the steps below run
    // with it.
    if (wxTheClipboard->Open())
    {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
            text = Utf8(data.GetText());
        // Closed before the box: a modal box must not hold the clipboard.
        wxTheClipboard->Close();
    }
    bool cut = false;
    const std::string first = MvFirstPastedLine(text, cut);
    m_container->WriteText(wxString::FromUTF8(first));
    if (cut)
        MvMessageBox(kPasteWarning, "Warning", MBS_OK);
}

void MvPythonShellTextCtrl::EnterLine(long caret)
{
    // Set before the line is entered, so code run by it finds PYTHON_SHELL in py_scriptpath.
    if (MvConsoleVariable* path = MvVM::FindConsoleVariable(MvString("py_scriptpath")))
        path->SetString(MvString("PYTHON_SHELL"));
    long column = 0;
    long line = 0;
    std::string text;
    // Takes the whole line the caret is on, wherever in it the caret stands, and has to come
    // before the newline and any output are appended.
    if (PositionToXY(caret, &column, &line))
        text = Utf8(GetLineText(line));
    SetInsertionPointEnd();
    m_container->AppendText("\n");
    // The prompt is replaced by spaces of the same width, not removed: ">>> a = 1" is entered as "
    // a = 1".
    if (text.size() >= 4)
        text.replace(0, 4, "    ");
    if (m_input.Enter(text).refused)
    {
        SetDefaultStyle();
        m_executing = true;
        MvVM::PrintError(MvString(MvPythonShellInput::kRefusal), true);
        m_executing = false;
    }
    // Asked after Enter, which may have opened, extended or finished a block.
    if (m_input.IsContinuation())
        WriteContinuationPrompt();
    else
        WritePrompt();
}

MvShellLineResult MvPythonShellTextCtrl::Compile(const std::string& buffer, const std::vector<std::string>& commands,
                                                 bool run)
{
    // A call that does not run the buffer changes neither the style nor the executing flag.
    if (!run)
        return MvRunPythonShellBuffer(buffer, commands, false);
    // The prompt left the input style selected; without this, printed output would look like typed
    // text.
    SetDefaultStyle();
    m_executing = true;
    const MvShellLineResult result = MvRunPythonShellBuffer(buffer, commands, true);
    m_executing = false;
    return result;
}

MV_NAMESPACE_END
