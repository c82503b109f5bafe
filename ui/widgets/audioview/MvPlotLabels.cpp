/*
 * Computes label texts, positions and ticks without drawing anything. Text sizes come through the
 * measure callback, so the layout depends on no device context. The frequency labels first settle
 * a step that fits the height, the level labels leave that choice to MvWaveformLevelShown, and the
 * time labels take their lines from a ready grid.
 */
#include "ui/widgets/audioview/MvPlotLabels.h"

#include "ui/widgets/audioview/MvWaveformPlot.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int32_t kNyquist = 8000;

}  // namespace

MvFrequencyLabelStep MvComputeFrequencyLabelStep(int32_t height, int32_t textHeight)
{
    MvFrequencyLabelStep result;
    if (height <= 0)
    {
        result.count = 0;
        return result;
    }
    result.count = kNyquist / result.step;
    // Each label needs its text height plus one pixel. With height 500 and text height 12, 80
    // labels need 1040 and 40 need 520, so the step ends at 400 with 20 labels needing 260. The
    // loop ends for any positive height, since count reaches 0 at step 12800.
    while (height < result.count * textHeight + result.count)
    {
        result.step *= 2;
        result.count = kNyquist / result.step;
    }
    return result;
}

std::vector<MvPlotLabel> MvFrequencyLabels(int32_t height, int32_t bandHeight, const MvMeasureText& measure)
{
    std::vector<MvPlotLabel> labels;
    const MvFrequencyLabelStep step = MvComputeFrequencyLabelStep(height, measure("0").height);
    if (step.count <= 0)
        return labels;
    const float perLabel = static_cast<float>(height) / static_cast<float>(step.count);
    int32_t frequency = 0;
    for (int32_t i = 0; i < step.count; ++i, frequency += step.step)
    {
        // The loop header still advances the frequency, so the first label shown carries one full
        // step.
        if (i == 0)
            continue;
        MvPlotLabel label;
        label.text = std::to_string(frequency);
        const MvTextExtent extent = measure(label.text);
        const float level = static_cast<float>(i + 1) * perLabel;
        label.y = static_cast<int32_t>(static_cast<float>(height) - (level - static_cast<float>(extent.height / 2)));
        label.hasTick = true;
        label.tickX0 = extent.width;
        label.tickX1 = 2 * bandHeight;
        // Level with the middle of the text. For height 500, 20 labels and text height 12, label 1
        // has level 50: its text starts at 456 and its tick lies at 462.
        label.tickY0 = label.tickY1 =
            static_cast<int32_t>(static_cast<float>(height) - (level - static_cast<float>(extent.height)));
        labels.push_back(std::move(label));
    }
    return labels;
}

std::vector<MvPlotLabel> MvWaveformLevelLabels(int32_t height, const MvMeasureText& measure)
{
    std::vector<MvPlotLabel> labels;
    const int32_t textHeight = measure("0").height;
    const int32_t full = MvWaveformFullHeight(textHeight);
    const float step = static_cast<float>(height) / 40.0f;
    for (int32_t level = 0; level < kMvWaveformLevelCount; ++level)
    {
        if (!MvWaveformLevelShown(level, height, full))
            continue;
        MvPlotLabel label;
        label.text = std::to_string(95 - 5 * level);
        // Centres the text on its level. At height 400 the step is 10, so level 19, labelled "0",
        // is centred on 200, half the height.
        label.y = static_cast<int32_t>(static_cast<float>(level + 1) * step - static_cast<float>(textHeight / 2));
        labels.push_back(std::move(label));
    }
    return labels;
}

std::vector<MvPlotLabel> MvTimeLabels(const MvArray<MvTimeGridLine>& grid, const MvAudioViewTimeAxis& axis,
                                      int32_t height, int32_t bandHeight, int32_t minimumLeft, bool onTop, bool ticks,
                                      const MvMeasureText& measure)
{
    std::vector<MvPlotLabel> labels;
    for (const MvTimeGridLine& line : grid)
    {
        const int32_t x = axis.TimeToCoord(line.time);
        MvPlotLabel label;
        label.text = std::string(line.label.GetData(), line.label.Length());
        const MvTextExtent extent = measure(label.text);
        label.x = x - extent.width / 2;
        // A label dropped here loses its tick too. With x 50 and width 30 the left edge is 35,
        // which a minimumLeft of 35 already rejects.
        if (label.x <= minimumLeft)
            continue;
        label.y = onTop ? 0 : height - 12;
        label.hasTick = ticks;
        label.tickX0 = label.tickX1 = x;
        label.tickY0 = onTop ? extent.height : height - extent.height + 3;
        label.tickY1 = onTop ? bandHeight : height - bandHeight;
        labels.push_back(std::move(label));
    }
    return labels;
}

MV_NAMESPACE_END
