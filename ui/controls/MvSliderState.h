#pragma once
// What a themed slider is doing, without a window: its range and value,
// the value-to-x conversions, the anchor its bar grows from and the bar's
// colour, and what each mouse event changes and sends. A range of 0 or a
// client narrower than the margins has nothing to convert: the thumb sits
// at the start and nothing is sent. MvSlider only paints and forwards.

#include <wx/colour.h>

#include "ui/controls/MvGridCellFloatRenderer.h"

MV_NAMESPACE_BEGIN

enum class MvSliderMouse
{
    LeftDown,
    LeftUp,
    Other  // motion, dragging, other buttons, the wheel
};

struct MvSliderReaction
{
    bool capture = false;
    bool release = false;
    bool send = false;  // repaint, update, then the thumb-track and slider events
    int value = 0;
};

class MvSliderState
{
public:
    MvSliderState() = default;
    MvSliderState(int value, int minimum, int maximum) : m_minimum(minimum), m_maximum(maximum), m_value(value) {}

    int GetValue() const { return m_value; }
    // Stored unclamped.
    void SetValue(int value) { m_value = value; }
    void SetRange(int minimum, int maximum)
    {
        m_minimum = minimum;
        m_maximum = maximum;
    }
    int GetMin() const { return m_minimum; }
    int GetMax() const { return m_maximum; }
    void SetLineSize(int size) { m_lineSize = size; }
    void SetPageSize(int size) { m_pageSize = size; }
    int GetLineSize() const { return m_lineSize; }
    int GetPageSize() const { return m_pageSize; }
    int GetThumbLength() const { return m_leftMargin + m_rightMargin; }
    int GetLeftMargin() const { return m_leftMargin; }
    int GetRightMargin() const { return m_rightMargin; }

    // False for a range of 0 or no usable width.
    bool CanConvert(int clientWidth) const;
    // The left margin when nothing converts.
    int ValueToX(int value, int clientWidth) const;
    // The minimum when nothing converts.
    int XToValue(int x, int clientWidth) const;
    // The minimum when it is 1 or more, the maximum when it is below 0, else 0.
    int AnchorValue() const;
    wxColour BarColour(const MvGridValueColours& colours) const;

    MvSliderReaction OnMouse(MvSliderMouse mouse, int x, bool leftDown, bool hasCapture, int clientWidth);

private:
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    int m_pageSize = 1;
    int m_lineSize = 1;
    int m_leftMargin = 2;
    int m_rightMargin = 2;
};

MV_NAMESPACE_END
