#pragma once
// The node browser's owner-drawn list: 18-pixel rows of node names, several
// selected with the mouse and the keys, names the compiled graph does not
// know drawn in PrimaryColourMedium, and the selected names dragged out as
// text joined by '|'. MV_EVT_NODE_LIST_SELECTED tells the parent to make the
// list's selection the session's.

#include <functional>
#include <string>

#include <wx/event.h>

#include "ui/controls/MvScrolledWindow.h"
#include "ui/widgets/facegraphpanels/MvNodeListModel.h"

MV_NAMESPACE_BEGIN

wxDECLARE_EVENT(MV_EVT_NODE_LIST_SELECTED, wxCommandEvent);

class MvNodeListControl : public MvScrolledWindow
{
public:
    MvNodeListControl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0,
                      const wxString& name = wxASCII_STR(wxPanelNameStr));

    void Clear();
    void Append(const wxString& text);
    int GetCount() const { return m_model.GetCount(); }
    wxString GetString(int row) const;
    bool IsSelected(int row) const { return m_model.IsSelected(row); }
    int FindString(const wxString& text) const { return m_model.FindString(text.utf8_string()); }
    void DeselectAll() { m_model.DeselectAll(); }
    // Scroll mode 3 brings the row into view, 4 puts it on top.
    void SetSelected(int row, bool selected, int scrollMode = 0);
    int HitTest(const wxPoint& point) const;

    MvNodeListModel& GetModel() { return m_model; }
    // Whether a name may be dragged; by default a node of the loaded actor
    // that is neither a current-time nor a delta node.
    void SetDraggable(std::function<bool(const std::string&)> draggable) { m_draggable = std::move(draggable); }
    std::string GetDragText() const { return m_model.BuildDragText(m_draggable); }

    void PaintTo(wxDC& dc);
    void HandleMouseEvent(wxMouseEvent& event);
    void HandleKey(int keyCode, bool shift, bool ctrl);

private:
    void Apply(const MvNodeListReaction& reaction);
    void SendSelected(int row);
    void OnPaint(wxPaintEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    MvNodeListModel m_model;
    std::function<bool(const std::string&)> m_draggable;
};

MV_NAMESPACE_END
