// Running the gesture steps in their fixed order, and playing the result
// once inside the analysis actor: its templates expand the gestures into a
// take, its face graph is baked into curves, and the concrete events come
// back as the animation's template.

#include <cfloat>

#include "analysis/synthesis/MvGestureGenerator.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphBaker.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvRange.h"

MV_NAMESPACE_BEGIN

namespace {

// Marks the animation's own curves while it is lent out, so that an input and a baked output of
// the same name can exist side by side.
const char* const kInputPrefix = "_aa_input_";
const char* const kLendingGroup = "MvAnalysis_Group";
const char* const kClampStart = "Anim_Clamp_Start";
const char* const kClampEnd = "Anim_Clamp_End";
const char* const kAnimGroup = "_AnimEventGroup";

// Drops keys strictly outside the clamp; a key exactly on a bound stays. Keys at 0, 1, 2 and 3
// clamped to 1 and 2 leave 1 and 2. The curve can end up empty, which WriteEvents checks for. It
// works inwards from both ends, so keys must be in time order.
void Trim(MvAnimCurve& curve, float clampStart, float clampEnd)
{
    while (curve.GetNumKeys() > 0 && curve.GetKey(0).GetTime() < clampStart)
        curve.RemoveKey(0);
    while (curve.GetNumKeys() > 0 && curve.GetKey(curve.GetNumKeys() - 1).GetTime() > clampEnd)
        curve.RemoveKey(curve.GetNumKeys() - 1);
}

// Rebuilds a played event as a template event, carrying both ends of each range. The take's id is
// not carried over, since it has no meaning in the new template.
MvChildEvent Concrete(const MvEvent& event)
{
    MvChildEvent child(event.GetGroupName(), event.GetAnimName());
    const MvRange blendIn = event.GetBlendInRange();
    const MvRange blendOut = event.GetBlendOutRange();
    const MvRange duration = event.GetDurationRange();
    const MvRange magnitude = event.GetMagnitudeRange();
    const MvRange start = event.GetStartRange();
    child.SetBlendInRange(blendIn.min, blendIn.max);
    child.SetBlendOutRange(blendOut.min, blendOut.max);
    child.SetPayload(event.GetPayload());
    child.SetDurationRange(duration.min, duration.max);
    child.SetDurationScaling(event.GetDurationScaling());
    child.SetMagnitudeRange(magnitude.min, magnitude.max);
    child.SetMagnitudeScaling(event.GetMagnitudeScaling());
    child.SetProbability(event.GetProbability());
    child.SetPersist(event.GetPersist());
    child.SetStartRange(start.min, start.max);
    return child;
}

}  // namespace

// Works on a copy because the other overload empties the array it is given. Null samples or a
// count of zero or less pass on an empty array, and the gesture steps still run.
bool MvGestureGenerator::AnalyzeAudio(const double* samples, int32_t count, int32_t rate, MvAnim* anim)
{
    MvArray<double> copy;
    if (samples && count > 0)
    {
        copy.Reserve(static_cast<uint32_t>(count));
        for (int32_t i = 0; i < count; ++i)
            copy.PushBack(samples[i]);
    }
    return AnalyzeAudio(copy, rate, anim);
}

bool MvGestureGenerator::AnalyzeAudio(MvArray<double>& samples, int32_t rate, MvAnim* anim)
{
    // Clearing comes before the early return, so a failed call leaves no pitch, stress or rate
    // keys and no held events from the previous utterance.
    pitchChannel.RemoveAllKeys();
    stressChannel.RemoveAllKeys();
    rateChannel.RemoveAllKeys();
    m_heldEvents.Clear();
    if (!m_analysisActor || !anim)
        return false;

    // The timeline is a member because the detector is given its address and reads it; a local
    // would be gone once this call returns. Frames must be analysed before syllables, and both
    // before the steps that use stress.
    anim->GetPhonWordList().ExportPhonemeTimeline(m_timeline);
    m_stressDetector.AdoptAudio(samples, rate, 0.025f, 0.01f, usePitchEvents);
    m_stressDetector.AnalyzeFrames();
    m_stressDetector.AnalyzeSyllables(&m_timeline, m_config);

    // Foreign events leave the template before any gesture is added, and they stay out after this
    // call returns. WriteEvents puts them back.
    HoldForeignEvents(*anim);
    AddAnimEvents(*anim, m_timeline);
    BuildProsodyChannels(*anim, m_timeline);
    BuildPowerChannel(m_timeline);
    AddSilenceEvents(*anim, m_timeline);
    AddScaledSilenceEvents(*anim, m_timeline);
    AddStressEvents(*anim);
    AddScaledStressEvents(*anim);
    AddRhythmEvents(*anim, m_timeline);
    AddTempoEvents(*anim, m_timeline);
    AddGazeEvents(*anim, m_timeline);
    AddPhonemeEvents(*anim, m_timeline);
    return true;
}

