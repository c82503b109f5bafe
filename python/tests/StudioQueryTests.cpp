// The MvStudio queries over an actor built with console commands: result
// shapes, the order of their errors, and the tangent locking.

#include "StudioTesting.h"

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvBone.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvEvent.h"
#include "session/MvCamera.h"
#include "session/MvRenderAssetAnimationInfo.h"
#include "session/MvSkeleton.h"

using namespace KelbruEnt::Mien;
using MvTesting::StudioPythonTest;

namespace {

// Evaluates MvStudio's query functions in Python and compares the text of their results with an
// actor of known content. BuildActor creates that actor through console commands and adds by
// direct calls the bones and the camera; tests that call it first query the same session the
// commands changed, and the others check what happens with no actor. Where a result comes from the
// preview, a FakePreview is set as the session's forwarder and must be taken off again before the
// test ends.
class StudioQueries : public StudioPythonTest
{
protected:
    // Nodes Open (target), Jaw (combiner fed by Open, linear m=2 b=0.5) and
    // Pose (a bone pose with two bones); animations talk (curves Open and
    // Jaw, Jaw owned by analysis) and blink, and group Extra without any.
    void BuildActor()
    {
        // The order matters. Both nodes must exist before the link between them, and each
        // animation before its curves. The key commands name only a curve, so the select of talk
        // ahead of them decides which animation receives the two keys.
        Commands({
            "newactor -name \"Tester\"",
            "graph -addnode -nodetype MvMorphTargetNode -name Open",
            "graph -addnode -nodetype MvCombinerNode -name Jaw",
            "graph -editnode -name Jaw -minimum -0.5 -maximum 2 -inputop MUL",
            "graph -link -from Open -to Jaw -linkfn linear -linkfnparams \"m=2|b=0.5\"",
            "graph -addnode -nodetype MvBonePoseNode -name Pose",
            "anim -add -group \"Default\" -name \"talk\"",
            "anim -add -group \"Default\" -name \"blink\"",
            "animgroup -create -group \"Extra\"",
            "select -type \"anim\" -group \"Default\" -names \"talk\"",
            "curve -add -group \"Default\" -anim \"talk\" -name \"Open\"",
            "curve -add -group \"Default\" -anim \"talk\" -name \"Jaw\" -owner \"analysis\"",
            "key -insert -curveName \"Open\" -time 0.25 -value 1 -slopeIn 1.5 -slopeOut -2",
            "key -insert -curveName \"Open\" -time 0.75 -value 0 -slopeIn 0 -slopeOut 0",
        });
        // The studio compiles what the adds put off as each line ends; these
        // hooks leave it to the first read, which would come after the edits
        // below.
        MvSessionProxy::CompilePutOffFaceGraph();
        MvActor& actor = *session->GetActor();
        // The cast depends on Pose having been added as a MvBonePoseNode above; change the node
        // type there and this line must change too. The ASSERT below it compiles only in a
        // function returning void, so BuildActor has to keep that return type.
        auto* pose = static_cast<MvBonePoseNode*>(actor.GetFaceGraph().FindNode(MvName("Pose")));
        ASSERT_NE(pose, nullptr);
        pose->AddBone(MvBone(MvName("jawBone"), MvTransform()));
        // Position, rotation and scale all differ from the identity and from one another, so a
        // result that swaps two of them cannot match. The MvBone test further down reads these
        // numbers back.
        pose->AddBone(MvBone(MvName("lipBone"), MvTransform(MvVec3(1, 2, 3), MvQuat(0.5f, 0.5f, 0.5f, 0.5f),
                                                            MvVec3(0.25f, 0.5f, 2))));
        // The reference bones differ from the pose's bones on purpose of the checks: root is only
        // here and lipBone only in Pose, so getBoneNames and getBonePoseBoneNames cannot pass with
        // each other's list.
        actor.AddRefBone(MvBone(MvName("root"), MvTransform()));
        actor.AddRefBone(MvBone(MvName("jawBone"), MvTransform()));
        MvCamera camera;
        camera.SetName(MvName("Front"));
        // Cameras are kept by the camera manager and not by the actor object, which is why this
        // goes through MvCameraManager.
        MvCameraManager::Get().AddCamera(camera, nullptr, false);
    }
};

TEST_F(StudioQueries, PhonemeTablesNeedNoActor)
{
    // The ids run from 0 to 64 and equal the position in the registry, so an id can be used as an
    // index, as the rows below do with 6 and 0.
    ExpectRows({
        {"len(MvStudio.getPhonemeRegistry())", "65"},
        {"[e[0] for e in MvStudio.getPhonemeRegistry()] == list(range(65))", "True"},
        // MOVARA, IPA, SAMPA in that order.
        {"MvStudio.getPhonemeRegistry()[6][1:4]", "('G', 'ɡ', 'g')"},
        {"[type(x).__name__ for x in MvStudio.getPhonemeRegistry()[0]]", "['int', 'str', 'str', 'str', 'float', 'float']"},
        {"MvStudio.getPhonemeClass(0)", "'silence'"},
        {"MvStudio.getPhonemeSampleWords(14)", "'/f/at'"},
        {"type(MvStudio.getPhonemeClassification(57)).__name__", "'str'"},
    });
    // -1 and 65 lie directly outside the two ends of the id range, so an off-by-one in either
    // bound shows up.
    for (const char* method : {"getPhonemeClass", "getPhonemeSampleWords", "getPhonemeClassification"})
        for (const char* id : {"-1", "65"})
            EXPECT_EQ(Eval(std::string("attempt(lambda: MvStudio.") + method + "(" + id + "))"),
                      std::string("'RuntimeError: ") + method + ": phoneme id out of range!'")
                << method << " " << id;
}

TEST_F(StudioQueries, WithoutAnActorEveryQueryRaisesItsOwnError)
{
    // Some calls carry arguments that would raise other questions, such as a list where a
    // dictionary is set or a time range running from 2.0 down to 1.0. The missing actor is still
    // what gets reported, so that check comes first.
    const std::pair<const char*, const char*> rows[] = {
        {"getPhonemeMap()", "getPhonemeMap: no actor loaded or actor has no valid phoneme map!"},
        {"getFaceGraphNodeNames()", "getFaceGraphNodeNames: no actor loaded!"},
        {"getFaceGraphNodeProperties('Jaw')", "getFaceGraphNodeProperties: no actor loaded!"},
        {"getFaceGraphNodeSliderValue('Jaw')", "getFaceGraphNodeSliderValue: no actor loaded!"},
        {"getBonePoseBoneNames('Pose')", "getBonePoseBoneNames: no actor loaded!"},
        {"getBoneNames()", "getBoneNames: no actor loaded!"},
        {"getSkeletonRootBoneNames()", "getSkeletonRootBoneNames: no actor loaded!"},
        {"getCameraNames()", "getCameraNames: no actor loaded!"},
        {"getAnimationNames()", "getAnimationNames: no actor loaded!"},
        {"getCurveNames('Default', 'talk')", "getCurveNames: no actor loaded!"},
        {"getKeys('Default', 'talk', 'Open')", "getKeys: no actor loaded!"},
        {"markAnimationTextUnchanged('Default', 'talk')", "markAnimationTextUnchanged: no actor loaded!"},
        {"getAudio()", "getAudio: no animation selected, animation contains no audio, or no actor loaded!"},
        {"getActorName()", "getActorName: no actor loaded!"},
        {"getActorPythonDictionary()", "getActorPythonDictionary: no actor loaded!"},
        {"setAnimPythonDictionary('Default', 'talk', [])", "setAnimPythonDictionary: no actor loaded!"},
        {"getRenderAssetName()", "getRenderAssetName: no actor loaded!"},
        {"getSkeletalAnimationTreeAnims()", "getSkeletalAnimationTreeAnims: no actor loaded!"},
        {"getSkeletalAnimationTreeAnimsInTimeRange(2.0, 1.0)", "getSkeletalAnimationTreeAnimsInTimeRange: no actor loaded!"},
    };
    // The expected text is Python's repr of the message. It uses single quotes as long as the
    // message has no apostrophe; one like "doesn't" turns them into double quotes, as in the bone
    // pose rows of the next test.
    for (const auto& [call, message] : rows)
        EXPECT_EQ(Eval(std::string("attempt(lambda: MvStudio.") + call + ")"), std::string("'RuntimeError: ") + message + "'")
            << call;
    // A camera alone does not make an actor.
    MvCamera camera;
    camera.SetName(MvName("Front"));
    MvCameraManager::Get().AddCamera(camera, nullptr, false);
    EXPECT_EQ(Eval("attempt(MvStudio.getCameraNames)"), "'RuntimeError: getCameraNames: no actor loaded!'");
    // The session answers the selection queries with empty values.
    EXPECT_EQ(Eval("(MvStudio.getSelectedAnimation(), MvStudio.getSelectedCurves(), MvStudio.getActorPath())"),
              "(('', ''), [], '')");
}

TEST_F(StudioQueries, FaceGraphQueriesAnswerTheCompiledGraph)
{
    BuildActor();
    // The property tuple holds node type, range, input operation, incoming links and user
    // properties. Jaw shows the link's m and b by name, and MUL reads back as 'multiply'. Names
    // are sorted where the test does not fix the graph's own order. Root bones and bind pose are
    // empty here because no preview is attached; PreviewAnswersReachScripts covers the filled case
    // for the roots.
    ExpectRows({
        {"sorted(MvStudio.getFaceGraphNodeNames())", "['Jaw', 'Open', 'Pose']"},
        {"MvStudio.getFaceGraphNodeProperties('Jaw')",
         "('MvCombinerNode', (-0.5, 2.0), 'multiply', (('Open', 'linear', (('m', 2.0), ('b', 0.5))),), ())"},
        {"MvStudio.getFaceGraphNodeProperties('Open')",
         "('MvMorphTargetNode', (0.0, 1.0), 'sum', (), (('Morph Target Name', 'string', '<Target Name>'),))"},
        {"MvStudio.getFaceGraphNodeSliderValue('Jaw')", "0.0"},
        {"MvStudio.getBonePoseBoneNames('Pose')", "['jawBone', 'lipBone']"},
        {"MvStudio.getBoneNames()", "['root', 'jawBone']"},
        {"MvStudio.getSkeletonRootBoneNames()", "[]"},
        {"MvStudio.getCameraNames()", "['Front']"},
        // The new actor's default mapping, in its entry order.
        {"MvStudio.getPhonemeMap()[0][:2]", "(3, 'open')"},
        {"[b[0] for b in MvStudio.getBonePoseFrame('Pose')]", "['jawBone', 'lipBone']"},
        {"MvStudio.getRestPose()[0]", "('root', (0.0, 0.0, 0.0), (1.0, 0.0, 0.0, 0.0), (0.0, 0.0, 0.0))"},
        {"MvStudio.getBindPose()", "()"},
        {"sorted(n for n, v in MvStudio.getFaceGraphFrame())", "['Jaw', 'Open', 'Pose']"},
        {"attempt(lambda: MvStudio.getFaceGraphNodeProperties('Nose'))",
         "'RuntimeError: getFaceGraphNodeProperties: no actor loaded!'"},
        {"attempt(lambda: MvStudio.getFaceGraphNodeSliderValue('Nose'))",
         "'RuntimeError: getFaceGraphNodeSliderValue: the specified node does not exist!'"},
        {"attempt(lambda: MvStudio.getBonePoseBoneNames('Jaw'))",
         "\"RuntimeError: getBonePoseBoneNames: node doesn't exist or isn't a bone pose node!\""},
        {"attempt(lambda: MvStudio.getBonePoseBoneNames('Nose'))",
         "\"RuntimeError: getBonePoseBoneNames: node doesn't exist or isn't a bone pose node!\""},
        {"attempt(lambda: MvStudio.getFaceGraphNodeProperties(3))",
         "'TypeError: argument 1 must be str, not int'"},
    });
}

TEST_F(StudioQueries, UserPropertiesReadAsTheirTypesText)
{
    BuildActor();
    MvActor& actor = *session->GetActor();
    MvFaceGraphNode* open = actor.GetFaceGraph().FindNode(MvName("Open"));
    // One property of each of four types is made, since the query turns every value into text and
    // each type has its own formatting.
    MvFaceGraphNodeUserProperty flag(MvFaceGraphNodeUserProperty::UPT_Boolean);
    flag.SetName(MvName("Flag"));
    flag.SetBoolValue(true);
    MvFaceGraphNodeUserProperty real(MvFaceGraphNodeUserProperty::UPT_Real);
    real.SetName(MvName("Weight"));
    real.SetRealValue(0.5f);
    MvFaceGraphNodeUserProperty choice(MvFaceGraphNodeUserProperty::UPT_Choice);
    choice.SetName(MvName("Side"));
    // The choices are added before one of them is set as the value; the result then gives the
    // chosen text and not its index.
    choice.AddChoice(MvString("left"));
    choice.AddChoice(MvString("right"));
    choice.SetChoiceValue(MvString("right"));
    MvFaceGraphNodeUserProperty count(MvFaceGraphNodeUserProperty::UPT_Integer);
    count.SetName(MvName("Count"));
    count.SetIntegerValue(-7);
    // The order of this list is the order expected in the result: Flag, Weight, Side, Count.
    for (const MvFaceGraphNodeUserProperty* property : {&flag, &real, &choice, &count})
        open->AddUserProperty(*property);
    // The properties were added straight to the node and not through a console command, so the
    // graph is compiled by hand before the query reads it.
    MvSessionProxy::CompileFaceGraph();
    // Element 4 is the tuple of user properties, and [1:] skips Morph Target Name, which a morph
    // target node has from the start. Reals come out with six decimals, so 0.5 reads '0.500000'.
    EXPECT_EQ(Eval("MvStudio.getFaceGraphNodeProperties('Open')[4][1:]"),
              "(('Flag', 'boolean', 'True'), ('Weight', 'real', '0.500000'), ('Side', 'choice', 'right'), "
              "('Count', 'integer', '-7'))");
}

TEST_F(StudioQueries, AnimationQueriesAnswerTheActorsAnimations)
{
    BuildActor();
    MvAnim* talk = session->GetActor()->GetAnim(MvName("Default"), MvName("talk"));
    ASSERT_NE(talk, nullptr);
    // A one-second "nod" in Extra, played at double length by the take.
    MvAnim nod;
    nod.SetName("nod");
    MvAnimCurve curve;
    curve.SetName("Open");
    // Keys at 0.0 and 1.0 are what make the animation one second long.
    curve.InsertKey(MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f));
    curve.InsertKey(MvAnimKey(1.0f, 1.0f, 0.0f, 0.0f));
    nod.AddAnimCurve(curve);
    // nod has to be in the actor before the events below are linked, because they refer to it only
    // by group and name.
    session->GetActor()->AddAnim("Extra", nod);
    MvEventList take;
    // Four events go in and two are expected back: the groups _PhonemeEventGroup and _GazeEvents
    // are left out of getEventTake. Heads is never created as an animation group in this test, yet
    // its event is listed, so a target that cannot be found does not drop an event.
    for (const char* group : {"_PhonemeEventGroup", "Extra", "_GazeEvents", "Heads"})
    {
        MvEvent event;
        event.SetGroupName(MvName(group));
        event.SetAnimName(MvName("nod"));
        // Only the Extra event is stretched: one second times 2 gives the 2.0 expected as its
        // duration.
        if (std::string(group) == "Extra")
            event.SetDurationScale(2.0f);
        event.Link(session->GetActor());
        take.AddEvent(event);
    }
    // The take is assigned once it holds all its events, each already linked.
    talk->SetEventTake(take);
    // The two bytes C3 A9 are the UTF-8 form of é. The text is widened here and must come back in
    // Python as 'café', so a conversion that treats the bytes as single characters fails.
    talk->GetEditorOnlyData()->SetAnalysisText(MvUtf8ToWide(MvString("caf\xc3\xa9")));
    talk->GetEditorOnlyData()->SetLanguage(MvString("USEnglish"));
    // Animations are grouped and come out by name, blink before talk, although talk was added
    // first; curves keep the order in which they were added. Asking about the owner of the missing
    // curve Nose gives False and no error. Each key reads as time, value, slope in and slope out,
    // matching the key commands in BuildActor.
    ExpectRows({
        {"MvStudio.getAnimationNames()", "(('Default', ('blink', 'talk')), ('Extra', ('nod',)))"},
        {"MvStudio.getCurveNames('Default', 'talk')", "['Open', 'Jaw']"},
        {"(MvStudio.isCurveOwnedByAnalysis('Default', 'talk', 'Jaw'), MvStudio.isCurveOwnedByAnalysis('Default', "
         "'talk', 'Open'), MvStudio.isCurveOwnedByAnalysis('Default', 'talk', 'Nose'))",
         "(True, False, False)"},
        {"MvStudio.getKeys('Default', 'talk', 'Open')", "((0.25, 1.0, 1.5, -2.0), (0.75, 0.0, 0.0, 0.0))"},
        {"[(e[0], e[1]) for e in MvStudio.getEventTake('Default', 'talk')]", "[('Extra', 'nod'), ('Heads', 'nod')]"},
        // The duration is the length of the event's span.
        {"MvStudio.getEventTake('Default', 'talk')[0]",
         "('Extra', 'nod', 0.0, 2.0, 2.0, 1.0, 0.0, 0.0, False, '', -1)"},
        {"MvStudio.getEventTemplate('Default', 'talk')", "()"},
        {"[MvStudio.getAnimationProperties('Default', 'blink')[i] for i in (1, 9, 10)]", "[1.0, '', -1]"},
        {"MvStudio.getAnimationProperties('Default', 'talk')[7:10]", "('USEnglish', 'Default', 'café')"},
        // A new animation holds one silence phoneme and no word.
        {"(MvStudio.getPhonemeList('Default', 'talk'), MvStudio.getWordList('Default', 'talk'))",
         "(((0, 0.0, 1.0),), ())"},
        {"attempt(lambda: MvStudio.getPhonemesInWord('Default', 'talk', 0))",
         "'RuntimeError: getPhonemesInWord: word index out of range!'"},
        {"MvStudio.hasAnimationBeenEdited('Default', 'talk')", "True"},
    });
}

