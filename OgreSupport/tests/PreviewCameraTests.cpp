// Camera switching in a viewport: the transition's stopwatch steps, its
// clamped durations, a switch during a switch, the immediate cases, the
// "<Default>" fallback and the camera remembered in the shown workspace.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreCameraSwitcher.h"
#include "OgreSupport/Inc/MvOgreCameraTransition.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "ui/controls/testing/MvFakeClock.h"
#include "workspace/tests/WorkspaceTesting.h"

using namespace KelbruEnt::Mien;

namespace {

// Builds camera rigs: a target node under the scene root, a camera node as its child and the
// camera attached to that. The scene manager owns all three objects, so a rig holds plain pointers
// that are valid only while the scene exists.
class Rigs
{
public:
    explicit Rigs(Ogre::SceneManager* scene) : m_scene(scene) {}

    // The camera and node names are derived from the given name, which therefore has to be unique
    // within the scene.
    MvOgreRenderCamera Make(const std::string& name, const Ogre::Vector3& target, float distance, float fovDegrees)
    {
        MvOgreRenderCamera rig;
        rig.camera = m_scene->createCamera(name + "_Camera");
        rig.camera->setFOVy(Ogre::Degree(fovDegrees));
        rig.camera->setNearClipDistance(1.0f);
        rig.camera->setFarClipDistance(100.0f);
        rig.targetNode = m_scene->getRootSceneNode()->createChildSceneNode(name + "_Target");
        rig.targetNode->setPosition(target);
        rig.cameraNode = rig.targetNode->createChildSceneNode(name + "_CameraNode");
        // The offset is relative to the target node, so moving the target carries the camera along
        // and z alone is the viewing distance.
        rig.cameraNode->setPosition(0, 0, distance);
        rig.cameraNode->attachObject(rig.camera);
        return rig;
    }

private:
    Ogre::SceneManager* m_scene;
};

// Sets up two rigs whose values are easy to blend by hand: targets at x = 0 and x = 4, distances
// 10 and 20, and fields of view of 40 and 80 degrees. The third rig is the one that moves between
// them.
class PreviewTransitionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scene = engine.CreateSceneManager();
        Rigs rigs(scene);
        from = rigs.Make("from", Ogre::Vector3(0, 0, 0), 10.0f, 40.0f);
        to = rigs.Make("to", Ogre::Vector3(4, 0, 0), 20.0f, 80.0f);
        transition = rigs.Make("OgreRenderWindow1_Transition", Ogre::Vector3::ZERO, 0.0f, 45.0f);
        // Overrides the clip distances that every rig starts with, so the blend runs from 1 to 3
        // and from 100 to 300 and a plane that was left alone would show.
        to.camera->setNearClipDistance(3.0f);
        to.camera->setFarClipDistance(300.0f);
    }

    Ogre::Vector3 TargetAt() const { return transition.targetNode->getPosition(); }

    MvHeadlessOgre engine;
    Ogre::SceneManager* scene = nullptr;
    MvOgreRenderCamera from;
    MvOgreRenderCamera to;
    MvOgreRenderCamera transition;
    MvFakeClock clock;
};

