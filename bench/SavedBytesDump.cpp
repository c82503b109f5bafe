// Writes saved bytes of an actor, an animation set and analysis results
// into a folder, so two builds can be compared byte for byte (cmp -r) after
// a change that must not touch any format.
//
//   mv_saved_bytes_dump <out-folder> [analysis-data-file]

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#if __has_include("analysis/pipeline/MvAnalysisEntryPoints.h")
#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#else
#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "analysis/pipeline/MvAnalysisPhoneticPipeline.h"
#endif
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/core/MvMemory.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

// Event templates stamp their modification time from the wall clock; the
// tool's own time() pins it so two runs save the same bytes.
extern "C" time_t time(time_t* out) noexcept
{
    // The value itself is arbitrary, but it has to be the same in both builds being compared.
    const time_t pinned = 1700000000;
    if (out)
        *out = pinned;
    return pinned;
}

namespace {

bool WriteBytes(const std::string& path, const void* data, uint32_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    // Closing comes first in the expression so that it happens even after a short write. Its
    // result counts because buffered bytes may fail to reach the disk only at that point.
    return std::fclose(file) == 0 && ok;
}

bool DumpActor(MvActor& actor, const std::string& path)
{
    void* data = nullptr;
    uint32_t size = 0;
    // The save call sets both the buffer and its size. The buffer then belongs to this function,
    // which releases it with that same size whether or not the write succeeded.
    if (MvSaveActorToMemory(actor, data, size) != MV_ERROR_SUCCESS)
        return false;
    const bool ok = WriteBytes(path, data, size);
    MvFree(data, size);
    return ok;
}

bool DumpSet(MvAnimSet& set, const std::string& path)
{
    void* data = nullptr;
    uint32_t size = 0;
    if (MvSaveAnimSetToMemory(set, data, size) != MV_ERROR_SUCCESS)
        return false;
    const bool ok = WriteBytes(path, data, size);
    MvFree(data, size);
    return ok;
}

// Builds a curve of nine evenly spaced keys from 0 to length. Values come from integer arithmetic
// on the seed, not from a random source, so every run produces the same curve.
MvAnimCurve Curve(const char* name, float length, uint32_t seed)
{
    MvAnimCurve curve;
    curve.SetName(MvName(name));
    for (uint32_t k = 0; k <= 8; ++k)
    {
        // With seed 1 the first three keys get 7, 20 and 33 modulo 10, giving 0.7, 0.0 and 0.3.
        const float value = static_cast<float>((seed * 7 + k * 13) % 10) / 10.0f;
        curve.InsertKey(MvAnimKey(length * static_cast<float>(k) / 8.0f, value, 0.5f, -0.5f));
    }
    return curve;
}

// A face graph of targets and combiners, bones-free, with a group of clips
// that carry takes, and the groups the gesture analysis writes into.
void BuildActor(MvActor& actor)
{
    actor.SetName("dump");
    MvFaceGraph& graph = actor.GetFaceGraph();
    const char* targets[] = {"open", "W", "ShCh", "PBM", "FV", "wide", "tBack", "tRoof", "tTeeth"};
    for (const char* name : targets)
    {
        MvFaceGraphNode* node = new MvGenericTargetNode();
        node->SetName(MvName(name));
        node->SetMax(1.0f);
        graph.AddNode(node);
    }
    for (const char* name : {"Brow", "Head"})
    {
        MvCombinerNode* node = new MvCombinerNode();
        node->SetName(MvName(name));
        graph.AddNode(node);
    }
    // Compiled once, after the last node has been added.
    actor.CompileFaceGraph();
    actor.GetPhonemeMap().SetDefaultMapping();
    for (uint32_t c = 0; c < 3; ++c)
    {
        MvAnim clip;
        const std::string name = "clip" + std::to_string(c);
        clip.SetName(MvName(name.c_str()));
        // Curves go to the first four targets. Adding the clip number to the seed makes the clips
        // differ: clip0 uses seeds 0 to 3, clip1 uses 1 to 4.
        for (uint32_t i = 0; i < 4; ++i)
            clip.AddAnimCurve(Curve(targets[i], 2.0f, i + c));
        MvEventList take;
        for (uint32_t e = 0; e < 5; ++e)
        {
            MvEvent event(MvName("Default"), MvName("clip0"));
            // The five events start at 0, 0.3, 0.6, 0.9 and 1.2.
            event.SetStartTime(0.3f * static_cast<float>(e));
            event.StampRevision(&actor);
            take.AddEvent(event);
        }
        // The take is attached before the clip is handed to the actor.
        clip.SetEventTake(take);
        // main looks this group up by name to fill the animation set, so the two names must agree.
        actor.AddAnim(MvName("Default"), clip);
    }
}

// Makes a clip with one curve held at 1 from time 0 to 1. The curve name matches a combiner node
// of the analysis actor.
MvAnim Flat(const char* animName, const char* curveName)
{
    MvAnim anim;
    anim.SetName(animName);
    MvAnimCurve curve;
    curve.SetName(MvName(curveName));
    curve.InsertKey(MvAnimKey(0.0f, 1.0f, 0.0f, 0.0f), false);
    curve.InsertKey(MvAnimKey(1.0f, 1.0f, 0.0f, 0.0f), false);
    anim.AddAnimCurve(curve);
    return anim;
}

// Prepares the actor that the analysis options point to: two combiner nodes, the named event
// groups, and a flat clip in two of those groups. The other groups stay empty.
void BuildAnalysisActor(MvActor& actor)
{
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
    actor.AddAnim(MvName("_SilenceEventGroup"), Flat("ScaledSilence", "Brow"));
    actor.AddAnim(MvName("_StressEventGroup"), Flat("ScaledStress", "Head"));
}

// One analysis case. The spoken text becomes the audio and the transcript is passed separately, so
// the two can differ, as they do where tags are present.
struct Utterance
{
    const char* name;
    const char* spoken;
    const char* transcript;  // null: analysed without one
    bool newCoarticulation;
};

// Table order is also the order of the clips in analysis.bin, so reordering or renaming entries
// changes the saved bytes.
const Utterance kUtterances[] = {
    {"plain", "we walked home along the river after the long meeting", nullptr, false},
    {"transcript", "then the big dog barked loudly at the gate", "then the big dog barked loudly at the gate", false},
    {"tags", "she said that the weather would be fine tomorrow morning",
     "she said [open] that [/open] the weather would be fine tomorrow morning", true},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <out-folder> [analysis-data-file]\n", argv[0]);
        return 2;
    }
    // The folder has to exist already; nothing here creates it.
    const std::string out = argv[1];
    const char* dataFile = argc > 2 ? argv[2] : "MovaraAnalysisData.dat";

