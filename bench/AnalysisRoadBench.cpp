// The analysis road's per-file overheads as ratios of two bodies alternated
// in one run: configuration derivation with a warm run cache against a cold
// one, an audio cache hit against a miss, and one eviction from 1,000
// entries against one from 100.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "analysis/audio/MvAudioFile.h"
#include "console/MvConsole.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "session/MvStudioAnalysisConfigCache.h"
#include "session/MvStudioAudioCache.h"

using namespace KelbruEnt::Mien;

namespace {

// A folder of its own below the temporary folder, with a trailing '/'.
struct BenchFolder
{
    MvBenchFolder folder{std::filesystem::temp_directory_path().string(), "movara-bench"};
    std::string path = folder.Path().empty() ? std::string() : folder.Path() + "/";
};

void WriteText(const std::string& path, const char* text)
{
    if (std::FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fputs(text, file);
        std::fclose(file);
    }
}

void WriteTone(const std::string& path, double seconds)
{
    const int frames = static_cast<int>(seconds * 16000);
    auto* data = new uint8_t[static_cast<size_t>(frames) * 2]();
    MvAudioFile file;
    file.SetBitsPerSample(16);
    file.SetSampleRate(16000);
    file.SetNumChannels(1);
    file.SetNumFrames(frames);
    file.SetData(data);
    file.Save(MvString(path.c_str()));
}

// The console without a view or file: the benchmarks' messages go nowhere.
struct QuietRuntime
{
    QuietRuntime() { MvConsole::Instance()->SetMuted(true); }
    ~QuietRuntime()
    {
        MvStudioAudioCache::Destroy();
        MvConsole::Close();
    }
    MvTesting::MvScopedCoreRuntime core;
};

// 40 audio files in a tree of depth 4, a configuration file in each folder.
void BM_RatioConfigWarmToCold(benchmark::State& state)
{
    QuietRuntime runtime;
    BenchFolder root;
    if (root.path.empty())
    {
        state.SkipWithError("no folder for the files");
        return;
    }
    std::vector<MvString> audio;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 10; ++b)
        {
            const std::string folder = root.path + "v" + std::to_string(a) + "/s" + std::to_string(b) + "/";
            std::filesystem::create_directories(folder);
            WriteText(folder + ".mvanalysis-config", "detectspeech: true\ngroup: Lines # per folder\n");
            audio.push_back(MvString((folder + "take.wav").c_str()));
        }
    WriteText(root.path + ".mvanalysis-config", "audiomin: 0.1\n");
    const MvStudioAnalysisConfigNames names;
    MvStudioAnalysisConfigCache warm(names);
    MvStudioAnalysisConfig out;
    for (const MvString& file : audio)
        warm.Derive(file, out);
    uint64_t coldParses = 0;
    uint64_t uniqueCandidates = 0;
    ReportAlternatingRatio(
        state,
        [&] {
            for (const MvString& file : audio)
                warm.Derive(file, out);
        },
        [&] {
            MvStudioAnalysisConfigCache cold(names);
            for (const MvString& file : audio)
                cold.Derive(file, out);
            coldParses += cold.GetParseCount();
            std::vector<std::string> unique;
            for (const MvString& file : audio)
                for (const MvString& candidate : MvStudioAnalysisConfigCache::GetCandidates(file))
                    unique.emplace_back(candidate.GetData());
            std::sort(unique.begin(), unique.end());
            uniqueCandidates += static_cast<uint64_t>(std::unique(unique.begin(), unique.end()) - unique.begin());
        });
    state.counters["parses_per_unique_candidate"] =
        static_cast<double>(coldParses) / static_cast<double>(uniqueCandidates);
    state.counters["warm_parses"] = warm.GetParseCount();
}
BENCHMARK(BM_RatioConfigWarmToCold)->Unit(benchmark::kMicrosecond);

// A voice line of 10 s: found in the cache against read from disk into a
// cache that has not seen it.
void BM_RatioAudioCacheHitToMiss(benchmark::State& state)
{
    QuietRuntime runtime;
    BenchFolder folder;
    if (folder.path.empty())
    {
        state.SkipWithError("no folder for the files");
        return;
    }
    const std::string path = folder.path + "line.wav";
    WriteTone(path, 10.0);
    const MvString absolute(path.c_str());
    MvStudioAudioCache warm;
    warm.LoadAudio(MvString(), absolute, nullptr);
    ReportAlternatingRatio(
        state,
        [&] {
            const int32_t id = warm.LoadAudio(MvString(), absolute, nullptr);
            warm.Release(id);
            benchmark::DoNotOptimize(id);
        },
        [&] {
            MvStudioAudioCache cold;
            benchmark::DoNotOptimize(cold.LoadAudio(MvString(), absolute, nullptr));
        });
}
BENCHMARK(BM_RatioAudioCacheHitToMiss)->Unit(benchmark::kMicrosecond);

// A full cache of n released entries; each step loads the next file of a
// cycle of n + 1, a miss that evicts the least recently used entry.
struct EvictionCycle
{
    EvictionCycle(const std::string& folder, uint32_t count)
    {
        for (uint32_t i = 0; i <= count; ++i)
        {
            const std::string path = folder + std::to_string(count) + "-" + std::to_string(i) + ".wav";
            WriteTone(path, 0.05);
            files.push_back(MvString(path.c_str()));
        }
        cache.SetLimitBytes(uint64_t{1} << 40);
        for (uint32_t i = 0; i < count; ++i)
            cache.Release(cache.LoadAudio(MvString(), files[i], nullptr));
        cache.SetLimitBytes(cache.GetSize());
        next = count;
    }
    void Step()
    {
        cache.Release(cache.LoadAudio(MvString(), files[next], nullptr));
        next = (next + 1) % files.size();
    }
    MvStudioAudioCache cache;
    std::vector<MvString> files;
    size_t next = 0;
};

void BM_RatioEvictionThousandToHundred(benchmark::State& state)
{
    QuietRuntime runtime;
    BenchFolder folder;
    if (folder.path.empty())
    {
        state.SkipWithError("no folder for the files");
        return;
    }
    EvictionCycle thousand(folder.path, 1000);
    EvictionCycle hundred(folder.path, 100);
    ReportAlternatingRatio(state, [&] { thousand.Step(); }, [&] { hundred.Step(); });
    state.counters["entries_1000"] = thousand.cache.GetEntryCount();
    state.counters["entries_100"] = hundred.cache.GetEntryCount();
}
BENCHMARK(BM_RatioEvictionThousandToHundred)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