TEST_F(PreviewTransitionTest, EachTickAdvancesByTheStopwatchAndBlendsTheLens)
{
    // The record reads time through this pointer, so only the fake clock moves the transition and
    // the numbers below are exact.
    MvOgreCameraTransition record(&clock);
    // The size of 400 by 200 gives the aspect ratio of 2.0 checked below, and the window name
    // becomes the prefix of the animation's name.
    record.Begin(transition, from, to, 1.0f, "OgreRenderWindow1", 400, 200, scene);
    ASSERT_TRUE(record.IsActive());
    EXPECT_TRUE(scene->hasAnimation("OgreRenderWindow1_CameraTransitionAnimation"));
    EXPECT_FLOAT_EQ(record.GetInverseDuration(), 1.0f);
    EXPECT_FLOAT_EQ(transition.camera->getFOVy().valueDegrees(), 40.0f) << "starts with the old lens";
    EXPECT_FLOAT_EQ(transition.camera->getAspectRatio(), 2.0f);

    // 250 ms of a 1 s move is a quarter. The target's x is 0.25 * 4 = 1, the distance 10 + 0.25 *
    // 10 = 12.5, the field of view 40 + 0.25 * 40 = 50, the near plane 1 + 0.25 * 2 = 1.5 and the
    // far plane 100 + 0.25 * 200 = 150.
    clock.Advance(250);
    EXPECT_FALSE(record.Advance(transition));
    EXPECT_FLOAT_EQ(record.GetProgress(), 0.25f);
    EXPECT_TRUE(TargetAt().positionEquals(Ogre::Vector3(1, 0, 0), 1e-4f)) << TargetAt();
    EXPECT_TRUE(transition.cameraNode->getPosition().positionEquals(Ogre::Vector3(0, 0, 12.5f), 1e-4f));
    EXPECT_NEAR(transition.camera->getFOVy().valueDegrees(), 50.0f, 1e-3f);
    EXPECT_NEAR(transition.camera->getNearClipDistance(), 1.5f, 1e-5f);
    EXPECT_NEAR(transition.camera->getFarClipDistance(), 150.0f, 1e-3f);

    // A tick with no time passing changes nothing.
    EXPECT_FALSE(record.Advance(transition));
    EXPECT_FLOAT_EQ(record.GetProgress(), 0.25f);

    // The total is now 1050 ms, beyond the 1000 ms length. Progress stops at 1 instead of reaching
    // 1.05, so the rig lands on the target and does not overshoot.
    clock.Advance(800);
    EXPECT_TRUE(record.Advance(transition)) << "past its length the transition has ended";
    EXPECT_FLOAT_EQ(record.GetProgress(), 1.0f);
    EXPECT_TRUE(TargetAt().positionEquals(Ogre::Vector3(4, 0, 0), 1e-4f));
    EXPECT_NEAR(transition.camera->getFOVy().valueDegrees(), 80.0f, 1e-3f);
    EXPECT_NEAR(transition.camera->getFarClipDistance(), 300.0f, 1e-3f);

    // Ending removes the animation from the scene and reports whether there was a transition to
    // end, so a repeated call is harmless and returns false.
    EXPECT_TRUE(record.End(scene));
    EXPECT_FALSE(scene->hasAnimation("OgreRenderWindow1_CameraTransitionAnimation"));
    EXPECT_FALSE(record.End(scene)) << "nothing was active any more";
}

TEST_F(PreviewTransitionTest, ZeroNegativeAndNanDurationsLandOnTheTargetAtTheFirstTick)
{
    // NaN compares false with everything, so a plain range check could let it through. Infinity
    // also becomes 0, which means an instant move and not an endless one.
    const float durations[] = {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()};
    for (float duration : durations) {
        SCOPED_TRACE(duration);
        EXPECT_EQ(MvOgreCameraTransition::ClampDuration(duration), 0.0f);
        MvOgreCameraTransition record(&clock);
        record.Begin(transition, from, to, duration, "OgreRenderWindow1", 100, 100, scene);
        ASSERT_TRUE(record.IsActive());
        // An inverse of 0 stands for "no duration"; dividing 1 by 0 would give infinity here.
        EXPECT_EQ(record.GetInverseDuration(), 0.0f);
        // The clock has not moved since Begin, yet this first tick already reports the end and
        // puts the rig on the target.
        EXPECT_TRUE(record.Advance(transition));
        EXPECT_FLOAT_EQ(record.GetProgress(), 1.0f);
        EXPECT_TRUE(TargetAt().positionEquals(Ogre::Vector3(4, 0, 0), 1e-4f)) << TargetAt();
        // An infinite or NaN blend factor would spread into the node positions, which this
        // catches.
        EXPECT_TRUE(std::isfinite(transition.cameraNode->getPosition().z));
        EXPECT_NEAR(transition.camera->getFOVy().valueDegrees(), 80.0f, 1e-3f);
        record.End(scene);
    }
    EXPECT_EQ(MvOgreCameraTransition::ClampDuration(0.5f), 0.5f);
}

TEST_F(PreviewTransitionTest, ASecondSwitchStartsFromWhereTheTransitionCameraIsNow)
{
    MvOgreCameraTransition record(&clock);
    record.Begin(transition, from, to, 1.0f, "OgreRenderWindow1", 100, 100, scene);
    clock.Advance(500);
    record.Advance(transition);
    ASSERT_TRUE(TargetAt().positionEquals(Ogre::Vector3(2, 0, 0), 1e-4f));

    // Back to the first camera: the move starts at x = 2, not at the target.
    record.Begin(transition, to, from, 1.0f, "OgreRenderWindow1", 100, 100, scene);
    // Ogre refuses a second animation of the same name in one scene, so the running one has to go
    // before its replacement is created.
    EXPECT_EQ(scene->getAnimationStates().size(), 1u) << "the running animation was replaced";
    clock.Advance(500);
    record.Advance(transition);
    // Halfway from x = 2 to x = 0 is 1; a start at the old target would give 2. The lens behaves
    // alike: it had reached 60 degrees, and halfway from there to 40 is 50.
    EXPECT_TRUE(TargetAt().positionEquals(Ogre::Vector3(1, 0, 0), 1e-4f)) << TargetAt();
    EXPECT_NEAR(transition.camera->getFOVy().valueDegrees(), 50.0f, 1e-3f) << "from 60 halfway back to 40";
    record.End(scene);
}