TEST_F(StudioQueries, AnimationErrorsComeInTheirOrder)
{
    BuildActor();
    // With its editor-only data gone, blink exists but cannot answer some queries. That separates
    // the missing-data errors from the missing-animation errors in the rows below.
    session->GetActor()->GetAnim(MvName("Default"), MvName("blink"))->DestroyEditorOnlyData();
    // The rows fix the order of the checks. With both the animation and the curve wrong, getKeys
    // reports the animation. blink has no curve Open, yet isCurveOwnedByAnalysis reports the
    // missing editor-only data, so that is looked at before the curve. An unknown group and an
    // unknown name give the same message, and talk counts as missing in Extra because it belongs
    // to Default.
    const std::pair<const char*, const char*> rows[] = {
        {"getCurveNames('Nope', 'talk')", "getCurveNames: animation does not exist!"},
        {"getCurveNames('Default', 'nope')", "getCurveNames: animation does not exist!"},
        {"getKeys('Default', 'talk', 'Nose')", "getKeys: curve does not exist!"},
        {"getKeys('Default', 'nope', 'Nose')", "getKeys: animation does not exist!"},
        {"isCurveOwnedByAnalysis('Default', 'blink', 'Open')", "isCurveOwnedByAnalysis: no editor only data!"},
        {"getAnimationProperties('Default', 'blink')", "getAnimationProperties: no editor only data!"},
        {"hasAnimationBeenEdited('Default', 'blink')", "hasAnimationBeenEdited: no editor only data!"},
        {"hasAnimationAudioChanged('Default', 'blink')", "hasAnimationAudioChanged: no editor only data!"},
        {"hasAnimationTextChanged('Extra', 'talk')", "hasAnimationTextChanged: animation does not exist!"},
        {"markAnimationAudioUnchanged('Default', 'blink')", "markAnimationAudioUnchanged: no editor only data!"},
        {"getEventTake('Default', 'nope')", "getEventTake: animation does not exist!"},
        {"getPhonemeList('Extra', 'talk')", "getPhonemeList: animation does not exist!"},
        {"getAnimPythonDictionary('Default', 'blink')", "getAnimPythonDictionary: could not get Python dictionary!"},
        {"setAnimPythonDictionary('Default', 'blink', {})", "setAnimPythonDictionary: could not set Python dictionary!"},
    };
    for (const auto& [call, message] : rows)
        EXPECT_EQ(Eval(std::string("attempt(lambda: MvStudio.") + call + ")"), std::string("'RuntimeError: ") + message + "'")
            << call;
}

