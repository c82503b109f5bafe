// The analyze command as a batch user runs it: a folder of speech clips
// against the same clips analysed one by one (real analysis through the
// analysis widget, one file at a time), a batch on the machine's cores
// against the same batch one file at a time, the batch's own work per file
// against reading the file (recognition left out: a fake answers
// CreateAnim), and the resident memory a batch of 500 files leaves against
// one of 50.
//
// MV_BENCH_ANALYZE_CLIPS and MV_BENCH_ANALYZE_SECONDS shrink the real
// analysis (20 clips of 60 s by default) for a quick look;
// MV_BENCH_CORES_CLIPS the batch on the cores (200 clips of 3 to 10 s).

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "analysis/audio/MvAudioFile.h"
#include "analysis/audio/testing/MvTestWav.h"
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/testing/MvComparableAnimationBytes.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvBatchAnalysisSteps.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAnalysisConfigCache.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvStudioSession.h"
#include "ui/widgets/analysis/MvAnalysisWidget.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

using namespace KelbruEnt::Mien;

namespace {

int EnvNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// The program folder's, where the build writes the built-in one.
std::string AnalysisActorFolder() { return MvBenchProgramFolder() + "/../app/Analysis Actors/"; }

// Answers CreateAnim with one phoneme: the batch without recognition.
class FakeAnalysis : public MvSessionNotifications
{
public:
    void OnCreateAnim(MvNotificationSender, const MvName&, MvAnim* anim, MvCreateAnimResult& result) override
    {
        anim->GetPhonWordList().AppendPhoneme(PHONEME_SIL, 0.0f, 0.1f);
        result.succeeded = true;
    }
};

// The runtime, the engine with the commands and a headless session whose
// notifications reach the forwarder; the console is muted.
class Studio : public MvBenchStudio
{
public:
    explicit Studio(MvSessionNotifications* forwarder) : MvBenchStudio({.muteConsole = true, .forwarder = forwarder})
    {
    }
    bool Run(const std::string& line) { return MvVM::ExecuteCommand(MvString(line.c_str())) == MvCommandResult::Success; }
};

// A minute of speech: sentences repeated, a different opening per clip so
// no two clips are alike.
std::string ClipText(int clip, double seconds)
{
    static const char* const kSentences[] = {
        "the quick brown fox jumps over the lazy dog near the river bank",
        "we walked home after the long meeting and talked about the weather",
        "she sells sea shells by the sea shore every summer morning",
        "the big dog barked loudly at the gate when the mail arrived",
        "please bring the red book and the blue pen to the office tomorrow",
    };
    std::string text = "clip number " + std::to_string(clip) + ". ";
    // espeak-ng speaks about 3.7 of these words a second at its default rate.
    const int words = static_cast<int>(seconds * 3.7);
    int count = 0;
    for (int s = clip; count < words; ++s)
    {
        text += kSentences[s % 5];
        text += ". ";
        count += 12;
    }
    return text;
}

void BM_RatioAnalyzeDirectoryToSingleFiles(benchmark::State& state)
{
    const int clips = EnvNumber("MV_BENCH_ANALYZE_CLIPS", 20);
    const double seconds = EnvNumber("MV_BENCH_ANALYZE_SECONDS", 60);
    MvBenchFolder bench(std::filesystem::temp_directory_path().string(), "movara-analyze-bench");
    if (bench.Path().empty() || !std::filesystem::exists(MvBenchAnalysisDataFile()))
    {
        state.SkipWithError("no folder for the clips or no analysis data archive");
        return;
    }
    const std::string folder = bench.Path() + "/Lines";
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    double audioSeconds = 0.0;
    for (int i = 0; i < clips; ++i)
    {
        const std::string text = ClipText(i, seconds);
        const MvTesting::MvSynthesizedSpeech speech = MvTesting::MvSynthesizeSpeech(text);
        audioSeconds += static_cast<double>(speech.samples.size()) / 16000.0;
        const std::string base = folder + "/line" + std::to_string(i);
        MvWriteTestWav(base + ".wav", speech.samples);
        std::ofstream(base + ".txt") << text;
        paths.push_back(base + ".wav");
    }

    MvWidgetMediator mediator;
    Studio studio(&mediator);
    MvAnalysisWidgetPaths widgetPaths;
    widgetPaths.analysisDataPath = MvUtf8ToWide(MvString(MvBenchAnalysisDataFile().c_str()));
    MvAnalysisWidget widget(&mediator, widgetPaths);
    widget.SetAnimController(&studio.Session().GetAnimController());
    bool ok = true;
    ReportAlternatingRatio(
        state,
        [&] {
            // The batch's own cost, not its threads.
            ok = studio.Run("set -name \"a_analysisthreads\" -value \"1\"") && ok;
            ok = studio.Run("newactor -name \"Batch\"") && ok;
            ok = studio.Run("analyze -directory \"" + folder + "\" -analysisactor \"<None>\"") && ok;
        },
        [&] {
            ok = studio.Run("newactor -name \"Single\"") && ok;
            for (const std::string& path : paths)
                ok = studio.Run("analyze -audio \"" + path + "\" -analysisactor \"<None>\"") && ok;
        });
    widget.OnAppShutdown(nullptr);
    if (!ok)
        state.SkipWithError("an analysis failed");
    state.counters["clips"] = clips;
    state.counters["audio_seconds"] = audioSeconds;
}
BENCHMARK(BM_RatioAnalyzeDirectoryToSingleFiles)->Unit(benchmark::kSecond)->Iterations(1);

double ProcessorSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long PeakResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// The README's batch command (no analysis actor named: the default one,
// the program's built-in "Default") over clips of 3 to 10 s on the
// machine's cores (a_analysisthreads 0: at most 8 workers) against the
// same batch one file at a time: the
// speed-up (one at a time / on the cores), how many cores the batch on the
// cores got, whether every animation is the same, and the peak resident
// memory of a process that runs the batch on the cores (a child started
// before any worker exists).
void BM_RatioBatchOnTheCoresToOneAtATime(benchmark::State& state)
{
    const int clips = EnvNumber("MV_BENCH_CORES_CLIPS", 200);
    MvBenchFolder bench(std::filesystem::temp_directory_path().string(), "movara-cores-bench");
    if (bench.Path().empty() || !std::filesystem::exists(MvBenchAnalysisDataFile()) ||
        !std::filesystem::exists(AnalysisActorFolder() + "Default.movara"))
    {
        state.SkipWithError("no folder for the clips, no analysis data archive or no built-in analysis actor");
        return;
    }
    const std::string folder = bench.Path() + "/Lines";
    std::filesystem::create_directories(folder);
    double audioSeconds = 0.0;
    for (int i = 0; i < clips; ++i)
    {
        const std::string text = ClipText(i, 3.0 + (i * 7) % 8);
        const MvTesting::MvSynthesizedSpeech speech = MvTesting::MvSynthesizeSpeech(text);
        audioSeconds += static_cast<double>(speech.samples.size()) / 16000.0;
        const std::string base = folder + "/line" + std::to_string(i);
        MvWriteTestWav(base + ".wav", speech.samples);
        std::ofstream(base + ".txt") << text;
    }
    MvWidgetMediator mediator;
    Studio studio(&mediator);
    MvAnalysisWidgetPaths widgetPaths;
    widgetPaths.analysisDataPath = MvUtf8ToWide(MvString(MvBenchAnalysisDataFile().c_str()));
    widgetPaths.analysisActorDirectories.PushBack(MvString(AnalysisActorFolder().c_str()));
    MvAnalysisWidget widget(&mediator, widgetPaths);
    widget.SetAnimController(&studio.Session().GetAnimController());
    const std::string batch = "analyze -directory \"" + folder + "\" -language \"USEnglish\"";
    // A new actor takes the studio's default analysis actor, as the program's does.
    auto newActor = [&](const char* name) {
        const bool made = studio.Run(std::string("newactor -name \"") + name + "\"");
        studio.Session().SetAnalysisActor(MvString("Default"));
        return made;
    };

    long peakKilobytes = -1;
    int pipes[2];
    if (::pipe(pipes) == 0)
    {
        const pid_t child = ::fork();
        if (child == 0)
        {
            ::close(pipes[0]);
            studio.Run("set -name \"a_analysisthreads\" -value \"0\"");
            newActor("Peak");
            studio.Run(batch);
            const long peak = PeakResidentKilobytes();
            const ssize_t written = ::write(pipes[1], &peak, sizeof peak);
            ::_exit(written == sizeof peak ? 0 : 1);
        }
        ::close(pipes[1]);
        if (::read(pipes[0], &peakKilobytes, sizeof peakKilobytes) != sizeof peakKilobytes)
            peakKilobytes = -1;
        ::close(pipes[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
    }

    bool ok = true;
    bool identical = true;
    std::vector<std::string> onCores;
    std::vector<std::string> oneAtATime;
    // What the machine gave the batch on the cores: the process's processor
    // time over its wall time (other work on the machine leaves eight
    // workers fewer than eight cores).
    double coresSeconds = 0.0;
    double coresWall = 0.0;
    uint32_t early = 0;  // files of the last batch on the cores analysed on the workers
    const MvAlternatingTimes times = ReportAlternatingRatio(
        state,
        [&] {
            ok = studio.Run("set -name \"a_analysisthreads\" -value \"0\"") && ok;
            ok = newActor("Cores") && ok;
            const uint32_t earlyBefore = widget.GetPrefetchedAnalysisCount();
            const double before = ProcessorSeconds();
            const auto started = std::chrono::steady_clock::now();
            ok = studio.Run(batch) && ok;
            coresWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            coresSeconds += ProcessorSeconds() - before;
            early = widget.GetPrefetchedAnalysisCount() - earlyBefore;
            onCores = MvTesting::MvComparableAnimationBytes(*studio.Session().GetActor());
        },
        [&] {
            ok = studio.Run("set -name \"a_analysisthreads\" -value \"1\"") && ok;
            ok = newActor("One") && ok;
            ok = studio.Run(batch) && ok;
            oneAtATime = MvTesting::MvComparableAnimationBytes(*studio.Session().GetActor());
            identical = identical && onCores == oneAtATime && onCores.size() == static_cast<size_t>(clips);
        });
    widget.OnAppShutdown(nullptr);
    if (!ok)
        state.SkipWithError("an analysis failed");
    const uint32_t workers = MvBatchAnalysisWorkerCount(MvString("0"), std::thread::hardware_concurrency());
    state.counters["ratio"] = static_cast<double>(times.baseline.count()) / static_cast<double>(times.measured.count());
    state.counters["workers"] = workers;
    state.counters["cores_obtained"] = coresWall > 0.0 ? coresSeconds / coresWall : 0.0;
    state.counters["target_ratio"] = 0.6 * workers;
    state.counters["identical"] = identical ? 1 : 0;
    state.counters["early"] = early;
    state.counters["peak_mb"] = static_cast<double>(peakKilobytes) / 1024.0;
    state.counters["peak_limit_mb"] = 150.0 + 100.0 * workers;
    state.counters["clips"] = clips;
    state.counters["audio_seconds"] = audioSeconds;
    // Other work on the machine takes cores from the workers: the ratio
    // means little without it.
    double load[1] = {-1.0};
    ::getloadavg(load, 1);
    state.counters["load_1min"] = load[0];
}
// Twice in turn: one pair is at the mercy of the machine's load changing.
BENCHMARK(BM_RatioBatchOnTheCoresToOneAtATime)->Unit(benchmark::kSecond)->Iterations(2);

// A batch with its per-file progress lines and its summary against the same
// files analysed one after the other as the batch does (its configuration
// cache and batch number): 20 one-second speech clips, real analysis.
void BM_RatioBatchReportToItsFiles(benchmark::State& state)
{
    const int clips = EnvNumber("MV_BENCH_REPORT_CLIPS", 20);
    MvBenchFolder bench(std::filesystem::temp_directory_path().string(), "movara-report-bench");
    if (bench.Path().empty() || !std::filesystem::exists(MvBenchAnalysisDataFile()))
    {
        state.SkipWithError("no folder for the clips or no analysis data archive");
        return;
    }
    const std::string folder = bench.Path() + "/Lines";
    std::filesystem::create_directories(folder);
    static const char* const kLines[] = {"hello there", "good morning", "thank you", "see you soon", "right away"};
    MvArray<MvString> paths;
    for (int i = 0; i < clips; ++i)
    {
        const std::string text = kLines[i % 5];
        const std::string base = folder + "/line" + std::to_string(i);
        std::vector<int16_t> samples = MvTesting::MvSynthesizeSpeech(text).samples;
        samples.resize(16000, 0);  // one second
        MvWriteTestWav(base + ".wav", samples);
        std::ofstream(base + ".txt") << text;
        paths.PushBack(MvString((base + ".wav").c_str()));
    }
    MvWidgetMediator mediator;
    Studio studio(&mediator);
    MvAnalysisWidgetPaths widgetPaths;
    widgetPaths.analysisDataPath = MvUtf8ToWide(MvString(MvBenchAnalysisDataFile().c_str()));
    MvAnalysisWidget widget(&mediator, widgetPaths);
    widget.SetAnimController(&studio.Session().GetAnimController());
    MvStudioSession& session = studio.Session();
    MvAnalyzeDirectoryOptions options;
    options.analysisActor = "<None>";
    const MvString base = MvBatchBaseFolder(MvString(folder.c_str()));
    // Once first, so both sides find the audio in the cache.
    session.NewActor();
    bool ok = static_cast<bool>(session.AnalyzeDirectory(MvString(folder.c_str()), options));
    ReportAlternatingRatio(
        state,
        [&] {
            session.NewActor();
            ok = static_cast<bool>(session.AnalyzeDirectory(MvString(folder.c_str()), options)) && ok;
        },
        [&] {
            session.NewActor();
            MvStudioAnalysisConfigCache cache{MvStudioAnalysisConfigNames()};
            for (const MvString& path : paths)
                ok = static_cast<bool>(session.AnalyzeFile(path, MvWString(kMvUseTxtFile),
                                                           MvBatchFileOptions(options, path, base), &cache,
                                                           session.GetBatchNumber())) &&
                     ok;
        });
    widget.OnAppShutdown(nullptr);
    if (!ok)
        state.SkipWithError("an analysis failed");
    state.counters["clips"] = clips;
}
BENCHMARK(BM_RatioBatchReportToItsFiles)->Unit(benchmark::kMillisecond)->Iterations(20);

// Folders of n one-second files.
std::string MakeFolder(const std::string& base, const char* name, int files)
{
    const std::string folder = base + "/" + name;
    std::filesystem::create_directories(folder);
    const std::vector<int16_t> samples(16000, 0);
    for (int i = 0; i < files; ++i)
        MvWriteTestWav(folder + "/take" + std::to_string(i) + ".wav", samples);
    return folder;
}

// The batch's work per file (lookup, configuration, the hashes, the audio
// load and release, animation bookkeeping) against reading each file.
void BM_RatioBatchPerFileToAudioRead(benchmark::State& state)
{
    MvBenchFolder bench(std::filesystem::temp_directory_path().string(), "movara-batch-bench");
    if (bench.Path().empty())
    {
        state.SkipWithError("no folder for the files");
        return;
    }
    const int files = 100;
    const std::string folder = MakeFolder(bench.Path(), "Takes", files);
    FakeAnalysis fake;
    Studio studio(&fake);
    ReportAlternatingRatio(
        state,
        [&] {
            studio.Run("newactor -name \"Batch\"");
            studio.Run("analyze -directory \"" + folder + "\"");
        },
        [&] {
            for (int i = 0; i < files; ++i)
            {
                MvAudioFile file(MvString((folder + "/take" + std::to_string(i) + ".wav").c_str()));
                benchmark::DoNotOptimize(file.Load());
            }
        });
}
BENCHMARK(BM_RatioBatchPerFileToAudioRead)->Unit(benchmark::kMillisecond);

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// The resident growth of one batch of n files and what the audio cache
// keeps of it (released entries stay until the cache's limit), measured in
// a child so the allocator starts alike for both sizes.
struct BatchMemory
{
    long growthKilobytes = -1;
    long cacheKilobytes = -1;
};

BatchMemory MeasureBatch(Studio& studio, const std::string& folder)
{
    int pipes[2];
    BatchMemory memory;
    if (::pipe(pipes) != 0)
        return memory;
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(pipes[0]);
        studio.Run("newactor -name \"Memory\"");
        // Free heap pages go back first, so reused memory counts as growth.
        ::malloc_trim(0);
        const long before = ResidentKilobytes();
        studio.Run("analyze -directory \"" + folder + "\"");
        BatchMemory measured;
        measured.growthKilobytes = ResidentKilobytes() - before;
        measured.cacheKilobytes = static_cast<long>(MvStudioAudioCache::Get()->GetSize() / 1024);
        const ssize_t written = ::write(pipes[1], &measured, sizeof measured);
        ::_exit(written == sizeof measured ? 0 : 1);
    }
    ::close(pipes[1]);
    if (::read(pipes[0], &memory, sizeof memory) != sizeof memory)
        memory = BatchMemory();
    ::close(pipes[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return memory;
}

void BM_RatioBatchMemory500To50(benchmark::State& state)
{
    MvBenchFolder bench(std::filesystem::temp_directory_path().string(), "movara-memory-bench");
    if (bench.Path().empty())
    {
        state.SkipWithError("no folder for the files");
        return;
    }
    const std::string large = MakeFolder(bench.Path(), "Large", 500);
    const std::string small = MakeFolder(bench.Path(), "Small", 50);
    FakeAnalysis fake;
    Studio studio(&fake);
    BatchMemory large500;
    BatchMemory small50;
    for (auto _ : state)
    {
        large500 = MeasureBatch(studio, large);
        small50 = MeasureBatch(studio, small);
    }
    state.counters["rss_growth_kb_500"] = static_cast<double>(large500.growthKilobytes);
    state.counters["rss_growth_kb_50"] = static_cast<double>(small50.growthKilobytes);
    state.counters["cache_kb_500"] = static_cast<double>(large500.cacheKilobytes);
    state.counters["cache_kb_50"] = static_cast<double>(small50.cacheKilobytes);
    state.counters["ratio"] = small50.growthKilobytes > 0 ? static_cast<double>(large500.growthKilobytes) /
                                                                static_cast<double>(small50.growthKilobytes)
                                                          : 0.0;
}
BENCHMARK(BM_RatioBatchMemory500To50)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
