// The slider's binding, its fraction-to-value mapping, the register writes
// of each mode, and keying through console command lines with undo.

#include "runtime/actor/MvActorInstance.h"
#include "session/MvSessionProxySliders.h"
#include "workspace/tests/WorkspaceTesting.h"

namespace MvTesting {
namespace {

// Drives a slider from a fraction between 0 and 1 to a node value, then to a register and finally
// to a key on the animation's curve. Bind puts the slider into a workspace that shares the
// session's actor, animation and controller, so SetValue shows in what Register and NodeValue read
// back through the session. CommitKeys then turns the moved state into command lines, which the
// fixture's engine records and runs; tests clear those lines first when they want just the
// commit's own. Mode 0 offsets the animation and can key it, while modes 1 and 2 replace the
// registers and key nothing.
class WorkspaceSlider : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        MakeActor();
    }

    // A workspace bound to the session at the time given, holding one
    // slider over the two names.
    MvWorkspaceElementSlider& Bind(const char* x, const char* y, int32_t mode = 0, float time = 0.5f)
    {
        // The workspace gets its controller, animation, actor, time and mode before the slider is
        // added, so the slider joins a workspace that is already set up.
        workspace.SetAnimController(&session->GetAnimController());
        workspace.SetAnim(Talk());
        workspace.SetActor(session->GetActor());
        workspace.SetCurrentTime(time);
        workspace.SetMode(mode);
        MvWorkspaceElementSlider slider;
        slider.SetXNodeName(x);
        slider.SetYNodeName(y);
        workspace.AddSlider(slider);
        // The local slider ends with this function, so the caller gets the workspace's own
        // element. Clearing the workspace's elements ends the use of that reference.
        return *workspace.GetSlider(workspace.GetNumSliders() - 1);
    }

    static float Register(const char* node)
    {
        // No node in these tests reaches -99, so a read that leaves the value untouched also fails
        // the caller's comparison.
        float value = -99.0f;
        EXPECT_TRUE(MvSessionProxy::GetFaceGraphNodeSliderValue(node, value));
        return value;
    }
    static float NodeValue(const char* node)
    {
        float value = -99.0f;
        EXPECT_TRUE(MvSessionProxy::GetFaceGraphNodeValue(node, value));
        return value;
    }
    const MvAnimCurve* Curve(const char* name) const
    {
        const int32_t index = Talk()->FindAnimCurve(name);
        return index < 0 ? nullptr : &Talk()->GetAnimCurve(static_cast<uint32_t>(index));
    }

    MvWorkspace workspace{"W"};
};

TEST_F(WorkspaceSlider, FractionsMapOntoEachNodesRange)
{
    // The target is min + fraction * (max - min). A runs from 0 to 1, so its fraction is its
    // value; C runs from -1 to 1, so 0.25 gives -1 + 0.25 * 2 = -0.5.
    const struct
    {
        const char* node;
        float fraction;
        float target;
    } rows[] = {{"A", 0.25f, 0.25f}, {"C", 0.25f, -0.5f}, {"C", 0.75f, 0.5f}, {"A", 1.0f, 1.0f}};
    MvWorkspaceElementSlider& slider = Bind("A", "C", 1);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.node) + " " + std::to_string(row.fraction));
        const bool isX = std::string(row.node) == "A";
        slider.SetValue(isX ? row.fraction : slider.GetXFraction(), isX ? slider.GetYFraction() : row.fraction);
        EXPECT_FLOAT_EQ(Register(row.node), row.target);
        EXPECT_FLOAT_EQ(NodeValue(row.node), row.target);
        // Reads the fraction back from the node, which proves that the mapping and its inverse
        // agree.
        slider.UpdateValue();
        EXPECT_FLOAT_EQ(isX ? slider.GetXFraction() : slider.GetYFraction(), row.fraction);
    }
    // The zero fraction is where the value 0 falls within the range: (0 + 1) / 2 = 0.5 for C, and
    // 0 for A, whose range starts there.
    EXPECT_FLOAT_EQ(MvWorkspaceElementSlider::ZeroFraction(*slider.GetYNode()), 0.5f);
    EXPECT_FLOAT_EQ(MvWorkspaceElementSlider::ZeroFraction(*slider.GetXNode()), 0.0f);
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(WorkspaceSlider, ANodeWithoutARangeReadsItsValueOverOne)
{
    MvFaceGraphNode* c = session->GetActor()->GetFaceGraph().FindNode("C");
    // Equal limits leave a span of 0, which cannot be a divisor. The fraction is then the value
    // over one, so 0.3 reads back as 0.3.
    c->SetMin(0.0f);
    c->SetMax(0.0f);
    MvWorkspaceElementSlider& slider = Bind("", "C", 1);
    MvSessionProxy::SetFaceGraphNodeSliderValue("C", 0.3f, RO_Replace);
    slider.UpdateValue();
    EXPECT_FLOAT_EQ(slider.GetYFraction(), 0.3f);
    // The unbound x axis keeps its default.
    EXPECT_FLOAT_EQ(slider.GetXFraction(), 0.75f);
}

