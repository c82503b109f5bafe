// Archive benchmarks: loading a 50 MB archive against fread of the same
// file, and MD5 throughput over the same bytes.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvFile.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMD5.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/testing/MvArchiveTestRecord.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvArchiveTestRecord;

namespace {

// Compares loading a large saved record with a raw read of the same file and with hashing its
// bytes. The first benchmark to call ArchiveFixture::Get fills the record, saves it to a temporary
// file and notes the file's size; the rest reuse that file, which is removed at program exit. Each
// benchmark reports bytes per second over the whole file, so the rates can be compared directly.
constexpr uint32_t kNumSamples = 10 * 1024 * 1024;  // 40 MB of floats
constexpr uint32_t kNumBytes = 5 * 1024 * 1024;     // 5 MB of bytes
constexpr uint32_t kNumLabels = 100000;             // ~5 MB of strings

// One saved test archive for the whole run.
class ArchiveFixture
{
public:
    static ArchiveFixture& Get()
    {
        // Built on first use, so the costly save happens once and outside the timed loops, as each
        // benchmark calls Get before its loop.
        static ArchiveFixture fixture;
        return fixture;
    }

    std::string path;
    uint64_t size = 0;

private:
    // The runtime member is constructed before this body runs, so the core is up when the archive
    // classes and the record are used.
    ArchiveFixture() : runtime(0)
    {
        MvArchive::Startup();
        MvNamedObject::StaticClass();
        MvArchiveTestRecord::StaticClass();
        MvArchiveTestRecord record;
        record.samples.Reserve(kNumSamples);
        for (uint32_t i = 0; i < kNumSamples; ++i)
            record.samples.PushBack(static_cast<float>(i) * 0.25f);
        record.bytes.Reserve(kNumBytes);
        // The cast keeps the low 8 bits: i = 9 gives 279, stored as 23. As 31 is odd, the pattern
        // takes all 256 values before it repeats.
        for (uint32_t i = 0; i < kNumBytes; ++i)
            record.bytes.PushBack(static_cast<uint8_t>(i * 31));
        record.labels.Reserve(kNumLabels);
        // The multiplied index makes each label different; the largest, 99,999 * 7,919 =
        // 791,892,081, still fits in 32 bits.
        for (uint32_t i = 0; i < kNumLabels; ++i)
            record.labels.PushBack(MvString(("label_with_some_length_" + std::to_string(i * 7919)).c_str()));
        path = "/tmp/mv_archive_bench_" + std::to_string(::getpid()) + ".movara";
        // Every benchmark here depends on this file, so a failed save ends the program.
        if (MvSaveToFile(record, path.c_str()) != MV_ERROR_SUCCESS)
            std::abort();
        std::FILE* file = std::fopen(path.c_str(), "rb");
        std::fseek(file, 0, SEEK_END);
        size = static_cast<uint64_t>(std::ftell(file));
        std::fclose(file);
    }
    ~ArchiveFixture() { std::remove(path.c_str()); }

    MvTesting::MvScopedCoreRuntime runtime;
};

void BM_FreadWholeFile(benchmark::State& state)
{
    ArchiveFixture& fixture = ArchiveFixture::Get();
    for (auto _ : state)
    {
        std::FILE* file = std::fopen(fixture.path.c_str(), "rb");
        // Allocation and release are inside the timed loop, since a load also has to allocate
        // memory for its data.
        char* buffer = static_cast<char*>(std::malloc(fixture.size));
        benchmark::DoNotOptimize(std::fread(buffer, 1, fixture.size, file));
        std::fclose(file);
        std::free(buffer);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.size));
}
BENCHMARK(BM_FreadWholeFile)->Unit(benchmark::kMillisecond);

void BM_LoadArchiveFromFile(benchmark::State& state)
{
    ArchiveFixture& fixture = ArchiveFixture::Get();
    // Passed on as the load's third argument; the registration runs both settings, 1 and then 0.
    const bool wholeFileFirst = state.range(0) != 0;
    for (auto _ : state)
    {
        // The record is local to the iteration, so each load fills a new one, and its destruction
        // is timed too.
        MvArchiveTestRecord loaded;
        if (MvLoadFromFile(loaded, fixture.path.c_str(), wholeFileFirst) != MV_ERROR_SUCCESS)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded.samples.GetData());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.size));
}
BENCHMARK(BM_LoadArchiveFromFile)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_MD5(benchmark::State& state)
{
    ArchiveFixture& fixture = ArchiveFixture::Get();
    uint32_t length = 0;
    // The file is read before the loop, so disk access does not count towards the hash. The length
    // returned here is also needed to free the block.
    void* block = MvFile::ReadWholeFile(fixture.path.c_str(), length);
    MvString digest;
    for (auto _ : state)
        benchmark::DoNotOptimize(MvMD5HashBuffer(block, length, digest));
    MvFree(block, length);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
}
BENCHMARK(BM_MD5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
