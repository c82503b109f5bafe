/*
 * Checks how values computed by the face graph reach the engine. A test adds nodes by name, gives
 * them values with Evaluate(), calls UpdateFromFaceGraph() on the fixture's client and reads the
 * result back from the pose influences or a pass's program parameters. The client's redraws and
 * frames counters tell whether the transfer asked for a redraw, a frame or both. The later tests
 * send session notifications instead of a direct transfer, and look at the broadcasts, the
 * resource group of the actor's folder and the same counters.
 */
#include "OgreSupport/tests/OgreClientTesting.h"

#include <filesystem>

#include "OgreSupport/Inc/MvOgreRenderSystemListener.h"
#include "OgreSupport/Inc/MvOgreSkeletalAnimBlendManager.h"

namespace MvTesting {
namespace {

using FaceGraphTransfer = OgreClientFixture;

// LoadHead() is not called here, so the client has a scene but no render asset. Both flags start
// as true, the opposite of the expected answer, because a handler that left its argument alone
// would otherwise pass.
TEST_F(FaceGraphTransfer, ClientOnTheRunningEngineHasItsSceneManager)
{
    ASSERT_NE(client->GetSceneManager(), nullptr);
    EXPECT_EQ(client->GetSceneManager()->getName(), "Default SceneManager");
    bool valid = true;
    client->OnIsRenderAssetValid(valid);
    EXPECT_FALSE(valid);
    bool tree = true;
    client->OnRenderAssetHasSkeletalAnimationTree(tree);
    EXPECT_FALSE(tree);
}

// Two rounds show that a transfer replaces the influence and does not add to it: jaw_open goes
// from 1.0 to 0.25, not to 1.25, while smile rises from 0 to 0.5.
TEST_F(FaceGraphTransfer, RegistersReachThePoseInfluences)
{
    LoadHead();
    AddMorphNode("jaw", "jaw_open");
    AddMorphNode("grin", "smile");
    Evaluate({{"jaw", 1.0f}, {"grin", 0.0f}});
    client->UpdateFromFaceGraph();
    EXPECT_FLOAT_EQ(Influence("jaw_open"), 1.0f);
    EXPECT_FLOAT_EQ(Influence("smile"), 0.0f);
    // A pose no node names is set to 0 by every transfer.
    EXPECT_FLOAT_EQ(Influence("blink"), 0.0f);
    EXPECT_EQ(client->redraws, 1);
    EXPECT_EQ(client->frames, 1);

    Evaluate({{"jaw", 0.25f}, {"grin", 0.5f}});
    client->UpdateFromFaceGraph();
    EXPECT_FLOAT_EQ(Influence("jaw_open"), 0.25f);
    EXPECT_FLOAT_EQ(Influence("smile"), 0.5f);
}

TEST_F(FaceGraphTransfer, TheLaterNodeNamingATargetWins)
{
    LoadHead();
    AddMorphNode("first", "smile");
    AddMorphNode("second", "smile");
    Evaluate({{"first", 0.2f}, {"second", 0.7f}});
    const MvCompiledFaceGraph& graph = session->GetActor()->GetCompiledFaceGraph();
    // The compiled graph may order nodes differently from the calls that added them, so the
    // expected weight comes from the compiled indices: 0.7 if "second" has the higher index,
    // otherwise 0.2.
    const float later = graph.FindNodeIndex("second") > graph.FindNodeIndex("first") ? 0.7f : 0.2f;
    client->UpdateFromFaceGraph();
    EXPECT_FLOAT_EQ(Influence("smile"), later);
}

// One morph node names a pose the head lacks and the combiner node names no pose. The 0.5 on
// jaw_open shows that neither of them ends the loop or disturbs the valid node beside them.
TEST_F(FaceGraphTransfer, UnknownTargetsAndOtherKindsAreSkipped)
{
    LoadHead();
    AddMorphNode("ghost", "no_such_pose");
    AddNode(new MvCombinerNode, "mix", {});
    AddMorphNode("jaw", "jaw_open");
    Evaluate({{"ghost", 1.0f}, {"mix", 1.0f}, {"jaw", 0.5f}});
    client->UpdateFromFaceGraph();
    EXPECT_FLOAT_EQ(Influence("jaw_open"), 0.5f);
}

// A material whose techniques each have the pass "Main" with a fragment
// program that has the constant "gain".
Ogre::MaterialPtr MakeGainMaterial(const char* name, int techniques)
{
    Ogre::HighLevelGpuProgramManager& programs = Ogre::HighLevelGpuProgramManager::getSingleton();
    // The program is shared by name between the materials. It is looked up first because creating
    // a second program under the same name in the same group makes Ogre throw.
    Ogre::HighLevelGpuProgramPtr program = programs.getByName("MvTestGain", Ogre::RGN_DEFAULT);
    if (!program)
    {
        program = programs.createProgram("MvTestGain", Ogre::RGN_DEFAULT, "glsl", Ogre::GPT_FRAGMENT_PROGRAM);
        program->setSource("#version 120\nuniform float gain;\nvoid main() { gl_FragColor = vec4(gain); }\n");
        program->load();
    }
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, Ogre::RGN_DEFAULT);
    // A new Ogre material starts with the techniques of the manager's default settings. Without
    // this line those would come first and the indices used by Gain() would no longer match the
    // loop below.
    material->removeAllTechniques();
    for (int t = 0; t < techniques; ++t)
    {
        Ogre::Pass* pass = material->createTechnique()->createPass();
        pass->setName("Main");
        pass->setFragmentProgram("MvTestGain");
    }
    return material;
}

// Reads the value from the parameters held by the pass, so nothing has to be rendered first. The
// constant's definition gives its physical index, which is the offset into the float buffer of
// those parameters. The pass "Main" and the constant "gain" must exist.
float Gain(const Ogre::MaterialPtr& material, unsigned short technique)
{
    const Ogre::GpuProgramParametersSharedPtr& parameters =
        material->getTechnique(technique)->getPass("Main")->getFragmentProgramParameters();
    return *parameters->getFloatPointer(parameters->getConstantDefinition("gain").physicalIndex);
}

// The material gets three techniques with a pass of the same name. A transfer that stopped at the
// first technique would leave the gain of techniques 1 and 2 without the 0.75.
TEST_F(FaceGraphTransfer, MaterialParametersReachEveryTechniquesPass)
{
    LoadHead();
    Ogre::MaterialPtr material = MakeGainMaterial("MvTestGainMaterial", 3);
    // The strings give the material, the pass and the constant, in that order.
    AddNode(new MvMaterialParameterNode, "gainNode", {"MvTestGainMaterial", "Main", "gain"});
    Evaluate({{"gainNode", 0.75f}});
    client->UpdateFromFaceGraph();
    for (unsigned short t = 0; t < 3; ++t)
        EXPECT_FLOAT_EQ(Gain(material, t), 0.75f) << t;
}

// Three nodes fail for different reasons next to one good morph node. The jaw still gets its
// weight, and the counters stay at one redraw and one frame, so a failed lookup neither suppresses
// the redraw nor adds another.
TEST_F(FaceGraphTransfer, AMissingConstantDoesNotStopTheMorphWeights)
{
    LoadHead();
    MakeGainMaterial("MvTestGainMaterial2", 1);
    // Missing material, missing pass and a constant the program lacks.
    AddNode(new MvMaterialParameterNode, "noMaterial", {"NoSuchMaterial", "Main", "gain"});
    AddNode(new MvMaterialParameterNode, "noPass", {"MvTestGainMaterial2", "Other", "gain"});
    AddNode(new MvMaterialParameterNode, "noConstant", {"MvTestGainMaterial2", "Main", "shininess"});
    AddMorphNode("jaw", "jaw_open");
    Evaluate({{"noMaterial", 1.0f}, {"noPass", 1.0f}, {"noConstant", 1.0f}, {"jaw", 1.0f}});
    client->UpdateFromFaceGraph();
    EXPECT_FLOAT_EQ(Influence("jaw_open"), 1.0f);
    EXPECT_EQ(client->redraws, 1);
    EXPECT_EQ(client->frames, 1);
}

// With the device lost the transfer leaves the influences and the redraw alone but still asks for
// a frame, so redraws stays 0 while frames becomes 1.
TEST_F(FaceGraphTransfer, WhileTheDeviceIsLostOnlyAFrameIsAsked)
{
    LoadHead();
    AddMorphNode("jaw", "jaw_open");
    Evaluate({{"jaw", 1.0f}});
    MvOgreRenderSystemListener listener;
    listener.eventOccurred("DeviceLost", nullptr);
    // The lost state is asked of the engine class and not of the client. The DeviceRestored event
    // further down ends it before the test is over.
    EXPECT_TRUE(MvOgreRenderEngine::IsDeviceLost());
    client->UpdateFromFaceGraph();
    EXPECT_FLOAT_EQ(Influence("jaw_open"), 0.0f);
    EXPECT_EQ(client->redraws, 0);
    EXPECT_EQ(client->frames, 1);
    // An event with another name must not end the lost state; only the restore event does so here.
    listener.eventOccurred("SomethingElse", nullptr);
    EXPECT_TRUE(MvOgreRenderEngine::IsDeviceLost());
    // The first transfer after the restore sends the current values.
    listener.eventOccurred("DeviceRestored", nullptr);
    // There is no new Evaluate() after the restore. The 1.0 computed before the loss is still in
    // the graph, and this transfer delivers it with the test's first redraw.
    client->UpdateFromFaceGraph();
    EXPECT_FLOAT_EQ(Influence("jaw_open"), 1.0f);
    EXPECT_EQ(client->redraws, 1);
}

// The counterpart of the lost device: here the redraw happens in both calls, and the frame request
// depends on idle. With idle set to false, redraws goes from 1 to 2 while frames stays at 1.
TEST_F(FaceGraphTransfer, WithoutAnAssetOrBusyViewportsOnlyTheRedrawHappens)
{
    client->UpdateFromFaceGraph();
    EXPECT_EQ(client->redraws, 1);
    EXPECT_EQ(client->frames, 1);
    client->idle = false;
    client->UpdateFromFaceGraph();
    EXPECT_EQ(client->redraws, 2);
    EXPECT_EQ(client->frames, 1);
}

// Five notifications give five redraws, one for each, even with no render asset loaded. The time
// notification also stores its value where the static getter finds it.
TEST_F(FaceGraphTransfer, NotificationsRunTheTransfer)
{
    client->OnActorChanged(session->GetActor());
    client->OnAnimChanged(MvName("Default"), nullptr);
    client->OnRefresh();
    client->OnTimeChanged(1.5f);
    client->OnActorInternalDataChanged(ADCF_MasterBoneList);
    EXPECT_EQ(client->redraws, 5);
    EXPECT_FLOAT_EQ(MvOgreClient::GetCurrentStudioTime(), 1.5f);
}

// Closing must remove the entity from the scene as well as clear the client's pointers, or the
// head would stay visible with nothing left to control it. The single redraw counted belongs to
// the close, since LoadHead() adds none.
TEST_F(FaceGraphTransfer, ClosingTheActorForgetsTheAsset)
{
    LoadHead();
    client->OnCloseActor();
    EXPECT_EQ(client->GetEntity(), nullptr);
    EXPECT_EQ(client->GetMorpher(), nullptr);
    EXPECT_FALSE(client->GetSceneManager()->hasEntity("head"));
    EXPECT_EQ(client->redraws, 1);
}

}  // namespace
}  // namespace MvTesting

