// Scores the recognition wrapper against espeak-ng's own timings: speech is
// synthesised with several voices and rates, aligned with its transcript on
// one thread, and every word start and phone onset is compared with the
// times espeak-ng reports for them. A voiceless stop's phoneme event marks
// its release; its onset is where its closure begins, the start of the
// digital silence espeak-ng writes before the release (its word events mark
// that point too), and onsets are scored against that. A word's event that
// comes at the start of the phoneme before it (espeak-ng links a word-final
// consonant to a word that starts with a vowel, and dates that word from
// it) is replaced by the word's own first phoneme. The figures against the
// raw events are reported beside them. Also reports the real-time factor (thread
// CPU time and wall time over audio time) and the peak memory of the pass,
// with and without the transcript, and the onsets found without it.
//
// mv_recognition_accuracy [--voices en-us,en-us+f3] [--rates 150,210] [--lengths 10,60,180,600] [--text-only]
//                         [--repeat 3] [--faint-pauses 45]
// mv_recognition_accuracy --files LIST [--join 2,5,9]
//
// Each case runs in a child process so that its peak memory is its own.
//
// --files scores transcript confidences on recorded clips instead: LIST
// holds one clip a line, a WAV or raw 16 kHz 16-bit mono file, a tab and its
// transcript. Each clip is aligned with its own transcript, with the next
// clip's, and with its own words rotated by a quarter and by a half; --join
// also makes clips of that many consecutive clips end to end (their
// transcripts joined) and scores them the same way.

#include <espeak-ng/speak_lib.h>
#include <libresample.h>
#include <unicode/unistr.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/recognition/MvEnginePhoneSet.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

using namespace KelbruEnt::Mien;

