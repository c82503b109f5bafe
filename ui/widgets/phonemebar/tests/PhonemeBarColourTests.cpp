// The phoneme bar's colour table and settings, the layered colour rules of
// its boxes, the label size rule and which boxes are drawn where.

#include <wx/sstream.h>
#include <wx/fileconf.h>

#include "PhonemeBarTesting.h"
#include "app/MvStudioOptions.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/phonemebar/MvPhonemeBarSettings.h"
#include "ui/widgets/phonemebar/MvPhonemeBoxColours.h"

namespace MvTesting {
namespace {

using E = MvPaletteEntry;

// Gives the form used by the expected values, "51 120 189" for wxColour(51, 120, 189). Alpha is
// left out, so these comparisons can't notice a difference in it.
std::string Rgb(const wxColour& colour)
{
    return std::to_string(colour.Red()) + " " + std::to_string(colour.Green()) + " " + std::to_string(colour.Blue());
}

// Joins the three parts into one string, so a single comparison covers the whole box and a failure
// prints all of it.
std::string Rgb(const MvPhonemeBoxColours& colours)
{
    return Rgb(colours.top) + "/" + Rgb(colours.middle) + "/" + Rgb(colours.bottom);
}

// Builds the expected string from palette entries looked up at run time, which keeps the tests
// independent of the palette's actual numbers.
std::string Rgb(E top, E middle, E bottom)
{
    return Rgb(MvPaletteColour(top)) + "/" + Rgb(MvPaletteColour(middle)) + "/" + Rgb(MvPaletteColour(bottom));
}

// The expected string for a box whose top, middle and bottom are the same colour, as boxes drawn
// from the table or from a score are.
std::string Flat(const std::string& rgb) { return rgb + "/" + rgb + "/" + rgb; }

TEST(PhonemeColourTable, SixteenRowsWithTheirNamesAndDefaults)
{
    MvPhonemeColourTable table;
    MvInitPhonemeColourTable(table);
    ASSERT_EQ(table.Length(), 16u);
    // The order matters as much as the contents: a row's position here is compared with its id.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"None", "255 255 255"},
        {"Vowel", "51 120 189"},
        {"Diphthong", "51 120 189"},
        {"Fricative", "51 120 189"},
        {"Nasal", "51 120 189"},
        {"Approximant or Lateral", "51 120 189"},
        {"Plosive or Affricate", "51 120 189"},
        {"Trill", "51 120 189"},
        {"Silence", "44 44 44"},
        {"Selected phoneme", "89 129 187"},
        {"Minimum-sized phoneme", "118 65 111"},
        {"Word", "77 77 77"},
        {"Text Foreground", "226 226 226"},
        {"Text Background", "0 0 0"},
        {"Background", "17 17 17"},
        {"Current Time Highlight", "37 87 137"},
    };
    for (uint32_t k = 0; k < rows.size(); ++k)
    {
        EXPECT_EQ(table[k].id, static_cast<int32_t>(k));
        EXPECT_EQ(table[k].name, rows[k].first);
        EXPECT_EQ(Rgb(table[k].defaultColour), rows[k].second) << rows[k].first;
        // A freshly initialised table shows its defaults, so a row nobody sets still has a usable
        // colour.
        EXPECT_EQ(table[k].colour, table[k].defaultColour);
    }
}

// Parses the text from memory, so no settings file is involved. The constructor reads the stream
// to its end, which is why the stream may be a local.
std::unique_ptr<wxFileConfig> Settings(const char* text)
{
    wxStringInputStream stream(wxString::FromUTF8(text));
    return std::make_unique<wxFileConfig>(stream);
}

// Three outcomes are kept apart: a good value is taken, a missing key gives the row's default, and
// a value that can't be parsed gives black rather than the default.
TEST(PhonemeBarSettings, ReadsEachRowUnderItsNameWithDefaultsForMissingKeysAndBlackForBadOnes)
{
    // The text holds a "None" key on purpose, to show that row 0 ignores it, and leaves out
    // "Silence" and the third flag to exercise missing keys.
    auto config = Settings("[PhonemeWidget]\n"
                           "Vowel=1 2 3\n"
                           "Approximant or Lateral=4 5 6\n"
                           "Word=not a colour\n"
                           "None=9 9 9\n"
                           "UseUserColours=0\n"
                           "ShowScores=1\n");
    MvPhonemeColourTable table;
    MvInitPhonemeColourTable(table);
    MvPhonemeBarDisplayFlags flags;
    MvReadPhonemeBarSettings(*config, table, flags);
    EXPECT_EQ(Rgb(table[PCR_Vowel].colour), "1 2 3");
    // Row 5 is "Approximant or Lateral", so this also proves that a key containing blanks is
    // found.
    EXPECT_EQ(Rgb(table[5].colour), "4 5 6");
    EXPECT_EQ(Rgb(table[PCR_Word].colour), "0 0 0") << "not three numbers";
    EXPECT_EQ(Rgb(table[PCR_Silence].colour), "44 44 44") << "missing: the default";
    EXPECT_EQ(Rgb(table[PCR_None].colour), "255 255 255") << "row 0 is never read";
    EXPECT_FALSE(flags.useUserColours);
    EXPECT_TRUE(flags.showScores);
    EXPECT_FALSE(flags.ungroupedPhonsFillBar);
}

TEST(PhonemeBarSettings, WritesRowsOneToFifteenAndTheFlagsAndReadsThemBack)
{
    MvPhonemeColourTable table;
    MvInitPhonemeColourTable(table);
    // The last row is the one changed, so a loop that stops one row early would be caught here.
    table[PCR_CurrentTimeHighlight].colour = wxColour(10, 20, 30);
    MvPhonemeBarDisplayFlags flags;
    flags.ungroupedPhonsFillBar = true;
    auto config = Settings("");
    MvWritePhonemeBarSettings(*config, table, flags);
    EXPECT_EQ(config->Read("/PhonemeWidget/Current Time Highlight"), "10 20 30");
    EXPECT_EQ(config->Read("/PhonemeWidget/Approximant or Lateral"), "51 120 189");
    EXPECT_FALSE(config->HasEntry("/PhonemeWidget/None"));
    // GetNumberOfEntries counts the current group, so the path is moved there first: 15 colour
    // rows and 3 flags make 18. The path is then put back to the root, where a fresh config
    // starts.
    config->SetPath("/PhonemeWidget");
    EXPECT_EQ(config->GetNumberOfEntries(), 18u);
    config->SetPath("/");

    // Read into a second, freshly initialised table, so the changed row can only have come from
    // the config.
    MvPhonemeColourTable read;
    MvInitPhonemeColourTable(read);
    MvPhonemeBarDisplayFlags readFlags;
    MvReadPhonemeBarSettings(*config, read, readFlags);
    EXPECT_EQ(read[PCR_CurrentTimeHighlight].colour, wxColour(10, 20, 30));
    EXPECT_EQ(readFlags, flags);
}

// Supplies a default table and two sets of flags: palette has the user's colours switched off,
// while user keeps the struct's defaults, under which the tests expect colours from the table.
class PhonemeBoxColourRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvInitPhonemeColourTable(table);
        palette.useUserColours = false;
    }
    MvPhonemeColourTable table;
    MvPhonemeBarDisplayFlags palette;
    MvPhonemeBarDisplayFlags user;
};

