// The developer command's session options.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "SessionTesting.h"
#include "runtime/actor/MvActorInstance.h"
#include "analysis/audio/MvAudioFile.h"
#include "console/MvConsole.h"
#include "console/MvConsoleVariable.h"
#include "console/MvDeveloperCommands.h"
#include "console/MvVM.h"
#include "console/testing/MvCapturingConsoleView.h"
#include "console/testing/MvRecordingPythonCalls.h"
#include "session/MvOpenWebAddress.h"
#include "session/MvSessionDeveloperOptions.h"
#include "session/MvSessionVMHooks.h"
#include "session/MvStudioAudioCache.h"

namespace MvTesting {
namespace {

// Exercises session options of the developer command in two ways. The first fixture calls the
// option function directly, to see whether the command asks for the undo stacks to be emptied. The
// second starts a console and an engine with recording hooks and runs complete command lines, then
// checks the printed text and the state of the session. Both work on the actor made by the shared
// fixture, and the options act on the current selection, so tests select an animation before they
// run a command that needs one.
class DeveloperOptionTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();  // A, B (input: A), C; "talk" drives A
        // Adds an animation whose curve "Z" matches no node of the face graph, for the case where
        // baking has nothing to replace.
        session->GetActor()->AddAnim("Default", MakeAnim("nodeless", "Z"));
    }
    // Selects the animation and bakes it. The result is not success, which is checked inside, but
    // whether the command asked for the undo stacks to be emptied.
    bool Bake(const char* anim)
    {
        EXPECT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
        EXPECT_TRUE(MvSessionProxy::SetSelectedAnim(anim));
        MvDeveloperCommand command;
        EXPECT_EQ(MvRunSessionDeveloperOption(MvString("-bakecurrentanimation"), MvCommandArgList(), command),
                  MvDeveloperOptionResult::Done);
        return command.FlushesUndo();
    }
    // Returns a reference into the animation held by the session, which must exist. Baking may
    // replace the curve, so tests call this again afterwards and don't keep the old reference.
    const MvAnimCurve& Curve(const char* anim)
    {
        MvAnim* found = nullptr;
        MvSessionProxy::GetAnim("Default", anim, found);
        return found->GetAnimCurve(0);
    }
};

TEST_F(DeveloperOptionTest, BakeReplacesDrivingCurvesAndKeepsTheGraph)
{
    const MvFaceGraphNode* b = session->GetActor()->GetFaceGraph().FindNode("B");
    ASSERT_EQ(b->GetNumInputLinks(), 1u);
    EXPECT_TRUE(Bake("talk")) << "a replaced curve empties the undo stacks";
    const MvAnimCurve& a = Curve("talk");
    ASSERT_GT(a.GetNumKeys(), 0u);
    // The replaced curve still gives the expected value at one second, so baking changes how the
    // motion is stored and not what it looks like.
    EXPECT_NEAR(a.Evaluate(1.0f), 1.0f, 1e-3f);
    EXPECT_EQ(b->GetNumInputLinks(), 1u);
    EXPECT_STREQ(b->GetInputLink(0).GetSourceName().GetAsCstr(), "A");
    // The checks on B's link and on the three compiled nodes show that the graph is as it was
    // before the bake.
    EXPECT_EQ(session->GetActor()->GetCompiledFaceGraph().GetNumNodes(), 3u);
}

TEST_F(DeveloperOptionTest, CurvesMatchingNoNodeAreLeftAndTheUndoStacksKept)
{
    const uint32_t keys = Curve("nodeless").GetNumKeys();
    EXPECT_FALSE(Bake("nodeless"));
    EXPECT_EQ(Curve("nodeless").GetNumKeys(), keys);
    MvDeveloperCommand command;
    // With no animation selected the option still reports Done, and since no curve was replaced
    // the undo stacks are kept.
    MvSessionProxy::SetSelectedAnim("");
    EXPECT_EQ(MvRunSessionDeveloperOption(MvString("-bakecurrentanimation"), MvCommandArgList(), command),
              MvDeveloperOptionResult::Done);
    EXPECT_FALSE(command.FlushesUndo());
}

