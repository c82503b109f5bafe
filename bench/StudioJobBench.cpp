// The README's job: the windowed step (movara-studio -nosplash -guiexec
// show-studio.mvl, which loads the sample actor, walks through the menus
// and writes one picture per tab) from process start to its last picture
// written, against the headless step alone (the sample script through the
// console launcher, analysis included), alternated in one run. Needs a
// display: run it under xvfb-run -a -s "-screen 0 1600x1200x24".

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Job
{
    fs::path folder;
    fs::path pictures;
    std::vector<std::string> env;
};

pid_t Spawn(const std::vector<std::string>& args, const Job& job)
{
    std::vector<std::string> argText = args;
    std::vector<std::string> envText = job.env;
    std::vector<char*> argv;
    for (std::string& arg : argText)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : envText)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The job runs in its folder, where the sample finds its clip.
    const fs::path before = fs::current_path();
    fs::current_path(job.folder);
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    fs::current_path(before);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        std::abort();
    return pid;
}

int Wait(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

Clock::duration Headless(const Job& job)
{
    const Clock::time_point start = Clock::now();
    if (Wait(Spawn({MV_PROGRAM_FOLDER "/movara-studio-console", MV_SOURCE_ROOT "/samples/hello.mvl"}, job)) != 0)
        std::abort();
    return Clock::now() - start;
}

// To the last tab's picture on disk; the program's own close is not timed.
Clock::duration Windowed(const Job& job)
{
    const fs::path last = job.pictures / "Logs.png";
    fs::remove_all(job.pictures);
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn({MV_PROGRAM_FOLDER "/movara-studio", "-nosplash", "-guiexec",
                             MV_SOURCE_ROOT "/samples/show-studio.mvl"},
                            job);
    int status = 0;
    while (!fs::exists(last))
    {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            std::abort();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const Clock::duration taken = Clock::now() - start;
    if (Wait(pid) != 0)
        std::abort();
    return taken;
}

void BM_RatioWindowedStepToHeadlessJob(benchmark::State& state)
{
    if (!std::getenv("DISPLAY"))
    {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    Job job;
    job.folder = fs::temp_directory_path() / "mv-studio-job-bench";
    fs::remove_all(job.folder);
    fs::create_directories(job.folder / "home");
    fs::create_directories(job.folder / "hello-speech");
    job.pictures = job.folder / "pictures";
    job.env = {"HOME=" + (job.folder / "home").string(), "PATH=/usr/bin:/bin", "GDK_BACKEND=x11",
               "ALSOFT_DRIVERS=null", "MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0",
               "MOVARA_STUDIO_PICTURES=" + job.pictures.string(), std::string("DISPLAY=") + std::getenv("DISPLAY")};
    if (const char* authority = std::getenv("XAUTHORITY"))
        job.env.push_back(std::string("XAUTHORITY=") + authority);
    const std::string transcript = "Hello there. Welcome to Movara Studio.";
    const std::string clip = (job.folder / "hello-speech/Hello.wav").string();
    if (Wait(Spawn({"espeak-ng", "-w", clip, transcript}, job)) != 0)
        std::abort();
    std::ofstream(job.folder / "hello-speech/Hello.txt") << transcript << "\n";
    fs::copy_file(MV_SOURCE_ROOT "/samples/show-studio-walk.py", job.folder / "show-studio-walk.py");
    // The first headless run makes the user folder and the actor.
    Headless(job);

    Clock::duration windowed{};
    Clock::duration headless{};
    for (auto _ : state)
    {
        windowed += Windowed(job);
        headless += Headless(job);
    }
    state.counters["ratio"] = static_cast<double>(windowed.count()) / static_cast<double>(headless.count());
    state.counters["windowed_ms"] =
        std::chrono::duration<double, std::milli>(windowed).count() / static_cast<double>(state.iterations());
    state.counters["headless_ms"] =
        std::chrono::duration<double, std::milli>(headless).count() / static_cast<double>(state.iterations());
    fs::remove_all(job.folder);
}
BENCHMARK(BM_RatioWindowedStepToHeadlessJob)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
