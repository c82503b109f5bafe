// Frames rendered to files on the GL render system (xvfb, Mesa): the test
// head with and without its open jaw, the refused sizes and cameras, and a
// failed write that leaves the next render free to go.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreCameraManager.h"
#include "OgreSupport/Inc/MvOgreFrameRenderer.h"
#include "OgreSupport/Inc/MvOgreMorpher.h"
#include "OgreSupport/Inc/MvOgreRenderCamera.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "SceneCamTesting.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "session/MvCameraManager.h"
#include "session/MvPreviewRecords.h"
#include "session/testing/MvSessionSingletons.h"

using namespace KelbruEnt::Mien;
namespace L = MvTestHeadLayout;

namespace {

// Both edges belong to the box. One with left greater than right contains nothing, which is how
// Project() starts.
struct PixelBox
{
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Builds a lit scene with the test head, a morpher hooked to it and the frame source that the
// render calls take. The source holds plain pointers to the engine root, the scene and the camera
// manager, so it is usable only between SetUp() and TearDown().
class FrameRenderTest : public MvGLOgreTest
{
protected:
    void SetUp() override
    {
        MvGLOgreTest::SetUp();
        // Without an engine there is no scene to fill, and the lines below would go through null
        // pointers.
        if (!m_engine)
            return;
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // Both groups are looked up first because they can be left from an earlier test in the
        // same process, and Ogre throws when a group is created twice.
        if (!groups.resourceGroupExists(kMvFrameRenderTextureGroup))
            groups.createResourceGroup(kMvFrameRenderTextureGroup);
        if (!groups.resourceGroupExists("FrameRenderHead"))
        {
            groups.addResourceLocation(MvTesting::MvTestAssetFolder(), "FileSystem", "FrameRenderHead");
            groups.initialiseResourceGroup("FrameRenderHead");
        }
        m_sceneManager->setAmbientLight(Ogre::ColourValue(0.4f, 0.4f, 0.4f));
        Ogre::Light* light = m_sceneManager->createLight("key");
        Ogre::SceneNode* lightNode = m_sceneManager->getRootSceneNode()->createChildSceneNode();
        lightNode->attachObject(light);
        // The light is on the +z side of the head, the side the default render camera looks from,
        // so the face and mouth are lit in the picture.
        lightNode->setPosition(0, 2, 10);
        mesh = Ogre::MeshManager::getSingleton().load(std::string(L::kBaseName) + ".mesh", "FrameRenderHead");
        // The morpher gets the mesh before an entity is made from it. Ogre sets up an entity's
        // animation data when the entity is created, so a change to the mesh's animations after
        // that would not simply show up in it.
        morpher = std::make_unique<MvOgreMorpher>(mesh);
        entity = m_sceneManager->createEntity("head", mesh);
        m_sceneManager->getRootSceneNode()->createChildSceneNode("EntityNode")->attachObject(entity);
        ASSERT_TRUE(morpher->HookEntity(entity));
        source.root = &m_engine->GetRoot();
        source.scene = m_sceneManager;
        source.cameras = &cameras;
        const Ogre::AxisAlignedBox box = mesh->getBounds();
        source.assetCentre = box.getCenter();
        const Ogre::Vector3 half = box.getHalfSize();
        // The size is the mean of the three half extents: halves of 1, 2 and 3 give 2. The default
        // render camera is placed at five times this size from the centre, so 10 in that case.
        source.assetSize = (half.x + half.y + half.z) / 3.0f;
        client.scene = m_sceneManager;
        client.entity = entity;
        cameras.SetClient(&client);
        folder = MvGLOgre::GetFolder();
    }
    void TearDown() override
    {
        // The reverse of SetUp(): the morpher is hooked to an entity of the base's scene, so it
        // goes first, and the base is taken down last.
        morpher.reset();
        MvShutdownSessionSingletons();
        MvGLOgreTest::TearDown();
    }

    // Leaves the camera name at its default, which renders through the default render camera.
    // Tests for a named camera set the name afterwards.
    MvRenderFrameRequest Request(const std::string& file, int32_t width = 256, int32_t height = 256)
    {
        MvRenderFrameRequest request;
        request.width = width;
        request.height = height;
        request.fileName = MvString((folder + file).c_str());
        return request;
    }

    Ogre::Image Load(const std::string& file)
    {
        Ogre::Image image;
        std::ifstream in(folder + file, std::ios::binary);
        // The false tells Ogre not to delete the file stream, which is a local variable here.
        // Declared after it, the data stream is also destroyed before it.
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(&in, false));
        image.load(stream, "png");
        return image;
    }

