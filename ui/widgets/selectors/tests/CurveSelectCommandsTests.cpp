// The curve selector's command lines, batches and refusals, the owner box's
// three states, the controls' enabling and the rename check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/widgets/selectors/MvAnimSelectCommands.h"
#include "ui/widgets/selectors/MvCurveSelectCommands.h"
#include "ui/widgets/selectors/MvCurveSelectControls.h"

namespace {

using namespace KelbruEnt::Mien;

using Lines = std::vector<std::string>;

// Members are constructed in the order declared, so the engine has to stand before the commands
// that are built on it.
class CurveCommands : public ::testing::Test
{
protected:
    MvRecordingCommandEngine engine;
    MvCurveSelectCommands commands{engine, "Default", "talk"};
};

TEST_F(CurveCommands, SelectionJoinsNamesInOrderOrClears)
{
    EXPECT_TRUE(commands.SendSelection({"jaw", "lip_l", "lip_r"}));
    // An empty selection is an action of its own: it sends -clear and succeeds, unlike an empty
    // Remove, which sends nothing and returns false.
    EXPECT_TRUE(commands.SendSelection({}));
    EXPECT_EQ(engine.lines, (Lines{"select -type \"curve\" -names \"jaw|lip_l|lip_r\"", "select -type \"curve\" -clear"}));
}

TEST_F(CurveCommands, OneEditRunsAloneSeveralInABatch)
{
    struct Row
    {
        const char* what;
        // The action receives its commands as an argument, so the loop can run each row against a
        // fresh engine and see that row's lines alone.
        std::function<bool(MvCurveSelectCommands&)> action;
        Lines lines;
    };
    // A single edit goes out bare. From two on, "batch" opens and "execBatch" closes the group,
    // with a flag that names the kind of edit: -editedcurves, -addedcurves or -removedcurves. The
    // text is compared exactly, including the place of -edit before -group and of -add and -remove
    // after -anim.
    const Row rows[] = {
        {"one owner edit", [](MvCurveSelectCommands& c) { return c.SetOwner({"jaw"}, MvCurveOwner::User); },
         {"curve -edit -group \"Default\" -anim \"talk\" -name \"jaw\" -owner \"user\""}},
        {"two owner edits",
         [](MvCurveSelectCommands& c) { return c.SetOwner({"jaw", "blink"}, MvCurveOwner::Analysis); },
         {"batch", "curve -edit -group \"Default\" -anim \"talk\" -name \"jaw\" -owner \"analysis\"",
          "curve -edit -group \"Default\" -anim \"talk\" -name \"blink\" -owner \"analysis\"",
          "execBatch -editedcurves"}},
        {"one add", [](MvCurveSelectCommands& c) { return c.Add({"smile"}); },
         {"curve -group \"Default\" -anim \"talk\" -add -name \"smile\" -owner \"user\""}},
        {"two adds", [](MvCurveSelectCommands& c) { return c.Add({"smile", "frown"}); },
         {"batch", "curve -group \"Default\" -anim \"talk\" -add -name \"smile\" -owner \"user\"",
          "curve -group \"Default\" -anim \"talk\" -add -name \"frown\" -owner \"user\"", "execBatch -addedcurves"}},
        {"one remove", [](MvCurveSelectCommands& c) { return c.Remove({"jaw"}); },
         {"curve -group \"Default\" -anim \"talk\" -remove -name \"jaw\""}},
        {"three removes", [](MvCurveSelectCommands& c) { return c.Remove({"a", "b", "c"}); },
         {"batch", "curve -group \"Default\" -anim \"talk\" -remove -name \"a\"",
          "curve -group \"Default\" -anim \"talk\" -remove -name \"b\"",
          "curve -group \"Default\" -anim \"talk\" -remove -name \"c\"", "execBatch -removedcurves"}},
        {"rename", [](MvCurveSelectCommands& c) { return c.Rename("jaw", "Jaw Open"); },
         {"curve -group \"Default\" -anim \"talk\" -rename -name \"jaw\" -newname \"Jaw Open\""}},
        {"copy", [](MvCurveSelectCommands& c) { return c.Copy(); }, {"curve -copy"}},
        {"paste", [](MvCurveSelectCommands& c) { return c.Paste(true); }, {"curve -paste"}},
        {"paste without copied curves", [](MvCurveSelectCommands& c) { return c.Paste(false); }, {}},
        {"nothing to remove", [](MvCurveSelectCommands& c) { return c.Remove({}); }, {}},
    };
    for (const Row& row : rows)
    {
        MvRecordingCommandEngine recorded;
        MvCurveSelectCommands built(recorded, "Default", "talk");
        // The return value tells whether a line was sent, so the expected lines also give the
        // expected result: false for the two rows with none.
        EXPECT_EQ(row.action(built), !row.lines.empty()) << row.what;
        EXPECT_EQ(recorded.lines, row.lines) << row.what;
    }
}

TEST_F(CurveCommands, AnUnsafeNameRefusesTheWholeAction)
{
    // Inside -name "..." the first quote of this text would end the argument, and the line would
    // read -name "jaw" -owner "analysis" with the real owner after it. In a selection "a|b" would
    // likewise count as two names, since the bar separates them.
    const std::string quote = "jaw\" -owner \"analysis";
    const Lines unsafe = {quote, "a|b", "", "semi;colon", std::string("new\nline")};
    for (const std::string& name : unsafe)
    {
        // The good name comes first on purpose. If names were checked one at a time while sending,
        // "batch" or the edit for "ok" would already be recorded, and the check for an empty
        // engine at the end would fail.
        EXPECT_FALSE(commands.SendSelection({"ok", name})) << name;
        EXPECT_FALSE(commands.SetOwner({"ok", name}, MvCurveOwner::User)) << name;
        EXPECT_FALSE(commands.Add({"ok", name})) << name;
        EXPECT_FALSE(commands.Remove({"ok", name})) << name;
        EXPECT_FALSE(commands.Rename("ok", name)) << name;
        EXPECT_FALSE(commands.Rename(name, "ok")) << name;
    }
    MvRecordingCommandEngine other;
    // Constructing with a bad group name raises no error; the refusal comes when an action is
    // asked for.
    MvCurveSelectCommands badGroup(other, "Def\"ault", "talk");
    EXPECT_FALSE(badGroup.Remove({"jaw"}));
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_TRUE(other.lines.empty());
}

TEST_F(CurveCommands, ABatchIsClosedEvenWhenAnEditFails)
{
    // The engine still records lines while it reports failure. The closing line must be the last
    // one even then, so that no batch stays open, and the action as a whole still returns false.
    engine.succeed = false;
    EXPECT_FALSE(commands.Remove({"a", "b"}));
    EXPECT_EQ(engine.lines.back(), "execBatch -removedcurves");
}

TEST(CurveRename, EmptyDuplicateOrRename)
{
    const Lines listed = {"jaw", "Blink"};
    // An empty name means there is nothing to do, which is kept apart from the duplicate that the
    // user has to be told about.
    EXPECT_EQ(MvCheckCurveRename("", listed), MvCurveRenameCheck::Nothing);
    EXPECT_EQ(MvCheckCurveRename("Blink", listed), MvCurveRenameCheck::Duplicate);
    // The comparison is exact: case differences are the command's business.
    EXPECT_EQ(MvCheckCurveRename("blink", listed), MvCurveRenameCheck::Rename);
}

TEST(CurveOwnerBox, ThreeStatesFromTheSelectedRows)
{
    EXPECT_EQ(MvOwnerBoxStateFor({}), MvOwnerBoxState::Unchecked);
    EXPECT_EQ(MvOwnerBoxStateFor({false, false}), MvOwnerBoxState::Unchecked);
    EXPECT_EQ(MvOwnerBoxStateFor({true, true}), MvOwnerBoxState::Checked);
    // One differing row is enough for the third state; the majority doesn't count.
    EXPECT_EQ(MvOwnerBoxStateFor({true, false, true}), MvOwnerBoxState::Undetermined);
}

TEST(CurveSelectControls, EnablingByTable)
{
    struct Row
    {
        bool animation;
        size_t selected;
        bool copied;
        // list, add, rename, remove, copy, paste, owner
        std::vector<bool> expected;
    };
    // Without an animation all seven are off, even with rows selected and curves copied. Rename
    // needs exactly one selected row, while remove, copy and owner accept two as well.
    const Row rows[] = {
        {false, 0, true, {false, false, false, false, false, false, false}},
        {false, 2, true, {false, false, false, false, false, false, false}},
        {true, 0, false, {true, true, false, false, false, false, false}},
        {true, 1, false, {true, true, true, true, true, false, true}},
        {true, 2, true, {true, true, false, true, true, true, true}},
    };
    for (const Row& row : rows)
    {
        const MvCurveSelectControls c = MvCurveSelectControlsFor(row.animation, row.selected, row.copied);
        // The order of the fields has to match the order of the columns in the table, as a vector
        // of bools carries no names. A new control needs a place in both.
        EXPECT_EQ((std::vector<bool>{c.list, c.add, c.rename, c.remove, c.copy, c.paste, c.owner}), row.expected)
            << row.animation << " " << row.selected << " " << row.copied;
    }
}

TEST(AnimSelectCommands, NamesGoInQuotedOrNotAtAll)
{
    MvString line;
    ASSERT_TRUE(MvBuildSelectAnimGroupCommand("Crowd Shots", line));
    EXPECT_STREQ(line.GetData(), "select -type \"animgroup\" -names \"Crowd Shots\"");
    // The same string is passed again and must hold just the second command: the builder replaces
    // the text and doesn't append.
    ASSERT_TRUE(MvBuildCreateAnimGroupCommand("Crowd", line));
    EXPECT_STREQ(line.GetData(), "animGroup -create -group \"Crowd\"");
    for (const char* bad : {"", "a|b", "x\" -names \"y", "a;b"})
    {
        MvString refused("unchanged");
        EXPECT_FALSE(MvBuildSelectAnimCommand(bad, refused)) << bad;
        // A refusal leaves the caller's string as it was, so output is written only once the name
        // has passed.
        EXPECT_STREQ(refused.GetData(), "unchanged");
        std::vector<MvString> lines;
        EXPECT_FALSE(MvBuildRestoreSelectionCommands("Default", bad, lines)) << bad;
        // The group "Default" is good and only the animation is bad, yet no line for the group
        // remains: both names are checked before the list is filled.
        EXPECT_TRUE(lines.empty());
    }
}

}  // namespace
