/*
 * Rebuild fills the gamma table first and then the palette, which looks up its bytes in that
 * table, so the order matters. The palette runs from the low to the high colour in hue, lightness
 * and saturation. The constructor calls Rebuild with defaults, so a table is usable at once.
 */
#include "ui/widgets/audioview/MvSpectralColourTable.h"

#include <algorithm>
#include <cmath>

MV_NAMESPACE_BEGIN

namespace {

constexpr double kDefaultGamma = 1.95;

struct Hls
{
    float hue;
    float lightness;
    float saturation;
};

}  // namespace

MvSpectralColourTable::MvSpectralColourTable()
{
    Rebuild(kDefaultGamma, MvColour(uint8_t{0}, uint8_t{0}, uint8_t{0}), MvColour(uint8_t{246}, uint8_t{250}, uint8_t{254}),
            false);
}

void MvSpectralColourTable::Rebuild(double gamma, const MvColour& low, const MvColour& high, bool reverse)
{
    // NaN is replaced before the clamp, which would let it through because its comparisons are all
    // false.
    if (std::isnan(gamma))
        gamma = kDefaultGamma;
    gamma = std::clamp(gamma, 0.0, 8.0);
    // With gamma 2, byte 128 becomes 64; 0 and 255 keep their values for any gamma above 0.
    for (int i = 0; i < kSize; ++i)
        m_gamma[static_cast<size_t>(i)] = static_cast<int>(255.0 * std::pow(i / 255.0, gamma));

    Hls from{low.GetHue(), low.GetLightness(), low.GetSaturation()};
    Hls to{high.GetHue(), high.GetLightness(), high.GetSaturation()};
    // Mirroring the start hue, 30 to 330 for example, sends the blend through other hues. An
    // undefined hue is a marker, not an angle, and must not be mirrored.
    if (reverse && from.hue != MvColour::kUndefinedHue)
        from.hue = 360.0f - from.hue;
    // A colour without a hue borrows the other's, so the marker value never enters a blend with a
    // real hue.
    if (from.hue == MvColour::kUndefinedHue)
        from.hue = to.hue;
    else if (to.hue == MvColour::kUndefinedHue)
        to.hue = from.hue;

    for (int s = 0; s < kSize; ++s)
    {
        const float t = static_cast<float>(s) / 255.0f;
        const MvColour colour(from.hue + (to.hue - from.hue) * t, from.lightness + (to.lightness - from.lightness) * t,
                              from.saturation + (to.saturation - from.saturation) * t);
        MvRgbBytes& entry = m_palette[static_cast<size_t>(s)];
        entry.red = static_cast<uint8_t>(m_gamma[colour.GetRedByte()]);
        entry.green = static_cast<uint8_t>(m_gamma[colour.GetGreenByte()]);
        entry.blue = static_cast<uint8_t>(m_gamma[colour.GetBlueByte()]);
    }
}

MV_NAMESPACE_END
