// Node adds by command: a script of 8,000 `graph -addnode` lines into a new
// actor against 4,000, run by the studio's engine, which compiles the face
// graph once the script's line ends. Each add must cost about the same
// whatever the size of the graph, so the ratio stays near 2 (at most 2.5).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "runtime/actor/MvActor.h"
#include "session/MvSessionVMHooks.h"

using namespace KelbruEnt::Mien;

namespace {

void Run(const std::string& line)
{
    if (MvVM::ExecuteCommand(MvString(line.c_str())) != MvCommandResult::Success)
        std::abort();
}

// The session's hooks, as in the studio: what a line's adds put off is
// compiled when the outermost line ends.
class StudioHooks : public MvSessionVMHooks
{
public:
    bool ProvideCommand(const MvString& name, MvCommandSyntax& syntax, MvCommandFactory& factory) override
    {
        return MvProvideStudioCommand(name, syntax, factory);
    }
};

// A script adding `count` combiner nodes one command at a time.
std::string WriteScript(const MvBenchFolder& folder, uint32_t count)
{
    const std::string path = folder.Path() + "/adds" + std::to_string(count) + ".mvl";
    std::ofstream out(path);
    for (uint32_t i = 0; i < count; ++i)
        out << "graph -addnode -nodetype MvCombinerNode -name node_" << i << " -nodex " << i % 40 * 100
            << " -nodey " << i / 40 * 60 << "\n";
    return path;
}

// A new actor, then the script; the whole graph is compiled at its end.
void AddNodes(MvBenchStudio& studio, const std::string& script, uint32_t count)
{
    Run("newactor -name \"Adds\"");
    Run("exec -file \"" + script + "\"");
    if (studio.Actor().IsFaceGraphCompileDue() || studio.Actor().GetLastCompiledFaceGraph().nodes.Length() != count)
        std::abort();
}

void BM_RatioAddNodes8000To4000(benchmark::State& state)
{
    MvBenchStudio studio({true});
    MvVM::SetHooks(new StudioHooks);
    const MvBenchFolder folder(std::filesystem::temp_directory_path().string(), "graph-adds");
    if (folder.Path().empty())
        std::abort();
    const std::string script8000 = WriteScript(folder, 8000);
    const std::string script4000 = WriteScript(folder, 4000);
    const MvAlternatingTimes times = ReportAlternatingRatio(
        state, [&] { AddNodes(studio, script8000, 8000); }, [&] { AddNodes(studio, script4000, 4000); });
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms_8000"] = std::chrono::duration<double, std::milli>(times.measured).count() / runs;
    state.counters["ms_4000"] = std::chrono::duration<double, std::milli>(times.baseline).count() / runs;
}
BENCHMARK(BM_RatioAddNodes8000To4000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
