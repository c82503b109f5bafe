#include "ui/controls/MvScrolledTextCtrl.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/sizer.h>
#include <wx/utils.h>

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvScrolledTextCtrl, wxWindow);

wxBEGIN_EVENT_TABLE(MvScrolledTextCtrl, wxWindow)
    EVT_SIZE(MvScrolledTextCtrl::OnSize)
    EVT_SCROLL(MvScrolledTextCtrl::OnScroll)
    EVT_MOUSEWHEEL(MvScrolledTextCtrl::OnMouseWheel)
    EVT_LEFT_DCLICK(MvScrolledTextCtrl::OnDoubleClick)
wxEND_EVENT_TABLE()

MvScrolledTextCtrl::MvScrolledTextCtrl(wxWindow* parent, const wxString& logFileName, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, 0, wxPanelNameStr), m_logFileName(logFileName)
{
    m_text = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            wxTE_RICH2 | wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL);
    m_text->SetWindowStyle(m_text->GetWindowStyle() | wxBORDER_NONE);
    // The text forwards its wheel and double clicks here.
    m_text->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) { OnMouseWheel(event); });
    m_text->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) { OnDoubleClick(event); });
    m_scrollBar = new MvScrollBar(this, wxID_ANY, wxDefaultPosition, wxSize(16, -1), wxSB_VERTICAL);
    const int visible = VisibleLines();
    m_scrollBar->SetScrollbar(0, visible, 1, visible, m_scrollBar->GetLineSize());
    wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_text, 1, wxEXPAND);
    sizer->Add(m_scrollBar, 0, wxEXPAND);
    SetSizer(sizer);
    SetAutoLayout(true);
    Layout();
}

int MvScrolledTextCtrl::LineHeight() const
{
    // Measuring lays text out; every append asks for the height.
    const wxFont font = m_text->GetFont();
    if (m_lineHeight <= 0 || !font.IsSameAs(m_measuredFont))
    {
        m_lineHeight = m_text->GetCharHeight();
        m_measuredFont = font;
    }
    return m_lineHeight;
}

int MvScrolledTextCtrl::VisibleLines() const
{
    const int lineHeight = LineHeight();
    return lineHeight > 0 ? m_text->GetClientSize().y / lineHeight : 0;
}

void MvScrolledTextCtrl::SetBar(int position)
{
    const int visible = VisibleLines();
    m_scrollBar->SetScrollbar(position, visible, m_text->GetNumberOfLines(), visible, m_scrollBar->GetLineSize());
}

void MvScrolledTextCtrl::AppendText(const wxString& text)
{
    AppendPieces(&text, 1);
}

void MvScrolledTextCtrl::AppendPieces(const wxString* pieces, size_t count)
{
    if (count == 0)
        return;
    // Each piece counts as its own append, so the text clears where it
    // would have cleared had they come one by one.
    wxString joined;
    bool cleared = false;
    for (size_t i = 0; i < count; ++i)
    {
        if (m_state.BeginAppend())
        {
            cleared = true;
            joined = MvScrolledTextState::ClearNotice(m_logFileName);
        }
        joined += pieces[i];
    }
    if (cleared)
        m_text->Clear();
    m_text->AppendText(joined);
    long column = 0, line = 0;
    m_text->PositionToXY(m_text->GetInsertionPoint(), &column, &line);
    SetBar(static_cast<int>(line));
    m_state.SetLastThumbPosition(m_scrollBar->GetThumbPosition());
}

void MvScrolledTextCtrl::OnScroll(wxScrollEvent&)
{
    const int position = m_scrollBar->GetThumbPosition();
    if (m_state.ScrollTo(position) == 0)
        return;
    ScrollTextToBar();
}

void MvScrolledTextCtrl::ScrollTextToBar()
{
    const int position = m_scrollBar->GetThumbPosition();
    if (MvScrolledTextState::ShowsEnd(position, m_scrollBar->GetThumbSize(), m_scrollBar->GetRange()))
    {
        // The toolkit lays text out in idle time and measures lines not
        // laid out yet at a guess: a pixel offset taken now stops short of
        // the end once the text is measured (a page first shown after lines
        // came to it unseen). The end is asked for as a place in the text,
        // which the toolkit scrolls to after it has laid the text out.
        m_text->ShowPosition(m_text->GetLastPosition());
        return;
    }
    // The line's offset from the first line's, both in the text's present
    // layout: lines wrapped or measured since keep it at the top.
    const wxPoint line = m_text->PositionToCoords(m_text->XYToPosition(0, position));
    const wxPoint first = m_text->PositionToCoords(0);
    if (line == wxDefaultPosition || first == wxDefaultPosition)
        return;
    m_text->SetScrollPos(wxVERTICAL, std::max(0, line.y - first.y));
}

void MvScrolledTextCtrl::OnSize(wxSizeEvent&)
{
    Layout();
    long column = 0, line = 0;
    m_text->PositionToXY(m_text->GetInsertionPoint(), &column, &line);
    m_state.SetSyncing(true);
    SetBar(0);
    m_state.SetSyncing(false);
    SetBar(static_cast<int>(line));
    m_state.SetLastThumbPosition(m_scrollBar->GetThumbPosition());
}

void MvScrolledTextCtrl::OnMouseWheel(wxMouseEvent& event)
{
    wxMouseEvent forwarded(event);
    forwarded.SetEventObject(m_scrollBar);
    m_scrollBar->GetEventHandler()->ProcessEvent(forwarded);
}

void MvScrolledTextCtrl::OnDoubleClick(wxMouseEvent&) { OpenLogFile(); }

bool MvScrolledTextCtrl::OpenLogFile() const
{
    if (m_logFileName.empty() || !wxFileName::FileExists(m_logFileName))
        return false;
    return wxLaunchDefaultApplication(m_logFileName);
}

MV_NAMESPACE_END
