// Real-time factor of the recognition wrapper on synthesised speech, with and
// without the transcript, and pocketsphinx_continuous on the same audio. The
// alignment works in bounded pieces, so its factor should stay flat from 10 s
// to 600 s. Accuracy against espeak-ng's own timings, per voice and rate, is
// the mv_recognition_accuracy tool's.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

using namespace KelbruEnt::Mien;

namespace {

// Synthesises speech clips of a requested length, runs one recognition pass over a clip per
// benchmark iteration and reports the time taken as a percentage of the clip's own length. GetClip
// keeps each length it has built, so runs of the same length are given identical samples. RunPass
// calls Start first, which brings up the memory, class and name systems and then the recogniser,
// once per process. The external program is not given that set-up; it gets the samples through a
// raw file.
struct Clip
{
    // Mono 16-bit samples at 16000 Hz; GetClip leaves exactly seconds * 16000 of them.
    std::vector<int16_t> samples;
    std::u16string transcript;
};

const char* kSentences[] = {
    "the quick brown fox jumps over the lazy dog",
    "we analyse recorded speech into timed words and phonemes",
    "every animation begins with a line of dialogue and a transcript",
    "she sells sea shells by the sea shore in the early morning",
    "the studio turns these sounds into curves on the face of a character",
};

// Whole sentences one after another while they fit in `seconds`, then
// quiet up to that length: the transcript says exactly what is spoken.
const Clip& GetClip(int seconds)
{
    // Map nodes do not move when others are inserted, so references handed out earlier stay valid
    // as new lengths are added.
    static std::map<int, Clip> clips;
    auto found = clips.find(seconds);
    if (found != clips.end())
        return found->second;
    Clip clip;
    std::string text;
    const size_t total = static_cast<size_t>(seconds) * 16000;
    // The only way out is the break below, taken at the first sentence that would overrun the
    // total.
    for (size_t i = 0;; ++i)
    {
        const std::string sentence = kSentences[i % 5];
        const auto speech = MvTesting::MvSynthesizeSpeech(sentence, 0.2, 0.2);
        // Testing before appending keeps samples and transcript in step, and keeps the subtraction
        // for the quiet tail from wrapping below zero.
        if (clip.samples.size() + speech.samples.size() > total)
            break;
        clip.samples.insert(clip.samples.end(), speech.samples.begin(), speech.samples.end());
        text += sentence + " ";
    }
    // The missing samples become a duration: 150000 of 160000 filled leaves 10000, or 0.625 s.
    const auto quiet = MvTesting::MvSynthesizeSpeech("", static_cast<double>(total - clip.samples.size()) / 16000.0, 0.0);
    clip.samples.insert(clip.samples.end(), quiet.samples.begin(), quiet.samples.end());
    // Turning a duration back into samples can round, so the resize settles the exact length by
    // cutting or adding zeros.
    clip.samples.resize(total);
    // Widening byte by byte is enough because the sentences are plain ASCII.
    clip.transcript.assign(text.begin(), text.end());
    return clips.emplace(seconds, std::move(clip)).first->second;
}

// MV_ANALYSIS_DATA_FILE, else the build's archive beside the bench folder.
std::u16string DataFile()
{
    std::string path;
    if (const char* env = std::getenv("MV_ANALYSIS_DATA_FILE"))
        path = env;
    else
    {
        char exe[4096] = {};
        // readlink adds no terminator, so the string's length comes from the returned count, with
        // a failure taken as zero.
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
        path = std::string(exe, n > 0 ? static_cast<size_t>(n) : 0);
        path = path.substr(0, path.rfind('/')) + "/../MovaraAnalysisData.dat";
    }
    return std::u16string(path.begin(), path.end());
}

void Start()
{
    // A function-local static runs its initialiser once, so later calls cost next to nothing.
    static const bool started = [] {
        MvMemoryManager::Startup(MvAllocationPolicy());
        MvClass::Startup();
        MvName::Startup();
        MvAnalysisFonixStartup(DataFile().c_str());
        // The limit must stay above the longest clip registered below, 600 s.
        MvAnalysisFonixSetAudioMax(610.0f);
        return true;
    }();
    (void)started;
}

double ThreadSeconds()
{
    // This clock counts the calling thread only; work done on other threads would show in wall
    // time but not here.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// The machine is shared: the thread's CPU time is the steadier measure.
void Report(benchmark::State& state, double audioSeconds, double wallSeconds, double cpuSeconds)
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Below 100 is faster than real time: 3 s spent on a 60 s clip gives 5.
    state.counters["rtf_percent"] = 100.0 * wallSeconds / audioSeconds;
    state.counters["rtf_cpu_percent"] = 100.0 * cpuSeconds / audioSeconds;
    // Linux gives the peak in KiB for the whole process, so it never falls from one benchmark to
    // the next.
    state.counters["peak_rss_MiB"] = usage.ru_maxrss / 1024.0;
}

void RunPass(benchmark::State& state, bool withTranscript)
{
    Start();
    // Start-up and synthesis happen before the loop, which keeps them out of the timings.
    const Clip& clip = GetClip(static_cast<int>(state.range(0)));
    double total = 0.0;
    double cpu = 0.0;
    for (auto _ : state)
    {
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = ThreadSeconds();
        // Dropping the previous pass's results falls inside the timed span, as does fetching the
        // confidence below.
        MvAnalysisFonixFreeResults();
        const int32_t result = MvAnalysisFonixAnalyze(
            16, 16000, 1, static_cast<uint32_t>(clip.samples.size()), clip.samples.data(),
            withTranscript ? static_cast<int32_t>(clip.transcript.size()) : 0,
            withTranscript ? clip.transcript.data() : nullptr, 0, true);
        int32_t confidence = 0;
        MvAnalysisFonixGetUtteranceConfidence(confidence);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        cpu += ThreadSeconds() - cpuBegin;
        if (result != 0)
            state.SkipWithError("the pass failed");
    }
    Report(state, clip.samples.size() / 16000.0, total / static_cast<double>(state.iterations()),
           cpu / static_cast<double>(state.iterations()));
}

void BM_AnalyzeWithTranscript(benchmark::State& state) { RunPass(state, true); }
void BM_AnalyzeWithoutTranscript(benchmark::State& state) { RunPass(state, false); }

// The engine's own program (continuous recognition with its language model)
// on the same audio, for comparison.
void BM_PocketSphinxContinuous(benchmark::State& state)
{
    const Clip& clip = GetClip(static_cast<int>(state.range(0)));
    const char* program = "/usr/bin/pocketsphinx_continuous";
    if (std::FILE* probe = std::fopen(program, "rb"))
        std::fclose(probe);
    else
    {
        state.SkipWithError("pocketsphinx_continuous is not installed (Debian package pocketsphinx)");
        return;
    }
    const std::string raw = "/tmp/mv_recognition_bench_" + std::to_string(state.range(0)) + ".raw";
    std::FILE* out = std::fopen(raw.c_str(), "wb");
    // The file is headerless, two bytes per sample.
    std::fwrite(clip.samples.data(), 2, clip.samples.size(), out);
    std::fclose(out);
    const std::string command = std::string(program) + " -infile " + raw +
                                " -hmm /usr/share/pocketsphinx/model/en-us/en-us"
                                " -dict /usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict"
                                " -lm /usr/share/pocketsphinx/model/en-us/en-us.lm.bin -logfn /dev/null > /dev/null";
    double total = 0.0;
    for (auto _ : state)
    {
        // The span covers the shell, process start and model loading, whereas the wrapper's own
        // start-up is left out of its figure.
        const auto begin = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("pocketsphinx_continuous failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    std::remove(raw.c_str());
    state.counters["rtf_percent"] = 100.0 * total / state.iterations() / (clip.samples.size() / 16000.0);
}

}  // namespace

// Iterations(1) makes each figure a single pass, not an average.
BENCHMARK(BM_AnalyzeWithTranscript)->Arg(10)->Arg(60)->Arg(180)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AnalyzeWithoutTranscript)->Arg(10)->Arg(60)->Arg(180)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PocketSphinxContinuous)->Arg(10)->Arg(60)->Arg(180)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
