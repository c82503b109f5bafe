// The analysis log carries whole transcripts in one line: delivering a line
// of 400,000 characters against one of 200,000 shows linear time (a ratio
// near 2; copying the line once per character gave 4).

#include <benchmark/benchmark.h>

#include <string>

#include "MvBenchRatio.h"
#include "analysis/records/MvAnalysisLog.h"

using namespace KelbruEnt::Mien;

namespace {

size_t g_delivered = 0;
void Receive(const char16_t* text, int32_t)
{
    g_delivered += std::char_traits<char16_t>::length(text);
}

std::u16string Line(size_t words)
{
    std::u16string line;
    for (size_t i = 0; i < words; ++i)
        line += u"word 50% ";
    return line;
}

void BM_RatioLogLine400kTo200k(benchmark::State& state)
{
    MvAnalysisSetLogCallback(&Receive);
    const std::u16string longer = Line(400000 / 9);
    const std::u16string shorter = Line(200000 / 9);
    ReportAlternatingRatio(state, [&] { MvAnalysisDeliverLog(longer.c_str(), MALL_Information); },
                           [&] { MvAnalysisDeliverLog(shorter.c_str(), MALL_Information); });
    MvAnalysisSetLogCallback(nullptr);
    benchmark::DoNotOptimize(g_delivered);
}
BENCHMARK(BM_RatioLogLine400kTo200k)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
