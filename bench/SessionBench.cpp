// Studio session benchmarks. Each reports the alternating ratio of the
// measured body against a baseline run in the same loop (the machine is
// shared and noisy):
//   BM_RatioSessionSaveToRuntimeSave/N   the session's save (editor-only
//       block built and stored, then the actor) against the runtime's save
//       of an equal actor without the block; N animations of 64 keys.
//   BM_RatioSessionLoadToRuntimeLoad/N   the session's load (actor, block,
//       repairs, selection restored) against the runtime's load of the
//       actor without the block.
//   BM_RatioSaveWithSetsToRuntimeSave/S  the session's save with S mounted
//       sets against the runtime's save of the actor alone; the counter
//       set_writes_per_save must be S.
//   BM_RatioBroadcastToDirectCalls       one notification through the
//       widget mediator to 50 widgets against 50 direct virtual calls;
//       ns_per_widget is the mediator's time per widget.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "MvBenchQuiet.h"
#include "MvBenchRatio.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvCameraManager.h"
#include "session/MvColourMap.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "session/testing/MvSessionSingletons.h"

namespace {

using namespace KelbruEnt::Mien;

// The paths are fixed, so a repeated run writes over the files of the run before. The callers keep
// their names apart, such as with.movara for the save run and load-with.movara for the load run.
std::string BenchPath(const char* name)
{
    return std::string("/tmp/movara-session-bench-") + name;
}

// The shared ratio, plus this file's own counters.
template <typename Measured, typename Baseline>
void ReportAlternatingRatioWithTimes(benchmark::State& state, Measured measured, Baseline baseline)
{
    // The times returned are totals over the whole loop, not per pass.
    const MvAlternatingTimes times = ReportAlternatingRatio(state, measured, baseline);
    const auto measuredTime = times.measured;
    const auto baselineTime = times.baseline;
    // Total time over iterations: 50 ms spent in 200 iterations reads as 250 us.
    state.counters["measured_us"] =
        std::chrono::duration<double, std::micro>(measuredTime).count() / static_cast<double>(state.iterations());
}

// The runtime, the session bound and the managers freed at the end.
class SessionRuntime
{
public:
    // The log and host are members declared before the session, so they exist when the SDK and the
    // session take their addresses. The SDK starts first and the proxy is set last, once the
    // session is configured.
    SessionRuntime()
    {
        MvSDKStartup(&log, 1);
        MvRegisterSessionClasses();
        session = new MvStudioSession(&host);
        session->SetCommandExecutor(nullptr);
        // The benchmark bodies save and load in a loop with nobody there to answer a prompt.
        session->SetPromptToSave(false);
        MvSessionProxy::SetSession(session);
    }
    // Teardown order matters: the animation sets are unmounted while the session still exists, the
    // proxy is cleared before the singletons go, and the SDK stops last. The log and host outlive
    // all of it, because members are destroyed after this body.
    ~SessionRuntime()
    {
        MvUnmountAllAnimSets();
        delete session;
        MvSessionProxy::SetSession(nullptr);
        MvShutdownSessionSingletons();
        MvSDKShutdown();
    }
    MvBenchQuietLog log;
    MvBenchQuietHost host;
    MvStudioSession* session = nullptr;
};

// The content depends on the count alone, so two actors filled with the same count are equal and
// their saves can be compared.
void FillActor(MvActor& actor, uint32_t anims)
{
    actor.SetName("Bench");
    MvFaceGraph& graph = actor.GetFaceGraph();
    for (uint32_t n = 0; n < 32; ++n)
    {
        // The graph is handed the raw pointer, and nothing here deletes it.
        auto* node = new MvGenericTargetNode;
        node->SetName(MvName(("node" + std::to_string(n)).c_str()));
        graph.AddNode(node);
    }
    actor.CompileFaceGraph();
    for (uint32_t a = 0; a < anims; ++a)
    {
        MvAnim anim;
        anim.SetName(MvName(("anim" + std::to_string(a)).c_str()));
        MvAnimCurve curve;
        // The remainder keeps the name within the 32 nodes added above: anim40 drives node8.
        curve.SetName(MvName(("node" + std::to_string(a % 32)).c_str()));
        // The first argument rises by 0.1 per key, up to 6.3, while the second cycles through
        // seven steps: key 9 gets 0.9 and 0.2.
        for (uint32_t k = 0; k < 64; ++k)
            curve.InsertKey(MvAnimKey(static_cast<float>(k) * 0.1f, static_cast<float>(k % 7) * 0.1f, 0.0f, 0.0f));
        anim.AddAnimCurve(curve);
        actor.AddAnim("Default", anim);
    }
}

// Editor data of a working actor: groups, cameras, colours, positions.
void FillEditorData(MvStudioSession& session)
{
    // The 20 groups hold the same eight nodes, node0 to node7, which FillActor must already have
    // put in the actor's graph for the names to match.
    for (uint32_t g = 0; g < 20; ++g)
    {
        const MvName name(("group" + std::to_string(g)).c_str());
        // The group has to be added before the loop below, which uses the result of FindGroup
        // directly.
        MvFaceGraphNodeGroupManager::AddGroup(name);
        for (uint32_t n = 0; n < 8; ++n)
            MvFaceGraphNodeGroupManager::FindGroup(name)->AddNode(MvName(("node" + std::to_string(n)).c_str()));
    }
    for (uint32_t c = 0; c < 8; ++c)
    {
        MvCamera camera;
        camera.SetName(MvName(("camera" + std::to_string(c)).c_str()));
        MvCameraManager::Get().AddCamera(camera, nullptr, true);
    }
    // One colour per node of the graph, differing only in the last component, 0 to 31.
    for (uint32_t c = 0; c < 32; ++c)
        MvColourMap::SetColour(MvName(("node" + std::to_string(c)).c_str()), MvRgbaColour(10, 20, static_cast<uint8_t>(c)));
    MvArray<MvFaceGraphNodePosition> positions;
    for (uint32_t n = 0; n < 32; ++n)
        positions.PushBack(MvFaceGraphNodePosition{MvString(("node" + std::to_string(n)).c_str()), int32_t(n), 7});
    int32_t left = 0, top = 0, right = 900, bottom = 700;
    float zoom = 1.25f;
    session.OnSerializeFaceGraphSettings(nullptr, false, positions, left, top, right, bottom, zoom);
}

void BM_RatioSessionSaveToRuntimeSave(benchmark::State& state)
{
    SessionRuntime runtime;
    const uint32_t anims = static_cast<uint32_t>(state.range(0));
    runtime.session->NewActor();
    FillActor(*runtime.session->GetActor(), anims);
    FillEditorData(*runtime.session);
    const std::string withData = BenchPath("with.movara");
    const std::string without = BenchPath("without.movara");
    {
        // The baseline actor gets the same nodes and animations but no editor data. It is
        // destroyed before runtime's destructor stops the SDK.
        MvActor plain;
        FillActor(plain, anims);
        ReportAlternatingRatioWithTimes(
            state, [&] { benchmark::DoNotOptimize(runtime.session->SaveActor(withData.c_str())); },
            [&] { benchmark::DoNotOptimize(MvSaveActorToFile(plain, without.c_str())); });
    }
    // Read after the loop because saving is what builds the block; this is its size after the last
    // save.
    state.counters["editor_block_bytes"] = runtime.session->GetActor()->GetEditorDataBlock().Length();
}
BENCHMARK(BM_RatioSessionSaveToRuntimeSave)->Arg(8)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

void BM_RatioSessionLoadToRuntimeLoad(benchmark::State& state)
{
    SessionRuntime runtime;
    const uint32_t anims = static_cast<uint32_t>(state.range(0));
    runtime.session->NewActor();
    FillActor(*runtime.session->GetActor(), anims);
    FillEditorData(*runtime.session);
    const std::string withData = BenchPath("load-with.movara");
    const std::string without = BenchPath("load-without.movara");
    // Both files are written once, ahead of the loop, so no saving is timed.
    runtime.session->SaveActor(withData.c_str());
    {
        MvActor plain;
        FillActor(plain, anims);
        MvSaveActorToFile(plain, without.c_str());
    }
    ReportAlternatingRatioWithTimes(
        state, [&] { benchmark::DoNotOptimize(runtime.session->LoadActor(withData.c_str())); },
        [&] {
            // A fresh actor per pass, so its construction and destruction count towards the
            // baseline time.
            MvActor actor;
            benchmark::DoNotOptimize(MvLoadActorFromFile(actor, without.c_str()));
        });
}
BENCHMARK(BM_RatioSessionLoadToRuntimeLoad)->Arg(8)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

void BM_RatioSaveWithSetsToRuntimeSave(benchmark::State& state)
{
    SessionRuntime runtime;
    const uint32_t sets = static_cast<uint32_t>(state.range(0));
    runtime.session->NewActor();
    FillActor(*runtime.session->GetActor(), 64);
    // A set is written to disk first, since mounting takes a path. Its group shares the set's
    // name, and the eight animations are then added to the actor under that name. With five sets
    // the session's actor holds 40 animations more than the plain one.
    for (uint32_t s = 0; s < sets; ++s)
    {
        MvAnimSet set;
        const MvName name(("set" + std::to_string(s)).c_str());
        set.SetName(name);
        MvAnimGroup group;
        group.SetName(name);
        set.SetAnimGroup(group);
        const std::string path = BenchPath(("set" + std::to_string(s) + ".animset").c_str());
        MvSaveAnimSetToFile(set, path.c_str());
        MvMountAnimSet(path.c_str());
        MvActor* actor = runtime.session->GetActor();
        for (uint32_t a = 0; a < 8; ++a)
        {
            MvAnim anim;
            anim.SetName(MvName(("anim" + std::to_string(a)).c_str()));
            actor->AddAnim(name, anim);
        }
    }
    const std::string path = BenchPath("sets.movara");
    const std::string plainPath = BenchPath("sets-plain.movara");
    // The write count keeps running, so it is noted after mounting and only the writes made by the
    // loop are counted: 500 writes in 100 iterations give 5.
    const uint64_t writesBefore = MvGetMountedAnimSetWriteCount();
    {
        MvActor plain;
        FillActor(plain, 64);
        ReportAlternatingRatioWithTimes(
            state, [&] { benchmark::DoNotOptimize(runtime.session->SaveActor(path.c_str())); },
            [&] { benchmark::DoNotOptimize(MvSaveActorToFile(plain, plainPath.c_str())); });
    }
    state.counters["set_writes_per_save"] =
        static_cast<double>(MvGetMountedAnimSetWriteCount() - writesBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RatioSaveWithSetsToRuntimeSave)->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

// The handler does almost nothing, one addition, so the measured time is mostly that of the
// dispatch.
class CountingWidget : public MvWidget
{
public:
    explicit CountingWidget(MvWidgetMediator* mediator) : MvWidget(mediator) {}
    void OnTimeChanged(MvNotificationSender, float time, bool) override { sum += time; }
    float sum = 0.0f;
};

void BM_RatioBroadcastToDirectCalls(benchmark::State& state)
{
    constexpr uint32_t kWidgets = 50;
    MvSDKStartup(nullptr, 1);
    {
        // This block destroys the widgets, then the mediator they were given, before the SDK is
        // shut down below.
        MvWidgetMediator mediator;
        std::vector<std::unique_ptr<CountingWidget>> widgets;
        // Borrowed base class pointers to the widgets owned above, so the baseline makes its calls
        // through MvWidget too.
        std::vector<MvWidget*> direct;
        for (uint32_t i = 0; i < kWidgets; ++i)
        {
            widgets.push_back(std::make_unique<CountingWidget>(&mediator));
            direct.push_back(widgets.back().get());
        }
        // Both bodies advance the same time, so successive notifications carry a new value.
        float t = 0.0f;
        ReportAlternatingRatioWithTimes(
            state, [&] { mediator.OnTimeChanged(nullptr, t += 1.0f, true); },
            [&] {
                t += 1.0f;
                for (MvWidget* widget : direct)
                    widget->OnTimeChanged(nullptr, t, true);
            });
        // Uses the counter set by the report call, so it must follow it. At 2 us per broadcast, 50
        // widgets give 40 ns each.
        state.counters["ns_per_widget"] = state.counters["measured_us"] * 1000.0 / kWidgets;
        // Uses a sum, so that the additions are not optimised away as unused.
        benchmark::DoNotOptimize(widgets[0]->sum);
    }
    MvSDKShutdown();
}
BENCHMARK(BM_RatioBroadcastToDirectCalls);

}  // namespace

BENCHMARK_MAIN();