struct ColourCase
{
    const char* name;
    // The braces in the cases below fill this in the order value, selected, current, being dragged
    // at minimum size, score. So {PHONEME_AA, true, false, true} is a selected vowel that is also
    // at the minimum during a drag.
    MvPhonemeBoxState box;
    bool userColours;
    bool scores;
    std::string expected;
};

// Runs from the weakest rule to the strongest. A score replaces the plain colour in both schemes,
// selection beats a score, and the current time beats selection. The one mixture is the palette's
// current and selected box, which keeps the accent middle between primary edges.
TEST_F(PhonemeBoxColourRules, EachRuleOverridesTheOnesBeforeIt)
{
    // The ends differ in all three channels, so a blend can't be mistaken for either. Score 50
    // lies halfway: 0 to 100 gives 50, 100 to 200 gives 150, 200 to 0 gives 100. Score 150 is held
    // at the high end, and -1 means there is no score.
    MvStudioOptions::SetLowPhonemeConfidenceColour(wxColour(0, 100, 200));
    MvStudioOptions::SetHighPhonemeConfidenceColour(wxColour(100, 200, 0));
    const std::string vowel = Flat("51 120 189");
    const std::vector<ColourCase> cases = {
        {"palette", {PHONEME_AA}, false, false,
         Rgb(E::SecondaryColourVeryLight, E::SecondaryColourLight, E::SecondaryColourVeryDark)},
        {"palette silence", {PHONEME_SIL}, false, false, Rgb(E::UIShadowColour, E::UIFaceColour, E::UIHighlightColour)},
        {"value from a damaged file", {99}, false, false, Rgb(E::UIShadowColour, E::UIFaceColour, E::UIHighlightColour)},
        {"minimum while dragging", {PHONEME_AA, false, false, true}, false, false,
         Rgb(E::PrimaryColourVeryLight, E::PrimaryColourLight, E::PrimaryColourDark)},
        {"selected", {PHONEME_AA, true, false, true}, false, false,
         Rgb(E::AccentColourVeryLight, E::AccentColourMedium, E::AccentColourVeryDark)},
        {"current", {PHONEME_AA, false, true}, false, false,
         Rgb(E::PrimaryColourVeryLight, E::PrimaryColourMedium, E::PrimaryColourVeryDark)},
        {"current and selected", {PHONEME_AA, true, true}, false, false,
         Rgb(E::PrimaryColourLight, E::AccentColourMedium, E::PrimaryColourDark)},
        {"user vowel", {PHONEME_AA}, true, false, vowel},
        {"user minimum while dragging", {PHONEME_AA, false, false, true}, true, false, vowel},
        {"user silence", {PHONEME_SIL}, true, false, Flat("44 44 44")},
        {"user selected", {PHONEME_AA, true}, true, false, Flat("89 129 187")},
        {"user current wins over selected", {PHONEME_AA, true, true}, true, false, Flat("37 87 137")},
        {"score 0", {PHONEME_AA, false, false, false, 0}, true, true, Flat("0 100 200")},
        {"score 50", {PHONEME_AA, false, false, false, 50}, true, true, Flat("50 150 100")},
        {"score 150", {PHONEME_AA, false, false, false, 150}, false, true, Flat("100 200 0")},
        {"score ignored when selected", {PHONEME_AA, true, false, false, 50}, true, true, Flat("89 129 187")},
        {"no score", {PHONEME_AA, false, false, false, -1}, true, true, vowel},
        {"scores off", {PHONEME_AA, false, false, false, 50}, true, false, vowel},
    };
    for (const ColourCase& c : cases)
    {
        MvPhonemeBarDisplayFlags flags;
        flags.useUserColours = c.userColours;
        flags.showScores = c.scores;
        EXPECT_EQ(Rgb(MvPhonemeBoxColoursFor(c.box, flags, table)), c.expected) << c.name;
    }
    // The options are static and outlive the test, so the two confidence colours are put back to
    // their defaults for the tests that follow. The checks above are EXPECTs, which don't return
    // early, so this line is reached.
    MvStudioOptions::Values() = MvStudioOptionValues();
}