namespace {

// Varied sentences without numbers or hyphens, so espeak-ng's words are the
// transcript's words.
const char* kSentences[] = {
    "the quick brown fox jumps over the lazy dog",
    "we analyse recorded speech into timed words and phonemes",
    "every animation begins with a line of dialogue and a transcript",
    "she sells sea shells by the sea shore in the early morning",
    "the studio turns these sounds into curves on the face of a character",
    "a gentle breeze moved through the tall grass near the river",
    "nobody expected the old bridge to hold the weight of the truck",
    "please remember to close the window before you leave the house",
    "the children laughed as the puppy chased its own tail",
    "our captain ordered the crew to lower the sails at once",
    "thunder rolled across the valley while the farmers gathered hay",
    "he poured a cup of hot coffee and opened the morning paper",
    "the museum keeps a collection of ancient maps and coins",
    "my sister plays the violin in a small orchestra downtown",
    "they built a wooden cabin at the edge of the forest",
    "light travels much faster than sound through the air",
    "the engineer checked every bolt on the wheel twice",
    "would you like some bread with your soup this evening",
    "the garden was full of roses tulips and bright yellow daisies",
    "after the storm the streets were covered with broken branches",
    "the teacher asked the students to read the first chapter aloud",
    "a flock of geese flew south over the frozen lake",
    "the detective found a muddy footprint beside the back door",
    "fresh vegetables taste better when they come straight from the field",
    "the train to the coast leaves the station every hour",
    "she wrapped the present in blue paper and tied it with a ribbon",
    "the mountain path was steep narrow and covered with loose stones",
    "his grandfather told stories about sailing around the world",
    "the baker rises early to prepare the bread for the village",
    "we watched the sun go down behind the distant hills",
    "the library will stay open late during the exam season",
    "a small boat drifted slowly toward the sandy beach",
};

struct TimedUnit
{
    std::string text;  // word text or IPA phoneme
    double start = 0;  // seconds
    // Words: the index of the first phoneme event after the word's, and
    // whether the word's event came at the start of the sounding phoneme
    // before it.
    size_t firstPhoneme = 0;
    bool atPhonemeBefore = false;
};

struct Sink
{
    const char* text = nullptr;
    std::vector<short> samples;
    std::vector<TimedUnit> words;
    std::vector<TimedUnit> phonemes;
};

Sink* g_sink = nullptr;
bool g_textOnly = false;  // --text-only: skip the pass without the transcript
int g_repeat = 1;          // --repeat: runs of each timed pass, the least time kept
// --faint-pauses: the synthesiser's silences of 64 ms and more inside the
// speech hold faint noise of this level (dB RMS) and the clip's padding is
// digital silence, as some synthesisers write; 0 for the usual noise floor.
double g_faintPauses = 0;

int Receive(short* wave, int count, espeak_EVENT* events)
{
    if (wave && count > 0)
        g_sink->samples.insert(g_sink->samples.end(), wave, wave + count);
    for (; events && events->type != espeakEVENT_LIST_TERMINATED; ++events)
    {
        const double at = events->audio_position / 1000.0;
        if (events->type == espeakEVENT_WORD)
            g_sink->words.push_back({std::string(g_sink->text + events->text_position - 1,
                                                  static_cast<size_t>(events->length)),
                                     at, g_sink->phonemes.size(),
                                     !g_sink->phonemes.empty() && g_sink->phonemes.back().start == at &&
                                         !g_sink->phonemes.back().text.empty()});
        else if (events->type == espeakEVENT_PHONEME)
            g_sink->phonemes.push_back({std::string(events->id.string, strnlen(events->id.string, 8)), at});
    }
    return 0;
}

struct Clip
{
    std::vector<int16_t> samples;  // 16000 Hz
    std::u16string transcript;
    std::vector<TimedUnit> words;
    std::vector<double> wordEventStarts;  // as espeak-ng's events say
    std::vector<int32_t> phoneIds;  // MvPhoneme ids of espeak-ng's phonemes
    std::vector<double> phoneStarts;     // voiceless stops at their closure
    std::vector<double> phoneEventStarts;  // as espeak-ng's events say
};

bool IsVoicelessStop(const MvString& phone)
{
    return phone == "P" || phone == "T" || phone == "K" || phone == "CH";
}

// Where the closure before a release at `at` seconds begins: the start of
// the run of exact zeros that ends there, when it is as long as a closure
// (a longer run is a pause, and the closure cannot be told from it).
double ClosureStart(const std::vector<short>& samples, int sampleRate, double at)
{
    constexpr double kShortest = 0.008;
    constexpr double kLongest = 0.150;
    // espeak-ng reports positions in whole milliseconds: the run may end
    // a little either side of the event. Single zeros in the burst are
    // crossings, not a closure.
    const size_t slack = static_cast<size_t>(0.003 * sampleRate);
    const size_t shortest = static_cast<size_t>(kShortest * sampleRate);
    const size_t event = std::min(static_cast<size_t>(at * sampleRate), samples.size());
    size_t begin = 0, end = 0;
    for (size_t e = std::min(event + slack, samples.size()); e > 0 && e + slack >= event; --e)
    {
        if (samples[e - 1] != 0)
            continue;
        size_t b = e;
        while (b > 0 && samples[b - 1] == 0)
            --b;
        if (e - b >= shortest)
        {
            begin = b;
            end = e;
            break;
        }
        e = b + 1;  // past this short run
    }
    const double length = static_cast<double>(end - begin) / sampleRate;
    if (begin == 0 || length > kLongest)
        return at;
    return static_cast<double>(begin) / sampleRate;
}

Sink Speak(const std::string& text)
{
    Sink sink;
    sink.text = text.c_str();
    g_sink = &sink;
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    g_sink = nullptr;
    sink.text = nullptr;
    return sink;
}

// Per phoneme event, how long the closure before it lasts (voiceless
// stops; 0 for every other phoneme).
std::vector<double> ClosureLengths(const Sink& sink, int sampleRate)
{
    std::vector<double> lengths;
    for (const TimedUnit& p : sink.phonemes)
    {
        MvArray<MvString> phones;
        const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(p.text);
        const MvWString symbols(reinterpret_cast<const char16_t*>(wide.getBuffer()),
                                static_cast<uint32_t>(wide.length()));
        MvIpaToEnginePhones(symbols.GetData(), phones);
        const bool stop = !phones.IsEmpty() && IsVoicelessStop(phones[0]);
        lengths.push_back(stop ? p.start - ClosureStart(sink.samples, sampleRate, p.start) : 0.0);
    }
    return lengths;
}

// Sentences until the clip is at least `seconds` long; the samples are then
// cut at the end of the last whole sentence that fits, and quiet pads the rest.
Clip Synthesize(const std::string& voice, int rate, int seconds)
{
    static const int sampleRate = espeak_Initialize(
        AUDIO_OUTPUT_SYNCHRONOUS, 500, nullptr,
        espeakINITIALIZE_DONT_EXIT | espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_PHONEME_IPA);
    espeak_SetSynthCallback(&Receive);

    // Enough text, then only the sentences that end before the clip's end.
    std::vector<std::string> sentences;
    const size_t count = sizeof(kSentences) / sizeof(kSentences[0]);
    const double wordsPerSecond = rate / 60.0;
    size_t needed = static_cast<size_t>(seconds * wordsPerSecond / 8.0) + 4;
    for (size_t i = 0; i < needed; ++i)
        sentences.push_back(kSentences[(i * 7 + i / count) % count]);

    espeak_SetVoiceByName(voice.c_str());
    espeak_SetParameter(espeakRATE, rate, 0);

    Clip clip;
    std::vector<float> all;
    std::string transcript;
    const double factor = 16000.0 / sampleRate;
    double offset = 0.3;  // leading quiet
    // Per scored phoneme: its sentence and its event there, so that a
    // variant's closures can be taken from its base voice afterwards.
    struct Scored
    {
        size_t sentence;
        size_t event;
    };
    std::vector<Scored> scored;
    std::vector<size_t> eventCounts;
    for (size_t i = 0; i < sentences.size(); ++i)
    {
        const std::string& sentence = sentences[i];
        const Sink sink = Speak(sentence + ".");
        const double length = sink.samples.size() / static_cast<double>(sampleRate);
        if (offset + length + 0.3 > seconds)
            break;
        const std::vector<double> closures = ClosureLengths(sink, sampleRate);
        eventCounts.push_back(sink.phonemes.size());
        const size_t firstScored = scored.size();
        const size_t firstWord = clip.words.size();
        for (const TimedUnit& w : sink.words)
            if (!w.text.empty())  // espeak-ng also marks the sentence's end
            {
                clip.words.push_back({w.text, w.start + offset, w.firstPhoneme, w.atPhonemeBefore});
                clip.wordEventStarts.push_back(w.start + offset);
            }
        for (size_t k = 0; k < sink.phonemes.size(); ++k)
        {
            const TimedUnit& p = sink.phonemes[k];
            MvArray<MvString> phones;
            const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(p.text);
            const MvWString symbols(reinterpret_cast<const char16_t*>(wide.getBuffer()),
                                    static_cast<uint32_t>(wide.length()));
            MvIpaToEnginePhones(symbols.GetData(), phones);
            if (phones.IsEmpty())
                continue;
            MvAnalysisFonixSymbolPair pair{};
            if (!MvEnginePhoneToSymbolPair(phones[0].GetData(), pair))
                continue;
            const int32_t id = MvAnalysisFonixMapPhoneme(pair);
            if (id == 0)
                continue;
            clip.phoneIds.push_back(id);
            clip.phoneEventStarts.push_back(p.start + offset);
            clip.phoneStarts.push_back(p.start - closures[k] + offset);
            scored.push_back({i, k});
        }
        // From here on a word's firstPhoneme is the index of its first
        // scored phoneme, or past them all.
        for (size_t w = firstWord; w < clip.words.size(); ++w)
        {
            size_t j = firstScored;
            while (j < scored.size() && scored[j].event < clip.words[w].firstPhoneme)
                ++j;
            clip.words[w].firstPhoneme = j < scored.size() ? j : SIZE_MAX;
        }
        all.insert(all.end(), sink.samples.begin(), sink.samples.end());
        transcript += sentence + ". ";
        offset += length;
    }

    // A voice variant may breathe into its closures; its base voice keeps
    // the same timing with silent closures. Spoken after the variant, so
    // that the variant's speech is as it always was.
    if (voice.find('+') != std::string::npos)
    {
        espeak_SetVoiceByName(voice.substr(0, voice.find('+')).c_str());
        espeak_SetParameter(espeakRATE, rate, 0);
        std::vector<std::vector<double>> closures;
        for (size_t i = 0; i < eventCounts.size(); ++i)
        {
            closures.push_back(ClosureLengths(Speak(sentences[i] + "."), sampleRate));
            if (closures.back().size() != eventCounts[i])
                closures.back().clear();  // not the same phonemes: keep the variant's own
        }
        for (size_t j = 0; j < scored.size(); ++j)
            if (!closures[scored[j].sentence].empty())
                clip.phoneStarts[j] = clip.phoneEventStarts[j] - closures[scored[j].sentence][scored[j].event];
    }
    // A word's event that comes at the start of the phoneme before it (a
    // word-final consonant linked to the next word) dates the word from that
    // phoneme: the word starts at its own first phoneme. After a pause the
    // event stays: the word's onset begins there.
    for (TimedUnit& w : clip.words)
        if (w.atPhonemeBefore && w.firstPhoneme != SIZE_MAX)
            w.start = clip.phoneStarts[w.firstPhoneme];
    std::vector<float> out(static_cast<size_t>(all.size() * factor) + 256);
    void* resampler = resample_open(1, factor, factor);
    int used = 0;
    const int produced = resample_process(resampler, factor, all.data(), static_cast<int>(all.size()), 1, &used,
                                          out.data(), static_cast<int>(out.size()));
    resample_close(resampler);

    // A faint noise floor as a microphone has, around and under the speech.
    uint32_t noise = 12345;
    auto floorSample = [&] {
        noise = noise * 1103515245u + 12345u;
        return g_faintPauses > 0 ? 0 : static_cast<int32_t>((noise >> 16) % 21) - 10;
    };
    if (g_faintPauses > 0)
    {
        // Uniform noise of the given RMS in each long enough silent run.
        const double amplitude = std::sqrt(3.0) * std::pow(10.0, g_faintPauses / 20.0);
        const size_t shortest = static_cast<size_t>(0.064 * 16000);
        uint32_t faint = 777;
        for (size_t i = 0; i < static_cast<size_t>(produced);)
        {
            size_t e = i;
            while (e < static_cast<size_t>(produced) && std::fabs(out[e]) < 1.0f)
                ++e;
            if (e - i >= shortest)
                for (size_t k = i; k < e; ++k)
                {
                    faint = faint * 1103515245u + 12345u;
                    out[k] = static_cast<float>(amplitude * (((faint >> 8) & 0xFFFF) / 32767.5 - 1.0));
                }
            i = e > i ? e : i + 1;
        }
    }
    const size_t total = static_cast<size_t>(seconds) * 16000;
    clip.samples.reserve(total);
    for (size_t i = 0; i < static_cast<size_t>(0.3 * 16000); ++i)
        clip.samples.push_back(static_cast<int16_t>(floorSample()));
    for (int i = 0; i < produced && clip.samples.size() < total; ++i)
    {
        const float v = out[static_cast<size_t>(i)] + static_cast<float>(floorSample());
        clip.samples.push_back(static_cast<int16_t>(v > 32767.f ? 32767 : v < -32768.f ? -32768 : v));
    }
    while (clip.samples.size() < total)
        clip.samples.push_back(static_cast<int16_t>(floorSample()));
    clip.transcript.assign(transcript.begin(), transcript.end());
    return clip;
}

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Resets the peak resident size to the current one (Linux 4.0 and later).
void ResetPeakMemory()
{
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w"))
    {
        std::fputs("5", f);
        std::fclose(f);
    }
}

double PeakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Narrow(const std::u16string& s)
{
    std::string out;
    for (char16_t c : s)
        out += static_cast<char>(c < 128 ? c : '?');
    return out;
}

bool IsVowel(int32_t id) { return id >= 34; }

// Onset pairs of two phone sequences, matched by an edit-distance alignment
// in which equal phones cost nothing and phones of the same broad class
// (vowel or consonant) little; only such pairs are compared.
std::vector<double> OnsetErrors(const std::vector<int32_t>& trueIds, const std::vector<double>& trueStarts,
                                const std::vector<int32_t>& ids, const std::vector<double>& starts)
{
    const size_t n = trueIds.size(), m = ids.size();
    std::vector<std::vector<int>> cost(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = 0; i <= n; ++i)
        cost[i][0] = static_cast<int>(i) * 2;
    for (size_t j = 0; j <= m; ++j)
        cost[0][j] = static_cast<int>(j) * 2;
    auto substitution = [&](size_t i, size_t j) {
        if (trueIds[i] == ids[j])
            return 0;
        return IsVowel(trueIds[i]) == IsVowel(ids[j]) ? 1 : 5;
    };
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j)
            cost[i][j] = std::min({cost[i - 1][j - 1] + substitution(i - 1, j - 1), cost[i - 1][j] + 2,
                                   cost[i][j - 1] + 2});
    std::vector<double> errors;
    size_t i = n, j = m;
    while (i > 0 && j > 0)
    {
        const int s = substitution(i - 1, j - 1);
        if (cost[i][j] == cost[i - 1][j - 1] + s)
        {
            if (s <= 1)
                errors.push_back(trueStarts[i - 1] - starts[j - 1]);
            --i;
            --j;
        }
        else if (cost[i][j] == cost[i - 1][j] + 2)
            --i;
        else
            --j;
    }
    return errors;
}

