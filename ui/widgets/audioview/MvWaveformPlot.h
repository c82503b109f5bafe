#pragma once
// The waveform plot's geometry: a level grid in steps of 5 % of full scale
// whose density follows the height (all 39 levels once every label fits),
// the zero axis and the 90 % threshold lines; the part of the window the
// audio covers; and the waveform itself, one min/max line per column when
// more than 100 samples fall on a pixel, else a polyline through every
// sample.

#include <cstdint>
#include <vector>

#include "session/MvPoint.h"
#include "ui/widgets/audioview/MvAudioViewTimeAxis.h"

MV_NAMESPACE_BEGIN

inline constexpr int32_t kMvWaveformLevelCount = 39;  // 95 % down to -95 %; level 19 is 0

// The height at which every level label fits.
inline int32_t MvWaveformFullHeight(int32_t textHeight)
{
    return 38 * textHeight + 38;
}
bool MvWaveformLevelShown(int32_t level, int32_t height, int32_t fullHeight);
// The row of a level's line: trunc((level + 1) x height / 40).
int32_t MvWaveformLevelRow(int32_t level, int32_t height);

struct MvWaveformGrid
{
    std::vector<int32_t> levelRows;
    int32_t zeroRow = 0;
    int32_t upperThresholdRow = 0;
    int32_t lowerThresholdRow = 0;
};
MvWaveformGrid MvComputeWaveformGrid(int32_t height, int32_t textHeight);

struct MvWaveformExtent
{
    int32_t x0 = 0;
    int32_t x1 = 0;
    float t0 = 0.0f;
    float t1 = 0.0f;
};
// The columns and times the audio of the duration covers in the visible
// range; a range wholly outside collapses to one column at time 0.
MvWaveformExtent MvComputeWaveformExtent(float visibleMin, float visibleMax, double duration, int32_t width,
                                         const MvAudioViewTimeAxis& axis);

struct MvWaveformColumn
{
    int32_t x = 0;
    int32_t yLow = 0;   // the row of the smallest sample (and of 0 at least)
    int32_t yHigh = 0;  // the row of the largest
};

struct MvWaveformShape
{
    bool byColumns = false;
    std::vector<MvWaveformColumn> columns;  // when byColumns
    std::vector<MvPoint> points;            // the polyline otherwise
};

// The row of a sample on the 16-bit scale.
int32_t MvWaveformSampleRow(double sample, int32_t height);

void MvBuildWaveformShape(const double* samples, uint32_t count, int32_t height, const MvWaveformExtent& extent,
                          const MvAudioViewTimeAxis& axis, MvWaveformShape& shape);

MV_NAMESPACE_END
