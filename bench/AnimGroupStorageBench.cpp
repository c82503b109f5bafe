// Adding 1,000 animation groups to an actor whose take links an animation,
// then saving it: run against a build of the earlier group storage with
// bench/compare-builds.sh.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvMemory.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

namespace {

// Times one full cycle per iteration: an actor gets animations A and B in group G, A's take is
// built from a child event naming B and linked, 1,000 groups are added, and the actor is saved to
// memory. The SDK starts once before the loop and shuts down after it, so each loop-local actor is
// destroyed while the SDK is still up. The listener drops all messages, which keeps log output out
// of the timing.
class SilentListener : public Logging::MvLogListener
{
public:
    void Log(const char*, int) override {}
};

MvAnim MakeAnim(const char* name)
{
    MvAnim anim;
    anim.SetName(name);
    MvAnimCurve curve;
    curve.SetName("open");
    curve.InsertKey(MvAnimKey(0.0f, 0.0f, 1.0f, 1.0f));
    curve.InsertKey(MvAnimKey(1.0f, 1.0f, 1.0f, 1.0f));
    anim.AddAnimCurve(curve);
    return anim;
}

void BM_AddThousandGroupsAndSave(benchmark::State& state)
{
    SilentListener listener;
    MvSDKStartup(&listener, 0);
    for (auto _ : state)
    {
        MvActor actor;
        actor.AddAnim(MvName("G"), MakeAnim("A"));
        actor.AddAnim(MvName("G"), MakeAnim("B"));
        MvAnim* a = actor.GetAnim(MvName("G"), MvName("A"));
        a->GetEventTemplate().AddEvent(MvChildEvent(MvName("G"), MvName("B")));
        MvEventList take;
        int32_t next = 0;
        a->GetEventTemplate().CreateTake(&actor, take, next, -1, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, -1);
        a->SetEventTake(take);
        // Linking comes before the extra groups, so every later AddAnimGroup works on an actor
        // that already holds a linked take.
        a->LinkEvents(&actor);
        char name[16];
        for (int i = 0; i < 1000; ++i)
        {
            std::snprintf(name, sizeof name, "H%d", i);
            actor.AddAnimGroup(MvName(name));
        }
        void* data = nullptr;
        uint32_t size = 0;
        benchmark::DoNotOptimize(MvSaveActorToMemory(actor, data, size));
        // The save reports the block and its size through data and size; both go back to MvFree
        // unchanged.
        MvFree(data, size);
    }
    MvSDKShutdown();
}
BENCHMARK(BM_AddThousandGroupsAndSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