TEST_F(WorkspaceSlider, PosingModesReplaceEveryRegisterAndKeyNothing)
{
    MvActorInstance* instance = session->GetActorInstance();
    const MvCompiledFaceGraph& compiled = session->GetActor()->GetCompiledFaceGraph();
    for (int32_t mode : {1, 2})
    {
        SCOPED_TRACE(mode);
        MvSessionProxy::ClearFaceGraphNodeSliderValues();
        MvWorkspaceElementSlider& slider = Bind("A", "", mode);
        slider.SetValue(0.6f, 0.2f);
        // Goes over the whole graph, not just A: posing must also replace the nodes the slider
        // does not drive, or the animation would still show through on them.
        for (uint32_t node = 0; node < compiled.GetNumNodes(); ++node)
        {
            const MvInstanceRegisters& registers = instance->GetRegisters();
            EXPECT_EQ(registers.registers[registers.Index(node, 1)].flags & kMvRegisterOpMask, RO_Replace);
        }
        EXPECT_FLOAT_EQ(NodeValue("A"), 0.6f);
        slider.CommitKeys(false);
        EXPECT_TRUE(engine.lines.empty());
        workspace.ClearElements();
    }
}

TEST_F(WorkspaceSlider, AnimateModeOffsetsTheNodeWithoutTouchingTheCurve)
{
    MvWorkspaceElementSlider& slider = Bind("A", "");
    EXPECT_TRUE(slider.IsXKeyed());
    EXPECT_FLOAT_EQ(slider.GetXFraction(), 0.4f);
    // The curve gives 0.4 at time 0.5, so the register holds the difference, 0.7 - 0.4 = 0.3, and
    // the node shows the sum. The key keeps its 0.4 until a commit.
    slider.SetValue(0.7f, 0.0f);
    EXPECT_TRUE(slider.IsMovedAndNotKeyed());
    EXPECT_NEAR(NodeValue("A"), 0.7f, 1e-6f);
    EXPECT_NEAR(Register("A"), 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(Curve("A")->GetKey(1).GetValue(), 0.4f);
    // A time change drops the moved state.
    workspace.SetCurrentTime(0.25f);
    EXPECT_FALSE(slider.IsMovedAndNotKeyed());
    EXPECT_FALSE(slider.IsXKeyed());
}

TEST_F(WorkspaceSlider, CommittingInsertsEditsOrTogglesTheKeyOff)
{
    // A key counts as hit within 0.001 s. At 0.5015 the key at 0.5 is 0.0015 s away, so a new one
    // is inserted. On a hit, a different value edits the key, and a value within 0.001 of the
    // key's removes it: 0.5009 and 0.4004 differ from 0.5 and 0.4 by less than that.
    const struct
    {
        const char* what;
        float time;
        float fraction;
        std::string line;
        uint32_t keys;
    } rows[] = {
        {"a new key", 0.75f, 0.3f, "key -curveIndex 0 -insert -time 0.750000 -value 0.300000 -noClearSelection", 4},
        {"a key 0.0015 s away", 0.5015f, 0.3f,
         "key -curveIndex 0 -insert -time 0.501500 -value 0.300000 -noClearSelection", 4},
        {"a changed key", 0.5f, 0.45f, "key -curveIndex 0 -edit -keyIndex 1 -value 0.450000 -noClearSelection", 3},
        {"a key within 0.001 s and 0.001", 0.5009f, 0.4004f, "key -curveIndex 0 -removeIndex -keyIndex 1", 2},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        workspace.ClearElements();
        MvSessionProxy::SetCurrentTime(row.time, true);
        MvWorkspaceElementSlider& slider = Bind("A", "", 0, row.time);
        slider.SetValue(row.fraction, 0.0f);
        engine.lines.clear();
        slider.CommitKeys(false);
        EXPECT_EQ(engine.lines, std::vector<std::string>{row.line});
        EXPECT_EQ(Curve("A")->GetNumKeys(), row.keys);
        EXPECT_FALSE(slider.IsMovedAndNotKeyed());
        // The curve now carries the value, so the offset must return to 0, or the node would show
        // it twice.
        EXPECT_FLOAT_EQ(Register("A"), 0.0f);
        // Brings the curve back to its three keys, which the next row starts from.
        Run("undo");
        EXPECT_EQ(Curve("A")->GetNumKeys(), 3u);
    }
}

TEST_F(WorkspaceSlider, AMoveOverAKeyedCurveKeysAndOneUndoRestoresIt)
{
    MvWorkspaceElementSlider& slider = Bind("A", "C");
    slider.SetValue(0.9f, 0.75f);
    // The first move made C's curve, in its own command line.
    const std::vector<std::string> created = {"curve -group \"Default\" -anim \"talk\" -add -name \"C\" -owner \"user\""};
    EXPECT_EQ(engine.lines, created);
    ASSERT_NE(Curve("C"), nullptr);
    EXPECT_EQ(slider.GetYCurveIndex(), Talk()->FindAnimCurve("C"));
    engine.lines.clear();

    slider.CommitKeys(false);
    const std::vector<std::string> keyed = {
        "batch", "key -curveIndex 0 -edit -keyIndex 1 -value 0.900000 -noClearSelection",
        "key -curveIndex 1 -insert -time 0.500000 -value 0.500000 -noClearSelection", "execBatch -editedcurves"};
    EXPECT_EQ(engine.lines, keyed);
    EXPECT_FLOAT_EQ(Curve("A")->GetKey(1).GetValue(), 0.9f);
    EXPECT_EQ(Curve("C")->GetNumKeys(), 1u);

    // The batch makes both key changes one undo step. C's curve stays, without keys, because an
    // earlier command of its own created it.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(Curve("A")->GetKey(1).GetValue(), 0.4f);
    EXPECT_EQ(Curve("A")->GetNumKeys(), 3u);
    EXPECT_EQ(Curve("C")->GetNumKeys(), 0u);
}

TEST_F(WorkspaceSlider, InsideABatchOrWithASkipSetOnlyTheKeyLinesGo)
{
    MvWorkspaceElementSlider& slider = Bind("A", "C");
    slider.SetValue(0.9f, 0.75f);
    engine.lines.clear();
    MvArray<MvName> skip;
    skip.PushBack("C");
    slider.CommitKeys(true, &skip);
    EXPECT_EQ(engine.lines,
              std::vector<std::string>{"key -curveIndex 0 -edit -keyIndex 1 -value 0.900000 -noClearSelection"});
    engine.lines.clear();
    // The first commit ended the moved state, so the slider is moved again. A's key already holds
    // 0.9 by now, so the count and the start of the lines are checked, not their full wording.
    slider.SetValue(0.9f, 0.75f);
    slider.CommitKeys(true);
    EXPECT_EQ(engine.lines.size(), 2u);
    EXPECT_EQ(engine.lines.front().rfind("key ", 0), 0u);
}

TEST_F(WorkspaceSlider, ACombinerKeysItsCurveValuePlusTheSlider)
{
    ASSERT_EQ(Run("curve -group \"Default\" -anim \"talk\" -add -name \"B\" -owner \"user\""), MvCommandResult::Success);
    workspace.SetAnim(Talk());
    MvWorkspaceElementSlider& slider = Bind("B", "");
    // A's 0.4 reaches B through the link, so 0.8 needs only 0.4 more. Keying 0.8 itself would make
    // the node read 1.2 once the input is added.
    slider.SetValue(0.8f, 0.0f);
    engine.lines.clear();
    slider.CommitKeys(false);
    // B's curve is empty (0) and its input gives 0.4: the register holds 0.4.
    EXPECT_EQ(engine.lines, std::vector<std::string>{
                                "key -curveIndex 1 -insert -time 0.500000 -value 0.400000 -noClearSelection"});
}

TEST_F(WorkspaceSlider, UnknownNamesLeaveTheirAxesUnbound)
{
    MvWorkspaceElementSlider& slider = Bind("Nobody", "");
    EXPECT_EQ(slider.GetXNode(), nullptr);
    EXPECT_EQ(slider.GetXCurve(), nullptr);
    slider.SetValue(0.1f, 0.9f);
    EXPECT_FLOAT_EQ(slider.GetXFraction(), 0.75f);
    slider.CommitKeys(false);
    EXPECT_TRUE(engine.lines.empty());
    // MakeActor emptied the undo history, so an entry here could only come from the slider.
    EXPECT_FALSE(MvVM::CanUndo());
}

TEST_F(WorkspaceSlider, WithoutAControllerAnimateModeOnlyMovesTheFraction)
{
    workspace.SetAnim(Talk());
    workspace.SetActor(session->GetActor());
    MvWorkspaceElementSlider free;
    free.SetXNodeName("A");
    workspace.AddSlider(free);
    MvWorkspaceElementSlider& slider = *workspace.GetSlider(0);
    // The fraction follows the mouse-free call, but with no controller there is no animation value
    // to offset, so the register stays at 0.
    slider.SetValue(0.2f, 0.0f);
    EXPECT_FLOAT_EQ(slider.GetXFraction(), 0.2f);
    EXPECT_FLOAT_EQ(Register("A"), 0.0f);
    slider.CommitKeys(false);
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(WorkspaceSlider, UnsafeNamesAreRefusedNotPasted)
{
    ASSERT_EQ(Run("animgroup -create -group \"Other\""), MvCommandResult::Success);
    MvWorkspaceElementSlider& slider = Bind("C", "");
    // A group name that would end the argument never reaches a line.
    MvAnimGroup* group = nullptr;
    ASSERT_TRUE(MvSessionProxy::GetAnimGroup("Other", group));
    // Renames the group object directly, because the name's quote and semicolon could not pass
    // through a command line. Pasted into one, it would close the argument and start closeactor as
    // a second command, hence the check below that the actor still exists.
    ASSERT_TRUE(group->Rename("Bad\"; closeactor"));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(group->GetName()));
    engine.lines.clear();
    slider.EnsureCurves();
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_TRUE(Printed("cannot put the name \"Bad'? closeactor\" into a command line"))
        << (view.messages.empty() ? std::string("none") : view.messages.back().text);
    EXPECT_NE(session->GetActor(), nullptr);
}

TEST_F(WorkspaceSlider, RenamingANodeChangesTheAxisNamesOnly)
{
    MvWorkspaceElementSlider& slider = Bind("A", "A");
    EXPECT_TRUE(slider.RenameNode("A", "Z"));
    EXPECT_STREQ(slider.GetXNodeName().GetData(), "Z");
    EXPECT_STREQ(slider.GetYNodeName().GetData(), "Z");
    // The axis stays bound to the node it already had, although its name is now Z. The second
    // rename finds no axis called A and returns false.
    EXPECT_NE(slider.GetXNode(), nullptr);
    EXPECT_FALSE(slider.RenameNode("A", "Y"));
}

}  // namespace
}  // namespace MvTesting
