// The proxy's selection setters, queries, error texts, holds and
// broadcasts, and the session's notification log lines.

#include <algorithm>

#include "console/MvConsoleVariable.h"
#include "console/MvStudioConsoleVariableCallbacks.h"
#include "session/MvAnimController.h"
#include "session/MvSessionProxyKeySelection.h"
#include "session/MvSessionVMHooks.h"
#include "session/tests/SessionTesting.h"

namespace MvTesting {
namespace {

// Adds the small actor to the bound session and then empties the notification, console and Python
// records, so a test sees just what its own calls produce. The host's message boxes, status errors
// and events are not emptied here.
class Proxy : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();
        forwarder.received.clear();
        host.lines.clear();
        host.python.clear();
    }
};

TEST(ProxyWithoutSession, AnswersNeutrallyAndNamesTheMissingSession)
{
    MvScopedLog log;
    // A pointer that is not null and is never dereferenced. It shows that GetActor overwrites its
    // output with null even when it returns false.
    MvActor* actor = reinterpret_cast<MvActor*>(1);
    EXPECT_FALSE(MvSessionProxy::GetActor(actor));
    EXPECT_EQ(actor, nullptr);
    EXPECT_EQ(MvSessionProxy::GetFrameRate(), 24.0f);
    EXPECT_EQ(MvSessionProxy::GetCurrentTimeValue(), 0.0f);
    EXPECT_FALSE(MvSessionProxy::ActorInternalDataChanged(ADCF_FaceGraph));
    EXPECT_FALSE(MvSessionProxy::SetSelectedAnimGroup("Default"));
    float value = 3.0f;
    EXPECT_FALSE(MvSessionProxy::GetFaceGraphNodeValueByIndex(0, value));
}

TEST_F(Proxy, SelectionSettersRefuseWithTheirTexts)
{
    struct Row
    {
        // The lambdas capture nothing and so convert to plain function pointers. Nothing runs
        // while the table is built; each call is made inside the loop, after the lines have been
        // cleared.
        bool (*call)();
        const char* error;
    };
    // The rows share one session, and each refusal leaves the selection as it was. The third row
    // depends on that: no animation is selected because the second row failed. The last row names
    // two nodes that both exist, but the graph only links B and A.
    const Row rows[] = {
        {[] { return MvSessionProxy::SetSelectedAnimGroup("Nope"); },
         "Animation group \"Nope\" does not exist in MvSessionProxy::SetSelectedAnimGroup()!"},
        {[] { return MvSessionProxy::SetSelectedAnim("nope"); },
         "Animation \"nope\" does not exist in the selected animation group (\"Default\") in "
         "MvSessionProxy::SetSelectedAnim()!"},
        {[] { return MvSessionProxy::SetSelectedAnimCurves(Names({"A"})); },
         "No animation selected in MvSessionProxy::SetSelectedAnimCurves()!"},
        {[] { return MvSessionProxy::SetSelectedFaceGraphNodeGroup("Nope"); },
         "Node group \"Nope\" does not exist in MvSessionProxy::SetSelectedFaceGraphNodeGroup()!"},
        {[] { return MvSessionProxy::SetSelectedFaceGraphNodes(Names({"X"}), false); },
         "None of the nodes passed to MvSessionProxy::SetSelectedFaceGraphNodes() exist in the Face Graph!"},
        {[] { return MvSessionProxy::SetSelectedFaceGraphNodeLink("A", "C"); },
         "A link does not exist in the Face Graph between the nodes \"A\" and \"C\" in "
         "MvSessionProxy::SetSelectedFaceGraphNodeLink()!"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.error);
        // HasLine searches all the lines kept so far, so without this an error from an earlier row
        // could satisfy a later one.
        host.lines.clear();
        EXPECT_FALSE(row.call());
        EXPECT_TRUE(host.HasLine(row.error, CL_Error));
    }
    // "Default" was a valid group until now. Without an actor the setter gives up before it looks
    // for the group, and the text says so.
    ASSERT_TRUE(session->CloseActor());
    host.lines.clear();
    EXPECT_FALSE(MvSessionProxy::SetSelectedAnimGroup("Default"));
    EXPECT_TRUE(host.HasLine("No actor loaded in MvSessionProxy::SetSelectedAnimGroup()!", CL_Error));
}

