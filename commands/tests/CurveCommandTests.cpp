/*
 * Runs the curve command as text lines and checks the result through the session proxy: the order
 * of the curves, who owns them, the selection and the undo history. The usual path is MakeActor, a
 * command, an undo and at times a redo, with the curve list compared after each step. Select
 * prepares the selection that -copy and -paste work on. The helpers look the animation up by name
 * at each call, so no pointer to it is held across a command.
 */
#include "commands/tests/CommandsTesting.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvSessionProxyAnimEdits.h"
#include "session/MvSessionProxyKeySelection.h"

namespace MvTesting {
namespace {

class CurveCommand : public CommandsFixture
{
protected:
    // Gives null when "Default" has no animation of this name. CurveNames allows for that, while
    // OwnedByAnalysis and the tests read through the result at once and so must name an existing
    // animation.
    MvAnim* Anim(const char* name)
    {
        MvAnim* anim = nullptr;
        return MvSessionProxy::GetAnim(MvName("Default"), MvName(name), anim) ? anim : nullptr;
    }
    std::vector<std::string> CurveNames(const char* anim)
    {
        std::vector<std::string> names;
        MvAnim* found = Anim(anim);
        // The null test is part of the loop condition, so a missing animation gives an empty list.
        for (uint32_t i = 0; found && i < found->GetNumAnimCurves(); ++i)
            names.push_back(found->GetAnimCurve(i).GetNameAsCstr());
        return names;
    }
    bool OwnedByAnalysis(const char* anim, const char* curve)
    {
        return Anim(anim)->GetEditorOnlyData()->IsCurveOwnedByAnalysis(MvName(curve));
    }
    // Selects from the outside in: group, animation, then curves. An empty list passes an empty
    // array, which leaves the animation selected with no curve. A failed ASSERT here ends this
    // helper but not the test that called it.
    void Select(const char* anim, std::initializer_list<const char*> curves)
    {
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName(anim)));
        MvArray<MvName> names;
        for (const char* curve : curves)
            names.PushBack(MvName(curve));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(names));
    }
    // Joins the proxy's two parallel arrays into pairs of curve index and key index. The result is
    // empty when the proxy reports no key selection.
    static std::vector<std::pair<int32_t, int32_t>> SelectedKeys()
    {
        MvArray<int32_t> curves;
        MvArray<int32_t> keys;
        std::vector<std::pair<int32_t, int32_t>> pairs;
        if (MvSessionProxy::GetSelectedKeys(curves, keys))
            for (uint32_t i = 0; i < curves.Length(); ++i)
                pairs.emplace_back(curves[i], keys[i]);
        return pairs;
    }
    static void SelectKey(int32_t curve, int32_t key)
    {
        MvArray<int32_t> curves;
        MvArray<int32_t> keys;
        curves.PushBack(curve);
        keys.PushBack(key);
        ASSERT_TRUE(MvSessionProxy::SetSelectedKeys(curves, keys));
    }
};

TEST_F(CurveCommand, UndoOfReplacingOrRemovingASelectedCurveBringsTheKeySelectionBack)
{
    // Curve index 0 and key index 1, which is the key of "A" at time 1.
    const std::vector<std::pair<int32_t, int32_t>> selected{{0, 1}};
    const char* const lines[] = {
        "curve -remove -group \"Default\" -anim \"talk\" -name \"A\"",
        ("curve -immediatecopy -group \"Default\" -anim \"talk\" -name \"A\" -sourcegroup \"Default\" "
         "-sourceanim \"blink\" -sourcename \"A\""),
        "curve -paste",
    };
    MakeActor();
    Select("blink", {"A"});
    // Fills the copy buffer once, from "blink", for the paste in the third line.
    ASSERT_EQ(Run("curve -copy"), MvCommandResult::Success);
    for (const char* line : lines)
    {
        SCOPED_TRACE(line);
        // Each round sets the curve and key selection afresh, so a round does not depend on what
        // the undo of the round before restored.
        Select("talk", {"A"});
        SelectKey(0, 1);
        ASSERT_EQ(Run(line), MvCommandResult::Success);
        ASSERT_EQ(Run("undo"), MvCommandResult::Success);
        EXPECT_EQ(SelectedKeys(), selected);
    }
}

