// Relay throughput of the console launcher against cat: the same stand-in
// GUI program writes the same 50 MB once into the launcher's channel and
// once into a pipe read by cat; both outputs go to /dev/null. And the
// launcher's decoder alone against a plain copy of the bytes.

#include <benchmark/benchmark.h>

#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "launcher/MvChannelDecoder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using KelbruEnt::Mien::MvBenchFolder;
using KelbruEnt::Mien::ReportAlternatingRatio;

constexpr size_t kStreamSize = 50u << 20;

// The targets are ratios, and on a shared machine two benchmarks run seconds
// apart see different loads; these run a body and its baseline in turn and
// report the ratio of their summed times.
// What a script run writes: framed messages of every level, now and then a
// progress line with its erasure; or text without a control byte.
std::string MakeStream(bool framed)
{
    std::string stream;
    stream.reserve(kStreamSize + 256);
    const std::string line = "Analyzing speech of the take, phoneme list of the words, curve keys written";
    for (int n = 0; stream.size() < kStreamSize; ++n)
    {
        if (!framed)
        {
            stream += line + " " + std::to_string(n) + "\n";
            continue;
        }
        stream += std::string("\x11") + "wrgy"[n % 4] + "\x12" + line + " " + std::to_string(n) + "\n\x11?\x12";
        if (n % 50 == 0)
            stream += "\x02" "42%\x03\x02\b \b\b \b\b \b\x03";
    }
    stream.resize(kStreamSize);
    return stream;
}

class RelaySetup
{
public:
    explicit RelaySetup(bool framed)
    {
        if (m_folder.Path().empty())
            std::abort();
        m_root = m_folder.Path();
        fs::create_directory(m_root / "app");
        fs::create_directory(m_root / "runtime");
        fs::copy_file(MV_LAUNCHER_PATH, m_root / "app" / "movara-studio-console");
        fs::copy_file(MV_FAKE_STUDIO_PATH, m_root / "app" / "movara-studio");
        std::ofstream(m_root / "stream.bin", std::ios::binary) << MakeStream(framed);
        m_null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    }
    ~RelaySetup()
    {
        ::close(m_null);
    }

    void ThroughLauncher() const
    {
        Wait(Spawn((m_root / "app" / "movara-studio-console").string(), {}, -1, m_null,
                   "connect file:" + (m_root / "stream.bin").string() + " close"));
    }

    void ThroughCat() const
    {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0)
            std::abort();
        const pid_t producer = Spawn((m_root / "app" / "movara-studio").string(), {}, -1, pipe[1],
                                     "stdout-file:" + (m_root / "stream.bin").string());
        ::close(pipe[1]);
        const pid_t cat = Spawn("/bin/cat", {}, pipe[0], m_null, "");
        ::close(pipe[0]);
        Wait(producer);
        Wait(cat);
    }

private:
    pid_t Spawn(const std::string& program, std::vector<std::string> arguments, int input, int output,
                const std::string& plan) const
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (input >= 0)
            posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e)
            env.emplace_back(*e);
        env.push_back("XDG_RUNTIME_DIR=" + (m_root / "runtime").string());
        env.push_back("MV_FAKE_STUDIO_PLAN=" + plan);
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        std::vector<char*> envp;
        for (std::string& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_t pid = -1;
        if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            std::abort();
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    static void Wait(pid_t pid)
    {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::abort();
    }

    MvBenchFolder m_folder{fs::temp_directory_path().string(), "mv-launcher-bench"};
    fs::path m_root;
    int m_null = -1;
};

// Arg 1: framed messages and progress lines; arg 0: plain text.
void BM_RatioLauncherRelayToCat(benchmark::State& state)
{
    RelaySetup setup(state.range(0) != 0);
    ReportAlternatingRatio(state, [&] { setup.ThroughLauncher(); }, [&] { setup.ThroughCat(); });
}
BENCHMARK(BM_RatioLauncherRelayToCat)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The decoder alone on the same streams, against copying them: the part of
// the relay that is the launcher's own work.
void BM_RatioDecodeToCopy(benchmark::State& state)
{
    const std::string stream = MakeStream(state.range(0) != 0);
    const auto* data = reinterpret_cast<const unsigned char*>(stream.data());
    const auto path = state.range(1) != 0 ? KelbruEnt::Mien::MvOutputPath::Console
                                          : KelbruEnt::Mien::MvOutputPath::Redirected;
    std::string out;
    std::string copy;
    out.reserve(2 * stream.size());
    copy.reserve(stream.size());
    ReportAlternatingRatio(
        state,
        [&] {
            KelbruEnt::Mien::MvChannelDecoder decoder(path);
            out.clear();
            // In the pieces one read of the channel takes.
            for (size_t at = 0; at < stream.size(); at += 1 << 20)
                decoder.Decode(data + at, std::min<size_t>(1 << 20, stream.size() - at), out);
            benchmark::DoNotOptimize(out.data());
        },
        [&] {
            copy.assign(stream);
            benchmark::DoNotOptimize(copy.data());
        });
}
// Args: framed, console path.
BENCHMARK(BM_RatioDecodeToCopy)->Args({1, 0})->Args({1, 1})->Args({0, 0})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
