#pragma once
// The owner-drawn list a themed choice opens: 18-pixel rows on a scrolled
// window, the row under the pointer selected, a release or Enter sending
// MV_EVT_CHOICE_DROPDOWN_SELECTED (integer = row, string = its text).
// Painting touches only the rows in view, so a long list opens as fast as
// a short one.

#include <vector>

#include <wx/event.h>

#include "ui/controls/MvChoiceState.h"
#include "ui/controls/MvScrolledWindow.h"

MV_NAMESPACE_BEGIN

wxDECLARE_EVENT(MV_EVT_CHOICE_DROPDOWN_SELECTED, wxCommandEvent);

class MvChoiceDropdown : public MvScrolledWindow
{
public:
    MvChoiceDropdown(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0,
                     const wxString& name = wxASCII_STR(wxPanelNameStr));

    void AddItem(const wxString& text);
    // Every text in order as AddItem would, with its width already
    // measured, the virtual size set once.
    void AddItems(const std::vector<wxString>& texts, const std::vector<int>& widths);
    // A text's width as AddItem measures it.
    int MeasureText(const wxString& text) const;
    void Clear();
    int GetCount() const { return m_state.GetCount(); }
    wxString GetItem(int index) const { return m_state.GetItem(index); }
    int FindItem(const wxString& text) const { return m_state.FindItem(text); }
    void DeselectAll() { m_state.DeselectAll(); }
    // Mode 3 scrolls the row to the top, mode 4 just into view, others not.
    void Select(int index, bool selected, int scrollMode);
    bool IsSelected(int index) const { return m_state.IsSelected(index); }
    int GetCurrent() const { return m_state.GetCurrent(); }
    int HitTest(const wxPoint& point) const;
    unsigned GetWidestText() const { return m_widest; }

    void PaintTo(wxDC& dc);
    // The rows the last paint drew.
    int GetPaintedRows() const { return m_paintedRows; }
    void HandleMouse(const wxMouseEvent& event);
    void HandleKey(int keyCode, bool shift = false, bool ctrl = false);

private:
    void SendCurrent();
    void DismissPopup();
    void OnPaint(wxPaintEvent& event);
    void OnListMouse(wxMouseEvent& event);

    MvChoiceDropdownState m_state;
    unsigned m_widest = 0;
    int m_paintedRows = 0;
};

MV_NAMESPACE_END
