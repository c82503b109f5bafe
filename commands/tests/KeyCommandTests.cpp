/*
 * Runs the text command "key" against a session and checks what it leaves in the curves, in the
 * key selection and, in the last test, in a face graph node. A test builds an animation through
 * the fixture, sends command lines with Run or RunScript, then reads the result back through the
 * curve objects or the animation controller. The tests share the session of their fixture and the
 * undo history behind it, so the order of commands matters: an "undo" takes back the latest
 * command, and a "redo" repeats it. Commands address keys by index, and an index follows the time
 * order of the keys, so it can change after an edit.
 */
#include "commands/tests/CommandsTesting.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvAnimController.h"
#include "session/MvSessionProxyKeyEdits.h"
#include "session/MvSessionProxyKeySelection.h"

namespace MvTesting {
namespace {

// Adds a ready animation and two readers to the base fixture. Curve gives the exact numbers of the
// keys, while Keys gives a short text that also holds the selection state, so a single comparison
// covers both.
class KeyCommand : public CommandsFixture
{
protected:
    // Animation "face" with the curve "open" selected, so shown.
    void MakeFace()
    {
        // The actor has to exist before the script adds to its "Default" group. The ASSERT macros
        // in these helpers return from the helper alone, so a test carries on after a failed setup
        // and reports the failure along with its own.
        MakeActor();
        ASSERT_TRUE(RunScript({"anim -add -group \"Default\" -name \"face\"",
                               "curve -add -group \"Default\" -anim \"face\" -name \"open\""}));
        // Curve reads through the selected animation without a null check, so this has to hold
        // before a test uses it.
        ASSERT_NE(session->GetSelectedAnim(), nullptr);
        Select("open");
    }
    // The session shows exactly the selected curves.
    void Select(const char* curves)
    {
        // A "|" separates several names, as in "open|jaw".
        ASSERT_EQ(Run(std::string("select -type \"curve\" -names \"") + curves + "\""), MvCommandResult::Success);
    }
    const MvAnimCurve& Curve(const char* name)
    {
        // The curve is looked up afresh on every call, so a test need not hold a reference across
        // commands that may change the animation. The name must exist: the result of the search is
        // cast to an unsigned index with no check for a miss.
        MvAnim* anim = session->GetSelectedAnim();
        return anim->GetAnimCurve(static_cast<uint32_t>(anim->FindAnimCurve(MvName(name))));
    }
    // time:value:flags of every key of the curve.
    std::string Keys(const char* name)
    {
        // Times and values come from the curve, the flags from the controller. Both are asked with
        // the same key index, so the text is right as long as the two agree on the number and
        // order of keys.
        MvAnimController& controller = session->GetAnimController();
        const int32_t curve = controller.FindCurve(MvName(name));
        std::string text;
        for (uint32_t k = 0; k < controller.GetNumKeys(curve); ++k)
        {
            const int32_t key = static_cast<int32_t>(k);
            const MvAnimKey& found = Curve(name).GetKey(k);
            // The flags add up: 1 for selected, 2 for pivot, 4 for locked tangents. A selected
            // pivot with locked tangents reads 7, another selected key 5, and an unselected one 4.
            const int flags = (controller.IsKeySelected(curve, key) ? 1 : 0) | (controller.IsKeyPivot(curve, key) ? 2 : 0) |
                              (controller.AreKeyTangentsLocked(curve, key) ? 4 : 0);
            // The numbers are cut to four characters, not rounded: 0.5 becomes "0.50" and -0.5
            // becomes "-0.5". Smaller differences do not show, so tests that need exact values
            // compare the floats themselves.
            text += std::to_string(found.GetTime()).substr(0, 4) + ":" + std::to_string(found.GetValue()).substr(0, 4) +
                    ":" + std::to_string(flags) + " ";
        }
        return text;
    }
};

TEST_F(KeyCommand, InsertSelectRemoveSelectionUndoRedo)
{
    MakeFace();
    ASSERT_TRUE(RunScript({"key -insert -curveName \"open\" -time 0 -value 0",
                           "key -insert -curveName \"open\" -time 0.5 -value 1 -slopeIn 2 -slopeOut 3",
                           "key -insert -curveName \"open\" -time 1 -value 0", "key -select"}));
    ASSERT_EQ(Curve("open").GetNumKeys(), 3u);
    const std::string before = Keys("open");
    // All three selected, the earliest the pivot.
    EXPECT_EQ(before, "0.00:0.00:7 0.50:1.00:5 1.00:0.00:5 ");
    ASSERT_EQ(Run("key -removeSelection"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetNumKeys(), 0u);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    // The text includes the flags, so undo has to bring back the selection and the pivot as well
    // as the keys. The slopes are not in the text and are checked separately below.
    EXPECT_EQ(Keys("open"), before);
    EXPECT_EQ(Curve("open").GetKey(1).GetSlopeIn(), 2.0f);
    EXPECT_EQ(Curve("open").GetKey(1).GetSlopeOut(), 3.0f);
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetNumKeys(), 0u);
}

TEST_F(KeyCommand, UndoOfRemoveSelectionPutsBackOnlyWhatWasRemoved)
{
    MakeFace();
    ASSERT_TRUE(RunScript({"curve -add -group \"Default\" -anim \"face\" -name \"jaw\" -owner \"analysis\""}));
    Select("open|jaw");
    // Index 1 is "jaw", as it was added after "open". The key goes straight into the curve because
    // "key -insert" refuses a curve owned by analysis. The controller is told afterwards, before
    // the test selects that key through it.
    MvAnimCurve& jaw = session->GetSelectedAnim()->GetAnimCurve(1);
    jaw.InsertKey(MvAnimKey(0.25f, 1.0f, 0.0f, 0.0f));
    session->GetAnimController().AttachEditorMarkers();
    ASSERT_TRUE(RunScript({"key -insert -curveName \"open\" -time 0 -value 0",
                           "key -insert -curveName \"open\" -time 1 -value 1"}));
    // The analysis-owned key is selected behind the command's back.
    session->GetAnimController().SetKeySelected(1, 0, true);
    // The command succeeds although one selected key stays: it removes the two keys of "open" and
    // passes over the one in "jaw".
    ASSERT_EQ(Run("key -removeSelection"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetNumKeys(), 0u);
    EXPECT_EQ(Curve("jaw").GetNumKeys(), 1u);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetNumKeys(), 2u);
    // A count of 2 here would mean that undo had inserted a copy of a key that was not removed.
    EXPECT_EQ(Curve("jaw").GetNumKeys(), 1u);
}

TEST_F(KeyCommand, InsertAtAnExistingTimeChangesThatKeyAndUndoRestoresIt)
{
    MakeFace();
    ASSERT_EQ(Run("key -insert -curveName \"open\" -time 0.5 -value 1 -slopeIn 2 -slopeOut 2"),
              MvCommandResult::Success);
    // 0.5005 is 0.0005 from the key at 0.5, close enough to mean that key. It keeps its time of
    // 0.5 and takes the new value, and the slopes left out of the command become 0 instead of
    // staying at 2.
    ASSERT_EQ(Run("key -insert -curveName \"open\" -time 0.5005 -value 4"), MvCommandResult::Success);
    ASSERT_EQ(Curve("open").GetNumKeys(), 1u);
    EXPECT_EQ(Curve("open").GetKey(0).GetTime(), 0.5f);
    EXPECT_EQ(Curve("open").GetKey(0).GetValue(), 4.0f);
    EXPECT_EQ(Curve("open").GetKey(0).GetSlopeIn(), 0.0f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetKey(0).GetValue(), 1.0f);
    EXPECT_EQ(Curve("open").GetKey(0).GetSlopeIn(), 2.0f);
    // 0.001 away is another key.
    ASSERT_EQ(Run("key -insert -curveName \"open\" -time 0.502 -value 4"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetNumKeys(), 2u);
    // The first undo takes away the key at 0.502, the second the original insert at 0.5, which
    // leaves the curve empty. The change at 0.5005 was already undone above.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetNumKeys(), 0u);
}

TEST_F(KeyCommand, BadInputFailsWithoutACrash)
{
    MakeFace();
    ASSERT_TRUE(RunScript({"curve -add -group \"Default\" -anim \"face\" -name \"jaw\" -owner \"analysis\""}));
    // An empty error text means that the case checks for the failure alone and not for a message.
    struct Case
    {
        const char* line;
        const char* error;
    };
    // The indices cover both a plain miss, such as 7 or 9, and 4294967295, which becomes -1 when
    // cast to a signed 32-bit integer. A -time of -2147483648 gets the same answer as a -time that
    // was left out.
    const Case cases[] = {
        {"key -insert -curveIndex 7 -time 0 -value 0", "There is no curve that corresponds with the given curveIndex."},
        {"key -insert -curveIndex 4294967295 -time 0 -value 0",
         "There is no curve that corresponds with the given curveIndex."},
        {"key -insert -curveName \"none\" -time 0 -value 0", "The specified -curveName does not exist."},
        {"key -insert -time 0 -value 0", "-curveIndex, -curveName, or -default must be specified with -insert."},
        {"key -insert -curveName \"open\" -time 0", "Both -time and -value must be specified."},
        {"key -insert -curveName \"open\" -time -2147483648 -value 1", "Both -time and -value must be specified."},
        {"key -insert -default -value 1", "Both -time and -value must be specified."},
        {"key -insert -cursor", "-time must be specified"},
        {"key -insert -curveName \"jaw\" -time 0 -value 0", "Selected curve is owned by analysis."},
        {"key -removeIndex -curveName \"open\" -keyIndex 9", ""},
        {"key -removeIndex -curveName \"open\" -keyIndex 4294967295", ""},
        {"key -edit -curveName \"open\" -keyIndex 3 -value 1", "The requested curve or key does not exist."},
        {"key -edit -value 1", "Must specify -curveIndex or -curveName and -keyIndex or -pivot with -edit."},
        {"key -transform", "-time and/or -value or -slopeIn must be specified with -transform."},
        {"key -pivot -set -curveName \"open\"", "-curveIndex or -curveName and -keyIndex must be specified with -pivot."},
        {"key -overwrite -time 0 -value 0", "Could not extract parameters for key -overwrite"},
        {"key -overwrite -curveName \"open\" -value 0", "key -overwrite requires -time to be specified."},
        {"key", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        if (*c.error)
        {
            EXPECT_TRUE(Printed(c.error));
        }
    }
    // A refused command must leave nothing behind, so both curves are still empty after the whole
    // table.
    EXPECT_EQ(Curve("open").GetNumKeys(), 0u);
    EXPECT_EQ(Curve("jaw").GetNumKeys(), 0u);
}

TEST_F(KeyCommand, SelectRangesOneKeyAndClearAreUndone)
{
    MakeFace();
    ASSERT_TRUE(RunScript({"key -insert -curveName \"open\" -time 0 -value 0",
                           "key -insert -curveName \"open\" -time 0.5 -value 1",
                           "key -insert -curveName \"open\" -time 1 -value 0", "key -select -clear"}));
    // Both ends of the range count: the keys at 0.5 and 1 are selected, and the earlier of them
    // becomes the pivot.
    ASSERT_EQ(Run("key -select -minTime 0.5 -maxTime 1"), MvCommandResult::Success);
    EXPECT_EQ(Keys("open"), "0.00:0.00:4 0.50:1.00:7 1.00:0.00:5 ");
    // Without -minTime the range is open at the start, so it covers the keys at 0 and 0.5.
    // Toggling selects the first and deselects the second, the key at 1 stays selected, and the
    // pivot moves to the key at 0.
    ASSERT_EQ(Run("key -select -toggle -maxTime 0.5"), MvCommandResult::Success);
    EXPECT_EQ(Keys("open"), "0.00:0.00:7 0.50:1.00:4 1.00:0.00:5 ");
    // Naming one key replaces the selection instead of adding to it. The undo that follows must
    // therefore restore two selected keys and the old pivot.
    ASSERT_EQ(Run("key -select -curveName \"open\" -keyIndex 1"), MvCommandResult::Success);
    EXPECT_EQ(Keys("open"), "0.00:0.00:4 0.50:1.00:7 1.00:0.00:4 ");
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Keys("open"), "0.00:0.00:7 0.50:1.00:4 1.00:0.00:5 ");
    ASSERT_EQ(Run("key -select -clear"), MvCommandResult::Success);
    EXPECT_EQ(Keys("open"), "0.00:0.00:4 0.50:1.00:4 1.00:0.00:4 ");
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Keys("open"), "0.00:0.00:7 0.50:1.00:4 1.00:0.00:5 ");
}

TEST_F(KeyCommand, EditTransformPivotAndRemoveIndexAreUndone)
{
    MakeFace();
    ASSERT_TRUE(RunScript({"key -insert -curveName \"open\" -time 0 -value 0",
                           "key -insert -curveName \"open\" -time 1 -value 1"}));
    // Moving key 0 from time 0 to 2 takes it past the key at 1, so it becomes key 1. Undo has to
    // find it under its new index to put it back.
    ASSERT_EQ(Run("key -edit -curveName \"open\" -keyIndex 0 -time 2"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetKey(1).GetTime(), 2.0f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetKey(0).GetTime(), 0.0f);
    EXPECT_EQ(Curve("open").GetKey(1).GetTime(), 1.0f);

    // -prevSlopeIn does not count as a change, so an edit that gives nothing else is refused.
    EXPECT_EQ(Run("key -edit -curveName \"open\" -keyIndex 0 -prevSlopeIn 1"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("Must specify one of: -time, -value, -slopeIn, -slopeOut."));

    ASSERT_EQ(Run("key -select"), MvCommandResult::Success);
    // With -fromgui the command records the offset but leaves the keys where they are. Undo then
    // subtracts it, taking key 0 from 0 to -0.5, and redo adds it again, back to 0.
    ASSERT_EQ(Run("key -transform -fromgui -time 0.5"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetKey(0).GetTime(), 0.0f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetKey(0).GetTime(), -0.5f);
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetKey(0).GetTime(), 0.0f);

    // Only -slopeIn is given, yet the check reads the outgoing slope: the new slope reaches that
    // side too.
    ASSERT_EQ(Run("key -transform -slopeIn 3"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetKey(1).GetSlopeOut(), 3.0f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetNumKeys(), 2u);
    EXPECT_EQ(Curve("open").GetKey(1).GetSlopeOut(), 0.0f);

    // "key -select" had made the earliest key the pivot, so undo must return the pivot from key 1
    // to key 0.
    ASSERT_EQ(Run("key -pivot -set -curveName \"open\" -keyIndex 1"), MvCommandResult::Success);
    EXPECT_TRUE(session->GetAnimController().IsKeyPivot(0, 1));
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_TRUE(session->GetAnimController().IsKeyPivot(0, 0));

    ASSERT_EQ(Run("key -removeIndex -curveName \"open\" -keyIndex 0"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetNumKeys(), 1u);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Curve("open").GetNumKeys(), 2u);
    EXPECT_EQ(Curve("open").GetKey(0).GetTime(), 0.0f);
}

TEST_F(KeyCommand, AnUndoneTransformPutsTheKeysBackExactly)
{
    MakeFace();
    ASSERT_TRUE(RunScript({"curve -add -group \"Default\" -anim \"face\" -name \"jaw\"",
                           "select -type \"curve\" -names \"open|jaw\""}));
    struct Case
    {
        const char* line;
        const char* select;
    };
    // Offsets whose sum with the keys rounds: moving back by them would not
    // land on the keys again.
    const Case cases[] = {
        {"key -transform -value 0.1", "key -select -curveName \"open\" -keyIndex 1"},
        {"key -transform -time 0.027333", "key -select -curveName \"open\" -keyIndex 0"},
        {"key -transform -time 0.027333 -value -0.023333", "key -select"},
    };
    // Collects the full floats of both curves, since the text from Keys would hide a rounding
    // difference in the last digits.
    const auto keys = [&] {
        std::vector<float> found;
        for (const char* name : {"open", "jaw"})
            for (uint32_t k = 0; k < Curve(name).GetNumKeys(); ++k)
            {
                found.push_back(Curve(name).GetKey(k).GetTime());
                found.push_back(Curve(name).GetKey(k).GetValue());
            }
        return found;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        // Selecting and removing everything first gives each case the same three keys. This
        // reaches both curves because both are shown. The case's own selection comes last, so that
        // the transform moves just those keys.
        ASSERT_TRUE(RunScript({"key -select", "key -removeSelection",
                               "key -insert -curveName \"open\" -time 0.25 -value 0.5",
                               "key -insert -curveName \"open\" -time 0.75 -value 0.2",
                               "key -insert -curveName \"jaw\" -time 0.6 -value 0.3", c.select}));
        const std::vector<float> before = keys();
        ASSERT_EQ(Run(c.line), MvCommandResult::Success);
        const std::vector<float> after = keys();
        // Without a real change, the comparisons after undo and redo would pass without proving
        // anything.
        ASSERT_NE(after, before);
        ASSERT_EQ(Run("undo"), MvCommandResult::Success);
        EXPECT_EQ(keys(), before);
        ASSERT_EQ(Run("redo"), MvCommandResult::Success);
        EXPECT_EQ(keys(), after);
    }
}

TEST_F(KeyCommand, OverwriteReplacesKeysWithinEpsilonFramesAndUndoBringsThemBack)
{
    MakeFace();
    // The frame rate sets the size of a frame in seconds, here 1/30. The key at 0.49 is then 0.3
    // frames from 0.5, while the key at 0.6 is three frames away.
    ASSERT_EQ(Run("anim -setframerate 30 -group \"Default\" -name \"face\""), MvCommandResult::Success);
    ASSERT_TRUE(RunScript({"key -insert -curveName \"open\" -time 0.49 -value 1",
                           "key -insert -curveName \"open\" -time 0.5 -value 2",
                           "key -insert -curveName \"open\" -time 0.6 -value 3"}));
    const std::string before = Keys("open");
    ASSERT_EQ(Run("key -overwrite -curveName \"open\" -time 0.5 -value 9"), MvCommandResult::Success);
    // The keys at 0.49 and 0.5 give way to one key of value 9, and the key at 0.6 stays, so three
    // keys become two.
    EXPECT_EQ(Curve("open").GetNumKeys(), 2u);
    EXPECT_EQ(Curve("open").GetKey(0).GetValue(), 9.0f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Keys("open"), before);
}

TEST_F(KeyCommand, DefaultInsertGoesIntoTheShownUserCurvesAndUndoRemovesOnlyThose)
{
    MakeFace();
    ASSERT_TRUE(RunScript({"key -insert -curveName \"open\" -time 0 -value 0",
                           "key -insert -default -time 0 -value 5"}));
    // A default insert at time 0 adds a second key beside the existing one, unlike an insert by
    // curve name, which changes the key it finds there. The value 0 after undo shows that the
    // added key of value 5 went and the older one stayed.
    ASSERT_EQ(Curve("open").GetNumKeys(), 2u);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    ASSERT_EQ(Curve("open").GetNumKeys(), 1u);
    EXPECT_EQ(Curve("open").GetKey(0).GetValue(), 0.0f);
}

// Each key edit at the current time, its undo and its redo, show on the
// face at once: its node holds what the curve gives there. The keys were
// changed and the views refreshed, but the face kept its values from before
// until the time moved.
TEST_F(KeyCommand, TheFaceFollowsEachKeyEditAtTheCurrentTimeAndItsUndo)
{
    MakeFace();
    // The node has the same name as the curve, which is how the curve's value gets to it. It must
    // be in the compiled graph before the animation is selected again below.
    ASSERT_EQ(Run("graph -addnode -nodetype MvGenericTargetNode -name open"), MvCommandResult::Success);
    MvSessionProxy::CompileFaceGraph();
    // The instance binds the curves to their nodes, and plays the animation
    // over its length, as it is selected.
    ASSERT_TRUE(RunScript({"key -insert -curveName \"open\" -time 1 -value 1", "select -type \"anim\" -names \"talk\"",
                           "select -type \"anim\" -names \"face\""}));
    Select("open");
    struct Case
    {
        const char* select;
        const char* line;
    };
    // Every line changes the curve's value at 0.5, starting from keys of value 0 at time 0 and
    // value 1 at time 1. The lines that act on a selection name it first; an empty string skips
    // that step.
    const Case cases[] = {
        {"", "key -insert -curveName \"open\" -time 0.5 -value 0.9"},
        {"", "key -insert -default -time 0.5 -value 0.8"},
        {"", "key -overwrite -curveName \"open\" -time 0.5 -value 0.7"},
        {"", "key -edit -curveName \"open\" -keyIndex 1 -value 0.2"},
        {"", "key -removeIndex -curveName \"open\" -keyIndex 1"},
        {"key -select -curveName \"open\" -keyIndex 1", "key -removeSelection"},
        {"key -select", "key -transform -value 0.25"},
        {"key -select -curveName \"open\" -keyIndex 0", "key -transform -slopeIn 3"},
    };
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. If the node is
    // not found, the result is the starting value of -1.
    const auto face = [] {
        float value = -1.0f;
        EXPECT_TRUE(MvSessionProxy::GetFaceGraphNodeValue(MvName("open"), value));
        return value;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        // The time is set after the keys are in place, so the face is evaluated at 0.5 with the
        // fresh curve before the edit under test.
        ASSERT_TRUE(RunScript({"key -select", "key -removeSelection",
                               "key -insert -curveName \"open\" -time 0 -value 0",
                               "key -insert -curveName \"open\" -time 1 -value 1", "currentTime -new 0.5"}));
        if (*c.select)
        {
            ASSERT_EQ(Run(c.select), MvCommandResult::Success);
        }
        const float before = face();
        // Shows that face and curve agree before the edit, so a later mismatch comes from the
        // edit, its undo or its redo.
        ASSERT_FLOAT_EQ(before, Curve("open").Evaluate(0.5f));
        ASSERT_EQ(Run(c.line), MvCommandResult::Success);
        const float after = Curve("open").Evaluate(0.5f);
        ASSERT_NE(after, before);
        EXPECT_FLOAT_EQ(face(), after);
        ASSERT_EQ(Run("undo"), MvCommandResult::Success);
        EXPECT_FLOAT_EQ(face(), before);
        ASSERT_EQ(Run("redo"), MvCommandResult::Success);
        EXPECT_FLOAT_EQ(face(), after);
    }
    // A time change that did not evaluate leaves the face at the time it
    // showed, and an edit then shows there.
    ASSERT_TRUE(RunScript({"key -select", "key -removeSelection", "key -insert -curveName \"open\" -time 0 -value 0",
                           "key -insert -curveName \"open\" -time 1 -value 1", "currentTime -new 0.5",
                           "currentTime -new 0.25 -noeval"}));
    ASSERT_EQ(Run("key -edit -curveName \"open\" -keyIndex 1 -value 0.6"), MvCommandResult::Success);
    // The curve must differ between the two times, or the last check could not tell whether the
    // face was evaluated at 0.5, the time it showed, or at 0.25, the time set with -noeval.
    ASSERT_NE(Curve("open").Evaluate(0.5f), Curve("open").Evaluate(0.25f));
    EXPECT_FLOAT_EQ(face(), Curve("open").Evaluate(0.5f));
}

}  // namespace
}  // namespace MvTesting
