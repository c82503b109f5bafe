// Transcript language filter benchmarks: the default filter over 10k, 100k
// and 1M characters of text in which every third character is removed, with
// thousands of distinct removed characters. Linear means the ratio of one
// pass over ten times the text to ten passes over the text, alternated in
// one run, stays near 1.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "analysis/records/MvAnalysisLanguageInfo.h"
#include "analysis/text/MvTextFilter.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

using namespace KelbruEnt::Mien;

namespace {

class CoreRuntime
{
public:
    CoreRuntime()
    {
        MvMemoryManager::Startup(MvAllocationPolicy());
        MvClass::Startup();
        MvName::Startup();
    }
    ~CoreRuntime()
    {
        MvName::Shutdown();
        MvClass::Shutdown();
        MvMemoryManager::Shutdown();
    }
};

// Two kept letters, then one of 4,096 CJK characters the filter removes.
MvWString Transcript(uint32_t length)
{
    MvWString text(length);
    for (uint32_t i = 0; i < length; ++i)
        text += i % 3 == 2 ? static_cast<char16_t>(0x4E00 + (i / 3) % 4096) : static_cast<char16_t>(u'a' + i % 26);
    return text;
}

void Filter(const MvWString& text)
{
    benchmark::DoNotOptimize(MvFilterTextByLanguage(text, MvString(kMvDefaultTextFilterPattern)));
}

void BM_LanguageFilter(benchmark::State& state)
{
    CoreRuntime runtime;
    {
        const MvWString text = Transcript(static_cast<uint32_t>(state.range(0)));
        for (auto _ : state)
            Filter(text);
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
}
BENCHMARK(BM_LanguageFilter)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One pass over 10n characters against ten passes over n, alternated.
void BM_RatioLanguageFilterTenfold(benchmark::State& state)
{
    CoreRuntime runtime;
    {
        const uint32_t length = static_cast<uint32_t>(state.range(0));
        const MvWString text = Transcript(length);
        const MvWString tenfold = Transcript(10 * length);
        using Clock = std::chrono::steady_clock;
        Clock::duration measured{};
        Clock::duration baseline{};
        for (auto _ : state)
        {
            const Clock::time_point t0 = Clock::now();
            Filter(tenfold);
            const Clock::time_point t1 = Clock::now();
            for (int i = 0; i < 10; ++i)
                Filter(text);
            const Clock::time_point t2 = Clock::now();
            measured += t1 - t0;
            baseline += t2 - t1;
        }
        state.counters["ratio"] = static_cast<double>(measured.count()) / static_cast<double>(baseline.count());
    }
}
BENCHMARK(BM_RatioLanguageFilterTenfold)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
