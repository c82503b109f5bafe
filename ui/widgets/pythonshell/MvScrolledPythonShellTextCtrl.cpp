/*
 * Pairs the editor with a separate scroll bar and keeps the two in step. Text appended here goes
 * to the editor, after which SyncBar moves both to the last line. In the other direction OnScroll
 * turns a change of the thumb into lines for the editor, measured from m_lastThumbPosition, which
 * both paths update. Wheel events are handed to the bar instead of scrolling the editor directly.
 */
#include "ui/widgets/pythonshell/MvScrolledPythonShellTextCtrl.h"

#include <algorithm>

#include <wx/sizer.h>

#include "ui/widgets/pythonshell/MvPythonShellTextCtrl.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvScrolledPythonShellTextCtrl, wxWindow);

MvScrolledPythonShellTextCtrl::MvScrolledPythonShellTextCtrl(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, 0, wxASCII_STR(wxPanelNameStr))
{
    m_editor = new MvPythonShellTextCtrl(this);
    m_scrollBar = new MvScrollBar(this, wxID_ANY, wxDefaultPosition, wxSize(16, -1), wxSB_VERTICAL);
    const int visible = VisibleLines();
    m_scrollBar->SetScrollbar(0, visible, 1, visible, m_scrollBar->GetLineSize());
    wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_editor, 1, wxEXPAND);
    sizer->Add(m_scrollBar, 0, wxEXPAND);
    SetSizer(sizer);
    SetAutoLayout(true);
    Layout();
    Bind(wxEVT_SIZE, &MvScrolledPythonShellTextCtrl::OnSize, this);
    Bind(wxEVT_MOUSEWHEEL, &MvScrolledPythonShellTextCtrl::OnMouseWheel, this);
    // One handler serves all these events, since it compares thumb positions and ignores the kind
    // of scroll.
    for (const wxEventTypeTag<wxScrollEvent>& type :
         {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
          wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        Bind(type, &MvScrolledPythonShellTextCtrl::OnScroll, this);
    // Comes last because the prompt is written through this panel's AppendText, which needs both
    // m_editor and m_scrollBar.
    m_editor->WritePrompt();
}

void MvScrolledPythonShellTextCtrl::WriteText(const wxString& text)
{
    m_editor->WriteText(text);
}

void MvScrolledPythonShellTextCtrl::AppendText(const wxString& text)
{
    m_editor->AppendText(text);
    SyncBar();
}

void MvScrolledPythonShellTextCtrl::AppendOutput(const std::string& text)
{
    // The text has to be valid UTF-8; FromUTF8 gives an empty string otherwise.
    AppendText(wxString::FromUTF8(text.c_str()));
}

void MvScrolledPythonShellTextCtrl::SetDefaultStyle()
{
    m_editor->SetDefaultStyle();
}

void MvScrolledPythonShellTextCtrl::SetPromptStyle()
{
    m_editor->SetPromptStyle();
}

void MvScrolledPythonShellTextCtrl::SetInputStyle()
{
    m_editor->SetInputStyle();
}

void MvScrolledPythonShellTextCtrl::SetMessageStyle()
{
    m_editor->SetMessageStyle();
}

void MvScrolledPythonShellTextCtrl::SetErrorStyle()
{
    m_editor->SetErrorStyle();
}

void MvScrolledPythonShellTextCtrl::SetWarningStyle()
{
    m_editor->SetWarningStyle();
}

bool MvScrolledPythonShellTextCtrl::IsExecuting() const
{
    return m_editor->IsExecuting();
}

// Counts whole lines: a client height of 100 with lines of 13 gives 7. The test guards the
// division against a zero height.
int MvScrolledPythonShellTextCtrl::VisibleLines() const
{
    const int lineHeight = m_editor->GetCharHeight();
    return lineHeight > 0 ? m_editor->GetClientSize().y / lineHeight : 0;
}

void MvScrolledPythonShellTextCtrl::SyncBar()
{
    const long last = m_editor->GetLastPosition();
    long column = 0;
    long line = 0;
    m_editor->PositionToXY(last, &column, &line);
    m_editor->ShowPosition(last);
    const int visible = VisibleLines();
    const int lines = std::max(1, m_editor->GetNumberOfLines());
    // The flag keeps OnScroll from scrolling the editor if the jump to 0 is reported as an event.
    m_internalUpdate = true;
    m_scrollBar->SetScrollbar(0, visible, lines, visible, -1);
    m_internalUpdate = false;
    m_scrollBar->SetScrollbar(static_cast<int>(line), visible, lines, visible, -1);
    // Read back from the bar, not copied from line, so the next difference starts at the position
    // the bar reports.
    m_lastThumbPosition = m_scrollBar->GetThumbPosition();
}

void MvScrolledPythonShellTextCtrl::UpdateScrollBar()
{
    // The layout comes first, as VisibleLines measures the editor's current height.
    Layout();
    SyncBar();
}

void MvScrolledPythonShellTextCtrl::OnSize(wxSizeEvent& event)
{
    UpdateScrollBar();
    event.Skip();
}

void MvScrolledPythonShellTextCtrl::OnScroll(wxScrollEvent&)
{
    const int position = m_scrollBar->GetThumbPosition();
    // A thumb going from 5 to 8 scrolls three lines down. A further event at 8 adds nothing, so
    // one drag that ends in several events is not counted twice.
    if (!m_internalUpdate && position != m_lastThumbPosition)
        m_editor->ScrollLines(position - m_lastThumbPosition);
    m_lastThumbPosition = position;
}

void MvScrolledPythonShellTextCtrl::OnMouseWheel(wxMouseEvent& event)
{
    wxMouseEvent forwarded(event);
    forwarded.SetEventObject(m_scrollBar);
    m_scrollBar->GetEventHandler()->ProcessEvent(forwarded);
}

MV_NAMESPACE_END
