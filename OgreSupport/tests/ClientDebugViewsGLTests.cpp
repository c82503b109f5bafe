// The 3D client's debug views with the test head loaded on the GL render
// system (xvfb, Mesa): the load's drawer and bone labels, the frame
// listener drawing the toggled views for one frame, the bone-weight pass
// showing the load's vertex colours, and the renderer settings.

#include <gtest/gtest.h>

#include <filesystem>

#include <Ogre.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "OgreSupport/Inc/MvOgreBillboardText.h"
#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvOgreDebugDrawer.h"
#include "OgreSupport/Inc/MvOgreDebugPasses.h"
#include "OgreSupport/Inc/MvOgreSkeletonVisualizationManager.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "session/MvCameraManager.h"
#include "session/testing/MvSessionSingletons.h"
#include "ui/widgets/framework/MvConfig.h"

using namespace KelbruEnt::Mien;

namespace {

// A client with neither actor nor mediator, so the tests drive it purely through direct calls.
class TestClient : public MvOgreClient
{
public:
    MvActor* GetActor() override { return nullptr; }
    MvWidgetMediator* GetMediator() const override { return nullptr; }
};

// One client serves the whole suite, while each test loads the head afresh in SetUp and clears the
// scene in TearDown. Whatever a test changes on the client beyond what TearDown resets therefore
// carries over to the next test.
class ClientDebugViews : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Without a GL render system the client stays null, which SetUp reads as the signal to
        // skip.
        if (!MvGLOgre::Get())
            return;
        MvOgreRenderEngine::SetupResourceGroups(MvTesting::MvTestAssetFolder().c_str(), {});
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(MvTesting::MvOgreCoreArchivePath(), "Zip",
                                                                       "ClientDebugViewsCore");
        // Initialising the group parses the scripts in its locations, so the archive has to be
        // added first, and both come before the client is built.
        Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup("ClientDebugViewsCore");
        Client() = new TestClient;
    }
    static void TearDownTestSuite()
    {
        // The client goes before the session singletons are shut down. When no client was made,
        // deleting null does nothing.
        delete Client();
        Client() = nullptr;
        MvShutdownSessionSingletons();
    }
    // Returns a reference to the function's static pointer, so the suite's set-up and tear-down
    // can assign through it.
    static TestClient*& Client()
    {
        static TestClient* client = nullptr;
        return client;
    }
    void SetUp() override
    {
        client = Client();
        // Skipping here keeps the test body from running, but gtest still calls TearDown, which is
        // why that checks the pointer again.
        if (!client)
            GTEST_SKIP() << "no display for the GL render system";
        ASSERT_TRUE(client->LoadRenderAsset(MvString(MvTestHeadLayout::kBaseName)));
        entity = client->GetEntity();
        ASSERT_NE(entity, nullptr);
    }
    void TearDown() override
    {
        if (!client)
            return;
        for (bool* toggle : {&skeleton, &normals, &box})
            *toggle = false;
        // The views are switched off while the scene still exists; ClearScene comes last because
        // it takes the loaded entity and the drawer with it.
        client->OnToggleSkeleton(false);
        client->OnToggleNormals(false);
        client->OnToggleBoundingBox(false);
        client->OnToggleBoneWeights(false);
        MvCameraManager::Get().ClearCameras();
        client->ClearScene();
    }
    // The vertices the drawer's manual object holds after the last frame.
    size_t DrawnVertices()
    {
        // Looks the object up by name; Ogre throws if the scene holds no manual object called
        // this, so a load must come first.
        Ogre::ManualObject* object = client->GetSceneManager()->getManualObject("debug_object");
        size_t count = 0;
        for (Ogre::ManualObject::ManualObjectSection* section : object->getSections())
            count += section->getRenderOperation()->vertexData->vertexCount;
        return count;
    }
    // Makes the camera on first use and finds it by name afterwards. Creating a second camera with
    // the same name would throw, and some tests render more than once in the same scene.
    Ogre::Camera* Camera()
    {
        Ogre::SceneManager* scene = client->GetSceneManager();
        if (scene->hasCamera("test-eye"))
            return scene->getCamera("test-eye");
        Ogre::Camera* camera = scene->createCamera("test-eye");
        camera->setNearClipDistance(0.1f);
        Ogre::SceneNode* eye = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(2.2f, -0.2f, 3.0f));
        eye->attachObject(camera);
        eye->lookAt(Ogre::Vector3(0, -0.3f, 0), Ogre::Node::TS_WORLD);
        return camera;
    }
    Ogre::Image Render(const std::string& picture)
    {
        Ogre::Image image;
        // EXPECT rather than ASSERT, since gtest's fatal assertions only work in functions
        // returning void.
        EXPECT_TRUE(MvGLOgre::Get()->RenderToImage(Camera(), 320, 320, image));
        const std::filesystem::path folder = MV_DEBUGVIEWS_PICTURES;
        // Saving doesn't create missing folders, so the folder is made first; an existing one is
        // left as it is.
        std::filesystem::create_directories(folder);
        image.save((folder / (picture + ".png")).string());
        return image;
    }

    // As a fixture member this is built before SetUp and destroyed after TearDown, so it spans
    // both the load and the reset.
    MvTesting::MvScopedConsoleEngine console;
    TestClient* client = nullptr;
    // Borrowed from the client and valid only until ClearScene.
    Ogre::Entity* entity = nullptr;
    bool skeleton = false, normals = false, box = false;
};

