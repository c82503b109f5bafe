#pragma once
// Test helper: an analysis actor whose brow rises in every silence and whose
// stressed syllables each nod (a user group spawned at a random delay), and
// the sentence it is tried on, spoken by espeak-ng and as its transcript.

#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvChildEventGroup.h"
#include "runtime/core/MvString.h"

namespace MvTesting {

inline constexpr const char* kMvGestureSentence = "we walked home. then the big dog barked loudly at the gate";
inline constexpr const char16_t* kMvGestureTranscript = u"We walked home. Then the big dog barked loudly at the gate.";

inline MvSynthesizedSpeech MvSynthesizeGestureSentence() { return MvSynthesizeSpeech(kMvGestureSentence, 0.5, 0.5); }

// One curve held at a value for a second.
inline KelbruEnt::Mien::MvAnim MvHeldCurveAnim(const char* animName, const char* curveName, float value)
{
    using namespace KelbruEnt::Mien;
    MvAnim anim;
    anim.SetName(animName);
    MvAnimCurve curve;
    curve.SetName(MvName(curveName));
    curve.InsertKey(MvAnimKey(0.0f, value, 0.0f, 0.0f), false);
    curve.InsertKey(MvAnimKey(1.0f, value, 0.0f, 0.0f), false);
    anim.AddAnimCurve(curve);
    return anim;
}

// The nodes "Brow" and "Head"; "ScaledSilence" moves the brow, "ScaledStress"
// spawns the group "Nods"' "Nod" within 0.3 s of its start.
inline void MvBuildGestureAnalysisActor(KelbruEnt::Mien::MvActor& actor)
{
    using namespace KelbruEnt::Mien;
    for (const char* name : {"Brow", "Head"})
    {
        MvCombinerNode* node = new MvCombinerNode();
        node->SetName(MvName(name));
        actor.GetFaceGraph().AddNode(node);
    }
    actor.CompileFaceGraph();
    actor.AddAnimGroup(MvName("_SilenceEventGroup"));
    actor.AddAnim(MvName("_SilenceEventGroup"), MvHeldCurveAnim("ScaledSilence", "Brow", 1.0f));
    actor.AddAnimGroup(MvName("Nods"));
    actor.AddAnim(MvName("Nods"), MvHeldCurveAnim("Nod", "Head", 0.5f));
    actor.AddAnimGroup(MvName("_StressEventGroup"));
    MvAnim stress = MvHeldCurveAnim("ScaledStress", "Head", 0.0f);
    MvChildEvent nod(MvName("Nods"), MvName("Nod"));
    nod.SetStartRange(0.0f, 0.3f);
    stress.GetEventTemplate().AddEvent(nod);
    actor.AddAnim(MvName("_StressEventGroup"), stress);
}

}  // namespace MvTesting
