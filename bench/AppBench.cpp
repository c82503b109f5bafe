// The studio program: process start to the script's first command (the
// launcher starting movara-studio in command-line mode, with the wait
// before the script shortened by the test-only setting), against starting
// /bin/echo the same way; the clientspec parse of 10,000 lines against
// splitting the same text into lines; the same start with a team clientspec
// whose values come from macros against one holding the expanded values;
// and the save of the README job's actor through the user's own symbolic
// link, followed and checked, against the save to the file itself (where
// there is no link to check): a bound on what the check adds to a save.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "app/MvClientFolderFile.h"
#include "runtime/actor/MvActor.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

namespace {

// The shared ratio, plus this file's own counters.
template <typename Measured, typename Baseline>
void ReportAlternatingRatioWithTimes(benchmark::State& state, Measured measured, Baseline baseline)
{
    const MvAlternatingTimes times = ReportAlternatingRatio(state, measured, baseline);
    const auto measuredTime = times.measured;
    const auto baselineTime = times.baseline;
    state.counters["measured_ms"] =
        std::chrono::duration<double, std::milli>(measuredTime).count() / static_cast<double>(state.iterations());
    state.counters["baseline_ms"] =
        std::chrono::duration<double, std::milli>(baselineTime).count() / static_cast<double>(state.iterations());
}

// Starts program with args and reads its output until marker appears;
// then waits for it to end.
void RunUntil(const std::string& program, const std::vector<std::string>& args, const std::string& home,
              const std::string& marker)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        std::abort();
    std::vector<std::string> env{"HOME=" + home, "PATH=/usr/bin:/bin", "MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0"};
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> argvText{program};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argvText)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        std::abort();
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string seen;
    char buffer[4096];
    ssize_t got = 0;
    while (seen.find(marker) == std::string::npos && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        seen.append(buffer, static_cast<size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

void BM_RatioStartToFirstCommandToEcho(benchmark::State& state)
{
    const std::string folder = std::filesystem::temp_directory_path() / "mv-app-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/home");
    const std::string script = folder + "/first.mvl";
    std::ofstream(script) << "print -message \"first command ran\";\n";
    const std::string home = folder + "/home";
    // The first run writes the clientspec and folders; later ones find them.
    RunUntil(MV_LAUNCHER_PATH, {script}, home, "first command ran");
    ReportAlternatingRatioWithTimes(
        state, [&] { RunUntil(MV_LAUNCHER_PATH, {script}, home, "first command ran"); },
        [&] { RunUntil("/bin/echo", {"first command ran"}, home, "first command ran"); });
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RatioStartToFirstCommandToEcho)->Unit(benchmark::kMillisecond)->Iterations(40);

std::string ClientspecText(uint32_t lines)
{
    std::string text = "# a team clientspec\nbase = /depot/movara\nroot = $(base)\n";
    for (uint32_t i = 0; i < lines; ++i)
    {
        const std::string key = "key_" + std::to_string(i);
        if (i % 10 == 0)
            text += "# " + key + " comment line\n";
        else if (i % 4 == 0)
            text += key + " = $(base)/folder_" + std::to_string(i) + ";$(key_" + std::to_string(i / 2) + ")\n";
        else
            text += key + " = /some/path/number_" + std::to_string(i) + "\n";
    }
    return text;
}

void BM_RatioClientFolderFileParseToLineSplit(benchmark::State& state)
{
    const std::string text = ClientspecText(static_cast<uint32_t>(state.range(0)));
    ReportAlternatingRatioWithTimes(
        state,
        [&] {
            MvClientFolderFile spec;
            benchmark::DoNotOptimize(spec.Parse(text));
            benchmark::DoNotOptimize(spec.GetNumPairs());
        },
        [&] {
            std::vector<std::string> lines;
            size_t start = 0;
            for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start))
            {
                lines.emplace_back(text, start, end - start);
                start = end + 1;
            }
            benchmark::DoNotOptimize(lines.data());
        });
}
BENCHMARK(BM_RatioClientFolderFileParseToLineSplit)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A team's clientspec of 200 folder keys: with macros, each names the base
// and the root; expanded, the same values written out.
std::string TeamClientspec(bool macros)
{
    const std::string base = "/depot/movara";
    std::string text = "base = " + base + "\nroot = " + (macros ? "$(base)" : base) + "/game\n";
    for (uint32_t i = 0; i < 200; ++i)
    {
        const std::string n = std::to_string(i);
        text += "folder_" + n + " = " +
                (macros ? "$(base)/tools/" + n + ";$(root)/content/" + n : base + "/tools/" + n + ";" + base +
                                                                              "/game/content/" + n) +
                "\n";
    }
    text += "scripts = " + std::string(macros ? "$(folder_1);$(folder_2)" : base + "/tools/1;" + base +
                                                                               "/game/content/1;" + base +
                                                                               "/tools/2;" + base + "/game/content/2") +
            "\n";
    return text;
}

