// The validator's list value without a window: which items a value names
// and how selected texts join.

#include <gtest/gtest.h>

#include <wx/arrstr.h>

#include "ui/controls/MvConsoleVarValidator.h"

using namespace KelbruEnt::Mien;

namespace
{

// Checks the two static conversions between a bar-separated value and a list's items; the lookup
// is passed in as a function, so a plain string array takes the control's place.
TEST(ConsoleVarListValue, TokensSelectTheItemsTheyNameAndOthersAreIgnored)
{
    wxArrayString items;
    items.push_back("Wav");
    items.push_back("Ogg");
    items.push_back("Flac");
    // Index compares whole strings and gives wxNOT_FOUND when none match, so "Wa" does not pick
    // "Wav" and the empty tokens of "||" pick nothing. A repeated token gives its index twice.
    const auto find = [&](const wxString& token) { return items.Index(token, /*caseSensitive=*/false); };
    struct Case
    {
        const char* value;
        std::vector<int> items;
    } cases[] = {
        {"", {}},
        {"Wav", {0}},
        {"wav|FLAC", {0, 2}},
        {"mp3|Ogg|", {1}},
        {"||", {}},
        {"Flac|Flac", {2, 2}},
        {"Wa|Oggs", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MvConsoleVarValidator::ListItemsNamed(c.value, find), c.items) << c.value;
}

TEST(ConsoleVarListValue, SelectedTextsJoinWithABarBetweenThem)
{
    wxArrayString texts;
    EXPECT_EQ(MvConsoleVarValidator::JoinListValue(texts), "");
    texts.push_back("a");
    EXPECT_EQ(MvConsoleVarValidator::JoinListValue(texts), "a");
    texts.push_back("b c");
    texts.push_back("d");
    EXPECT_EQ(MvConsoleVarValidator::JoinListValue(texts), "a|b c|d");
}

}  // namespace
