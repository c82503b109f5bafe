/*
 * Lists the owner's items as rows and turns mouse movement and release into a highlight and a
 * pick. It keeps no item data: labels, icons, selection and highlight are read from the owner and
 * its state, so the owner must outlive it. HandleMouse passes positions to the state, which
 * decides what a release means. A pick is sent as an event to this window first, whose handler
 * passes it to the owner. Opening and closing also fade the owner's look.
 */
#include "ui/controls/MvIconChoicePopupTransientWindow.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "ui/controls/MvIconChoice.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

wxDEFINE_EVENT(MV_EVT_ICON_CHOICE_POPUP_SELECTED, wxCommandEvent);
wxIMPLEMENT_DYNAMIC_CLASS(MvIconChoicePopupTransientWindow, wxPopupTransientWindow);

MvIconChoicePopupTransientWindow::MvIconChoicePopupTransientWindow(MvIconChoice* owner, int style)
    : m_owner(owner)
{
    // Needed by the auto-buffered paint DC in OnPaint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(owner, style);
    Bind(wxEVT_PAINT, &MvIconChoicePopupTransientWindow::OnPaint, this);
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
          wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW,
          wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, [this](wxMouseEvent& event) { HandleMouse(event); });
    // A popup is a top-level window: its pick goes on to the owner by hand.
    Bind(MV_EVT_ICON_CHOICE_POPUP_SELECTED, [this](wxCommandEvent& event) {
        if (m_owner)
            m_owner->GetEventHandler()->ProcessEvent(event);
    });
}

wxSize MvIconChoicePopupTransientWindow::ComputeSize() const
{
    // A memory DC can measure text only with a bitmap selected; one pixel is enough. The font must
    // stay the one PaintTo uses, or the width would not fit the labels drawn.
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    int widest = 0;
    for (const wxString& label : m_owner->GetLabels())
        widest = std::max(widest, dc.GetTextExtent(label).x);
    return m_owner->GetState().ComputePopupSize(widest);
}

wxPoint MvIconChoicePopupTransientWindow::GetPopupOffset() const
{
    // The offset is relative to the owner's top left corner; the owner adds its own screen
    // position.
    return m_owner->GetState().GetPopupOffset(m_owner->GetClientSize().x, m_owner->GetIconRect().GetTop());
}

void MvIconChoicePopupTransientWindow::Popup(wxWindow* focus)
{
    wxPopupTransientWindow::Popup(focus);
    m_owner->ApplyLook(MvIconChoiceLook::Open, 100);
}

void MvIconChoicePopupTransientWindow::Dismiss()
{
    wxPopupTransientWindow::Dismiss();
    // Takes the owner out of the Open look that Popup gave it.
    m_owner->ApplyLook(MvIconChoiceLook::Normal, 100);
}

void MvIconChoicePopupTransientWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvIconChoicePopupTransientWindow::PaintTo(wxDC& dc)
{
    const wxRect client(GetClientSize());
    dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::UIWorkspaceColour)));
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIBorderColour), 1));
    dc.DrawRectangle(client);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::PrimaryColourDark)));
    dc.DrawRectangle(0, 0, 23, client.height);
    const int highlighted = m_owner->GetState().GetHighlighted();
    if (highlighted >= 0)
    {
        dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::UITextHighlightColour)));
        dc.DrawRectangle(0, MvIconChoiceState::kRowHeight * highlighted + 2, client.width, 16);
    }
    // The icon column and the highlight bar have painted over the border's edges, so the outline
    // is drawn a second time, now without a fill.
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIBorderColour), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(client);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour9));
    const int count = m_owner->GetState().GetCount();
    for (int i = 0; i < count; ++i)
    {
        // The same row formula as the highlight bar above; both must change together.
        const int y = MvIconChoiceState::kRowHeight * i + 2;
        if (m_owner->GetItemIcon(i).IsOk())
            dc.DrawIcon(m_owner->GetItemIcon(i), 4, y);
        dc.DrawText(m_owner->GetLabels()[i], 28, y);
        // Drawn after the item's icon so that it lies on top: the 8 pixel tick covers the lower
        // left quarter of the 16 pixel icon.
        if (i == m_owner->GetSelection() && m_owner->GetTickIcon().IsOk())
            dc.DrawIcon(m_owner->GetTickIcon(), 4, y + 8);
    }
}

void MvIconChoicePopupTransientWindow::HandleMouse(const wxMouseEvent& event)
{
    const wxSize client = GetClientSize();
    MvIconChoiceState& state = m_owner->GetState();
    if (event.LeftUp())
    {
        const MvIconChoiceRelease release = state.OnPopupRelease(event.GetPosition(), client);
        // The normal look comes before the pick, because the owner's handler starts its own fades
        // on the same colours and those should come last.
        if (release.normalLook)
            m_owner->ApplyLook(MvIconChoiceLook::Normal, 100);
        if (release.send)
        {
            wxCommandEvent picked(MV_EVT_ICON_CHOICE_POPUP_SELECTED, GetId());
            picked.SetEventObject(this);
            picked.SetInt(release.row);
            // Handled synchronously: the owner has changed its selection and sent its own event
            // before the popup is dismissed below.
            GetEventHandler()->ProcessEvent(picked);
        }
        // Not our own Dismiss: no further look on this path.
        if (release.dismiss)
            wxPopupTransientWindow::Dismiss();
    }
    else if (event.GetEventType() == wxEVT_MOTION)
    {
        // Repaints only when the state reports a change, not on every movement. No erase is
        // needed, as PaintTo fills the whole client area.
        if (state.OnPopupMotion(event.GetPosition(), client))
            Refresh(false);
    }
}

MV_NAMESPACE_END
