// The panels' line building, typed numbers and the panel's rectangles.

#include <gtest/gtest.h>

#include <clocale>

#include "ui/widgets/facegraphpanels/MvCellNumber.h"
#include "ui/widgets/facegraphpanels/MvFaceGraphPanelLayout.h"
#include "ui/widgets/facegraphpanels/MvPanelCommandLine.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;

// Checks which values a line refuses and how accepted ones are written. A refused value marks the
// whole line through IsRefused.
TEST(PanelCommandLine, RefusesWhatALineCannotCarry)
{
    struct Case
    {
        const char* value;
        bool refused;
    };
    // A quote would end the quoted value early, and a bar is the separator QuotedList writes
    // between names. Tab and 0x7f stand for control characters. A space and an empty value are
    // both accepted.
    for (const Case& c : {Case{"Jaw_Open", false}, Case{"Lip Pucker", false}, Case{"", false},
                          Case{"a\"b", true}, Case{"a|b", true}, Case{"a;b", true}, Case{"a\tb", true},
                          Case{"a\x7f", true}})
    {
        MvPanelCommandLine line("graph -removenode");
        line.Quoted("-name", c.value);
        EXPECT_EQ(line.IsRefused(), c.refused) << c.value;
        if (!c.refused)
        {
            // The text is compared just for accepted values, so "Lip Pucker" must give graph
            // -removenode -name "Lip Pucker" with the space kept inside the quotes.
            EXPECT_EQ(line.GetText(), std::string("graph -removenode -name \"") + c.value + "\"");
        }
    }
    // An empty value passes in Quoted but is refused as a member of a list, and so is a list with
    // no names at all.
    EXPECT_TRUE(MvPanelCommandLine("x").QuotedList("-nodes", {"a", ""}).IsRefused());
    EXPECT_TRUE(MvPanelCommandLine("x").QuotedList("-nodes", {}).IsRefused());
    EXPECT_EQ(MvPanelCommandLine("x").QuotedList("-nodes", {"a", "b"}).GetText(), "x -nodes \"a|b\"");
    EXPECT_TRUE(MvPanelCommandLine("x").QuotedPair("-userprops", "Bone", "a|b").IsRefused());
}

TEST(PanelCommandLine, NumbersIgnoreTheLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the string the pointer
    // refers to.
    const std::string saved = old ? old : "C";
    // German writes a decimal comma. Locale-bound formatting would give 0,500000, and locale-bound
    // reading would stop "0.25" at the point and return 0.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(MvFormatPanelNumber(0.5), "0.500000");
    EXPECT_EQ(MvReadCellNumber("0.25").value, 0.25f);
    // The locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(CellNumber, ReadsLikeAtofClampsAndRefusesNaN)
{
    // The largest finite float, to which values that are too big are clamped.
    constexpr float kMax = 3.4028235e38f;
    struct Case
    {
        const char* text;
        bool valid;
        float value;
        bool whole;  // nothing but the number and blanks
    };
    // 1e39 overflows a float and 1e400 even a double, yet both clamp to kMax. Reading stops at the
    // first character that does not fit: "7,5" gives 7, "1e" gives 1 and "0x10" gives 0, all with
    // whole false. NaN is invalid although its text counts as whole.
    const Case cases[] = {
        {"0.25", true, 0.25f, true},   {" -1.5 ", true, -1.5f, true}, {"+2", true, 2.0f, true},
        {"3abc", true, 3.0f, false},   {"abc", true, 0.0f, false},    {"", true, 0.0f, true},
        {"1e39", true, kMax, true},    {"-1e39", true, -kMax, true},  {"1e400", true, kMax, true},
        {"1e-400", true, 0.0f, true},  {"inf", true, kMax, true},     {"-infinity", true, -kMax, true},
        {"nan", false, 0.0f, true},    {"-NaN", false, 0.0f, true},   {"7,5", true, 7.0f, false},
        {"1x5", true, 1.0f, false},    {"1e", true, 1.0f, false},     {"-", true, 0.0f, false},
        {"0x10", true, 0.0f, false},   {" ", true, 0.0f, true},
    };
    for (const Case& c : cases)
    {
        const MvCellNumber number = MvReadCellNumber(c.text);
        EXPECT_EQ(number.valid, c.valid) << c.text;
        EXPECT_EQ(number.whole, c.whole) << c.text;
        if (c.valid)
        {
            EXPECT_EQ(number.value, c.value) << c.text;
        }
    }
}

TEST(FaceGraphPanelLayout, StripsAndSheets)
{
    // Across, three sheets of 296 and four gaps of 3 fill the 900. Down, the canvas ends at 27 +
    // 463 = 490, one pixel into the bottom strip that starts at 489.
    const MvFaceGraphPanelLayout layout = MvFaceGraphPanelLayout::Compute(MvRect{0, 0, 900, 600});
    EXPECT_EQ(layout.toolbar.y, 0);
    EXPECT_EQ(layout.toolbar.height, 27);
    EXPECT_EQ(layout.canvas.y, 27);
    EXPECT_EQ(layout.canvas.height, 463);
    EXPECT_EQ(layout.bottom.y, 489);
    EXPECT_EQ(layout.bottom.height, 110);
    const int lefts[3] = {3, 302, 601};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(layout.sheets[i].x, lefts[i]);
        EXPECT_EQ(layout.sheets[i].y, 493);
        EXPECT_EQ(layout.sheets[i].width, 296);
        EXPECT_EQ(layout.sheets[i].height, 106);
    }
}

// A sheet narrower or lower than the least side is hidden; with none
// given every sheet is shown, however small.
TEST(FaceGraphPanelLayout, SheetsTooSmallForTheirBarsAreHidden)
{
    // A sheet's width is (width - 12) / 3, so 198 gives exactly 62 and is shown, while 197 falls
    // just short. At 900 the sheets are 296 wide, so there the height of 106 decides between 106
    // and 107.
    struct Case
    {
        int width, least;
        bool shown;
    } cases[] = {
        {900, 62, true}, {140, 62, false}, {198, 62, true}, {197, 62, false}, {140, 0, true}, {12, 0, true},
        // The sheets are 106 high.
        {900, 106, true}, {900, 107, false},
    };
    for (const Case& c : cases)
    {
        const MvFaceGraphPanelLayout layout = MvFaceGraphPanelLayout::Compute(MvRect{0, 0, c.width, 300}, c.least);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(layout.sheetShown[i], c.shown) << c.width << " " << c.least << " sheet " << i;
    }
}

}  // namespace
}  // namespace MvTesting
