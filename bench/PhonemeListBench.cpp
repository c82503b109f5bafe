// Phoneme and word list edits against std::vector operations of the same
// size: inserting and removing in the middle, merging silences and splicing
// all take time linear in the list.

#include <benchmark/benchmark.h>

#include <vector>

#include "runtime/animation/MvPhonWordList.h"

using namespace KelbruEnt::Mien;

namespace {

// Times three list edits and two vector operations at the same four sizes and has the library fit
// each to linear growth, so the list's cost per phoneme can be read beside the vector's. MakeList
// builds the input of every list benchmark. The insert and splice runs edit one list over and
// over, so each pass has to leave the phoneme count as it was; the merge run uses up its input and
// needs a fresh copy per pass.
constexpr float kPhonemeLength = 0.05f;

// n phonemes in groups of three (consonant, vowel, silence), a word over
// every consonant and vowel; with doubled silences every silence merges.
MvPhonWordList MakeList(int32_t n, bool doubledSilences)
{
    MvPhonWordList list;
    for (int32_t i = 0; i < n; ++i)
    {
        const int32_t kind = i % 3;
        const MvPhoneme phoneme = kind == 0 ? PHONEME_T : kind == 1 ? PHONEME_AA : PHONEME_SIL;
        const float start = kPhonemeLength * static_cast<float>(i);
        list.AppendPhoneme(phoneme, start, start + kPhonemeLength);
        // The second silence is given the back half of the first one's span. For n = 2500 this
        // adds 833 phonemes, 3333 in all, while the complexity is still reported against 2500.
        if (doubledSilences && kind == 2)
            list.AppendPhoneme(PHONEME_SIL, start + kPhonemeLength * 0.5f, start + kPhonemeLength);
    }
    // In a plain list of 2500 the start 2499 is skipped, as its partner 2500 would lie past the
    // end.
    for (int32_t i = 0; i + 1 < n; i += 3)
        list.GroupPhonemes(MvWString(u"ta"), i, i + 1);
    return list;
}

void BM_PhonWordListInsertRemoveMiddle(benchmark::State& state)
{
    const auto n = static_cast<int32_t>(state.range(0));
    MvPhonWordList list = MakeList(n, false);
    for (auto _ : state)
    {
        list.InsertPhonemeWithDuration(PHONEME_P, kPhonemeLength, n / 2);
        // Removing the index just inserted brings the count back to n, so n - 1 is the last
        // phoneme again.
        list.RemovePhonemeClosingGap(n / 2);
        benchmark::DoNotOptimize(list.GetPhonemeEndTime(n - 1));
    }
    state.SetComplexityN(n);
}

void BM_StdVectorInsertEraseMiddle(benchmark::State& state)
{
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<MvPhonemeEntry> entries(n);
    for (auto _ : state)
    {
        // The first insert outgrows the n entries; erase keeps the capacity, so later passes only
        // shift the back half.
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(n / 2), MvPhonemeEntry{});
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(n / 2));
        benchmark::DoNotOptimize(entries.data());
    }
    state.SetComplexityN(static_cast<int64_t>(n));
}

void BM_PhonWordListMergeSilences(benchmark::State& state)
{
    const auto n = static_cast<int32_t>(state.range(0));
    const MvPhonWordList source = MakeList(n, true);
    for (auto _ : state)
    {
        state.PauseTiming();
        MvPhonWordList list = source;
        state.ResumeTiming();
        list.MergeSilences();
        benchmark::DoNotOptimize(list.GetNumPhonemes());
    }
    state.SetComplexityN(n);
}

// Replaces 300 phonemes in the middle by 300 others.
void BM_PhonWordListSpliceMiddle(benchmark::State& state)
{
    const auto n = static_cast<int32_t>(state.range(0));
    MvPhonWordList list = MakeList(n, false);
    const MvPhonWordList segment = MakeList(300, false);
    for (auto _ : state)
    {
        // Both ends are inclusive: at the smallest size this replaces 1250 to 1549, 300 phonemes
        // for the segment's 300.
        list.Splice(segment, n / 2, n / 2 + 299);
        benchmark::DoNotOptimize(list.GetNumPhonemes());
    }
    state.SetComplexityN(n);
}

void BM_StdVectorCopy(benchmark::State& state)
{
    const auto n = static_cast<size_t>(state.range(0));
    const std::vector<MvPhonemeEntry> entries(n);
    for (auto _ : state)
    {
        std::vector<MvPhonemeEntry> copy = entries;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetComplexityN(static_cast<int64_t>(n));
}

}  // namespace

// The sizes double three times, so a linear edit costs about eight times as much at 20000 as at
// 2500.
BENCHMARK(BM_PhonWordListInsertRemoveMiddle)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN);
BENCHMARK(BM_StdVectorInsertEraseMiddle)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN);
BENCHMARK(BM_PhonWordListMergeSilences)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN);
BENCHMARK(BM_PhonWordListSpliceMiddle)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN);
BENCHMARK(BM_StdVectorCopy)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
