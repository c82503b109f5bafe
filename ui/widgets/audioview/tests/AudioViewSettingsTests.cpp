// The audio view's settings and their "/AudioWidget" keys, the values kept
// in the options dialog's domains, the dialog's working copy and its Apply
// rules, the zoom and pan maths, the change-audio command line and the
// columns a moving current-time line repaints.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "ui/widgets/audioview/MvAudioViewOptionsValues.h"
#include "ui/widgets/audioview/MvAudioViewSettings.h"
#include "ui/widgets/audioview/MvAudioViewZoom.h"
#include "ui/widgets/audioview/MvChangeAudioCommand.h"
#include "ui/widgets/audioview/MvCurrentTimeMarker.h"

using namespace KelbruEnt::Mien;

namespace
{

// The constructor reads the whole stream, so the stream may end with this function. Empty text
// gives a config without keys, ready to be written to.
std::unique_ptr<wxFileConfig> Settings(const char* text)
{
    wxStringInputStream stream(text);
    return std::make_unique<wxFileConfig>(stream);
}

// Saves to memory instead of a file and hands the text back as UTF-8, so that a test can search it
// or feed it to Settings again.
std::string Saved(wxFileConfig& config)
{
    wxStringOutputStream out;
    config.Save(out);
    return std::string(out.GetString().utf8_str());
}

MvColour Rgb(uint8_t r, uint8_t g, uint8_t b)
{
    return MvColour(r, g, b);
}

// Other tests count on these numbers: a missing key and RestoreDefaults are both expected to lead
// back to them. The hop is half the window length, 512 / 2 = 256.
TEST(AudioViewSettings, DefaultsAreTheSpectrogramWith512SamplesAndGamma195)
{
    const MvAudioViewSettings settings;
    EXPECT_EQ(settings.GetWindowLength(), 512);
    EXPECT_EQ(settings.GetHop(), 256);
    EXPECT_EQ(settings.GetWindowFunction(), 1);
    EXPECT_DOUBLE_EQ(settings.GetGamma(), 1.95);
    EXPECT_EQ(settings.GetPlotType(), 1);
    EXPECT_TRUE(settings.IsSpectral());
    EXPECT_TRUE(settings.GetTimeAxisOnTop());
    EXPECT_FLOAT_EQ(settings.GetZoomFactor(), 1.5f);
    EXPECT_FALSE(settings.GetReverseSpectralColours());
    EXPECT_EQ(settings.GetColour(MvAudioViewColour::LowEnergy), Rgb(0, 0, 0));
    EXPECT_EQ(settings.GetColour(MvAudioViewColour::HighEnergy), Rgb(246, 250, 254));
}

TEST(AudioViewSettings, PaletteDefaultsReplaceTheSixWaveformAndTextColours)
{
    // A static call, made before the object is built because it changes what new settings start
    // with. Nothing here puts the former colours back, so tests that run later in the same process
    // should not count on the earlier waveform and text colours.
    MvAudioViewSettings::TakePaletteDefaults();
    const MvAudioViewSettings settings;
    EXPECT_EQ(settings.GetColour(MvAudioViewColour::WaveformBackground), Rgb(30, 30, 30));
    EXPECT_EQ(settings.GetColour(MvAudioViewColour::WaveformPlot), Rgb(142, 155, 165));
    EXPECT_EQ(settings.GetColour(MvAudioViewColour::WaveformGrid), Rgb(56, 56, 56));
    EXPECT_EQ(settings.GetColour(MvAudioViewColour::WaveformThresholdLine), Rgb(87, 95, 102));
    EXPECT_EQ(settings.GetColour(MvAudioViewColour::WaveformZeroAxis), Rgb(165, 165, 165));
    EXPECT_EQ(settings.GetColour(MvAudioViewColour::Text), Rgb(133, 133, 133));
    EXPECT_EQ(settings.GetColour(MvAudioViewColour::LowEnergy), Rgb(0, 0, 0)) << "the energy colours stay";
}

TEST(AudioViewSettings, WindowLengthIsWrittenAsItsExponent)
{
    struct Row
    {
        int exponent;
        int length;
    };
    // The length is 2 to the power of the exponent. The rows include both ends of the range, 4 for
    // 16 samples and 14 for 16384, and the default 9.
    for (const Row row : {Row{4, 16}, Row{8, 256}, Row{9, 512}, Row{10, 1024}, Row{14, 16384}})
    {
        MvAudioViewSettings settings;
        settings.SetWindowLengthExponent(row.exponent);
        EXPECT_EQ(settings.GetWindowLength(), row.length);
        auto config = Settings("");
        settings.Serialize(*config, false);
        // The fallback of -1 is no valid exponent, so a key that was not written cannot pass for a
        // correct one.
        EXPECT_EQ(config->ReadLong("/AudioWidget/WindowLength", -1), row.exponent) << row.length;
    }
    // Lengths without an exponent from 4 to 14 give 9, the exponent of 512. 32768 is a power of
    // two as well, but its exponent 15 is past the upper end.
    for (int length : {0, 15, 17, 500, 32768})
        EXPECT_EQ(MvAudioViewSettings::ExponentOfWindowLength(length), 9) << length;
}

TEST(AudioViewSettings, EveryKeyIsWrittenAndReadBack)
{
    // The values differ from the defaults, and each colour has its own three numbers, so a key
    // that is lost or swapped with another shows up. 2.5 and 2.25 are exact in binary, which keeps
    // their written form short.
    MvAudioViewSettings settings;
    settings.SetWindowLengthExponent(12);
    settings.SetWindowFunction(4);
    settings.SetReverseSpectralColours(true);
    settings.SetGamma(2.5);
    settings.SetColour(MvAudioViewColour::LowEnergy, Rgb(1, 2, 3));
    settings.SetColour(MvAudioViewColour::HighEnergy, Rgb(4, 5, 6));
    settings.SetColour(MvAudioViewColour::WaveformBackground, Rgb(7, 8, 9));
    settings.SetColour(MvAudioViewColour::WaveformPlot, Rgb(10, 11, 12));
    settings.SetColour(MvAudioViewColour::WaveformGrid, Rgb(13, 14, 15));
    settings.SetColour(MvAudioViewColour::WaveformThresholdLine, Rgb(16, 17, 18));
    settings.SetColour(MvAudioViewColour::WaveformZeroAxis, Rgb(19, 20, 21));
    settings.SetColour(MvAudioViewColour::Text, Rgb(22, 23, 24));
    settings.SetPlotType(0);
    settings.SetTimeAxisOnTop(false);
    settings.SetZoomFactor(2.25f);
    auto config = Settings("");
    settings.Serialize(*config, false);
    const std::string text = Saved(*config);
    // Each entry is searched for as a piece of the saved text, so the order of the keys does not
    // matter. On failure the whole text is printed.
    for (const char* line : {"LowEnergyColor=1 2 3", "HighEnergyColor=4 5 6", "WaveformBackgroundColor=7 8 9",
                             "WaveformPlotColor=10 11 12", "WaveformGridColor=13 14 15",
                             "WaveformThresholdLineColor=16 17 18", "WaveformZeroAxisColor=19 20 21",
                             "TextColor=22 23 24", "WindowLength=12", "WindowFunctionType=4",
                             "ReverseSpectralColors=1", "ColorGamma=2.5", "AudioPlotType=0", "TimeAxisOnTop=0",
                             "MouseWheelZoomFactor=2.25"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

    // Reading goes into a fresh object through a second config built from the saved text, so the
    // values can come from nowhere but that text. Exponent 12 comes back as 4096 samples.
    auto again = Settings(text.c_str());
    MvAudioViewSettings read;
    read.Serialize(*again, true);
    EXPECT_EQ(read.GetWindowLength(), 4096);
    EXPECT_EQ(read.GetWindowFunction(), 4);
    EXPECT_TRUE(read.GetReverseSpectralColours());
    EXPECT_DOUBLE_EQ(read.GetGamma(), 2.5);
    for (size_t i = 0; i < kMvAudioViewColourCount; ++i)
        EXPECT_EQ(read.GetColour(static_cast<MvAudioViewColour>(i)),
                  settings.GetColour(static_cast<MvAudioViewColour>(i)))
            << i;
    EXPECT_EQ(read.GetPlotType(), 0);
    EXPECT_FALSE(read.GetTimeAxisOnTop());
    EXPECT_FLOAT_EQ(read.GetZoomFactor(), 2.25f);
}

TEST(AudioViewSettings, MissingKeysReadAsDefaultsAndBadColoursAsBlack)
{
    auto config = Settings("[AudioWidget]\nTextColor=light grey\nAudioPlotType=2\n");
    MvAudioViewSettings settings;
    // The object is moved off its defaults first. Reading has to overwrite such values even where
    // the key is absent: the gamma of 3.0 must return to 1.95, not survive the load.
    settings.SetPlotType(0);
    settings.SetGamma(3.0);
    settings.Serialize(*config, true);
    // A key that is present but cannot be read as a colour gives black, which differs from a
    // missing key, where the default applies.
    EXPECT_EQ(settings.GetColour(MvAudioViewColour::Text), Rgb(0, 0, 0));
    EXPECT_EQ(settings.GetPlotType(), 2) << "kept, and painted as the spectrogram";
    EXPECT_TRUE(settings.IsSpectral());
    EXPECT_DOUBLE_EQ(settings.GetGamma(), 1.95);
    EXPECT_EQ(settings.GetWindowLength(), 512);
}

TEST(AudioViewSettings, StoredValuesAreKeptInsideTheDialogsDomains)
{
    struct Row
    {
        const char* text;
        int length;
        int function;
        double gamma;
        float zoom;
    };
    // Two rules are at work. A window exponent outside 4 to 14 or an unknown window function falls
    // back to the default, so exponent 30 gives 512 and not 16384. Gamma and zoom move to the
    // nearer end instead: gamma 20 becomes 8 and zoom 0 becomes 1.01. A gamma that is not a number
    // has no nearer end and becomes 1.95.
    const Row rows[] = {
        {"WindowLength=0\nColorGamma=-1\nMouseWheelZoomFactor=0\nWindowFunctionType=9\n", 512, 1, 0.0, 1.01f},
        {"WindowLength=30\nColorGamma=20\nMouseWheelZoomFactor=9\nWindowFunctionType=-1\n", 512, 1, 8.0, 5.0f},
        {"WindowLength=3\nColorGamma=nan\nMouseWheelZoomFactor=1\n", 512, 1, 1.95, 1.01f},
        {"WindowLength=15\nColorGamma=0.5\nMouseWheelZoomFactor=1.005\n", 512, 1, 0.5, 1.01f},
        {"WindowLength=4\nColorGamma=8\nMouseWheelZoomFactor=5\nWindowFunctionType=6\n", 16, 6, 8.0, 5.0f},
        {"WindowLength=14\n", 16384, 1, 1.95, 1.5f},
    };
    for (const Row& row : rows)
    {
        // The group header puts the row's keys under "/AudioWidget", where Serialize looks for
        // them. Keys a row leaves out are expected at their defaults, such as function 1 in the
        // third row.
        auto config = Settings((std::string("[AudioWidget]\n") + row.text).c_str());
        MvAudioViewSettings settings;
        settings.Serialize(*config, true);
        EXPECT_EQ(settings.GetWindowLength(), row.length) << row.text;
        EXPECT_EQ(settings.GetWindowFunction(), row.function) << row.text;
        EXPECT_DOUBLE_EQ(settings.GetGamma(), row.gamma) << row.text;
        EXPECT_FLOAT_EQ(settings.GetZoomFactor(), row.zoom) << row.text;
    }
}

TEST(AudioViewOptionsValues, SlidersHoldGammaTimesMinus100AndZoomTimes100Truncated)
{
    struct Row
    {
        double gamma;
        float zoom;
        int gammaSlider;
        int zoomSlider;
        double gammaBack;
    };
    // Gamma 1.956 times 100 is 195.6, truncated to 195 and negated; applying it back gives 1.95,
    // so the third decimal is lost. 1.01f lies slightly below 1.01: its product with 100 rounds to
    // 101 in float, as expected here, but would truncate to 100 in double.
    for (const Row row : {Row{1.95, 1.5f, -195, 150, 1.95}, Row{1.956, 2.0f, -195, 200, 1.95},
                          Row{0.0, 1.01f, 0, 101, 0.0}, Row{8.0, 5.0f, -800, 500, 8.0}})
    {
        MvAudioViewSettings settings;
        settings.SetGamma(row.gamma);
        settings.SetZoomFactor(row.zoom);
        const MvAudioViewOptionsValues values = MvAudioViewOptionsValues::FromSettings(settings);
        EXPECT_EQ(values.gammaSlider, row.gammaSlider) << row.gamma;
        EXPECT_EQ(values.zoomSlider, row.zoomSlider) << row.zoom;
        values.ApplyTo(settings);
        EXPECT_DOUBLE_EQ(settings.GetGamma(), row.gammaBack) << row.gamma;
    }
}

TEST(AudioViewOptionsValues, WindowLengthIndexIsTheExponentLessFour)
{
    // Index 0 stands for 16 samples, 5 for the default 512 and 10 for 16384. The loop covers the
    // whole range of exponents.
    for (int exponent = 4; exponent <= 14; ++exponent)
    {
        MvAudioViewSettings settings;
        settings.SetWindowLengthExponent(exponent);
        EXPECT_EQ(MvAudioViewOptionsValues::FromSettings(settings).windowLengthIndex, exponent - 4);
    }
}

TEST(AudioViewOptionsValues, ApplyRedoesOnlyWhatTheChangeNeeds)
{
    struct Row
    {
        const char* change;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*edit)(MvAudioViewOptionsValues&);
        bool rebuild;
        bool recompute;
    };
    // Gamma, the reverse flag and the two energy colours go into the colour table, so they ask for
    // a rebuild alone. The window function and length change the stored matrix and ask for a new
    // spectrogram alone. The other settings ask for neither.
    const Row rows[] = {
        {"nothing", [](MvAudioViewOptionsValues&) {}, false, false},
        {"a waveform colour",
         [](MvAudioViewOptionsValues& v) { v.colours[size_t(MvAudioViewColour::WaveformGrid)] = MvColour(uint8_t(9), uint8_t(9), uint8_t(9)); },
         false, false},
        {"the text colour", [](MvAudioViewOptionsValues& v) { v.colours[size_t(MvAudioViewColour::Text)] = MvColour(uint8_t(1), uint8_t(1), uint8_t(1)); },
         false, false},
        {"the zoom", [](MvAudioViewOptionsValues& v) { v.zoomSlider = 300; }, false, false},
        {"the time axis", [](MvAudioViewOptionsValues& v) { v.timeAxisOnTop = false; }, false, false},
        {"the gamma", [](MvAudioViewOptionsValues& v) { v.gammaSlider = -300; }, true, false},
        {"the reverse flag", [](MvAudioViewOptionsValues& v) { v.reverseSpectralColours = true; }, true, false},
        {"the low colour", [](MvAudioViewOptionsValues& v) { v.colours[size_t(MvAudioViewColour::LowEnergy)] = MvColour(uint8_t(0), uint8_t(0), uint8_t(90)); },
         true, false},
        {"the high colour", [](MvAudioViewOptionsValues& v) { v.colours[size_t(MvAudioViewColour::HighEnergy)] = MvColour(uint8_t(255), uint8_t(0), uint8_t(0)); },
         true, false},
        {"the window function", [](MvAudioViewOptionsValues& v) { v.windowFunction = 4; }, false, true},
        {"the window length", [](MvAudioViewOptionsValues& v) { v.windowLengthIndex = 10; }, false, true},
        {"gamma and length",
         [](MvAudioViewOptionsValues& v) {
             // Changes one value of each kind at once, to show that the two flags are set
             // independently. Index 0 is a window of 16 samples.
             v.gammaSlider = -100;
             v.windowLengthIndex = 0;
         },
         true, true},
    };
    for (const Row& row : rows)
    {
        // Fresh settings for each row, so the edit is the only difference ApplyTo can find between
        // the copy and the settings.
        MvAudioViewSettings settings;
        MvAudioViewOptionsValues values = MvAudioViewOptionsValues::FromSettings(settings);
        row.edit(values);
        const MvAudioViewApplyResult result = values.ApplyTo(settings);
        EXPECT_EQ(result.rebuildColourTable, row.rebuild) << row.change;
        EXPECT_EQ(result.recomputeSpectrogram, row.recompute) << row.change;
        // Converting the settings back shows that the edit was stored and not merely reported in
        // the flags.
        EXPECT_EQ(MvAudioViewOptionsValues::FromSettings(settings).windowLengthIndex, values.windowLengthIndex)
            << row.change;
        EXPECT_EQ(MvAudioViewOptionsValues::FromSettings(settings).colours, values.colours) << row.change;
        EXPECT_EQ(settings.GetTimeAxisOnTop(), values.timeAxisOnTop) << row.change;
        EXPECT_FLOAT_EQ(settings.GetZoomFactor(), values.zoomSlider / 100.0f) << row.change;
    }
}

TEST(AudioViewOptionsValues, RestoreDefaultsChangesTheCopyNotTheSettings)
{
    MvAudioViewSettings settings;
    // Three values are moved off their defaults, so that both a restore that does nothing and one
    // that reaches into the settings would be noticed.
    settings.SetWindowLengthExponent(13);
    settings.SetGamma(4.0);
    settings.SetColour(MvAudioViewColour::HighEnergy, Rgb(255, 0, 0));
    MvAudioViewOptionsValues values = MvAudioViewOptionsValues::FromSettings(settings);
    values.RestoreDefaults();
    // Index 5 is exponent 9, the default 512 samples, while the settings still hold 2 to the power
    // of 13, which is 8192.
    EXPECT_EQ(values.windowLengthIndex, 5);
    EXPECT_EQ(values.windowFunction, 1);
    EXPECT_EQ(values.gammaSlider, -195);
    EXPECT_EQ(values.zoomSlider, 150);
    EXPECT_TRUE(values.timeAxisOnTop);
    EXPECT_EQ(values.colours[size_t(MvAudioViewColour::HighEnergy)], Rgb(246, 250, 254));
    EXPECT_EQ(settings.GetWindowLength(), 8192) << "until Apply or OK";
    EXPECT_DOUBLE_EQ(settings.GetGamma(), 4.0);
}

TEST(AudioViewZoom, TheTimeUnderTheMouseKeepsItsPlace)
{
    struct Row
    {
        MvTimeRange visible;
        float time;
        MvZoomDirection direction;
        MvTimeRange expected;
    };
    // Both distances from the time to the ends are divided by the factor for In and multiplied for
    // Out. Zooming 0 to 1 out around 0.5 turns each distance of 0.5 into 0.75, giving -0.25 to
    // 1.25, so a range may start before time 0. In the last row the time is the right end, which
    // therefore stays at 4.
    const Row rows[] = {
        {{0.0f, 1.0f}, 0.0f, MvZoomDirection::In, {0.0f, 2.0f / 3.0f}},
        {{0.0f, 1.0f}, 0.0f, MvZoomDirection::Out, {0.0f, 1.5f}},
        {{0.0f, 1.0f}, 0.5f, MvZoomDirection::Out, {-0.25f, 1.25f}},
        {{2.0f, 4.0f}, 4.0f, MvZoomDirection::In, {4.0f - 4.0f / 3.0f, 4.0f}},
    };
    for (const Row& row : rows)
    {
        const MvTimeRange range = MvZoomAroundTime(row.visible, row.time, 1.5f, row.direction);
        EXPECT_FLOAT_EQ(range.min, row.expected.min);
        EXPECT_FLOAT_EQ(range.max, row.expected.max);
    }
    // The range shifts by the first time less the second, 1.5 - 1.75 = -0.25, and keeps its length
    // of 1.
    const MvTimeRange panned = MvPanRange({1.0f, 2.0f}, 1.5f, 1.75f);
    EXPECT_FLOAT_EQ(panned.min, 0.75f) << "dragging right shows earlier audio";
    EXPECT_FLOAT_EQ(panned.max, 1.75f);
}

TEST(ChangeAudioCommand, TheLineCarriesGroupAnimationAndPathQuoted)
{
    MvString line;
    // The path contains a space, which is why the values stand in quotes.
    EXPECT_EQ(MvBuildChangeAudioCommand(MvString("Default"), MvString("talk"), "/audio/hello world.wav", line),
              MvChangeAudioOutcome::Built);
    EXPECT_STREQ(line.GetData(),
                 "anim -group \"Default\" -name \"talk\" -changeaudio -newaudio \"/audio/hello world.wav\" -tryupdateall");
    // A non-ASCII path stays UTF-8 whatever the locale.
    EXPECT_EQ(MvBuildChangeAudioCommand(MvString("Default"), MvString("talk"), "/audio/gr\xC3\xBC\xC3\x9F.wav", line),
              MvChangeAudioOutcome::Built);
    // The escapes are the UTF-8 bytes of two letters, two bytes each, and must arrive in the line
    // unchanged.
    EXPECT_STREQ(line.GetData(),
                 "anim -group \"Default\" -name \"talk\" -changeaudio -newaudio \"/audio/gr\xC3\xBC\xC3\x9F.wav\" "
                 "-tryupdateall");
}

TEST(ChangeAudioCommand, NoLineForTextTheCommandCannotCarry)
{
    struct Row
    {
        const char* group;
        const char* anim;
        std::string path;
        MvChangeAudioOutcome outcome;
    };
    // In the first row the bytes are not valid UTF-8; in the second, 0xC3 opens a two-byte
    // sequence that never ends. The rest hold a quote, a semicolon or a line break, refused in the
    // path; the last two rows show the same for the group and the animation name.
    const Row rows[] = {
        {"Default", "talk", "/audio/gr\xFC\xDF.wav", MvChangeAudioOutcome::PathNotUtf8},  // Latin-1 bytes
        {"Default", "talk", "/audio/\xC3", MvChangeAudioOutcome::PathNotUtf8},
        {"Default", "talk", "/audio/a\"; quit.wav", MvChangeAudioOutcome::UnsafeValue},
        {"Default", "talk", "/audio/a;b.wav", MvChangeAudioOutcome::UnsafeValue},
        {"Default", "talk", "/audio/a\nb.wav", MvChangeAudioOutcome::UnsafeValue},
        {"De\"fault", "talk", "/audio/a.wav", MvChangeAudioOutcome::UnsafeValue},
        {"Default", "ta;lk", "/audio/a.wav", MvChangeAudioOutcome::UnsafeValue},
    };
    for (const Row& row : rows)
    {
        // Starts with text in it, so a refusal that left the old line standing would fail the
        // length check below.
        MvString line("stale");
        EXPECT_EQ(MvBuildChangeAudioCommand(MvString(row.group), MvString(row.anim), row.path, line), row.outcome)
            << row.path;
        EXPECT_EQ(line.Length(), 0u) << row.path;
        // Each refusal must also come with a message to show.
        EXPECT_GT(MvChangeAudioRefusal(row.outcome, row.path).Length(), 0u);
    }
}

TEST(CurrentTimeMarker, AMoveRepaintsTheColumnItLeavesAndTheOneItReaches)
{
    MvCurrentTimeMarker marker;
    EXPECT_FALSE(marker.HasLine());
    // There is no earlier line to wipe, so the new column alone is returned.
    EXPECT_EQ(marker.MoveTo(40), (std::vector<int32_t>{40}));
    EXPECT_EQ(marker.MoveTo(40), (std::vector<int32_t>{})) << "no move, nothing to repaint";
    // Vectors compare in order, so 12 has to come before 40 here, although 40 is the column being
    // left.
    EXPECT_EQ(marker.MoveTo(12), (std::vector<int32_t>{12, 40}));
    // Taking the line away leaves just the old column to repaint; kNoLine itself must not appear
    // in the list.
    EXPECT_EQ(marker.MoveTo(MvCurrentTimeMarker::kNoLine), (std::vector<int32_t>{12}));
    EXPECT_FALSE(marker.HasLine());
}

}  // namespace
