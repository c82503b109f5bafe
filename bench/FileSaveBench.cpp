// Saving through the unnamed temporary (O_TMPFILE, linked in on commit)
// against the named one: the same bytes, alternated in one run, in a folder
// on disk and in one on tmpfs (/dev/shm). Each save syncs the file and its
// folder, so on disk the sync dominates both.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/core/MvAtomicFileWriter.h"

using namespace KelbruEnt::Mien;

namespace {

template <typename Measured, typename Baseline>
void ReportAlternatingRatio(benchmark::State& state, Measured measured, Baseline baseline)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration measuredTime{};
    Clock::duration baselineTime{};
    for (auto _ : state)
    {
        const Clock::time_point t0 = Clock::now();
        measured();
        const Clock::time_point t1 = Clock::now();
        baseline();
        const Clock::time_point t2 = Clock::now();
        measuredTime += t1 - t0;
        baselineTime += t2 - t1;
    }
    state.counters["ratio"] = static_cast<double>(measuredTime.count()) / static_cast<double>(baselineTime.count());
}

// A private folder under base, removed with what is in it.
class BenchFolder
{
public:
    explicit BenchFolder(const char* base)
    {
        std::string pattern = std::string(base) + "/mv-file-save-bench-XXXXXX";
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~BenchFolder()
    {
        if (m_path.empty())
            return;
        ::unlink((m_path + "/unnamed.movara").c_str());
        ::unlink((m_path + "/named.movara").c_str());
        ::rmdir(m_path.c_str());
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

bool SaveBytes(const std::string& path, const std::vector<char>& bytes, MvTemporaryKind kind)
{
    return MvAtomicFileWriter::Save(
        path.c_str(), [&](MvAtomicFileWriter& writer) { return writer.Write(bytes.data(), bytes.size()); }, kind);
}

void RatioUnnamedToNamed(benchmark::State& state, const char* base)
{
    BenchFolder folder(base);
    if (folder.Path().empty())
    {
        state.SkipWithError("no folder for the saves");
        return;
    }
    const std::vector<char> bytes(static_cast<size_t>(state.range(0)), 'm');
    const std::string unnamed = folder.Path() + "/unnamed.movara";
    const std::string named = folder.Path() + "/named.movara";
    SaveBytes(unnamed, bytes, MvTemporaryKind::Unnamed);
    SaveBytes(named, bytes, MvTemporaryKind::Named);
    ReportAlternatingRatio(
        state, [&] { benchmark::DoNotOptimize(SaveBytes(unnamed, bytes, MvTemporaryKind::Unnamed)); },
        [&] { benchmark::DoNotOptimize(SaveBytes(named, bytes, MvTemporaryKind::Named)); });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 2);
}

void BM_RatioUnnamedToNamedTemporaryOnDisk(benchmark::State& state)
{
    const char* base = std::getenv("MV_BENCH_DISK_DIR");
    RatioUnnamedToNamed(state, base ? base : "/var/tmp");
}
BENCHMARK(BM_RatioUnnamedToNamedTemporaryOnDisk)->Arg(4 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_RatioUnnamedToNamedTemporaryOnTmpfs(benchmark::State& state)
{
    RatioUnnamedToNamed(state, "/dev/shm");
}
BENCHMARK(BM_RatioUnnamedToNamedTemporaryOnTmpfs)
    ->Arg(4 << 10)
    ->Arg(1 << 20)
    ->Arg(16 << 20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
