// The progress displays in command-line mode, and the settings file: 10,000 console updates
// against 10,000 calls that do nothing (the line is redrawn every fourth
// update), and an actor load reporting to the global display against the
// same load without a callback (at most 1.1). The console bytes go to
// /dev/null, and so would the results on the standard output: run it with
// --benchmark_out=<file> --benchmark_out_format=console.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <wx/mstream.h>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "app/MvStudioSettingsFile.h"
#include "runtime/sdk/MvSDK.h"
#include "ui/mainwin/MvProgressDialogs.h"

using namespace KelbruEnt::Mien;

namespace
{

class QuietConsole
{
public:
    QuietConsole() { std::freopen("/dev/null", "w", stdout); }
};

__attribute__((noinline)) void NoOp(float fraction) { benchmark::DoNotOptimize(fraction); }

void BM_RatioConsoleUpdatesToNoOps(benchmark::State& state)
{
    static QuietConsole quiet;
    MvProgressDialog::SetConsoleMode(true);
    ReportAlternatingRatio(
        state,
        [] {
            MvProgressDialog dialog("Batch processing...", nullptr, false, 1);
            dialog.SetTaskName("clip");
            for (int i = 0; i < 10000; ++i)
                dialog.SetTaskProgress(static_cast<float>(i) / 10000.0f);
        },
        [] {
            for (int i = 0; i < 10000; ++i)
                NoOp(static_cast<float>(i) / 10000.0f);
        });
    MvProgressDialog::SetConsoleMode(false);
}
BENCHMARK(BM_RatioConsoleUpdatesToNoOps)->Unit(benchmark::kMillisecond)->Iterations(20);

// 200 animations of 60 curves of 9 keys.
void WriteActor(const std::string& path)
{
    MvActor actor;
    for (int a = 0; a < 200; ++a)
    {
        MvAnim anim;
        anim.SetName(MvName(("anim" + std::to_string(a)).c_str()));
        for (int c = 0; c < 60; ++c)
        {
            MvAnimCurve curve;
            curve.SetName(MvName(("target" + std::to_string(c)).c_str()));
            for (int k = 0; k <= 8; ++k)
                curve.InsertKey(MvAnimKey(0.25f * k, static_cast<float>((a + c + k) % 10) / 10.0f, 0.5f, -0.5f));
            anim.AddAnimCurve(curve);
        }
        actor.AddAnim(MvName("Default"), anim);
    }
    MvSaveActorToFile(actor, path.c_str());
}

void BM_RatioActorLoadWithProgressToWithout(benchmark::State& state)
{
    static QuietConsole quiet;
    MvSDKStartup(nullptr, 1);
    MvBenchFolder folder("/tmp", "mv-progress-bench");
    const std::string path = folder.Path() + "/actor.movara";
    WriteActor(path);
    MvProgressDialog::SetConsoleMode(true);
    ReportAlternatingRatio(
        state,
        [&] {
            MvCreateProgressDialog("Loading actor...", nullptr);
            MvActor actor;
            benchmark::DoNotOptimize(MvLoadActorFromFile(actor, path.c_str(), true, &MvUpdateProgressDialog));
            MvDestroyProgressDialog();
        },
        [&] {
            MvActor actor;
            benchmark::DoNotOptimize(MvLoadActorFromFile(actor, path.c_str(), true, nullptr));
        });
    MvProgressDialog::SetConsoleMode(false);
    MvSDKShutdown();
}
BENCHMARK(BM_RatioActorLoadWithProgressToWithout)->Unit(benchmark::kMillisecond)->Iterations(40);

// The settings file's options written and read back with the groups of 50
// tear-offs (their eight keys each) against the options alone.
void SaveAndLoadOptions(int tearoffs)
{
    wxFileConfig config(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, 0);
    MvWriteStudioOptions(config);
    for (int t = 0; t < tearoffs; ++t)
    {
        const wxString group = wxString::Format("/Tearoff%d/", t);
        for (const char* key : {"IsTorn", "Top", "Left", "Width", "Height", "AlwaysOnTop", "Minimized", "Maximized"})
            config.Write(group + key, t);
    }
    wxMemoryOutputStream bytes;
    config.Save(bytes);
    wxMemoryInputStream input(bytes);
    wxFileConfig loaded(input);
    MvReadStudioOptions(loaded, false);
    for (int t = 0; t < tearoffs; ++t)
        benchmark::DoNotOptimize(loaded.ReadLong(wxString::Format("/Tearoff%d/Width", t), -1));
}

void BM_RatioOptionsWithFiftyTearoffsToOptionsAlone(benchmark::State& state)
{
    ReportAlternatingRatio(state, [] { SaveAndLoadOptions(50); }, [] { SaveAndLoadOptions(0); });
}
BENCHMARK(BM_RatioOptionsWithFiftyTearoffsToOptionsAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