TEST_F(CurveCommand, AddWithOwnerThenUndoAndRedo)
{
    MakeActor();
    ASSERT_EQ(Run("curve -add -group \"Default\" -anim \"talk\" -name \"open\" -owner \"Analysis\""),
              MvCommandResult::Success);
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "open"}));
    EXPECT_TRUE(OwnedByAnalysis("talk", "open"));
    EXPECT_TRUE(MvVM::CanUndo());
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A"}));
    // Ownership is asked for by curve name in the editor-only data, not on the curve itself, so
    // the mark could outlive the curve. Undo has to clear both, and redo has to set both again.
    EXPECT_FALSE(OwnedByAnalysis("talk", "open"));
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "open"}));
    EXPECT_TRUE(OwnedByAnalysis("talk", "open"));
}

// Each owner word passes in three spellings: all lower case, all upper case, and with a capital
// first letter. Another mix such as "aNalysis" is refused, and so is an empty value.
TEST_F(CurveCommand, OwnerSpellings)
{
    MakeActor();
    struct Case
    {
        const char* owner;
        bool accepted;
        bool analysis;
    };
    const Case cases[] = {
        {"user", true, false},      {"USER", true, false},      {"User", true, false},
        {"analysis", true, true},   {"ANALYSIS", true, true},   {"Analysis", true, true},
        {"aNalysis", false, false}, {"uSer", false, false},     {"", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.owner);
        const MvCommandResult result =
            Run(std::string("curve -add -group \"Default\" -anim \"talk\" -name \"c\" -owner \"") + c.owner + "\"");
        EXPECT_EQ(result, c.accepted ? MvCommandResult::Success : MvCommandResult::Failure);
        // A refused add has made no curve, so there is nothing to take back in this round. The
        // check after the loop would show a curve left behind.
        if (!c.accepted)
        {
            EXPECT_TRUE(Printed("-owner must be either \"user\" or \"analysis\""));
            continue;
        }
        EXPECT_EQ(OwnedByAnalysis("talk", "c"), c.analysis);
        // Takes "c" away again, so the next round adds a new curve instead of meeting the skip for
        // a name that exists.
        ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    }
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A"}));
}

TEST_F(CurveCommand, MissingTargetArgumentsAndModes)
{
    MakeActor();
    struct Case
    {
        const char* line;
        const char* error;
    };
    // Each line lacks one thing or names something that does not exist. The second case shows that
    // an empty -anim value is reported as a missing one, and the fifth has a complete target but
    // no mode.
    const Case cases[] = {
        {"curve -add -anim \"talk\" -name \"x\"", "Must specify -group \"group name\""},
        {"curve -add -group \"Default\" -anim \"\" -name \"x\"", "Must specify -anim \"animation name\""},
        {"curve -add -group \"Default\" -anim \"talk\"", "Must specify -name \"curve name\""},
        {"curve -rename -group \"Default\" -anim \"talk\" -name \"A\"", "Must specify -newname \"new curve name\""},
        {"curve -group \"Default\" -anim \"talk\" -name \"A\"", "Must specify -add, -remove, or -edit."},
        {"curve -edit -group \"Default\" -anim \"none\" -name \"A\" -owner \"user\"",
         "Could not find specified group, anim or curve."},
        {"curve -copy", "Could not cache selected curves."},
        {"curve -immediatecopy -group \"Default\" -anim \"blink\" -name \"A\" -sourceanim \"talk\" -sourcename \"A\"",
         "Must specify -sourcegroup \"group name\""},
        {"curve -immediatecopy -group \"Default\" -anim \"blink\" -name \"A\" -sourcegroup \"Default\" "
         "-sourceanim \"talk\" -sourcename \"Z\"",
         "The specified source curve does not exist."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(c.error));
    }
    // Holds only if none of the refused lines has left a step in the history.
    EXPECT_FALSE(MvVM::CanUndo());
}

