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

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "runtime/core/MvAtomicFileWriter.h"

using namespace KelbruEnt::Mien;

namespace {

bool SaveBytes(const std::string& path, const std::vector<char>& bytes, MvTemporaryKind kind)
{
    return MvAtomicFileWriter::Save(
        path.c_str(), [&](MvAtomicFileWriter& writer) { return writer.Write(bytes.data(), bytes.size()); }, kind);
}

void RatioUnnamedToNamed(benchmark::State& state, const char* base)
{
    MvBenchFolder folder(base, "mv-file-save-bench");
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