double Within(const std::vector<double>& errors, double limit)
{
    if (errors.empty())
        return 0.0;
    return 100.0 * std::count_if(errors.begin(), errors.end(), [&](double e) { return std::fabs(e) <= limit; }) /
           static_cast<double>(errors.size());
}

// The median signed error (true minus found), in milliseconds.
double MedianMs(std::vector<double> errors)
{
    if (errors.empty())
        return 0.0;
    std::nth_element(errors.begin(), errors.begin() + static_cast<std::ptrdiff_t>(errors.size() / 2), errors.end());
    return 1000.0 * errors[errors.size() / 2];
}

struct CaseResult
{
    double rtfCpuText = 0, rtfWallText = 0, memText = 0;
    double rtfCpuFree = 0, rtfWallFree = 0, memFree = 0;
    int wordsTrue = 0, wordsPlaced = 0, resultCode = 0, confidence = -1;
    double word50 = 0, phone20 = 0, phone50 = 0;
    double eventWord50 = 0, eventPhone20 = 0, eventPhone50 = 0;  // against the raw events
    int phonesCompared = 0;
    // Without the transcript: onsets of the phones the loop found that
    // match the spoken ones, and how many matched.
    double freePhone20 = 0, freePhone50 = 0;
    int freePhonesCompared = 0;
    int wrongCode = 0, wrongWords = 0, wrongConfidence = -1;
    double wordBias = 0, phoneBias = 0;  // median true minus found, ms
    double memWrong = 0;
};

