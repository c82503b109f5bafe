/*
 * Draws the model's rows and turns mouse and key input into model calls, followed by a repaint.
 * The model holds the selection and the hot row; the window adds scrolling, mouse capture and the
 * measured text width. Code that changes the rows through GetModel has to call RowsChanged
 * afterwards, or the scroll range and the width stay those of the old rows. Listeners hear of
 * changes through SendSelection, which a right press and SelectAndShow do not call.
 */
#include "ui/dialogs/MvBoneListControl.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "ui/controls/MvUiPalette.h"
#include "ui/dialogs/MvDialogText.h"

MV_NAMESPACE_BEGIN

wxDEFINE_EVENT(MV_EVT_BONE_LIST_SELECTION_CHANGED, wxCommandEvent);

// wxWANTS_CHARS lets the arrow keys reach OnKeyDown instead of being used for dialog navigation.
MvBoneListControl::MvBoneListControl(wxWindow* parent, wxWindowID id)
    : MvScrolledWindow(parent, id, wxDefaultPosition, wxSize(200, 200), wxBORDER_SIMPLE | wxWANTS_CHARS)
{
    SetMinSize(wxSize(200, 200));
    // wxAutoBufferedPaintDC in OnPaint requires this background style; Paint therefore has to fill
    // the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(5, MvBoneListModel::kRowHeight);
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    Bind(wxEVT_PAINT, &MvBoneListControl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &MvBoneListControl::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &MvBoneListControl::OnLeftUp, this);
    Bind(wxEVT_RIGHT_DOWN, &MvBoneListControl::OnRightDown, this);
    Bind(wxEVT_KEY_DOWN, &MvBoneListControl::OnKeyDown, this);
    // wxWidgets expects a window that captures the mouse to handle the loss of the capture. There
    // is nothing to undo here, as the press has already set the selection.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
}

void MvBoneListControl::RowsChanged()
{
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    m_widest = 0;
    for (int32_t row = 0; row < m_model.GetCount(); ++row)
        m_widest = std::max(m_widest, dc.GetTextExtent(MvToDialogText(m_model.GetString(row))).GetWidth());
    // The height follows from the row count: 10 rows of 18 pixels make 180.
    SetVirtualSize(m_widest + 16, m_model.GetCount() * MvBoneListModel::kRowHeight);
    Refresh();
}

void MvBoneListControl::SelectAndShow(int32_t row)
{
    m_model.SetSelection(row);
    if (row >= 0)
        EnsureVisible(0, row);
    Refresh();
}

bool MvBoneListControl::Enable(bool enable)
{
    // Disabling also drops the selection in the model, and enabling again does not bring it back.
    m_model.Enable(enable);
    const bool changed = MvScrolledWindow::Enable(enable);
    Refresh();
    return changed;
}

void MvBoneListControl::Paint(wxDC& dc, const wxRect& view)
{
    const bool enabled = m_model.IsEnabled();
    dc.SetBackground(wxBrush(MvPaletteColour(enabled ? MvPaletteEntry::UIWorkspaceColour : MvPaletteEntry::UIFaceColour)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(dc.GetBackground());
    dc.DrawRectangle(view);
    dc.SetFont(GetFont());
    dc.SetTextForeground(MvPaletteColour(enabled ? MvPaletteEntry::BaseColour9 : MvPaletteEntry::BaseColour5));
    const int height = MvBoneListModel::kRowHeight;
    // The highlight spans the view or the widest row, whichever reaches further, so it has no gap
    // when scrolled sideways.
    const int width = std::max(view.GetRight() + 1, m_widest + 16);
    // A view from y 40 to 99 covers rows 2 (40 / 18) to 5 (99 / 18). An empty list gives last =
    // -1, and the loop does not run.
    const int first = std::max(0, view.GetTop() / height);
    const int last = std::min(m_model.GetCount() - 1, view.GetBottom() / height);
    for (int row = first; row <= last; ++row)
    {
        if (row == m_model.GetSelection())
        {
            dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::UITextHighlightColour)));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(0, row * height, width, height);
        }
        // The dotted frame shows while the mouse button is held, because the capture lasts from
        // press to release.
        if (enabled && HasCapture() && row == m_model.GetHotRow())
        {
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.SetPen(wxPen(wxColour(128, 128, 128), 1, wxPENSTYLE_DOT));
            dc.DrawRectangle(0, row * height, width, height);
        }
        dc.DrawText(MvToDialogText(m_model.GetString(row)), 20, row * height + 3);
    }
}

void MvBoneListControl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    Paint(dc, GetViewRect());
}

void MvBoneListControl::OnLeftDown(wxMouseEvent& event)
{
    if (!HasCapture())
        CaptureMouse();
    // Mouse positions are relative to the window, while the model counts from the top of the first
    // row, so the scroll offset is added first.
    m_model.LeftDown(CalcUnscrolledPosition(event.GetPosition()).y);
    SetFocus();
    Refresh();
}

void MvBoneListControl::OnLeftUp(wxMouseEvent&)
{
    if (HasCapture())
        ReleaseMouse();
    Refresh();
    SendSelection(false);
}

void MvBoneListControl::OnRightDown(wxMouseEvent& event)
{
    const int32_t row = m_model.HitTest(CalcUnscrolledPosition(event.GetPosition()).y);
    if (row >= 0 && row != m_model.GetSelection())
    {
        m_model.SetSelection(row);
        Refresh();
    }
}

void MvBoneListControl::OnKeyDown(wxKeyEvent& event)
{
    // Page keys scroll here, before the visible rows are read below, so that the model receives
    // the new top row. Keys without a case go on as Other, which still selects the hot row.
    MvBoneListKey key = MvBoneListKey::Other;
    switch (event.GetKeyCode())
    {
    case WXK_HOME: key = MvBoneListKey::Home; break;
    case WXK_END: key = MvBoneListKey::End; break;
    case WXK_UP: key = MvBoneListKey::Up; break;
    case WXK_DOWN: key = MvBoneListKey::Down; break;
    case WXK_PAGEUP: key = MvBoneListKey::PageUp; ScrollPages(0, -1); break;
    case WXK_PAGEDOWN: key = MvBoneListKey::PageDown; ScrollPages(0, 1); break;
    case WXK_LEFT: key = MvBoneListKey::Left; ScrollLines(-1, 0); break;
    case WXK_RIGHT: key = MvBoneListKey::Right; ScrollLines(1, 0); break;
    default: break;
    }
    int first = 0;
    int last = 0;
    GetVisibleRows(first, last);
    const bool moved = m_model.Key(key, first);
    // These keys have just set the view themselves; the others bring the selected row into sight.
    const bool scrolls = key == MvBoneListKey::PageUp || key == MvBoneListKey::PageDown ||
                         key == MvBoneListKey::Left || key == MvBoneListKey::Right;
    if (!scrolls && m_model.GetSelection() >= 0)
        EnsureVisible(0, m_model.GetSelection());
    if (moved)
        SendSelection(true);
    Refresh();
}

void MvBoneListControl::SendSelection(bool withRow)
{
    wxCommandEvent changed(MV_EVT_BONE_LIST_SELECTION_CHANGED, GetId());
    changed.SetEventObject(this);
    // A release sends no row, so its listeners have to ask the model; a key press sends the hot
    // row's number and text.
    if (withRow && m_model.GetHotRow() >= 0)
    {
        changed.SetInt(m_model.GetHotRow());
        changed.SetString(MvToDialogText(m_model.GetString(m_model.GetHotRow())));
    }
    ProcessWindowEvent(changed);
}

MV_NAMESPACE_END
