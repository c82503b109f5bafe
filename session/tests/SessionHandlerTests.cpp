// The session's own handling of notifications: which curves the controller
// shows, the sliders a time change lets go, dropped files, the selected
// animation's audio and the load warnings.

#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvBone.h"
#include "runtime/animation/MvAnimGroup.h"
#include "session/MvAnimController.h"
#include "session/MvStudioAudioCache.h"
#include "session/tests/SessionAnalysisTesting.h"

namespace MvTesting {
namespace {

class Handlers : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();
        MvAnim* talk = session->GetActor()->GetAnim("Default", "talk");
        MvAnimCurve second;
        second.SetName("C");
        second.InsertKey(MvAnimKey(0.5f, 1.0f, 0.0f, 0.0f));
        talk->AddAnimCurve(second);
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
        forwarder.received.clear();
    }
    MvAnimController& controller() { return session->GetAnimController(); }
    std::vector<bool> Shown() { return {controller().IsCurveShown(0), controller().IsCurveShown(1)}; }
};

TEST_F(Handlers, TheControllerShowsExactlyTheSelectedCurves)
{
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(Names({"C"})));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(Names({"A", "C"})));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
    // A curve shown by hand goes when the selection is announced again.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(Names({"A"})));
    controller().SetCurveShown(1, true);
    session->OnPhonemeMappingChanged(nullptr, session->GetPhonemeMap());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
    controller().SetCurveShown(1, true);
    session->OnAnimPhonemeListChanged(nullptr, session->GetSelectedAnim(), nullptr);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
    // Selecting the animation again empties the curve selection.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
}

// A group the actor does not have keeps the selection's names, but the
// controller is still put back on the selected animation (its key markers
// made anew) and the change is still announced.
TEST_F(Handlers, ASelectionOfAMissingGroupStillMovesTheController)
{
    controller().SetKeySelected(0, 1, true);
    ASSERT_TRUE(controller().IsKeySelected(0, 1));
    session->OnAnimChanged(nullptr, "Missing", nullptr);
    MvString group;
    MvString anim;
    ASSERT_TRUE(MvSessionProxy::GetSelectedAnimGroup(group));
    ASSERT_TRUE(MvSessionProxy::GetSelectedAnim(anim));
    EXPECT_STREQ(group.GetData(), "Default");
    EXPECT_STREQ(anim.GetData(), "talk");
    EXPECT_EQ(controller().GetAnim(), session->GetActor()->GetAnim("Default", "talk"));
    EXPECT_FALSE(controller().IsKeySelected(0, 1)) << "the controller was not attached again";
    EXPECT_EQ(forwarder.Count("AnimChanged"), 1);
}

// Moving the time lets go of the sliders the user dragged: every slider
// register back to 0 and ignored.
TEST_F(Handlers, ATimeChangeClearsTheSliderRegisters)
{
    MvActorInstance* instance = session->GetActorInstance();
    ASSERT_TRUE(instance->SetRegisterValue("A", 0.7f, 1));
    instance->GetRegisters().SetOp(static_cast<uint32_t>(session->GetActor()->GetCompiledFaceGraph().FindNodeIndex("A")),
                                   1, RO_Replace);
    ASSERT_TRUE(MvSessionProxy::SetCurrentTime(0.5f, false));
    EXPECT_EQ(instance->GetRegisterValue("A", 1), 0.0f);
    const uint32_t node = static_cast<uint32_t>(session->GetActor()->GetCompiledFaceGraph().FindNodeIndex("A"));
    EXPECT_EQ(instance->GetRegisters().GetFlags(node, 1) & kMvRegisterOpMask, RO_Ignore);
}

// Without an animation the workspace sliders build combiners; an animation
// puts them back to animating. Letting go of the actor empties them.
TEST_F(Handlers, TheWorkspaceModeFollowsTheAnimationSelection)
{
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(""));
    EXPECT_EQ(host.workspaceMode, WSM_CreateCombiner);
    host.workspaceMode = WSM_VisualMapping;
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(""));
    EXPECT_EQ(host.workspaceMode, WSM_VisualMapping);
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    EXPECT_EQ(host.workspaceMode, WSM_Animate);
    host.workspaceClears = 0;
    ASSERT_TRUE(session->CloseActor());
    EXPECT_EQ(host.workspaceClears, 1);
}

// A dropped audio file is analysed into the selected group; a dropped set
// is imported with Shift held.
class DroppedFiles : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        session->SetForwarder(&fake);
        MakeActor();
        host.analysisNames.analysisLanguages.PushBack("USEnglish");
        host.analysisNames.analysisActors.PushBack("Default");
        // Boxes are shown, not printed.
        host.mainWindow = true;
        wav = dir.Write("hello.wav", ToneWav(300));
    }
    void TearDown() override
    {
        MvStudioAudioCache::Destroy();
        SessionFixture::TearDown();
    }
    void Drop(const std::string& path)
    {
        MvArray<MvString> files;
        files.PushBack(path.c_str());
        session->OnFilesDroppedOnViewport(nullptr, files);
    }
    MvAnim* Find(const char* name) { return session->GetActor()->GetAnim("Default", name); }

    MvPrivateTempDir dir;
    FakeAnalysis fake;
    std::string wav;
};