std::u16string DataFile()
{
    std::string path;
    if (const char* env = std::getenv("MV_ANALYSIS_DATA_FILE"))
        path = env;
    else
    {
        char exe[4096] = {};
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
        path = std::string(exe, n > 0 ? static_cast<size_t>(n) : 0);
        path = path.substr(0, path.rfind('/')) + "/../MovaraAnalysisData.dat";
    }
    return std::u16string(path.begin(), path.end());
}

// The phonemes of the last pass, silence left out.
void ReadPhonemes(std::vector<int32_t>& ids, std::vector<double>& starts)
{
    int32_t phonemes = 0;
    MvAnalysisFonixGetNumPhonemes(phonemes);
    for (int32_t i = 0; i < phonemes; ++i)
    {
        int32_t id = 0, confidence = 0;
        double start = 0, end = 0;
        MvAnalysisFonixGetPhonemeInfo(i, id, start, end, confidence);
        if (id == 0)
            continue;
        ids.push_back(id);
        starts.push_back(start);
    }
}

struct PassTimes
{
    int32_t result = 0;
    double cpu = 0, wall = 0;  // percent of the audio's length
    double memory = 0;         // MiB
};

// Runs a pass --repeat times (a pass gives the same result each time) and
// keeps its least CPU and wall time: on a shared machine the others' load
// only ever adds to a run's time.
template <typename Pass>
PassTimes TimePass(double audioSeconds, Pass pass)
{
    PassTimes times;
    for (int i = 0; i < g_repeat; ++i)
    {
        ResetPeakMemory();
        MvAnalysisFonixFreeResults();
        const double cpu = ThreadSeconds();
        const auto wall = std::chrono::steady_clock::now();
        times.result = pass();
        const double cpuPercent = 100.0 * (ThreadSeconds() - cpu) / audioSeconds;
        const double wallPercent =
            100.0 * std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count() / audioSeconds;
        times.cpu = i == 0 ? cpuPercent : std::min(times.cpu, cpuPercent);
        times.wall = i == 0 ? wallPercent : std::min(times.wall, wallPercent);
        times.memory = PeakMemoryMiB();
    }
    return times;
}

