#pragma once
// The curve selector's owner-drawn list: 18-pixel rows with an owner mark,
// a colour swatch and the name. The window paints the model and feeds it
// the mouse and keys; MV_EVT_CURVE_LIST_SELECTED tells the selector when
// the local selection should become the session's.

#include <functional>
#include <string>

#include <wx/event.h>

#include "ui/controls/MvScrolledWindow.h"
#include "ui/widgets/selectors/MvCurveListModel.h"

MV_NAMESPACE_BEGIN

wxDECLARE_EVENT(MV_EVT_CURVE_LIST_SELECTED, wxCommandEvent);

class MvCurveListControl : public MvScrolledWindow
{
public:
    static constexpr int kScrollRateX = 5;

    MvCurveListControl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0,
                       const wxString& name = wxASCII_STR(wxPanelNameStr));
    ~MvCurveListControl() override = default;

    void Clear();
    void AppendItem(const wxString& label, bool ownedByAnalysis = true);
    // After the appends: the virtual size from the widest label.
    void FinishFill();
    int GetCount() const { return m_model.GetCount(); }
    wxString GetItemText(int row) const;
    int FindItem(const wxString& text) const;
    void SetOwnedByAnalysis(int row, bool owned) { m_model.SetOwnedByAnalysis(row, owned); }
    void DeselectAll() { m_model.DeselectAll(); }
    // Scroll 3: the least amount that shows the row; 4: the row on top.
    void SelectItem(int row, bool select, int scroll = 0);
    bool IsSelected(int row) const { return m_model.IsSelected(row); }
    int HitTest(const wxPoint& point) const;

    MvCurveListModel& GetModel() { return m_model; }
    const MvCurveListModel& GetModel() const { return m_model; }
    // Whether a name drives a node a drag may carry; empty: none may.
    void SetDraggable(std::function<bool(const std::string&)> draggable) { m_draggable = std::move(draggable); }
    // The text a drag would carry now (empty: no drag).
    std::string GetDragText() const;

    // The whole visible list into dc (scrolled like the window).
    void PaintTo(wxDC& dc);
    // One mouse or key event as the toolkit delivers it.
    void HandleMouseEvent(wxMouseEvent& event);
    // False for a key the list does not move by.
    bool HandleKey(int keyCode, bool shift, bool ctrl);

private:
    void SendSelected(int row, const wxString& label);
    void ScrollRowIntoView(int row);
    void ScrollRowToTop(int row);
    void OnPaint(wxPaintEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    MvCurveListModel m_model;
    int m_widestLabel = 0;
    std::function<bool(const std::string&)> m_draggable;
};

MV_NAMESPACE_END
