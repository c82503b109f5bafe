// The test head drawn by the GL render system (xvfb, Mesa): read from its
// scene file, seen through the scene's camera, its jaw_open pose changes
// the pixels of the mouth and nothing outside the head; the debug drawer's
// materials from the core archive draw its colours over the scene.

#include <gtest/gtest.h>

#include <Ogre.h>

#include <algorithm>

#include "OgreSupport/Inc/MvOgreDebugDrawer.h"
#include "OgreSupport/Inc/MvOgreSceneResourceManager.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"

using namespace KelbruEnt::Mien;
namespace L = MvTestHeadLayout;

namespace {

// Renders the head into square images and compares them pixel by pixel. A test loads the scene
// into the fixture's result, builds the camera from that result, and renders twice with one thing
// changed in between: the jaw's weight or a debug box. Where the change should appear is worked
// out by projecting 3D boxes through the same camera. The order matters, since both the camera and
// the morpher come from the loaded scene.
constexpr int kSize = 256;
constexpr const char* kGroup = "MvTestHeadRender";

struct PixelRect
{
    // Starts inside out, with left at 256 and right at -1, so an empty rectangle contains no pixel
    // and the first corner projected sets the edges. The edges are inclusive.
    int left = kSize, top = kSize, right = -1, bottom = -1;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The screen rectangle that holds the box as the camera sees it.
PixelRect Project(const Ogre::Camera& camera, const Ogre::AxisAlignedBox& box)
{
    const Ogre::Matrix4 toClip = camera.getProjectionMatrix() * camera.getViewMatrix();
    PixelRect rect;
    for (const Ogre::Vector3& corner : box.getAllCorners())
    {
        // Multiplying by a Vector3 also divides by w, so the result is already in the -1 to 1
        // range. This needs the corners to be in front of the camera.
        const Ogre::Vector3 ndc = toClip * corner;
        const int x = static_cast<int>((ndc.x * 0.5f + 0.5f) * kSize);
        // Image rows run downwards while y runs up, hence the flip: a point at (0.5, 0.5) lands on
        // pixel (192, 64).
        const int y = static_cast<int>((0.5f - ndc.y * 0.5f) * kSize);
        rect.left = std::min(rect.left, x);
        rect.right = std::max(rect.right, x);
        rect.top = std::min(rect.top, y);
        rect.bottom = std::max(rect.bottom, y);
    }
    return rect;
}

bool Differs(const Ogre::Image& a, const Ogre::Image& b, int x, int y)
{
    const Ogre::ColourValue ca = a.getColourAt(static_cast<size_t>(x), static_cast<size_t>(y), 0);
    const Ogre::ColourValue cb = b.getColourAt(static_cast<size_t>(x), static_cast<size_t>(y), 0);
    // The three channel differences are added and alpha is ignored. A change of 0.04 in each
    // channel gives 0.12 and counts; 0.08 in one channel alone does not.
    return std::fabs(ca.r - cb.r) + std::fabs(ca.g - cb.g) + std::fabs(ca.b - cb.b) > 0.1f;
}

class TestHeadRenderTest : public MvGLOgreTest
{
protected:
    void SetUp() override
    {
        MvGLOgreTest::SetUp();
        // Without an engine there are no resource groups to fill; TearDown makes the same check.
        if (!m_engine)
            return;
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(MvTesting::MvTestAssetFolder(), "FileSystem", kGroup);
        groups.initialiseResourceGroup(kGroup);
    }
    void TearDown() override
    {
        if (m_engine)
        {
            // The result refers to the morpher and the head's entity, so it is emptied before the
            // scene that holds them is cleared. The resource group goes last, once no entity uses
            // its mesh.
            result = MvOgreSceneLoadResult();
            m_sceneManager->clearScene();
            Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup(kGroup);
        }
        MvGLOgreTest::TearDown();
    }

    Ogre::Camera* SceneCamera()
    {
        // Call after LoadScene has filled the result: at() throws if the scene has no camera. Once
        // per scene, too, because a second camera of the same name is refused.
        const MvOgreSceneCameraInfo& info = result.cameras.at(0);
        Ogre::Camera* camera = m_sceneManager->createCamera(info.name);
        Ogre::SceneNode* node = m_sceneManager->getRootSceneNode()->createChildSceneNode(info.position);
        node->setOrientation(info.orientation);
        node->attachObject(camera);
        camera->setFOVy(Ogre::Degree(info.fieldOfViewDegrees));
        camera->setNearClipDistance(info.nearClip);
        camera->setFarClipDistance(info.farClip);
        // Matches the square image; another ratio would stretch the head.
        camera->setAspectRatio(1.0f);
        return camera;
    }

