#pragma once
// The camera dialog's bone list: a small themed list of the actor's
// reference bones, one row selected, moved by the keys (MvBoneListModel
// holds the rows); it paints only the rows in view. A release after a
// press, and a key that moves the hot row, send the selection event.

#include <wx/event.h>

#include "ui/controls/MvScrolledWindow.h"
#include "ui/dialogs/MvBoneListModel.h"

MV_NAMESPACE_BEGIN

wxDECLARE_EVENT(MV_EVT_BONE_LIST_SELECTION_CHANGED, wxCommandEvent);

class MvBoneListControl : public MvScrolledWindow
{
public:
    MvBoneListControl(wxWindow* parent, wxWindowID id);

    MvBoneListModel& GetModel() { return m_model; }
    // After the rows changed: virtual size and repaint.
    void RowsChanged();
    // Selects the row and scrolls the least amount that shows it.
    void SelectAndShow(int32_t row);
    bool Enable(bool enable = true) override;
    // Paints the rows in view into the DC (already shifted by the scroll).
    void Paint(wxDC& dc, const wxRect& view);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void SendSelection(bool withRow);

    MvBoneListModel m_model;
    int m_widest = 0;
};

MV_NAMESPACE_END