// The session's engine hooks with a stand-in for the interpreter that
// records each call.
using ScriptedHooks = MvRecordingPythonCalls<MvSessionVMHooks>;

// The developer command through the engine, with the session's options.
class DeveloperCommandTest : public SessionFixture
{
protected:
    // Closes the console and destroys the engine before making new ones, so output goes to the
    // capturing view. The hooks are installed before Startup, so the engine already has them when
    // it starts.
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();
        MvConsole::Close();
        MvVM::DestroyEngine();
        MvConsole::Instance();
        MvConsole::Open(MvString("/nonexistent-console-dir/"), MvString("log"), &view);
        hooks = new ScriptedHooks;
        MvVM::SetHooks(hooks);
        MvVM::Startup();
    }
    // Stops the engine before the console is closed and the cache destroyed. The view is a member,
    // so it is still alive while the console that was given its address shuts down.
    void TearDown() override
    {
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvConsole::Close();
        MvStudioAudioCache::Destroy();
        SessionFixture::TearDown();
    }
    // Clears the captured messages first, so Printed sees the output of the latest command only. A
    // check on an earlier command must come before the next Run.
    bool Run(const std::string& line)
    {
        view.messages.clear();
        return MvVM::ExecuteCommand(MvString(line.c_str())) == MvCommandResult::Success;
    }
    // Looks for the text anywhere within a single message. A text that spans two messages is not
    // found.
    bool Printed(const std::string& text) const
    {
        for (const MvViewMessage& message : view.messages)
            if (message.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    // Without a curve list the curve selection becomes empty, so curves chosen by an earlier call
    // don't carry over.
    void Select(const char* anim, std::initializer_list<const char*> curves = {})
    {
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(anim));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(Names(curves)));
    }
    // Refers to the session's own animation, not a copy, so tests can change it in place. The name
    // must exist, because the pointer is used without a check.
    MvAnim& Anim(const char* name)
    {
        MvAnim* found = nullptr;
        MvSessionProxy::GetAnim("Default", name, found);
        return *found;
    }
    // Counts exact name matches and doesn't stop at the first, so a test can tell a replaced curve
    // (1) from a duplicate (2) or a removed one (0).
    int CurvesNamed(const char* anim, const char* curve)
    {
        int count = 0;
        for (uint32_t c = 0; c < Anim(anim).GetNumAnimCurves(); ++c)
            count += Anim(anim).GetAnimCurve(c).GetName() == curve ? 1 : 0;
        return count;
    }
    void SetVariable(const char* name, const char* value)
    {
        ASSERT_TRUE(MvVM::FindConsoleVariable(MvString(name))->SetString(MvString(value)));
    }

    MvCapturingConsoleView view;
    ScriptedHooks* hooks = nullptr;  // owned by the engine
};

TEST_F(DeveloperCommandTest, CurveTrialAddsOneUncompressedCurveThatFollowsTheOriginal)
{
    Select("talk", {"A"});
    for (int run = 0; run < 2; ++run)
    {
        ASSERT_TRUE(Run("developer -testcurvecompression"));
        EXPECT_EQ(CurvesNamed("talk", "A-uncompressed"), 1) << "a second trial replaces the first";
    }
    const MvAnim& anim = Anim("talk");
    const MvAnimCurve& original = anim.GetAnimCurve(static_cast<uint32_t>(anim.FindAnimCurve("A")));
    const MvAnimCurve& trial = anim.GetAnimCurve(static_cast<uint32_t>(anim.FindAnimCurve("A-uncompressed")));
    // Sampled between keys as well as on them, within 0.02, because the trial curve has to follow
    // the shape of the original without being identical to it.
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f})
        EXPECT_NEAR(trial.Evaluate(t), original.Evaluate(t), 0.02f) << t;

    MvAnimCurve empty;
    empty.SetName("Empty");
    Anim("talk").AddAnimCurve(empty);
    // A curve without keys gives a trial nothing to work on. It is skipped with a message, and the
    // command as a whole still succeeds.
    Select("talk", {"Empty"});
    ASSERT_TRUE(Run("developer -testcurvecompression"));
    EXPECT_TRUE(Printed("developer command -testcurvecompression skipping curve \"Empty\" with zero keys."));
}

