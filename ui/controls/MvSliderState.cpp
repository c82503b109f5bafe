/*
 * Does the slider's arithmetic and applies its mouse rules without touching a window. Capture and
 * client width are passed in on each call, and the reaction tells the caller what to do with the
 * real window.
 */
#include "ui/controls/MvSliderState.h"

#include <algorithm>

#include "ui/controls/MvControlNumerics.h"

MV_NAMESPACE_BEGIN

bool MvSliderState::CanConvert(int clientWidth) const
{
    return m_maximum != m_minimum && clientWidth - (m_leftMargin + m_rightMargin) > 0;
}

int MvSliderState::ValueToX(int value, int clientWidth) const
{
    if (!CanConvert(clientWidth))
        return m_leftMargin;
    const double usable = clientWidth - (m_leftMargin + m_rightMargin);
    // Subtracting as doubles keeps a range wider than an int from overflowing.
    const double range = double(m_maximum) - double(m_minimum);
    // The cast drops the fraction. With width 104 and the range 0 to 100, the value 25 gives 25 /
    // 100 * 100 + 2 = 27.
    return static_cast<int>((double(value) - m_minimum) / range * usable + m_leftMargin);
}

int MvSliderState::XToValue(int x, int clientWidth) const
{
    if (!CanConvert(clientWidth))
        return m_minimum;
    const double usable = clientWidth - (m_leftMargin + m_rightMargin);
    const double range = double(m_maximum) - double(m_minimum);
    // Not limited to the range: x = -10 in the same slider gives -12, which OnMouse then clamps.
    return static_cast<int>(double(x - m_leftMargin) / usable * range + m_minimum);
}

int MvSliderState::AnchorValue() const
{
    if (m_minimum >= 1)
        return m_minimum;
    if (m_maximum < 0)
        return m_maximum;
    return 0;
}

wxColour MvSliderState::BarColour(const MvGridValueColours& colours) const
{
    const wxColour& zero = colours.zero;
    const wxColour* end = nullptr;
    double t = 0.0;
    if (m_value > 0)
    {
        end = &colours.maximum;
        // The share is measured from 0, not from the minimum: in a range of 50 to 100 the value 50
        // is already halfway to the maximum colour.
        t = m_maximum != 0 ? double(m_value) / m_maximum : 1.0;
    }
    else if (m_value < 0)
    {
        end = &colours.minimum;
        t = m_minimum != 0 ? double(m_value) / m_minimum : 1.0;
    }
    if (!end)
        return wxColour(zero.Red(), zero.Green(), zero.Blue(), 255);
    // A value set outside the range stays within the two colours.
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](int from, int to) {
        return static_cast<unsigned char>(static_cast<int>(from + (to - from) * t));
    };
    return wxColour(channel(zero.Red(), end->Red()), channel(zero.Green(), end->Green()),
                    channel(zero.Blue(), end->Blue()), 255);
}

MvSliderReaction MvSliderState::OnMouse(MvSliderMouse mouse, int x, bool leftDown, bool hasCapture, int clientWidth)
{
    MvSliderReaction reaction;
    bool captured = hasCapture;
    if (mouse == MvSliderMouse::LeftDown && !hasCapture)
    {
        reaction.capture = true;
        captured = true;
    }
    if (mouse == MvSliderMouse::LeftUp && hasCapture)
    {
        reaction.release = true;
        captured = false;
    }
    // A release has cleared captured by now, so letting go changes no value and sends nothing.
    if ((leftDown || mouse == MvSliderMouse::LeftDown) && captured && CanConvert(clientWidth))
    {
        m_value = MvControls::MvClamp(m_minimum, XToValue(x, clientWidth), m_maximum);
        reaction.send = true;
        reaction.value = m_value;
    }
    return reaction;
}

MV_NAMESPACE_END
