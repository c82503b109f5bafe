// The waveform's level grid and its density, the extent the audio covers,
// min/max columns against a polyline, the frequency, level and time labels,
// and the darkened axis bands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/image.h>

#include "ui/widgets/audioview/MvAxisBands.h"
#include "ui/widgets/audioview/MvPlotLabels.h"
#include "ui/widgets/audioview/MvWaveformPlot.h"
#include "ui/widgets/audioview/testing/MvLinearTimeAxis.h"

using namespace KelbruEnt::Mien;

namespace
{

// Lists the indices of the levels drawn at a height. Index 0 is 95 %, each step is 5 % less, 19 is
// the zero level and 38 is -95 %.
std::vector<int> ShownLevels(int height, int fullHeight)
{
    std::vector<int> levels;
    for (int i = 0; i < kMvWaveformLevelCount; ++i)
        if (MvWaveformLevelShown(i, height, fullHeight))
            levels.push_back(i);
    return levels;
}

TEST(WaveformGrid, DensityFollowsTheHeight)
{
    // The height from which every level has room, for text 13 pixels high. The thresholds are
    // fractions of it: 532, 266, 133, 88 and 66, the last two rounded down.
    const int d = MvWaveformFullHeight(13);
    ASSERT_EQ(d, 532);
    std::vector<int> all;
    std::vector<int> even;
    for (int i = 0; i < 39; ++i)
    {
        all.push_back(i);
        // The zero level has the odd index 19, so taking every second level would lose it. It is
        // added at each density.
        if (i % 2 == 0 || i == 19)
            even.push_back(i);
    }
    struct Row
    {
        int height;
        std::vector<int> levels;
    };
    // Each threshold is tried at its exact value and one pixel below it, where the next thinner
    // set begins. Below an eighth, down to height 0, the zero level alone is left.
    const Row rows[] = {
        {d, all},
        {d - 1, even},
        {d / 2, even},
        {d / 2 - 1, {0, 4, 8, 12, 16, 19, 22, 26, 30, 34, 38}},
        {d / 4, {0, 4, 8, 12, 16, 19, 22, 26, 30, 34, 38}},
        {d / 4 - 1, {0, 9, 19, 29, 38}},
        {d / 6, {0, 9, 19, 29, 38}},
        {d / 6 - 1, {0, 19, 38}},
        {d / 8, {0, 19, 38}},
        {d / 8 - 1, {19}},
        {0, {19}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ShownLevels(row.height, d), row.levels) << "height " << row.height;
}

TEST(WaveformGrid, LinesAtTheirLevelsWithZeroAndThresholdLines)
{
    const MvWaveformGrid grid = MvComputeWaveformGrid(400, 13);  // 400 < 532: even levels
    // The 20 even indices from 0 to 38 plus the zero level.
    ASSERT_EQ(grid.levelRows.size(), 21u);
    EXPECT_EQ(grid.levelRows.front(), 10) << "95 % at (0 + 1) x 400 / 40";
    EXPECT_EQ(grid.levelRows.back(), 390) << "-95 %";
    EXPECT_EQ(grid.zeroRow, 200);
    // The threshold lines are separate from the level lines: 20 and 380 are the rows of indices 1
    // and 37, which this density leaves out.
    EXPECT_EQ(grid.upperThresholdRow, 20);
    EXPECT_EQ(grid.lowerThresholdRow, 380);
}

// The audio lasts 3 s and the view is 100 pixels wide. For -1 .. 4 s a second takes 20 pixels, so
// the audio runs from pixel 20 to pixel 80. When nothing overlaps, the result is one fixed extent
// of a single pixel with no time in it.
TEST(WaveformExtent, TheAudioIsClippedToTheVisibleRange)
{
    const int width = 100;
    struct Row
    {
        const char* name;
        float min;
        float max;
        MvWaveformExtent expected;
    };
    const Row rows[] = {
        {"inside", 1.0f, 2.0f, {0, 100, 1.0f, 2.0f}},
        {"starts before 0", -1.0f, 1.0f, {50, 100, 0.0f, 1.0f}},
        {"ends after the audio", 2.0f, 4.0f, {0, 50, 2.0f, 3.0f}},
        {"covers it all", -1.0f, 4.0f, {20, 80, 0.0f, 3.0f}},
        {"wholly after", 5.0f, 6.0f, {0, 1, 0.0f, 0.0f}},
        {"wholly before", -3.0f, -1.0f, {0, 1, 0.0f, 0.0f}},
    };
    for (const Row& row : rows)
    {
        const MvLinearTimeAxis axis(row.min, row.max, width);
        const MvWaveformExtent extent = MvComputeWaveformExtent(row.min, row.max, 3.0, width, axis);
        EXPECT_EQ(extent.x0, row.expected.x0) << row.name;
        EXPECT_EQ(extent.x1, row.expected.x1) << row.name;
        EXPECT_FLOAT_EQ(extent.t0, row.expected.t0) << row.name;
        EXPECT_FLOAT_EQ(extent.t1, row.expected.t1) << row.name;
    }
}

TEST(WaveformShape, MoreThanAHundredSamplesAPixelGiveMinMaxColumns)
{
    // 1.25 s of audio, a loud sample in every 50 and quiet ones between. A column of about 101
    // samples is sure to contain a loud one, so its upper end is known.
    std::vector<double> samples(20000, 0.0);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i % 50 == 0) ? 16384.0 : 100.0;
    struct Row
    {
        int width;
        bool byColumns;
    };
    // 10000 samples in view (0 .. 0.625 s).
    for (const Row row : {Row{100, false}, Row{99, true}})
    {
        const MvLinearTimeAxis axis(0.0f, 0.625f, row.width);
        const MvWaveformExtent extent = MvComputeWaveformExtent(0.0f, 0.625f, 1.25, row.width, axis);
        MvWaveformShape shape;
        MvBuildWaveformShape(samples.data(), 20000, 200, extent, axis, shape);
        EXPECT_EQ(shape.byColumns, row.byColumns) << row.width;
        if (row.byColumns)
        {
            ASSERT_EQ(shape.columns.size(), static_cast<size_t>(row.width));
            // Both extremes start at 0: every column reaches the zero row.
            EXPECT_EQ(shape.columns[3].yLow, MvWaveformSampleRow(0.0, 200));
            EXPECT_EQ(shape.columns[3].yHigh, MvWaveformSampleRow(16384.0, 200));
            EXPECT_EQ(shape.columns[3].x, 3);
        }
        else
        {
            // Samples 0 .. 10001: the segment from 10000 to 10001 closes the view.
            ASSERT_EQ(shape.points.size(), 10002u);
            EXPECT_EQ(shape.points[0].y, MvWaveformSampleRow(16384.0, 200));
            EXPECT_EQ(shape.points[1].y, MvWaveformSampleRow(100.0, 200));
        }
    }
}

TEST(WaveformShape, SamplesPastTheEndAreZeroAndTheLastSampleEndsThePolyline)
{
    // A constant loud level, so the single zero read past the end stands out in the last point.
    const std::vector<double> samples(100, 32767.0);
    // 0.01 s over 160 pixels is one pixel a sample, so the audio ends at pixel 100 and the rest of
    // the view stays empty.
    const MvLinearTimeAxis axis(0.0f, 0.01f, 160);  // the audio is 100 / 16000 s
    const MvWaveformExtent extent = MvComputeWaveformExtent(0.0f, 0.01f, 100.0 / 16000.0, 160, axis);
    MvWaveformShape shape;
    MvBuildWaveformShape(samples.data(), 100, 100, extent, axis, shape);
    ASSERT_FALSE(shape.byColumns);
    ASSERT_EQ(shape.points.size(), 101u) << "samples 0 .. 100, the last one past the end";
    // Sample 100 does not exist in the array. It counts as 0 and brings the line back to the zero
    // row.
    EXPECT_EQ(shape.points.back().y, MvWaveformSampleRow(0.0, 100));
    EXPECT_NEAR(shape.points.back().x, 100, 1);
    // Full scale maps to the outer edges: the highest value to row 0, the lowest to the row equal
    // to the height.
    EXPECT_EQ(MvWaveformSampleRow(32768.0, 100), 0);
    EXPECT_EQ(MvWaveformSampleRow(-32768.0, 100), 100);
}

// Six pixels a character and 13 high, whatever fonts the machine has, so that the expected
// positions can be worked out by hand.
MvTextExtent FixedMeasure(const std::string& text)
{
    return {static_cast<int32_t>(6 * text.size()), 13};
}

TEST(FrequencyLabels, TheStepDoublesUntilTheLabelsFit)
{
    struct Row
    {
        int height;
        int step;
        int count;
    };
    // A label needs 14 pixels, one more than the text, and the labels share 8000 Hz. At height 200
    // a step of 400 would need 20 x 14 = 280 pixels, so it doubles to 800 with 10 x 14 = 140.
    // Heights 1120 and 1119 lie on either side of 80 x 14.
    for (const Row row : {Row{200, 800, 10}, Row{1120, 100, 80}, Row{1119, 200, 40}, Row{139, 1600, 5},
                          Row{16, 6400, 1}, Row{13, 16000, 0}, Row{0, 100, 0}, Row{-5, 100, 0}})
    {
        const MvFrequencyLabelStep step = MvComputeFrequencyLabelStep(row.height, 13);
        EXPECT_EQ(step.count, row.count) << row.height;
        // Without labels the step means nothing, so it is not compared.
        if (row.count > 0)
        {
            EXPECT_EQ(step.step, row.step) << row.height;
        }
    }
}

TEST(FrequencyLabels, LabelsFrom800To7200AtHeight200WithTicks)
{
    const std::vector<MvPlotLabel> labels = MvFrequencyLabels(200, 16, FixedMeasure);
    std::vector<std::string> texts;
    for (const MvPlotLabel& label : labels)
        texts.push_back(label.text);
    // The step of 800 divides the range into 10 parts, but there are nine labels: the one for 8000
    // Hz at the upper edge is left out.
    EXPECT_EQ(texts, (std::vector<std::string>{"800", "1600", "2400", "3200", "4000", "4800", "5600", "6400",
                                               "7200"}));
    // Label i at H - ((i + 1) x 20 - 6), its tick at H - ((i + 1) x 20 - 13).
    EXPECT_EQ(labels[0].x, 0);
    EXPECT_EQ(labels[0].y, 166);
    EXPECT_TRUE(labels[0].hasTick);
    EXPECT_EQ(labels[0].tickY0, 173);
    // "800" is 3 x 6 = 18 pixels wide, so the tick starts where the text ends. It stops at 32,
    // twice the 16 passed in.
    EXPECT_EQ(labels[0].tickX0, 18);
    EXPECT_EQ(labels[0].tickX1, 32);
    EXPECT_TRUE(MvFrequencyLabels(0, 16, FixedMeasure).empty());
}

TEST(LevelLabels, OnlyTheZeroLevelBelowAnEighthOfTheFullHeight)
{
    EXPECT_EQ(MvWaveformLevelLabels(532, FixedMeasure).size(), 39u);
    // 532 / 8 - 1 is 65, one pixel below the last threshold.
    const std::vector<MvPlotLabel> small = MvWaveformLevelLabels(532 / 8 - 1, FixedMeasure);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0].text, "0");
    const std::vector<MvPlotLabel> full = MvWaveformLevelLabels(600, FixedMeasure);
    EXPECT_EQ(full.front().text, "95");
    EXPECT_EQ(full.back().text, "-95");
    // Level 0 stands at 600 / 40 = 15, and the text is moved up by half its height, 13 / 2 = 6, to
    // be centred on the line.
    EXPECT_EQ(full.front().y, 15 - 6);
}

