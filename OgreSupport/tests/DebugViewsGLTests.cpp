// The debug views on the GL render system (Mesa under xvfb) with the
// studio's test head: the wireframe pass over the solid mesh, normals and
// skeleton through the debug drawer, and bone labels that follow the bones
// through the head's animation. Each picture is kept in the build folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreBillboardText.h"
#include "OgreSupport/Inc/MvOgreDebugDrawer.h"
#include "OgreSupport/Inc/MvOgreDebugPasses.h"
#include "OgreSupport/Inc/MvOgreDebugViews.h"
#include "OgreSupport/Inc/MvOgreDrawerPrimitives.h"
#include "OgreSupport/Inc/MvOgreEntityBounds.h"
#include "OgreSupport/Inc/MvOgreSkeletonVisualizationManager.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr const char* kGroup = "DebugViewsTestHead";


using PixelTest = std::function<bool(const Ogre::ColourValue&)>;

size_t Count(const Ogre::Image& image, const PixelTest& test, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1)
{
    if (x1 < 0)
        x1 = static_cast<int>(image.getWidth());
    if (y1 < 0)
        y1 = static_cast<int>(image.getHeight());
    size_t count = 0;
    for (int y = std::max(0, y0); y < std::min<int>(y1, image.getHeight()); ++y)
        for (int x = std::max(0, x0); x < std::min<int>(x1, image.getWidth()); ++x)
            count += test(image.getColourAt(x, y, 0));
    return count;
}

// The software rasteriser may differ in a few edge pixels between two
// renders of one scene.
bool SameImage(const Ogre::Image& a, const Ogre::Image& b)
{
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight())
        return false;
    size_t differing = 0;
    for (uint32_t y = 0; y < a.getHeight(); ++y)
        for (uint32_t x = 0; x < a.getWidth(); ++x)
        {
            const Ogre::ColourValue d = a.getColourAt(x, y, 0) - b.getColourAt(x, y, 0);
            differing += std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b)}) > 0.05f;
        }
    return differing * 500 < a.getWidth() * a.getHeight();
}

class DebugViewsGL : public MvGLOgreTest
{
protected:
    void SetUp() override
    {
        MvGLOgreTest::SetUp();
        if (IsSkipped())
            return;
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(MvTesting::MvOgreCoreArchivePath(), "Zip", kGroup);
        groups.addResourceLocation(MvTesting::MvTestAssetFolder(), "FileSystem", kGroup);
        groups.initialiseResourceGroup(kGroup);
        m_sceneManager->setAmbientLight(Ogre::ColourValue(0.35f, 0.35f, 0.35f));
        Ogre::Light* light = m_sceneManager->createLight("key");
        light->setType(Ogre::Light::LT_DIRECTIONAL);
        Ogre::SceneNode* lightNode = m_sceneManager->getRootSceneNode()->createChildSceneNode();
        lightNode->attachObject(light);
        lightNode->setDirection(Ogre::Vector3(-0.3f, -0.4f, -1.0f));
        entity = m_sceneManager->createEntity("head", "MvTestHead.mesh", kGroup);
        node = m_sceneManager->getRootSceneNode()->createChildSceneNode();
        node->attachObject(entity);
        camera = m_sceneManager->createCamera("eye");
        camera->setNearClipDistance(0.1f);
        eye = m_sceneManager->getRootSceneNode()->createChildSceneNode();
        eye->attachObject(camera);
        Look(Ogre::Vector3(0, 0, 4), Ogre::Vector3(0, -0.1f, 0), 45);
    }
    void TearDown() override
    {
        if (!IsSkipped())
        {
            labels.reset();
            drawer.reset();
            MvGLOgreTest::TearDown();
            Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup(kGroup);
        }
    }
    void Look(const Ogre::Vector3& from, const Ogre::Vector3& at, float fov)
    {
        eye->setPosition(from);
        eye->lookAt(at, Ogre::Node::TS_WORLD);
        camera->setFOVy(Ogre::Degree(fov));
    }
    Ogre::Image Render(const std::string& picture, int size = 320)
    {
        Ogre::Image image;
        EXPECT_TRUE(m_engine->RenderToImage(camera, size, size, image));
        const std::filesystem::path folder = MV_DEBUGVIEWS_PICTURES;
        std::filesystem::create_directories(folder);
        image.save((folder / (picture + ".png")).string());
        return image;
    }
    // What the frame listener does as a frame starts.
    void DrawDebugViews(const MvOgreDebugViewSwitches& switches)
    {
        if (!drawer)
            drawer = std::make_unique<MvOgreDebugDrawer>(m_sceneManager, 0.25f);
        drawer->Clear();
        MvOgreDrawerPrimitives primitives(*drawer);
        MvDrawDebugViews(*entity, switches, primitives);
        drawer->Build();
    }
    // The pixel of a world point in a square picture of the given size.
    Ogre::Vector2 PixelOf(const Ogre::Vector3& world, int size)
    {
        const Ogre::Vector3 clip = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
        return Ogre::Vector2((clip.x + 1) / 2 * size, (1 - clip.y) / 2 * size);
    }