TEST_F(DeveloperCommandTest, AnimCompressionAsksPythonWithTheNamesAsStringObjects)
{
    // A name that would end a quoted Python string and run code of its own
    // (names keep no double quotes, single quotes and backslashes stay).
    const char* hostile = "x\\') or __import__('os').system('false";
    MvAnim anim = MakeAnim(hostile, "A");
    session->GetActor()->AddAnim("Default", anim);
    Select(hostile);
    // The hook's answer is text: "off" counts as a refusal and "yes" further down as consent. A
    // refusal fails the command and leaves the animation without compressed curves.
    hooks->answer = "off";
    EXPECT_FALSE(Run("developer -testanimcompression -dumpvm"));
    ASSERT_EQ(hooks->calls.size(), 1u);
    // The recorded call joins the function, group and animation with bars. The hostile name
    // arrives unchanged, with no quoting added, so it travelled as a value and not as part of a
    // piece of Python source.
    EXPECT_EQ(hooks->calls[0], std::string("MvStudio.shouldCompressAnimation|Default|") + hostile);
    EXPECT_TRUE(Printed("refused to compress animation because Python reported that the animation should not be "
                        "compressed"));
    EXPECT_EQ(Anim(hostile).GetNumCompressedAnimCurves(), 0u);

    hooks->answer = "yes";
    ASSERT_TRUE(Run("developer -testanimcompression"));
    EXPECT_EQ(Anim(hostile).FindCompressedAnimCurve("A"), 0);
    EXPECT_EQ(CurvesNamed(hostile, "A-uncompressed"), 1);
    EXPECT_EQ(CurvesNamed(hostile, "A"), 0) << "the compressed curve left the plain ones";

    ASSERT_TRUE(Run("developer -testcurvedecompression A"));
    // Decompressing makes the same trial curve again. The count stays at 1, so the trial from the
    // compression step was replaced.
    EXPECT_EQ(CurvesNamed(hostile, "A-uncompressed"), 1);
}

TEST_F(DeveloperCommandTest, FullTestMakesNoTrialCurvesAndAMissingCompressedCurveStopsTheCommand)
{
    Select("talk");
    ASSERT_TRUE(Run("developer -testanimcompression -fulltest"));
    // With -fulltest the animation is still compressed, as the next check shows, but the plain
    // trial curve is left out.
    EXPECT_EQ(CurvesNamed("talk", "A-uncompressed"), 0);
    EXPECT_EQ(Anim("talk").GetNumCompressedAnimCurves(), 1u);

    // The missing curve is the first option and the consistency check the second. A failing option
    // fails the whole command, so nothing of the second may be printed.
    EXPECT_FALSE(Run("developer -testcurvedecompression Nope -consistency"));
    EXPECT_TRUE(Printed("developer command -testcurvedecompression: animation \"talk\" does not contain a "
                        "compressed curve named \"Nope\"."));
    EXPECT_FALSE(Printed("Consistency check")) << "later options are not carried out";
}