TEST_F(Proxy, KeySelectionRefusesEachBadPairWithItsOwnError)
{
    // Curve "A" of "talk" has two keys, so curve 0 with key 1 is the valid pair that the rows are
    // built around.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    // Selections are cleared on the shown curves.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(Names({"A"})));
    MvAnimController& controller = session->GetAnimController();
    const auto pairs = [](std::initializer_list<int32_t> values) {
        MvArray<int32_t> array;
        for (int32_t value : values)
            array.PushBack(value);
        return array;
    };
    // One call with the two parallel index arrays, the expected return value, and the complete
    // list of errors in order.
    struct Row
    {
        MvArray<int32_t> curves;
        MvArray<int32_t> keys;
        bool result;
        std::vector<std::string> errors;
        bool keySelected;  // curve 0, key 1
    };
    // The second row traced: (5, 0) has a bad curve, (0, 1) is selected, (0, 9) has a bad key and
    // (-1, 0) has a bad curve. That makes three errors, yet the call returns true and the good
    // pair stays selected. Only arrays of different lengths make the whole call fail, and then
    // nothing is selected.
    const Row rows[] = {
        {pairs({0}), pairs({1}), true, {}, true},
        {pairs({5, 0, 0, -1}), pairs({0, 1, 9, 0}), true,
         {"Curve index out of bounds in MvSessionProxy::SetSelectedKeys()",
          "Key index out of bounds in MvSessionProxy::SetSelectedKeys()",
          "Curve index out of bounds in MvSessionProxy::SetSelectedKeys()"},
         true},
        {pairs({0, 0}), pairs({1}), false,
         {"Mismatched curve index and key index array lengths in MvSessionsProxy::SetSelectedKeys()."}, false},
        {pairs({0}), pairs({-1}), true, {"Key index out of bounds in MvSessionProxy::SetSelectedKeys()"}, false},
    };
    for (const Row& row : rows)
    {
        // Key 1 may still be selected from the previous row, which would hide a row that selects
        // nothing.
        controller.ClearKeySelection();
        host.lines.clear();
        EXPECT_EQ(MvSessionProxy::SetSelectedKeys(row.curves, row.keys), row.result);
        // The whole list is compared, so an additional line, a missing one or a different order
        // fails too.
        std::vector<std::string> errors;
        for (const auto& line : host.lines)
        {
            EXPECT_EQ(line.level, CL_Error) << line.text;
            errors.push_back(line.text);
        }
        EXPECT_EQ(errors, row.errors);
        EXPECT_EQ(controller.IsKeySelected(0, 1), row.keySelected);
    }
    // This only unbinds the session from the proxy. The fixture still owns the object, and it is
    // bound again afterwards so that the rest of the test run finds the usual state.
    MvSessionProxy::SetSession(nullptr);
    EXPECT_FALSE(MvSessionProxy::SetSelectedKeys(pairs({0}), pairs({1})));
    MvSessionProxy::SetSession(session);
}

TEST_F(Proxy, CurveSelectionKeepsKnownNamesInOrder)
{
    // No animation and an empty list: nothing to do, nothing sent.
    EXPECT_TRUE(MvSessionProxy::SetSelectedAnimCurves(MvArray<MvName>()));
    EXPECT_EQ(forwarder.Count("AnimCurveSelChanged"), 0);

    MvAnim* talk = session->GetActor()->GetAnim("Default", "talk");
    // "talk" comes with curve "A" alone. A second curve is needed to show that the order of the
    // request is kept around an unknown name.
    MvAnimCurve extra;
    extra.SetName("b");
    talk->AddAnimCurve(extra);
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    // The unknown "x" is skipped with a console line and does not fail the call, so "A" and "b"
    // close up to indices 0 and 1.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(Names({"A", "x", "b"})));
    MvArray<MvName> selected;
    MvSessionProxy::GetSelectedAnimCurves(selected);
    ASSERT_EQ(selected.Length(), 2u);
    EXPECT_STREQ(selected[0].GetAsCstr(), "A");
    EXPECT_STREQ(selected[1].GetAsCstr(), "b");
    EXPECT_EQ(host.CountLines("Curve \"x\" does not exist in the selected animation (\"talk\")"), 1);

    // "A" is already selected, so adding it again changes nothing and returns false.
    EXPECT_FALSE(MvSessionProxy::AddToAnimCurveSelection("A"));
    EXPECT_TRUE(MvSessionProxy::RemoveFromAnimCurveSelection("A"));
    EXPECT_FALSE(MvSessionProxy::IsAnimCurveSelected("A"));
    // "b" is still selected at this point. The same empty list that sent nothing without an
    // animation now clears a real selection and sends exactly one notification.
    forwarder.received.clear();
    EXPECT_TRUE(MvSessionProxy::SetSelectedAnimCurves(MvArray<MvName>()));
    EXPECT_EQ(forwarder.Count("AnimCurveSelChanged"), 1);
}

