// Outside names in the dialogs' command lines: quoted, refused when the
// grammar cannot hold them, "|" lists refusing "|" inside an item, and an
// action with a refused line sending nothing; UTF-8 names kept byte for byte
// across the toolkit's texts.

#include <gtest/gtest.h>

#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/dialogs/MvDialogCommandLine.h"
#include "ui/dialogs/MvDialogText.h"
#include "ui/dialogs/MvListSortDirection.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;

// Checks the small helpers the dialogs share for text: building a command line, sending a set of
// lines, converting names to and from the toolkit's strings, and sorting lists. A line remembers
// that a value was refused, and the sending function looks at that before the engine gets
// anything. The first two tests run through tables of cases; the others are traced step by step.
TEST(DialogCommandLine, QuotesOrRefusesEachValue)
{
    struct Case
    {
        std::string value;
        bool refused;
        std::string text;
    };
    // Spaces and UTF-8 bytes are fine inside quotes. A double quote, a semicolon or a line break
    // is refused.
    const std::vector<Case> cases = {
        {"Mouth", false, "nodeGroup -create -group \"Mouth\""},
        {"Two words", false, "nodeGroup -create -group \"Two words\""},
        {"L\xC3\xA4" "cheln", false, "nodeGroup -create -group \"L\xC3\xA4" "cheln\""},
        {"say \"hi\"", true, ""},
        {"a;b", true, ""},
        {"line\nbreak", true, ""},
    };
    for (const Case& c : cases)
    {
        MvDialogCommandLine line("nodeGroup -create");
        line.Quoted("-group", c.value);
        EXPECT_EQ(line.IsRefused(), c.refused) << c.value;
        // A refused value leaves the text as it was, without even the option's name, and the value
        // is kept so that it can be reported.
        EXPECT_EQ(line.GetText(), c.refused ? "nodeGroup -create" : c.text);
        EXPECT_EQ(line.GetRefusedValue(), c.refused ? c.value : "");
    }
}

TEST(DialogCommandLine, ListsJoinWithBarsAndRefuseBarsInsideAnItem)
{
    struct Case
    {
        std::vector<std::string> items;
        bool refused;
        std::string text;
    };
    // "Lip|Upper" would read back as two items, so it is refused, as is an empty item. One bad
    // item is enough to refuse the whole list.
    const std::vector<Case> cases = {
        {{"Jaw", "Lip"}, false, "x -nodes \"Jaw|Lip\""},
        {{"Jaw"}, false, "x -nodes \"Jaw\""},
        {{"Jaw", "Lip|Upper"}, true, ""},
        {{"Jaw", ""}, true, ""},
        {{"Jaw", "Li\"p"}, true, ""},
    };
    for (const Case& c : cases)
    {
        MvDialogCommandLine line("x");
        line.QuotedList("-nodes", c.items);
        EXPECT_EQ(line.IsRefused(), c.refused);
        // The text is compared for accepted lists alone; the table leaves it blank for the refused
        // ones.
        if (!c.refused)
        {
            EXPECT_EQ(line.GetText(), c.text);
        }
    }
}

TEST(DialogCommandLine, AnActionWithARefusedLineSendsNothing)
{
    MvRecordingCommandEngine engine;
    std::vector<MvDialogCommandLine> lines{MvDialogCommandLine("batch")};
    lines.push_back(MvDialogCommandLine("anim -remove").Quoted("-name", "ok"));
    lines.push_back(MvDialogCommandLine("anim -remove").Quoted("-name", "bad\"name"));
    lines.emplace_back("execBatch");
    // The refused line is the third of four, yet "batch" is not recorded either: the lines are
    // checked before the first one is sent.
    EXPECT_FALSE(MvSendDialogLines(&engine, lines));
    EXPECT_TRUE(engine.lines.empty());

    // Index 2 is the refused line; the remaining three go out in their order.
    lines.erase(lines.begin() + 2);
    EXPECT_TRUE(MvSendDialogLines(&engine, lines));
    EXPECT_EQ(engine.lines, (std::vector<std::string>{"batch", "anim -remove -name \"ok\"", "execBatch"}));
    EXPECT_FALSE(MvSendDialogLines(nullptr, lines));
    // An engine that reports failure makes the whole send return false, just as a null engine
    // does.
    engine.succeed = false;
    EXPECT_FALSE(MvSendDialogLines(&engine, lines));
}

TEST(DialogText, NamesOutsideAsciiComeBackUnchanged)
{
    // Besides two-byte characters the names cover a three-byte one, plain ASCII and the empty
    // string.
    for (const std::string name : {"L\xC3\xA4" "cheln", "\xC3\x84" "chz", "\xE5\x8F\xA3", "plain", ""})
    {
        const wxString shown = MvToDialogText(name);
        EXPECT_EQ(MvFromDialogText(shown), name);
    }
    // The name has 8 bytes but 7 characters, so this holds only if the text is decoded as UTF-8
    // and not taken byte by byte.
    EXPECT_EQ(MvToDialogText(std::string("L\xC3\xA4" "cheln")).length(), 7u);
}

TEST(ListSortDirection, StartsAscendingFlipsAndSortsIgnoringCaseStably)
{
    MvListSortDirection direction;
    // Each call returns the current direction and flips it for the next one.
    EXPECT_TRUE(direction.TakeAscending());
    EXPECT_FALSE(direction.TakeAscending());
    EXPECT_TRUE(direction.TakeAscending());

    std::vector<std::string> texts{"bone_c", "Bone_B", "apple", "BONE_B", "Zed"};
    MvSortTextsIgnoringCase(texts, true);
    // "Bone_B" and "BONE_B" are equal when case is ignored, so they keep the order they came in.
    EXPECT_EQ(texts, (std::vector<std::string>{"apple", "Bone_B", "BONE_B", "bone_c", "Zed"}));
    // Descending is not the ascending list reversed: the two equal names still stand in their
    // earlier order, where a plain reversal would swap them.
    MvSortTextsIgnoringCase(texts, false);
    EXPECT_EQ(texts, (std::vector<std::string>{"Zed", "bone_c", "Bone_B", "BONE_B", "apple"}));
}

}  // namespace
}  // namespace MvTesting
