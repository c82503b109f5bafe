// The animation manager's rules: the opening state, the enable rules, and
// the lines each action sends (one batch per action where several go out).

#include <gtest/gtest.h>

#include "DialogsTesting.h"
#include "ui/dialogs/MvAnimManagerModel.h"

namespace MvTesting {
namespace {

using Mien::MvAnimManagerModel;
using Mien::MvAnimManagerRefresh;
using Mien::MvAnimTransfer;

// Adds an actor with the groups Default, Speech and Empty to the shared fixture, whose own set-up
// runs first. The tests drive the model with selection counts and names, then compare the command
// lines kept in engine.lines and the prompts kept in toolkit.calls. toolkit.answer and
// toolkit.text supply the user's replies.
class AnimManager : public DialogsFixture
{
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        MakeRealisticActor();
    }
};

TEST_F(AnimManager, OpensOnTheSelectedGroupWithEveryActionButtonOff)
{
    // Set before Start, which takes the primary group from the session's selection. The secondary
    // side opens on the first group instead.
    ASSERT_TRUE(Mien::MvSessionProxy::SetSelectedAnimGroup(Mien::MvName("Speech")));
    MvAnimManagerModel model(actor, &engine);
    model.Start();
    EXPECT_EQ(model.GetGroupNames(), (Lines{"Default", "Speech", "Empty"}));
    EXPECT_EQ(model.GetPrimaryGroup(), "Speech");
    EXPECT_EQ(model.GetSecondaryGroup(), "Default");
    const Mien::MvAnimManagerButtons& b = model.GetButtons();
    // Deleting a group depends on the group alone, so it is on with no animation selected. The
    // other buttons wait for a selection.
    EXPECT_TRUE(b.deleteGroup);
    EXPECT_FALSE(b.rename || b.deleteAnimations || b.curveManager || b.moveToPrimary || b.moveToSecondary ||
                 b.copyToPrimary || b.copyToSecondary);
}

TEST_F(AnimManager, EnableRulesFollowTheSelectionsAndTheGroups)
{
    MvAnimManagerModel model(actor, &engine);
    model.Start();
    // Only Default on both sides: no transfer, no delete.
    EXPECT_EQ(model.GetPrimaryGroup(), "Default");
    // The argument is the number of selected animations, not an index. Even with one selected, a
    // transfer stays off while both sides show the same group.
    model.OnPrimarySelectionChanged(1);
    EXPECT_FALSE(model.GetButtons().moveToSecondary);
    EXPECT_FALSE(model.GetButtons().deleteGroup);
    EXPECT_TRUE(model.GetButtons().rename);

    struct Case
    {
        int32_t primary;
        int32_t secondary;
        bool rename, remove, toSecondary, toPrimary;
    };
    model.OnSecondaryGroupSelected("Speech");
    // Rename needs exactly one primary animation, so the row with two turns it off. Delete and the
    // curve manager follow the primary count alone. Each transfer direction follows the count on
    // the side it takes from, which is why the last row allows both.
    for (const Case& c : std::vector<Case>{{1, 0, true, true, true, false},
                                           {2, 0, false, true, true, false},
                                           {0, 1, false, false, false, true},
                                           {2, 3, false, true, true, true}})
    {
        model.OnPrimarySelectionChanged(c.primary);
        model.OnSecondarySelectionChanged(c.secondary);
        const Mien::MvAnimManagerButtons& b = model.GetButtons();
        EXPECT_EQ(b.rename, c.rename);
        EXPECT_EQ(b.deleteAnimations, c.remove);
        EXPECT_EQ(b.curveManager, c.remove);
        EXPECT_EQ(b.moveToSecondary && b.copyToSecondary, c.toSecondary);
        EXPECT_EQ(b.moveToPrimary && b.copyToPrimary, c.toPrimary);
    }
    // Choosing a secondary group turns the primary side's three buttons off.
    model.OnSecondaryGroupSelected("Empty");
    EXPECT_FALSE(model.GetButtons().rename || model.GetButtons().deleteAnimations);
    // The primary count of 2 from the last row still holds, so moving to the newly chosen group
    // stays possible.
    EXPECT_TRUE(model.GetButtons().moveToSecondary);
}

TEST_F(AnimManager, DeletingGroupsAsksAndBatches)
{
    MvAnimManagerModel model(actor, &engine);
    model.Start();
    // The default group is refused with a box and nothing sent.
    EXPECT_EQ(model.DeleteGroup({"talk", "blink"}), MvAnimManagerRefresh::None);
    EXPECT_TRUE(engine.lines.empty());
    // Stops the test here if no box was shown, since back() on an empty list is undefined.
    ASSERT_FALSE(toolkit.calls.empty());
    EXPECT_NE(toolkit.calls.back().find("Logic Error!|You cannot delete the default animation group!"),
              std::string::npos);

    // An empty group goes with one line, without a question.
    model.OnPrimaryGroupSelected("Empty");
    toolkit.calls.clear();
    EXPECT_EQ(model.DeleteGroup({}), MvAnimManagerRefresh::Everything);
    EXPECT_EQ(engine.lines, (Lines{"animGroup -remove -group \"Empty\""}));
    EXPECT_TRUE(toolkit.calls.empty());
    // The deleted group was the primary one, so the model falls back to Default, and with it the
    // delete button goes off.
    EXPECT_EQ(model.GetPrimaryGroup(), "Default");
    EXPECT_FALSE(model.GetButtons().deleteGroup);

    // The selected group with animations: confirmation, then one batch.
    ASSERT_TRUE(Mien::MvSessionProxy::SetSelectedAnimGroup(Mien::MvName("Speech")));
    model.OnPrimaryGroupSelected("Speech");
    model.OnSecondaryGroupSelected("Speech");
    // Drops the line from the first deletion, so that the check after the No answer sees only what
    // this attempt sent.
    engine.lines.clear();
    toolkit.answer = Mien::MBR_No;
    EXPECT_EQ(model.DeleteGroup({"Hello", "bye"}), MvAnimManagerRefresh::None);
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_NE(toolkit.calls.back().find("Confirmation|This will delete all of the animations in the group.  Are you "
                                        "sure?"),
              std::string::npos);
    toolkit.answer = Mien::MBR_Yes;
    EXPECT_EQ(model.DeleteGroup({"Hello", "bye"}), MvAnimManagerRefresh::Everything);
    // The order matters: the selection moves away first, then the animations go one by one, then
    // the group that held them, and a single execBatch closes the batch.
    EXPECT_EQ(engine.lines, (Lines{"batch", "select -type \"animgroup\" -names \"Default\"",
                                   "anim -remove -group \"Speech\" -name \"Hello\"",
                                   "anim -remove -group \"Speech\" -name \"bye\"",
                                   "animGroup -remove -group \"Speech\"", "execBatch -editednodes -removedcurves"}));
    // The secondary side showed the deleted group: back to the first.
    EXPECT_EQ(model.GetSecondaryGroup(), "Default");
}

TEST_F(AnimManager, NewGroupRenameAndDelete)
{
    MvAnimManagerModel model(actor, &engine);
    model.Start();
    // An empty name from the prompt ends the action before any line is sent.
    toolkit.text = "";
    EXPECT_EQ(model.NewGroup(), MvAnimManagerRefresh::None);
    EXPECT_TRUE(engine.lines.empty());
    toolkit.text = "Gestures";
    EXPECT_EQ(model.NewGroup(), MvAnimManagerRefresh::Everything);
    EXPECT_EQ(engine.lines, (Lines{"animGroup -create -group \"Gestures\""}));
    // The new group becomes the primary one at once, and as it is not Default it can be deleted.
    EXPECT_EQ(model.GetPrimaryGroup(), "Gestures");
    EXPECT_TRUE(model.GetButtons().deleteGroup);
    // A failed create leaves the dialog as it was.
    engine.succeed = false;
    toolkit.text = "Other";
    EXPECT_EQ(model.NewGroup(), MvAnimManagerRefresh::None);
    EXPECT_EQ(model.GetPrimaryGroup(), "Gestures");
    engine.succeed = true;
    engine.lines.clear();

    // Renaming to a name the group has, in any case: a message, no line.
    model.OnPrimaryGroupSelected("Default");
    // The second name differs from "blink" only in case, so the comparison must ignore case to
    // refuse it.
    for (const char* taken : {"talk", "BLINK"})
    {
        toolkit.text = taken;
        EXPECT_EQ(model.RenameAnimation({"talk"}, {"talk", "blink"}), MvAnimManagerRefresh::None);
        EXPECT_NE(toolkit.calls.back().find("An animation by that name already exists in this group."),
                  std::string::npos);
    }
    EXPECT_TRUE(engine.lines.empty());
    toolkit.text = "speak";
    EXPECT_EQ(model.RenameAnimation({"talk"}, {"talk", "blink"}), MvAnimManagerRefresh::BothLists);
    // Two selected animations cannot share one new name: the call returns None, and the list of
    // lines below shows that it sent nothing.
    EXPECT_EQ(model.RenameAnimation({"talk", "blink"}, {"talk", "blink"}), MvAnimManagerRefresh::None);
    // A single delete still goes in a batch.
    EXPECT_EQ(model.DeleteAnimations({"blink"}), MvAnimManagerRefresh::PrimaryList);
    // Only the accepted rename and the delete appear. The rename goes out as a line of its own,
    // outside the batch.
    EXPECT_EQ(engine.lines, (Lines{"anim -rename -group \"Default\" -name \"talk\" -newname \"speak\"", "batch",
                                   "anim -remove -group \"Default\" -name \"blink\"",
                                   "execBatch -editednodes -removedcurves"}));
}

TEST_F(AnimManager, MovesAndCopiesBatchFromTwoAnimations)
{
    MvAnimManagerModel model(actor, &engine);
    model.Start();
    model.OnSecondaryGroupSelected("Speech");
    // One animation is sent as a plain line with no batch around it, unlike a single delete.
    model.Transfer(MvAnimTransfer::MoveToSecondary, {"talk"});
    EXPECT_EQ(engine.lines, (Lines{"anim -move -from \"Default\" -to \"Speech\" -name \"talk\""}));
    engine.lines.clear();
    // The second name holds a UTF-8 letter outside ASCII, to show that its bytes reach the line
    // unchanged. The literal is split because c is a hex digit and would otherwise be read as part
    // of the escape.
    model.Transfer(MvAnimTransfer::CopyToPrimary, {"Hello", "\xC3\x84" "chz"});
    // Copying to the primary side swaps the groups: Speech is now the source and Default the
    // target. In a batch every copy carries -batched, and the closing line names a changed
    // animation rather than removed curves.
    EXPECT_EQ(engine.lines, (Lines{"batch", "select -type \"animgroup\" -names \"Default\"",
                                   "anim -copy -from \"Speech\" -to \"Default\" -name \"Hello\" -batched",
                                   "anim -copy -from \"Speech\" -to \"Default\" -name \"\xC3\x84" "chz\" -batched",
                                   "execBatch -changedanimation"}));
    EXPECT_FALSE(model.GetButtons().moveToPrimary);
}

TEST_F(AnimManager, NamesTheGrammarCannotHoldSendNothing)
{
    MvAnimManagerModel model(actor, &engine);
    model.Start();
    // Names are sent between double quotes, so a quote inside one would end the argument early.
    toolkit.text = "bad \"group\"";
    EXPECT_EQ(model.NewGroup(), MvAnimManagerRefresh::None);
    model.OnSecondaryGroupSelected("Speech");
    // One name that cannot be sent stops the whole transfer: "talk" would be valid alone but is
    // not sent either.
    model.Transfer(MvAnimTransfer::MoveToSecondary, {"talk", "x;y"});
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(AnimManager, WithoutAnActorNothingIsOfferedButCreate)
{
    // A null actor is a supported state: Start leaves the group list empty, and creating or
    // deleting a group returns None.
    MvAnimManagerModel model(nullptr, &engine);
    model.Start();
    EXPECT_TRUE(model.GetGroupNames().empty());
    EXPECT_EQ(model.NewGroup(), MvAnimManagerRefresh::None);
    EXPECT_EQ(model.DeleteGroup({}), MvAnimManagerRefresh::None);
    std::string asked;
    // Creating an animation is handed to this callback, not sent as a command line. Its true
    // result leads to a full refresh while engine.lines stays empty.
    model.SetCreateAnimationRunner([&](const std::string& group) {
        asked = group;
        return true;
    });
    EXPECT_EQ(model.CreateAnimation(), MvAnimManagerRefresh::Everything);
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(AnimManager, SortDirectionsAreSharedAcrossOpenings)
{
    // The direction is static and outlives each model, so the test sets a known start instead of
    // relying on what ran before.
    MvAnimManagerModel::PrimarySortDirection().SetAscending(true);
    EXPECT_TRUE(MvAnimManagerModel::PrimarySortDirection().TakeAscending());
    MvAnimManagerModel again(actor, &engine);
    // TakeAscending returns the current direction and then flips it. The first call gave true, so
    // a model made afterwards gets false, while the secondary side keeps a direction of its own.
    EXPECT_FALSE(again.PrimarySortDirection().TakeAscending());
    EXPECT_TRUE(MvAnimManagerModel::SecondarySortDirection().IsAscending());
}

}  // namespace
}  // namespace MvTesting
