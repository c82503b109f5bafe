// Language benchmarks: loading a CMU-sized pronunciation dictionary (time
// and memory), pronouncing a 10,000-word transcript through it, and how
// loading grows with the size of the file, a rule block included.
//
// The dictionary is the CMU dictionary that pocketsphinx-en-us installs,
// converted to the studio's format (its ARPAbet phones are MOVARA symbols),
// padded with synthetic words to 135,000 entries; without the package it is
// wholly synthetic.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "MvBenchRatio.h"
#include "analysis/languages/MvLanguageManager.h"
#include "analysis/languages/MvPronDict.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr size_t kNumEntries = 135000;
constexpr int kNumTranscriptWords = 10000;
constexpr const char* kCmuDictionary = "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict";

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

struct Dictionary
{
    std::string path;
    std::vector<std::string> words;
    bool fromCmu = false;
};

// word -> pronunciations, from "word(2) PH PH" lines.
std::map<std::string, std::vector<std::string>> ReadCmu()
{
    std::map<std::string, std::vector<std::string>> words;
    std::ifstream in(kCmuDictionary);
    std::string line;
    while (std::getline(in, line))
    {
        const size_t space = line.find(' ');
        if (space == std::string::npos)
            continue;
        std::string word = line.substr(0, space);
        const size_t variant = word.find('(');
        if (variant != std::string::npos)
            word.resize(variant);
        words[word].push_back(line.substr(space + 1));
    }
    return words;
}

// Pronounceable words from consonant-vowel syllables with matching phonemes.
void AddSyntheticWords(std::map<std::string, std::vector<std::string>>& words, size_t count)
{
    static const char* const onsets[][2] = {{"b", "B"}, {"d", "D"}, {"f", "F"}, {"g", "G"}, {"k", "K"},
                                            {"l", "L"}, {"m", "M"}, {"n", "N"}, {"p", "P"}, {"r", "R"},
                                            {"s", "S"}, {"t", "T"}, {"v", "V"}, {"z", "Z"}, {"sh", "SH"},
                                            {"ch", "CH"}, {"th", "TH"}, {"w", "W"}};
    static const char* const vowels[][2] = {{"a", "AE"}, {"e", "EH"}, {"i", "IH"}, {"o", "AA"},
                                            {"u", "AH"}, {"ee", "IY"}, {"oo", "UW"}, {"ai", "EY"}};
    std::mt19937 random(1234);
    while (words.size() < count)
    {
        const int syllables = 1 + static_cast<int>(random() % 4);
        std::string word, pronunciation;
        for (int s = 0; s < syllables; ++s)
        {
            const auto& onset = onsets[random() % (sizeof(onsets) / sizeof(onsets[0]))];
            const auto& vowel = vowels[random() % (sizeof(vowels) / sizeof(vowels[0]))];
            word += std::string(onset[0]) + vowel[0];
            pronunciation += std::string(pronunciation.empty() ? "" : " ") + onset[1] + " " + vowel[1];
        }
        words.emplace(word + "x", std::vector<std::string>{pronunciation + " K S"});
    }
}

const Dictionary& TheDictionary()
{
    static const Dictionary dictionary = [] {
        Dictionary d;
        std::map<std::string, std::vector<std::string>> words = ReadCmu();
        d.fromCmu = !words.empty();
        AddSyntheticWords(words, kNumEntries);
        d.path = "/tmp/mv_bench_cmu_movara.dict";
        std::ofstream out(d.path, std::ios::binary);
        out << "# The CMU pronouncing dictionary in MOVARA symbols\n"
               "MovaraPronDictVer=1\nMovaraPronDictAlphabet=MOVARA\nMovaraProcessingLocale=en_US\n";
        for (const auto& [word, pronunciations] : words)
        {
            out << word << '=';
            for (size_t i = 0; i < pronunciations.size(); ++i)
                out << (i ? ";" : "") << pronunciations[i];
            out << '\n';
            d.words.push_back(word);
        }
        return d;
    }();
    return dictionary;
}

long PeakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_LoadDictionary(benchmark::State& state)
{
    const Dictionary& dictionary = TheDictionary();
    CoreRuntime runtime;
    size_t heapGrowth = 0;
    for (auto _ : state)
    {
        const size_t before = mallinfo2().uordblks;
        MvPronDict* dict = new MvPronDict();
        if (!dict->Load(dictionary.path.c_str()))
            state.SkipWithError("the dictionary did not load");
        heapGrowth = mallinfo2().uordblks - before;
        state.PauseTiming();
        delete dict;
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(dictionary.words.size());
    state.counters["fromCmu"] = dictionary.fromCmu ? 1 : 0;
    state.counters["heapMB"] = static_cast<double>(heapGrowth) / (1024.0 * 1024.0);
    state.counters["peakRssMB"] = static_cast<double>(PeakResidentKb()) / 1024.0;
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Pronounce10000Words(benchmark::State& state)
{
    const Dictionary& dictionary = TheDictionary();
    CoreRuntime runtime;
    MvLanguageManager manager;
    if (!manager.RegisterDictionary(MvString("CMU"), MvString(dictionary.path.c_str())))
        state.SkipWithError("the dictionary did not load");

    // Dictionary words with a few unknown ones, as a transcript would have.
    std::mt19937 random(42);
    std::ostringstream text;
    for (int i = 0; i < kNumTranscriptWords; ++i)
    {
        const std::string& word = dictionary.words[random() % dictionary.words.size()];
        text << (i % 50 == 49 ? std::string("zzunknown") : word) << (i % 12 == 11 ? ". " : " ");
    }
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text.str());
    const MvWString transcript(unicode.getTerminatedBuffer());

    size_t pronounced = 0;
    for (auto _ : state)
    {
        MvArray<MvPronunciationInterchangeEntry> entries;
        manager.Pronounce(MvString("CMU"), transcript, entries, false);
        pronounced = entries.Length();
        benchmark::DoNotOptimize(entries.GetData());
    }
    state.counters["words"] = static_cast<double>(pronounced);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(pronounced));
}
BENCHMARK(BM_Pronounce10000Words)->Unit(benchmark::kMillisecond);

// A dictionary file of the given number of synthetic words and no rule
// block, a rule block of one rule per 20 words (2,000 at most, which keeps it
// within the compiled limit), or the few-hundred-byte block that doubles a
// variable on every line.
class SizedDictionary
{
public:
    enum class Rules
    {
        None,
        Plain,
        Doubling
    };

    SizedDictionary(int words, Rules rules)
        : m_path("/tmp/mv_bench_sized_" + std::to_string(::getpid()) + "_" + std::to_string(words) +
                 (rules == Rules::Doubling ? "_doubling" : "") + ".dict")
    {
        std::ofstream out(m_path, std::ios::binary);
        out << "MovaraPronDictVer=1\nMovaraPronDictAlphabet=MOVARA\nMovaraProcessingLocale=en_US\n";
        if (rules != Rules::None)
            out << "MovaraPronunciationRulesBegin\n";
        if (rules == Rules::Doubling)
        {
            out << "$v0=abcdefgh;\n";
            for (int i = 1; i <= 32; ++i)
                out << "$v" << i << "=$v" << i - 1 << "$v" << i - 1 << ";\n";
        }
        else if (rules == Rules::Plain)
        {
            for (int i = 0; i < words / 20 && i < 2000; ++i)
                out << "q" << 100000 + i << " > b;\n";
        }
        if (rules != Rules::None)
            out << "MovaraPronunciationRulesEnd\n";
        for (int i = 0; i < words; ++i)
            out << "w" << 1000000 + i * 7919 % 1000000 << "x" << i << "=B AE D;B EH D\n";
        out.close();
        std::ifstream in(m_path, std::ios::binary | std::ios::ate);
        m_bytes = static_cast<size_t>(in.tellg());
    }
    ~SizedDictionary() { std::remove(m_path.c_str()); }

    void Load() const
    {
        MvPronDict dict;
        benchmark::DoNotOptimize(dict.Load(m_path.c_str()));
    }
    size_t Bytes() const { return m_bytes; }

private:
    std::string m_path;
    size_t m_bytes = 0;
};

// One load of a dictionary of 10n words against ten loads of one of n words:
// near 1 when loading is linear in the size (the word tree adds a factor of
// log 10n / log n).
void BM_RatioDictionaryLoadTenfold(benchmark::State& state)
{
    CoreRuntime runtime;
    const int words = static_cast<int>(state.range(0));
    const auto rules = static_cast<SizedDictionary::Rules>(state.range(1));
    const SizedDictionary small(words, rules);
    const SizedDictionary large(10 * words, rules);
    ReportAlternatingRatio(
        state, [&] { large.Load(); },
        [&] {
            for (int i = 0; i < 10; ++i)
                small.Load();
        });
    state.counters["bytesSmall"] = static_cast<double>(small.Bytes());
    state.counters["bytesLarge"] = static_cast<double>(large.Bytes());
}
BENCHMARK(BM_RatioDictionaryLoadTenfold)
    ->ArgsProduct({{1000, 10000}, {static_cast<int>(SizedDictionary::Rules::None), static_cast<int>(SizedDictionary::Rules::Plain)}})
    ->ArgNames({"words", "rules"})
    ->Unit(benchmark::kMillisecond);

// The block of doubling variables against a plain dictionary of about the
// same size (a few hundred bytes): near 1 when the block is not expanded.
void BM_RatioDoublingRulesToPlainDictionary(benchmark::State& state)
{
    CoreRuntime runtime;
    const SizedDictionary doubling(4, SizedDictionary::Rules::Doubling);
    const SizedDictionary plain(24, SizedDictionary::Rules::Plain);
    ReportAlternatingRatio(state, [&] { doubling.Load(); }, [&] { plain.Load(); });
    state.counters["bytesDoubling"] = static_cast<double>(doubling.Bytes());
    state.counters["bytesPlain"] = static_cast<double>(plain.Bytes());
}
BENCHMARK(BM_RatioDoublingRulesToPlainDictionary)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