TEST_F(Proxy, EmptyNodeSelectionAlsoClearsTheLink)
{
    // The names go in the same order as in the fixture's graph.Link call. The reverse order is not
    // tried here.
    ASSERT_TRUE(MvSessionProxy::SetSelectedFaceGraphNodeLink("B", "A"));
    forwarder.received.clear();
    ASSERT_TRUE(MvSessionProxy::SetSelectedFaceGraphNodes(MvArray<MvName>(), false));
    // The full record is compared, so the node notification must come first, the link notification
    // second, and nothing else may be sent.
    const std::vector<std::string> expected = {"FaceGraphNodeSelChanged", "LinkSelChanged"};
    EXPECT_EQ(forwarder.received, expected);
    MvString first, second;
    MvSessionProxy::GetSelectedFaceGraphNodeLink(first, second);
    EXPECT_STREQ(first.GetData(), "");
}

TEST_F(Proxy, FaceGraphChangeRecompilesBetweenItsBroadcasts)
{
    // With logging on, each notification the session receives becomes a console line, which gives
    // one ordered trace of the broadcasts and of what the compile causes in between.
    session->SetMessageLogging(true);
    ASSERT_TRUE(MvSessionProxy::ActorInternalDataChanged(ADCF_FaceGraph));
    // The prefix up to the first ": " is cut, so "Message received from 0: ActorRenamed." becomes
    // "ActorRenamed." and the sender does not matter. A line without ": " would make find return
    // npos, and npos + 2 wraps to 1, so such a line would lose its first character and fail the
    // comparison.
    std::vector<std::string> got;
    for (const auto& line : host.lines)
        got.push_back(line.text.substr(line.text.find(": ") + 2));
    // The node groups' rebuild after the compile reports NodeGroups itself.
    const std::vector<std::string> expected = {
        "ActorRenamed.",
        "ActorInternalDataChanged. Actor=Tester Flags=FaceGraph MasterBoneList ",
        "TimeChanged. Time=-2147483648.000000, ShouldEval=true",
        "ActorRenamed.",
        "ActorInternalDataChanged. Actor=Tester Flags=NodeGroups ",
        "ActorInternalDataChanged. Actor=Tester Flags=FaceGraph ",
    };
    EXPECT_EQ(got, expected);

    // While this is set, the call still returns true, so a caller cannot tell from the result that
    // nothing was broadcast. The setting belongs to the proxy and not to the session, and TearDown
    // resets it.
    MvSessionProxy::SetNoActorDataChangedMessages(true);
    forwarder.received.clear();
    EXPECT_TRUE(MvSessionProxy::ActorInternalDataChanged(ADCF_FaceGraph));
    EXPECT_TRUE(forwarder.received.empty());
}

TEST_F(Proxy, HoldsDoNotNest)
{
    // The hold is a flag and not a counter, so one release ends both holds. The release also
    // announces although no edit was made in between.
    MvSessionProxy::HoldPhonemeMappingChanged();
    MvSessionProxy::HoldPhonemeMappingChanged();
    EXPECT_TRUE(MvSessionProxy::ReleasePhonemeMappingChanged());
    EXPECT_FALSE(MvSessionProxy::IsPhonemeMappingChangedHeld());
    EXPECT_EQ(forwarder.Count("PhonemeMappingChanged"), 1);

    MvSessionProxy::SetNoRefreshMessages(true);
    session->SetMessageLogging(true);
    forwarder.received.clear();
    EXPECT_TRUE(MvSessionProxy::Refresh());
    // Called on the session directly, past the proxy. The notification is still logged, with the
    // setting noted in the line, but it is not passed to the forwarder. A null sender is printed
    // as 0.
    session->OnRefresh(nullptr);
    EXPECT_EQ(forwarder.Count("Refresh"), 0);
    EXPECT_TRUE(host.HasLine("Message received from 0: Refresh. NoRefreshMessages=true"));
}