void BM_RatioStartWithClientspecMacrosToExpanded(benchmark::State& state)
{
    const std::string folder = std::filesystem::temp_directory_path() / "mv-app-bench-clientspec";
    std::filesystem::remove_all(folder);
    const std::string script = folder + "/first.mvl";
    std::filesystem::create_directories(folder);
    std::ofstream(script) << "print -message \"first command ran\";\n";
    std::string homes[2];
    for (int macros = 0; macros < 2; ++macros)
    {
        homes[macros] = folder + (macros ? "/macros" : "/expanded");
        std::filesystem::create_directories(homes[macros]);
        // The first run makes the user folder; the clientspec then goes in.
        RunUntil(MV_LAUNCHER_PATH, {script}, homes[macros], "first command ran");
    }
    for (int macros = 0; macros < 2; ++macros)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(homes[macros]))
            if (entry.path().filename() == "movara.clientspec")
                std::ofstream(entry.path()) << TeamClientspec(macros != 0);
    ReportAlternatingRatioWithTimes(
        state, [&] { RunUntil(MV_LAUNCHER_PATH, {script}, homes[1], "first command ran"); },
        [&] { RunUntil(MV_LAUNCHER_PATH, {script}, homes[0], "first command ran"); });
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RatioStartWithClientspecMacrosToExpanded)->Unit(benchmark::kMillisecond)->Iterations(60);

class NullLog : public Logging::MvLogListener
{
public:
    void Log(const char*, int) override {}
};

// The README job's actor (tools/studio-job.sh makes it), saved as the
// studio saves it. MV_BENCH_DISK_DIR names the folder of the saves (each
// syncs the file and its folder); else /dev/shm, where the rest of the save
// weighs most.
void BM_RatioSaveJobActorThroughOwnLinkToFile(benchmark::State& state)
{
    const char* base = std::getenv("MV_BENCH_DISK_DIR");
    MvBenchFolder folder(base ? base : "/dev/shm", "mv-app-bench-save");
    NullLog log;
    MvSDKStartup(&log, 2);
    {
        MvActor actor;
        if (folder.Path().empty() || MvLoadActorFromFile(actor, MV_BENCH_JOB_ACTOR) != MV_ERROR_SUCCESS)
            state.SkipWithError("no README job's actor: run tools/studio-job.sh build build/studio-pictures");
        else
        {
            const std::string file = folder.Path() + "/Hello.movara";
            const std::string linked = folder.Path() + "/linked.movara";
            MvSaveToFile(actor, file.c_str());
            std::filesystem::create_symlink(file, linked);
            ReportAlternatingRatioWithTimes(
                state, [&] { benchmark::DoNotOptimize(MvSaveToFile(actor, linked.c_str())); },
                [&] { benchmark::DoNotOptimize(MvSaveToFile(actor, file.c_str())); });
        }
    }
    MvSDKShutdown();
}
BENCHMARK(BM_RatioSaveJobActorThroughOwnLinkToFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
