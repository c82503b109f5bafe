// Fault-to-exit time of the crash path (markers, state dumps, the zip of
// the run's logs) with a 10 MB studio log, against copying that log with
// cp; both are a process that ends, run in turn in one loop.

#include <benchmark/benchmark.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "MvBenchFolder.h"
#include "app/MvStudioApp.h"
#include "console/MvLogSDKToFile.h"
#include "runtime/sdk/MvSDK.h"

namespace fs = std::filesystem;
using namespace KelbruEnt::Mien;
using Clock = std::chrono::steady_clock;

namespace {

// A studio log as the console writes it: UTF-16LE lines after a mark.
void WriteStudioLog(const std::string& path, size_t bytes)
{
    std::string data = "\xFF\xFE";
    size_t line = 0;
    // Whole lines are added until the size is reached, so the file can run over by up to one line.
    while (data.size() < bytes)
    {
        const std::string text = "Info: [" + std::to_string(line++) +
                                 "] anim -add -group \"Greetings\" -name \"Wave\"; curve keyed at 0.5 s\r\n";
        for (char c : text)
        {
            // The text is plain ASCII, so a zero high byte after each character makes it UTF-16LE:
            // 'I' becomes 49 00.
            data += c;
            data += '\0';
        }
    }
    std::ofstream(path, std::ios::binary) << data;
}

int64_t Now()
{
    // Whole nanoseconds fit the shared integer through which the child hands over its fault time.
    // On Linux the steady clock is common to all processes, so the parent can subtract the child's
    // stamp from its own.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

void CrashExit(benchmark::State& state)
{
    MvBenchFolder folder(fs::temp_directory_path().string(), "mv-crash-bench");
    const std::string documents = folder.Path() + "/Documents/";
    const std::string log = folder.Path() + "/studio-log.txt";
    WriteStudioLog(log, 10 * 1024 * 1024);
    // Shared and mapped before the fork, so the child's write reaches the parent; an ordinary
    // variable would change in the child's own copy alone.
    auto* faultTime = static_cast<int64_t*>(
        ::mmap(nullptr, sizeof(int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    Clock::duration crash{};
    Clock::duration copy{};
    for (auto _ : state)
    {
        const pid_t child = ::fork();
        if (child == 0)
        {
            MvStudioApp::InitRun(folder.Path(), documents);
            MvStudioApp::CreateUserFolders();
            MvStudioApp::GetCommandLineState().commandLineMode = true;
            const std::string logs = MvStudioApp::GetLogsDirectory();
            // A hard link gives the run its 10 MB log without copying it in each iteration; it
            // needs both paths on one file system.
            fs::create_hard_link(log, logs + MvStudioApp::GetSessionFileName("studio-log.txt"));
            MvSDKStartup(new MvLogSDKToFile(logs + MvStudioApp::GetSessionFileName("sdk-log.txt")), 5);
            ::setenv(kMvTestFaultVariable, "script", 1);
            MvStudioApp::InstallFatalErrorHandler();
            *faultTime = Now();
            MvStudioApp::RaiseTestFault("script");
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        const int64_t exited = Now();
        // Should the fault return, the child leaves with 0; that, or death by a signal, fails here
        // and is not counted as a crash time.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 254)
        {
            state.SkipWithError("the crash path did not end with 254");
            break;
        }
        // Counts from the child's stamp, which leaves the fork and the run's setup out; the copy's
        // time below does include starting cp.
        crash += std::chrono::nanoseconds(exited - *faultTime);

        const std::string target = folder.Path() + "/copy.txt";
        const Clock::time_point start = Clock::now();
        pid_t cp = 0;
        const char* argv[] = {"cp", log.c_str(), target.c_str(), nullptr};
        ::posix_spawnp(&cp, "cp", nullptr, nullptr, const_cast<char**>(argv), environ);
        ::waitpid(cp, &status, 0);
        copy += Clock::now() - start;

        state.PauseTiming();
        // The documents folder is removed after each round, so exactly one non-empty zip must be
        // there, and it is this round's.
        size_t reports = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(documents))
            if (entry.path().extension() == ".zip" && entry.file_size() > 0)
                ++reports;
        if (reports != 1)
        {
            state.SkipWithError("no crash report was kept");
            break;
        }
        // With the target gone, cp creates it anew in the next round instead of overwriting it.
        fs::remove(target);
        fs::remove_all(documents);
        state.ResumeTiming();
    }
    ::munmap(faultTime, sizeof(int64_t));
    // The benchmark's own time also covers the fork and setup, so these counters are the figures
    // to compare; a crash total of 400 ms over 20 iterations reads as 20 ms.
    const double iterations = static_cast<double>(state.iterations());
    state.counters["crash_ms"] = std::chrono::duration<double, std::milli>(crash).count() / iterations;
    state.counters["cp_ms"] = std::chrono::duration<double, std::milli>(copy).count() / iterations;
    state.counters["ratio"] = static_cast<double>(crash.count()) / static_cast<double>(copy.count());
}
BENCHMARK(CrashExit)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
