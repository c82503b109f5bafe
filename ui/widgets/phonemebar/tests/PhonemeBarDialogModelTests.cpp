// What the two dialogs of the phoneme bar decide without their windows:
// the change-phoneme list (sorted symbols, the match by text, no choice
// before a selection) and the options' working copy (Apply's state,
// Restore Defaults keeping the score flag).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/MvStudioOptions.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/core/MvUtf8.h"
#include "ui/widgets/phonemebar/MvChangePhonemeChoices.h"
#include "ui/widgets/phonemebar/MvPhonemeBarOptionsModel.h"
#include "ui/widgets/phonemebar/MvPhonemeSymbols.h"

using namespace KelbruEnt::Mien;

namespace {

// Builds the expected text by the same trip through UTF-8 that the expected example words take
// below, so symbols outside ASCII compare as equal strings.
wxString Symbol(int32_t v, int alphabet)
{
    return wxString::FromUTF8(MvWideToUtf8(MvPhonemeSymbol(v, alphabet)).GetData());
}

TEST(ChangePhonemeChoices, SixtyFiveSymbolsInSortedOrder)
{
    for (int alphabet : {0, 1, 2})
    {
        const MvChangePhonemeChoices choices(alphabet);
        const std::vector<wxString>& items = choices.GetItems();
        ASSERT_EQ(items.size(), 65u) << alphabet;
        // The comparison is a strict "less than", so two equal neighbours still count as sorted.
        // That matters because an alphabet may give one symbol to several phonemes.
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end(),
                                   [](const wxString& a, const wxString& b) { return a.Cmp(b) < 0; }));
        // A repeated symbol is found here even if one of its copies is missing; the size check
        // above is what covers the copies.
        for (int32_t v = 0; v < kMvNumPhonemes; ++v)
            EXPECT_NE(std::find(items.begin(), items.end(), Symbol(v, alphabet)), items.end()) << v;
    }
}

TEST(ChangePhonemeChoices, TheTextChoosesThePhonemeTheSmallerValueWhenSymbolsRepeat)
{
    int repeats = 0;
    for (int alphabet : {0, 1, 2})
    {
        MvStudioOptions::SetPhoneticAlphabet(alphabet);
        // Values are visited in rising order and emplace leaves an existing key alone, so each
        // symbol ends up with the smallest phoneme value that uses it.
        std::map<wxString, int32_t> first;
        for (int32_t v = 0; v < kMvNumPhonemes; ++v)
            first.emplace(Symbol(v, alphabet), v);
        repeats += kMvNumPhonemes - static_cast<int>(first.size());
        for (const auto& [symbol, value] : first)
        {
            // A new object for each symbol, so that HasChoice can be seen false before the text is
            // matched.
            MvChangePhonemeChoices choices(alphabet);
            EXPECT_FALSE(choices.HasChoice());
            ASSERT_TRUE(choices.SelectText(symbol));
            EXPECT_EQ(choices.GetChosen(), value) << alphabet << " " << symbol;
            EXPECT_EQ(choices.GetExample(),
                      wxString::FromUTF8(
                          MvWideToUtf8(MvGetPhonemeInfo(static_cast<MvPhoneme>(value)).sampleWords).GetData()));
        }
    }
    // The alphabet is a static setting shared by the whole test program, so it goes back to 0 for
    // whatever runs next.
    MvStudioOptions::SetPhoneticAlphabet(0);
    MvChangePhonemeChoices choices(0);
    EXPECT_FALSE(choices.SelectText("no such symbol"));
    EXPECT_FALSE(choices.HasChoice()) << "an unknown text changes nothing";
    EXPECT_EQ(choices.GetExample(), "");
    // Only writes the count of repeated symbols into the test report; nothing is checked against
    // it.
    RecordProperty("repeatedSymbols", repeats);
}

TEST(PhonemeBarOptionsModel, ApplyIsOffUntilACheckBoxOrAColourChanges)
{
    MvPhonemeColourTable table;
    MvInitPhonemeColourTable(table);
    MvPhonemeBarDisplayFlags flags;
    MvPhonemeBarOptionsModel model;
    model.Init(table, flags);
    ASSERT_EQ(model.GetNames().size(), 15u);
    EXPECT_EQ(model.GetNames().front(), "Vowel");
    EXPECT_EQ(model.GetNames().back(), "Current Time Highlight");
    EXPECT_FALSE(model.IsApplyEnabled());
    // The table is passed as the source of the default colours. Restoring them does not by itself
    // count as a change for Apply.
    model.RestoreDefaults(table);
    EXPECT_FALSE(model.IsApplyEnabled()) << "Restore Defaults alone";
    // Rows are counted from 0 but stand for table entries from 1: row 0, "Vowel", is table[1], as
    // the checks after ApplyTo show.
    model.SetColour(0, wxColour(1, 2, 3));
    EXPECT_TRUE(model.IsApplyEnabled());
    model.ApplyTo(table, flags);
    EXPECT_FALSE(model.IsApplyEnabled());
    EXPECT_EQ(table[1].colour, wxColour(1, 2, 3));
    EXPECT_EQ(table[1].defaultColour, wxColour(51, 120, 189)) << "defaults never change";
    model.OnOptionChanged();
    EXPECT_TRUE(model.IsApplyEnabled());
    // A row out of range is ignored when written and reads back as black.
    model.SetColour(99, wxColour(1, 1, 1));  // no such row
    EXPECT_EQ(model.GetColour(99), wxColour(0, 0, 0));
}

TEST(PhonemeBarOptionsModel, RestoreDefaultsKeepsTheScoreFlagAndReachesTheBarOnlyWhenApplied)
{
    MvPhonemeColourTable table;
    MvInitPhonemeColourTable(table);
    // Every colour is moved away from its default, again from entry 1, so a restored colour can be
    // told from one that was never touched.
    for (uint32_t k = 1; k < table.Length(); ++k)
        table[k].colour = wxColour(9, 9, 9);
    MvPhonemeBarDisplayFlags flags;
    // The first two flags start as the opposite of what Restore Defaults sets, and the third must
    // survive it.
    flags.useUserColours = false;
    flags.ungroupedPhonsFillBar = true;
    flags.showScores = true;
    MvPhonemeBarOptionsModel model;
    model.Init(table, flags);
    model.RestoreDefaults(table);
    EXPECT_EQ(table[8].colour, wxColour(9, 9, 9)) << "nothing reaches the bar yet";
    model.ApplyTo(table, flags);
    for (uint32_t k = 1; k < table.Length(); ++k)
        EXPECT_EQ(table[k].colour, table[k].defaultColour) << k;
    EXPECT_TRUE(flags.useUserColours);
    EXPECT_FALSE(flags.ungroupedPhonsFillBar);
    EXPECT_TRUE(flags.showScores) << "as the user left it";
}

}  // namespace
