#pragma once
// The spectrogram's 256 colours: a gamma table and a palette that runs from
// the low-energy to the high-energy colour in hue, lightness and saturation
// (the hue straight through the degrees, never the shorter way round),
// each component of each entry passed through the gamma table. An energy
// picks its entry through the gamma table once more.

#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/controls/MvColour.h"

MV_NAMESPACE_BEGIN

struct MvRgbBytes
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const MvRgbBytes&) const = default;
};

class MvSpectralColourTable
{
public:
    static constexpr int kSize = 256;

    MvSpectralColourTable();

    // reverse mirrors a defined low hue to 360 - hue first. The gamma is
    // taken from 0 to 8 (outside, the nearer end; not a number: 1.95).
    void Rebuild(double gamma, const MvColour& low, const MvColour& high, bool reverse);

    // The colour of an energy under the maximum energy: values clamped to
    // 0 .. maximum; a maximum of 0 or less (or not a number) gives the
    // colour of energy 0.
    MvRgbBytes EnergyToColour(double value, double maxEnergy) const
    {
        if (!(maxEnergy > 0.0))
            return m_palette[static_cast<size_t>(m_gamma[0])];
        double x = value;
        if (!(x > 0.0))
            x = 0.0;
        else if (x > maxEnergy)
            x = maxEnergy;
        const int index = static_cast<int>(x / maxEnergy * 255.0);
        return m_palette[static_cast<size_t>(m_gamma[static_cast<size_t>(index)])];
    }

    int GetGamma(int index) const { return m_gamma[static_cast<size_t>(index)]; }
    const MvRgbBytes& GetPaletteEntry(int index) const { return m_palette[static_cast<size_t>(index)]; }

private:
    std::array<int, kSize> m_gamma{};
    std::array<MvRgbBytes, kSize> m_palette{};
};

MV_NAMESPACE_END