TEST_F(PreviewTransitionTest, AFixedAspectRigKeepsItsRatio)
{
    // A fixed ratio on the destination rig replaces the window's ratio once the move has ended.
    // Until then the window counts: 300 / 100 = 3 at the start, then 1.25 after 2000 ms of a 1 s
    // move.
    to.fixedAspectRatio = true;
    to.aspectRatio = 1.25f;
    MvOgreCameraTransition record(&clock);
    record.Begin(transition, from, to, 1.0f, "OgreRenderWindow1", 300, 100, scene);
    EXPECT_FLOAT_EQ(transition.camera->getAspectRatio(), 3.0f);
    clock.Advance(2000);
    record.Advance(transition);
    EXPECT_FLOAT_EQ(transition.camera->getAspectRatio(), 1.25f);
    record.End(scene);
}

// The switcher in a viewport: the workspace fixture supplies the runtime
// and the workspace manager.
class PreviewSwitcherTest : public MvTesting::WorkspaceFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, because the switcher reaches the
        // workspace manager when it remembers a camera.
        WorkspaceFixture::SetUp();
        ogre = std::make_unique<MvHeadlessOgre>();
        scene = ogre->CreateSceneManager();
        Rigs rigs(scene);
        defaultRig = rigs.Make("OgreRenderWindow1", Ogre::Vector3::ZERO, 5.0f, 45.0f);
        transitionRig = rigs.Make("OgreRenderWindow1_Transition", Ogre::Vector3::ZERO, 0.0f, 45.0f);
        named = rigs.Make("Close", Ogre::Vector3(0, 1, 0), 2.0f, 30.0f);

        MvOgreCameraSwitcherHooks hooks;
        // A null result means that the name is unknown, which leads the switcher to the default
        // rig.
        hooks.findRig = [this](const MvName& name) { return name == "Close" ? &named : nullptr; };
        // Records each camera put on screen, in order, so tests can tell the transition camera
        // from the selected one.
        hooks.showCamera = [this](Ogre::Camera* camera) { shown.push_back(camera->getName()); };
        hooks.transitionsOn = [this] { return transitionsOn; };
        hooks.playing = [this] { return playing; };
        hooks.transitionDuration = [this] { return duration; };
        hooks.startTimer = [this] { timer = true; };
        hooks.stopTimer = [this] { timer = false; };
        hooks.redraw = [this] { ++redraws; };
        hooks.workspaceName = [this] { return MvName(workspace.c_str()); };
        hooks.hasOverlay = [this](const MvName&) { return hasOverlay; };
        hooks.viewportSize = [](int32_t& w, int32_t& h) { w = 320; h = 240; };
        // The switcher gets the addresses of fixture members, and the hooks capture the fixture
        // itself, so both have to outlive it.
        switcher = std::make_unique<MvOgreCameraSwitcher>(&defaultRig, &transitionRig, hooks, &clock);
        switcher->SetScene(scene, "OgreRenderWindow1");
    }
    void TearDown() override
    {
        // The switcher goes before the engine because it was given the scene, which dies with the
        // engine.
        switcher.reset();
        ogre.reset();
        WorkspaceFixture::TearDown();
    }

    // Returns the name that was really selected, which differs from the requested one when the
    // switcher falls back. The call has to succeed in either case.
    std::string Select(const char* name, bool remember = true)
    {
        MvName selected;
        EXPECT_TRUE(switcher->SelectCamera(name, selected, remember));
        return selected.GetAsCstr();
    }

    std::unique_ptr<MvHeadlessOgre> ogre;
    Ogre::SceneManager* scene = nullptr;
    MvOgreRenderCamera defaultRig;
    MvOgreRenderCamera transitionRig;
    MvOgreRenderCamera named;
    std::unique_ptr<MvOgreCameraSwitcher> switcher;
    MvFakeClock clock;
    std::vector<std::string> shown;
    bool transitionsOn = true;
    bool playing = false;
    float duration = 0.5f;
    bool timer = false;
    int redraws = 0;
    std::string workspace = "<No Workspace>";
    bool hasOverlay = false;
};

TEST_F(PreviewSwitcherTest, AnUnknownCameraSelectsTheDefaultAndNeverFails)
{
    transitionsOn = false;
    EXPECT_EQ(Select("Nobody"), "<Default>");
    EXPECT_TRUE(switcher->IsDefaultCamera());
    EXPECT_STREQ(switcher->GetCameraName().GetAsCstr(), "<Default>");
    EXPECT_EQ(shown, std::vector<std::string>{"OgreRenderWindow1_Camera"});
    EXPECT_EQ(redraws, 1);
}