CaseResult RunCase(const std::string& voice, int rate, int seconds)
{
    CaseResult r;
    MvMemoryManager::Startup(MvAllocationPolicy());
    MvClass::Startup();
    MvName::Startup();
    if (MvAnalysisFonixStartup(DataFile().c_str()) != 0)
    {
        r.resultCode = -1;
        return r;
    }
    MvAnalysisFonixSetAudioMax(static_cast<float>(seconds) + 10.0f);
    const Clip clip = Synthesize(voice, rate, seconds);
    const double audioSeconds = clip.samples.size() / 16000.0;
    const uint32_t count = static_cast<uint32_t>(clip.samples.size());

    // With the transcript.
    const PassTimes text = TimePass(audioSeconds, [&] {
        return MvAnalysisFonixAnalyze(16, 16000, 1, count, clip.samples.data(),
                                      static_cast<int32_t>(clip.transcript.size()), clip.transcript.data(), 0, true);
    });
    r.resultCode = text.result;
    r.rtfCpuText = text.cpu;
    r.rtfWallText = text.wall;
    r.memText = text.memory;

    std::vector<int32_t> ids;
    std::vector<double> starts;
    ReadPhonemes(ids, starts);
    std::vector<TimedUnit> words;
    int32_t wordCount = 0;
    MvAnalysisFonixGetNumWords(wordCount);
    for (int32_t i = 0; i < wordCount; ++i)
    {
        char16_t text[128];
        double start = 0, end = 0;
        if (MvAnalysisFonixGetWordInfo(i, 128, text, start, end) == 0)
            words.push_back({Lower(Narrow(text)), start});
    }
    MvAnalysisFonixGetUtteranceConfidence(r.confidence);

    // Words in order: each true word is found at or after the last match.
    r.wordsTrue = static_cast<int>(clip.words.size());
    std::vector<double> wordErrors, eventWordErrors;
    size_t next = 0;
    for (size_t i = 0; i < clip.words.size(); ++i)
    {
        const TimedUnit& w = clip.words[i];
        const std::string text = Lower(w.text);
        for (size_t k = next; k < words.size() && k < next + 3; ++k)
            if (words[k].text == text)
            {
                wordErrors.push_back(w.start - words[k].start);
                eventWordErrors.push_back(clip.wordEventStarts[i] - words[k].start);
                next = k + 1;
                ++r.wordsPlaced;
                break;
            }
    }
    r.word50 = Within(wordErrors, 0.050);
    r.eventWord50 = Within(eventWordErrors, 0.050);

    // Without the transcript.
    std::vector<int32_t> freeIds;
    std::vector<double> freeStarts;
    if (!g_textOnly)
    {
        const PassTimes free = TimePass(audioSeconds, [&] {
            return MvAnalysisFonixAnalyze(16, 16000, 1, count, clip.samples.data(), 0, nullptr, 0, true);
        });
        r.rtfCpuFree = free.cpu;
        r.rtfWallFree = free.wall;
        r.memFree = free.memory;
        ReadPhonemes(freeIds, freeStarts);
    }

    // A wrong transcript: the same words, each moved five places on.
    {
        std::vector<std::string> spoken;
        for (const TimedUnit& w : clip.words)
            if (!w.text.empty())
                spoken.push_back(w.text);
        std::u16string moved;
        for (size_t i = 0; i < spoken.size(); ++i)
        {
            const std::string& w = spoken[(i + 5) % spoken.size()];
            moved += std::u16string(w.begin(), w.end()) + u" ";
        }
        ResetPeakMemory();
        MvAnalysisFonixFreeResults();
        r.wrongCode = MvAnalysisFonixAnalyze(16, 16000, 1, count, clip.samples.data(),
                                             static_cast<int32_t>(moved.size()), moved.data(), 0, true);
        MvAnalysisFonixGetNumWords(r.wrongWords);
        MvAnalysisFonixGetUtteranceConfidence(r.wrongConfidence);
        r.memWrong = PeakMemoryMiB();
    }

    MvAnalysisFonixFreeResults();
    MvAnalysisFonixShutdown();

    // Scored last: the matching's table is large on long clips and is the
    // tool's, not the passes' memory.
    const std::vector<double> onsetErrors = OnsetErrors(clip.phoneIds, clip.phoneStarts, ids, starts);
    r.phonesCompared = static_cast<int>(onsetErrors.size());
    r.phone20 = Within(onsetErrors, 0.020);
    r.phone50 = Within(onsetErrors, 0.050);
    const std::vector<double> eventErrors = OnsetErrors(clip.phoneIds, clip.phoneEventStarts, ids, starts);
    r.eventPhone20 = Within(eventErrors, 0.020);
    r.eventPhone50 = Within(eventErrors, 0.050);
    if (!freeIds.empty())
    {
        const std::vector<double> freeErrors = OnsetErrors(clip.phoneIds, clip.phoneStarts, freeIds, freeStarts);
        r.freePhone20 = Within(freeErrors, 0.020);
        r.freePhone50 = Within(freeErrors, 0.050);
        r.freePhonesCompared = static_cast<int>(freeErrors.size());
    }
    r.wordBias = MedianMs(wordErrors);
    r.phoneBias = MedianMs(onsetErrors);
    return r;
}

