#pragma once
// Where the audio view's labels go: the frequency axis of the spectral plot
// (the step doubles from 100 Hz until the labels fit the height), the level
// labels of the waveform plot, and the time labels of either plot, which
// are left out where they would reach into the label column. Each label is
// drawn twice: a black shadow one pixel down and right, then the text.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/MvArray.h"
#include "session/MvTimeGridLine.h"
#include "ui/widgets/audioview/MvAudioViewTimeAxis.h"

MV_NAMESPACE_BEGIN

struct MvTextExtent
{
    int32_t width = 0;
    int32_t height = 0;
};
using MvMeasureText = std::function<MvTextExtent(const std::string&)>;

struct MvPlotLabel
{
    std::string text;
    int32_t x = 0;
    int32_t y = 0;
    bool hasTick = false;
    int32_t tickX0 = 0;
    int32_t tickY0 = 0;
    int32_t tickX1 = 0;
    int32_t tickY1 = 0;
};

struct MvFrequencyLabelStep
{
    int32_t step = 100;  // Hz between labels
    int32_t count = 0;   // 8000 / step; 0 draws none
};

// The step for a height and the height of one label.
MvFrequencyLabelStep MvComputeFrequencyLabelStep(int32_t height, int32_t textHeight);

// The frequency labels from the bottom up, 0 Hz left out, each with a tick
// from its right end to twice the band height.
std::vector<MvPlotLabel> MvFrequencyLabels(int32_t height, int32_t bandHeight, const MvMeasureText& measure);

// The waveform's level labels ("95" at the top to "-95"), as the level
// grid's density admits them.
std::vector<MvPlotLabel> MvWaveformLevelLabels(int32_t height, const MvMeasureText& measure);

// Time labels in the band at the top or bottom; a label whose left edge is
// not right of minimumLeft is left out. With ticks (the spectral plot) each
// label gets a tick down to (or up from) the band's edge.
std::vector<MvPlotLabel> MvTimeLabels(const MvArray<MvTimeGridLine>& grid, const MvAudioViewTimeAxis& axis,
                                      int32_t height, int32_t bandHeight, int32_t minimumLeft, bool onTop, bool ticks,
                                      const MvMeasureText& measure);

MV_NAMESPACE_END