    Ogre::Entity* entity = nullptr;
    Ogre::SceneNode* node = nullptr;
    Ogre::Camera* camera = nullptr;
    Ogre::SceneNode* eye = nullptr;
    std::unique_ptr<MvOgreDebugDrawer> drawer;
    std::unique_ptr<MvOgreSkeletonVisualizationManager> labels;
};

bool WireBlue(const Ogre::ColourValue& c) { return c.b > 0.25f && c.b > c.r + 0.15f && c.g > c.r + 0.05f; }
bool NormalGreen(const Ogre::ColourValue& c) { return c.g > 0.8f && c.r > 0.5f && c.b < 0.3f; }
bool BoneLine(const Ogre::ColourValue& c) { return c.g > 0.7f && c.b > 0.7f && c.r < 0.9f; }
bool LabelGreen(const Ogre::ColourValue& c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.4f; }

TEST_F(DebugViewsGL, WireframeOverTheSolidHeadComesAndGoesWithItsPass)
{
    const Ogre::Image solid = Render("solid");
    MvSetDebugPass(entity, MvOgreDebugPass::Wireframe, true);
    const Ogre::Image wire = Render("wireframe-over-solid");
    EXPECT_GT(Count(wire, WireBlue), Count(solid, WireBlue) + 2000);
    MvSetDebugPass(entity, MvOgreDebugPass::Wireframe, false);
    EXPECT_TRUE(SameImage(Render("solid-again"), solid));
}

TEST_F(DebugViewsGL, NormalsAndSkeletonShowThroughTheDebugDrawer)
{
    Look(Ogre::Vector3(2.6f, -0.2f, 2.6f), Ogre::Vector3(0, -0.4f, 0), 45);
    const Ogre::Image plain = Render("plain-side");
    MvOgreDebugViewSwitches switches;
    switches.normals = true;
    switches.skeleton = true;
    DrawDebugViews(switches);
    const Ogre::Image shown = Render("normals-and-skeleton");
    EXPECT_GT(Count(shown, NormalGreen), Count(plain, NormalGreen) + 500);
    // The bones are drawn over the head: the grey and cyan line from the
    // root to the head bone shows although the root sits inside the neck.
    const Ogre::Vector2 root = PixelOf(Ogre::Vector3(0, -1.2f, 0), 320);
    const Ogre::Vector2 head = PixelOf(Ogre::Vector3(0, -0.4f, 0), 320);
    const Ogre::Vector2 middle = (root + head) / 2;
    const int x = static_cast<int>(middle.x);
    const int y = static_cast<int>(middle.y);
    EXPECT_GT(Count(shown, [](const Ogre::ColourValue& c) { return c.r > 0.6f && c.g > 0.6f && c.b > 0.6f; }, x - 3,
                    y - 3, x + 4, y + 4),
              0u);
    EXPECT_GT(Count(shown, BoneLine), Count(plain, BoneLine));

    // A frame without primitives draws none of them.
    drawer->Clear();
    drawer->Build();
    EXPECT_TRUE(SameImage(Render("plain-side-again"), plain));
}

TEST_F(DebugViewsGL, BoundingBoxIsDrawnAroundTheHead)
{
    const Ogre::Image plain = Render("plain");
    MvOgreDebugViewSwitches switches;
    switches.boundingBox = true;
    DrawDebugViews(switches);
    const Ogre::Image boxed = Render("bounding-box");
    const auto red = [](const Ogre::ColourValue& c) { return c.r > 0.5f && c.g < 0.3f && c.b < 0.3f; };
    EXPECT_GT(Count(boxed, red), Count(plain, red) + 500);
}