// Counts the pixels that pass the test, each true adding one. A 320 by 320 picture gives at most
// 102400.
size_t Count(const Ogre::Image& image, bool (*test)(const Ogre::ColourValue&))
{
    size_t count = 0;
    for (uint32_t y = 0; y < image.getHeight(); ++y)
        for (uint32_t x = 0; x < image.getWidth(); ++x)
            count += test(image.getColourAt(x, y, 0));
    return count;
}

TEST_F(ClientDebugViews, EachLoadMakesTheDrawerAndLabelsEveryBone)
{
    EXPECT_NE(MvOgreDebugDrawer::getSingletonPtr(), nullptr);
    const MvSkeletonVisualization* labels =
        MvOgreSkeletonVisualizationManager::getSingleton().FindVisualization(entity->getSkeleton());
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->boneLabels.Length(), 3u);
    EXPECT_EQ(labels->boneLabels[2].label->getName(), "jaw-__MOVARA_BONE_LABEL__");

    // A reset takes the drawer and, with the bones, the labels.
    Ogre::SkeletonInstance* before = entity->getSkeleton();
    // The skeleton pointer is read before this call because the entity can't be asked for it
    // afterwards.
    client->ClearScene();
    EXPECT_EQ(MvOgreDebugDrawer::getSingletonPtr(), nullptr);
    EXPECT_EQ(MvOgreSkeletonVisualizationManager::getSingleton().FindVisualization(before), nullptr);
}

TEST_F(ClientDebugViews, TheFrameListenerDrawsTheToggledViewsForTheFrame)
{
    Ogre::Root& root = MvGLOgre::Get()->GetRoot();
    root.renderOneFrame();
    // The baseline with no view on; later counts are compared with it rather than with zero. A
    // line takes two vertices, so a head of 100 vertices would have to add more than 200.
    const size_t nothing = DrawnVertices();
    client->OnToggleNormals(true);
    client->OnToggleSkeleton(true);
    client->OnToggleBoundingBox(true);
    EXPECT_TRUE(client->AreNormalsShown() && client->IsSkeletonShown() && client->IsBoundingBoxShown());
    root.renderOneFrame();
    // One line per vertex of the head at least, and the drawer cleared for the next frame.
    EXPECT_GT(DrawnVertices(), nothing + 2 * entity->getMesh()->sharedVertexData->vertexCount);
    client->OnToggleNormals(false);
    client->OnToggleSkeleton(false);
    client->OnToggleBoundingBox(false);
    // With the views off the count must fall back to the baseline, which shows that lines from the
    // earlier frame don't pile up.
    root.renderOneFrame();
    EXPECT_EQ(DrawnVertices(), nothing);
}

// One channel must be strong and both others weak: (1, 0, 0) counts, while white fails because its
// green and blue are above 0.2.
bool Red(const Ogre::ColourValue& c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }
bool Green(const Ogre::ColourValue& c) { return c.g > 0.8f && c.r < 0.2f && c.b < 0.2f; }
bool Blue(const Ogre::ColourValue& c) { return c.b > 0.8f && c.r < 0.2f && c.g < 0.2f; }

