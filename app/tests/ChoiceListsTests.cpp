// The choice lists and display helpers: encoding lists with "Autodetect"
// first, the analysis actors with the one to select first, colour text,
// and the list controls' sort callbacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/MvChoiceLists.h"
#include "app/MvColourText.h"
#include "app/MvListSortCallbacks.h"
#include "app/MvStudioOptions.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/core/MvName.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;

namespace
{

// The hint is state that the list calls read, so every call here has its own
// SetDefaultTextEncodingHint in front of it. The known encoding comes from the first list instead
// of being written out, which keeps the rest of the test independent of that list's contents.
TEST(ChoiceLists, EncodingsStartWithAutodetectAndTheDetectedListKeepsOnlyKnownOnes)
{
    std::vector<std::string> names;
    std::string defaultName;
    MvStudioOptions::SetDefaultTextEncodingHint("UTF-8");
    MvGetTextEncodingNames(names, defaultName);
    // Stops the test before names[1] is read, which needs an entry after "Autodetect".
    ASSERT_GT(names.size(), 1u);
    EXPECT_EQ(names.front(), "Autodetect");
    EXPECT_EQ(defaultName, "UTF-8");
    const std::string known = names[1];

    // The detected list is a filter: the made-up name is dropped and the known one follows
    // "Autodetect". The hint becomes the default just when it is in that list.
    std::vector<std::string> detected;
    MvStudioOptions::SetDefaultTextEncodingHint("no-such-hint");
    MvGetDetectedTextEncodingNames({"no-such-encoding", known}, detected, defaultName);
    EXPECT_EQ(detected, (std::vector<std::string>{"Autodetect", known}));
    EXPECT_EQ(defaultName, "Autodetect") << "a hint that was not detected";
    MvStudioOptions::SetDefaultTextEncodingHint(known);
    MvGetDetectedTextEncodingNames({known}, detected, defaultName);
    EXPECT_EQ(defaultName, known);
    // The hint outlives the test, so it is left at "Autodetect" and not at whichever encoding was
    // known.
    MvStudioOptions::SetDefaultTextEncodingHint("Autodetect");
}

// Builds one folder with a plain actor file, one inside a hidden subfolder and a text file; the
// engine captures console messages. The four names expected below show that the search enters
// hidden subfolders and passes over notes.txt.
class AnalysisActors : public ::testing::Test
{
protected:
    AnalysisActors()
    {
        // Has to come before the files: an ofstream creates no folders and would fail silently.
        std::filesystem::create_directories(temp.Path() + "actors/.hidden");
        // The content is no actor, so Alpha and Beta can get into the list by their file names
        // alone.
        std::ofstream(temp.Path() + "actors/Alpha.movara") << "x";
        std::ofstream(temp.Path() + "actors/.hidden/Beta.movara") << "x";
        std::ofstream(temp.Path() + "actors/notes.txt") << "x";
    }
    std::vector<std::string> Names(const std::string& toSelect, std::string& selected)
    {
        std::vector<std::string> names;
        MvGetAnalysisActorNames({temp.Path() + "actors/"}, toSelect, names, selected);
        return names;
    }

    MvTesting::MvScopedConsoleEngine engine;
    MvTesting::MvPrivateTempDir temp;
};

TEST_F(AnalysisActors, TheActorToSelectComesFirst)
{
    std::string selected;
    // The selected name moves to the front and the fixed entries stay at the end: Beta, Alpha,
    // <Events Only>, <None>.
    std::vector<std::string> names = Names("beta", selected);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "Beta") << "found ignoring case, kept in its own spelling";
    EXPECT_EQ(selected, "Beta");
    EXPECT_EQ(names[2], "<Events Only>");
    EXPECT_EQ(names[3], "<None>");

    names = Names("<None>", selected);
    EXPECT_EQ(names.front(), "<None>");
    EXPECT_EQ(names.back(), "<Events Only>");
    EXPECT_EQ(selected, "<None>");
    EXPECT_TRUE(engine.view.messages.empty());
}

TEST_F(AnalysisActors, NoActorFileKeepsTheTwoEntriesAndSaysTheInstallationLacksThem)
{
    std::string selected;
    std::vector<std::string> names;
    // Nothing creates empty/, so this is the case of a missing folder. "Default" is not found and
    // the selection falls back to the first entry.
    MvGetAnalysisActorNames({temp.Path() + "empty/"}, "Default", names, selected);
    EXPECT_EQ(names, (std::vector<std::string>{"<Events Only>", "<None>"}));
    EXPECT_EQ(selected, "<Events Only>");
    ASSERT_EQ(engine.view.messages.size(), 1u);
    EXPECT_NE(engine.view.messages[0].text.find("Could not find any built-in analysis actors"), std::string::npos);
}

// What the build puts in the program folder: the wizard offers it first
// and selects it as the default analysis actor of a new install.
TEST_F(AnalysisActors, TheBuiltInActorIsOfferedAndSelectedAsTheDefault)
{
    std::string selected;
    std::vector<std::string> names;
    // user/ does not exist either, yet no message follows, since the other folder gives an actor.
    // The exact comparison also requires the built-in folder to offer Default and nothing else.
    MvGetAnalysisActorNames({MV_BUILT_IN_ANALYSIS_ACTORS, temp.Path() + "user/"}, "Default", names, selected);
    EXPECT_EQ(names, (std::vector<std::string>{"Default", "<Events Only>", "<None>"}));
    EXPECT_EQ(selected, "Default");
    EXPECT_TRUE(engine.view.messages.empty());
}