namespace MvTesting {
namespace {

// What the session broadcast to the views.
class CountingViews : public MvSessionNotifications
{
public:
    void OnRenderAssetLoaded(MvNotificationSender) override { ++loaded; }
    void OnPreviewAnimationSettingsChanged(MvNotificationSender, const MvPreviewAnimationSettings&) override
    {
        ++previews;
    }
    int loaded = 0;
    int previews = 0;
};

using OgreClientNotifications = OgreClientFixture;

// The master bone list flag makes one broadcast of each kind and one redraw, and leaves a blend
// manager behind. The second call passes no flags: the loaded count stays at 1 and only the redraw
// count grows.
TEST_F(OgreClientNotifications, ANewMasterBoneListRemakesTheBlendingAndTellsTheViews)
{
    CountingViews views;
    session->SetForwarder(&views);
    LoadHead();
    client->OnActorInternalDataChanged(ADCF_MasterBoneList);
    EXPECT_NE(client->GetBlendManager(), nullptr);
    EXPECT_EQ(views.loaded, 1);
    EXPECT_EQ(views.previews, 1);
    EXPECT_EQ(client->redraws, 1);
    // Other flags only run the transfer.
    client->OnActorInternalDataChanged(0);
    EXPECT_EQ(views.loaded, 1);
    EXPECT_EQ(client->redraws, 2);
    // The views object lives on this function's stack, so the session has to drop its pointer
    // before the object goes. The checks above are EXPECTs, which carry on after a failure, so
    // this line is still reached.
    session->SetForwarder(nullptr);
}

// Gives the folder behind the group's first location, or an empty string if the group is absent or
// has no location. The existence check comes first because Ogre throws when asked for the
// locations of an unknown group.
std::string ActorFolderLocation()
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists("Movara_Studio_Actor_Resources"))
        return std::string();
    const auto& locations = groups.getResourceLocationList("Movara_Studio_Actor_Resources");
    return locations.empty() ? std::string() : locations.front().archive->getName();
}

