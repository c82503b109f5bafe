// Publishing through the command engine: "publish -go" on a large actor
// (animations of 80 curves over 20 s, four template events each) against
// "saveactor" of the same actor, and "cook" of its file against loading and
// saving the file directly. The event bake samples every animation through
// the face graph at 2048 Hz and dominates a publish, so the run with it
// takes 100 animations (400 events); without it (po_bake_events_to_curves
// 0) and for cook the full 500 animations with 2,000 events.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvChildEvent.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr uint32_t kCurves = 80;
constexpr float kSeconds = 20.0f;
constexpr float kKeyStep = 0.5f;
constexpr uint32_t kEventsPerAnim = 4;

// Aborts in every build type, unlike assert. A command that failed early would otherwise be timed
// as a very fast one.
void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// One morph target per curve; "gesture" moves two of them for 0.5 s and is
// what the template events play.
void BuildActor(MvActor& actor, uint32_t anims)
{
    for (uint32_t c = 0; c < kCurves; ++c)
    {
        auto* node = new MvMorphTargetNode;
        // Names are the link between graph and animation: the curves below use the same "target_"
        // names as these nodes.
        node->SetName(("target_" + std::to_string(c)).c_str());
        actor.GetFaceGraph().AddNode(node);
    }
    actor.CompileFaceGraph();
    MvAnim gesture;
    gesture.SetName("gesture");
    for (uint32_t c = 0; c < 2; ++c)
    {
        MvAnimCurve curve;
        curve.SetName(("target_" + std::to_string(c)).c_str());
        curve.InsertKey(MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f));
        curve.InsertKey(MvAnimKey(0.25f, 0.5f, 0.0f, 0.0f));
        curve.InsertKey(MvAnimKey(0.5f, 0.0f, 0.0f, 0.0f));
        gesture.AddAnimCurve(curve);
    }
    // Added before any take is made, because the events refer to the gesture by group and name and
    // CreateTake looks at the actor.
    actor.AddAnim("Gestures", gesture);
    for (uint32_t a = 0; a < anims; ++a)
    {
        MvAnim anim;
        anim.SetName(("anim_" + std::to_string(a)).c_str());
        anim.CreateEditorOnlyData();
        for (uint32_t c = 0; c < kCurves; ++c)
        {
            MvAnimCurve curve;
            curve.SetName(("target_" + std::to_string(c)).c_str());
            uint32_t k = 0;
            // A step of 0.5 is exact in binary, so t reaches 20.0 and each curve gets 41 keys.
            // Values lie between 0.5 and about 0.864 and differ from key to key: k = 3, c = 2
            // gives 23 % 11 = 1, hence 0.5 + 0.4 / 11 = 0.536.
            for (float t = 0.0f; t <= kSeconds; t += kKeyStep, ++k)
                curve.InsertKey(MvAnimKey(t, 0.5f + 0.4f * static_cast<float>((k * 7 + c) % 11) / 11.0f, 0.0f, 0.0f));
            anim.AddAnimCurve(curve);
        }
        for (uint32_t e = 0; e < kEventsPerAnim; ++e)
        {
            MvChildEvent child(MvName("Gestures"), MvName("gesture"));
            // The events start at 1, 5, 9 and 13 s, well inside the 20 s. Passing the same value
            // as both ends of the range leaves no room for a random start, so runs stay
            // comparable.
            const float start = 1.0f + 4.0f * static_cast<float>(e);
            child.SetStartRange(start, start);
            anim.GetEventTemplate().AddEvent(child);
        }
        // Spreads the animations over five groups: anim_7 goes to group_2.
        actor.AddAnim(("group_" + std::to_string(a % 5)).c_str(), anim);
        // The take is set on the animation fetched back from the actor, because the local one ends
        // with this pass of the loop.
        MvAnim* stored = actor.GetAnim(("group_" + std::to_string(a % 5)).c_str(), anim.GetName());
        MvEventList take;
        int32_t next = 0;
        Check(stored->GetEventTemplate().CreateTake(&actor, take, next, -1, 0.0f, 1.0f, 1.0f, 0.0f, kSeconds, -1) ==
              MV_ERROR_SUCCESS);
        stored->SetEventTake(take);
    }
}

