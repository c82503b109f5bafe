// The studio program: process start to the script's first command (the
// launcher starting movara-studio in command-line mode, with the wait
// before the script shortened by the test-only setting), against starting
// /bin/echo the same way; and the clientspec parse of 10,000 lines against
// splitting the same text into lines.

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

#include "MvBenchRatio.h"
#include "app/MvClientFolderFile.h"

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

}  // namespace

BENCHMARK_MAIN();
