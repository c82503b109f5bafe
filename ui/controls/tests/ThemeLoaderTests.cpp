// The theme loader over small theme images written by the test: the 25
// samples and the nine copies, the two-pass search, "undefined", pixels
// outside a small image, alpha, an image that does not decode, and no
// image at all (the console line and the box, logged without a window).

#include <gtest/gtest.h>

#include <fstream>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "ui/controls/MvThemeLoader.h"

using namespace KelbruEnt::Mien;

namespace
{

constexpr const char* kNoTheme = "The default theme could not be found. Please reinstall Movara Studio.";

struct Rgb
{
    unsigned char r, g, b;
};

// Also demands full opacity, so a colour that took over the alpha of its image fails even if red,
// green and blue are right.
bool Is(const wxColour& colour, Rgb rgb)
{
    return colour.Red() == rgb.r && colour.Green() == rgb.g && colour.Blue() == rgb.b && colour.Alpha() == 255;
}

class ThemeLoader : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Done once for the whole suite. The library has to be up before the image handlers are
        // added, and without the handlers the PNG files could be neither written nor read.
        wxInitialize();
        wxLog::EnableLogging(false);
        wxInitAllImageHandlers();
    }
    static void TearDownTestSuite() { wxUninitialize(); }

    // The folder paths end in a slash because file names are simply appended. They are built from
    // temp, so temp must stay declared before them: members are initialised in the order of
    // declaration.
    ThemeLoader() : themes(temp.Path() + "themes/"), more(temp.Path() + "more/")
    {
        std::filesystem::create_directories(themes);
        std::filesystem::create_directories(more);
        // The order is the search order, which the tests of the fallback rely on.
        folders = {themes, more};
    }

    // Every sample point of the image gets its own colour: the point's
    // index i gives (i * 10, 255 - i * 10, i), the rest is grey 77.
    static void WriteImage(const std::string& path, int width = 901, int height = 601, bool alpha = false)
    {
        // The default size of 901 by 601 is just large enough for the outermost samples, at x 900
        // and y 600.
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 77, 77, 77);
        if (alpha)
        {
            image.InitAlpha();
            // Makes every pixel fully transparent while its colour stays in the file, so a loader
            // that applied the alpha would give itself away.
            memset(image.GetAlpha(), 0, static_cast<size_t>(width) * height);
        }
        // The order is that of the palette: 0 to 8 the base block, 9 to 13, 14 to 18 and 19 to 23
        // the three ramps, and 24 the current time. The expected colours are looked up by these
        // indexes.
        const int points[][2] = {{100, 100}, {200, 100}, {300, 100}, {100, 250}, {200, 250}, {300, 250}, {100, 450},
                                 {200, 450}, {300, 450}, {500, 100}, {600, 100}, {700, 100}, {800, 100}, {900, 100},
                                 {500, 250}, {600, 250}, {700, 250}, {800, 250}, {900, 250}, {500, 450}, {600, 450},
                                 {700, 450}, {800, 450}, {900, 450}, {100, 600}};
        // Points beyond a smaller image are left out, as a pixel may only be set inside it. The
        // largest index, 24, gives (240, 15, 24), so every part fits into a byte.
        for (int i = 0; i < 25; ++i)
            if (points[i][0] < width && points[i][1] < height)
                image.SetRGB(points[i][0], points[i][1], i * 10, 255 - i * 10, i);
        // A failed save leaves only this helper; the calling test goes on and fails later, when it
        // looks for the image.
        ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG));
    }
    // Must use the same formula as WriteImage, or every comparison with a sample fails.
    static Rgb Point(int i) { return Rgb{static_cast<unsigned char>(i * 10), static_cast<unsigned char>(255 - i * 10),
                                        static_cast<unsigned char>(i)}; }

    MvTesting::MvScopedConsoleEngine engine;
    MvTesting::MvPrivateTempDir temp;
    std::string themes;
    std::string more;
    std::vector<std::string> folders;
    MvUiPalette palette;
};

TEST_F(ThemeLoader, ReadsTheSamplesAndDerivesTheCopies)
{
    WriteImage(themes + "studio.png");
    ASSERT_TRUE(MvLoadThemeInto(palette, "studio", folders));
    // Base block row by row, then the ramps from very dark to very light.
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::BaseColour1), Point(0)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::BaseColour9), Point(8)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::PrimaryColourVeryDark), Point(9)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::PrimaryColourVeryLight), Point(13)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::SecondaryColourMedium), Point(16)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::AccentColourMedium), Point(21)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::AccentColourVeryLight), Point(23)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::CurrentTime), Point(24)));
    // The nine copies.
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::UIFaceColour), Point(1)));
    // The copies have to be taken after the samples are read. Taken earlier, they would still hold
    // the default colours and not those of the image.
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::UIToolbarFaceColour), Point(1)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::UIWorkspaceColour), Point(0)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::UIShadowColour), Point(0)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::UIToolbarShadowColour), Point(0)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::UIHighlightColour), Point(2)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::UIBorderColour), Point(2)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::UIToolbarHighlightColour), Point(2)));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::UITextHighlightColour), Point(21)));
    EXPECT_TRUE(engine.view.messages.empty());
}