// Compares a changed table with an unchanged one instead of naming colours, so it holds for
// whatever a phoneme's own row contains.
TEST_F(PhonemeBoxColourRules, RowsThatColourNothingChangeNoBox)
{
    MvPhonemeColourTable changed = table;
    for (int32_t row : {PCR_None, PCR_MinimumSizedPhoneme, PCR_TextForeground, PCR_TextBackground, PCR_Background})
        changed[static_cast<uint32_t>(row)].colour = wxColour(1, 2, 3);
    // Dragging is tried both ways because the "Minimum-sized phoneme" row is among those changed:
    // with the user's colours, even a box at its minimum during a drag must not pick it up.
    for (int32_t v = 0; v < kMvNumPhonemes; ++v)
        for (bool dragging : {false, true})
        {
            const MvPhonemeBoxState box{v, false, false, dragging};
            EXPECT_EQ(Rgb(MvPhonemeBoxColoursFor(box, user, changed)), Rgb(MvPhonemeBoxColoursFor(box, user, table)));
        }
    EXPECT_EQ(Rgb(MvWordBoxColoursFor(false, false, user, changed)), Flat("77 77 77"));
}

// Selected words use the same palette entries as selected phonemes, and in the user's scheme the
// same table rows. With both states set, the current time row wins: 37 87 137, not 89 129 187.
TEST_F(PhonemeBoxColourRules, WordsTakeTheWordRowOrTheSelectionAndCurrentRules)
{
    EXPECT_EQ(Rgb(MvWordBoxColoursFor(false, false, palette, table)),
              Rgb(E::SecondaryColourVeryLight, E::SecondaryColourMedium, E::SecondaryColourVeryDark));
    EXPECT_EQ(Rgb(MvWordBoxColoursFor(true, false, palette, table)),
              Rgb(E::AccentColourVeryLight, E::AccentColourMedium, E::AccentColourVeryDark));
    EXPECT_EQ(Rgb(MvWordBoxColoursFor(true, false, user, table)), Flat("89 129 187"));
    EXPECT_EQ(Rgb(MvWordBoxColoursFor(true, true, user, table)), Flat("37 87 137"));
}