TEST_F(StudioQueries, SelectionQueriesAndTangentLocking)
{
    BuildActor();
    for (const char* curve : {"Open", "Jaw"})
        session->GetAnimController().SetCurveShown(MvName(curve), true);
    // Key index 0 is the key at 0.25 with slopes 1.5 and -2, the one whose tangents are locked
    // below. The node names are separated by a bar and come back in the same order.
    Commands({"key -select -curveName \"Open\" -keyIndex 0", "select -type \"node\" -names \"Jaw|Open\""});
    // These rows depend on running from top to bottom. Locking copies the slope in over the slope
    // out, so 1.5 and -2 become 1.5 and 1.5. Unlocking does not bring -2 back; it leaves both
    // values as they are.
    ExpectRows({
        {"MvStudio.getActorName()", "'Tester'"},
        {"MvStudio.getSelectedAnimation()", "('Default', 'talk')"},
        {"MvStudio.getSelectedKeys('Open')", "(0,)"},
        {"MvStudio.getSelectedKeys('Jaw')", "()"},
        {"attempt(lambda: MvStudio.getSelectedKeys('Nose'))",
         "'RuntimeError: getSelectedKeys: curve does not exist or no actor loaded!'"},
        {"MvStudio.getSelectedFaceGraphNodes()", "['Jaw', 'Open']"},
        {"MvStudio.getSelectedFaceGraphNodeLink()", "('', '')"},
        {"MvStudio.lockSelectedKeyTangents()", "True"},
        {"MvStudio.getKeys('Default', 'talk', 'Open')[0]", "(0.25, 1.0, 1.5, 1.5)"},
        {"MvStudio.unlockSelectedKeyTangents()", "True"},
        {"MvStudio.getKeys('Default', 'talk', 'Open')[0]", "(0.25, 1.0, 1.5, 1.5)"},
    });
    // Outside the command engine: nothing to undo, nothing marked.
    MvSessionProxy::SetActorModified(false);
    Exec("MvStudio.lockSelectedKeyTangents()");
    // The call goes straight to the keys, so the modified flag that was cleared just before has to
    // stay cleared.
    EXPECT_FALSE(session->GetModifiedFlag());
}

