// The 3D client loading the studio's test head on the GL render system
// (xvfb, Mesa): the mesh with its morpher, lights, background, shadows,
// bone-weight colours and the cameras of the camera list.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreCameraManager.h"
#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvOgreEntityBounds.h"
#include "OgreSupport/Inc/MvOgreFrameRenderer.h"
#include "OgreSupport/Inc/MvOgreMorpher.h"
#include "OgreSupport/Inc/MvOgreRenderCamera.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "session/MvCameraManager.h"
#include "session/MvPreviewRecords.h"
#include "session/testing/MvSessionSingletons.h"

using namespace KelbruEnt::Mien;
namespace L = MvTestHeadLayout;

namespace {

// Loads head assets through one shared client on the GL render system and checks the resulting
// scene, the console messages and the camera list. The suite set-up prepares three assets before
// it creates the client: the full head, its mesh alone, and a scene with damaged numbers, so a
// test picks its case by the name it loads. Each test starts with the completion count at zero,
// and its tear-down clears the camera list and the scene, since both outlive the test. The console
// that collects messages is made anew for each test. Without a display no client is made and the
// tests skip.
constexpr const char* kMeshOnlyName = "MeshOnlyHead";
constexpr const char* kDamagedName = "DamagedHead";

// The smallest concrete client: both getters answer null, so the loads here run with no actor and
// no widget mediator, and the post-load hook does nothing but count.
class TestClient : public MvOgreClient
{
public:
    MvActor* GetActor() override { return nullptr; }
    MvWidgetMediator* GetMediator() const override { return nullptr; }
    // The count tells a completed load from a failed one: 1 after the first load, 2 after a second
    // in the same test, and still 0 after a missing asset.
    void _postLoadRenderAsset() override { ++completions; }

    int completions = 0;
};

// One client for the suite: it stops the engine when it goes, and the
// display is asked for one start only.
class RenderAssetLoadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Leaving here keeps Client() null, which SetUp turns into a skip instead of a failure.
        if (!MvGLOgre::Get())
            return;
        MvOgreRenderEngine::SetupResourceGroups(MvTesting::MvTestAssetFolder().c_str(), {});
        // The head's mesh under another name, without a scene file of that name.
        const std::string meshOnly = MvGLOgre::GetFolder() + "meshonly/";
        std::filesystem::create_directories(meshOnly);
        // The copy must be on disk before the folder is added below, because Ogre lists a
        // location's files when it is added. Without overwrite_existing, copy_file throws if a
        // previous run left the file there.
        std::filesystem::copy_file(MvTesting::MvTestAssetFolder() + L::kBaseName + ".mesh",
                                   meshOnly + kMeshOnlyName + ".mesh",
                                   std::filesystem::copy_options::overwrite_existing);
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(meshOnly, "FileSystem", "MeshOnly");
        Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup("MeshOnly");
        WriteDamagedScene();
        Client() = new TestClient;
    }
    // Also runs when the set-up returned early; deleting a null pointer does nothing. The client
    // goes first, so the session singletons still exist while its destructor runs.
    static void TearDownTestSuite()
    {
        delete Client();
        Client() = nullptr;
        MvShutdownSessionSingletons();
    }
    // The head's own scene with the head node's turn a zero quaternion and
    // its scale not finite, under a name of its own.
    static void WriteDamagedScene()
    {
        std::ifstream in(MvTesting::MvTestAssetFolder() + L::kBaseName + ".scene");
        std::stringstream text;
        text << in.rdbuf();
        std::string scene = text.str();
        // Changes the first match only. The assertion returns from the lambda, not from the
        // function around it, and keeps npos from reaching string::replace, which would throw
        // std::out_of_range.
        const auto replace = [&scene](const std::string& from, const std::string& to) {
            const size_t at = scene.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            scene.replace(at, from.size(), to);
        };
        replace("<rotation qx=\"0\" qy=\"0\" qz=\"0\" qw=\"1\" />", "<rotation qx=\"0\" qy=\"0\" qz=\"0\" qw=\"0\" />");
        // Three ways of not being finite: nan and -inf are spelled out, while 1e39 is a
        // well-formed number above the largest float, about 3.4e38.
        replace("<scale x=\"1\" y=\"1\" z=\"1\" />", "<scale x=\"nan\" y=\"1e39\" z=\"-inf\" />");
        const std::string folder = MvGLOgre::GetFolder() + "damaged/";
        std::filesystem::create_directories(folder);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Ogre is given the folder.
        std::ofstream(folder + kDamagedName + ".scene") << scene;
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", "Damaged");
        Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup("Damaged");
    }
    // Returns the pointer by reference, so the set-up and tear-down of the suite can assign
    // through it.
    static TestClient*& Client()
    {
        static TestClient* client = nullptr;
        return client;
    }

    // GTEST_SKIP returns from this method and keeps the test body from running, so nothing after
    // it meets a null client.
    void SetUp() override
    {
        client = Client();
        if (!client)
            GTEST_SKIP() << "no display for the GL render system";
        ASSERT_NE(client->GetSceneManager(), nullptr);
        client->completions = 0;
    }
    // Called after a skipped test too, hence the null check. A camera left on the list would
    // otherwise meet the next test's import of the same name.
    void TearDown() override
    {
        MvCameraManager::Get().ClearCameras();
        if (client)
            client->ClearScene();
    }

    // Matches a part of any message collected so far, so a false answer means that no message
    // contains the text.
    bool Logged(const std::string& text) const
    {
        const auto texts = console.view.Texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }

    MvTesting::MvScopedConsoleEngine console;
    TestClient* client = nullptr;
};