TEST_F(PreviewSwitcherTest, WithTransitionsTheTransitionCameraFliesAndTheTimerStopsAtTheEnd)
{
    EXPECT_EQ(Select("Close"), "Close");
    EXPECT_EQ(shown, std::vector<std::string>{"OgreRenderWindow1_Transition_Camera"});
    EXPECT_TRUE(switcher->IsTransitionActive());
    EXPECT_TRUE(timer);
    // The chosen rig is current from the start of the move, although the screen still shows the
    // transition camera.
    EXPECT_EQ(switcher->GetCurrentRig(), &named);

    // 15 ms of the 500 ms duration leaves the move running, while the total of 615 ms ends it at
    // the next tick.
    clock.Advance(15);
    switcher->OnTransitionTimer();
    EXPECT_TRUE(switcher->IsTransitionActive());
    clock.Advance(600);
    switcher->OnTransitionTimer();
    EXPECT_FALSE(switcher->IsTransitionActive());
    EXPECT_FALSE(timer);
    EXPECT_EQ(shown.back(), "Close_Camera") << "the selected camera is shown when the move ends";
    EXPECT_FALSE(scene->hasAnimation("OgreRenderWindow1_CameraTransitionAnimation"));
    // A timer event may still arrive after the timer was stopped, so a late tick must not redraw.
    const int before = redraws;
    switcher->OnTransitionTimer();
    EXPECT_EQ(redraws, before) << "ticks without a transition do nothing";
}

TEST_F(PreviewSwitcherTest, SwitchesAreImmediateWithoutTransitionsOrForABoneCameraDuringPlayback)
{
    // Only playback together with a bone camera suppresses the animation; either one alone still
    // animates. With transitions switched off the switch is always immediate.
    struct Row
    {
        bool transitions, playing, onBone, animates;
    };
    const Row rows[] = {
        {false, false, false, false},
        {true, true, true, false},
        {true, true, false, true},
        {true, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.transitions << row.playing << row.onBone);
        transitionsOn = row.transitions;
        playing = row.playing;
        named.attachedToBone = row.onBone;
        // Each row has to leave from the default camera, because selecting the camera that is
        // already current never animates. The transition this may start is stopped and the record
        // cleared, so that only the next selection is measured.
        Select("<Default>");
        switcher->StopTransition();
        shown.clear();
        Select("Close");
        EXPECT_EQ(switcher->IsTransitionActive(), row.animates);
        EXPECT_EQ(scene->hasAnimation("OgreRenderWindow1_CameraTransitionAnimation"), row.animates);
        EXPECT_EQ(shown.back(), row.animates ? "OgreRenderWindow1_Transition_Camera" : "Close_Camera");
        switcher->StopTransition();
    }
}

TEST_F(PreviewSwitcherTest, SelectingTheCurrentCameraStopsTheTransitionAndShowsItAtOnce)
{
    Select("Close");
    ASSERT_TRUE(switcher->IsTransitionActive());
    shown.clear();
    // The second selection of the same camera cuts the running move short, without any time
    // passing on the clock.
    Select("Close");
    EXPECT_FALSE(switcher->IsTransitionActive());
    EXPECT_FALSE(timer);
    EXPECT_EQ(shown.back(), "Close_Camera");
}

TEST_F(PreviewSwitcherTest, TheChoiceIsRememberedInARealShownWorkspaceOnly)
{
    // A camera is remembered only when the caller asks for it, an overlay is shown and the
    // workspace is not the automatic one. The steps below take away one of these conditions at a
    // time.
    transitionsOn = false;
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(MvWorkspace("Lips")));
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(MvWorkspace(kMvAutoWorkspaceName)));
    workspace = "Lips";
    hasOverlay = true;
    Select("Close");
    EXPECT_STREQ(MvWorkspaceManager::Get().FindWorkspace("Lips").GetCameraName().GetAsCstr(), "Close");
    // The unknown name selects the default camera, but the stored name stays "Close" because
    // remembering is off.
    Select("Nobody", false);
    EXPECT_STREQ(MvWorkspaceManager::Get().FindWorkspace("Lips").GetCameraName().GetAsCstr(), "Close")
        << "not asked to remember";
    hasOverlay = false;
    Select("<Default>");
    EXPECT_STREQ(MvWorkspaceManager::Get().FindWorkspace("Lips").GetCameraName().GetAsCstr(), "Close")
        << "no overlay shown";
    workspace = kMvAutoWorkspaceName;
    hasOverlay = true;
    Select("<Default>");
    // Overlay and request are both present here, so only the workspace's name keeps the camera
    // from being stored.
    EXPECT_STREQ(MvWorkspaceManager::Get().FindWorkspace(kMvAutoWorkspaceName).GetCameraName().GetAsCstr(), "");
}

}  // namespace