TEST_F(StudioQueries, RenderAssetQueriesWithoutAPreviewGiveInitialValues)
{
    BuildActor();
    // BuildActor has just changed the actor, so the flag is cleared to show which of the calls
    // below sets it.
    MvSessionProxy::SetActorModified(false);
    // The name is already empty, so setting it to empty again changes nothing and must not mark
    // the actor as modified. The real name set afterwards must.
    ExpectRows({
        {"MvStudio.getRenderAssetName()", "''"},
        {"MvStudio.setRenderAssetName('')", "None"},
    });
    EXPECT_FALSE(session->GetModifiedFlag());
    ExpectRows({
        {"MvStudio.setRenderAssetName('head.mesh')", "None"},
        {"MvStudio.getRenderAssetName()", "'head.mesh'"},
    });
    EXPECT_TRUE(session->GetModifiedFlag());
    // No forwarder is set, so nothing fills in the answers and scripts get the starting values:
    // empty lists, zeros and the 'movara' blend mode. The reversed time range raises no error here
    // either.
    ExpectRows({
        {"(MvStudio.isRenderAssetValid(), MvStudio.renderAssetHasSkeletalAnimationTree())", "(False, False)"},
        {"MvStudio.getRenderAssetAnimationInfo()", "[]"},
        {"MvStudio.getPreviewAnimationSettings()", "('movara', '', 0.0, 0.0, 0.0, 0.0, False)"},
        {"MvStudio.getSkeletalAnimationTreeAnims()", "[]"},
        {"MvStudio.getSkeletalAnimationTreeAnimsContainingTime(0.5)", "[]"},
        {"MvStudio.getSkeletalAnimationTreeAnimsInTimeRange(2.0, 1.0)", "[]"},
    });
}