// This name has no scene file, so everything apart from the mesh and its material has to come from
// the client's own defaults.
TEST_F(RenderAssetLoadTest, AMeshWithoutSceneLoadsWithItsMorpherLightBackgroundAndShadows)
{
    ASSERT_TRUE(client->LoadRenderAsset(MvString(kMeshOnlyName)));
    Ogre::Entity* entity = client->GetEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->getName(), kMeshOnlyName);
    EXPECT_EQ(entity->getParentSceneNode()->getName(), "EntityNode");
    EXPECT_EQ(client->completions, 1);
    ASSERT_NE(client->GetMorpher(), nullptr);
    EXPECT_GE(client->GetMorpher()->FindMorphTarget(MvName("jaw_open")), 0);
    // A shadowed buffer keeps a copy in system memory, which the CPU can read without fetching the
    // data back from the graphics card.
    EXPECT_TRUE(entity->getMesh()->isVertexBufferShadowed()) << "the vertices stay readable";

    Ogre::SceneManager* scene = client->GetSceneManager();
    Ogre::Light* light = client->GetDefaultLight();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getName(), "Movara_Studio_Default_Actor_Light");
    EXPECT_TRUE(light->isVisible()) << "no scene lights: the default light is on";
    EXPECT_TRUE(Logged("No lights detected in scene -- enabled default lighting."));
    // The derived position is in world space, so the offset of the node that carries the light
    // counts as well.
    EXPECT_GT(light->getDerivedPosition().z, L::kRadiusZ * 5);
    EXPECT_TRUE(scene->hasSceneNode("Background"));
    // The engine finds its own shadow programs where the system keeps them.
    if (std::filesystem::exists(MV_OGRE_MEDIA_DIR "/ShadowVolume"))
    {
        // The folder check decides which outcome is right on this machine: three shadow textures,
        // or a message that shadows are off.
        EXPECT_EQ(scene->getShadowTechnique(), Ogre::SHADOWTYPE_TEXTURE_ADDITIVE_INTEGRATED);
        EXPECT_EQ(scene->getShadowTextureConfigList().size(), 3u);
    }
    else
    {
        EXPECT_TRUE(Logged("shadows are off"));
    }
    // The scene file's ambient light is 0.35, 0.35, 0.38, so this value shows that the default was
    // applied and not one left over from another load.
    EXPECT_TRUE(scene->getAmbientLight() == Ogre::ColourValue(0.15f, 0.15f, 0.15f, 1.0f));
    // Asks for the vertex data that is bound for drawing, which for an animated entity can be a
    // copy of the mesh's own; the colours have to be in that one.
    for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
        EXPECT_NE(entity->getSubEntity(i)->getVertexDataForBinding()->vertexDeclaration->findElementBySemantic(
                      Ogre::VES_DIFFUSE),
                  nullptr)
            << "sub-entity " << i << " carries the bone-weight colours";
    // The query is static, so a colour kept from another test's scene would show up here.
    EXPECT_FALSE(MvOgreClient::HasSceneBackgroundColour());

    // A second load replaces everything of the first.
    ASSERT_TRUE(client->LoadRenderAsset(MvString(kMeshOnlyName)));
    // No tear-down ran between the two loads, so the second had to clear the first itself; Ogre
    // throws when an entity name is used twice in a scene manager.
    EXPECT_EQ(client->completions, 2);
    EXPECT_NE(client->GetEntity(), nullptr);
}

