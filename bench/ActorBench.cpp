// Actor benchmarks: Tick with 1 to 16 looping client events (100 curves and
// a 200-event take each) against plain evaluations of the same curves, the
// allocations per steady-state Tick (also after a recompile), loading and
// saving an actor file against fread of it, a high-quality bake against
// 2048 EvaluateAt calls per second of animation, and loading and checking an
// actor whose animation holds 100,000 events against one with 10,000.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MvBenchRatio.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvContentChecks.h"
#include "runtime/actor/MvFaceGraphBaker.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/core/MvLog.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr uint32_t kCurves = 100;
constexpr uint32_t kTakeEvents = 200;
constexpr uint32_t kClips = 16;
constexpr float kClipLength = 4.0f;
constexpr float kBlipLength = 0.2f;
constexpr float kFrame = 1.0f / 60.0f;

uint64_t g_allocations = 0;
void* CountingAllocate(uint32_t size)
{
    ++g_allocations;
    return std::malloc(size);
}
void CountingFree(void* block, uint32_t) { std::free(block); }
const MvAllocationPolicy kCountingPolicy(MAT_Custom, false, &CountingAllocate, &CountingAllocate, &CountingFree);

class SilentListener : public Logging::MvLogListener
{
public:
    void Log(const char*, int) override {}
};
SilentListener g_listener;

std::string NodeName(uint32_t i)
{
    char text[16];
    std::snprintf(text, sizeof text, "N%u", i);
    return text;
}

std::string ClipName(uint32_t i)
{
    char text[16];
    std::snprintf(text, sizeof text, "clip%u", i);
    return text;
}

MvAnimCurve MakeCurve(const std::string& name, float length, uint32_t seed)
{
    MvAnimCurve curve;
    curve.SetName(MvName(name.c_str()));
    for (uint32_t k = 0; k <= 8; ++k)
    {
        const float value = static_cast<float>((seed * 7 + k * 13) % 10) / 10.0f;
        curve.InsertKey(MvAnimKey(length * static_cast<float>(k) / 8.0f, value, 0.5f, -0.5f));
    }
    return curve;
}

// 100 target nodes; 16 clips of 100 curves, each with a take of 200 short
// one-curve events spread over the clip.
void BuildActor(MvActor& actor)
{
    MvFaceGraph& graph = actor.GetFaceGraph();
    for (uint32_t i = 0; i < kCurves; ++i)
    {
        MvFaceGraphNode* node = new MvGenericTargetNode();
        node->SetName(MvName(NodeName(i).c_str()));
        node->SetMax(1.0f);
        graph.AddNode(node);
    }
    actor.CompileFaceGraph();
    MvAnim blip;
    blip.SetName("blip");
    blip.AddAnimCurve(MakeCurve(NodeName(0), kBlipLength, 1));
    actor.AddAnim(MvName("Default"), blip);
    for (uint32_t c = 0; c < kClips; ++c)
    {
        MvAnim clip;
        clip.SetName(MvName(ClipName(c).c_str()));
        for (uint32_t i = 0; i < kCurves; ++i)
            clip.AddAnimCurve(MakeCurve(NodeName(i), kClipLength, i + c));
        MvEventList take;
        for (uint32_t e = 0; e < kTakeEvents; ++e)
        {
            MvEvent event(MvName("Default"), MvName("blip"));
            event.SetStartTime((kClipLength - kBlipLength) * static_cast<float>(e) / kTakeEvents);
            event.StampRevision(&actor);  // current, so saving keeps the take
            take.AddEvent(event);
        }
        clip.SetEventTake(take);
        actor.AddAnim(MvName("Default"), clip);
    }
}

struct Runtime
{
    Runtime() { MvSDKStartup(kCountingPolicy, &g_listener, 1); }
    ~Runtime() { MvSDKShutdown(); }
};

void StartClips(MvActorInstance& instance, uint32_t clips)
{
    for (uint32_t c = 0; c < clips; ++c)
        instance.PlayClientEvent(MvClientEventDesc(MvName("Default"), MvName(ClipName(c).c_str()),
                                                   1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1));
}

