#pragma once
// A horizontal owner-drawn slider for integers. Its track shows the value
// as a bar growing from an anchor (0 when the range holds 0) in a colour
// between the zero-value and the minimum- or maximum-value colour, with a
// mark at the anchor and a narrow thumb at the value. Dragging sends
// wxEVT_SCROLL_THUMBTRACK, then wxEVT_COMMAND_SLIDER_UPDATED, on every
// mouse event while the button is held.

#include <wx/window.h>

#include "ui/controls/MvSliderState.h"

MV_NAMESPACE_BEGIN

class MvSlider : public wxWindow
{
public:
    MvSlider() = default;
    // The style does not reach the window.
    MvSlider(wxWindow* parent, wxWindowID id, int value, int minimum, int maximum,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    virtual int GetValue() const { return m_state.GetValue(); }
    virtual void SetValue(int value);
    virtual void SetRange(int minimum, int maximum);
    virtual int GetMin() const { return m_state.GetMin(); }
    virtual int GetMax() const { return m_state.GetMax(); }
    virtual void SetLineSize(int size) { m_state.SetLineSize(size); }
    virtual void SetPageSize(int size) { m_state.SetPageSize(size); }
    virtual int GetLineSize() const { return m_state.GetLineSize(); }
    virtual int GetPageSize() const { return m_state.GetPageSize(); }
    virtual void SetThumbLength(int) {}
    virtual int GetThumbLength() const { return m_state.GetThumbLength(); }

    // The option colours it paints with (the options' defaults until set).
    void SetValueColours(const MvGridValueColours& colours) { m_colours = colours; }
    const MvSliderState& GetState() const { return m_state; }
    void PaintTo(wxDC& dc);
    void HandleMouse(MvSliderMouse mouse, int x, bool leftDown);

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    MvSliderState m_state;
    MvGridValueColours m_colours = MvGridValueColours::FromOptions();

    wxDECLARE_DYNAMIC_CLASS(MvSlider);
};

MV_NAMESPACE_END