// Holds one large actor in the session and its saved file, so that the steps a benchmark compares
// work on the same data. Steps that run commands go through the command engine, as a user's would,
// and a failure in any step aborts.
class Studio : public MvBenchStudio
{
public:
    explicit Studio(uint32_t anims)
    {
        // The order matters: newactor comes first so that Actor() is the one being filled, the
        // save creates the file that cook reads, and the destination is pointed at the private
        // folder before any publish.
        Check(MvVM::ExecuteCommand(MvString("newactor -name \"Bench\"")) == MvCommandResult::Success);
        BuildActor(Actor(), anims);
        m_actorFile = m_folder.Path() + "/bench.movara";
        // The command lines are built once, which keeps string building out of the timed steps.
        // The path is quoted so that it stays one argument.
        m_save = "saveactor -file \"" + m_actorFile + "\"";
        m_cook = "cook -platform pc -file \"" + m_actorFile + "\"";
        Check(MvVM::ExecuteCommand(MvString(m_save.c_str())) == MvCommandResult::Success);
        Check(MvVM::ExecuteCommand(MvString(("set -name \"po_destination_dir\" -value \"" + m_folder.Path() + "\"").c_str())) ==
              MvCommandResult::Success);
    }
    bool Ready() const { return !m_folder.Path().empty(); }

    // The choice lives in a console variable, so it holds for later publishes until it is set
    // again. Call it after construction, when the command engine is up, and before timing starts.
    void SetBakeEvents(bool bake)
    {
        MvVM::FindConsoleVariable(MvString("po_bake_events_to_curves"))->SetString(MvString(bake ? "1" : "0"));
    }
    void Publish() { Check(MvVM::ExecuteCommand(MvString("publish -go")) == MvCommandResult::Success); }
    void Save() { Check(MvVM::ExecuteCommand(MvString(m_save.c_str())) == MvCommandResult::Success); }
    void Cook() { Check(MvVM::ExecuteCommand(MvString(m_cook.c_str())) == MvCommandResult::Success); }
    // What cooking cannot avoid: reading the file and writing it again.
    void LoadAndSave()
    {
        // Starts from an empty actor each time and writes to a second file, so the input stays the
        // same for the next step.
        MvActor actor;
        Check(MvLoadActorFromFile(actor, m_actorFile.c_str()) == MV_ERROR_SUCCESS);
        Check(MvSaveActorToFile(actor, (m_folder.Path() + "/copy.movara").c_str()) == MV_ERROR_SUCCESS);
    }

private:
    // Initialised before the constructor body runs, which already needs the path.
    MvBenchFolder m_folder{"/tmp", "mv-publish-bench"};
    std::string m_actorFile;
    std::string m_save;
    std::string m_cook;
};

uint32_t AnimCount(const benchmark::State& state) { return static_cast<uint32_t>(state.range(0)); }

void BM_RatioPublishGoToSaveActor(benchmark::State& state)
{
    Studio studio(AnimCount(state));
    if (!studio.Ready())
    {
        state.SkipWithError("no benchmark folder");
        return;
    }
    // Both steps work on the actor in memory, so the ratio tells how many plain saves one publish
    // costs.
    ReportAlternatingRatio(state, [&] { studio.Publish(); }, [&] { studio.Save(); });
}
BENCHMARK(BM_RatioPublishGoToSaveActor)->Arg(100)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RatioPublishGoWithoutEventBakeToSaveActor(benchmark::State& state)
{
    Studio studio(AnimCount(state));
    if (!studio.Ready())
    {
        state.SkipWithError("no benchmark folder");
        return;
    }
    // Set before the first timed step, so that no publish in the ratio includes the bake.
    studio.SetBakeEvents(false);
    ReportAlternatingRatio(state, [&] { studio.Publish(); }, [&] { studio.Save(); });
}
BENCHMARK(BM_RatioPublishGoWithoutEventBakeToSaveActor)->Arg(500)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RatioCookToLoadAndSave(benchmark::State& state)
{
    Studio studio(AnimCount(state));
    if (!studio.Ready())
    {
        state.SkipWithError("no benchmark folder");
        return;
    }
    // Both sides start from the same file on disk, so the ratio shows what cooking adds to reading
    // and writing it.
    ReportAlternatingRatio(state, [&] { studio.Cook(); }, [&] { studio.LoadAndSave(); });
}
BENCHMARK(BM_RatioCookToLoadAndSave)->Arg(500)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