    bool RenderWithJaw(Ogre::Camera* camera, float jaw, Ogre::Image& image)
    {
        result.morpher->SetPoseWeight(MvName("jaw_open"), jaw);
        // Applied before the render, so the image shows the weight just set: 0 is the closed
        // mouth, 1 the full pose.
        result.morpher->Apply();
        return m_engine->RenderToImage(camera, kSize, kSize, image);
    }

    MvOgreSceneLoadResult result;
};

}  // namespace

TEST_F(TestHeadRenderTest, JawOpenChangesTheMouthAndNothingOutsideTheHead)
{
    ASSERT_NE(MvOgreSceneResourceManager::getSingletonPtr(), nullptr);
    result = MvOgreSceneResourceManager::getSingleton().LoadScene("MvTestHead.scene", Ogre::RGN_DEFAULT, m_sceneManager);
    ASSERT_TRUE(result.success);
    ASSERT_NE(result.morpher, nullptr);
    ASSERT_EQ(result.lightCount, 2);
    m_sceneManager->setAmbientLight(result.ambientColour);
    Ogre::Camera* camera = SceneCamera();

    Ogre::Image closed, open;
    // Same scene and same camera for both images, so the jaw's weight is the only thing that can
    // account for a differing pixel.
    ASSERT_TRUE(RenderWithJaw(camera, 0.0f, closed));
    ASSERT_TRUE(RenderWithJaw(camera, 1.0f, open));

    const PixelRect mouth =
        Project(*camera, Ogre::AxisAlignedBox(Ogre::Vector3(L::kMouthBoxMin), Ogre::Vector3(L::kMouthBoxMax)));
    // Passing true derives the box anew from the entity's current transform instead of using a
    // stored one.
    const PixelRect head = Project(*camera, result.mainEntity->getWorldBoundingBox(true));
    // A mouth only a few pixels wide would make the area test below pass on next to nothing.
    ASSERT_GT(mouth.right - mouth.left, 10);
    int insideMouth = 0;
    int outsideHead = 0;
    int lit = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            if (mouth.Contains(x, y) && Differs(closed, open, x, y))
                ++insideMouth;
            if (!head.Contains(x, y) && Differs(closed, open, x, y))
                ++outsideHead;
            if (head.Contains(x, y) && closed.getColourAt(static_cast<size_t>(x), static_cast<size_t>(y), 0).r > 0.5f)
                ++lit;
        }
    // The edges are inclusive, hence the added ones: columns 100 to 139 and rows 150 to 169 make
    // 40 by 20, or 800 pixels, of which more than 200 must change.
    const int mouthArea = (mouth.right - mouth.left + 1) * (mouth.bottom - mouth.top + 1);
    EXPECT_GT(insideMouth, mouthArea / 4) << "of " << mouthArea;
    EXPECT_EQ(outsideHead, 0);
    // The skin is lit: a bright head, not a silhouette.
    EXPECT_GT(lit, 1000);
}

TEST_F(TestHeadRenderTest, DebugDrawerColoursShowOverTheHead)
{
    result = MvOgreSceneResourceManager::getSingleton().LoadScene("MvTestHead.scene", Ogre::RGN_DEFAULT, m_sceneManager);
    ASSERT_TRUE(result.success);
    Ogre::Camera* camera = SceneCamera();
    Ogre::Image plain, drawn;
    {
        MvOgreDebugDrawer drawer(m_sceneManager, 0.25f);
        // Built while still empty, so the drawer is present in both images and the box is the only
        // difference.
        drawer.Build();
        ASSERT_TRUE(m_engine->RenderToImage(camera, kSize, kSize, plain));
        // A solid green box over the face's middle, drawn over the scene.
        const Ogre::AxisAlignedBox box(-0.2f, -0.2f, 0.0f, 0.2f, 0.2f, 0.5f);
        const Ogre::AxisAlignedBox::Corners corners = box.getAllCorners();
        // Drawn without the depth test, so the head cannot hide the parts of the box that lie
        // inside it.
        drawer.DrawCuboidNoDepth(corners.data(), Ogre::ColourValue::Green, true);
        // Built again after the box is added and before the second render, so that the new shape
        // is in the picture.
        drawer.Build();
        ASSERT_TRUE(m_engine->RenderToImage(camera, kSize, kSize, drawn));
    }
    const Ogre::ColourValue before = plain.getColourAt(kSize / 2, kSize / 2, 0);
    const Ogre::ColourValue after = drawn.getColourAt(kSize / 2, kSize / 2, 0);
    // A quarter of green laid over the skin (and the box's outline elsewhere).
    EXPECT_GT(after.g - before.g, 0.05f);
    // Green has no red, so the blend must darken that channel: skin of red 0.8 and green 0.6
    // becomes 0.6 and 0.7 under a quarter of green.
    EXPECT_LT(after.r, before.r);
}