// The refresh count follows the folder and not the file name: the first save into first/ makes it
// 1, the save from a.movara to b.movara in first/ leaves it at 1, and the move to second/ makes it
// 2.
TEST_F(OgreClientNotifications, SavesRebuildTheGroupsOnlyForANewFolder)
{
    // The trailing slash matters: file names are appended directly, and the group's location is
    // later compared with this exact string.
    const std::string first = temp.File("first/");
    const std::string second = temp.File("second/");
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    // Only the name has to be set. No such asset is on disk, and the checks below count calls and
    // compare folders without needing an entity.
    ASSERT_TRUE(MvSessionProxy::SetRenderAssetName(MvString("NoSuchAsset")));

    // The same path: nothing at all.
    client->OnSaveActor(MvString((first + "a.movara").c_str()), MvString((first + "a.movara").c_str()));
    EXPECT_EQ(client->redraws, 0);
    // The first save: the new folder's group and the workspace choices.
    client->OnSaveActor(MvString(), MvString((first + "a.movara").c_str()));
    EXPECT_EQ(ActorFolderLocation(), first);
    EXPECT_EQ(client->refreshes, 1);
    // Into the same folder with a render asset name: nothing is reloaded.
    const int redraws = client->redraws;
    client->OnSaveActor(MvString((first + "a.movara").c_str()), MvString((first + "b.movara").c_str()));
    EXPECT_EQ(client->redraws, redraws);
    EXPECT_EQ(client->refreshes, 1);
    // Into another folder: its group, the reload and the choices.
    client->OnSaveActor(MvString((first + "b.movara").c_str()), MvString((second + "b.movara").c_str()));
    EXPECT_EQ(ActorFolderLocation(), second);
    EXPECT_EQ(client->refreshes, 2);
    // Only growth is checked, because a reload may redraw more than once.
    EXPECT_GT(client->redraws, redraws);
}

// Load, save and rename each get a path in a folder that was not created. An exception leaving one
// of these handlers would fail the test, and the frame count shows that a transfer afterwards
// still gets through.
TEST_F(OgreClientNotifications, AnActorFolderThatDoesNotExistLeavesTheClientUsable)
{
    client->OnLoadActor(MvString(temp.File("no/such/folder/a.movara").c_str()));
    client->OnSaveActor(MvString(), MvString(temp.File("gone/b.movara").c_str()));
    client->OnRenderAssetNameChanged(MvString(temp.File("missing/c.movara").c_str()));
    bool valid = true;
    client->OnIsRenderAssetValid(valid);
    EXPECT_FALSE(valid);
    client->UpdateFromFaceGraph();
    EXPECT_GT(client->frames, 0);
}

}  // namespace
}  // namespace MvTesting