// An instance playing the first clips, ticked at 60 Hz.
class TickingInstance
{
public:
    TickingInstance(MvActor& actor, uint32_t clips)
        : m_instance(&actor, 0, kClips, kClips * (kCurves + kTakeEvents), kClips * kTakeEvents)
    {
        StartClips(m_instance, clips);
        for (int i = 0; i < 600; ++i)  // warm up over more than one loop
            Step();
    }
    void Step()
    {
        m_instance.Tick(m_t);
        m_t += kFrame;
    }
    MvActorInstance& Get() { return m_instance; }

private:
    MvActorInstance m_instance;
    float m_t = 0.0f;
};

void BM_Tick(benchmark::State& state)
{
    Runtime runtime;
    const uint32_t clips = static_cast<uint32_t>(state.range(0));
    {
        MvActor actor;
        BuildActor(actor);
        TickingInstance ticking(actor, clips);
        MvActorInstance& instance = ticking.Get();
        const uint64_t before = g_allocations;
        uint64_t ticks = 0;
        for (auto _ : state)
        {
            ticking.Step();
            ++ticks;
        }
        state.counters["allocs/tick"] = static_cast<double>(g_allocations - before) / static_cast<double>(ticks);
        state.counters["active"] = instance.GetNumActiveClientEvents();

        // After a recompile the instance is re-attached with its own settings.
        actor.CompileFaceGraph();
        StartClips(instance, instance.GetNumActiveClientEvents() == 0 ? clips : 0);
        for (int i = 0; i < 600; ++i)
            ticking.Step();
        const uint64_t recompiled = g_allocations;
        for (int i = 0; i < 600; ++i)
            ticking.Step();
        state.counters["allocs/tick after recompile"] = static_cast<double>(g_allocations - recompiled) / 600.0;
    }
}
BENCHMARK(BM_Tick)->Arg(1)->Arg(4)->Arg(16);

// The same curves evaluated directly: the clips' 100 curves plus the take
// events' curves that are live at that time.
class PlainCurveEvaluations
{
public:
    PlainCurveEvaluations(MvActor& actor, uint32_t clips)
        : m_blip(actor.GetAnim(MvName("Default"), MvName("blip"))->GetAnimCurve(0)), m_values(kCurves)
    {
        for (uint32_t c = 0; c < clips; ++c)
            m_anims.push_back(actor.GetAnim(MvName("Default"), MvName(ClipName(c).c_str())));
    }

    void Step()
    {
        const float local = m_t - kClipLength * static_cast<float>(static_cast<int>(m_t / kClipLength));
        for (const MvAnim* anim : m_anims)
        {
            for (uint32_t i = 0; i < kCurves; ++i)
                m_values[i] += anim->GetAnimCurve(i).Evaluate(local);
            const MvEventList& take = anim->GetEventTake();
            for (uint32_t e = 0; e < take.GetNumEvents(); ++e)
            {
                const float start = take.GetEvent(e).GetStartTime();
                if (local >= start && local < start + kBlipLength)
                    m_values[0] += m_blip.Evaluate(local - start);
            }
        }
        benchmark::DoNotOptimize(m_values.data());
        m_t += kFrame;
    }

private:
    std::vector<const MvAnim*> m_anims;
    const MvAnimCurve& m_blip;
    std::vector<float> m_values;
    float m_t = 10.0f;
};

void BM_PlainCurveEvaluations(benchmark::State& state)
{
    Runtime runtime;
    {
        MvActor actor;
        BuildActor(actor);
        PlainCurveEvaluations plain(actor, static_cast<uint32_t>(state.range(0)));
        for (auto _ : state)
            plain.Step();
    }
}
BENCHMARK(BM_PlainCurveEvaluations)->Arg(1)->Arg(4)->Arg(16);

const char* kActorPath = "/tmp/mv_actor_bench.movara";

void WriteBenchActor()
{
    MvActor actor;
    BuildActor(actor);
    MvSaveActorToFile(actor, kActorPath);
}