TEST_F(ThemeLoader, TheChosenThemeInAnyFolderWinsOverDefaultInAnEarlierOne)
{
    WriteImage(themes + "default.png");
    WriteImage(more + "studio.png");
    // The first pass looks for the chosen name in every folder, and only then does a second one
    // look for default.png. Trying both names folder by folder would stop at themes/default.png
    // and never reach the chosen theme in the second folder.
    EXPECT_EQ(MvFindThemeImage("studio", folders), more + "studio.png");
    EXPECT_EQ(MvFindThemeImage("missing", folders), themes + "default.png");
    EXPECT_EQ(MvFindThemeImage("", folders), themes + "default.png") << "\".png\" first, then the fallback";
    EXPECT_EQ(MvFindThemeImage("Studio", folders), themes + "default.png") << "names are case-sensitive";
}

TEST_F(ThemeLoader, UndefinedMarksTheTimeAndHighlightsWithoutLookingForAFile)
{
    // The empty folder list shows that no file is involved: with an ordinary name it leads to
    // failure, as the last check of this test shows.
    ASSERT_TRUE(MvLoadThemeInto(palette, "undefined", {}));
    const MvUiPalette defaults;
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::CurrentTime), {255, 0, 0}));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::BaseColour8), {142, 157, 255}));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::UITextHighlightColour), {142, 157, 255}));
    // Everything else must keep its default, including AccentColourMedium, from which the text
    // highlight is normally copied. Here the highlight changes without its source.
    for (size_t i = 0; i < kMvPaletteEntryCount; ++i)
    {
        const auto entry = static_cast<MvPaletteEntry>(i);
        if (entry != MvPaletteEntry::CurrentTime && entry != MvPaletteEntry::BaseColour8 &&
            entry != MvPaletteEntry::UITextHighlightColour)
        {
            EXPECT_EQ(palette.Get(entry), defaults.Get(entry)) << MvUiPalette::GetName(entry);
        }
    }
    // Checked before the next call, because a missing theme does write to the console.
    EXPECT_TRUE(engine.view.messages.empty());
    // With a capital it is an ordinary name: no image, so the box.
    EXPECT_FALSE(MvLoadThemeInto(palette, "Undefined", {}));
}

TEST_F(ThemeLoader, PixelsOutsideASmallImageReadBlackAndAlphaIsIgnored)
{
    // In 450 by 300 pixels, sample 4 at (200, 250) is inside. Sample 6 at (100, 450) is too low, 9
    // at (500, 100) too far right and 24 at (100, 600) too low. The load still succeeds, with
    // black in their place.
    WriteImage(themes + "small.png", 450, 300, true);
    ASSERT_TRUE(MvLoadThemeInto(palette, "small", folders));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::BaseColour5), Point(4))) << "inside, fully transparent";
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::BaseColour7), {0, 0, 0})) << "y 450 is outside";
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::PrimaryColourVeryDark), {0, 0, 0}));
    EXPECT_TRUE(Is(palette.Get(MvPaletteEntry::CurrentTime), {0, 0, 0}));
}

TEST_F(ThemeLoader, AnImageThatDoesNotDecodeKeepsTheDefaultsQuietly)
{
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader opens it. As the file exists, the search succeeds and only the decoding fails, which
    // is why no message about a missing theme appears.
    std::ofstream(themes + "broken.png") << "\x89PNG not really";
    const MvUiPalette defaults;
    EXPECT_FALSE(MvLoadThemeInto(palette, "broken", folders));
    for (size_t i = 0; i < kMvPaletteEntryCount; ++i)
        EXPECT_EQ(palette.Get(static_cast<MvPaletteEntry>(i)), defaults.Get(static_cast<MvPaletteEntry>(i)));
    EXPECT_TRUE(engine.view.messages.empty());
}

TEST_F(ThemeLoader, NoImageAtAllSaysSoOnTheConsoleAndInTheBox)
{
    // Both folders exist but are empty, so the search for the name and the one for the default
    // both fail.
    EXPECT_FALSE(MvLoadThemeInto(palette, "studio", folders));
    const std::vector<std::string> texts = engine.view.Texts();
    // Fatal, because the lines below index both texts and the first message.
    ASSERT_EQ(texts.size(), 2u) << "the console line, then the box's text logged without a window";
    EXPECT_NE(texts[0].find(kNoTheme), std::string::npos);
    EXPECT_NE(texts[1].find(kNoTheme), std::string::npos);
    EXPECT_EQ(engine.view.messages[0].level, 3);
    EXPECT_EQ(palette.Get(MvPaletteEntry::UIFaceColour), MvUiPalette().Get(MvPaletteEntry::UIFaceColour));
}

TEST(UiPalette, DefaultsKeepTheirOrderNamesAndCopies)
{
    const MvUiPalette palette;
    EXPECT_STREQ(MvUiPalette::GetName(MvPaletteEntry::BaseColour1), "BaseColour1");
    EXPECT_STREQ(MvUiPalette::GetName(MvPaletteEntry::UITextHighlightColour), "UITextHighlightColour");
    // The 25 samples and the nine copies; a new entry changes this number and needs a source in
    // the loader.
    EXPECT_EQ(kMvPaletteEntryCount, 34u);
    // The defaults follow the same copy rules as a loaded theme, so the interface colours agree
    // with their sources even before any image is read.
    EXPECT_EQ(palette.Get(MvPaletteEntry::UIFaceColour), palette.Get(MvPaletteEntry::BaseColour2));
    EXPECT_EQ(palette.Get(MvPaletteEntry::UITextHighlightColour), palette.Get(MvPaletteEntry::AccentColourMedium));
    EXPECT_EQ(palette.Get(MvPaletteEntry::CurrentTime), wxColour(255, 126, 0));
}

}  // namespace