    // The model-space box seen through the default render camera, in pixels.
    PixelBox Project(const float* low, const float* high, int width, int height)
    {
        // The default render camera exists only after a first render, so a test must render before
        // it calls Project().
        Ogre::Camera* camera = MvGetDefaultRenderCamera(m_sceneManager);
        const Ogre::Matrix4 matrix = camera->getProjectionMatrix() * camera->getViewMatrix();
        PixelBox box{width, height, -1, -1};
        for (int corner = 0; corner < 8; ++corner)
        {
            // The three bits of the counter choose low or high for x, y and z: corner 5, binary
            // 101, takes high x, low y and high z.
            const Ogre::Vector3 p((corner & 1) ? high[0] : low[0], (corner & 2) ? high[1] : low[1],
                                  (corner & 4) ? high[2] : low[2]);
            // Ogre divides by w when a Matrix4 multiplies a Vector3, so the result is already in
            // the range -1 to 1 for points in view. In a picture 256 wide, x = 0 becomes column
            // 128. The y axis is turned over because image rows count downwards: y = 1 becomes row
            // 0.
            const Ogre::Vector3 s = matrix * p;
            const int x = static_cast<int>((s.x * 0.5f + 0.5f) * width);
            const int y = static_cast<int>((0.5f - s.y * 0.5f) * height);
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
        return box;
    }

    // Compares whole messages, so a text that is merely contained in a longer message does not
    // count.
    bool Logged(const std::string& text) const
    {
        const auto texts = console.view.Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t == text; });
    }

    // The renderer uses one fixed texture name, so a texture left behind would be in the way of
    // the next frame. The tests check this after successful, refused and failed renders.
    bool FrameTextureExists() const
    {
        return Ogre::TextureManager::getSingleton().resourceExists(kMvFrameRenderTextureName,
                                                                   kMvFrameRenderTextureGroup);
    }

    MvTesting::MvScopedConsoleEngine console;
    Ogre::MeshPtr mesh;
    Ogre::Entity* entity = nullptr;
    std::unique_ptr<MvOgreMorpher> morpher;
    MvOgreCameraManager cameras;
    SceneCamTesting::FakeClient client;
    MvOgreFrameSource source;
    std::string folder;
};

// Renders the head twice with the same camera and light, changing just the weight of jaw_open, and
// compares the two pictures pixel by pixel. Each weight needs Apply() before the render, as
// setting it is a separate step.
TEST_F(FrameRenderTest, TheOpenJawChangesTheMouthAndNothingOutsideTheHead)
{
    ASSERT_TRUE(morpher->SetPoseWeight(MvName("jaw_open"), 0.0f));
    ASSERT_TRUE(morpher->Apply());
    ASSERT_TRUE(MvRenderFrameToFile(source, Request("closed.png")));
    ASSERT_TRUE(morpher->SetPoseWeight(MvName("jaw_open"), 1.0f));
    ASSERT_TRUE(morpher->Apply());
    ASSERT_TRUE(MvRenderFrameToFile(source, Request("open.png")));
    EXPECT_FALSE(FrameTextureExists());

    const Ogre::Image closed = Load("closed.png");
    const Ogre::Image open = Load("open.png");
    ASSERT_EQ(closed.getWidth(), 256u);
    ASSERT_EQ(closed.getHeight(), 256u);
    // The lower edge is moved down by the jaw's drop, because the open jaw reaches below the
    // closed head. Without it, moved jaw pixels would count as changes outside the head.
    const float headLow[3] = {-L::kRadiusX, -L::kRadiusY - L::kJawDrop, -L::kRadiusZ};
    const float headHigh[3] = {L::kRadiusX, L::kRadiusY, L::kRadiusZ};
    const PixelBox head = Project(headLow, headHigh, 256, 256);
    const PixelBox mouth = Project(L::kMouthBoxMin, L::kMouthBoxMax, 256, 256);
    int mouthDiffering = 0;
    int mouthPixels = 0;
    int outsideDiffering = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
        {
            const Ogre::ColourValue a = closed.getColourAt(x, y, 0);
            const Ogre::ColourValue b = open.getColourAt(x, y, 0);
            // The sum over three channels runs from 0 to 3. Inside the mouth a pixel counts above
            // 0.1, so channel differences of 0.05, 0.04 and 0.03 are enough together. Outside the
            // head the smallest difference counts.
            const float difference = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            if (mouth.Contains(x, y))
            {
                ++mouthPixels;
                mouthDiffering += difference > 0.1f ? 1 : 0;
            }
            // A pixel's margin around the head's box for the rasteriser's edges.
            const PixelBox grown{head.left - 2, head.top - 2, head.right + 2, head.bottom + 2};
            if (!grown.Contains(x, y))
                outsideDiffering += difference > 0.0f ? 1 : 0;
        }
    // Makes sure that the projected mouth box covers a useful area before its share is judged.
    // With 400 mouth pixels, more than 40 have to differ.
    ASSERT_GT(mouthPixels, 100);
    EXPECT_GT(mouthDiffering, mouthPixels / 10) << "of " << mouthPixels << " mouth pixels";
    EXPECT_EQ(outsideDiffering, 0);
}