// The size is the smaller of height / 4 and width * 0.75 / characters, cut to a whole number;
// anything under 5 becomes 0, which means no label. For 60 by 20 with two characters that is the
// smaller of 15 and 7.5, so 7.
TEST(PhonemeLabel, SizedByTheHeightAndTheWidthPerCharacterAndHiddenBelowFive)
{
    struct Case
    {
        int height;
        int width;
        size_t characters;
        int size;
    };
    const std::vector<Case> cases = {
        {60, 200, 1, 15},   // one character in a wide box: the height over 4
        {60, 40, 2, 15},    // 40 * 0.75 / 2 = 15
        {60, 20, 2, 7},     // 7.5 truncated
        {60, 12, 2, 0},     // 4.5: no label
        {60, 6, 1, 0},      // 4.5
        {16, 200, 1, 0},    // 4
        {60, 200, 0, 0},    // an empty label
    };
    for (const Case& c : cases)
        EXPECT_EQ(MvPhonemeLabelPointSize(c.height, c.width, c.characters), c.size)
            << c.height << " " << c.width << " " << c.characters;
}

// The text colour is picked from the box colour passed in. UIFaceColour is the middle of a silence
// box in the palette scheme, and it gets a different text entry from the vowel blue.
TEST(PhonemeLabel, SilenceOfThePaletteSchemeTakesTheDarkerText)
{
    EXPECT_EQ(MvPhonemeLabelColour(MvPaletteColour(E::UIFaceColour)), MvPaletteColour(E::BaseColour5));
    EXPECT_EQ(MvPhonemeLabelColour(wxColour(51, 120, 189)), MvPaletteColour(E::BaseColour9));
}

