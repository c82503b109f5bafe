// Workspace overlays on the GL render system (run it under xvfb-run with
// LIBGL_ALWAYS_SOFTWARE=1), each as an alternated ratio in one run (the
// "ratio" counter is time against time):
// - frames of the test head with a 40-slider overlay shown against hidden
//   ("fps_ratio" is the frame rate shown against hidden);
// - the overlay rebuilt for a workspace change at 100 sliders against 10;
// - the auto workspace remade for a 100-node selection end to end (the
//   select command, the module, the workspace manager and the overlay
//   rebuild) against the same selection with no overlays registered.

#include <benchmark/benchmark.h>

#include <string>

#include <Ogre.h>
#include <OgreOverlay.h>
#include <OgreOverlayManager.h>

#include "MvBenchRatio.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "workspace/MvStudioModules.h"
#include "workspace/MvWorkspaceOverlayManager.h"
#include "workspace/tests/WorkspaceTesting.h"

using namespace KelbruEnt::Mien;

namespace {

// Each benchmark asks Engine for the GL engine and skips itself when there is none. A Studio then
// supplies the session and an actor with numbered nodes, and a local overlay manager is added to
// the workspace manager as a container so that workspace changes reach it. It is registered by
// address, so it has to be removed again before it goes out of scope. The engine is shared by the
// benchmarks and stopped once, in main.
constexpr const char* kGroup = "WorkspaceOverlayBench";

MvGLOgre* Engine()
{
    MvGLOgre* engine = MvGLOgre::Get();
    // The group's existence marks the set-up as done, so later calls skip it. Both locations are
    // added before the group is initialised, because initialising is what reads the scripts found
    // in them.
    if (engine && !Ogre::ResourceGroupManager::getSingleton().resourceGroupExists(kGroup))
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(MvTesting::MvOgreCoreArchivePath(), "Zip", kGroup);
        groups.addResourceLocation(MvTesting::MvTestAssetFolder(), "FileSystem", kGroup);
        groups.initialiseResourceGroup(kGroup);
    }
    if (engine)
        MvWorkspaceOverlayManager::RegisterElementFactories();
    return engine;
}

// The studio's runtime, session and command engine, as the tests have them.
class Studio : public MvTesting::WorkspaceFixture
{
public:
    // The fixture's set-up and tear-down are called by hand, since no test runner drives this
    // object.
    Studio() { SetUp(); }
    ~Studio() override { TearDown(); }
    // Googletest leaves this pure virtual, so an empty body is needed before the class can be
    // instantiated.
    void TestBody() override {}

    // Nodes N0 to N(count-1).
    void MakeWideActor(int count)
    {
        // The command has to come first: the next line takes the graph from the session's actor.
        Run("newactor -name \"Wide\"");
        MvFaceGraph& graph = session->GetActor()->GetFaceGraph();
        for (int i = 0; i < count; ++i)
        {
            auto* node = new MvGenericTargetNode;
            node->SetName(("N" + std::to_string(i)).c_str());
            graph.AddNode(node);
        }
        MvSessionProxy::CompileFaceGraph();
    }
    using WorkspaceFixture::Run;
};

// Slider i is bound to node "N" plus i, so callers first make an actor with at least count nodes.
MvWorkspace Sliders(const char* name, int count)
{
    MvWorkspace workspace{MvName(name)};
    for (int i = 0; i < count; ++i)
    {
        MvWorkspaceElementSlider slider;
        slider.SetXNodeName(MvString(("N" + std::to_string(i)).c_str()));
        // A grid of ten columns with a pitch of 0.1: slider 37 is in column 7, row 3, at (0.75,
        // 0.35). Rows wrap after ten, so slider 100 would lie on slider 0.
        slider.SetPosition(0.05f + 0.1f * static_cast<float>(i % 10), 0.05f + 0.1f * static_cast<float>(i / 10 % 10),
                           kMvNoSnap);
        slider.SetSize(0.08f, 0.06f, kMvNoSnap, kMvNoSnap);
        workspace.AddSlider(slider);
    }
    return workspace;
}

