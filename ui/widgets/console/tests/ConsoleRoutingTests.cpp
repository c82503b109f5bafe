// Which tab a level reaches, the fixed tabs and the decoding of console
// text.

#include <gtest/gtest.h>

#include <string>

#include "ui/widgets/console/MvConsoleRouting.h"
#include "ui/widgets/console/MvConsoleText.h"

namespace {

using namespace KelbruEnt::Mien;

TEST(ConsoleRouting, LevelsByTable)
{
    // Levels without a tab of their own, below 0 or above 4, fall to Info just as 0 does.
    const std::pair<int, MvConsoleTab> rows[] = {
        {0, MvConsoleTab::Info},     {1, MvConsoleTab::Commands}, {2, MvConsoleTab::Warnings},
        {3, MvConsoleTab::Errors},   {4, MvConsoleTab::Errors},   {5, MvConsoleTab::Info},
        {7, MvConsoleTab::Info},     {-1, MvConsoleTab::Info},
    };
    for (const auto& [level, tab] : rows)
        EXPECT_EQ(MvConsoleTabForLevel(level), tab) << level;
}

TEST(ConsoleRouting, FixedTabsInOrderWithStampsOnAllButGeneral)
{
    const auto& tabs = MvConsoleTabs();
    const char* captions[] = {"General", "Commands", "Info", "Warnings", "Errors"};
    for (size_t i = 0; i < tabs.size(); ++i)
    {
        EXPECT_STREQ(tabs[i].caption, captions[i]);
        // The position must equal the enum value, since the widget finds its views by that value.
        EXPECT_EQ(static_cast<size_t>(tabs[i].tab), i);
        EXPECT_EQ(tabs[i].timestamps, i != 0);
    }
}

TEST(ConsoleText, NarrowMessagesAreUtf8)
{
    // The literal is split after \x9F because the following e would be read as another hex digit.
    const wxString text = MvConsoleTextFromNarrow(MvString("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC"));
    EXPECT_EQ(text, wxString::FromUTF8("Grüße €"));
    // Eleven bytes decode to seven characters; widening byte by byte would give eleven.
    EXPECT_EQ(text.length(), 7u);
    // A stray byte becomes one replacement character, the rest survives.
    EXPECT_EQ(MvConsoleTextFromNarrow(MvString("a\xFF" "b")), wxString::FromUTF8("a\xEF\xBF\xBD" "b"));
    // The two middle units are a surrogate pair for one character, U+1F600, which takes four bytes
    // in UTF-8. The 0 ends the string.
    const char16_t wide[] = {u'x', 0xD83D, 0xDE00, 0};
    EXPECT_EQ(MvConsoleTextFromWide(MvWString(wide)), wxString::FromUTF8("x\xF0\x9F\x98\x80"));
}

}  // namespace