TEST_F(DebugViewsGL, BoneLabelsFollowTheBonesThroughTheAnimation)
{
    labels = std::make_unique<MvOgreSkeletonVisualizationManager>();
    ASSERT_TRUE(labels->AddSkeleton(entity));
    labels->ShowBoneLabels(entity->getSkeleton());
    Ogre::AnimationState* nod = entity->getAnimationState("nod");
    nod->setEnabled(true);
    // Close to the jaw, so that the labels (sized from the head) are readable.
    Look(Ogre::Vector3(0, -0.31f, 1.3f), Ogre::Vector3(0, -0.31f, 0), 9);
    constexpr int kSize = 480;
    std::vector<Ogre::Vector2> jawPlaces;
    for (const float time : {0.0f, 0.5f, 1.5f})
    {
        // A new engine frame, so the animation is applied again.
        m_engine->GetRoot().renderOneFrame();
        nod->setTimePosition(time);
        entity->_updateAnimation();
        const Ogre::Image image = Render("bone-labels-at-" + std::to_string(static_cast<int>(time * 10)), kSize);
        // Every label sits just above its bone's current place.
        for (const char* name : {"head", "jaw"})
        {
            const Ogre::Bone* bone = entity->getSkeleton()->getBone(name);
            const Ogre::Vector2 at = PixelOf(node->_getFullTransform() * bone->_getDerivedPosition(), kSize);
            if (std::string(name) == "jaw")
                jawPlaces.push_back(at);
            const int x = static_cast<int>(at.x);
            const int y = static_cast<int>(at.y);
            EXPECT_GT(Count(image, LabelGreen, x - 60, y - 50, x + 60, y + 4), 30u) << name << " at " << time;
            EXPECT_LT(Count(image, LabelGreen, x - 60, y + 10, x + 60, y + 60), 5u) << name << " at " << time;
        }
    }
    // The nod moves the jaw up and down the picture.
    EXPECT_GT(std::abs(jawPlaces[1].y - jawPlaces[2].y), 40.0f);
}

// Rows holding label pixels in a narrow band above a point (the middle of a
// centred caption): the label's height on screen.
int LabelRows(const Ogre::Image& image, const Ogre::Vector2& at)
{
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    int top = -1;
    int bottom = -1;
    for (int row = std::max(0, y - 80); row <= y + 2; ++row)
        if (Count(image, LabelGreen, x - 12, row, x + 12, row + 1) > 0)
        {
            top = top < 0 ? row : top;
            bottom = row;
        }
    return top < 0 ? 0 : bottom - top + 1;
}

// The Preview starts with the whole head in view (the default camera five
// mean half sizes in front of the asset's centre, 45 degrees): the labels
// sized from the head alone are a few pixels high there, so they keep a
// readable height on screen; close up, where the head's size makes them
// large enough, nothing changes.
TEST_F(DebugViewsGL, BoneLabelsAreReadableAtThePreviewsStartFramingAndUnchangedCloseUp)
{
    labels = std::make_unique<MvOgreSkeletonVisualizationManager>();
    ASSERT_TRUE(labels->AddSkeleton(entity));
    // Only the head's label: at this distance the jaw's sits on top of it.
    Ogre::Bone* head = entity->getSkeleton()->getBone("head");
    labels->ShowBoneLabel(entity->getSkeleton(), head);
    auto minimum = [&](Ogre::Real pixels) {
        for (unsigned short k = 0; k < entity->getSkeleton()->getNumBones(); ++k)
            labels->FindBoneLabel(entity->getSkeleton()->getBone(k))->label->setMinimumLineHeight(pixels);
    };
    const Ogre::AxisAlignedBox box = GetEntityWorldBoundingBox(entity);
    const Ogre::Vector3 half = box.getHalfSize();
    eye->setPosition(box.getCenter() + Ogre::Vector3(0, 0, 5.0f * (half.x + half.y + half.z) / 3.0f));
    eye->setOrientation(Ogre::Quaternion::IDENTITY);
    camera->setFOVy(Ogre::Degree(45));
    constexpr int kSize = 400;
    const Ogre::Vector2 at = PixelOf(node->_getFullTransform() * head->_getDerivedPosition(), kSize);

    const Ogre::Real own = labels->FindBoneLabel(head)->label->getMinimumLineHeight();
    const int readable = LabelRows(Render("bone-labels-start-framing", kSize), at);
    minimum(0);
    const int worldSized = LabelRows(Render("bone-labels-start-framing-world-size", kSize), at);
    EXPECT_GE(readable, 12);
    EXPECT_LT(worldSized, 6) << "the head-sized labels were already readable";

    // Close to the jaw the head-sized labels are larger than the minimum.
    Look(Ogre::Vector3(0, -0.31f, 1.3f), Ogre::Vector3(0, -0.31f, 0), 9);
    const Ogre::Image plain = Render("bone-labels-close-world-size", kSize);
    minimum(own);
    const Ogre::Image close = Render("bone-labels-close", kSize);
    EXPECT_TRUE(SameImage(plain, close));
    EXPECT_GT(LabelRows(close, PixelOf(node->_getFullTransform() * head->_getDerivedPosition(), kSize)), readable);
}

}  // namespace
