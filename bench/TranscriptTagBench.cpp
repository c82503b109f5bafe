// Transcript tag parsing and word alignment: a 10,000-word transcript with
// 1,000 curve and event tags against the same words without tags, and the
// same at twice the size to show how the cost grows.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/text/MvTextTagParser.h"
#include "runtime/core/MvMemory.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

namespace {

class RuntimeScope
{
public:
    RuntimeScope() { MvSDKStartup(MvAllocationPolicy(), nullptr, 0); }
    ~RuntimeScope() { MvSDKShutdown(); }
};

// A fixed vocabulary of made-up words, 2 to 9 letters, some capitalised.
std::vector<std::u16string> Vocabulary()
{
    std::vector<std::u16string> words;
    uint32_t state = 12345;
    for (int i = 0; i < 600; ++i)
    {
        state = state * 1103515245u + 12345u;
        const int length = 2 + static_cast<int>((state >> 16) % 8);
        std::u16string word;
        for (int c = 0; c < length; ++c)
        {
            state = state * 1103515245u + 12345u;
            word += static_cast<char16_t>(u'a' + (state >> 16) % 26);
        }
        if (i % 5 == 0)
            word[0] = static_cast<char16_t>(word[0] - u'a' + u'A');
        words.push_back(word);
    }
    return words;
}

struct Transcript
{
    MvWString text;
    MvArray<MvWString> recognised;  // the words upper-cased, as a recogniser gives them
};

// wordCount words; with tags, every tenth word opens a three-word curve or
// event tag pair, alternating: wordCount / 10 tags in all.
Transcript MakeTranscript(int wordCount, bool tagged)
{
    static const std::vector<std::u16string> vocabulary = Vocabulary();
    std::u16string text;
    Transcript transcript;
    uint32_t state = 777;
    int pairs = 0;
    for (int i = 0; i < wordCount; ++i)
    {
        state = state * 1103515245u + 12345u;
        const std::u16string& word = vocabulary[(state >> 16) % vocabulary.size()];
        const bool open = tagged && i % 20 == 0;
        const bool close = tagged && i % 20 == 2;
        if (open)
            text += pairs % 2 == 0 ? u"[jaw TYPE=LT V2=0.8] " : u"{gestures|nod MAGNITUDE=1.5} ";
        text += word;
        text += u' ';
        if (close)
        {
            text += pairs % 2 == 0 ? u"[/jaw] " : u"{/gestures|nod} ";
            ++pairs;
        }
        std::u16string upper = word;
        for (char16_t& c : upper)
            if (c >= u'a' && c <= u'z')
                c = static_cast<char16_t>(c - u'a' + u'A');
        transcript.recognised.PushBack(MvWString(upper.data(), static_cast<uint32_t>(upper.size())));
    }
    transcript.text = MvWString(text.data(), static_cast<uint32_t>(text.size()));
    return transcript;
}

void ParseAndAlign(benchmark::State& state, bool tagged)
{
    RuntimeScope runtime;
    const Transcript transcript = MakeTranscript(static_cast<int>(state.range(0)), tagged);
    for (auto _ : state)
    {
        MvTextTagParser parser(transcript.text);
        parser.AlignTags(transcript.recognised);
        benchmark::DoNotOptimize(parser.GetNumCurveTags());
    }
    MvTextTagParser check(transcript.text);
    check.AlignTags(transcript.recognised);
    state.counters["tags"] = 2.0 * (check.GetNumCurveTags() + check.GetNumEventTags());
    state.counters["status"] = check.GetStatus();
}

void BM_TranscriptWithoutTags(benchmark::State& state)
{
    ParseAndAlign(state, false);
}
void BM_TranscriptWithTags(benchmark::State& state)
{
    ParseAndAlign(state, true);
}

}  // namespace

BENCHMARK(BM_TranscriptWithoutTags)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranscriptWithTags)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