// Gives overlays the current actor but no animation or controller, reports each workspace as not
// shown and ignores redraw requests, so no viewport work enters the figures.
class NoOwner : public MvWorkspaceOverlayOwner
{
public:
    MvActor* GetOverlayActor() override { return MvSessionProxy::GetCurrentActor(); }
    MvAnim* GetOverlayAnim() override { return nullptr; }
    MvAnimController* GetOverlayAnimController() override { return nullptr; }
    float GetOverlayTime() override { return 0.0f; }
    void UpdateViewportWorkspacePointers() override {}
    bool IsWorkspaceShown(const MvName&) override { return false; }
    void UpdateFromFaceGraphAndRedraw() override {}
};

void BM_FrameWithFortySliderOverlayShownAgainstHidden(benchmark::State& state)
{
    MvGLOgre* engine = Engine();
    if (!engine)
    {
        state.SkipWithError("no display for the GL render system");
        return;
    }
    Studio studio;
    studio.MakeWideActor(40);
    // Declared before the overlay manager that is given its address, so it is destroyed after it.
    NoOwner owner;
    MvWorkspaceOverlayManager overlays;
    overlays.SetOwner(&owner);
    // Registered before the workspace is added, so the manager hears of the addition. The
    // FindOverlay call below depends on that.
    MvWorkspaceManager::Get().AddContainer(&overlays);
    MvWorkspaceManager::Get().AddWorkspace(Sliders("Forty", 40));
    MvWorkspaceOverlay* overlay = overlays.FindOverlay(MvName("Forty"));

    Ogre::SceneManager* scene = engine->CreateSceneManager();
    scene->setAmbientLight(Ogre::ColourValue(0.4f, 0.4f, 0.4f));
    Ogre::Entity* entity = scene->createEntity("head", Ogre::MeshManager::getSingleton().load("MvTestHead.mesh", kGroup));
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(entity);
    Ogre::Camera* camera = scene->createCamera("eye");
    camera->setNearClipDistance(0.1f);
    Ogre::SceneNode* eye = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(2.6f, 0, 2.6f));
    eye->attachObject(camera);
    eye->lookAt(Ogre::Vector3(0, -0.3f, 0), Ogre::Node::TS_WORLD);
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        "overlayTarget", kGroup, Ogre::TEX_TYPE_2D, 640, 480, 0, Ogre::PF_BYTE_RGBA, Ogre::TU_RENDERTARGET);
    Ogre::RenderTarget* target = texture->getBuffer()->getRenderTarget();
    // With automatic updates off, the target is drawn only by the explicit update in frame.
    target->setAutoUpdated(false);
    target->addViewport(camera);
    // A frame as a viewport draws it: the overlay shown around its own update.
    auto frame = [&](bool shown) {
        if (shown)
        {
            overlay->SetWorkspaceRect({0, 0, 640, 480});
            overlay->Show();
        }
        target->update();
        // Hidden after both kinds of frame, so a hidden frame never inherits the overlay from a
        // shown one.
        overlay->Hide();
        // Reading one pixel back makes the driver finish the frame. Without it the update could
        // return with work still queued, and the timing would cover little more than submission.
        Ogre::Image image(Ogre::PF_BYTE_RGBA, 1, 1);
        target->copyContentsToMemory(Ogre::Box(0, 0, 1, 1), image.getPixelBox());
    };
    // An untimed frame with the overlay shown keeps first-use costs out of the ratio.
    frame(true);
    const MvAlternatingTimes times = ReportAlternatingRatio(state, [&] { frame(true); }, [&] { frame(false); });
    // Frame rate is the inverse of time, so the division is turned round: 12 ms shown against 10
    // ms hidden gives about 0.83.
    state.counters["fps_ratio"] = static_cast<double>(times.baseline.count()) / static_cast<double>(times.measured.count());

    // The viewport refers to the camera, so it is removed before the scene manager that owns the
    // camera is destroyed.
    target->removeAllViewports();
    Ogre::TextureManager::getSingleton().remove(texture);
    engine->DestroySceneManager(scene);
    MvWorkspaceManager::Get().RemoveContainer(&overlays);
    overlays.TeardownAll();
}
BENCHMARK(BM_FrameWithFortySliderOverlayShownAgainstHidden)->Unit(benchmark::kMillisecond);