TEST_F(RenderAssetLoadTest, TheSceneFileComesFirstWithItsLightsColoursAndCameras)
{
    // A user's camera of another name stays; the scene's own camera comes in.
    ASSERT_TRUE(client->LoadRenderAsset(MvString(L::kBaseName)));
    Ogre::Entity* entity = client->GetEntity();
    ASSERT_NE(entity, nullptr);
    // The node comes from the scene file; the mesh-only load hangs its entity on "EntityNode"
    // instead.
    EXPECT_EQ(entity->getParentSceneNode()->getName(), "MvTestHead");
    EXPECT_EQ(client->completions, 1);
    EXPECT_EQ(client->GetSceneLights().Length(), 2u);
    ASSERT_NE(client->GetDefaultLight(), nullptr);
    EXPECT_FALSE(client->GetDefaultLight()->isVisible()) << "the scene has lights of its own";
    EXPECT_FALSE(Logged("No lights detected"));
    EXPECT_TRUE(client->GetSceneManager()->getAmbientLight() == Ogre::ColourValue(0.35f, 0.35f, 0.38f, 1.0f));
    EXPECT_TRUE(MvOgreClient::HasSceneBackgroundColour());
    EXPECT_TRUE(MvOgreClient::GetSceneBackgroundColour() == Ogre::ColourValue(0.22f, 0.26f, 0.32f, 1.0f));

    const MvCamera& front = MvCameraManager::Get().FindCamera(MvName("Front"));
    ASSERT_EQ(front.GetName(), MvName("Front"));
    EXPECT_TRUE(front.IsFromRenderAsset());
    // 0.785 radians is about 44.98 degrees, so a value passed on without conversion would miss by
    // far.
    EXPECT_NEAR(front.GetFov(), 0.785f * 180.0f / 3.14159265f, 0.001f) << "the file gives radians";
    EXPECT_FLOAT_EQ(front.GetNearClip(), 0.05f);
    EXPECT_FLOAT_EQ(front.GetFarClip(), 100.0f);
    EXPECT_EQ(front.GetPosition(), MvVec3(0, 0, 4.2f));
    EXPECT_EQ(front.GetOrientation(), MvQuat(-1, 0, 0, 0));
    ASSERT_NE(client->GetCameraManager()->FindRenderCamera(MvName("Front")), nullptr);

    // Loading again replaces the camera the asset brought, without a word.
    console.view.messages.clear();
    ASSERT_TRUE(client->LoadRenderAsset(MvString(L::kBaseName)));
    // A count of one shows that the imported camera was replaced and not added a second time.
    EXPECT_EQ(MvCameraManager::Get().GetNumCameras(), 1u);
    EXPECT_FALSE(Logged("Refused to import"));

    // A camera the user made under that name is kept and the scene's refused.
    MvCameraManager::Get().ClearCameras();
    MvCamera mine;
    mine.SetName(MvName("Front"));
    // Far enough from the file's 44.98 degrees for the last check to tell whose camera survived.
    mine.SetFov(20.0f);
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(mine, nullptr, true));
    // A refused camera is a warning only, so the load as a whole still succeeds.
    ASSERT_TRUE(client->LoadRenderAsset(MvString(L::kBaseName)));
    EXPECT_TRUE(Logged("Refused to import the camera \"Front\" from the .scene file because it already exists! "
                       "Rename or delete the camera."));
    EXPECT_TRUE(Logged("Warnings were generated while loading the rendering asset."));
    EXPECT_FLOAT_EQ(MvCameraManager::Get().FindCamera(MvName("Front")).GetFov(), 20.0f);
}

TEST_F(RenderAssetLoadTest, StudioCamerasGetRenderCamerasFramedOnTheHead)
{
    MvCamera camera;
    camera.SetName(MvName("Closeup"));
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(camera, nullptr, true));
    // Before a load the camera is on the list only; its render camera appears with the scene.
    EXPECT_EQ(client->GetCameraManager()->FindRenderCamera(MvName("Closeup")), nullptr);
    ASSERT_TRUE(client->LoadRenderAsset(MvString(L::kBaseName)));
    MvOgreRenderCamera* record = client->GetCameraManager()->FindRenderCamera(MvName("Closeup"));
    ASSERT_NE(record, nullptr);
    const Ogre::AxisAlignedBox box = GetEntityWorldBoundingBox(client->GetEntity());
    const Ogre::Vector3 half = box.getHalfSize();
    // The distance is five times the mean half size, measured from the box centre along +z. Half
    // sizes of 1, 2 and 3 have a mean of 2 and put the camera 10 units in front.
    EXPECT_TRUE(record->camera->getDerivedPosition().positionEquals(
        box.getCenter() + Ogre::Vector3(0, 0, 5 * (half.x + half.y + half.z) / 3), 1e-4f));

    MvRenderFrameRequest request;
    request.cameraName = MvName("Closeup");
    request.width = 32;
    request.height = 32;
    request.fileName = MvString((MvGLOgre::GetFolder() + "closeup.png").c_str());
    EXPECT_TRUE(client->RenderFrameToFile(request));

    // Clearing the scene takes the render cameras with it.
    client->ClearScene();
    EXPECT_EQ(client->GetCameraManager()->FindRenderCamera(MvName("Closeup")), nullptr);
    // Asks Ogre as well as the client's records, because a camera left in the scene manager would
    // make the next creation under that name throw.
    EXPECT_FALSE(client->GetSceneManager()->hasCamera("Closeup"));
}

