// Workspace and module benchmarks. Each reports the alternating ratio of
// the measured body against a baseline run in the same loop (the machine
// is shared and noisy):
//   BM_RatioSliderMoveToEvaluation      one slider move in the animate mode
//       (registers, re-evaluation without the slider, curve read, final
//       evaluation) on a 300-node graph against one EvaluateAtTime.
//   BM_RatioAutoWorkspace100To10        the rebuild of "<AutoWorkspace>"
//       for 100 selected names against 10 (near 10 when linear).
//   BM_RatioPlaybackWithCacheToWithout  64 playback time changes with the
//       evaluation cache module against 64 without it (near 1: it only
//       marks itself dirty and raises its Python signal).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "session/MvSessionProxySliders.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"
#include "workspace/MvAutoWorkspaceModule.h"
#include "workspace/MvModuleManager.h"
#include "workspace/MvSDKEvaluationModule.h"
#include "workspace/MvStudioModules.h"
#include "workspace/MvWorkspaceManager.h"
#include "workspace/MvWorkspaceSessionLink.h"

namespace {

using namespace KelbruEnt::Mien;

std::string NodeName(uint32_t n)
{
    return "node" + std::to_string(n);
}

// The headless studio with the translator on its mediator, the workspaces
// linked and an actor of `nodes` target nodes (every fourth a combiner of
// the one before) whose selected animation has a keyed curve per node.
class WorkspaceStudio
{
public:
    explicit WorkspaceStudio(uint32_t nodes)
        : m_studio(MvBenchStudioOptions{true, &m_mediator})
    {
        MvWidgetMessageTranslator::Create(&m_mediator);
        MvConnectWorkspacesToSession();
        MvVM::ExecuteCommand(MvString("newactor -name \"Bench\""));
        MvActor& actor = m_studio.Actor();
        MvFaceGraph& graph = actor.GetFaceGraph();
        MvAnim anim;
        anim.SetName("talk");
        for (uint32_t n = 0; n < nodes; ++n)
        {
            MvFaceGraphNode* node = n % 4 == 3 ? static_cast<MvFaceGraphNode*>(new MvCombinerNode)
                                               : static_cast<MvFaceGraphNode*>(new MvGenericTargetNode);
            node->SetName(NodeName(n).c_str());
            graph.AddNode(node);
            if (n % 4 == 3)
                graph.Link(NodeName(n).c_str(), NodeName(n - 1).c_str(), "linear", MvArray<float>());
            MvAnimCurve curve;
            curve.SetName(NodeName(n).c_str());
            for (uint32_t k = 0; k < 8; ++k)
                curve.InsertKey(MvAnimKey(static_cast<float>(k) * 0.25f, static_cast<float>(k % 3) * 0.3f, 0.0f, 0.0f));
            anim.AddAnimCurve(curve);
        }
        anim.CreateEditorOnlyData();
        actor.AddAnim("Default", anim);
        MvSessionProxy::CompileFaceGraph();
        MvSessionProxy::SetSelectedAnimGroup("Default");
        MvSessionProxy::SetSelectedAnim("talk");
        MvSessionProxy::SetCurrentTime(0.6f, true);
    }
    ~WorkspaceStudio()
    {
        MvWorkspaceManager::Destroy();
        MvDestroyStudioModules();
        MvDisconnectWorkspacesFromSession();
        MvWidgetMessageTranslator::Destroy();
    }

    MvStudioSession& Session() const { return m_studio.Session(); }

private:
    MvWidgetMediator m_mediator;
    MvBenchStudio m_studio;
};

void BM_RatioSliderMoveToEvaluation(benchmark::State& state)
{
    WorkspaceStudio studio(300);
    MvStudioSession& session = studio.Session();
    MvWorkspace workspace("Bench");
    workspace.SetAnimController(&session.GetAnimController());
    workspace.SetAnim(session.GetSelectedAnim());
    workspace.SetActor(session.GetActor());
    workspace.SetCurrentTime(session.GetCurrentTime());
    MvWorkspaceElementSlider slider;
    slider.SetXNodeName("node150");
    slider.SetYNodeName("node151");
    workspace.AddSlider(slider);
    MvWorkspaceElementSlider& moved = *workspace.GetSlider(0);
    float fraction = 0.0f;
    ReportAlternatingRatio(
        state,
        [&] {
            fraction = fraction > 0.9f ? 0.0f : fraction + 0.01f;
            moved.SetValue(fraction, 1.0f - fraction);
        },
        [] { MvSessionProxy::EvaluateAtTime(kMvUnsetTime); });
}
BENCHMARK(BM_RatioSliderMoveToEvaluation)->Unit(benchmark::kMicrosecond);

void BM_RatioAutoWorkspace100To10(benchmark::State& state)
{
    WorkspaceStudio studio(120);
    MvArray<MvName> hundred;
    MvArray<MvName> ten;
    for (uint32_t n = 0; n < 100; ++n)
        hundred.PushBack(NodeName(n).c_str());
    for (uint32_t n = 0; n < 10; ++n)
        ten.PushBack(NodeName(n).c_str());
    ReportAlternatingRatio(
        state, [&] { MvAutoWorkspaceModule::Rebuild(hundred); }, [&] { MvAutoWorkspaceModule::Rebuild(ten); });
}
BENCHMARK(BM_RatioAutoWorkspace100To10)->Unit(benchmark::kMicrosecond);

void BM_RatioPlaybackWithCacheToWithout(benchmark::State& state)
{
    WorkspaceStudio studio(120);
    using Clock = std::chrono::steady_clock;
    Clock::duration with{};
    Clock::duration without{};
    float time = 0.0f;
    const auto play = [&time] {
        for (int tick = 0; tick < 64; ++tick)
        {
            time = time > 1.5f ? 0.0f : time + 0.004f;
            MvSessionProxy::SetCurrentTime(time, true);
        }
    };
    for (auto _ : state)
    {
        MvModuleManager::Create();
        new MvSDKEvaluationModule;
        const Clock::time_point t0 = Clock::now();
        play();
        const Clock::time_point t1 = Clock::now();
        MvDestroyStudioModules();
        const Clock::time_point t2 = Clock::now();
        play();
        const Clock::time_point t3 = Clock::now();
        with += t1 - t0;
        without += t3 - t2;
    }
    state.counters["ratio"] = static_cast<double>(with.count()) / static_cast<double>(without.count());
}
BENCHMARK(BM_RatioPlaybackWithCacheToWithout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