struct ColourTextCase
{
    const char* text;
    unsigned char r, g, b;
};

class ColourText : public ::testing::TestWithParam<ColourTextCase>
{
};

TEST_P(ColourText, ReadsThreeNumbersOrGivesBlack)
{
    const ColourTextCase c = GetParam();
    const wxColour colour = MvColourFromString(c.text);
    EXPECT_EQ(colour.Red(), c.r);
    EXPECT_EQ(colour.Green(), c.g);
    EXPECT_EQ(colour.Blue(), c.b);
    EXPECT_EQ(colour.Alpha(), 255);
}

// 300 keeps its low byte, 300 - 256 = 44, and "12px" counts as 12 because the characters after the
// digits are ignored. Two or four numbers make the whole colour black, not just the missing or
// extra part.
INSTANTIATE_TEST_SUITE_P(Texts, ColourText,
                         ::testing::Values(ColourTextCase{"10 20 30", 10, 20, 30},
                                           ColourTextCase{"  10   20 30 ", 10, 20, 30},
                                           ColourTextCase{"1 2", 0, 0, 0}, ColourTextCase{"1 2 3 4", 0, 0, 0},
                                           ColourTextCase{"300 0 0", 44, 0, 0},
                                           ColourTextCase{"a b c", 0, 0, 0},
                                           ColourTextCase{"12px 7 9", 12, 7, 9}, ColourTextCase{"", 0, 0, 0}));

TEST(ColourText, WritesThreeNumbers) { EXPECT_EQ(MvColourToString(wxColour(1, 22, 255)), "1 22 255"); }

TEST(ListSorting, LowerCasedAscendingForOneAndDescendingOtherwise)
{
    MvTesting::MvScopedConsoleEngine engine;  // the name table
    const MvName apple("apple");
    const MvName banana("Banana");
    const auto a = reinterpret_cast<wxIntPtr>(&apple);
    const auto b = reinterpret_cast<wxIntPtr>(&banana);
    // By bytes 'B' (66) would sort before 'a' (97); lower-cased, apple comes before banana. The
    // third argument is the direction, 1 for ascending.
    EXPECT_LT(MvCompareNamesForSort(a, b, 1), 0);
    EXPECT_GT(MvCompareNamesForSort(a, b, 0), 0);

    const MvString upper("ZED");
    const MvString lower("zed");
    EXPECT_EQ(MvCompareStringsForSort(reinterpret_cast<wxIntPtr>(&upper), reinterpret_cast<wxIntPtr>(&lower), 1), 0);
}

// Rows without data go last in both directions, and every pair compares
// the opposite way round, so the list's sort has one answer.
TEST(ListSorting, RowsWithoutDataSortLastInEitherDirection)
{
    MvTesting::MvScopedConsoleEngine engine;  // the name table
    const MvName names[] = {MvName("cherry"), MvName("Apple"), MvName("banana")};
    const MvString strings[] = {MvString("cherry"), MvString("Apple"), MvString("banana")};
    const struct
    {
        const char* kind;
        int(wxCALLBACK* compare)(wxIntPtr, wxIntPtr, wxIntPtr);
        std::vector<wxIntPtr> items;  // cherry, Apple, banana
    } cases[] = {
        {"names", MvCompareNamesForSort,
         {reinterpret_cast<wxIntPtr>(&names[0]), reinterpret_cast<wxIntPtr>(&names[1]),
          reinterpret_cast<wxIntPtr>(&names[2])}},
        {"strings", MvCompareStringsForSort,
         {reinterpret_cast<wxIntPtr>(&strings[0]), reinterpret_cast<wxIntPtr>(&strings[1]),
          reinterpret_cast<wxIntPtr>(&strings[2])}},
    };
    for (const auto& c : cases)
        for (const wxIntPtr direction : {wxIntPtr{1}, wxIntPtr{0}})
        {
            SCOPED_TRACE(std::string(c.kind) + (direction == 1 ? " ascending" : " descending"));
            const wxIntPtr cherry = c.items[0], apple = c.items[1], banana = c.items[2];
            std::vector<wxIntPtr> rows = {0, cherry, 0, apple, banana, 0};
            // Covers a row against itself too: both sides are then the same call, whose result can
            // be neither below nor above 0 and so must be 0.
            for (const wxIntPtr x : rows)
                for (const wxIntPtr y : rows)
                    EXPECT_EQ(c.compare(x, y, direction) < 0, c.compare(y, x, direction) > 0);
            std::stable_sort(rows.begin(), rows.end(),
                             [&](wxIntPtr x, wxIntPtr y) { return c.compare(x, y, direction) < 0; });
            // Descending reverses the named rows but not the empty ones; negating the ascending
            // result would bring the three zeros to the front.
            const std::vector<wxIntPtr> expected =
                direction == 1 ? std::vector<wxIntPtr>{apple, banana, cherry, 0, 0, 0}
                               : std::vector<wxIntPtr>{cherry, banana, apple, 0, 0, 0};
            EXPECT_EQ(rows, expected);
        }
}

}  // namespace