TEST(TimeLabels, LabelsReachingIntoTheLabelColumnAreLeftOut)
{
    MvArray<MvTimeGridLine> grid;
    for (float time : {0.0f, 0.1f, 0.2f, 0.5f})
    {
        MvTimeGridLine line;
        line.time = time;
        line.label = MvString("0.000");  // 30 pixels wide
        grid.PushBack(line);
    }
    const MvLinearTimeAxis axis(0.0f, 1.0f, 500);
    struct Row
    {
        int minimumLeft;  // A for the waveform, 2A for the spectrogram
        bool onTop;
        std::vector<int> xs;
        int y;
    };
    // The lines stand at 0, 50, 100 and 250: labels at -15, 35, 85, 235.
    for (const Row& row : {Row{16, true, {35, 85, 235}, 0}, Row{32, false, {35, 85, 235}, 188}, Row{35, true, {85, 235}, 0}})
    {
        const std::vector<MvPlotLabel> labels = MvTimeLabels(grid, axis, 200, 16, row.minimumLeft, row.onTop, true,
                                                             FixedMeasure);
        std::vector<int> xs;
        for (const MvPlotLabel& label : labels)
        {
            xs.push_back(label.x);
            EXPECT_EQ(label.y, row.y);
            // The tick fills the gap between the text and the edge of the 16 pixel band, 13 to 16
            // at the top and 190 down to 184 at the bottom.
            EXPECT_EQ(label.tickY0, row.onTop ? 13 : 200 - 13 + 3);
            EXPECT_EQ(label.tickY1, row.onTop ? 16 : 200 - 16);
        }
        EXPECT_EQ(xs, row.xs) << row.minimumLeft;
    }
}

