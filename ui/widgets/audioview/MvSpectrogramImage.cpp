/*
 * Paints the whole picture in the low-energy colour, then overwrites the columns whose time lies
 * inside the audio. Each pixel blends four matrix cells, two frames by two bins, and the blended
 * energy is looked up in the colour table.
 */
#include "ui/widgets/audioview/MvSpectrogramImage.h"

#include <vector>

#include "analysis/audio/MvAudio.h"

MV_NAMESPACE_BEGIN

namespace {

// The two neighbouring indices of a position and the weight of the upper.
struct Neighbours
{
    uint32_t lower = 0;
    uint32_t upper = 0;
    double weight = 0.0;
};

// Needs a position of 0 or more and a count of at least 1. Position 2.25 of 4 gives 2, 3 and
// weight 0.25. Past the last index both neighbours are the same cell, so the weight, even above 1,
// cancels out in the blend.
Neighbours NeighboursOf(double position, uint32_t count)
{
    Neighbours n;
    n.lower = static_cast<uint32_t>(position);
    n.upper = n.lower + 1;
    if (n.lower >= count)
        n.lower = n.upper = count - 1;
    if (n.upper >= count)
        n.upper = n.lower;
    n.weight = position - static_cast<double>(n.lower);
    return n;
}

}  // namespace

void MvDrawSpectrogramPixels(const MvSpectrogramPicture& picture, const MvAudioViewTimeAxis& axis, double duration,
                             const MvSpectrogramData* spectrogram, const MvSpectralColourTable& colours,
                             const MvRgbBytes& lowEnergy)
{
    const int32_t width = picture.width;
    const int32_t height = picture.height;
    if (!picture.rgb || width <= 0 || height <= 0)
        return;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < pixels; ++i)
    {
        picture.rgb[3 * i] = lowEnergy.red;
        picture.rgb[3 * i + 1] = lowEnergy.green;
        picture.rgb[3 * i + 2] = lowEnergy.blue;
    }
    if (!spectrogram || !spectrogram->GetData() || spectrogram->GetRows() == 0 || spectrogram->GetColumns() == 0)
        return;

    const uint32_t frames = spectrogram->GetRows();
    const uint32_t bins = spectrogram->GetColumns();
    const double* cells = spectrogram->GetData();
    const double maxEnergy = spectrogram->GetMaxEnergy();

    // The bins of a row do not depend on the column.
    std::vector<Neighbours> rows(static_cast<size_t>(height));
    // k counts from the lowest frequency: with 256 bins and height 100, k = 50 lands on bin 128.
    for (int32_t k = 0; k < height; ++k)
        rows[static_cast<size_t>(k)] = NeighboursOf(static_cast<double>(bins) * k / height, bins);

    for (int32_t x = 0; x < width; ++x)
    {
        const float t = axis.CoordToTime(x);
        // Written as a negated condition so that a time that is not a number is skipped too.
        if (!(t >= 0.0f && t <= duration))
            continue;
        // The column count is also the hop in samples, so sample 640 with 256 bins is position
        // 2.5, halfway between frames 2 and 3.
        const Neighbours f = NeighboursOf(static_cast<double>(t) * MvAudio::kSampleRate / bins, frames);
        const double* row0 = cells + static_cast<uint64_t>(f.lower) * bins;
        const double* row1 = cells + static_cast<uint64_t>(f.upper) * bins;
        const double u = f.weight;
        for (int32_t k = 0; k < height; ++k)
        {
            const Neighbours& b = rows[static_cast<size_t>(k)];
            const double v = b.weight;
            const double value = row0[b.lower] * (1 - u) * (1 - v) + row0[b.upper] * (1 - u) * v +
                                 row1[b.upper] * u * v + row1[b.lower] * u * (1 - v);
            const MvRgbBytes colour = colours.EnergyToColour(value, maxEnergy);
            // Rows are stored top down, so k = 0 goes to the last row.
            uint8_t* pixel = picture.rgb + 3 * (static_cast<size_t>(height - 1 - k) * width + x);
            pixel[0] = colour.red;
            pixel[1] = colour.green;
            pixel[2] = colour.blue;
        }
    }
}

MV_NAMESPACE_END
