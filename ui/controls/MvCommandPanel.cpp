/*
 * Builds the two text lines side by side and connects them to the command engine. Enter reaches
 * the panel as a text-enter event, and the typed text is narrowed, executed and added to the
 * history. Up and Down are caught in the command line itself and passed to its parent panel, which
 * puts the chosen entry back into the line. Results travel the other way, from the engine through
 * the adapter to the status line.
 */
#include "ui/controls/MvCommandPanel.h"

#include <wx/sizer.h>

#include "console/MvVM.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/MvUnicodeFont.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvCommandLine, wxTextCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(MvCommandPanel, wxWindow);

wxBEGIN_EVENT_TABLE(MvCommandLine, wxTextCtrl)
    EVT_CHAR(MvCommandLine::OnChar)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(MvCommandPanel, wxWindow)
    EVT_SIZE(MvCommandPanel::OnSize)
    EVT_LEFT_UP(MvCommandPanel::OnLeftUp)
    EVT_PAINT(MvCommandPanel::OnPaint)
    EVT_TEXT_ENTER(MvCommandPanel::kCommandLineId, MvCommandPanel::OnEnter)
wxEND_EVENT_TABLE()

namespace {

// Simple border with centred text, on both lines.
constexpr long kLineStyle = 0x02000100;

// Replaces the whole window style, dropping flags given at construction; that is why Create adds
// wxTE_PROCESS_ENTER and wxTE_READONLY again after each call.
void StyleLine(wxTextCtrl* line)
{
    line->SetWindowStyle(kLineStyle);
    line->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour1));
    line->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour8));
    line->SetFont(MvUnicodeFont(8, wxFONTWEIGHT_BOLD));
}

}  // namespace

MvCommandLine::MvCommandLine(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position,
                             const wxSize& size, long style)
    : wxTextCtrl(parent, id, value, position, size, style)
{
}

void MvCommandLine::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_UP || key == WXK_DOWN)
    {
        // Consumed: the caret stays where it is.
        if (MvCommandPanel* panel = dynamic_cast<MvCommandPanel*>(GetParent()))
            panel->NavigateHistory(key == WXK_UP);
        return;
    }
    // Other keys must be skipped, or the text control would never insert the typed characters.
    event.Skip();
}

MvCommandPanel::MvCommandPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               long style)
{
    Create(parent, id, position, size, style);
}

MvCommandPanel::~MvCommandPanel()
{
    // A panel that was never created, or whose creation failed, has no adapter and so leaves the
    // engine's status control alone.
    if (m_statusAdapter)
        MvVM::SetStatusTextCtrl(nullptr);
}

bool MvCommandPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(parent, id, position, size, style, wxPanelNameStr))
        return false;
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    SetForegroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(sizer);
    // SetSizer switches automatic layout on; it is turned off here because OnSize calls Layout
    // itself.
    SetAutoLayout(false);

    m_commandLine = new MvCommandLine(this, kCommandLineId, wxEmptyString, wxDefaultPosition, wxSize(-1, 16),
                                      wxTE_PROCESS_ENTER);
    StyleLine(m_commandLine);
    // Enter must still arrive as a text-enter event after the style change.
    m_commandLine->SetWindowStyleFlag(m_commandLine->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
    // Both lines are added with proportion 1, so they share the width equally.
    sizer->Add(m_commandLine, 1, wxEXPAND);

    m_statusLine = new wxTextCtrl(this, kStatusLineId, wxEmptyString, wxDefaultPosition, wxSize(-1, 16),
                                  wxTE_READONLY);
    StyleLine(m_statusLine);
    m_statusLine->SetWindowStyleFlag(m_statusLine->GetWindowStyleFlag() | wxTE_READONLY);
    sizer->Add(m_statusLine, 1, wxEXPAND);

    m_statusAdapter = std::make_unique<MvStatusLineAdapter>(m_statusLine);
    // The engine receives a bare pointer while the panel keeps ownership, so the destructor has to
    // withdraw it before the adapter is destroyed.
    MvVM::SetStatusTextCtrl(m_statusAdapter.get());
    Layout();
    return true;
}

void MvCommandPanel::OnSize(wxSizeEvent&) { Layout(); }

void MvCommandPanel::OnEnter(wxCommandEvent&)
{
    if (!m_commandLine || !m_statusLine)
        return;
    const wxString typed = m_commandLine->GetValue();
    // The text is copied out first, and the line is already empty while the command runs.
    m_commandLine->Clear();
    if (typed.empty())
        return;
    // Text that cannot be converted ends up as an empty line, which the history refuses.
    const wxCharBuffer narrow = typed.mb_str(wxConvLibc);
    const MvString line(narrow.data() ? narrow.data() : "");
    // The engine reports the outcome itself, on the console and the status line.
    MvVM::ExecuteCommand(line);
    // Recorded whatever the outcome, so a mistyped command can be recalled and corrected.
    m_history.Enter(line);
}

void MvCommandPanel::NavigateHistory(bool up)
{
    const MvString* entry = m_history.Navigate(up);
    // A null entry leaves the text as it is, so Down straight after Enter does not wipe what is
    // being typed.
    if (entry && m_commandLine)
        m_commandLine->SetValue(wxString(entry->GetData(), wxConvLibc));
}

MV_NAMESPACE_END
