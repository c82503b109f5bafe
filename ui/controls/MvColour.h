#pragma once
// The studio's colour value: red, green and blue as fractions with the
// equivalent hue (degrees, 361 for a grey), lightness and saturation, kept
// in step by the two constructors. Views derive shades of the palette by
// moving the lightness or hue and taking the bytes back.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvColour
{
public:
    static constexpr float kUndefinedHue = 361.0f;

    MvColour() = default;
    // From bytes: the fractions, then hue, lightness and saturation.
    MvColour(uint8_t red, uint8_t green, uint8_t blue);
    // From hue, lightness and saturation; a saturation of 0 makes a grey
    // whose hue is undefined.
    MvColour(float hue, float lightness, float saturation);

    float GetRed() const { return m_red; }
    float GetGreen() const { return m_green; }
    float GetBlue() const { return m_blue; }
    float GetHue() const { return m_hue; }
    float GetLightness() const { return m_lightness; }
    float GetSaturation() const { return m_saturation; }

    // The fraction times 255, truncated, as its low byte: no rounding and
    // no clamping.
    uint8_t GetRedByte() const { return ToByte(m_red); }
    uint8_t GetGreenByte() const { return ToByte(m_green); }
    uint8_t GetBlueByte() const { return ToByte(m_blue); }

    // All six components equal within a float's epsilon.
    bool operator==(const MvColour& other) const;
    bool operator!=(const MvColour& other) const { return !(*this == other); }

private:
    static uint8_t ToByte(float component)
    {
        return static_cast<uint8_t>(static_cast<int32_t>(static_cast<double>(component) * 255.0) & 0xFF);
    }
    void ComputeHls();
    void ComputeRgb();

    float m_red = 0.0f;
    float m_green = 0.0f;
    float m_blue = 0.0f;
    float m_hue = kUndefinedHue;
    float m_lightness = 0.0f;
    float m_saturation = 0.0f;
};

MV_NAMESPACE_END