TEST_F(CurveCommand, SkippedAddAndRemoveWarnAndStillSucceed)
{
    MakeActor();
    ASSERT_EQ(Run("curve -add -group \"Default\" -anim \"talk\" -name \"A\" -owner \"analysis\""),
              MvCommandResult::Success);
    EXPECT_TRUE(Printed("Animation talk in group Default already contains curve A - skipping..."));
    // The skipped add still applies -owner to the curve already there: "A" passes to analysis
    // although no curve is added. The undo gives the ownership back and leaves the curve in place.
    EXPECT_TRUE(OwnedByAnalysis("talk", "A"));
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_TRUE(Printed("Animation talk in group Default already contained curve A - skipping..."));
    EXPECT_FALSE(OwnedByAnalysis("talk", "A"));
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A"}));

    // Removing a curve that does not exist succeeds and still takes an undo step. Its undo prints
    // a message of its own, in the past tense.
    ASSERT_EQ(Run("curve -remove -group \"Default\" -anim \"talk\" -name \"Q\""), MvCommandResult::Success);
    EXPECT_TRUE(Printed("Animation talk in group Default does not contain curve Q - skipping..."));
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_TRUE(Printed("Animation talk in group Default did not contain curve Q - skipping..."));
}

TEST_F(CurveCommand, RemoveAndRenameAreUndoneInPlace)
{
    MakeActor();
    ASSERT_TRUE(RunScript({"curve -add -group \"Default\" -anim \"talk\" -name \"B\"",
                           "curve -add -group \"Default\" -anim \"talk\" -name \"C\""}));
    // "A" is selected so that the test can see the removal drop it from the selection and the undo
    // select it again.
    Select("talk", {"A", "B"});
    ASSERT_EQ(Run("curve -remove -group \"Default\" -anim \"talk\" -name \"A\""), MvCommandResult::Success);
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"B", "C"}));
    EXPECT_FALSE(MvSessionProxy::IsAnimCurveSelected(MvName("A")));
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "B", "C"}));
    // Both keys are back, so undo restored the content of the curve and not just its name. Index 0
    // shows that it returned to its old place ahead of "B" and "C".
    EXPECT_EQ(Anim("talk")->GetAnimCurve(0).GetNumKeys(), 2u);
    EXPECT_TRUE(MvSessionProxy::IsAnimCurveSelected(MvName("A")));

    // "C" is the name of another curve in the same animation, so the rename is refused. "D" is
    // free, and the next rename succeeds.
    ASSERT_EQ(Run("curve -rename -group \"Default\" -anim \"talk\" -name \"B\" -newname \"C\""),
              MvCommandResult::Failure);
    ASSERT_EQ(Run("curve -rename -group \"Default\" -anim \"talk\" -name \"B\" -newname \"D\""),
              MvCommandResult::Success);
    // The renamed curve keeps index 1, between "A" and "C".
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "D", "C"}));
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(CurveCommand, PasteReplacesInPlaceAppendsTheRestAndUndoPutsBack)
{
    MakeActor();
    ASSERT_TRUE(RunScript({"curve -add -group \"Default\" -anim \"talk\" -name \"open\"",
                           "curve -add -group \"Default\" -anim \"blink\" -name \"X\""}));
    Select("talk", {"open", "A"});
    // The selected group is not read from -group for a copy.
    ASSERT_EQ(Run("curve -copy -group \"Nowhere\""), MvCommandResult::Success);
    // A copy succeeds without taking a place in the undo history.
    EXPECT_FALSE(MvVM::WasLastCommandPushedOnUndo());
    Select("blink", {});
    // Makes the replacement visible. The first key of "A" is 0 in "talk" and now 5 in "blink", so
    // the value reads 0 after the paste and 5 again after the undo.
    Anim("blink")->GetAnimCurve(0).GetKey(0).SetValue(5.0f);
    ASSERT_EQ(Run("curve -paste"), MvCommandResult::Success);
    // "A" kept its index 0; "open" is appended after "X".
    EXPECT_EQ(CurveNames("blink"), (std::vector<std::string>{"A", "X", "open"}));
    EXPECT_EQ(Anim("blink")->GetAnimCurve(0).GetKey(0).GetValue(), 0.0f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(CurveNames("blink"), (std::vector<std::string>{"A", "X"}));
    EXPECT_EQ(Anim("blink")->GetAnimCurve(0).GetKey(0).GetValue(), 5.0f);
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    EXPECT_EQ(CurveNames("blink"), (std::vector<std::string>{"A", "X", "open"}));

    // An empty buffer pastes nothing.
    MvSessionProxy::SetCurveCopyBuffer(MvArray<MvAnimCurve>());
    ASSERT_EQ(Run("curve -paste"), MvCommandResult::Success);
    EXPECT_EQ(CurveNames("blink"), (std::vector<std::string>{"A", "X", "open"}));
}

TEST_F(CurveCommand, ImmediateCopyNeedsEqualNamesAndIsUndone)
{
    MakeActor();
    // Set directly on the key and not by a command, so the 5 seen after the undo below must come
    // from what the copy itself saved.
    Anim("blink")->GetAnimCurve(0).GetKey(0).SetValue(5.0f);
    ASSERT_EQ(Run("curve -add -group \"Default\" -anim \"talk\" -name \"B\""), MvCommandResult::Success);
    // A copy under another name would lose the target curve "A" of blink.
    EXPECT_EQ(Run("curve -immediatecopy -group \"Default\" -anim \"blink\" -name \"A\" -sourcegroup \"Default\" "
                  "-sourceanim \"talk\" -sourcename \"B\""),
              MvCommandResult::Failure);
    EXPECT_EQ(CurveNames("blink"), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Anim("blink")->GetAnimCurve(0).GetKey(0).GetValue(), 5.0f);

    ASSERT_EQ(Run("curve -immediatecopy -group \"Default\" -anim \"blink\" -name \"A\" -sourcegroup \"Default\" "
                  "-sourceanim \"talk\" -sourcename \"A\""),
              MvCommandResult::Success);
    EXPECT_EQ(Anim("blink")->GetAnimCurve(0).GetKey(0).GetValue(), 0.0f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(CurveNames("blink"), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Anim("blink")->GetAnimCurve(0).GetKey(0).GetValue(), 5.0f);

    // Onto itself: nothing changes either way.
    ASSERT_EQ(Run("curve -immediatecopy -group \"Default\" -anim \"talk\" -name \"A\" -sourcegroup \"Default\" "
                  "-sourceanim \"talk\" -sourcename \"A\""),
              MvCommandResult::Success);
    // The copy onto itself must have taken an undo step of its own. Without one, this undo would
    // reach back to the add of "B", and the list below would be "A" alone.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "B"}));
}

TEST_F(CurveCommand, OwnerEditIsNotUndoableAndEmptiesTheHistory)
{
    MakeActor();
    ASSERT_EQ(Run("curve -add -group \"Default\" -anim \"talk\" -name \"B\""), MvCommandResult::Success);
    ASSERT_TRUE(MvVM::CanUndo());
    ASSERT_EQ(Run("curve -edit -group \"Default\" -anim \"talk\" -name \"B\""), MvCommandResult::Success);
    // An edit without -owner succeeds and leaves the history as it was, so the add can still be
    // undone.
    EXPECT_TRUE(MvVM::CanUndo());
    ASSERT_EQ(Run("curve -edit -group \"Default\" -anim \"talk\" -name \"B\" -owner \"analysis\""),
              MvCommandResult::Success);
    EXPECT_TRUE(OwnedByAnalysis("talk", "B"));
    // The add of "B" was undoable until this edit. Setting the owner drops that step as well, so
    // neither undo nor redo is on offer afterwards.
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_FALSE(MvVM::CanRedo());
}

}  // namespace
}  // namespace MvTesting