// Starts from the "hello world" list: ten phonemes over 14 sixteenths of a second, with phonemes 1
// to 4 in the first word, 6 to 9 in the second, and silences at 0 and 5 outside both.
class PhonemeBarBoxes : public PhonemeBarFixture
{
protected:
    void SetUp() override
    {
        PhonemeBarFixture::SetUp();
        BuildHelloWorld();
    }
    // Writes a box as kind, index and corners, with a star when it is current: "p0:0,0-256,59" is
    // phoneme 0 from (0,0) to (256,59). The order of the vector is kept, so the paint order is
    // checked too.
    std::string Describe(const std::vector<MvPhonemeBarBox>& boxes)
    {
        std::string text;
        for (const MvPhonemeBarBox& box : boxes)
            text += std::string(text.empty() ? "" : " ") + (box.word ? "w" : "p") + std::to_string(box.index) + ":" +
                    std::to_string(box.x0) + "," + std::to_string(box.y0) + "-" + std::to_string(box.x1) + "," +
                    std::to_string(box.y1) + (box.current ? "*" : "");
        return text;
    }
};

TEST_F(PhonemeBarBoxes, SilenceOutsideWordsFillsTheHeightAndOnlyTheVisibleBoxesAreListed)
{
    // Puts silence 5 into a word of its own. It then stays in the upper row, down to y 30, while
    // silence 0 belongs to no word and reaches y 59.
    Word("sil", 5, 5);
    // Half a second across the bar makes a sixteenth 128 pixels wide. Phoneme 5 starts at 8 * 128
    // = 1024, exactly the right edge, and is still listed; phoneme 6 at 1152 isn't.
    ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, 0.5f, 0));
    std::vector<MvPhonemeBarBox> boxes;
    editor->CollectBoxes(boxes);
    EXPECT_EQ(Describe(boxes), "p0:0,0-256,59 p1:256,0-512,30 p2:512,0-640,30 p3:640,0-768,30 p4:768,0-1024,30 "
                               "p5:1024,0-1152,30 w0:256,30-1024,59 w1:1024,30-1152,59")
        << "the silence inside a word stays in its row; boxes touching the range's end are visible";
    // With the flag on, a phoneme outside words takes the full height even when it is no silence:
    // P does, while B, grouped just below, stays in its row. CollectBoxes replaces the vector's
    // old contents, so no clearing is needed.
    editor->GetFlags().ungroupedPhonsFillBar = true;
    Build({{PHONEME_P, 0, 2}, {PHONEME_B, 2, 4}});
    Word("b", 1, 1);
    editor->CollectBoxes(boxes);
    EXPECT_EQ(Describe(boxes), "p0:0,0-256,59 p1:256,0-512,30 w0:256,30-512,59");
}

TEST_F(PhonemeBarBoxes, TheBoxesUnderTheCurrentTimeAreCurrentAndATimeChangeRedrawsOnlyTheBoxesItCrosses)
{
    // x 256 is also the end of phoneme 1, but a time on a boundary belongs to the phoneme that
    // starts there, so p2 alone is current in its row.
    editor->SetCurrentTime(Sixteenths(4));  // x 256, the start of EH
    std::vector<MvPhonemeBarBox> boxes;
    editor->CollectBoxes(boxes);
    std::string current;
    for (const MvPhonemeBarBox& box : boxes)
        if (box.current)
            current += (box.word ? "w" : "p") + std::to_string(box.index) + " ";
    EXPECT_EQ(current, "p2 w0 ");

    // Lands just inside phoneme 7, at about x 650. SetCurrentTime returns the time it replaced,
    // which the caller needs to find the boxes to redraw.
    const float previous = editor->SetCurrentTime(Sixteenths(10) + 0.01f);
    EXPECT_FLOAT_EQ(previous, Sixteenths(4));
    int oldX = 0;
    int newX = 0;
    ASSERT_TRUE(editor->GetCurrentX(newX));
    oldX = editor->XAt(previous);
    // Of the boxes between the two positions, p3 to p6 aren't listed: just the ones under the old
    // and the new x are. The stars follow the new time, so p2 and w0 are redrawn without theirs.
    editor->CollectBoxesUnder(oldX, newX, boxes);
    EXPECT_EQ(Describe(boxes), "p2:256,0-320,30 p7:640,0-768,30* w0:128,30-512,59 w1:576,30-896,59*")
        << "EH loses its current colouring at once";

    // kMvNoTime switches the marker off: there is no x to ask for and no box counts as current.
    editor->SetCurrentTime(kMvNoTime);
    EXPECT_FALSE(editor->GetCurrentX(newX));
    editor->CollectBoxes(boxes);
    for (const MvPhonemeBarBox& box : boxes)
        EXPECT_FALSE(box.current);
}

