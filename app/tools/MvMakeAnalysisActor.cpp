// Writes the analysis actor the program ships, "Default": the face blinks
// in the pauses of the speech, raises its brows on stressed syllables and
// lifts them a little with the pitch, each within a short random delay.
// Usage: MvMakeAnalysisActor <output file>

#include <cstdio>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvChildEventGroup.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

namespace {

// A curve that rises from 0 to its peak and falls back over the length.
MvAnim PulseAnim(const char* animName, const char* curveName, float peak, float length)
{
    MvAnim anim;
    anim.SetName(animName);
    MvAnimCurve curve;
    curve.SetName(MvName(curveName));
    curve.InsertKey(MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f), false);
    curve.InsertKey(MvAnimKey(length * 0.4f, peak, 0.0f, 0.0f), false);
    curve.InsertKey(MvAnimKey(length, 0.0f, 0.0f, 0.0f), false);
    anim.AddAnimCurve(curve);
    return anim;
}

// The analysis's own groups drive the user groups through child events.
void AddGesture(MvActor& actor, const char* analysisGroup, const char* analysisAnim, const char* userGroup,
                const char* userAnim, float latestStart, bool scaledDuration, bool scaledMagnitude)
{
    actor.AddAnimGroup(MvName(analysisGroup));
    MvAnim trigger;
    trigger.SetName(analysisAnim);
    MvChildEvent event{MvName(userGroup), MvName(userAnim)};
    event.SetStartRange(0.0f, latestStart);
    event.SetDurationScaling(scaledDuration);
    event.SetMagnitudeScaling(scaledMagnitude);
    trigger.GetEventTemplate().AddEvent(event);
    actor.AddAnim(MvName(analysisGroup), trigger);
}

bool WriteActor(const char* path)
{
    MvActor actor;
    actor.SetName(MvName("Default"));
    for (const char* name : {"Blink", "Brow Raise"})
    {
        MvCombinerNode* node = new MvCombinerNode();
        node->SetName(MvName(name));
        actor.GetFaceGraph().AddNode(node);
    }
    actor.CompileFaceGraph();
    actor.AddAnimGroup(MvName("Blinks"));
    actor.AddAnim(MvName("Blinks"), PulseAnim("Blink", "Blink", 1.0f, 0.25f));
    actor.AddAnimGroup(MvName("Brows"));
    actor.AddAnim(MvName("Brows"), PulseAnim("Raise", "Brow Raise", 0.6f, 0.5f));
    actor.AddAnim(MvName("Brows"), PulseAnim("Lift", "Brow Raise", 0.3f, 0.4f));
    // A blink keeps its own length whatever the pause's (a short pause's
    // scale would squeeze it to a few milliseconds); the average pitch
    // event's magnitude is the pitch in hertz, so the lift keeps its own
    // size instead of a hundred times it.
    AddGesture(actor, "_SilenceEventGroup", "ScaledSilence", "Blinks", "Blink", 0.1f, false, true);
    AddGesture(actor, "_StressEventGroup", "ScaledStress", "Brows", "Raise", 0.15f, true, true);
    AddGesture(actor, "_PitchEventGroup", "Average_Pitch", "Brows", "Lift", 0.15f, true, false);
    const MV_ERROR result = MvSaveActorToFile(actor, path);
    if (result != MV_ERROR_SUCCESS)
    {
        std::fprintf(stderr, "MvMakeAnalysisActor: could not write %s (error %d)\n", path, static_cast<int>(result));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: MvMakeAnalysisActor <output file>\n");
        return 2;
    }
    MvSDKStartup(nullptr, 0);
    const bool written = WriteActor(argv[1]);
    MvSDKShutdown();
    return written ? 0 : 1;
}