TEST_F(DeveloperCommandTest, ConsistencyCheckPassesOnAHealthyActorAndNamesNodesThatDiffer)
{
    // An output node that follows the animated A, so values are compared.
    MvActor& actor = *session->GetActor();
    auto* mouth = new MvMorphTargetNode;
    mouth->SetName("Mouth");
    mouth->SetMax(1.0f);
    ASSERT_TRUE(actor.GetFaceGraph().AddNode(mouth));
    ASSERT_EQ(actor.GetFaceGraph().Link("Mouth", "A", "linear", MvArray<float>()), MvFaceGraph::LR_Linked);
    actor.CompileFaceGraph();
    MvActorInstance probe(&actor, 0, 16, 32, 0);
    probe.PlayClientEvent(MvClientEventDesc(MvName("Default"), MvName("talk")));
    probe.EvaluateAt(0.5f);
    // Makes sure the node really moves halfway through. If it stayed at zero, the consistency
    // check could pass by comparing zeros with zeros.
    ASSERT_GT(probe.GetNodeValue(MvName("Mouth")), 0.1f);

    Select("talk");
    ASSERT_TRUE(Run("developer -consistency"));
    EXPECT_TRUE(Printed("Consistency check passed - tick and force tick are identical for this animation."));
    EXPECT_FALSE(Printed("CHECK FAILED"));

    // The clock itself differs between the two ticks by the offset.
    auto* clock = new MvCurrentTimeNode;
    clock->SetName("Clock");
    ASSERT_TRUE(actor.GetFaceGraph().AddNode(clock));
    auto* follows = new MvMorphTargetNode;
    follows->SetName("FollowsTheClock");
    follows->SetMax(100.0f);
    ASSERT_TRUE(actor.GetFaceGraph().AddNode(follows));
    ASSERT_EQ(actor.GetFaceGraph().Link("FollowsTheClock", "Clock", "linear", MvArray<float>()),
              MvFaceGraph::LR_Linked);
    // Nodes added to the graph reach the compiled form only through this call, so it has to come
    // after the links and before the command.
    actor.CompileFaceGraph();
    ASSERT_TRUE(Run("developer -consistency"));
    EXPECT_TRUE(Printed("CHECK FAILED: Default/talk [node: \"FollowsTheClock\"]: time 0.000000\ttickVal "));
    // Only the node driven by the clock is reported; Mouth, which follows the curve, still agrees
    // between the two ticks. The success line must also be absent, so one differing node is enough
    // to fail the check.
    EXPECT_FALSE(Printed("CHECK FAILED: Default/talk [node: \"Mouth\"]"));
    EXPECT_FALSE(Printed("Consistency check passed"));

    Select("");
    ASSERT_TRUE(Run("developer -consistency"));
    EXPECT_TRUE(Printed("no valid actor or could not find selected animation"));
}

