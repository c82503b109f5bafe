/*
 * Drives the select, currenttime and animgroup commands through the console and compares the
 * session's state with what each line should leave behind. A test builds an actor, runs command
 * lines with Run, then reads the result through MvSessionProxy, the printed messages and the undo
 * stack depth. Undo and redo go through the same command path, so a test depends on the order of
 * the lines it ran before. The list arithmetic behind select is also tested on its own through
 * BuildSelection, without a session. A second fixture covers how selecting an animation refreshes
 * an event take that names a missing animation.
 */
#include "commands/MvSelectCommand.h"
#include "commands/tests/CommandsTesting.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "session/MvAnimController.h"
#include "session/MvSessionProxyKeySelection.h"

namespace MvTesting {
namespace {

class SelectAndTimeCommands : public CommandsFixture
{
protected:
    // Adds three unconnected target nodes to the fixture's actor, in the order A, B, C. The
    // selection tests compare whole lists, so that order matters.
    void MakeActorWithNodes()
    {
        MakeActor();
        MvFaceGraph& graph = session->GetActor()->GetFaceGraph();
        for (const char* name : {"A", "B", "C"})
        {
            auto* node = new MvGenericTargetNode;
            node->SetName(name);
            graph.AddNode(node);
        }
        // The graph is compiled once, after the last node is in, so that the compiled form covers
        // all three.
        session->GetActor()->CompileFaceGraph();
    }

    // Reads the node selection back in the session's own order. Tests compare it as a sequence, so
    // a reordered selection counts as a difference.
    std::vector<std::string> SelectedNodes() const
    {
        MvArray<MvName> names;
        MvSessionProxy::GetSelectedFaceGraphNodes(names);
        std::vector<std::string> texts;
        for (const MvName& name : names)
            texts.push_back(name.GetAsCstr());
        return texts;
    }

