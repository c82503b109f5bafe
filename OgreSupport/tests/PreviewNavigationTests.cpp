// A viewport's camera navigation (the Alt and Ctrl rules, orbit, pan and
// dolly scaled by the framing radius, the wheel, Ctrl+R), its shortcut
// table and what it does with its workspace overlay's input flags.

#include <gtest/gtest.h>

#include <set>

#include <Ogre.h>
#include <wx/accel.h>
#include <wx/defs.h>

#include "OgreSupport/Inc/MvOgreCameraNavigation.h"
#include "OgreSupport/Inc/MvOgreOverlayInput.h"
#include "OgreSupport/Inc/MvOgreRenderWindowShortcuts.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"

using namespace KelbruEnt::Mien;

namespace {

// Checks the navigation, shortcut and overlay-input rules as plain calls over inputs and expected
// results, without opening a window. Starting, ending, motion and step sizes are tested on values
// alone; a headless Ogre scene with a target node, a camera node below it and a camera then shows
// what Reset and Apply do to real nodes. StepFor turns mouse pixels into a step and Apply carries
// it out on the rig, so the last rig test chains the two, and each move starts from the pose the
// one before it left. Key, command and flag mappings are compared with literal ids and enum
// values.
TEST(PreviewNavigationTests, AltAloneMovesOnlyTheDefaultCameraAndCtrlAltMovesANamedOne)
{
    struct Row
    {
        // These are the modifiers held before the row's key goes down, which is why pressing Alt
        // is listed with alt false.
        bool alt, control;
        int32_t key;
        bool defaultRig, starts;
    };
    const Row rows[] = {
        {false, false, kMvOgreKeyAlt, true, true},      // Alt pressed on the default camera
        {false, false, kMvOgreKeyAlt, false, false},    // Alt alone on a named camera
        {true, false, kMvOgreKeyControl, false, true},  // Control pressed while Alt is held
        {false, true, kMvOgreKeyAlt, false, true},      // Alt pressed while Control is held
        {false, false, kMvOgreKeyControl, true, false}, // Control alone
        {true, true, 'A', true, false},                 // another key
        {false, false, kMvOgreKeyShift, true, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MvOgreCameraNavigation::StartsNavigation(row.alt, row.control, row.key, row.defaultRig), row.starts)
            << row.alt << row.control << " key " << row.key << " default " << row.defaultRig;
}

TEST(PreviewNavigationTests, ReleasingAltOrControlOfCtrlAltOnANamedCameraEndsNavigation)
{
    struct Row
    {
        // Alt as it stands after the release, so the rows that release Alt itself have it false.
        // Releasing Control ends navigation on a named camera only while Alt is still held; with
        // Alt already up the same release ends nothing.
        bool alt;
        int32_t key;
        bool defaultRig, ends;
    };
    const Row rows[] = {
        {false, kMvOgreKeyAlt, true, true},
        {false, kMvOgreKeyAlt, false, true},
        {true, kMvOgreKeyControl, false, true},   // Control released, Alt still held, named camera
        {true, kMvOgreKeyControl, true, false},   // the default camera keeps navigating on Alt
        {false, kMvOgreKeyControl, false, false},
        {true, 'X', false, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MvOgreCameraNavigation::EndsNavigation(row.alt, row.key, row.defaultRig), row.ends)
            << row.alt << " key " << row.key << " default " << row.defaultRig;
}

TEST(PreviewNavigationTests, NavigationNeitherStartsNorEndsDuringATransition)
{
    // Begin and End take the transition flag and return whether the state changed, so a refused
    // call and a repeated one both give false.
    MvOgreCameraNavigation navigation;
    EXPECT_FALSE(navigation.Begin(true));
    EXPECT_FALSE(navigation.IsNavigating());
    EXPECT_TRUE(navigation.Begin(false));
    EXPECT_FALSE(navigation.Begin(false)) << "already on";
    // A refused End has to leave navigation on; the next End, outside a transition, is the one
    // that switches it off.
    EXPECT_FALSE(navigation.End(true));
    EXPECT_TRUE(navigation.IsNavigating());
    EXPECT_TRUE(navigation.End(false));
    EXPECT_FALSE(navigation.End(false));
}

// Motion writes the difference from the remembered point and then remembers the new one. The
// second call shows this: from (130, 40) to (130, 45) is (0, 5), while measuring from the first
// point would give (30, -5).
TEST(PreviewNavigationTests, MouseMotionIsMeasuredFromTheLastPosition)
{
    MvOgreCameraNavigation navigation;
    navigation.Remember(100, 50);
    int32_t dx = 0;
    int32_t dy = 0;
    navigation.Motion(130, 40, dx, dy);
    EXPECT_EQ(dx, 30);
    EXPECT_EQ(dy, -10);
    navigation.Motion(130, 45, dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 5);
}

TEST(PreviewNavigationTests, EachHeldButtonMovesItsNodeScaledByTheFramingRadius)
{
    struct Row
    {
        int32_t dx, dy;
        MvOgreMouseButtons held;
        float scale;
        float yaw, pitch;
        Ogre::Vector3 pan, dolly;
    };
    const Ogre::Vector3 zero = Ogre::Vector3::ZERO;
    // Orbit turns by -0.3 degrees a pixel. Pan moves scale/120 a pixel sideways but scale/100 a
    // pixel vertically, and dolly moves scale/120. With all three buttons down, dx 12 and dy 24 at
    // scale 1 give yaw -3.6, pitch -7.2, pan (-0.1, 0.24, 0) and dolly -0.2: the buttons act
    // together and do not exclude each other.
    const Row rows[] = {
        {10, -20, {true, false, false}, 1.0f, -3.0f, 6.0f, zero, zero},
        // A middle drag of 120 px right pans by -s along x, 100 px down by +s along y.
        {120, 0, {false, true, false}, 2.0f, 0.0f, 0.0f, {-2.0f, 0.0f, 0.0f}, zero},
        {0, 100, {false, true, false}, 2.0f, 0.0f, 0.0f, {0.0f, 2.0f, 0.0f}, zero},
        // Dragging up (negative dy) moves away from the target.
        {0, -120, {false, false, true}, 3.0f, 0.0f, 0.0f, zero, {0.0f, 0.0f, 3.0f}},
        {0, 60, {false, false, true}, 3.0f, 0.0f, 0.0f, zero, {0.0f, 0.0f, -1.5f}},
        {12, 24, {true, true, true}, 1.0f, -3.6f, -7.2f, {-0.1f, 0.24f, 0.0f}, {0.0f, 0.0f, -0.2f}},
    };
    for (const Row& row : rows) {
        const MvOgreNavigationStep step = MvOgreCameraNavigation::StepFor(row.dx, row.dy, row.held, row.scale);
        SCOPED_TRACE(testing::Message() << "dx " << row.dx << " dy " << row.dy);
        EXPECT_EQ(step.orbit, row.held.left);
        EXPECT_EQ(step.pan, row.held.middle);
        EXPECT_EQ(step.dolly, row.held.right);
        EXPECT_FLOAT_EQ(step.yawDegrees, row.yaw);
        EXPECT_FLOAT_EQ(step.pitchDegrees, row.pitch);
        // Offsets are compared with a small tolerance, since quotients such as 12/120 have no
        // exact float value.
        EXPECT_TRUE(step.panOffset.positionEquals(row.pan, 1e-5f)) << step.panOffset;
        EXPECT_TRUE(step.dollyOffset.positionEquals(row.dolly, 1e-5f)) << step.dollyOffset;
    }
    const MvOgreNavigationStep none = MvOgreCameraNavigation::StepFor(40, 40, {}, 1.0f);
    EXPECT_FALSE(none.orbit || none.pan || none.dolly);
}

// A rotation of zero counts as forward: at radius 4 both 120 and 0 give 0.4, and the negative
// rotation gives -0.4.
TEST(PreviewNavigationTests, TheWheelStepsATenthOfTheRadius)
{
    EXPECT_FLOAT_EQ(MvOgreCameraNavigation::WheelStep(120, 4.0f), 0.4f);
    EXPECT_FLOAT_EQ(MvOgreCameraNavigation::WheelStep(0, 4.0f), 0.4f);
    EXPECT_FLOAT_EQ(MvOgreCameraNavigation::WheelStep(-120, 4.0f), -0.4f);
}

// Builds the rig by hand with the camera node below the target node, so that turning the target
// swings the camera round it and moving the camera node changes the distance. Google Test makes a
// new fixture for each test, so no pose carries over.
class PreviewRigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scene = engine.CreateSceneManager();
        rig.camera = scene->createCamera("rig_Camera");
        rig.targetNode = scene->getRootSceneNode()->createChildSceneNode("rig_Target");
        rig.cameraNode = rig.targetNode->createChildSceneNode("rig_CameraNode");
        rig.targetNode->setFixedYawAxis(true);
        rig.cameraNode->setFixedYawAxis(true);
        // The camera takes its pose from this node; unattached, its derived position would not
        // follow the rig.
        rig.cameraNode->attachObject(rig.camera);
    }

    MvHeadlessOgre engine;
    Ogre::SceneManager* scene = nullptr;
    MvOgreRenderCamera rig;
};

TEST_F(PreviewRigTest, ResetLooksFromFiveRadiiInFrontOfTheCentre)
{
    // The rig starts moved and turned, so a Reset that left an old position or the 40 degree yaw
    // in place would fail below.
    rig.targetNode->setPosition(9, 9, 9);
    rig.targetNode->yaw(Ogre::Degree(40));
    rig.cameraNode->setPosition(1, 2, 3);
    MvOgreCameraNavigation::Reset(rig, Ogre::Vector3(1, 2, 3), 2.0f);
    EXPECT_EQ(rig.targetNode->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(rig.targetNode->getOrientation(), Ogre::Quaternion::IDENTITY);
    // This position is relative to the target: five times radius 2 is 10 along z, which puts the
    // camera at 3 + 10 = 13 in the world.
    EXPECT_EQ(rig.cameraNode->getPosition(), Ogre::Vector3(0, 0, 10));
    EXPECT_TRUE(rig.camera->getDerivedPosition().positionEquals(Ogre::Vector3(1, 2, 13)));
    EXPECT_TRUE(rig.camera->getDerivedDirection().positionEquals(Ogre::Vector3::NEGATIVE_UNIT_Z));
}

TEST_F(PreviewRigTest, OrbitTurnsAboutTheWorldVerticalAndPanAndDollyMoveInTheNodesOwnFrames)
{
    MvOgreCameraNavigation::Reset(rig, Ogre::Vector3::ZERO, 1.0f);
    // 300 px left turns the target a quarter round: the camera looks along -x.
    MvOgreCameraNavigation::Apply(MvOgreCameraNavigation::StepFor(-300, 0, {true, false, false}, 1.0f), rig);
    // -300 px times -0.3 is +90 degrees about the vertical, which carries the camera from (0, 0,
    // 5) to (5, 0, 0).
    EXPECT_TRUE(rig.camera->getDerivedPosition().positionEquals(Ogre::Vector3(5, 0, 0), 1e-4f))
        << rig.camera->getDerivedPosition();
    EXPECT_TRUE(rig.camera->getDerivedDirection().positionEquals(Ogre::Vector3::NEGATIVE_UNIT_X, 1e-4f));
    // Panning right moves the target along its own x, now the world's -z.
    MvOgreCameraNavigation::Apply(MvOgreCameraNavigation::StepFor(-120, 0, {false, true, false}, 1.0f), rig);
    EXPECT_TRUE(rig.targetNode->getPosition().positionEquals(Ogre::Vector3(0, 0, -1), 1e-4f))
        << rig.targetNode->getPosition();
    // Dollying in brings the camera node towards the target.
    MvOgreCameraNavigation::Apply(MvOgreCameraNavigation::StepFor(0, 240, {false, false, true}, 1.0f), rig);
    // 240 px at scale 1 is -2 along z, so the distance falls from 5 to 3. The position is local to
    // the target, so the turn and the pan before do not show in it.
    EXPECT_TRUE(rig.cameraNode->getPosition().positionEquals(Ogre::Vector3(0, 0, 3), 1e-4f));
}

// The table is read by position, so reordering it breaks this test: 7 is the second redo key, 8 to
// 16 are the digits 1 to 9, and 0 comes last at 17. Entries 2 to 6 are covered only by the
// duplicate check.
TEST(PreviewShortcutTests, EighteenKeysSendTheViewportsCommands)
{
    const MvOgreShortcut* table = MvOgreRenderWindowShortcuts();
    EXPECT_EQ(table[0].id, 6221);
    EXPECT_EQ(table[0].keyCode, 'R');
    EXPECT_EQ(table[0].flags, wxACCEL_CTRL);
    EXPECT_EQ(table[1].keyCode, WXK_SPACE);
    EXPECT_EQ(table[1].flags, wxACCEL_NORMAL);
    EXPECT_EQ(table[1].id, 6041);
    EXPECT_EQ(table[7].flags, wxACCEL_CTRL | wxACCEL_SHIFT);
    EXPECT_EQ(table[7].keyCode, 'Z');
    EXPECT_EQ(table[7].id, 6226) << "Ctrl+Shift+Z redoes like Ctrl+Y";
    EXPECT_EQ(table[17].keyCode, '0');
    EXPECT_EQ(table[17].id, 6236);
    // A key counts together with its modifier flags, so Z with Ctrl and Z with Ctrl+Shift can both
    // be listed. The insert reports false for a pair that is already there.
    std::set<std::pair<int, int>> keys;
    for (int i = 0; i < kMvOgreShortcutCount; ++i)
        EXPECT_TRUE(keys.insert({table[i].flags, table[i].keyCode}).second) << "key taken twice at " << i;
    for (int digit = 1; digit <= 9; ++digit) {
        EXPECT_EQ(table[7 + digit].keyCode, '0' + digit);
        EXPECT_EQ(table[7 + digit].id, 6226 + digit);
    }
}

// A command that is not forwarded gives -1. 6221 and 6237 are the neighbours of the lowest and
// highest ids forwarded here, so they pin both ends of the range.
TEST(PreviewShortcutTests, ForwardedCommandsMapToTheMainWindowsIds)
{
    const std::pair<int32_t, int32_t> rows[] = {
        {6222, 6001}, {6223, 6000}, {6224, 6004}, {6225, 6015}, {6226, 6017}, {6227, 6059},
        {6231, 6063}, {6235, 6067}, {6236, 6068}, {6221, -1},   {6237, -1},   {6041, -1},
    };
    for (const auto& [viewport, main] : rows)
        EXPECT_EQ(MvOgreForwardedCommand(viewport), main) << viewport;
}

// A removed element commits even in the middle of a drag, while changed geometry waits for the
// left button to come up if the mouse caused it. A redraw flag reports the values in both rows but
// asks for a redraw only when it came from the mouse.
TEST(PreviewOverlayInputTests, FlagsBecomeCommitValuesRedrawAndRefreshInOrder)
{
    struct Row
    {
        MvWorkspaceRefreshFlags flags;
        bool mouse, leftUp;
        bool commit, notify, redraw, refresh;
    };
    const Row rows[] = {
        {WRF_ElementRemoved, true, false, true, false, false, false},
        {WRF_GeometryChanged, true, false, false, false, false, false},  // a drag goes on
        {WRF_GeometryChanged, true, true, true, false, false, false},    // the drag ends
        {WRF_GeometryChanged, false, false, true, false, false, false},  // keys commit at once
        {WRF_ElementRemoved | WRF_GeometryChanged, true, true, true, false, false, false},
        {WRF_Redraw, true, false, false, true, true, false},
        {WRF_Redraw | WRF_SliderValuesChanged, false, false, false, true, false, true},
        {WRF_SliderValuesChanged, true, false, false, false, false, true},
        {0, true, true, false, false, false, false},
    };
    for (const Row& row : rows) {
        const MvOgreOverlayActions actions = MvOgreActionsForOverlayFlags(row.flags, row.mouse, row.leftUp);
        SCOPED_TRACE(testing::Message() << "flags " << row.flags << " mouse " << row.mouse << " up " << row.leftUp);
        EXPECT_EQ(actions.commit, row.commit);
        EXPECT_EQ(actions.notifyValues, row.notify);
        EXPECT_EQ(actions.redraw, row.redraw);
        EXPECT_EQ(actions.refresh, row.refresh);
    }
}

TEST(PreviewOverlayInputTests, KeysReachTheOverlayOnlyWithoutAltAndHHidesIt)
{
    // Either Alt down or a false last argument is enough to have 'A' ignored, yet H gets its own
    // route with both.
    EXPECT_EQ(MvOgreRouteKeyDown(kMvOgreKeyH, true, false), MvOgreKeyRoute::ShowHideOverlay);
    EXPECT_EQ(MvOgreRouteKeyDown('A', true, true), MvOgreKeyRoute::Ignore);
    EXPECT_EQ(MvOgreRouteKeyDown('A', false, false), MvOgreKeyRoute::Ignore);
    EXPECT_EQ(MvOgreRouteKeyDown(kMvOgreKeyControl, false, true), MvOgreKeyRoute::EditKey);
    EXPECT_EQ(MvOgreRouteKeyDown('A', false, true), MvOgreKeyRoute::ToOverlay);
    // A letter rings only while the second argument is false; Control and Shift stay silent even
    // then, so holding a modifier makes no noise.
    EXPECT_TRUE(MvOgreRingsBell('A', false));
    EXPECT_FALSE(MvOgreRingsBell('A', true));
    EXPECT_FALSE(MvOgreRingsBell(kMvOgreKeyControl, false));
    EXPECT_FALSE(MvOgreRingsBell(kMvOgreKeyShift, false));
}

}  // namespace