const char kUsage[] =
    "mv_recognition_accuracy [--voices en-us,en-us+f3,en-gb-x-rp] [--rates 150,210] [--lengths 10,60,180,600]\n"
    "                        [--text-only] [--repeat N] [--faint-pauses DB]\n"
    "mv_recognition_accuracy --files LIST [--join 2,5,9]\n"
    "\n"
    "Synthesises speech with espeak-ng and scores the alignment with its transcript against espeak-ng's\n"
    "timings (word starts, phone onsets), the CPU and wall time over the audio's length and the peak\n"
    "memory, with and without the transcript (--text-only: with it only); --repeat times each pass N times\n"
    "and keeps the least; --faint-pauses writes the synthesiser's longer silences as faint noise of that\n"
    "level inside digitally silent padding.\n"
    "--files scores transcript confidences on recorded clips (a WAV or raw 16 kHz file, a tab, its\n"
    "transcript, one a line): the right transcript, another clip's, its words rotated by a quarter and\n"
    "by a half; --join also scores clips made of that many listed clips end to end.\n";

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}


// 16-bit mono samples at 16 kHz from a WAV file (any rate, first channel) or
// a raw file; empty when unreadable.
std::vector<int16_t> ReadClip(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u16 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
    };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    size_t data = 0, size = bytes.size();
    uint32_t rate = 16000, channels = 1;
    if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0)
    {
        size = 0;
        for (size_t at = 12; at + 8 <= bytes.size();)
        {
            const uint32_t length = u32(at + 4);
            if (bytes.compare(at, 4, "fmt ") == 0 && at + 24 <= bytes.size())
            {
                channels = std::max(1u, u16(at + 10));
                rate = u32(at + 12);
                if (u16(at + 22) != 16)
                    return {};
            }
            else if (bytes.compare(at, 4, "data") == 0)
            {
                data = at + 8;
                size = std::min<size_t>(length, bytes.size() - data);
                break;
            }
            at += 8 + length + (length & 1);
        }
    }
    std::vector<float> samples;
    for (size_t at = data; at + 2 * channels <= data + size; at += 2 * channels)
        samples.push_back(static_cast<float>(static_cast<int16_t>(u16(at))));
    std::vector<int16_t> out;
    if (rate == 16000)
    {
        out.assign(samples.begin(), samples.end());
        return out;
    }
    const double factor = 16000.0 / rate;
    std::vector<float> resampled(static_cast<size_t>(samples.size() * factor) + 256);
    void* resampler = resample_open(1, factor, factor);
    int used = 0;
    const int produced = resample_process(resampler, factor, samples.data(), static_cast<int>(samples.size()), 1,
                                          &used, resampled.data(), static_cast<int>(resampled.size()));
    resample_close(resampler);
    for (int i = 0; i < produced; ++i)
        out.push_back(static_cast<int16_t>(std::clamp(resampled[static_cast<size_t>(i)], -32768.f, 32767.f)));
    return out;
}

