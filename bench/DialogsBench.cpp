// The editing dialogs' costs; each "ratio" is measured time over baseline
// time, both run in turn in one loop:
// - a keystroke in the curve-name chooser narrowing 5,000 node names
//   against 500 (the names are sorted once when the dialog fills, so a
//   keystroke only walks them: about 10);
// - the curve manager's "<< All Groups" with 5 names over 200 animations
//   against 20 animations (the lines of one batch: about 10; "batches"
//   counts the batch lines, 1).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/dialogs/MvCurveManagerModel.h"
#include "ui/dialogs/MvCurveNameFilter.h"

using namespace KelbruEnt::Mien;

namespace {

std::vector<std::string> NodeNames(int count)
{
    static const char* const parts[] = {"Jaw", "Lip_Upper", "lip_corner", "Brow", "Cheek", "Tongue"};
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(std::string(parts[i % 6]) + "_" + std::to_string(i));
    return names;
}

void BM_CurveNameKeystroke5000Against500(benchmark::State& state)
{
    MvCurveNameFilter many;
    MvCurveNameFilter few;
    many.SetNames(NodeNames(5000));
    few.SetNames(NodeNames(500));
    const char* const typed[] = {"j", "ja", "jaw", "jaw_1", "l", "li", "lip", "lip_c"};
    size_t next = 0;
    ReportAlternatingRatio(
        state, [&] { many.SetFilter(typed[next % 8]); },
        [&] {
            few.SetFilter(typed[next % 8]);
            ++next;
        });
    benchmark::DoNotOptimize(many.GetItems().size());
}
BENCHMARK(BM_CurveNameKeystroke5000Against500)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void AddAnimations(MvActor& actor, int perGroup)
{
    for (const char* group : {"Speech", "Gestures", "Idle", "Reactions"})
    {
        actor.AddAnimGroup(MvName(group));
        for (int i = 0; i < perGroup; ++i)
        {
            MvAnim anim;
            anim.SetName(MvName(("take_" + std::to_string(i)).c_str()));
            actor.AddAnim(MvName(group), anim);
        }
    }
}

void BM_AddToAllGroups200Against20(benchmark::State& state)
{
    MvBenchStudio studio;
    MvActor many;
    MvActor few;
    AddAnimations(many, 50);
    AddAnimations(few, 5);
    MvRecordingCommandEngine engine;
    MvCurveManagerModel manyModel(&many, &engine);
    MvCurveManagerModel fewModel(&few, &engine);
    const MvCurveSource source{0, "Face Graph", "All Nodes"};
    const std::vector<std::string> names{"Jaw", "Lip_Upper", "lip_corner", "Brow", "Cheek"};
    size_t lines = 0;
    size_t batches = 0;
    ReportAlternatingRatio(
        state,
        [&] {
            engine.lines.clear();
            manyModel.AddToAllGroups({"Speech", "take_0"}, source, names);
            lines = engine.lines.size();
            batches = static_cast<size_t>(std::count(engine.lines.begin(), engine.lines.end(), "batch"));
        },
        [&] {
            engine.lines.clear();
            fewModel.AddToAllGroups({"Speech", "take_0"}, source, names);
        });
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(BM_AddToAllGroups200Against20)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