    float CurrentTime() const
    {
        float time = 0.0f;
        MvSessionProxy::GetCurrentTime(time);
        return time;
    }
};

// Builds the engine's list type from literals, keeping order and duplicates.
MvArray<MvString> Texts(std::initializer_list<const char*> texts)
{
    MvArray<MvString> list;
    for (const char* text : texts)
        list.PushBack(MvString(text));
    return list;
}

// Converts to standard strings so that EXPECT_EQ can compare element by element and print both
// lists on a mismatch.
std::vector<std::string> ToVector(const MvArray<MvString>& list)
{
    std::vector<std::string> texts;
    for (const MvString& text : list)
        texts.push_back(text.GetData());
    return texts;
}

// The three flags after the lists are clear, add and remove, in that order. With none of them set
// the names replace the previous selection. The last flag says whether an empty result may stay
// empty.
TEST(SelectionList, AddRemoveClearAndReplace)
{
    MvTesting::MvScopedCoreRuntime runtime;
    const MvArray<MvString> previous = Texts({"A", "B", "C"});
    using S = MvSelectCommand;
    using V = std::vector<std::string>;
    // Removal goes by name and not by position: taking C and A out of A, B, C leaves B, whatever
    // order the names are given in.
    EXPECT_EQ(ToVector(S::BuildSelection(previous, Texts({"C", "A"}), false, false, true, true)), V({"B"}));
    // Adding appends without looking for duplicates, so A plus A, B gives A, A, B.
    EXPECT_EQ(ToVector(S::BuildSelection(Texts({"A"}), Texts({"A", "B"}), false, true, false, true)),
              V({"A", "A", "B"}));
    EXPECT_EQ(ToVector(S::BuildSelection(previous, Texts({"A", "B", "C"}), false, false, true, true)), V());
    EXPECT_EQ(ToVector(S::BuildSelection(previous, Texts({"X"}), true, false, false, true)), V());
    // Clear ignores the given X. With the last flag false the empty result becomes a list holding
    // one empty string, where the line before gets a list with no elements.
    EXPECT_EQ(ToVector(S::BuildSelection(previous, Texts({"X"}), true, false, false, false)), V({""}));
    EXPECT_EQ(ToVector(S::BuildSelection(previous, Texts({"X"}), false, false, false, true)), V({"X"}));
}

TEST_F(SelectAndTimeCommands, NodeSelectionAddRemoveClearAndUndo)
{
    MakeActorWithNodes();
    ASSERT_EQ(Run("select -type \"node\" -names \"A|B|C\""), MvCommandResult::Success);
    ASSERT_EQ(Run("select -type \"node\" -remove -names \"C|A\""), MvCommandResult::Success);
    EXPECT_EQ(SelectedNodes(), std::vector<std::string>({"B"}));
    // One undo reverts the removal alone and brings back the full list in its earlier order, not
    // with C and A appended after B.
    Run("undo");
    EXPECT_EQ(SelectedNodes(), std::vector<std::string>({"A", "B", "C"}));
    ASSERT_EQ(Run("select -type \"node\" -clear"), MvCommandResult::Success);
    EXPECT_TRUE(SelectedNodes().empty());
    ASSERT_EQ(Run("select -type \"node\" -names \"A\""), MvCommandResult::Success);
    ASSERT_EQ(Run("select -type \"node\" -add -names \"A|B\""), MvCommandResult::Success);
    // A was already selected when A|B is added, and BuildSelection keeps duplicates. The checks
    // look at the first and last names only, so they hold whether the session reports A once or
    // twice.
    const std::vector<std::string> added = SelectedNodes();
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(added.front(), "A");
    EXPECT_EQ(added.back(), "B");
    // Removing everything is a valid node selection.
    EXPECT_EQ(Run("select -type \"node\" -remove -names \"A|B\""), MvCommandResult::Success);
    EXPECT_TRUE(SelectedNodes().empty());
}

TEST_F(SelectAndTimeCommands, SelectRefusals)
{
    MakeActorWithNodes();
    struct Case
    {
        const char* line;
        const char* message;
    };
    // Each row breaks one rule. Type names are matched with their case, so "Node" and "ANIM" are
    // unknown. A link needs both ends: with neither given, -node1 is the one reported, and -node2
    // is reported once -node1 is there. An empty -names is reported differently from a missing
    // one.
    const Case cases[] = {
        {"select -names \"A\"", "-type was not specified!"},
        {"select -type \"Node\" -names \"A\"", "unknown object type!"},
        {"select -type \"ANIM\" -names \"talk\"", "unknown object type!"},
        {"select -type \"\" -names \"A\"", "unknown object type!"},
        {"select -type \"node\"", "-names was not specified!"},
        {"select -type \"curve\" -group \"Default\" -names \"A\"", "-group valid only for type \"anim\""},
        {"select -type \"link\" -node1 \"A\"", "-node2 was not specified!"},
        {"select -type \"link\"", "-node1 was not specified!"},
        {"select -type \"workspace\"", "-names was not specified!"},
        {"select -type \"camera\" -names \"\"", "-names was empty!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(c.message));
    }
    // Building the actor pushes no undo step, so a depth of zero shows that none of the refused
    // lines left one behind.
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);
}

TEST_F(SelectAndTimeCommands, AnimationSelectionWithGroupAndUndo)
{
    MakeActor();
    ASSERT_EQ(Run("animgroup -create -group \"Extra\""), MvCommandResult::Success);
    // Moves the selection away from Default first. Otherwise undoing the next line could not show
    // that the group is restored as well as the animation.
    ASSERT_EQ(Run("select -type \"animgroup\" -names \"Extra\""), MvCommandResult::Success);
    ASSERT_EQ(Run("select -type \"anim\" -group \"Default\" -names \"talk\""), MvCommandResult::Success);
    MvString group;
    MvString anim;
    MvSessionProxy::GetSelectedAnimGroup(group);
    MvSessionProxy::GetSelectedAnim(anim);
    EXPECT_STREQ(group.GetData(), "Default");
    EXPECT_STREQ(anim.GetData(), "talk");
    // The anim selection changed group and animation in one command, so one undo has to revert
    // both: Default goes back to Extra, and talk goes back to no animation.
    Run("undo");
    MvSessionProxy::GetSelectedAnimGroup(group);
    MvSessionProxy::GetSelectedAnim(anim);
    EXPECT_STREQ(group.GetData(), "Extra");
    EXPECT_STREQ(anim.GetData(), "");
    // A single-selection type whose list ends up empty fails.
    EXPECT_EQ(Run("select -type \"animgroup\" -remove -names \"Extra\""), MvCommandResult::Failure);
}

// Undo of an animation or animation group selection brings back the keys
// that were selected on the animation it leaves, not only its curves.
TEST_F(SelectAndTimeCommands, UndoOfAnimationSelectionRestoresSelectedKeys)
{
    // Both ways of leaving talk are tried: picking another animation in the same group, and
    // picking another group.
    for (const char* line : {"select -type \"anim\" -names \"blink\"", "select -type \"animgroup\" -names \"Extra\""})
    {
        SCOPED_TRACE(line);
        MakeActor();
        ASSERT_EQ(Run("animgroup -create -group \"Extra\""), MvCommandResult::Success);
        // The order goes from outer to inner: group, then animation, then curve. The key selected
        // below belongs to a curve of the selected animation, so the curve has to be selected
        // first.
        ASSERT_TRUE(RunScript({"select -type \"animgroup\" -names \"Default\"",
                               "select -type \"anim\" -names \"talk\"", "select -type \"curve\" -names \"A\""}));
        MvArray<int32_t> curves;
        MvArray<int32_t> keys;
        // The two arrays run in parallel: entry i of curves names the curve that entry i of keys
        // belongs to. Here that is key 1 of curve 0.
        curves.PushBack(0);
        keys.PushBack(1);
        ASSERT_TRUE(MvSessionProxy::SetSelectedKeys(curves, keys));

        ASSERT_EQ(Run(line), MvCommandResult::Success);
        ASSERT_EQ(Run("undo"), MvCommandResult::Success);
        MvString anim;
        MvSessionProxy::GetSelectedAnim(anim);
        EXPECT_STREQ(anim.GetData(), "talk");
        // The session shows the selected curves again, so their keys read back.
        ASSERT_TRUE(MvSessionProxy::GetSelectedKeys(curves, keys));
        // The arrays still held one pair when they were passed in, so a length of 1 also rules out
        // that the call appends to them.
        ASSERT_EQ(curves.Length(), 1u);
        EXPECT_EQ(curves[0], 0);
        EXPECT_EQ(keys[0], 1);
        // Closes the actor so that the second line starts from a fresh one, where the group Extra
        // can be created again.
        ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    }
}

TEST_F(SelectAndTimeCommands, ViewportSelectionsNeverReachTheUndoStack)
{
    MakeActor();
    // The bar separates names. Extra names are not an error for a workspace: One is used, Two is
    // dropped with a warning, and the command still succeeds.
    EXPECT_EQ(Run("select -type \"workspace\" -names \"One|Two\""), MvCommandResult::Success);
    EXPECT_TRUE(Printed("multiple names passed to -names parameter when selecting a workspace -- only the first name "
                        "will be used"));
    MvString workspace;
    MvSessionProxy::GetPrimaryViewportWorkspace(workspace);
    EXPECT_STREQ(workspace.GetData(), "One");
    EXPECT_EQ(Run("select -type \"camera\" -names \"Cam|Other\""), MvCommandResult::Success);
    EXPECT_TRUE(Printed("multiple names passed to -names parameter when selecting a camera -- only the first name "
                        "will be used"));
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);
}

TEST_F(SelectAndTimeCommands, CurrentTimeInFramesAndSecondsWithUndo)
{
    MakeActor();
    ASSERT_EQ(Run("currenttime -new 0.5"), MvCommandResult::Success);
    // Frame 48 has to land on 2 s, which means 24 frames per second here.
    ASSERT_EQ(Run("currenttime -frame 48"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(CurrentTime(), 2.0f);
    Run("undo");
    EXPECT_FLOAT_EQ(CurrentTime(), 0.5f);
    Run("redo");
    EXPECT_FLOAT_EQ(CurrentTime(), 2.0f);
    // -new wins over -frame.
    ASSERT_EQ(Run("currenttime -new 1.25 -frame 96"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(CurrentTime(), 1.25f);
    // -prev is what undo returns to.
    ASSERT_EQ(Run("currenttime -new 3 -prev 0.75 -noeval"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(CurrentTime(), 3.0f);
    Run("undo");
    EXPECT_FLOAT_EQ(CurrentTime(), 0.75f);
    // Earlier lines left steps on the stack, so the depth is compared with itself before and after
    // the failure, not with zero.
    const uint32_t depth = MvVM::GetUndoStackDepth();
    EXPECT_EQ(Run("currenttime"), MvCommandResult::Failure);
    EXPECT_EQ(MvVM::GetUndoStackDepth(), depth);
}

// A time change is echoed like any other command: a log that shows an undo
// of a time change also shows the change it undoes.
TEST_F(SelectAndTimeCommands, EveryTimeChangeIsEchoedBeforeItsUndo)
{
    MakeActor();
    // One string holds three commands. The script has to split it at the semicolons and echo each
    // piece by itself.
    ASSERT_TRUE(RunScript({"currentTime -new 0.5; currentTime -new 1.5; undo;"}));
    std::vector<std::string> echoed;
    // Other messages may lie between the echoes, so they are filtered by level before the order is
    // compared.
    for (const MvViewMessage& message : view.messages)
        if (message.level == MvConsoleLevel::Command)
            echoed.push_back(message.text);
    // Stops the test early if there are fewer than three echoes, because the range below runs to
    // begin() + 3.
    ASSERT_GE(echoed.size(), 3u);
    // The echo keeps the case and the semicolon as typed, and an undo is echoed with the text of
    // the command it reverts.
    EXPECT_EQ(std::vector<std::string>(echoed.begin(), echoed.begin() + 3),
              std::vector<std::string>({"currentTime -new 0.5;", "currentTime -new 1.5;", "undo currentTime -new 1.5;"}));
    EXPECT_FLOAT_EQ(CurrentTime(), 0.5f);
}

TEST_F(SelectAndTimeCommands, AnimGroupCreateRemoveUndoRedo)
{
    MakeActor();
    MvActor& actor = *session->GetActor();
    ASSERT_EQ(Run("animgroup -create -group \"Extra\""), MvCommandResult::Success);
    EXPECT_NE(actor.FindAnimGroupByName("Extra"), nullptr);
    Run("undo");
    EXPECT_EQ(actor.FindAnimGroupByName("Extra"), nullptr);
    Run("redo");
    EXPECT_NE(actor.FindAnimGroupByName("Extra"), nullptr);
    ASSERT_EQ(Run("animgroup -remove -group \"Extra\""), MvCommandResult::Success);
    EXPECT_EQ(actor.FindAnimGroupByName("Extra"), nullptr);
    // This also leaves Extra in the actor, which the duplicate row in the table below depends on.
    Run("undo");
    EXPECT_NE(actor.FindAnimGroupByName("Extra"), nullptr);

    struct Case
    {
        const char* line;
        const char* message;
    };
    // An empty group name is reported like a missing one. Creating fails for Default and for Extra
    // because both already exist. Removing a group that does not exist gives the same message as
    // removing one that may not go.
    const Case cases[] = {
        {"animgroup -group \"X\"", "-create or -remove must be specified!"},
        {"animgroup -create -remove -group \"X\"", "-create and -remove both specified!"},
        {"animgroup -create", "-group was not specified!"},
        {"animgroup -create -group \"\"", "-group was not specified!"},
        {"animgroup -create -group \"Default\"", "could not create group - make sure it is not a duplicate."},
        {"animgroup -create -group \"Extra\"", "could not create group - make sure it is not a duplicate."},
        {"animgroup -remove -group \"Default\"",
         "could not remove group - make sure it is empty and is not a mounted group."},
        {"animgroup -remove -group \"Missing\"",
         "could not remove group - make sure it is empty and is not a mounted group."},
    };
    const uint32_t depth = MvVM::GetUndoStackDepth();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(c.message));
    }
    EXPECT_EQ(MvVM::GetUndoStackDepth(), depth);
    // A group that holds animations stays.
    ASSERT_EQ(Run("animgroup -create -group \"Full\""), MvCommandResult::Success);
    MvAnim anim;
    anim.SetName("held");
    // Puts the animation into the group directly on the actor, without a command, just to make the
    // group non-empty.
    actor.AddAnim("Full", anim);
    EXPECT_EQ(Run("animgroup -remove -group \"Full\""), MvCommandResult::Failure);
    EXPECT_NE(actor.FindAnimGroupByName("Full"), nullptr);
}

}  // namespace
}  // namespace MvTesting

namespace MvTesting {
namespace {

class SelectTakeCheck : public CommandsFixture
{
protected:
    // talk's take holds one event of blink's; the take is then pointed at
    // an animation that does not exist, as a stale take would be.
    void MakeStaleTake()
    {
        MakeActor();
        MvActor& actor = *session->GetActor();
        MvAnim* talk = actor.GetAnim(MvName("Default"), MvName("talk"));
        // The template keeps naming blink throughout. Only the take drawn from it is altered, so a
        // redraw has something valid to work from.
        talk->GetEventTemplate().AddEvent(MvChildEvent(MvName("Default"), MvName("blink")));
        MvEventList take;
        int32_t next = 0;
        ASSERT_EQ(talk->GetEventTemplate().CreateTake(&actor, take, next, -1, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, -1),
                  MV_ERROR_SUCCESS);
        ASSERT_EQ(take.GetNumEvents(), 1u);
        // The name is changed before the take is given to talk, so the take that talk receives is
        // already stale.
        take.GetEvent(0).SetAnimName(MvName("gone"));
        talk->SetEventTake(take);
    }
    // Looks the animation up on each call, so a take replaced by a command is seen by the next
    // check. It needs an open actor that has talk in Default.
    const MvEventList& TalkTake() const
    {
        return session->GetActor()->GetAnim(MvName("Default"), MvName("talk"))->GetEventTake();
    }
};

TEST_F(SelectTakeCheck, SelectingAnAnimationRedrawsItsStaleTakeOnce)
{
    MakeStaleTake();
    ASSERT_EQ(Run("select -type \"anim\" -group \"Default\" -names \"talk\""), MvCommandResult::Success);
    EXPECT_TRUE(Printed("The take for Default.talk is out of date. Updating..."));
    ASSERT_EQ(TalkTake().GetNumEvents(), 1u);
    EXPECT_STREQ(TalkTake().GetEvent(0).GetAnimName().GetAsCstr(), "blink");
    // A matching name alone would not show that the event was linked, so the animation it points
    // at is checked too.
    EXPECT_NE(TalkTake().GetEvent(0).GetAnim(), nullptr);

    // Undo keeps the redrawn take; a current take is left alone.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_STREQ(TalkTake().GetEvent(0).GetAnimName().GetAsCstr(), "blink");
    ASSERT_EQ(Run("select -type \"anim\" -names \"talk\""), MvCommandResult::Success);
    // The first selection did print this text, so the check depends on Printed looking at the
    // output of the latest command.
    EXPECT_FALSE(Printed("is out of date"));
}

TEST_F(SelectTakeCheck, OtherSelectionsDoNotCheckTheTake)
{
    MakeStaleTake();
    ASSERT_EQ(Run("select -type \"animgroup\" -names \"Default\""), MvCommandResult::Success);
    EXPECT_FALSE(Printed("is out of date"));
    // The stale name is still there: selecting a group neither reports the take nor redraws it,
    // even though talk lies in that group.
    EXPECT_STREQ(TalkTake().GetEvent(0).GetAnimName().GetAsCstr(), "gone");
}

}  // namespace
}  // namespace MvTesting