void BM_OverlayRebuild100Against10Sliders(benchmark::State& state)
{
    if (!Engine())
    {
        state.SkipWithError("no display for the GL render system");
        return;
    }
    Studio studio;
    studio.MakeWideActor(100);
    NoOwner owner;
    MvWorkspaceOverlayManager overlays;
    overlays.SetOwner(&owner);
    MvWorkspaceManager::Get().AddContainer(&overlays);
    MvWorkspaceManager::Get().AddWorkspace(Sliders("Hundred", 100));
    MvWorkspaceManager::Get().AddWorkspace(Sliders("Ten", 10));
    // Notifies the overlay manager directly and leaves the workspaces unchanged, so neither a
    // workspace edit nor the workspace manager's own work is timed.
    ReportAlternatingRatio(state, [&] { overlays.OnWorkspaceModified(MvName("Hundred"), false); },
                           [&] { overlays.OnWorkspaceModified(MvName("Ten"), false); });
    MvWorkspaceManager::Get().RemoveContainer(&overlays);
    overlays.TeardownAll();
}
BENCHMARK(BM_OverlayRebuild100Against10Sliders)->Unit(benchmark::kMillisecond);

void BM_AutoWorkspaceFor100NodeSelectionWithAgainstWithoutOverlays(benchmark::State& state)
{
    if (!Engine())
    {
        state.SkipWithError("no display for the GL render system");
        return;
    }
    Studio studio;
    // N0 to N99 form the large selection; N100 is the extra node that the other selection needs.
    studio.MakeWideActor(101);
    MvCreateStudioModules();
    NoOwner owner;
    MvWorkspaceOverlayManager overlays;
    overlays.SetOwner(&owner);
    std::string hundred = "select -type \"node\" -names \"";
    // Only the first name goes without a separator, giving N0|N1 and so on up to N99.
    for (int i = 0; i < 100; ++i)
        hundred += (i ? "|N" : "N") + std::to_string(i);
    hundred += "\"";
    // Every select changes the selection, so the auto workspace is remade each time.
    const std::string other = "select -type \"node\" -names \"N100\"";
    // One call covers two remakes, for 100 nodes and then for one, so the times are per pair.
    // Adding and removing the container is timed as well, on the side with overlays.
    auto select = [&](bool withOverlays) {
        if (withOverlays)
            MvWorkspaceManager::Get().AddContainer(&overlays);
        studio.Run(hundred);
        studio.Run(other);
        if (withOverlays)
            MvWorkspaceManager::Get().RemoveContainer(&overlays);
    };
    select(true);
    const MvAlternatingTimes times = ReportAlternatingRatio(state, [&] { select(true); }, [&] { select(false); });
    // kAvgIterations divides the value by the iteration count: 500 ms over 50 iterations is shown
    // as 10.
    state.counters["ms_with_overlays"] = benchmark::Counter(
        std::chrono::duration<double, std::milli>(times.measured).count(), benchmark::Counter::kAvgIterations);
    // No RemoveContainer is needed here, because each select that adds the container also removes
    // it.
    overlays.TeardownAll();
    MvWorkspaceManager::Destroy();
    MvDestroyStudioModules();
}
BENCHMARK(BM_AutoWorkspaceFor100NodeSelectionWithAgainstWithoutOverlays)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out instead of using BENCHMARK_MAIN because the shared engine has to be stopped after
// the last benchmark has run.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MvGLOgre::StopAndRemoveFolder();
    return 0;
}
