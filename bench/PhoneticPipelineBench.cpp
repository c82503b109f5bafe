// The whole analysis of one minute of speech, and the speech-gesture stage's
// share of it (goal: under 20 %).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "analysis/pipeline/MvAnalysisPhoneticPipeline.h"
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

namespace {

// Synthesizes a minute of speech from these sentences, analyzes it with the gesture stage switched
// off, then runs that stage by itself on the same animation. Clock readings around the two calls
// give the stage's seconds, the whole time and the share as counters. The libraries have to be
// started before the first actor or animation exists and shut down after the last is gone.
const char* const kSentences[] = {"we walked home along the river after the long meeting",
                                  "then the big dog barked loudly at the gate",
                                  "she said that the weather would be fine tomorrow morning",
                                  "please put the books back on the shelf by the window",
                                  "a quiet voice answered from the other side of the room"};

std::vector<int16_t> Minute()
{
    std::vector<int16_t> samples;
    // Cycles through the five sentences until at least 960,000 samples are there, so the resize
    // below only ever cuts the last sentence short and never pads.
    for (size_t i = 0; samples.size() < 60u * 16000u; ++i)
    {
        const auto speech = MvTesting::MvSynthesizeSpeech(kSentences[i % 5], 0.3, 0.3);
        samples.insert(samples.end(), speech.samples.begin(), speech.samples.end());
    }
    samples.resize(60u * 16000u);
    return samples;
}

// MV_ANALYSIS_DATA_FILE, else the build's archive beside the bench folder.
MvWString DataFile()
{
    std::string path;
    // A variable that is set but empty still counts as set; only an unset one leads to the path
    // beside the executable.
    if (const char* env = std::getenv("MV_ANALYSIS_DATA_FILE"))
        path = env;
    else
    {
        char exe[4096] = {};
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
        // readlink writes no terminator and returns -1 on failure, so the length comes from n, and
        // a failure gives an empty string. From /build/bench/x the result is
        // /build/bench/../MovaraAnalysisData.dat.
        path = std::string(exe, n > 0 ? static_cast<size_t>(n) : 0);
        path = path.substr(0, path.rfind('/')) + "/../MovaraAnalysisData.dat";
    }
    return MvWString(path.c_str());
}

MvAnim Flat(const char* animName, const char* curveName)
{
    MvAnim anim;
    anim.SetName(animName);
    MvAnimCurve curve;
    curve.SetName(MvName(curveName));
    // The two keys differ only in their first argument, 0 and 1, so the curve holds the same value
    // at both.
    curve.InsertKey(MvAnimKey(0.0f, 1.0f, 0.0f, 0.0f), false);
    curve.InsertKey(MvAnimKey(1.0f, 1.0f, 0.0f, 0.0f), false);
    anim.AddAnimCurve(curve);
    return anim;
}

// Every gesture group, and material for the silence and stress gestures.
void BuildAnalysisActor(MvActor& actor)
{
    // The curves added below are named after these two nodes; a renamed node needs its curve
    // renamed too.
    for (const char* name : {"Brow", "Head"})
    {
        MvCombinerNode* node = new MvCombinerNode();
        node->SetName(MvName(name));
        actor.GetFaceGraph().AddNode(node);
    }
    actor.CompileFaceGraph();
    for (const char* group : {"_PhonemeEventGroup", "_StressEventGroup", "_AnimEventGroup", "_SilenceEventGroup",
                              "_PitchEventGroup", "_RhythmEventGroup", "_TempoEvents", "_GazeEvents"})
        actor.AddAnimGroup(MvName(group));
    // The groups have to exist before animations go into them. Only these two get one; the other
    // six stay empty.
    actor.AddAnim(MvName("_SilenceEventGroup"), Flat("ScaledSilence", "Brow"));
    actor.AddAnim(MvName("_StressEventGroup"), Flat("ScaledStress", "Head"));
}

void BM_MinuteAnalysisGestureShare(benchmark::State& state)
{
    MvSDKStartup(nullptr, 0);
    MvAnalysisStartup(DataFile());
    {
        const std::vector<int16_t> samples = Minute();
        // The length is a count of samples, not bytes, and the rate has to match the 16000 used in
        // Minute, or the audio would no longer last a minute.
        const MvAnalysisAudio audio(samples.data(), static_cast<uint32_t>(samples.size()), 16000, 16, 1);
        MvActor face;
        face.GetPhonemeMap().SetDefaultMapping();
        MvActor analysisActor;
        BuildAnalysisActor(analysisActor);
        MvAnalysisOptions options;
        // The options hold plain pointers to the map and the analysis actor, so both are declared
        // outside the loop and outlive every call.
        options.phonemeMap = &face.GetPhonemeMap();
        // Keeps the gestures out of the first timed call; otherwise their cost would land in rest
        // and the share would come out too low.
        options.doSpeechGestures = false;
        options.analysisActor.actor = &analysisActor;
        options.analysisActor.useAllOutputs = true;

        double rest = 0.0;
        double gestures = 0.0;
        for (auto _ : state)
        {
            // A new animation per pass, so no pass starts from the curves or events of the one
            // before.
            MvAnim anim;
            anim.SetName("minute");
            const auto t0 = std::chrono::steady_clock::now();
            MvAnalysisAnalyze(audio, MvWString(), options, anim);
            const auto t1 = std::chrono::steady_clock::now();
            MvAnalysisRunSpeechGestures(audio, options, anim);
            const auto t2 = std::chrono::steady_clock::now();
            rest += std::chrono::duration<double>(t1 - t0).count();
            gestures += std::chrono::duration<double>(t2 - t1).count();
            benchmark::DoNotOptimize(anim.GetEventTemplate().GetNumGroups());
        }
        state.counters["gesture_s"] = gestures / static_cast<double>(state.iterations());
        state.counters["whole_s"] = (rest + gestures) / static_cast<double>(state.iterations());
        // Taken from the totals, so the number of passes cancels out: 9 s of rest and 1 s of
        // gestures give 10 %.
        state.counters["gesture_share_pct"] = 100.0 * gestures / (rest + gestures);
    }
    // The inner block has ended here, so the actors and options are destroyed before the shutdown.
    MvAnalysisShutdown();
    MvSDKShutdown();
}
BENCHMARK(BM_MinuteAnalysisGestureShare)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
