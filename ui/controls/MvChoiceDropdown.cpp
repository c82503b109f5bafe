#include "ui/controls/MvChoiceDropdown.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/popupwin.h>
#include <wx/settings.h>

#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

wxDEFINE_EVENT(MV_EVT_CHOICE_DROPDOWN_SELECTED, wxCommandEvent);

MvChoiceDropdown::MvChoiceDropdown(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                   long style, const wxString& name)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, position, size, style | wxBORDER_SIMPLE, name);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    SetForegroundColour(MvPaletteColour(MvPaletteEntry::SecondaryColourMedium));
    SetScrollRate(5, kMvChoiceRowHeight);
    Bind(wxEVT_PAINT, &MvChoiceDropdown::OnPaint, this);
    for (const wxEventTypeTag<wxMouseEvent>& type : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION})
        Bind(type, &MvChoiceDropdown::OnListMouse, this);
}

void MvChoiceDropdown::AddItem(const wxString& text)
{
    int width = 0;
    int height = 0;
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
    m_state.AddItem(text);
    m_widest = std::max(m_widest, static_cast<unsigned>(std::max(width, 0)));
    SetVirtualSize(static_cast<int>(m_widest), m_state.GetCount() * kMvChoiceRowHeight);
    Refresh(false);
}

int MvChoiceDropdown::MeasureText(const wxString& text) const
{
    int width = 0;
    int height = 0;
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
    return width;
}

void MvChoiceDropdown::AddItems(const std::vector<wxString>& texts, const std::vector<int>& widths)
{
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const int width = i < widths.size() ? widths[i] : MeasureText(texts[i]);
        m_state.AddItem(texts[i]);
        m_widest = std::max(m_widest, static_cast<unsigned>(std::max(width, 0)));
    }
    SetVirtualSize(static_cast<int>(m_widest), m_state.GetCount() * kMvChoiceRowHeight);
    Refresh(false);
}

void MvChoiceDropdown::Clear()
{
    m_state.Clear();
    m_widest = 0;
    Refresh(false);
}

void MvChoiceDropdown::Select(int index, bool selected, int scrollMode)
{
    if (!m_state.Select(index, selected))
        return;
    if (scrollMode == MvChoiceDropdownState::kScrollToTop)
        ScrollToUnit(-1, index);
    else if (scrollMode == MvChoiceDropdownState::kScrollIntoView)
        EnsureVisible(-1, index);
}

int MvChoiceDropdown::HitTest(const wxPoint& point) const
{
    return m_state.RowAt(CalcUnscrolledPosition(point).y);
}

void MvChoiceDropdown::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvChoiceDropdown::PaintTo(wxDC& dc)
{
    const wxRect view = GetViewRect();
    dc.SetBackground(wxBrush(MvPaletteColour(IsEnabled() ? MvPaletteEntry::UIWorkspaceColour
                                                         : MvPaletteEntry::UIFaceColour)));
    dc.Clear();
    DoPrepareDC(dc);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour9));
    const wxPoint scrolled = CalcUnscrolledPosition(wxPoint(0, 0));
    const int rowWidth = std::max(static_cast<int>(m_widest), view.width + scrolled.x);
    int first = 0;
    int last = -1;
    m_state.VisibleRows(scrolled.y, view.height, first, last);
    m_paintedRows = 0;
    for (int i = first; i <= last; ++i)
    {
        const int y = kMvChoiceRowHeight * i;
        const wxRect row(0, y, rowWidth, kMvChoiceRowHeight);
        if (m_state.IsSelected(i))
        {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::UITextHighlightColour)));
            dc.DrawRectangle(row);
        }
        if (i == m_state.GetCurrent())
        {
            dc.SetPen(wxPen(wxColour(128, 128, 128), 1, wxPENSTYLE_DOT));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(row);
        }
        const MvChoiceTextParts parts = MvSplitChoiceText(m_state.GetItem(i));
        dc.DrawText(parts.left, 8, y + 3);
        if (!parts.right.empty())
        {
            // Right-aligned against the view, wherever it is scrolled to.
            const int rightEdge = scrolled.x + view.GetRight();
            dc.DrawText(parts.right, rightEdge - dc.GetTextExtent(parts.right).x - 8, y + 3);
        }
        ++m_paintedRows;
    }
}

void MvChoiceDropdown::SendCurrent()
{
    wxCommandEvent event(MV_EVT_CHOICE_DROPDOWN_SELECTED, GetId());
    event.SetEventObject(this);
    event.SetInt(m_state.GetCurrent());
    event.SetString(m_state.GetItem(m_state.GetCurrent()));
    GetEventHandler()->ProcessEvent(event);
}

void MvChoiceDropdown::DismissPopup()
{
    if (wxPopupTransientWindow* popup = dynamic_cast<wxPopupTransientWindow*>(GetParent()))
        popup->Dismiss();
}

void MvChoiceDropdown::HandleMouse(const wxMouseEvent& event)
{
    const bool insideView = GetViewRect().Contains(event.GetPosition());
    if (event.LeftDown() || event.RightDown() || (event.GetEventType() == wxEVT_MOTION && insideView))
    {
        if (m_state.OnPoint(HitTest(event.GetPosition())))
            Refresh(false);
    }
    else if (event.LeftUp() && insideView && m_state.GetCurrent() >= 0)
    {
        SendCurrent();
        DismissPopup();
    }
}

void MvChoiceDropdown::OnListMouse(wxMouseEvent& event)
{
    HandleMouse(event);
    event.Skip();  // the scrolled window's capture, drag and wheel rules
}

void MvChoiceDropdown::HandleKey(int keyCode, bool shift, bool ctrl)
{
    const MvDropdownKeyReaction reaction = m_state.OnKey(keyCode, shift, ctrl);
    if (reaction.send)
        SendCurrent();
    if (reaction.dismiss)
        DismissPopup();
    switch (reaction.scroll)
    {
    case MvDropdownScroll::None:
        break;
    case MvDropdownScroll::Left:
        ScrollLines(-1, 0);
        break;
    case MvDropdownScroll::Right:
        ScrollLines(1, 0);
        break;
    case MvDropdownScroll::PageUp:
        ScrollPages(0, -1);
        break;
    case MvDropdownScroll::PageDown:
        ScrollPages(0, 1);
        break;
    }
    if (reaction.currentToFirstVisible)
    {
        int first = 0;
        int last = 0;
        GetVisibleRows(first, last);
        m_state.SetCurrent(std::min(first, m_state.GetCount() - 1));
    }
    if (reaction.select && m_state.GetCurrent() >= 0)
        Select(m_state.GetCurrent(), true, reaction.scrollMode);
    if (reaction.repaint)
        Refresh(false);
}

MV_NAMESPACE_END