TEST_F(ClientDebugViews, TheBoneWeightPassShowsTheLoadsWeightColours)
{
    // Taken before the toggle, so that green or blue already in the plain picture is subtracted
    // from the comparison below.
    const Ogre::Image plain = Render("client-head");
    client->OnToggleBoneWeights(true);
    EXPECT_TRUE(client->AreBoneWeightsShown());
    const Ogre::Image weights = Render("bone-weight-colours");
    // The head's vertices follow one or two bones: green and blue, unlit.
    EXPECT_GT(Count(weights, Green) + Count(weights, Blue), Count(plain, Green) + Count(plain, Blue) + 5000);
    EXPECT_EQ(Count(plain, Red), 0u);
    // Switching off has to remove the pass from each technique of the material, not just hide it.
    client->OnToggleBoneWeights(false);
    for (const Ogre::Technique* technique :
         Ogre::MaterialManager::getSingleton().getByName(entity->getSubEntity(0)->getMaterialName())->getTechniques())
        for (const Ogre::Pass* pass : technique->getPasses())
            EXPECT_NE(pass->getName(), kMvBoneWeightsPassName);

    // Only the success of the render is checked here; the wireframe picture itself is left for
    // viewing.
    client->SetWireframePass(true);
    Render("client-wireframe");
    client->SetWireframePass(false);
}

TEST_F(ClientDebugViews, RendererSettingsAreKeptAppliedAndStored)
{
    // Every colour differs, so a mix-up between two corners would show when they are read back.
    const MvRendererSettings changed(MvRgbaColour(10, 20, 30), MvRgbaColour(40, 50, 60), MvRgbaColour(70, 80, 90),
                                     MvRgbaColour(100, 110, 120), false, false, true);
    client->OnRendererSettingsChanged(changed);
    MvRendererSettings read;
    client->OnGetRendererSettings(read);
    EXPECT_EQ(read.topLeft, changed.topLeft);
    EXPECT_EQ(read.bottomLeft, changed.bottomLeft);
    EXPECT_FALSE(read.useBackgroundGradient);
    // Turning the gradient off must hide whatever is attached to the background node.
    Ogre::SceneNode* background = client->GetSceneManager()->getSceneNode("Background");
    for (Ogre::MovableObject* object : background->getAttachedObjects())
        EXPECT_FALSE(object->getVisible());

    // An empty stream gives a config held in memory, so no settings file on disk is read.
    wxStringInputStream empty(wxString(""));
    wxFileConfig file(empty);
    MvConfig config(file);
    // False stores the settings into the config; true, further down, loads them from it.
    client->OnSerializeConfig(&config, false);
    EXPECT_EQ(file.Read("/Renderer/ViewportBackgroundGradientTopRightColour", ""), "40 50 60");
    // The default is the opposite of the stored value, so a missing key would fail the check.
    EXPECT_FALSE(file.ReadBool("/Renderer/UseSolidWireframe", true));
    // Two numbers where a colour needs three: loading yields black, not the earlier 10 20 30,
    // while the intact top right colour still loads.
    file.Write("/Renderer/ViewportBackgroundGradientTopLeftColour", "1 2");
    client->OnSerializeConfig(&config, true);
    client->OnGetRendererSettings(read);
    EXPECT_EQ(read.topLeft, MvRgbaColour(0, 0, 0));
    EXPECT_EQ(read.topRight, changed.topRight);
    // A null config has to be tolerated.
    client->OnSerializeConfig(nullptr, true);

    // Turning the gradient on must show the background objects again. TearDown makes no settings
    // call, so these values are what the test leaves on the shared client.
    client->OnRendererSettingsChanged(MvRendererSettings(MvRgbaColour(88, 111, 133), MvRgbaColour(88, 111, 133),
                                                         MvRgbaColour(18, 18, 18), MvRgbaColour(18, 18, 18), true,
                                                         true, true));
    for (Ogre::MovableObject* object : background->getAttachedObjects())
        EXPECT_TRUE(object->getVisible());
}

}  // namespace