size_t ReadActorFile(std::vector<char>& buffer)
{
    FILE* file = std::fopen(kActorPath, "rb");
    const size_t n = std::fread(buffer.data(), 1, buffer.size(), file);
    std::fclose(file);
    benchmark::DoNotOptimize(n);
    return n;
}

void LoadActorFile()
{
    MvActor actor;
    const MV_ERROR error = MvLoadActorFromFile(actor, kActorPath);
    benchmark::DoNotOptimize(error);
}

void BM_FreadActorFile(benchmark::State& state)
{
    Runtime runtime;
    WriteBenchActor();
    std::vector<char> buffer(64 << 20);
    for (auto _ : state)
        state.counters["bytes"] = static_cast<double>(ReadActorFile(buffer));
}
BENCHMARK(BM_FreadActorFile)->Unit(benchmark::kMicrosecond);

void BM_LoadActor(benchmark::State& state)
{
    Runtime runtime;
    WriteBenchActor();
    for (auto _ : state)
        LoadActorFile();
}
BENCHMARK(BM_LoadActor)->Unit(benchmark::kMicrosecond);

void BM_SaveActor(benchmark::State& state)
{
    Runtime runtime;
    {
        MvActor actor;
        BuildActor(actor);
        for (auto _ : state)
            benchmark::DoNotOptimize(MvSaveActorToFile(actor, kActorPath));
    }
}
BENCHMARK(BM_SaveActor)->Unit(benchmark::kMicrosecond);

// One clip baked over its 4 s on 10 nodes, against the 2048 x 4 EvaluateAt
// calls its sampling pass needs on the same (un-augmented) graph.
class ClipBake
{
public:
    explicit ClipBake(MvActor& actor)
    {
        m_baker.SetActor(&actor);
        m_baker.SetAnimation(MvName("Default"), MvName("clip0"));
        for (uint32_t i = 0; i < 10; ++i)
            m_names.PushBack(MvName(NodeName(i).c_str()));
    }
    void Run() { benchmark::DoNotOptimize(m_baker.Bake(m_names, true)); }

private:
    MvFaceGraphBakerWithPolicy<MvBakePolicyHighQuality> m_baker;
    MvArray<MvName> m_names;
};

class EvaluateAtForBakeDuration
{
public:
    explicit EvaluateAtForBakeDuration(MvActor& actor)
        : m_instance(&actor, 0, 16, actor.GetCompiledFaceGraph().GetNumNodes(), kTakeEvents)
    {
        StartClips(m_instance, 1);
    }
    void Run()
    {
        const uint32_t samples = static_cast<uint32_t>(2048.0f * kClipLength);
        for (uint32_t i = 0; i < samples; ++i)
            m_instance.EvaluateAt(static_cast<float>(i) / 2048.0f);
    }

private:
    MvActorInstance m_instance;
};

void BM_BakeHighQuality(benchmark::State& state)
{
    Runtime runtime;
    {
        MvActor actor;
        BuildActor(actor);
        ClipBake bake(actor);
        for (auto _ : state)
            bake.Run();
    }
}
BENCHMARK(BM_BakeHighQuality)->Unit(benchmark::kMillisecond);

void BM_EvaluateAtForBakeDuration(benchmark::State& state)
{
    Runtime runtime;
    {
        MvActor actor;
        BuildActor(actor);
        EvaluateAtForBakeDuration sweep(actor);
        for (auto _ : state)
            sweep.Run();
    }
}
BENCHMARK(BM_EvaluateAtForBakeDuration)->Unit(benchmark::kMillisecond);

// The targets are ratios, and on a shared machine two benchmarks run seconds
// apart see different loads; these run a body and its baseline in turn and
// report the ratio of their summed times.
void BM_RatioTickToPlain(benchmark::State& state)
{
    Runtime runtime;
    const uint32_t clips = static_cast<uint32_t>(state.range(0));
    {
        MvActor actor;
        BuildActor(actor);
        TickingInstance ticking(actor, clips);
        PlainCurveEvaluations plain(actor, clips);
        ReportAlternatingRatio(state, [&] { ticking.Step(); }, [&] { plain.Step(); });
    }
}
BENCHMARK(BM_RatioTickToPlain)->Arg(1)->Arg(4)->Arg(16);