TEST_F(Proxy, QueriesAndCheckedIndices)
{
    EXPECT_EQ(MvSessionProxy::GetFrameRate(), 24.0f);
    // A marker value that shows whether a failed call writes to its output. The indices -1 and
    // 1000 must leave it at 7.
    float value = 7.0f;
    EXPECT_FALSE(MvSessionProxy::GetFaceGraphNodeValueByIndex(-1, value));
    EXPECT_FALSE(MvSessionProxy::GetFaceGraphNodeValueByIndex(1000, value));
    EXPECT_EQ(value, 7.0f);
    EXPECT_TRUE(MvSessionProxy::GetFaceGraphNodeValueByIndex(0, value));
    // Lookup by name differs from lookup by index: an unknown node is not an error but reads as 0
    // with a true result.
    EXPECT_TRUE(MvSessionProxy::GetFaceGraphNodeValue("absent", value));
    EXPECT_EQ(value, 0.0f);

    MvString analysisActor;
    // As long as the session has no analysis actor of its own, the host's value is used. Once one
    // is set, it wins over the host.
    host.defaultAnalysisActor = "FromVariable";
    MvSessionProxy::GetDefaultAnalysisActor(analysisActor);
    EXPECT_STREQ(analysisActor.GetData(), "FromVariable");
    MvSessionProxy::SetDefaultAnalysisActor("Own");
    MvSessionProxy::GetDefaultAnalysisActor(analysisActor);
    EXPECT_STREQ(analysisActor.GetData(), "Own");
    EXPECT_TRUE(session->GetModifiedFlag());

    EXPECT_FALSE(session->SetRenderAssetName(""));
    session->SetModified(false);
    // An empty name is refused, as the line above shows, so "x" stands in when the session has no
    // render asset yet.
    const MvString same = session->GetRenderAssetName().IsEmpty() ? MvString("x") : session->GetRenderAssetName();
    EXPECT_TRUE(session->SetRenderAssetName(same));
    // Setting the name it already has is accepted as well, and the modified flag is still set
    // afterwards.
    EXPECT_TRUE(session->SetRenderAssetName(same));
    EXPECT_TRUE(session->GetModifiedFlag());
}

TEST_F(Proxy, LogLinesNameTheirFieldsAndFullAddresses)
{
    session->SetMessageLogging(true);
    // The full mask is printed as the single word All and not as a list of names.
    session->OnActorInternalDataChanged(nullptr, ADCF_All);
    // This mask has ten bits set, and the line must list exactly ten names, each followed by a
    // space.
    session->OnActorInternalDataChanged(nullptr, 0x61FE);
    EXPECT_TRUE(host.HasLine("Message received from 0: ActorInternalDataChanged. Actor=Tester Flags=All"));
    EXPECT_TRUE(host.HasLine("Flags=Curves Animations AnimGroups Cameras Workspaces NodeGroups Template Take "
                             "AnimTree MasterBoneList "));
    // Addresses keep all their digits on a 64-bit build.
    MvNotificationSender far = MvFixedSender(static_cast<uintptr_t>(0x123456789ABCull));
    session->OnTimeChanged(far, 0.25f, true);
    EXPECT_TRUE(host.HasLine("Message received from 0x123456789abc: TimeChanged. Time=0.250000, ShouldEval=true"));
    // The log prints the second name first, so the arguments First and Second read as
    // Second->First.
    session->OnLinkSelChanged(nullptr, "First", "Second");
    EXPECT_TRUE(host.HasLine("LinkSelChanged. Link: Second->First"));
    // An empty list is spelled out in the line, so it does not look like a message with its names
    // missing.
    session->OnFaceGraphNodeSelChanged(nullptr, MvArray<MvName>(), false);
    EXPECT_TRUE(host.HasLine("FaceGraphNodeSelChanged. Selected nodes=Null selection"));
}