TEST_F(PhonemeBarBoxes, AnEmptyListOrNoAnimationHasNoBoxes)
{
    List().Clear();
    // Starts with one element, so an early return that forgot to empty the vector would show.
    std::vector<MvPhonemeBarBox> boxes{{}};
    editor->CollectBoxes(boxes);
    EXPECT_TRUE(boxes.empty());
    editor->SetAnim(nullptr);
    editor->CollectBoxes(boxes);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace MvTesting

namespace MvTesting {
namespace {

// Checks the rule that makes thinning out invisible: a box may be left out if the next one drawn
// in its row hides it completely.
TEST_F(PhonemeBarBoxes, ZoomedOutAFullPaintLeavesOutOnlyBoxesALaterOneCoversWhole)
{
    List().Clear();
    float t = 0.0f;
    for (int i = 0; i < 3000; ++i)
    {
        // Durations cycle from 0.05 to 0.11 seconds, 0.08 on average, so 3000 phonemes last about
        // 240 seconds and nearly three of them fall on one pixel column.
        const float d = 0.05f + 0.01f * static_cast<float>(i % 7);
        List().AppendPhoneme(i % 6 == 0 ? PHONEME_SIL : PHONEME_AA, t, t + d);
        t += d;
    }
    // Groups four phonemes out of six: 1 to 4, 7 to 10 and so on. Phoneme 5 stays ungrouped and 6
    // is a silence outside words, so both box heights occur in the crowded columns.
    for (int first = 1; first + 3 < 3000; first += 6)
        Word("w", first, first + 3);
    ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, t, 0));
    std::vector<MvPhonemeBarBox> boxes;
    editor->CollectBoxes(boxes);
    EXPECT_LT(boxes.size(), 3000u) << "most boxes share their column";

    // Every box of a row that is left out lies inside the next one drawn.
    for (bool word : {false, true})
    {
        const int count = word ? static_cast<int>(List().GetNumWords()) : static_cast<int>(List().GetNumPhonemes());
        size_t next = 0;
        for (int i = 0; i < count; ++i)
        {
            // Moves on to the first drawn box of this row whose index is at least i. The position
            // never goes back, which relies on the boxes of a row being listed by rising index.
            while (next < boxes.size() && (boxes[next].word != word || boxes[next].index < i))
                ++next;
            // Running out of boxes would mean that the end of a row was left out with nothing
            // after it to cover it, so the last box of a row must be drawn.
            ASSERT_LT(next, boxes.size());
            const MvPhonemeBarBox& drawn = boxes[next];
            if (drawn.index == i)
                continue;
            const float start = word ? List().GetWordStart(i) : List().GetPhonemeStartTime(i);
            const float end = word ? List().GetWordEnd(i) : List().GetPhonemeEndTime(i);
            int wordOf = -1;
            // A silence outside words reaches the bottom of the bar. If a box of the upper row
            // alone replaced it, the lower half would stay unpainted, so the height is compared as
            // well as the width.
            const bool fills = !word && !List().FindWordOfPhoneme(i, &wordOf) && List().GetPhoneme(i) == PHONEME_SIL;
            const int y0 = word ? editor->GetRowSplit() : 0;
            const int y1 = word || fills ? kHeight - 1 : editor->GetRowSplit();
            // Compared in pixels through XAt, because two boxes with different times can still
            // occupy the same columns.
            EXPECT_TRUE(drawn.x0 <= editor->XAt(start) && drawn.x1 >= editor->XAt(end) && drawn.y0 <= y0 &&
                        drawn.y1 >= y1)
                << (word ? "word " : "phoneme ") << i << " left out but not covered by " << drawn.index;
        }
    }
}

}  // namespace
}  // namespace MvTesting
