/*
 * Computes plot geometry without drawing. The extent ties the audio's visible times to pixel
 * columns, and the shape builder walks that extent, choosing between columns and a polyline by the
 * samples per pixel. Grid levels and samples both map to rows of the same height, so they line up.
 */
#include "ui/widgets/audioview/MvWaveformPlot.h"

#include <algorithm>

#include "analysis/audio/MvAudio.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr double kSamplesPerPixelForColumns = 100.0;
// Brings 16-bit samples to -0.5 .. 0.5, the whole plot height.
constexpr double kSixteenBitScale = 1.0 / 65536.0;

}  // namespace

// The first height limit that fits decides, so the tests must run from dense to sparse. With text
// height 10 the full height is 418: from 209 every second level shows, from 104 every fourth.
bool MvWaveformLevelShown(int32_t level, int32_t height, int32_t fullHeight)
{
    if (level < 0 || level >= kMvWaveformLevelCount)
        return false;
    if (height >= fullHeight || level == 19)
        return true;
    if (height >= fullHeight / 2)
        return level % 2 == 0;
    // The shift by 2 mirrors the lower half about level 19: 0, 4 .. 16 above it and 22, 26 .. 38
    // below.
    if (height >= fullHeight / 4)
        return level < 20 ? level % 4 == 0 : (level - 2) % 4 == 0;
    if (height >= fullHeight / 6)
        return level == 0 || level == 9 || level == 29 || level == 38;
    if (height >= fullHeight / 8)
        return level == 0 || level == 38;
    return false;
}

int32_t MvWaveformLevelRow(int32_t level, int32_t height)
{
    const float step = static_cast<float>(height) / 40.0f;
    return static_cast<int32_t>(static_cast<float>(level + 1) * step);
}

MvWaveformGrid MvComputeWaveformGrid(int32_t height, int32_t textHeight)
{
    MvWaveformGrid grid;
    const int32_t full = MvWaveformFullHeight(textHeight);
    for (int32_t level = 0; level < kMvWaveformLevelCount; ++level)
        if (MvWaveformLevelShown(level, height, full))
            grid.levelRows.push_back(MvWaveformLevelRow(level, height));
    const float step = static_cast<float>(height) / 40.0f;
    grid.zeroRow = static_cast<int32_t>(height * 0.5);
    // The same rows as levels 1 and 37: 10 and 190 at height 200.
    grid.upperThresholdRow = static_cast<int32_t>(step * 2.0f);
    grid.lowerThresholdRow = static_cast<int32_t>(step * 38.0f);
    return grid;
}

// A visible range of -1 to 3 over 400 columns with 2 seconds of audio gives columns 100 to 300 and
// times 0 to 2 on a linear axis.
MvWaveformExtent MvComputeWaveformExtent(float visibleMin, float visibleMax, double duration, int32_t width,
                                         const MvAudioViewTimeAxis& axis)
{
    const float end = static_cast<float>(duration);
    MvWaveformExtent extent;
    if (visibleMin < 0.0f)
        extent.x0 = axis.TimeToCoord(0.0f);
    else if (visibleMin < end)
        extent.t0 = visibleMin;
    if (visibleMax > end)
    {
        extent.x1 = axis.TimeToCoord(end);
        extent.t1 = end;
    }
    else if (visibleMax > 0.0f)
    {
        extent.x1 = width;
        extent.t1 = visibleMax;
    }
    if (extent.x1 < extent.x0)
    {
        extent.x0 = 0;
        extent.x1 = 1;
        extent.t0 = extent.t1 = 0.0f;
    }
    return extent;
}

int32_t MvWaveformSampleRow(double sample, int32_t height)
{
    // At height 200, sample 0 gives row 100, 32767 row 0 and -32768 row 200.
    return static_cast<int32_t>(height - height * (sample * kSixteenBitScale + 0.5));
}

void MvBuildWaveformShape(const double* samples, uint32_t count, int32_t height, const MvWaveformExtent& extent,
                          const MvAudioViewTimeAxis& axis, MvWaveformShape& shape)
{
    shape.columns.clear();
    shape.points.clear();
    shape.byColumns = false;
    if (extent.x1 <= extent.x0 || (!samples && count > 0))
        return;
    const double rate = MvAudio::kSampleRate;
    const int64_t s0 = static_cast<int64_t>(static_cast<double>(extent.t0) * rate);
    const int64_t s1 = static_cast<int64_t>(rate * static_cast<double>(extent.t1));
    // 60000 samples over 400 columns are 150 per pixel, which selects columns.
    const double perPixel = static_cast<double>(s1 - s0) / (extent.x1 - extent.x0);
    auto sample = [&](int64_t m) { return m >= 0 && m < static_cast<int64_t>(count) ? samples[m] : 0.0; };

    if (perPixel > kSamplesPerPixelForColumns)
    {
        shape.byColumns = true;
        const int64_t span = static_cast<int64_t>(perPixel);
        shape.columns.reserve(static_cast<size_t>(extent.x1 - extent.x0));
        for (int32_t x = extent.x0; x < extent.x1; ++x)
        {
            // Multiplied afresh for each column, so the truncation does not add up across the
            // plot.
            const int64_t first = s0 + static_cast<int64_t>((x - extent.x0) * perPixel);
            // Both extremes start at 0: every column touches the zero line.
            double low = 0.0;
            double high = 0.0;
            // Near the end of the audio fewer than span samples are left; past it the clamp gives
            // 0 and the column stays on the zero line.
            const int64_t inside = std::clamp<int64_t>(static_cast<int64_t>(count) - first, 0, span);
            const double* run = first >= 0 && inside > 0 ? samples + first : nullptr;
            for (int64_t j = 0; j < inside && run; ++j)
            {
                low = std::min(low, run[j]);
                high = std::max(high, run[j]);
            }
            shape.columns.push_back({x, MvWaveformSampleRow(low, height), MvWaveformSampleRow(high, height)});
        }
        return;
    }

    // One sample past the end time lets the line run on to the edge. The index may equal count,
    // where the lambda yields 0.
    const int64_t last = std::min<int64_t>(s1 + 1, count);
    for (int64_t m = s0; m <= last; ++m)
    {
        const float time = static_cast<float>(static_cast<double>(m) / rate);
        shape.points.push_back({axis.TimeToCoord(time), MvWaveformSampleRow(sample(m), height)});
    }
}

MV_NAMESPACE_END