TEST_F(Proxy, SelectingAnAnimationPreparesItThenAnnouncesIt)
{
    MvAnim* talk = session->GetActor()->GetAnim("Default", "talk");
    // Checked first, so the data found after the call must have been made by the selection.
    ASSERT_EQ(talk->GetEditorOnlyData(), nullptr);
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    EXPECT_NE(talk->GetEditorOnlyData(), nullptr);
    EXPECT_EQ(MvSessionProxy::GetCurrentPhonemeList(), &talk->GetPhonWordList());
    // Other notifications may come in between, so the record is filtered down to these names.
    // Repeats are kept by the filter, which means each of the six must come exactly once and in
    // this order.
    std::vector<std::string> wanted = {"PreAnimChanged", "StopAnimation", "ClearSkeletalAnimationTree",
                                       "AnimCurveSelChanged", "AnimChanged", "TimeChanged"};
    std::vector<std::string> got;
    for (const auto& r : forwarder.received)
        if (std::find(wanted.begin(), wanted.end(), r) != wanted.end())
            got.push_back(r);
    EXPECT_EQ(got, wanted);
    EXPECT_EQ(host.python.back(), "animationselectionchanged Default talk");
    EXPECT_FLOAT_EQ(session->GetCurrentTime(), talk->GetStartTime());

    // An empty name deselects. The phoneme list becomes null and the time goes back to the unset
    // value instead of staying at the old animation's time.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(""));
    EXPECT_EQ(MvSessionProxy::GetCurrentPhonemeList(), nullptr);
    EXPECT_EQ(session->GetCurrentTime(), kMvUnsetValue);
}

TEST_F(Proxy, FbxExportInputFileLivesInTheSession)
{
    MvStudioConsoleVariableCallbacks callbacks;
    MvSessionProxy::FillConsoleVariableCallbacks(callbacks);
    // The variable starts with an empty text and works through the two callbacks, so writing it
    // changes the session and marks it modified.
    MvConsoleVariable variable(MvName("fbx_export_input_file"), MvString(), 0, callbacks.onFbxExportInputFileChanged,
                               callbacks.getFbxExportInputFile);
    session->SetModified(false);
    ASSERT_TRUE(variable.SetString("scene.fbx"));
    EXPECT_STREQ(session->GetFbxExportInputFile().GetData(), "scene.fbx");
    EXPECT_TRUE(session->GetModifiedFlag());
    // Changed behind the variable's back: reading the variable afterwards gives the new text, so
    // the getter callback is asked and no earlier text is returned.
    session->SetFbxExportInputFile("other.fbx");
    EXPECT_STREQ(variable.GetString().GetData(), "other.fbx");
}

TEST_F(Proxy, EngineHooksHoldAndAnnounceThroughTheProxy)
{
    MvSessionVMHooks hooks;
    hooks.SetNoRefreshMessages(true);
    hooks.SetNoActorDataChangedMessages(true);
    hooks.Refresh();
    hooks.ActorInternalDataChanged(ADCF_Curves);
    EXPECT_EQ(forwarder.Count("Refresh"), 0);
    EXPECT_EQ(forwarder.Count("ActorInternalDataChanged"), 0);
    // Lifting the settings does not send what was suppressed. The counts of 1 below come from the
    // two calls that follow; a replay would make them 2.
    hooks.SetNoRefreshMessages(false);
    hooks.SetNoActorDataChangedMessages(false);
    hooks.ActorInternalDataChanged(ADCF_Curves);
    hooks.Refresh();
    EXPECT_EQ(forwarder.Count("ActorInternalDataChanged"), 1);
    EXPECT_EQ(forwarder.Count("Refresh"), 1);
    hooks.HoldPhonemeMappingChanged();
    EXPECT_TRUE(MvSessionProxy::IsPhonemeMappingChangedHeld());
    hooks.ReleasePhonemeMappingChanged();
    EXPECT_EQ(forwarder.Count("PhonemeMappingChanged"), 1);
    // Saving gives the actor its path, and the hooks must report that same path.
    const std::string path = TempPath("hooked.movara");
    ASSERT_TRUE(session->SaveActor(path.c_str()));
    EXPECT_EQ(std::string(hooks.GetActorPath().GetData()), path);
}