// Null input returns before anything is touched. Past that point anim is renamed and the actor is
// changed, so the closing steps that undo this must run even when the lent copy cannot be found.
bool MvGestureGenerator::WriteEvents(MvAnim* anim, float rangeStart, float rangeEnd)
{
    if (!m_analysisActor || !anim)
        return false;
    MvActor& actor = *m_analysisActor;

    // Lend the animation with its curves as prefixed inputs.
    for (uint32_t i = 0; i < anim->GetNumAnimCurves(); ++i)
    {
        // A curve Brow becomes _aa_input_Brow here and is given its name back near the end.
        MvAnimCurve& curve = anim->GetAnimCurve(i);
        MvString name(kInputPrefix);
        name += curve.GetName().GetAsCstr();
        curve.SetName(MvName(name));
    }
    const MvName lendingGroup(kLendingGroup);
    const MvName animName = anim->GetName();
    // Clears an entry left under the same name, so that the lookup below finds the animation just
    // added.
    actor.RemoveAnim(lendingGroup, animName);
    actor.AddAnim(lendingGroup, *anim);
    MvAnim* copy = actor.GetAnim(lendingGroup, animName);
    if (copy)
    {
        // The channels go on the lent copy and not on anim, so the face graph can read them during
        // the bake without their becoming curves of the animation.
        copy->AddAnimCurve(pitchChannel);
        copy->AddAnimCurve(stressChannel);
        copy->AddAnimCurve(rateChannel);
        copy->AddAnimCurve(powerChannel);

        MvEventList take;
        MvEventTemplate& events = copy->GetEventTemplate();
        // One unset bound is enough to expand the whole template. Otherwise the ids found in the
        // range are expanded, with the copy's earlier take passed in as the starting point.
        if (MvIsUnset(rangeStart) || MvIsUnset(rangeEnd))
        {
            int32_t nextId = 0;
            events.CreateTake(&actor, take, nextId, -1, 0.0f, 1.0f, 1.0f, copy->GetStartTime(), copy->GetEndTime(),
                              -1);
        }
        else
        {
            const MvArray<int32_t> ids = events.FindEventIdsInRange(rangeStart, rangeEnd);
            events.CreatePartialTake(&actor, take, copy->GetEventTake(), ids, copy->GetStartTime(),
                                     copy->GetEndTime());
        }
        // The take must be in place before the bake, because the baker finds the animation by
        // group and name in the actor.
        copy->SetEventTake(take);

        anim->CreateEditorOnlyData();
        if (MvAnimEditorOnlyData* editor = anim->GetEditorOnlyData())
        {
            // Stores the expanded take and the gesture template now, before flattening replaces
            // the template on anim.
            editor->SetAnalysisEventTake(copy->GetEventTake());
            editor->SetAnalysisEventTemplate(copy->GetEventTemplate());
        }

        MvFaceGraphBakerWithPolicy<MvBakePolicyFast> baker;
        baker.SetActor(&actor);
        baker.SetAnimation(lendingGroup, animName);
        baker.Bake(m_curveOutputs, false);

        const bool clamping =
            actor.GetAnim(MvName(kAnimGroup), MvName(kClampStart)) || actor.GetAnim(MvName(kAnimGroup), MvName(kClampEnd));
        // A side with no clamp event keeps its extreme value and trims nothing. If a clamp occurs
        // several times, the last one in the take counts.
        float clampStart = -FLT_MAX;
        float clampEnd = FLT_MAX;
        // Refers into the lent copy, so the actor's entry must not be removed until the flattening
        // below is done.
        const MvEventList& played = copy->GetEventTake();
        if (clamping)
            for (uint32_t e = 0; e < played.GetNumEvents(); ++e)
            {
                const MvEvent& event = played.GetEvent(e);
                if (!(event.GetGroupName() == kAnimGroup))
                    continue;
                if (event.GetAnimName() == kClampStart)
                    clampStart = event.GetSpanStart();
                else if (event.GetAnimName() == kClampEnd)
                    clampEnd = event.GetSpanStart();
            }
        for (uint32_t i = 0; i < baker.GetNumResultCurves(); ++i)
        {
            MvAnimCurve baked = baker.GetResultCurve(i);
            if (clamping)
                Trim(baked, clampStart, clampEnd);
            // Removing first prevents two curves of one name. A baked curve with no keys is not
            // added, which leaves the name free for the prefixed input to take back below.
            anim->RemoveAnimCurve(baked.GetName());
            if (baked.GetNumKeys() > 0)
                anim->AddAnimCurve(baked);
        }

        if (m_flattenTemplate)
        {
            // Events in groups that analysis owns are left out, and the rest become the whole new
            // template. Without flattening, anim keeps the unexpanded gestures.
            MvEventTemplate flat;
            for (uint32_t e = 0; e < played.GetNumEvents(); ++e)
                if (IsUserEventGroup(played.GetEvent(e).GetGroupName()))
                    flat.AddEvent(Concrete(played.GetEvent(e)));
            anim->SetEventTemplate(flat);
        }
    }

    // Must follow SetEventTemplate, which would otherwise discard the restored events.
    RestoreHeldEvents(*anim);

    // Give the inputs their names back unless a baked curve took the name.
    const MvString prefix(kInputPrefix);
    // The index moves on after a rename or a skip, but not after a removal, since the next curve
    // then takes this index. If the bake produced Brow, _aa_input_Brow is removed; if not, it
    // becomes Brow again.
    for (uint32_t i = 0; i < anim->GetNumAnimCurves();)
    {
        const MvString name(anim->GetAnimCurve(i).GetName().GetAsCstr());
        if (name.Find(prefix, 0) != 0)
        {
            ++i;
            continue;
        }
        const MvName stripped(name.Substring(prefix.Length()));
        if (anim->FindAnimCurve(stripped) < 0)
        {
            anim->GetAnimCurve(i).SetName(stripped);
            ++i;
        }
        else
            anim->RemoveAnimCurve(anim->GetAnimCurve(i).GetName());
    }

    // Ends the lending; copy and played must not be used after this.
    actor.RemoveAnim(lendingGroup, animName);
    return true;
}

MV_NAMESPACE_END