struct ListedClip
{
    std::string name;
    std::vector<int16_t> samples;
    std::vector<std::string> words;
};

std::u16string Joined(const std::vector<std::string>& words, size_t rotation)
{
    std::u16string text;
    for (size_t i = 0; i < words.size(); ++i)
    {
        const std::string& w = words[(i + rotation) % words.size()];
        text += std::u16string(w.begin(), w.end()) + u" ";
    }
    return text;
}

// The confidence of one alignment, run in a child process; -1 for one that
// failed or placed no word.
int Confidence(const std::vector<int16_t>& samples, const std::u16string& text)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -2;
    const pid_t child = fork();
    if (child == 0)
    {
        close(fds[0]);
        MvMemoryManager::Startup(MvAllocationPolicy());
        MvClass::Startup();
        MvName::Startup();
        int32_t confidence = -2;
        if (MvAnalysisFonixStartup(DataFile().c_str()) == 0)
        {
            MvAnalysisFonixSetAudioMax(static_cast<float>(samples.size()) / 16000.0f + 10.0f);
            int32_t words = 0;
            if (MvAnalysisFonixAnalyze(16, 16000, 1, static_cast<uint32_t>(samples.size()), samples.data(),
                                       static_cast<int32_t>(text.size()), text.data(), 0, true) == 0 &&
                MvAnalysisFonixGetNumWords(words) == 0 && words > 0)
                MvAnalysisFonixGetUtteranceConfidence(confidence);
            else
                confidence = -1;
        }
        if (write(fds[1], &confidence, sizeof(confidence)) != static_cast<ssize_t>(sizeof(confidence)))
            _exit(1);
        _exit(0);
    }
    close(fds[1]);
    int32_t confidence = -2;
    if (read(fds[0], &confidence, sizeof(confidence)) != static_cast<ssize_t>(sizeof(confidence)))
        confidence = -2;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return confidence;
}