TEST_F(Proxy, DeletingAnotherAnimationKeepsTheSelection)
{
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(Names({"A"})));
    // "blink" is deleted while "talk" is selected. Both the animation selection and its curve
    // selection have to survive, though the group's list of animations gets shorter.
    session->OnDeleteAnim(nullptr, "Default", "blink");
    EXPECT_STREQ(session->GetSelectedAnimName().GetAsCstr(), "talk");
    ASSERT_EQ(session->GetEditorState().selectedCurves.Length(), 1u);
    EXPECT_EQ(session->GetActor()->GetAnim("Default", "blink"), nullptr);

    // Deleting the selected animation clears the animation name and pointer but leaves the group
    // selected.
    session->OnDeleteAnim(nullptr, "Default", "talk");
    EXPECT_STREQ(session->GetSelectedAnimGroupName().GetAsCstr(), "Default");
    EXPECT_STREQ(session->GetSelectedAnimName().GetAsCstr(), "");
    EXPECT_EQ(session->GetSelectedAnim(), nullptr);
}

TEST_F(Proxy, GroupWithAnimationsIsNotDeleted)
{
    // The group still holds "talk" and "blink", so it stays. The notification is passed on all the
    // same, so a receiver cannot take it as proof that the group is gone.
    session->OnDeleteAnimGroup(nullptr, "Default");
    EXPECT_NE(session->GetActor()->GetAnim("Default", "talk"), nullptr);
    EXPECT_EQ(forwarder.Count("DeleteAnimGroup"), 1);
}

TEST_F(Proxy, DroppedFilesNeverReachACommandUnquoted)
{
    const std::string safe = temp.Write("script.mvl", "");
    // The quotes in this file name would close the quoted argument early, and the text between
    // them would be read as a command of its own.
    const std::string unsafe = temp.Write("evil\"; quit; \".mvl", "");
    MvArray<MvString> one;
    one.PushBack(safe.c_str());
    session->OnFilesDroppedOnViewport(nullptr, one);
    ASSERT_EQ(commands.lines.size(), 1u);
    EXPECT_EQ(commands.lines[0], "exec -file \"" + safe + "\"");

    MvArray<MvString> bad;
    bad.PushBack(unsafe.c_str());
    session->OnFilesDroppedOnViewport(nullptr, bad);
    // The count stays at 1 from the first drop: the second file is refused with an error and no
    // command is built for it.
    EXPECT_EQ(commands.lines.size(), 1u);
    EXPECT_TRUE(host.HasLine("cannot be passed to a command", CL_Error));

    MvArray<MvString> two;
    two.PushBack(safe.c_str());
    two.PushBack(unsafe.c_str());
    // More than one file builds no command at all, whatever the names are. The list goes to Python
    // as one signal, which the single drops did not raise.
    session->OnFilesDroppedOnViewport(nullptr, two);
    EXPECT_EQ(commands.lines.size(), 1u);
    ASSERT_EQ(host.python.size(), 1u);
    EXPECT_EQ(host.python[0].rfind("filesdroppedonviewport ", 0), 0u);
    // All three drops are passed on, including the one whose command was refused.
    EXPECT_EQ(forwarder.Count("FilesDroppedOnViewport"), 3);
}

TEST_F(Proxy, DroppedActorAskedNothingWhenHeadlessButAnimsetIsRefused)
{
    // The mount question takes No without a window to ask in.
    const std::string set = temp.Write("dropped.animset", "");
    MvArray<MvString> files;
    files.PushBack(set.c_str());
    // The recording host would answer Yes, but without a main window it is not asked and the
    // answer is taken as No, so nothing is mounted.
    session->OnFilesDroppedOnViewport(nullptr, files);
    EXPECT_TRUE(commands.lines.empty());
    EXPECT_TRUE(host.HasLine("Question \"Mount?\" answered No"));
    // With a window the host's Yes counts, and the same drop now builds the mount command.
    host.mainWindow = true;
    session->OnFilesDroppedOnViewport(nullptr, files);
    ASSERT_EQ(commands.lines.size(), 1u);
    EXPECT_EQ(commands.lines[0], "animSet -mount \"" + set + "\"");
}

}  // namespace
}  // namespace MvTesting