TEST_F(DeveloperCommandTest, SaveAudioFileWritesTheCachedAudioOrSaysWhatIsMissing)
{
    // Selecting gives an animation editor-only data; take it away again.
    Select("talk");
    ASSERT_TRUE(Anim("talk").DestroyEditorOnlyData());
    // Lacking editor-only data is reported in the output but isn't a failure: the command still
    // succeeds. The same holds below for an audio id of -1, and only a save that was tried and
    // went wrong fails the command.
    ASSERT_TRUE(Run("developer -saveaudiofile \"" + TempPath("out.wav") + "\""));
    EXPECT_TRUE(Printed("no anim editor-only data!"));

    ASSERT_TRUE(Anim("talk").CreateEditorOnlyData());
    Anim("talk").GetEditorOnlyData()->SetAudioId(-1);
    ASSERT_TRUE(Run("developer -saveaudiofile \"" + TempPath("out.wav") + "\""));
    EXPECT_TRUE(Printed("no audio to save!"));

    // A short tone in the cache, then saved from it.
    const int frames = 1600;
    // Two bytes for each of the 1600 mono frames, which at 16000 frames a second makes a tenth of
    // a second.
    auto* data = new uint8_t[frames * 2];
    for (int i = 0; i < frames; ++i)
    {
        const auto sample = static_cast<int16_t>(1000.0 * std::sin(i * 0.05));
        data[2 * i] = static_cast<uint8_t>(sample & 0xff);
        data[2 * i + 1] = static_cast<uint8_t>((sample >> 8) & 0xff);
    }
    MvAudioFile tone;
    tone.SetBitsPerSample(16);
    tone.SetSampleRate(16000);
    tone.SetNumChannels(1);
    tone.SetNumFrames(frames);
    tone.SetData(data);
    const std::string source = TempPath("tone.wav");
    ASSERT_TRUE(tone.Save(MvString(source.c_str())));
    const int32_t id = MvStudioAudioCache::Get()->LoadAudio(MvString(), MvString(source.c_str()), nullptr);
    ASSERT_GE(id, 0);
    Anim("talk").GetEditorOnlyData()->SetAudioId(id);
    const std::string saved = TempPath("saved.wav");
    ASSERT_TRUE(Run("developer -saveaudiofile \"" + saved + "\""));
    EXPECT_TRUE(Printed("saved audio file!"));
    MvAudioFile reread{MvString(saved.c_str())};
    ASSERT_TRUE(reread.Load());
    // The saved file is read back from disk. The tone already had a rate of 16000, and its frame
    // count comes back unchanged at 1600.
    EXPECT_EQ(reread.GetNumFrames(), frames);

    // A failed save fails the command; a read-only file keeps its bytes.
    const std::string locked = TempPath("locked.wav");
    { std::ofstream(locked) << "old"; }
    // Takes write permission away from the owner too. Root isn't bound by these mode bits, so the
    // "Permission denied" case needs the tests to run as an ordinary user.
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    for (const auto& [target, reason] : {std::pair{std::string("/nonexistent-folder/x.wav"), "No such file or directory"},
                                         std::pair{locked, "Permission denied"}})
    {
        SCOPED_TRACE(target);
        EXPECT_FALSE(Run("developer -saveaudiofile \"" + target + "\""));
        EXPECT_TRUE(Printed(std::string("failed to save audio file! (") + reason + ")"));
    }
    std::ifstream in(locked);
    // A failed save must not have emptied or replaced the file before it noticed the error.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

TEST_F(DeveloperCommandTest, PizzaOpensOnlyWebAddressesAndOnlyOnADisplay)
{
    for (const auto& [address, accepted] : {std::pair{"https://example.com/pizza", true},
                                            std::pair{"HTTP://example.com", true}, std::pair{"http://", false},
                                            std::pair{"file:///etc/passwd", false},
                                            std::pair{"javascript:alert(1)", false},
                                            std::pair{"https://example.com/a b", false},
                                            std::pair{"https://example.com/\n--help", false},
                                            std::pair{"-https://example.com", false}})
        EXPECT_EQ(MvIsWebAddress(MvString(address)), accepted) << address;

    // No display here: the address is logged, nothing is started.
    const char* display = std::getenv("DISPLAY");
    // Copied before the variable is removed, because the text getenv points to may not survive
    // that. Later the pointer is only tested for null, to decide whether there was a value to put
    // back.
    const std::string saved = display ? display : "";
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    SetVariable("g_pizzaurl", "https://example.com/pizza");
    ASSERT_TRUE(Run("developer -pizza"));
    EXPECT_TRUE(Printed("the address is https://example.com/pizza"));
    SetVariable("g_pizzaurl", "file:///etc/passwd");
    // A refused address is only reported; the command itself still succeeds.
    ASSERT_TRUE(Run("developer -pizza"));
    EXPECT_TRUE(Printed("only http and https addresses are opened"));
    if (display)
        ::setenv("DISPLAY", saved.c_str(), 1);
}

TEST_F(DeveloperCommandTest, DumpsOfTheActorAndTheSession)
{
    MvActor& actor = *session->GetActor();
    MvTransform open;
    open.position = MvVec3(0.0f, -1.0f, 0.0f);
    // The rest bone keeps a default transform, while the pose moves the same bone to y = -1. The
    // two dumps can therefore be told apart by their position lines.
    actor.AddRefBone(MvBone(MvName("jaw"), MvTransform()));
    auto* pose = new MvBonePoseNode;
    pose->SetName("Pose");
    pose->AddBone(MvBone(MvName("jaw"), open));
    ASSERT_TRUE(actor.GetFaceGraph().AddNode(pose));
    actor.CompileFaceGraph();

    // One command with texts that must appear somewhere in its output. Their order isn't checked,
    // and naming an unknown node or one of the wrong type still counts as a successful command.
    struct Row
    {
        const char* line;
        std::vector<std::string> printed;
    };
    const Row rows[] = {
        {"developer -dumpbonepose Nope", {"node not found!"}},
        {"developer -dumpbonepose A", {"node is not a bone pose node!"}},
        {"developer -dumpbonepose Pose",
         {"Bone Pose Pose contains 1 bones", "\tjaw", "\t\tbonePos\t\t= [0.000000, -1.000000, 0.000000]",
          "\t\tboneRot\t\t= [1.000000, 0.000000, 0.000000, 0.000000]", "\t\tboneScale\t= [0.000000, 0.000000, 0.000000]"}},
        {"developer -dumppvs Nope", {"node not found!"}},
        {"developer -dumppvs A", {"PVS for node \"A\":", "\t\"A\"", "\t\"B\""}},
        {"developer -dumpdefaultvalues B",
         {"Default values for node \"B\":", "\tdefault value: 0.000000", "\tInputs:", "\t\t[0] \"A\" default value: "}},
        {"developer -dumprestpose", {"Rest Pose contains 1 bones", "\tjaw", "\t\tpos\t= [0.000000, 0.000000, 0.000000]"}},
        {"developer -dumpanims", {"Dumping animation group Default(2) animations...", "[0] - blink", "[1] - talk"}},
        {"developer -dumpmountedanimationsets", {"Dumping 0 mounted animation sets..."}},
        {"developer -testfgsort",
         {"pre-sort node ordering:", "[A -> {}] [B -> {[A]}] [C -> {}] [Pose -> {}] ", "post-sort node ordering:"}},
    };
    for (const Row& row : rows)
    {
        // A command that fails ends the test, while a missing text only records a failure, so the
        // remaining texts of the row are still checked.
        ASSERT_TRUE(Run(row.line)) << row.line;
        for (const std::string& text : row.printed)
            EXPECT_TRUE(Printed(text)) << row.line << ": " << text;
    }
    EXPECT_FALSE(Printed("\t\"C\"")) << "C does not depend on A";

    // A node the sort moves: the copy is sorted, the actor's graph is not.
    auto* first = new MvCombinerNode;
    first->SetName("0");
    // Added last, so the listing before the sort ends with it. The sorted listing starts with it,
    // even though it takes its input from C.
    ASSERT_TRUE(actor.GetFaceGraph().AddNode(first));
    actor.GetFaceGraph().Link("0", "C", "linear", MvArray<float>());
    ASSERT_TRUE(Run("developer -testfgsort"));
    EXPECT_TRUE(Printed("[A -> {}] [B -> {[A]}] [C -> {}] [Pose -> {}] [0 -> {[C]}] "));
    EXPECT_TRUE(Printed("[0 -> {[C]}] [A -> {}] [B -> {[A]}] [C -> {}] [Pose -> {}] "));
    EXPECT_STREQ(actor.GetFaceGraph().GetNode(0)->GetNameAsCstr(), "A");

    const bool logging = session->IsMessageLogging();
    ASSERT_TRUE(Run("developer -debugwidgetmessages"));
    // The option flips the setting and doesn't just switch it on, so the test compares with the
    // earlier state and doesn't assume what that was.
    EXPECT_NE(session->IsMessageLogging(), logging);
    ASSERT_TRUE(Run("developer -dumppulsestate"));
    EXPECT_TRUE(Printed("Pulse state dump:"));
}

}  // namespace
}  // namespace MvTesting