void BM_RatioLoadToFread(benchmark::State& state)
{
    Runtime runtime;
    WriteBenchActor();
    std::vector<char> buffer(64 << 20);
    ReportAlternatingRatio(state, [] { LoadActorFile(); }, [&] { ReadActorFile(buffer); });
}
BENCHMARK(BM_RatioLoadToFread)->Unit(benchmark::kMicrosecond);

void BM_RatioSaveToLoad(benchmark::State& state)
{
    Runtime runtime;
    {
        MvActor actor;
        BuildActor(actor);
        MvSaveActorToFile(actor, kActorPath);
        ReportAlternatingRatio(
            state, [&] { benchmark::DoNotOptimize(MvSaveActorToFile(actor, kActorPath)); }, [] { LoadActorFile(); });
    }
}
BENCHMARK(BM_RatioSaveToLoad)->Unit(benchmark::kMicrosecond);

void BM_RatioBakeToEvaluateAt(benchmark::State& state)
{
    Runtime runtime;
    {
        // Two actors: a bake recompiles its actor's graph, which would stop
        // the baseline's clip.
        MvActor baked;
        BuildActor(baked);
        MvActor evaluated;
        BuildActor(evaluated);
        ClipBake bake(baked);
        EvaluateAtForBakeDuration sweep(evaluated);
        ReportAlternatingRatio(state, [&] { bake.Run(); }, [&] { sweep.Run(); });
    }
}
BENCHMARK(BM_RatioBakeToEvaluateAt)->Unit(benchmark::kMillisecond);

// An analysed animation: a template of one group per event and a take of
// each, as the studio loads it (the file, then the take checks).
std::string EventActorPath(uint32_t events)
{
    return "/tmp/mv_actor_bench_events" + std::to_string(events) + ".movara";
}

void WriteEventActor(uint32_t events)
{
    MvActor actor;
    MvAnim blip;
    blip.SetName("blip");
    blip.AddAnimCurve(MakeCurve("N0", kBlipLength, 1));
    actor.AddAnim(MvName("Default"), blip);
    MvAnim speech;
    speech.SetName("speech");
    speech.AddAnimCurve(MakeCurve("N0", kClipLength, 2));
    MvEventList take;
    for (uint32_t e = 0; e < events; ++e)
    {
        MvChildEvent child(MvName("Default"), MvName("blip"));
        const float start = static_cast<float>(e) * 0.01f;
        child.SetStartRange(start, start);
        const int32_t id = speech.GetEventTemplate().AddEvent(child);
        MvEvent event(MvName("Default"), MvName("blip"));
        event.SetStartTime(start);
        event.SetId(static_cast<int32_t>(e));
        event.SetTemplateId(id);
        event.StampRevision(&actor);
        take.AddEvent(event);
    }
    speech.SetEventTake(take);
    actor.AddAnim(MvName("Default"), speech);
    MvSaveActorToFile(actor, EventActorPath(events).c_str());
}

void LoadAndCheckEventActor(uint32_t events)
{
    MvActor actor;
    const MV_ERROR error = MvLoadActorFromFile(actor, EventActorPath(events).c_str());
    benchmark::DoNotOptimize(error);
    // A take the checks found invalid would be redrawn, and timed with it.
    if (MvCheckActorContent(&actor))
        std::abort();
}

// Should stay near 10: the load and the checks are linear in the events.
void BM_RatioLoad100000To10000Events(benchmark::State& state)
{
    Runtime runtime;
    WriteEventActor(100000);
    WriteEventActor(10000);
    ReportAlternatingRatio(state, [] { LoadAndCheckEventActor(100000); }, [] { LoadAndCheckEventActor(10000); });
}
BENCHMARK(BM_RatioLoad100000To10000Events)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
