// The event and mapping commands through the command engine:
// - event -bake of 20 events over a 60 s animation against a plain
//   high-quality bake of the same nodes (events left in the take); the
//   measured body includes the undo that puts the events back;
// - map -syncall over 500 speaking animations, the mapping switched between
//   two target sets so that every run adds and removes nine curves per
//   animation, against walking the selection over the same animations (the
//   selection change every sync makes per animation).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphBaker.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyPhonemeMapping.h"
#include "session/MvStudioSession.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr int kNodes = 6;
constexpr int kEvents = 20;

void Run(const std::string& line)
{
    if (MvVM::ExecuteCommand(MvString(line.c_str())) != MvCommandResult::Success)
        std::abort();
}

std::string NodeName(int i)
{
    return "N" + std::to_string(i);
}

MvAnimCurve Ramp(const std::string& name, float length, int keys, float phase)
{
    MvAnimCurve curve;
    curve.SetName(name.c_str());
    for (int k = 0; k < keys; ++k)
    {
        const float t = length * static_cast<float>(k) / static_cast<float>(keys - 1);
        curve.InsertKey(MvAnimKey(t, 0.5f + 0.5f * static_cast<float>((k + static_cast<int>(phase)) % 3) / 2.0f,
                                  0.0f, 0.0f));
    }
    return curve;
}

// The runtime, the engine with the commands and a headless session with a
// new actor of six target nodes.
class Studio : public MvBenchStudio
{
public:
    Studio()
    {
        Run("newactor -name \"Bench\"");
        for (int i = 0; i < kNodes; ++i)
        {
            auto* node = new MvGenericTargetNode;
            node->SetName(NodeName(i).c_str());
            Actor().GetFaceGraph().AddNode(node);
        }
        Actor().CompileFaceGraph();
    }
};

// "talk": 60 s with a keyed N0, and 20 events of 2 s animations that move
// two nodes each, one every 3 s.
class EventBake
{
public:
    EventBake()
    {
        MvAnim talk;
        talk.SetName("talk");
        talk.AddAnimCurve(Ramp(NodeName(0), 60.0f, 121, 0.0f));
        m_studio.Actor().AddAnim("Default", talk);
        for (int e = 0; e < kEvents; ++e)
        {
            MvAnim event;
            event.SetName(("ev" + std::to_string(e)).c_str());
            event.AddAnimCurve(Ramp(NodeName(1 + e % (kNodes - 1)), 2.0f, 9, static_cast<float>(e)));
            event.AddAnimCurve(Ramp(NodeName(1 + (e + 1) % (kNodes - 1)), 2.0f, 9, static_cast<float>(e + 1)));
            m_studio.Actor().AddAnim("Default", event);
        }
        MvSessionProxy::SetSelectedAnimGroup(MvName("Default"));
        MvSessionProxy::SetSelectedAnim(MvName("talk"));
        for (int e = 0; e < kEvents; ++e)
        {
            Run("event -group \"Default\" -anim \"talk\" -add -eventgroup \"Default\" -eventanim \"ev" +
                std::to_string(e) + "\" -start " + std::to_string(1.0f + 3.0f * static_cast<float>(e)));
            m_ids += (e ? "|" : "") + std::to_string(e);
        }
        // The nodes the events move, as the event bake finds them.
        for (int i = 1; i < kNodes; ++i)
            m_nodes.PushBack(MvName(NodeName(i).c_str()));
        MvVM::FlushUndoRedo();
    }
    void BakeAndUndo()
    {
        Run("event -group \"Default\" -anim \"talk\" -bake -ids \"" + m_ids + "\"");
        Run("undo");
    }
    void PlainBake()
    {
        MvFaceGraphBakerWithPolicy<MvBakePolicyHighQuality> baker;
        baker.SetActor(&m_studio.Actor());
        baker.SetAnimation(MvName("Default"), MvName("talk"));
        if (!baker.Bake(m_nodes, true))
            std::abort();
        benchmark::DoNotOptimize(baker.GetNumResultCurves());
    }

private:
    Studio m_studio;
    std::string m_ids;
    MvArray<MvName> m_nodes;
};

// 500 speaking animations in ten groups, each with a user curve.
class MappingSync
{
public:
    static constexpr int kAnims = 500;

    MappingSync()
    {
        for (int i = 0; i < kAnims; ++i)
        {
            MvAnim anim;
            anim.SetName(("line_" + std::to_string(i)).c_str());
            anim.AddAnimCurve(Ramp("user", 2.0f, 5, 0.0f));
            anim.GetPhonWordList().AppendPhoneme(static_cast<MvPhoneme>(1), 0.0f, 0.5f);
            anim.CreateEditorOnlyData();
            m_studio.Actor().AddAnim(("group_" + std::to_string(i % 10)).c_str(), anim);
        }
        for (int t = 0; t < 9; ++t)
        {
            m_maps[0].AddTarget(MvName(("a" + std::to_string(t)).c_str()), PTT_Basic);
            m_maps[1].AddTarget(MvName(("b" + std::to_string(t)).c_str()), PTT_Basic);
        }
    }
    void SyncAll()
    {
        MvSessionProxy::SetPhonemeMap(m_maps[m_next]);
        m_next = 1 - m_next;
        Run("map -syncall");
    }
    void WalkSelection()
    {
        for (int i = 0; i < kAnims; ++i)
        {
            MvSessionProxy::SetSelectedAnimGroup(MvName(("group_" + std::to_string(i % 10)).c_str()));
            MvSessionProxy::SetSelectedAnim(MvName(("line_" + std::to_string(i)).c_str()));
        }
    }

private:
    Studio m_studio;
    MvPhonemeMap m_maps[2];
    int m_next = 0;
};

void BM_RatioEventBakeToPlainBake(benchmark::State& state)
{
    EventBake bake;
    ReportAlternatingRatio(state, [&] { bake.BakeAndUndo(); }, [&] { bake.PlainBake(); });
}
BENCHMARK(BM_RatioEventBakeToPlainBake)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_RatioSyncAllToSelectionWalk(benchmark::State& state)
{
    MappingSync sync;
    sync.SyncAll();
    ReportAlternatingRatio(state, [&] { sync.SyncAll(); }, [&] { sync.WalkSelection(); });
}
BENCHMARK(BM_RatioSyncAllToSelectionWalk)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

BENCHMARK_MAIN();