// The camera is made by the first render and found again by the second, which changes its aspect
// ratio to that of the new request: 192 by 108 gives about 1.78, and 64 by 64 gives 1.
TEST_F(FrameRenderTest, TheDefaultRenderCameraIsFramedOnTheAssetAndReused)
{
    EXPECT_EQ(MvGetDefaultRenderCamera(m_sceneManager), nullptr);
    ASSERT_TRUE(MvRenderFrameToFile(source, Request("wide.png", 192, 108)));
    Ogre::Camera* camera = MvGetDefaultRenderCamera(m_sceneManager);
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->getAspectRatio(), 192.0f / 108.0f);
    // The camera stands straight in front of the asset on the +z side. Ogre's positionEquals()
    // allows a small tolerance, which the computed position needs.
    EXPECT_TRUE(camera->getDerivedPosition().positionEquals(source.assetCentre +
                                                            Ogre::Vector3(0, 0, 5 * source.assetSize)));
    EXPECT_EQ(camera->getParentSceneNode()->getName(), "<__DefaultRenderCamera>_CameraNode");
    EXPECT_EQ(camera->getParentSceneNode()->getParentSceneNode()->getName(),
              "<__DefaultRenderCamera>_CameraTargetNode");
    ASSERT_TRUE(MvRenderFrameToFile(source, Request("square.png", 64, 64)));
    EXPECT_EQ(MvGetDefaultRenderCamera(m_sceneManager), camera);
    EXPECT_FLOAT_EQ(camera->getAspectRatio(), 1.0f);
}

TEST_F(FrameRenderTest, ANamedCameraRendersWithItsFixedAspect)
{
    // The listener has to be registered before AddCamera(), since the lookup further down expects
    // the engine camera that belongs to the added one.
    MvCameraManager::Get().AddListener(&cameras);
    MvCamera studio;
    studio.SetName(MvName("Front"));
    studio.SetUsesFixedAspectRatio(true);
    studio.SetAspectWidth(4);
    studio.SetAspectHeight(3);
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(studio, nullptr, false));
    MvRenderFrameRequest request = Request("front.png", 100, 100);
    request.cameraName = MvName("Front");
    ASSERT_TRUE(MvRenderFrameToFile(source, request));
    // The request is square, yet the camera keeps its fixed 4 to 3: the picture's size does not
    // override a fixed aspect ratio.
    EXPECT_FLOAT_EQ(cameras.FindRenderCamera(MvName("Front"))->camera->getAspectRatio(), 4.0f / 3.0f);
    MvCameraManager::Get().RemoveListener(&cameras);
}

// The rows cover two refused camera names and three sizes just outside the limits: zero, negative
// and one above the maximum. Each must log its exact message and leave neither a texture nor a
// file.
TEST_F(FrameRenderTest, RefusedRequestsSayWhyAndLeaveNoTexture)
{
    struct Row
    {
        const char* camera;
        int32_t width;
        int32_t height;
        std::string error;
    };
    // The upper limit depends on the render system in use, so both the too-large row and the
    // expected messages are built from the value it reports.
    const int32_t maximum = MvGetMaxRenderTextureSize(source.root);
    ASSERT_GE(maximum, 1024);
    const std::string sizes = "the width and the height must be between 1 and " + std::to_string(maximum) + ".";
    const Row rows[] = {
        {"<Default>", 64, 64,
         "Specifying the default camera [\"<Default>\"] is not allowed because default cameras are viewport specific. "
         "To use the default render camera, omit the -camera argument to the render command."},
        {"Nobody", 64, 64, "Could not find the specified camera [\"Nobody\"] while attempting to render a frame to a "
                           "file!"},
        {"", 0, 64, "Cannot render a frame of 0 by 64 pixels: " + sizes},
        {"", 64, -3, "Cannot render a frame of 64 by -3 pixels: " + sizes},
        {"", maximum + 1, 64, "Cannot render a frame of " + std::to_string(maximum + 1) + " by 64 pixels: " + sizes},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.error);
        // Emptied for each row, because several rows share most of their text and an old message
        // must not satisfy the next check.
        console.view.messages.clear();
        MvRenderFrameRequest request = Request("refused.png", row.width, row.height);
        request.cameraName = MvName(row.camera);
        EXPECT_FALSE(MvRenderFrameToFile(source, request));
        EXPECT_TRUE(Logged(row.error));
        EXPECT_FALSE(FrameTextureExists());
        EXPECT_FALSE(std::filesystem::exists(folder + "refused.png"));
    }
}

// No image codec belongs to this extension, so the failure comes at the write, after the request
// itself was accepted. The texture must be released on that path too, and the render that follows
// proves that it was.
TEST_F(FrameRenderTest, AFailedWriteLeavesTheNextRenderFree)
{
    EXPECT_FALSE(MvRenderFrameToFile(source, Request("frame.notanimage")));
    EXPECT_FALSE(console.view.messages.empty());
    EXPECT_FALSE(FrameTextureExists());
    EXPECT_TRUE(MvRenderFrameToFile(source, Request("after.png")));
    EXPECT_TRUE(std::filesystem::exists(folder + "after.png"));
}

}  // namespace
