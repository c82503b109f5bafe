// The actor and animation commands through the command engine: a global
// rename over an actor of 5,000 animations against saving the same actor.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

using namespace KelbruEnt::Mien;

namespace {


// The runtime, the engine with the commands and a headless session holding
// an actor of 5,000 animations in ten groups, each with two keyed curves.
class Studio : public MvBenchStudio
{
public:
    explicit Studio(uint32_t anims)
    {
        MvVM::ExecuteCommand(MvString("newactor -name \"Bench\""));
        MvActor& actor = Actor();
        for (uint32_t i = 0; i < anims; ++i)
        {
            MvAnim anim;
            anim.SetName(("anim_" + std::to_string(i)).c_str());
            for (const char* curveName : {"jaw", "lips"})
            {
                MvAnimCurve curve;
                curve.SetName(curveName);
                for (int k = 0; k < 8; ++k)
                    curve.InsertKey(MvAnimKey(0.125f * k, 0.1f * k, 0.0f, 0.0f));
                anim.AddAnimCurve(curve);
            }
            actor.AddAnim(("group_" + std::to_string(i % 10)).c_str(), anim);
        }
        m_save = "saveactor -file \"" + m_folder.Path() + "/bench.movara\"";
    }

    // Renames one animation's name back and forth, one rename per call.
    void Rename()
    {
        const char* line =
            m_renamed ? "rename -name \"moved\" -to \"anim_2500\"" : "rename -name \"anim_2500\" -to \"moved\"";
        m_renamed = !m_renamed;
        if (MvVM::ExecuteCommand(MvString(line)) != MvCommandResult::Success)
            std::abort();
    }
    void Save()
    {
        if (MvVM::ExecuteCommand(MvString(m_save.c_str())) != MvCommandResult::Success)
            std::abort();
    }

private:
    MvBenchFolder m_folder{"/tmp", "mv-commands-bench"};
    std::string m_save;
    bool m_renamed = false;
};

void BM_Rename(benchmark::State& state)
{
    Studio studio(5000);
    for (auto _ : state)
        studio.Rename();
}
BENCHMARK(BM_Rename)->Unit(benchmark::kMicrosecond);

void BM_SaveActor(benchmark::State& state)
{
    Studio studio(5000);
    for (auto _ : state)
        studio.Save();
}
BENCHMARK(BM_SaveActor)->Unit(benchmark::kMicrosecond);

void BM_RatioRenameToSaveActor(benchmark::State& state)
{
    Studio studio(5000);
    ReportAlternatingRatio(state, [&] { studio.Rename(); }, [&] { studio.Save(); });
}
BENCHMARK(BM_RatioRenameToSaveActor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