// Answers the preview's queries as a loaded render asset would.
class FakePreview : public MvSessionNotifications
{
public:
    // The overrides answer through their reference parameters; what they leave alone keeps the
    // value it had when the call came in.
    void OnIsRenderAssetValid(MvNotificationSender, bool& valid) override { valid = true; }
    void OnGetSkeleton(MvNotificationSender, MvSkeleton& skeleton, bool forceBindPose) override
    {
        // Every call overwrites this, so it tells only how the latest skeleton request was made.
        // Tests must read it before they ask for another skeleton.
        bindPoseAsked = forceBindPose;
        // root is created first because jaw takes a pointer to it as parent. prop is given no
        // parent and so counts as a second root, which is why the root names are expected to be
        // 'root' and 'prop'.
        auto* root = new MvSkeletonBone(MvName("root"));
        skeleton.AddBone(root);
        skeleton.AddBone(new MvSkeletonBone(MvName("jaw"), MvTransform(), root));
        skeleton.AddBone(new MvSkeletonBone(MvName("prop")));
    }
    void OnGetRenderAssetAnimationInfo(MvNotificationSender, MvArray<MvRenderAssetAnimationInfo>& info) override
    {
        info.PushBack({MvString("walk"), 1.5f});
    }
    void OnGetPreviewAnimationSettings(MvNotificationSender, MvPreviewAnimationSettings& settings) override
    {
        // 7 matches no blend mode, and the script is expected to see '<INVALID>' for it and not an
        // error.
        settings.SetBlendMode(7);
        settings.SetAnimName(MvString("walk"));
        settings.SetLoop(true);
    }
    void OnGetSkeletalAnimationTreeAnimsInTimeRange(MvNotificationSender, MvRange range,
                                                    MvArray<MvAnimationTreeEntry>& entries) override
    {
        // Kept so that the test can check the range as it arrives here, after a script passed its
        // ends in reverse.
        asked = range;
        MvAnimationTreeEntry entry;
        entry.animationName = MvString("walk");
        // Only the name and the start time are set. The 0.0, 0.0, 1.0 and 1.0 that follow them in
        // the expected tuple are the entry's own defaults.
        entry.startTime = 0.5f;
        entries.PushBack(entry);
    }