int ScoreFiles(const std::string& list, const std::vector<std::string>& joins)
{
    std::vector<ListedClip> clips;
    std::ifstream in(list);
    std::string line;
    while (std::getline(in, line))
    {
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        ListedClip clip;
        clip.name = line.substr(0, tab);
        clip.samples = ReadClip(clip.name);
        std::stringstream words(Lower(line.substr(tab + 1)));
        std::string word;
        while (words >> word)
            clip.words.push_back(word);
        if (clip.samples.empty() || clip.words.empty())
        {
            std::printf("unreadable: %s\n", clip.name.c_str());
            continue;
        }
        clip.name = clip.name.substr(clip.name.rfind('/') + 1);
        clips.push_back(std::move(clip));
    }
    const size_t listed = clips.size();
    for (const std::string& join : joins)
    {
        const size_t n = static_cast<size_t>(std::max(2, std::atoi(join.c_str())));
        for (size_t first = 0; n <= listed && first < listed; first += n)
        {
            ListedClip joined;
            joined.name = "joined";
            for (size_t k = 0; k < n; ++k)
            {
                const ListedClip& part = clips[(first + k) % listed];
                joined.name += (k ? "+" : ":") + part.name;
                joined.samples.insert(joined.samples.end(), part.samples.begin(), part.samples.end());
                joined.words.insert(joined.words.end(), part.words.begin(), part.words.end());
            }
            clips.push_back(std::move(joined));
        }
    }
    std::printf("%7s %5s %5s %5s %5s  %s\n", "secs", "right", "other", "rot/4", "rot/2", "clip");
    int lowestRight = 101, highestWrong = -1;
    for (size_t i = 0; i < clips.size(); ++i)
    {
        const ListedClip& clip = clips[i];
        // Another clip's text: the next one of about the same kind.
        size_t o = (i + 1) % clips.size();
        while (o != i && clips[o].words == clip.words)
            o = (o + 1) % clips.size();
        const ListedClip& other = clips[o];
        const std::u16string rightText = Joined(clip.words, 0);
        const int right = Confidence(clip.samples, rightText);
        // A rotation that gives the same text ("five five") is no wrong
        // transcript: not scored.
        const std::u16string wrongTexts[] = {Joined(other.words, 0),
                                             Joined(clip.words, std::max<size_t>(1, clip.words.size() / 4)),
                                             Joined(clip.words, clip.words.size() / 2)};
        std::string columns;
        for (const std::u16string& text : wrongTexts)
        {
            char column[16];
            if (text == rightText)
                std::snprintf(column, sizeof(column), " %5s", "same");
            else
            {
                const int wrong = Confidence(clip.samples, text);
                highestWrong = std::max(highestWrong, wrong);
                std::snprintf(column, sizeof(column), " %5d", wrong);
            }
            columns += column;
        }
        lowestRight = std::min(lowestRight, right);
        std::printf("%7.1f %5d%s  %s\n", clip.samples.size() / 16000.0, right, columns.c_str(), clip.name.c_str());
        std::fflush(stdout);
    }
    std::printf("lowest right %d, highest wrong %d\n", lowestRight, highestWrong);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> voices = {"en-us", "en-us+f3", "en-gb-x-rp"};
    std::vector<std::string> rates = {"150", "210"};
    std::vector<std::string> lengths = {"10", "60", "180", "600"};
    std::string files;
    std::vector<std::string> joins;
    for (int i = 1; i < argc; i += 2)
    {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h")
        {
            std::printf("%s", kUsage);
            return 0;
        }
        if (option != "--text-only" && i + 1 >= argc)
            break;
        if (option == "--voices")
            voices = Split(argv[i + 1]);
        else if (option == "--rates")
            rates = Split(argv[i + 1]);
        else if (option == "--lengths")
            lengths = Split(argv[i + 1]);
        else if (option == "--faint-pauses")
            g_faintPauses = std::atof(argv[i + 1]);
        else if (option == "--files")
            files = argv[i + 1];
        else if (option == "--join")
            joins = Split(argv[i + 1]);
        else if (option == "--repeat")
            g_repeat = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--text-only")
        {
            g_textOnly = true;
            --i;
        }
    }
    if (!files.empty())
        return ScoreFiles(files, joins);
    std::printf("%-12s %4s %5s | %6s %6s %6s | %6s %6s %6s | %9s %6s %6s %6s %6s %5s %4s\n", "voice", "wpm", "secs",
                "rtf%", "wall%", "MiB", "rtf%", "wall%", "MiB", "words", "w50%", "p20%", "p50%", "phones", "conf",
                "code");
    std::printf("%-12s %4s %5s | %20s | %20s |\n", "", "", "", "with transcript", "without transcript");
    std::fflush(stdout);
    for (const std::string& voice : voices)
        for (const std::string& rate : rates)
            for (const std::string& length : lengths)
            {
                int fds[2];
                if (pipe(fds) != 0)
                    return 1;
                const pid_t child = fork();
                if (child == 0)
                {
                    close(fds[0]);
                    const CaseResult r = RunCase(voice, std::atoi(rate.c_str()), std::atoi(length.c_str()));
                    if (write(fds[1], &r, sizeof(r)) != static_cast<ssize_t>(sizeof(r)))
                        _exit(1);
                    _exit(0);
                }
                close(fds[1]);
                CaseResult r;
                const bool ok = read(fds[0], &r, sizeof(r)) == static_cast<ssize_t>(sizeof(r));
                close(fds[0]);
                int status = 0;
                waitpid(child, &status, 0);
                if (!ok)
                {
                    std::printf("%-12s %4s %5s | failed\n", voice.c_str(), rate.c_str(), length.c_str());
                    continue;
                }
                std::printf("%-12s %4s %5s | %6.2f %6.2f %6.0f | %6.2f %6.2f %6.0f | %4d/%-4d %6.1f %6.1f %6.1f %6d "
                            "%5d %4d | wrong: %4d %3d %d %4.0f | bias ms: %+.0f %+.0f | events w50 %.1f p20 %.1f p50 %.1f | "
                            "free p20 %.1f p50 %.1f of %d\n",
                            voice.c_str(), rate.c_str(), length.c_str(), r.rtfCpuText, r.rtfWallText, r.memText,
                            r.rtfCpuFree, r.rtfWallFree, r.memFree, r.wordsPlaced, r.wordsTrue, r.word50, r.phone20,
                            r.phone50, r.phonesCompared, r.confidence, r.resultCode, r.wrongConfidence, r.wrongCode,
                            r.wrongWords, r.memWrong, r.wordBias, r.phoneBias, r.eventWord50, r.eventPhone20, r.eventPhone50,
                            r.freePhone20, r.freePhone50, r.freePhonesCompared);
                std::fflush(stdout);
            }
    return 0;
}
