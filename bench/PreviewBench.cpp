// The Preview tab's viewports (run under xvfb-run with
// LIBGL_ALWAYS_SOFTWARE=1), each as an alternated ratio in one run:
// - one engine frame with 2 and with 4 embedded viewports showing the test
//   head against one (about 2 and 4: each viewport draws the scene once);
//   "redraw_frames" counts the frames a viewport's redraw request of the
//   view (RedrawViewports) adds: none;
// - a camera transition's wall time on its 15 ms timer against its length:
//   "overshoot_ticks" is how far past its length it ends, in ticks (within
//   one).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <Ogre.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "MvBenchRatio.h"
#include "OgreSupport/Inc/MvOgreCameraTransition.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "OgreSupport/Inc/MvOgreRenderWindow.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"

using namespace KelbruEnt::Mien;

namespace {

// Answers the render window's questions with fixed values. The two drawing callbacks are empty, so
// a request passed on to the host draws nothing and adds no frame to those the benchmark renders
// itself.
class BenchHost : public MvOgreRenderWindowHost
{
public:
    bool IsWireframeOn() override { return false; }
    bool IsSolidWireframeOn() override { return true; }
    bool AreCameraTransitionsOn() override { return true; }
    void RedrawContainer() override {}
    void RenderFrame() override {}
    void SelectCameraChoice(const MvName&) override {}
    // False comes back with the colour argument left unwritten, so a caller must not read it.
    bool GetSceneBackgroundColour(Ogre::ColourValue&) override { return false; }
};

// Ogre calls a registered listener as each frame starts. Returning true lets the frame go on;
// false would make renderOneFrame give up early.
class FrameCounter : public Ogre::FrameListener
{
public:
    bool frameStarted(const Ogre::FrameEvent&) override
    {
        ++frames;
        return true;
    }
    int frames = 0;
};

void BM_FramesWithViewportsAgainstOne(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    // The GUI toolkit has to be up before the engine is asked for. If it fails, Get() is not
    // called, and both failures end in the same null test.
    MvGLOgre* engine = MvStartGuiToolkit() ? MvGLOgre::Get() : nullptr;
    if (!engine) {
        state.SkipWithError("no display or no GL render system");
        return;
    }
    MvOgreRenderEngine::SetupResourceGroups(MvTesting::MvTestAssetFolder().c_str(), {});
    Ogre::SceneManager* scene = engine->CreateSceneManager();
    scene->setAmbientLight(Ogre::ColourValue(0.5f, 0.5f, 0.5f));
    Ogre::Entity* head = scene->createEntity("PreviewBenchHead", "MvTestHead.mesh");
    scene->getRootSceneNode()->attachObject(head);
    // The box is in the entity's local space. The head hangs on the untransformed root node, so
    // its centre and size also hold in world space.
    const Ogre::AxisAlignedBox box = head->getBoundingBox();
    MvOgreRenderWindow::SetRoot(&engine->GetRoot());
    BenchHost host;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Viewports", wxPoint(0, 0), wxSize(1300, 700));
    std::vector<MvOgreRenderWindow*> windows;
    for (int i = 0; i < count; ++i) {
        auto* window = new MvOgreRenderWindow(scene, nullptr, nullptr, &host, frame);
        // Lays the viewports out in two columns without overlap. With i = 3 the position is (640,
        // 340), so the fourth ends at x 960 and y 660, inside the 1300 by 700 frame.
        window->SetSize((i % 2) * 640, (i / 2) * 340, 320, 320);
        windows.push_back(window);
    }
    frame->Show();
    // Lets the show events run first, because a render window is tied to a native window that must
    // exist by then.
    MvSettleEvents(20);
    for (MvOgreRenderWindow* window : windows) {
        window->EnsureRenderWindow();
        // Half the box's diagonal is the radius of the sphere round it: half sizes of 3, 4 and 12
        // give 13.
        window->FrameCamera(box.getCenter(), box.getHalfSize().length());
        window->ResetCamera();
    }
    // Turns on the first "shown" targets and turns off the rest; Ogre updates just the active ones
    // in a frame. With four windows, activate(1) leaves window 0 drawing and 1 to 3 idle. Each
    // timed step calls it first, so neither depends on what the step before left active.
    auto activate = [&](int shown) {
        for (int i = 0; i < count; ++i)
            if (Ogre::RenderWindow* target = windows[static_cast<size_t>(i)]->GetRenderWindow())
                target->setActive(i < shown);
    };
    Ogre::Root& root = engine->GetRoot();
    ReportAlternatingRatio(
        state,
        [&] {
            activate(count);
            root.renderOneFrame();
        },
        [&] {
            activate(1);
            root.renderOneFrame();
        });
    // The alternation can end with a single active target, so all are switched on again before
    // redraws are counted.
    activate(count);
    FrameCounter counter;
    // Registered after the timed frames so that they are not counted. Ogre keeps the pointer, so
    // the listener is removed before the local counter goes out of scope.
    root.addFrameListener(&counter);
    for (MvOgreRenderWindow* window : windows)
        window->Update();
    root.removeFrameListener(&counter);
    state.counters["redraw_frames"] = counter.frames;
    // The viewports are deleted at once, while Destroy() puts the frame itself on wxWidgets'
    // pending list. They are therefore gone before the root is taken back and their scene is
    // destroyed.
    frame->DestroyChildren();
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    MvOgreRenderWindow::SetRoot(nullptr);
    engine->DestroySceneManager(scene);
}
BENCHMARK(BM_FramesWithViewportsAgainstOne)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(40);

// Builds a camera 5 units in front of its target: for x = 4 the target is at (4, 0, 0) and the
// camera at (4, 0, 5), looking down -z at it. Camera names must be unique within a scene, hence
// the name argument. The scene manager owns the camera and both nodes.
MvOgreRenderCamera MakeRig(Ogre::SceneManager* scene, const std::string& name, float x)
{
    MvOgreRenderCamera rig;
    rig.camera = scene->createCamera(name);
    rig.targetNode = scene->getRootSceneNode()->createChildSceneNode();
    rig.targetNode->setPosition(x, 0, 0);
    rig.cameraNode = rig.targetNode->createChildSceneNode();
    rig.cameraNode->setPosition(0, 0, 5);
    rig.cameraNode->attachObject(rig.camera);
    return rig;
}

void BM_TransitionWallTimeAgainstItsLength(benchmark::State& state)
{
    // 0.3 s is exactly 20 ticks of 15 ms.
    constexpr float kLength = 0.3f;
    constexpr auto kTick = std::chrono::milliseconds(15);
    // The GL engine when the frame benchmark started it (one engine per
    // process), else one without a render system.
    std::unique_ptr<MvHeadlessOgre> headless;
    MvGLOgre* gl = Ogre::Root::getSingletonPtr() ? MvGLOgre::Get() : nullptr;
    if (!gl)
        headless = std::make_unique<MvHeadlessOgre>();
    Ogre::SceneManager* scene = gl ? gl->CreateSceneManager() : headless->CreateSceneManager();
    MvOgreRenderCamera from = MakeRig(scene, "from", 0.0f);
    MvOgreRenderCamera to = MakeRig(scene, "to", 4.0f);
    MvOgreRenderCamera transition = MakeRig(scene, "transition", 0.0f);
    using Clock = std::chrono::steady_clock;
    Clock::duration wall{};
    int runs = 0;
    for (auto _ : state) {
        MvOgreCameraTransition record;
        const Clock::time_point start = Clock::now();
        // The start time is read before Begin, so its set-up cost counts towards the wall time.
        // Each Begin is matched by an End on the same scene before the next run reuses the name.
        record.Begin(transition, from, to, kLength, "PreviewBench", 320, 240, scene);
        // The 15 ms repeating timer of the render window.
        Clock::time_point next = start + kTick;
        bool finished = false;
        while (!finished) {
            std::this_thread::sleep_until(next);
            // Stepping from the planned time and not from now keeps ticks at 15, 30, 45 ms after
            // the start, so late wake-ups do not add up.
            next += kTick;
            finished = record.Advance(transition);
        }
        wall += Clock::now() - start;
        record.End(scene);
        ++runs;
    }
    // Averages over the runs. A mean of 0.309 s gives a ratio of 1.03 and an overshoot of 0.009 /
    // 0.015 = 0.6 ticks.
    const double seconds = std::chrono::duration<double>(wall).count() / runs;
    state.counters["ratio"] = seconds / kLength;
    state.counters["overshoot_ticks"] = (seconds - kLength) / 0.015;
    if (gl)
        gl->DestroySceneManager(scene);
}
BENCHMARK(BM_TransitionWallTimeAgainstItsLength)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

// Written out by hand because the SDK must be running around the benchmarks, and the shared GL
// engine must be stopped before the SDK is. The listener is declared first and so outlives both.
int main(int argc, char** argv)
{
    MvTesting::MvCaptureListener log;
    MvSDKStartup(&log, 6);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MvGLOgre::StopAndRemoveFolder();
    MvSDKShutdown();
    return 0;
}