    bool bindPoseAsked = false;
    MvRange asked;
};

TEST_F(StudioQueries, PreviewAnswersReachScripts)
{
    BuildActor();
    FakePreview preview;
    // The session is handed the address of a local object, so it has to be reset to null before
    // this function returns. The checks in between are EXPECTs, which carry on after a failure, so
    // that reset is still reached.
    session->SetForwarder(&preview);
    ExpectRows({
        {"MvStudio.isRenderAssetValid()", "True"},
        {"MvStudio.getSkeletonRootBoneNames()", "['root', 'prop']"},
        {"[(b[0], parent) for b, parent in MvStudio.getSkeletonFrame()]",
         "[('root', ''), ('jaw', 'root'), ('prop', '')]"},
        {"MvStudio.getRenderAssetAnimationInfo()", "[('walk', 1.5)]"},
        {"MvStudio.getPreviewAnimationSettings()", "('<INVALID>', 'walk', 0.0, 0.0, 0.0, 0.0, True)"},
        {"MvStudio.getSkeletalAnimationTreeAnimsInTimeRange(2.0, 1.0)", "[('walk', 0.5, 0.0, 0.0, 1.0, 1.0)]"},
    });
    // So far only getSkeletonFrame and getSkeletonRootBoneNames have asked for the skeleton, and
    // neither may force the bind pose. This check has to stay ahead of the getBindPose call below.
    EXPECT_FALSE(preview.bindPoseAsked);
    // The script asked for 2.0 to 1.0; the preview receives the ends in ascending order.
    EXPECT_EQ(preview.asked.min, 1.0f);
    EXPECT_EQ(preview.asked.max, 2.0f);
    Exec("MvStudio.getBindPose()");
    EXPECT_TRUE(preview.bindPoseAsked);
    session->SetForwarder(nullptr);
}

