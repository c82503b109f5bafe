#include "ui/controls/MvColour.h"

#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

namespace
{

// One channel of the HLS to RGB conversion; h is corrected once into range.
float HlsComponent(float m1, float m2, float h)
{
    if (h > 360.0f)
        h -= 360.0f;
    else if (h < 0.0f)
        h += 360.0f;
    if (h < 60.0f)
        return m1 + (m2 - m1) * h / 60.0f;
    if (h < 180.0f)
        return m2;
    if (h < 240.0f)
        return m1 + (m2 - m1) * (240.0f - h) / 60.0f;
    return m1;
}

}  // namespace

MvColour::MvColour(uint8_t red, uint8_t green, uint8_t blue)
    : m_red(static_cast<float>(red / 255.0)),
      m_green(static_cast<float>(green / 255.0)),
      m_blue(static_cast<float>(blue / 255.0))
{
    ComputeHls();
}

MvColour::MvColour(float hue, float lightness, float saturation)
    : m_hue(saturation == 0.0f ? kUndefinedHue : hue), m_lightness(lightness), m_saturation(saturation)
{
    ComputeRgb();
}

void MvColour::ComputeHls()
{
    const float max = MvMax(m_red, MvMax(m_green, m_blue));
    const float min = MvMin(m_red, MvMin(m_green, m_blue));
    m_lightness = (max + min) / 2.0f;
    if (max == min)
    {
        m_saturation = 0.0f;
        m_hue = kUndefinedHue;
        return;
    }
    const float delta = max - min;
    m_saturation = m_lightness <= 0.5f ? delta / (max + min) : delta / (2.0f - (max + min));
    float hue;
    if (m_red == max)
        hue = (m_green - m_blue) / delta;
    else if (m_green == max)
        hue = 2.0f + (m_blue - m_red) / delta;
    else
        hue = 4.0f + (m_red - m_green) / delta;
    hue *= 60.0f;
    if (hue < 0.0f)
        hue += 360.0f;
    m_hue = hue;
}

void MvColour::ComputeRgb()
{
    if (m_saturation == 0.0f)
    {
        m_red = m_green = m_blue = m_lightness;
        return;
    }
    const float m2 = m_lightness <= 0.5f ? m_lightness + m_lightness * m_saturation
                                         : m_lightness + m_saturation - m_lightness * m_saturation;
    const float m1 = 2.0f * m_lightness - m2;
    m_red = HlsComponent(m1, m2, m_hue + 120.0f);
    m_green = HlsComponent(m1, m2, m_hue);
    m_blue = HlsComponent(m1, m2, m_hue - 120.0f);
}

bool MvColour::operator==(const MvColour& other) const
{
    return MvRealEquals(m_red, other.m_red) && MvRealEquals(m_green, other.m_green) &&
           MvRealEquals(m_blue, other.m_blue) && MvRealEquals(m_hue, other.m_hue) &&
           MvRealEquals(m_lightness, other.m_lightness) && MvRealEquals(m_saturation, other.m_saturation);
}

MV_NAMESPACE_END