TEST_F(DroppedFiles, AnAudioFileIsAnalysedIntoTheSelectedGroup)
{
    Drop(wav);
    ASSERT_NE(Find("hello"), nullptr);
    EXPECT_EQ(fake.analysed, (std::vector<std::string>{"Default/hello"}));
    // Without a transcript beside it the user is warned, once, and told why.
    EXPECT_TRUE(host.HasLine("Could not find text file for drag and drop analysis: " + dir.Path() + "hello.txt",
                             CL_Warning));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].rfind("Drag And Drop Analysis Warning: ", 0), 0u);
    EXPECT_EQ(fake.Count("FilesDroppedOnViewport"), 1);
    EXPECT_GE(fake.Count("ActorInternalDataChanged"), 1);
    EXPECT_TRUE(host.python.empty() || host.python.back().rfind("filesdroppedonviewport", 0) != 0);

    // Dropping it again asks before overwriting; No ends the drop there.
    fake.received.clear();
    host.answer = MBA_No;
    Drop(wav);
    EXPECT_EQ(fake.analysed.size(), 1u);
    EXPECT_EQ(fake.Count("FilesDroppedOnViewport"), 0);
}

TEST_F(DroppedFiles, UnsupportedLanguageOrActorEndsTheDrop)
{
    struct Row
    {
        const char* language;
        const char* actor;
        const char* error;
    };
    const Row rows[] = {
        {"Klingon", "Default", "Klingon is not a supported analysis language."},
        {"USEnglish", "Nobody", "Nobody is not a supported analysis actor."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.error);
        host.analysisLanguage = row.language;
        host.defaultAnalysisActor = row.actor;
        host.boxes.clear();
        fake.received.clear();
        Drop(wav);
        EXPECT_TRUE(host.HasLine(row.error, CL_Error));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].rfind("Drag And Drop Analysis Error: ", 0), 0u);
        EXPECT_EQ(fake.Count("FilesDroppedOnViewport"), 0);
        EXPECT_EQ(Find("hello"), nullptr);
    }
}

TEST_F(DroppedFiles, AudioForAGroupThatIsGoneIsIgnoredButForwarded)
{
    session->GetActor()->AddAnimGroup("Extra");
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Extra"));
    session->GetActor()->RemoveAnimGroup("Extra");
    Drop(wav);
    EXPECT_TRUE(fake.analysed.empty());
    EXPECT_TRUE(host.python.empty() || host.python.back().rfind("filesdroppedonviewport", 0) != 0);
    EXPECT_EQ(fake.Count("FilesDroppedOnViewport"), 1);
}

TEST_F(DroppedFiles, ShiftImportsASetInsteadOfMountingIt)
{
    const std::string set = dir.Write("dropped.animset", "");
    host.shiftDown = true;
    Drop(set);
    ASSERT_EQ(commands.lines.size(), 1u);
    EXPECT_EQ(commands.lines[0], "animSet -import \"" + set + "\"");
    EXPECT_EQ(host.boxes.back(), "Import?: Importing an animation set is not undoable. Continue?");
    host.shiftDown = false;
    Drop(set);
    ASSERT_EQ(commands.lines.size(), 2u);
    EXPECT_EQ(commands.lines[1], "animSet -mount \"" + set + "\"");
}

// The selected animation holds one use of its audio, and lets it go when
// the selection moves on.
TEST_F(DroppedFiles, SelectingAnAnimationHoldsItsAudio)
{
    MvAnim* talk = Find("talk");
    talk->CreateEditorOnlyData();
    talk->GetEditorOnlyData()->SetAudioPathFull(wav.c_str());
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    const int32_t id = talk->GetEditorOnlyData()->GetAudioId();
    ASSERT_GE(id, 0);
    EXPECT_TRUE(MvStudioAudioCache::Get()->IsInUse(id));
    // Found by its full path only: the stored path is repaired from it.
    EXPECT_STREQ(talk->GetAudioPath().GetData(), wav.c_str());
    // Selecting it again keeps exactly one use.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("blink"));
    EXPECT_FALSE(MvStudioAudioCache::Get()->IsInUse(id));
    EXPECT_EQ(talk->GetEditorOnlyData()->GetAudioId(), -1);
}

class LoadWarnings : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        host.mainWindow = true;
    }
};

TEST_F(LoadWarnings, BonePosesThatRotateRestBonesMustStayWithinZeroAndOne)
{
    struct Row
    {
        float min;
        float max;
        bool rotated;
        bool warned;
    };
    const Row rows[] = {{0.0f, 1.0f, true, false}, {0.0f, 2.0f, true, true}, {-1.0f, 1.0f, true, true},
                        {0.0f, 2.0f, false, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(::testing::Message() << row.min << " " << row.max << " " << row.rotated);
        MakeActor();
        MvActor& actor = *session->GetActor();
        actor.AddRefBone(MvBone("jaw", MvTransform()));
        auto* pose = new MvBonePoseNode;
        pose->SetName("open");
        pose->SetMin(row.min);
        pose->SetMax(row.max);
        MvTransform moved;
        if (row.rotated)
            moved.rotation = MvQuat(0.0f, 1.0f, 0.0f, 0.0f);
        else
            moved.position = MvVec3(0.0f, 1.0f, 0.0f);
        pose->AddBone(MvBone("jaw", moved));
        actor.GetFaceGraph().AddNode(pose);
        host.lines.clear();
        host.boxes.clear();
        session->ReportFaceGraphInconsistencies(false);
        EXPECT_EQ(host.HasLine("Found face graph bone pose node \"open\" containing bones with rotations but with "
                               "min(",
                               CL_Warning),
                  row.warned);
        EXPECT_EQ(host.boxes.size(), row.warned ? 1u : 0u);
    }
}

}  // namespace
}  // namespace MvTesting