// The Python-side modules the frame-data help texts name: each function
// gives what the method it wraps gives, as bones and dictionaries.
TEST_F(StudioQueries, BoneAndFrameDataModulesWrapTheirMethods)
{
    // The helpers turn bone objects back into the tuples the MvStudio methods return, so the two
    // can be compared with ==. skeleton_rows nests the bone tuple beside its parent's name, the
    // shape getSkeletonFrame uses. They stay defined for the expressions evaluated later in this
    // test.
    Exec("import MvBone, FrameData\n"
         "def bone_rows(bones): return [(b.name, b.position, b.rotation, b.scale) for b in bones]\n"
         "def skeleton_rows(bones): return [((b.name, b.position, b.rotation, b.scale), b.parent) for b in bones]\n");
    // Without an actor the methods' own errors reach the caller.
    ExpectRows({
        {"attempt(MvBone.RestPose)", "'RuntimeError: getRestPose: no actor loaded!'"},
        {"attempt(lambda: MvBone.BonePose('Pose'))", "'RuntimeError: getBonePoseFrame: no actor loaded!'"},
        {"attempt(FrameData.SkeletonBindPose)", "'RuntimeError: getBindPose: no actor loaded!'"},
        {"attempt(FrameData.FaceGraphFrame)", "'RuntimeError: getFaceGraphFrame: no actor loaded!'"},
        {"attempt(FrameData.AnimationFrame)", "'RuntimeError: getFaceGraphFrame: no actor loaded!'"},
    });
    // The actor is built only now, since the rows above need a session without one. There,
    // AnimationFrame reports the error of getFaceGraphFrame, so it asks for the face graph before
    // the bones.
    BuildActor();
    FakePreview preview;
    session->SetForwarder(&preview);
    // Most rows compare a wrapper with the method it wraps, so they hold whatever the fixture
    // contains. The lipBone row pins the actual numbers and the printed form of a bone, which a
    // mistake shared by both sides would otherwise hide.
    ExpectRows({
        {"bone_rows(MvBone.BonePose('Pose')) == list(MvStudio.getBonePoseFrame('Pose'))", "True"},
        {"MvBone.BonePose('Pose')[1]", "Bone('lipBone', (1.0, 2.0, 3.0), (0.5, 0.5, 0.5, 0.5), (0.25, 0.5, 2.0))"},
        {"bone_rows(MvBone.RestPose()) == list(MvStudio.getRestPose())", "True"},
        {"[b.name for b in MvBone.RestPose()]", "['root', 'jawBone']"},
        {"attempt(lambda: MvBone.BonePose('Jaw'))",
         "\"RuntimeError: getBonePoseFrame: node doesn't exist or isn't a bone pose node!\""},
        {"skeleton_rows(FrameData.SkeletonFrame()) == list(MvStudio.getSkeletonFrame())", "True"},
        {"[(b.name, b.parent) for b in FrameData.SkeletonFrame()]", "[('root', ''), ('jaw', 'root'), ('prop', '')]"},
        {"FrameData.BoneFrame() == dict(MvStudio.getBoneFrame())", "True"},
        {"FrameData.FaceGraphFrame() == dict(MvStudio.getFaceGraphFrame())", "True"},
        {"sorted(FrameData.FaceGraphFrame())", "['Jaw', 'Open', 'Pose']"},
        {"(lambda f: (f.faceGraph == dict(MvStudio.getFaceGraphFrame()), f.bones == dict(MvStudio.getBoneFrame())))"
         "(FrameData.AnimationFrame())",
         "(True, True)"},
    });
    // AnimationFrame, BoneFrame and SkeletonFrame must all have left the bind pose alone; only
    // SkeletonBindPose on the next line may ask for it.
    EXPECT_FALSE(preview.bindPoseAsked);
    ExpectRows({{"skeleton_rows(FrameData.SkeletonBindPose()) == list(MvStudio.getBindPose())", "True"}});
    EXPECT_TRUE(preview.bindPoseAsked);
    session->SetForwarder(nullptr);
}