    MvSDKStartup(nullptr, 0);
    // Failures are counted instead of ending the run, so one failed dump does not stop the later
    // ones.
    int failures = 0;
    {
        // The enclosing block destroys the actors and the set before MvSDKShutdown runs.
        MvActor actor;
        BuildActor(actor);
        failures += !DumpActor(actor, out + "/actor.bin");

        MvAnimSet set;
        set.SetName("dumpset");
        set.SetActorName(MvName("dump"));
        // The lookup is dereferenced directly, which relies on BuildActor having put its clips in
        // this group.
        set.SetAnimGroup(*actor.FindAnimGroupByName(MvName("Default")));
        failures += !DumpSet(set, out + "/set.bin");

        // By now actor.bin and set.bin have been attempted, so a missing data file costs only the
        // analysis results.
        if (MvAnalysisStartup(MvWString(dataFile)) != 0)
        {
            std::fprintf(stderr, "analysis start-up failed for %s\n", dataFile);
            ++failures;
        }
        else
        {
            MvActor analysisActor;
            BuildAnalysisActor(analysisActor);
            MvActor results;
            results.SetName("results");
            for (const Utterance& u : kUtterances)
            {
                const auto speech = MvTesting::MvSynthesizeSpeech(u.spoken, 0.3, 0.3);
                const MvAnalysisAudio audio(speech.samples.data(), static_cast<uint32_t>(speech.samples.size()),
                                            16000, 16, 1);
                MvAnalysisOptions options;
                // Points into the first actor, whose map BuildActor set to the default mapping;
                // that actor outlives the loop.
                options.phonemeMap = &actor.GetPhonemeMap();
                options.useNewCoarticulation = u.newCoarticulation;
                options.analysisActor.actor = &analysisActor;
                options.analysisActor.useAllOutputs = true;
                MvAnim anim;
                anim.SetName(u.name);
                // A null transcript becomes an empty string here. The code is printed rather than
                // counted, and the clip is stored either way, so a changed outcome shows in the
                // output and the dump.
                const int code =
                    static_cast<int>(MvAnalysisAnalyze(audio, MvWString(u.transcript ? u.transcript : ""), options, anim));
                std::printf("%s: code %d, %u phonemes\n", u.name, code, anim.GetPhonWordList().GetNumPhonemes());
                results.AddAnim(MvName("Analysis"), anim);
            }
            failures += !DumpActor(results, out + "/analysis.bin");
            // Sits in the branch where start-up succeeded, so the two calls stay paired.
            MvAnalysisShutdown();
        }
    }
    MvSDKShutdown();
    // 0 means everything was written, 1 that some step failed; 2 is kept for wrong usage.
    return failures == 0 ? 0 : 1;
}
