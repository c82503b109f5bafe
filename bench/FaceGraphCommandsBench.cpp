// The face-graph commands' costs: the high-quality bake against the fast
// bake of one 30 s, 50-node animation; the smooth command's time against
// the animation's duration; and a template sync of a 2,000-node actor
// against reading the same template file.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "commands/MvLoadTemplateFromFile.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphBaker.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "session/MvActorTemplate.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvStudioSession.h"

using namespace KelbruEnt::Mien;

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// A curve of smooth motion: a key every quarter second over the duration.
MvAnimCurve WavyCurve(const std::string& name, float duration, float phase)
{
    MvAnimCurve curve;
    curve.SetName(name.c_str());
    for (float t = 0.0f; t <= duration; t += 0.25f)
        curve.InsertKey(MvAnimKey(t, 0.5f + 0.5f * std::sin(1.3f * t + phase), 0.0f, 0.0f), true);
    return curve;
}

// The runtime, the engine with the studio's commands and a headless session
// whose new actor has `nodes` targets, each fed by the one before.
class Studio : public MvBenchStudio
{
public:
    explicit Studio(uint32_t nodes)
    {
        Run("newactor -name \"Bench\"");
        MvFaceGraph& graph = Actor().GetFaceGraph();
        for (uint32_t i = 0; i < nodes; ++i)
        {
            auto* node = new MvGenericTargetNode;
            node->SetName(NodeName(i).c_str());
            node->SetMax(1.0f);
            Check(graph.AddNode(node));
            if (i > 0 && i % 10 != 0)
                graph.Link(NodeName(i).c_str(), NodeName(i - 1).c_str(), MvName("linear"), MvArray<float>());
            MvSessionProxy::SetFaceGraphNodePosition(NodeName(i).c_str(), static_cast<int32_t>(i % 40) * 100,
                                                     static_cast<int32_t>(i / 40) * 60);
        }
        Actor().CompileFaceGraph();
    }
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    static std::string NodeName(uint32_t i) { return "node_" + std::to_string(i); }
    void Run(const std::string& line) { Check(MvVM::ExecuteCommand(MvString(line.c_str())) == MvCommandResult::Success); }

    // One animation with a curve on each of the first `curves` nodes.
    void AddAnim(const char* name, float duration, uint32_t curves)
    {
        MvAnim anim;
        anim.SetName(name);
        for (uint32_t i = 0; i < curves; ++i)
            anim.AddAnimCurve(WavyCurve(NodeName(i), duration, 0.37f * static_cast<float>(i)));
        anim.CreateEditorOnlyData();
        Actor().AddAnim("Default", anim);
    }

    const std::string& Folder() const { return m_folder.Path(); }

private:
    MvBenchFolder m_folder{"/tmp", "mv-face-graph-commands-bench"};
};

template <typename Policy>
uint32_t Bake(MvActor& actor, const MvArray<MvName>& names)
{
    MvFaceGraphBakerWithPolicy<Policy> baker;
    baker.SetActor(&actor);
    baker.SetAnimation(MvName("Default"), MvName("long"));
    Check(baker.Bake(names, true));
    uint32_t keys = 0;
    for (uint32_t i = 0; i < baker.GetNumResultCurves(); ++i)
        keys += baker.GetResultCurve(i).GetNumKeys();
    return keys;
}

// Both bakes of all 50 nodes of a 30 s animation; "ratio" is high quality
// over fast.
void BM_RatioHighQualityToFastBake(benchmark::State& state)
{
    Studio studio(50);
    studio.AddAnim("long", 30.0f, 50);
    MvArray<MvName> names;
    for (uint32_t i = 0; i < 50; ++i)
        names.PushBack(Studio::NodeName(i).c_str());
    uint32_t highQualityKeys = 0;
    uint32_t fastKeys = 0;
    ReportAlternatingRatio(
        state, [&] { highQualityKeys = Bake<MvBakePolicyHighQuality>(studio.Actor(), names); },
        [&] { fastKeys = Bake<MvBakePolicyFast>(studio.Actor(), names); });
    state.counters["hq_keys"] = highQualityKeys;
    state.counters["fast_keys"] = fastKeys;
}
BENCHMARK(BM_RatioHighQualityToFastBake)->Unit(benchmark::kMillisecond)->Iterations(5);

// The smooth command on one curve of an animation of the given duration
// (with its undo), against the same on a 1 s animation: a ratio that
// grows in step with the duration shows linear time.
void BM_RatioSmoothDurationToOneSecond(benchmark::State& state)
{
    const float duration = static_cast<float>(state.range(0));
    Studio studio(1);
    studio.AddAnim("long", duration, 1);
    studio.AddAnim("short", 1.0f, 1);
    const auto smooth = [&](const char* anim) {
        studio.Run(std::string("smooth -animpath \"Default/") + anim + "\" -curves node_0");
        MvVM::Undo(false);
    };
    ReportAlternatingRatio(state, [&] { smooth("long"); }, [&] { smooth("short"); });
    state.counters["ratio_per_second"] = state.counters["ratio"] / duration;
}
BENCHMARK(BM_RatioSmoothDurationToOneSecond)->Arg(10)->Arg(30)->Arg(120)->Unit(benchmark::kMillisecond);

// "template -sync -facegraph" of a 2,000-node actor to its own template,
// against reading that template file (the sync's first step).
void BM_RatioTemplateSyncToTemplateLoad(benchmark::State& state)
{
    const uint32_t nodes = static_cast<uint32_t>(state.range(0));
    Studio studio(nodes);
    const std::string file = studio.Folder() + "/bench.mvt";
    studio.Run("template -export -file \"" + file + "\"");
    const std::string sync = "template -sync -facegraph -file \"" + file + "\"";
    ReportAlternatingRatio(
        state, [&] { studio.Run(sync); },
        [&] {
            MvActorTemplate read;
            Check(MvLoadTemplateFromFile(read, MvString(file.c_str()), true, nullptr, 0.01f) == MV_ERROR_SUCCESS);
        });
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_RatioTemplateSyncToTemplateLoad)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
