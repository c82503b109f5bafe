// Language benchmarks: loading a CMU-sized pronunciation dictionary (time
// and memory) and pronouncing a 10,000-word transcript through it.
//
// The dictionary is the CMU dictionary that pocketsphinx-en-us installs,
// converted to the studio's format (its ARPAbet phones are MOVARA symbols),
// padded with synthetic words to 135,000 entries; without the package it is
// wholly synthetic.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace

BENCHMARK_MAIN();