TEST(AxisBands, TheLabelColumnAlwaysAndTheTimeBandAbove100Pixels)
{
    struct Row
    {
        int height;
        bool onTop;
        int x;
        int y;
        bool darkened;
    };
    // With a label column of 10 and a time band of 16 pixels, columns 0 to 9 are dark, and so are
    // rows 0 to 15 at the top or 184 to 199 at the bottom. The points lie on both sides of each
    // border.
    const Row rows[] = {
        {200, true, 5, 150, true},     // label column
        {200, true, 10, 150, false},   // plot
        {200, true, 50, 0, true},      // time band at the top
        {200, true, 50, 15, true},
        {200, true, 50, 16, false},
        {200, false, 50, 199, true},   // at the bottom
        {200, false, 50, 184, true},
        {200, false, 50, 183, false},
        {200, false, 50, 0, false},
        {100, true, 50, 0, false},     // 100 pixels or less: no time band
        {100, true, 9, 0, true},       // but the label column
        {101, true, 50, 0, true},
    };
    for (const Row& row : rows)
    {
        wxImage image(60, row.height);
        unsigned char* data = image.GetData();
        for (int i = 0; i < 60 * row.height * 3; ++i)
            data[i] = 201;
        MvDarkenAxisBands(image, 16, 10, row.onTop);
        // Darkening halves a value and drops the remainder: 201 becomes 100. A pixel darkened
        // twice would show 50.
        EXPECT_EQ(image.GetRed(row.x, row.y), row.darkened ? 100 : 201)
            << "height " << row.height << " at " << row.x << "," << row.y;
    }
    wxImage tiny(4, 4);
    MvDarkenAxisBands(tiny, 16, 40, true);  // bands wider than the picture stay inside it
    // An image without pixels has to be left alone. There is nothing to compare here; the call
    // only has to return.
    wxImage none;
    MvDarkenAxisBands(none, 16, 40, true);
}

}  // namespace