TEST_F(StudioQueries, ApplicationInformationAndConsoleLists)
{
    // Command names are matched by exact case: 'loadactor' has help, 'LoadActor' is unrecognized.
    // A hidden command gives the same error as one that does not exist.
    ExpectRows({
        {"MvStudio.hasAnalyzeCommand()", "True"},
        {"MvStudio.getAppName()", "'Movara Studio'"},
        {"MvStudio.getAppVersion()", "'2015.0'"},
        {"MvStudio.getAppBuildNumber()", "'2150101584'"},
        {"MvStudio.getAppBuildType() in ('release', 'debug')", "True"},
        {"MvStudio.getUnicodeFontName()", "'DejaVu Sans'"},
        {"'loadactor' in MvStudio.getConsoleCommandList()", "True"},
        {"'g_unattended' in MvStudio.getConsoleVariableList()", "True"},
        {"len(MvStudio.getConsoleCommandHelp('loadactor')) > 0", "True"},
        {"attempt(lambda: MvStudio.getConsoleCommandHelp('LoadActor'))",
         "'RuntimeError: getConsoleCommandHelp: unrecognized command!'"},
        // A hidden developer command is neither listed nor explained.
        {"'flushundo' in MvStudio.getConsoleCommandList()", "False"},
        {"attempt(lambda: MvStudio.getConsoleCommandHelp('flushundo'))",
         "'RuntimeError: getConsoleCommandHelp: unrecognized command!'"},
    });
    // Hidden variables stay out of the list.
    for (uint32_t i = 0; i < MvVM::GetNumConsoleVariables(); ++i)
        if (MvConsoleVariable* variable = MvVM::GetConsoleVariableAt(i); variable && variable->IsHidden())
        {
            EXPECT_EQ(Eval(std::string("'") + variable->GetNameAsCstr() + "' in MvStudio.getConsoleVariableList()"),
                      "False");
            // One hidden variable is enough for this check, so the search ends at the first.
            break;
        }
}

}  // namespace
