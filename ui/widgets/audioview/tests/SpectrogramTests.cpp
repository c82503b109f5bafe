// The spectrogram: framing by half a window with the last frame padded,
// logarithmic power with 0 for silence, the maximum energy; the colour
// table's gamma, palette and energy mapping; and the picture sampled from
// the matrix over a visible range.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/audio/MvSpectrumFFT.h"
#include "ui/widgets/audioview/MvSpectralColourTable.h"
#include "ui/widgets/audioview/MvSpectrogramComputation.h"
#include "ui/widgets/audioview/MvSpectrogramImage.h"
#include "ui/widgets/audioview/testing/MvLinearTimeAxis.h"

using namespace KelbruEnt::Mien;

namespace
{

// The sample rate is fixed at 16000 and the phase starts at zero, so sample 0 is always 0. A 1000
// Hz tone repeats after 16 samples.
std::vector<double> Tone(double hertz, uint32_t count, double amplitude = 8000.0)
{
    std::vector<double> samples(count);
    for (uint32_t i = 0; i < count; ++i)
        samples[i] = amplitude * std::sin(2.0 * M_PI * hertz * i / 16000.0);
    return samples;
}

// The power of every bin of one frame as the transform gives it.
std::vector<double> FramePower(const std::vector<double>& frame, int type)
{
    MvSpectrumFFT fft(static_cast<int>(frame.size()), 16000);
    fft.SetWindowType(type);
    fft.SetInput(frame.data(), static_cast<int>(frame.size()));
    fft.Transform();
    // Half as many bins as samples are read, 256 for a frame of 512, which matches the
    // spectrogram's column count so bins and columns share an index.
    std::vector<double> power(frame.size() / 2);
    for (size_t b = 0; b < power.size(); ++b)
        power[b] = fft.GetPower(static_cast<int>(b));
    return power;
}

TEST(SpectrogramComputation, FramesStepByHalfAWindowAndTheLastIsPaddedWithZeros)
{
    // The hop is half the window, 256, and the row count is a whole division: 1000 / 256 gives 3.
    // Samples 768 to 999 get no frame of their own and appear only in the frame that starts at
    // 512.
    const std::vector<double> samples = Tone(440.0, 1000);
    const auto spectrogram = MvComputeSpectrogram(samples.data(), 1000, 512, 1);
    ASSERT_NE(spectrogram, nullptr);
    EXPECT_EQ(spectrogram->GetRows(), 3u) << "1000 / 256";
    EXPECT_EQ(spectrogram->GetColumns(), 256u);
    // Three rows of 256 doubles at 8 bytes each, plus 8 bytes: 6152.
    EXPECT_EQ(spectrogram->GetSize(), 3u * 256 * 8 + 8);

    struct Row
    {
        uint32_t frame;
        uint32_t start;
    };
    // Frames 0 and 1 end at samples 511 and 767, inside the audio. Frame 2 would run to 1023, so
    // its last 24 samples have to be zeros.
    for (const Row row : {Row{0, 0}, Row{1, 256}, Row{2, 512}})
    {
        // The vector starts as zeros, so when the loop below stops at sample 1000 the rest of the
        // frame is already padded.
        std::vector<double> frame(512, 0.0);
        for (uint32_t i = 0; i < 512 && row.start + i < 1000; ++i)
            frame[i] = samples[row.start + i];
        const std::vector<double> power = FramePower(frame, 1);
        // The stored energy is the natural logarithm of the bin's power. The comparison needs a
        // power above 0 in each bin, because a power of 0 is stored as 0 and not as the
        // logarithm's minus infinity.
        for (uint32_t b = 0; b < 256; ++b)
            ASSERT_DOUBLE_EQ(spectrogram->GetData()[row.frame * 256 + b], std::log(power[b]))
                << "frame " << row.frame << " bin " << b;
    }
}

TEST(SpectrogramComputation, MaximumEnergyIsTheLogarithmOfTheLargestPower)
{
    const std::vector<double> samples = Tone(1000.0, 4000);
    const auto spectrogram = MvComputeSpectrogram(samples.data(), 4000, 256, 4);
    ASSERT_NE(spectrogram, nullptr);
    // Starting from minus infinity lets the first cell replace it even when its logarithm is
    // negative.
    double largest = -std::numeric_limits<double>::infinity();
    const uint32_t cells = spectrogram->GetRows() * spectrogram->GetColumns();
    for (uint32_t i = 0; i < cells; ++i)
        largest = std::max(largest, spectrogram->GetData()[i]);
    EXPECT_DOUBLE_EQ(spectrogram->GetMaxEnergy(), largest);
    // 1000 Hz lies in bin 1000 / 62.5 = 16 of a 256-sample window.
    const double* row = spectrogram->GetData() + 5 * 128;
    // Row 5 starts at sample 5 * 128 = 640 and ends at 895, well inside the 4000 samples, so no
    // padding disturbs the peak.
    EXPECT_EQ(std::max_element(row, row + 128) - row, 16);
}

TEST(SpectrogramComputation, SilenceHasEnergyZeroNotMinusInfinity)
{
    const std::vector<double> silence(2048, 0.0);
    const auto spectrogram = MvComputeSpectrogram(silence.data(), 2048, 512, 1);
    ASSERT_NE(spectrogram, nullptr);
    // 2048 samples at a hop of 256 give 8 frames.
    ASSERT_EQ(spectrogram->GetRows(), 8u);
    for (uint32_t i = 0; i < 8 * 256; ++i)
        ASSERT_EQ(spectrogram->GetData()[i], 0.0) << i;
    // The cells hold 0, yet the maximum is not 0: silent cells take no part in it, so it keeps its
    // starting value. Whoever divides by the maximum must be ready for minus infinity.
    EXPECT_EQ(spectrogram->GetMaxEnergy(), -std::numeric_limits<double>::infinity());
}

TEST(SpectrogramComputation, AudioShorterThanOneHopHasNoFrames)
{
    // One sample less than the hop of 256, so 255 / 256 gives 0 rows. The result is still an
    // object, since null stands for a refused window length.
    const std::vector<double> samples = Tone(440.0, 255);
    const auto spectrogram = MvComputeSpectrogram(samples.data(), 255, 512, 1);
    ASSERT_NE(spectrogram, nullptr);
    EXPECT_EQ(spectrogram->GetRows(), 0u);
    EXPECT_EQ(spectrogram->GetMaxEnergy(), -std::numeric_limits<double>::infinity());
    EXPECT_NE(MvComputeSpectrogram(nullptr, 0, 512, 1), nullptr) << "no audio at all: no frames either";
}

TEST(SpectrogramComputation, WindowLengthsOutsideTheDialogsChoicesAreRefused)
{
    const std::vector<double> samples = Tone(440.0, 4096);
    // 8 is a power of two but too short, 32768 is one but too long, and 500 lies within the range
    // but is no power of two.
    for (int length : {0, 1, 8, 500, 32768, -512})
        EXPECT_EQ(MvComputeSpectrogram(samples.data(), 4096, length, 1), nullptr) << length;
    // Both ends of the range are accepted. With 16384 the hop is 8192, longer than these 4096
    // samples, which is again an object without frames and not a refusal.
    for (int length : {16, 16384})
        EXPECT_NE(MvComputeSpectrogram(samples.data(), 4096, length, 1), nullptr) << length;
}

MvColour Rgb(uint8_t r, uint8_t g, uint8_t b)
{
    return MvColour(r, g, b);
}

TEST(SpectralColourTable, GammaTableFollowsTheCurve)
{
    MvSpectralColourTable table;
    struct Row
    {
        double gamma;
        int index;
        int expected;
    };
    // An entry is 255 * (index / 255) ^ gamma, cut down to a whole number: gamma 1.95 at 128 gives
    // 66.5038 and so 66. Gamma is held to 0 .. 8, so 100 gives the same 247 as 8, and -1 acts as
    // 0, where even index 0 becomes 255.
    const Row rows[] = {
        {1.0, 0, 0},     {1.0, 128, 128}, {1.0, 255, 255}, {2.0, 128, 64},  {2.0, 255, 255},
        {0.0, 0, 255},   {0.0, 17, 255},  {1.95, 128, 66}, {8.0, 254, 247}, {-1.0, 0, 255},
        {100.0, 254, 247},
    };
    for (const Row& row : rows)
    {
        // One table serves all rows, so each Rebuild must replace the earlier curve completely.
        table.Rebuild(row.gamma, Rgb(0, 0, 0), Rgb(255, 255, 255), false);
        EXPECT_EQ(table.GetGamma(row.index), row.expected) << "gamma " << row.gamma << " index " << row.index;
    }
}

TEST(SpectralColourTable, PaletteRunsFromTheLowToTheHighColourThroughTheGammaCurve)
{
    MvSpectralColourTable table;
    table.Rebuild(2.0, Rgb(0, 0, 128), Rgb(255, 255, 255), false);
    const MvColour low = Rgb(0, 0, 128);
    // The low colour is not stored as given: its bytes go through the curve as well, so with gamma
    // 2 a blue byte of 128 comes out as 64. White is unchanged because the curve maps 255 to 255.
    EXPECT_EQ(table.GetPaletteEntry(0),
              (MvRgbBytes{uint8_t(table.GetGamma(low.GetRedByte())), uint8_t(table.GetGamma(low.GetGreenByte())),
                          uint8_t(table.GetGamma(low.GetBlueByte()))}));
    EXPECT_EQ(table.GetPaletteEntry(255), (MvRgbBytes{255, 255, 255}));
}

TEST(SpectralColourTable, HueSweepsStraightThroughTheDegreesAndReverseMirrorsTheLowHue)
{
    struct Row
    {
        bool reverse;
        float lowHue;  // as the interpolation starts
    };
    // Low: pure blue (240), high: pure red (0), both half lightness, full
    // saturation; straight through the degrees the middle is green, the
    // shorter way round it would be magenta.
    for (const Row row : {Row{false, 240.0f}, Row{true, 120.0f}})
    {
        MvSpectralColourTable table;
        table.Rebuild(1.0, Rgb(0, 0, 255), Rgb(255, 0, 0), row.reverse);
        for (int s : {0, 64, 128, 255})
        {
            // Dividing by 255 and not 256 makes entry 0 exactly the low colour and entry 255
            // exactly the high one.
            const float t = static_cast<float>(s) / 255.0f;
            // The arguments are hue, lightness and saturation. For entry 128, t is about 0.502:
            // the hue is about 119.5 when sweeping from 240, and about 59.8 when reversed, where
            // the low hue becomes 360 - 240 = 120.
            const MvColour expected(row.lowHue + (0.0f - row.lowHue) * t, 0.5f, 1.0f);
            EXPECT_EQ(table.GetPaletteEntry(s),
                      (MvRgbBytes{uint8_t(table.GetGamma(expected.GetRedByte())),
                                  uint8_t(table.GetGamma(expected.GetGreenByte())),
                                  uint8_t(table.GetGamma(expected.GetBlueByte()))}))
                << "reverse " << row.reverse << " entry " << s;
        }
    }
    MvSpectralColourTable table;
    table.Rebuild(1.0, Rgb(0, 0, 255), Rgb(255, 0, 0), false);
    EXPECT_GT(table.GetPaletteEntry(128).green, 200) << "the middle of 240 .. 0 is 120, green";
}

TEST(SpectralColourTable, AGreyLowColourTakesTheHighColoursHueEvenReversed)
{
    MvSpectralColourTable table;
    // Black has no hue of its own. If it counted as hue 0 the entries would sweep through other
    // colours; with blue's hue at both ends red and green stay equal, which the loop checks.
    table.Rebuild(1.0, Rgb(0, 0, 0), Rgb(0, 0, 255), true);
    for (int s : {1, 64, 128, 200, 255})
    {
        const MvRgbBytes entry = table.GetPaletteEntry(s);
        EXPECT_EQ(entry.red, entry.green) << s;
        EXPECT_GE(entry.blue, entry.red) << s << ": only lightness and saturation move towards blue";
    }
}

TEST(SpectralColourTable, EnergyPassesTheGammaCurveTwiceAndIsClamped)
{
    MvSpectralColourTable table;
    table.Rebuild(2.0, Rgb(0, 0, 0), Rgb(255, 255, 255), false);
    const double e = 10.0;
    struct Row
    {
        double value;
        int index;  // before the second gamma lookup
    };
    // The index is 255 * value / e, cut down and held to 0 .. 255: 5 of 10 gives 127.5 and so 127.
    // Gamma 2 turns that into palette entry 63, whose bytes went through the curve once already
    // when the palette was built.
    for (const Row row : {Row{-5.0, 0}, Row{0.0, 0}, Row{5.0, 127}, Row{10.0, 255}, Row{99.0, 255}})
        EXPECT_EQ(table.EnergyToColour(row.value, e), table.GetPaletteEntry(table.GetGamma(row.index)))
            << row.value;
}

TEST(SpectralColourTable, NoPositiveMaximumEnergyGivesTheColourOfEnergyZero)
{
    MvSpectralColourTable table;
    table.Rebuild(0.5, Rgb(10, 20, 30), Rgb(200, 210, 220), false);
    const MvRgbBytes zero = table.GetPaletteEntry(table.GetGamma(0));
    // Minus infinity is the maximum that silence and audio without frames produce. NaN fails every
    // ordered comparison, so a check for e <= 0 alone would let it through to the division.
    for (double e : {0.0, -3.0, -std::numeric_limits<double>::infinity(), std::nan("")})
        for (double value : {0.0, 4.0, -4.0})
            EXPECT_EQ(table.EnergyToColour(value, e), zero) << "E " << e << " value " << value;
}

// A picture of W x H bytes with its own pixel reader.
struct Picture
{
    // The bytes start as 7, a value the low colour does not contain, so a pixel the drawing leaves
    // out shows up as a mismatch.
    Picture(int w, int h) : width(w), height(h), bytes(static_cast<size_t>(w * h * 3), 7) {}
    MvSpectrogramPicture View() { return {bytes.data(), width, height}; }
    MvRgbBytes At(int x, int y) const
    {
        // Rows lie top first without padding between them, three bytes a pixel: with a width of 4,
        // pixel (2, 1) starts at byte 18.
        const size_t i = 3 * static_cast<size_t>(y * width + x);
        return {bytes[i], bytes[i + 1], bytes[i + 2]};
    }
    int width;
    int height;
    std::vector<uint8_t> bytes;
};

// Handed to the drawing separately from the table. The tables rebuilt for pictures have black as
// their own low colour, so a pixel tells which of the two it came from.
const MvRgbBytes kLow{1, 2, 3};

TEST(SpectrogramImage, WithoutASpectrogramOrWithoutFramesThePictureIsTheLowColour)
{
    MvSpectralColourTable table;
    const MvLinearTimeAxis axis(0.0f, 1.0f, 20);
    MvSpectrogramData empty;
    ASSERT_TRUE(empty.Allocate(0, 256));
    empty.SetMaxEnergy(-std::numeric_limits<double>::infinity());
    // No spectrogram and one with zero rows take the same result, and the second carries the minus
    // infinity that the computation gives for it.
    const MvSpectrogramData* const spectrograms[] = {nullptr, &empty};
    for (const MvSpectrogramData* spectrogram : spectrograms)
    {
        Picture picture(20, 10);
        MvDrawSpectrogramPixels(picture.View(), axis, 1.0, spectrogram, table, kLow);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(picture.At(x, y), kLow) << x << "," << y;
    }
}

TEST(SpectrogramImage, ColumnsOutsideTheAudioKeepTheLowColourAndGammaZeroIsWhiteInside)
{
    const std::vector<double> samples = Tone(440.0, 8000);  // half a second
    const auto spectrogram = MvComputeSpectrogram(samples.data(), 8000, 512, 1);
    MvSpectralColourTable table;
    // Gamma 0 makes every palette entry white whatever the energy, so a pixel's colour tells only
    // whether its column was taken as inside the audio.
    table.Rebuild(0.0, Rgb(0, 0, 0), Rgb(246, 250, 254), false);
    // -0.5 .. 1.5 s over 40 columns: 20 pixels per second.
    const MvLinearTimeAxis axis(-0.5f, 1.5f, 40);
    Picture picture(40, 16);
    MvDrawSpectrogramPixels(picture.View(), axis, 0.5, spectrogram.get(), table, kLow);
    struct Row
    {
        int x;
        bool inside;
    };
    // Column x lies at -0.5 + x / 20 seconds: 10 is 0.0 and 20 is 0.5, the very end, which still
    // counts as inside, while 21 is 0.55. The last frame starts at sample 7680, or 0.48 s, so
    // column 20 is drawn from beyond that start.
    for (const Row row : {Row{0, false}, Row{9, false}, Row{10, true}, Row{15, true}, Row{20, true}, Row{21, false},
                          Row{39, false}})
        for (int y = 0; y < 16; ++y)
            ASSERT_EQ(picture.At(row.x, y), (row.inside ? MvRgbBytes{255, 255, 255} : kLow))
                << "x " << row.x << " y " << y;
}

TEST(SpectrogramImage, FrequencyRunsUpwardsByTheSpectrogramsOwnBins)
{
    // 2000 Hz is a quarter of the Nyquist frequency whatever the window.
    const std::vector<double> samples = Tone(2000.0, 16000);
    // The tone falls in bin 32 of 128, 128 of 512 and 512 of 2048, a quarter of the height each
    // time.
    for (int length : {256, 1024, 4096})
    {
        const auto spectrogram = MvComputeSpectrogram(samples.data(), 16000, length, 1);
        MvSpectralColourTable table;
        table.Rebuild(1.0, Rgb(0, 0, 0), Rgb(255, 255, 255), false);
        const MvLinearTimeAxis axis(0.0f, 1.0f, 10);
        Picture picture(10, 80);
        MvDrawSpectrogramPixels(picture.View(), axis, 1.0, spectrogram.get(), table, kLow);
        int brightest = -1;
        int level = -1;
        // The palette is grey, so red alone gives the brightness. The strict comparison keeps the
        // topmost of equally bright rows.
        for (int y = 0; y < 80; ++y)
            if (picture.At(5, y).red > level)
            {
                level = picture.At(5, y).red;
                brightest = y;
            }
        // Row 0 is the top of the picture, so a quarter of 80 rows up from the bottom row 79 is
        // row 59.
        EXPECT_NEAR(brightest, 80 - 1 - 20, 1) << "window " << length;
    }
}

TEST(SpectrogramImage, CellsBlendBilinearlyBetweenFramesAndBins)
{
    // Two frames of two bins: energies 0 and 8 in the first frame, 4 and 8
    // in the second, maximum 8.
    MvSpectrogramData data;
    ASSERT_TRUE(data.Allocate(2, 2));
    // Cells lie frame by frame, the bins of one frame side by side.
    const double cells[] = {0.0, 8.0, 4.0, 8.0};
    std::copy(cells, cells + 4, data.GetData());
    data.SetMaxEnergy(8.0);
    MvSpectralColourTable table;
    table.Rebuild(1.0, Rgb(0, 0, 0), Rgb(255, 255, 255), false);
    // A frame is 2 / 16000 s; columns at 0 and half a frame.
    const float frame = 2.0f / 16000.0f;
    const MvLinearTimeAxis axis(0.0f, 2.0f * frame, 4);
    Picture picture(4, 4);
    MvDrawSpectrogramPixels(picture.View(), axis, 1.0, &data, table, kLow);
    struct Row
    {
        int x;
        int k;  // row from the bottom: bin position 2k/4
        double value;
    };
    // Column 1 is half a frame in and k = 1 half a bin up: the lower bin blends 0 and 4 to 2, the
    // upper one stays 8, and the two blend to 5. Column 3 with k = 3 lies at 1.5 on both axes,
    // past the last frame and bin, and keeps the last cell's 8.
    for (const Row row : {Row{0, 0, 0.0}, Row{0, 1, 4.0}, Row{1, 0, 2.0}, Row{1, 1, 5.0}, Row{2, 0, 4.0},
                          Row{0, 2, 8.0}, Row{3, 3, 8.0}})
        EXPECT_EQ(picture.At(row.x, 3 - row.k), table.EnergyToColour(row.value, 8.0))
            << "x " << row.x << " k " << row.k;
}

}  // namespace