// A head node turned by a zero quaternion and scaled by numbers that are not
// finite loads unturned and unscaled, says so naming the file and the node,
// and renders with bounds the engine can use.
TEST_F(RenderAssetLoadTest, ADamagedSceneIsMendedAndTheHeadLoadsAndRenders)
{
    ASSERT_TRUE(client->LoadRenderAsset(MvString(kDamagedName)));
    Ogre::Entity* entity = client->GetEntity();
    ASSERT_NE(entity, nullptr);
    Ogre::SceneNode* node = entity->getParentSceneNode();
    EXPECT_EQ(node->getName(), "MvTestHead");
    // Derived values include the parent nodes, so a turn or scale anywhere above the head would
    // fail here too.
    EXPECT_EQ(node->_getDerivedOrientation(), Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(node->_getDerivedScale(), Ogre::Vector3::UNIT_SCALE);
    // The messages quote the text of the file and not the parsed number, so 1e39 appears as
    // written.
    const std::string where = "Scene file \"DamagedHead.scene\", node \"MvTestHead\": ";
    EXPECT_TRUE(Logged(where + "the rotation is a zero quaternion; the node is not turned."));
    EXPECT_TRUE(Logged(where + "<scale x=\"nan\"> is not a finite number; 1 is used."));
    EXPECT_TRUE(Logged(where + "<scale y=\"1e39\"> is not a finite number; 1 is used."));
    EXPECT_TRUE(Logged(where + "<scale z=\"-inf\"> is not a finite number; 1 is used."));
    // The rest of the file came in as well.
    EXPECT_EQ(client->GetSceneLights().Length(), 2u);
    EXPECT_EQ(client->completions, 1);

    const Ogre::AxisAlignedBox box = GetEntityWorldBoundingBox(entity);
    // isFinite only rules out Ogre's null and infinite kinds of box; a finite box can still hold
    // NaN corners, which the next check covers.
    ASSERT_TRUE(box.isFinite());
    EXPECT_FALSE(box.getMinimum().isNaN() || box.getMaximum().isNaN());
    EXPECT_GT(box.getHalfSize().length(), 0.0f);
    MvRenderFrameRequest request;
    request.cameraName = MvName("Front");
    request.width = 32;
    request.height = 32;
    request.fileName = MvString((MvGLOgre::GetFolder() + "damaged.png").c_str());
    // "Front" is defined in the scene file, so this render also depends on the camera import
    // having worked.
    EXPECT_TRUE(client->RenderFrameToFile(request));
    EXPECT_TRUE(std::filesystem::exists(MvGLOgre::GetFolder() + "damaged.png"));
}

TEST_F(RenderAssetLoadTest, AMissingAssetFailsWithoutAnEntity)
{
    EXPECT_FALSE(client->LoadRenderAsset(MvString("NoSuchHead")));
    EXPECT_EQ(client->GetEntity(), nullptr);
    EXPECT_EQ(client->completions, 0);
    EXPECT_TRUE(Logged("An error occurred in MvOgreClient::LoadRenderAsset: "));
    // The next load goes through.
    EXPECT_TRUE(client->LoadRenderAsset(MvString(kMeshOnlyName)));
}

TEST_F(RenderAssetLoadTest, AfterTheStudiosShutDownTheCameraListNoLongerReachesTheScene)
{
    ASSERT_TRUE(client->LoadRenderAsset(MvString(kMeshOnlyName)));
    // The scene stays loaded, so only the cut connection can keep the camera added below out of
    // it.
    client->OnAppShutdown();
    MvCamera late;
    late.SetName(MvName("Late"));
    // The list itself goes on working after the shutdown, so adding must still succeed.
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(late, nullptr, false));
    EXPECT_EQ(client->GetCameraManager()->FindRenderCamera(MvName("Late")), nullptr);
    EXPECT_FALSE(client->GetSceneManager()->hasCamera("Late"));
    // The suite's client listens again for the tests after this one.
    client->GetCameraManager()->ConnectToClient(*client);
}

}  // namespace
