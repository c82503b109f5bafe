/*
 * Connects speech gesture generation to an analysis actor: works out which outputs analysis owns,
 * which gesture steps the actor can support, and which template events have to sit out while it
 * plays. CollectOutputNames proposes the two name lists, and ReadEventGroups stores such lists
 * with the actor pointer that the later helpers look up animations through. HoldForeignEvents and
 * RestoreHeldEvents bracket the gesture work, sharing the held list with FindEmoticonAt.
 * GetVariantAnimName builds on that search to pick an animation that suits the emoticon in force.
 */
#include "analysis/synthesis/MvGestureGenerator.h"

#include <algorithm>
#include <cstring>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimGroup.h"

MV_NAMESPACE_BEGIN

namespace {

const char* const kEmoticonGroup = "EmoticonEvents";

// The names analysis writes when the analysis actor lacks them, in order.
const char* const kStandardGroups[] = {"_PhonemeEventGroup", "_StressEventGroup", "_AnimEventGroup",
                                       "_SilenceEventGroup", "_PitchEventGroup",  "_PunctuationEventGroup",
                                       "_RhythmEventGroup",  "_TempoEvents",      "_GazeEvents",
                                       "_AggressiveGazeEvents", "_SubmissiveGazeEvents"};

bool Covers(const MvChildEvent& event, float timeFrom, float timeTo)
{
    if (!(event.GetGroupName() == kEmoticonGroup))
        return false;
    const float start = event.GetStartRange().min;
    const float end = start + event.GetDurationRange().max;
    return timeFrom >= start && timeTo <= end;
}

}  // namespace

// The pitch and stress names also stand in the node column of ReadEventGroups, where a face-graph
// node of that name keeps the step on. Change both places together.
MvGestureGenerator::MvGestureGenerator()
{
    pitchChannel.SetName(MvName("_Analysis_Normalized_Pitch"));
    stressChannel.SetName(MvName("_Analysis_Normalized_Stress"));
    rateChannel.SetName(MvName("_Analysis_ROS_Scale"));
    powerChannel.SetName(MvName("_Analysis_Normalized_Power"));
}

bool MvGestureGenerator::IsAnalysisName(const MvName& name) const
{
    const char* text = name.GetAsCstr();
    return text && text[0] != '\0' && text[0] == m_analysisPrefix;
}

bool MvGestureGenerator::IsEventGroupOutput(const MvName& name) const
{
    return m_eventGroupOutputSet.Find(name.GetAsCstr()) != m_eventGroupOutputSet.End();
}

bool MvGestureGenerator::IsUserEventGroup(const MvName& name) const { return !IsEventGroupOutput(name); }

// The actor is stored before the null check, so passing null detaches the previous one and later
// steps find no actor, while the old output lists stay as they were.
bool MvGestureGenerator::ReadEventGroups(MvActor* actor, const MvArray<MvName>& curveOutputs,
                                         const MvArray<MvName>& eventGroupOutputs)
{
    m_analysisActor = actor;
    if (!actor)
        return false;
    m_curveOutputs = curveOutputs;
    m_eventGroupOutputs = eventGroupOutputs;
    m_eventGroupOutputSet.Clear();
    for (const MvName& name : m_eventGroupOutputs)
        if (m_eventGroupOutputSet.Find(name.GetAsCstr()) == m_eventGroupOutputSet.End())
            m_eventGroupOutputSet.Insert(name.GetAsCstr(), 1);
    actor->DecompileFaceGraph();
    const MvFaceGraph& graph = actor->GetFaceGraph();

    struct Row
    {
        bool* flag;
        const char* group;
        const char* node;  // a face-graph node that keeps the step on
    };
    // Each row ties a switch to its event group. Stress and pitch also name a node, because a face
    // graph can use those channels even when the actor has no such group.
    const Row rows[] = {{&usePhonemeEvents, "_PhonemeEventGroup", nullptr},
                        {&useStressEvents, "_StressEventGroup", "_Analysis_Normalized_Stress"},
                        {&useAnimEvents, "_AnimEventGroup", nullptr},
                        {&useSilenceEvents, "_SilenceEventGroup", nullptr},
                        {&usePitchEvents, "_PitchEventGroup", "_Analysis_Normalized_Pitch"},
                        {&useRhythmEvents, "_RhythmEventGroup", nullptr},
                        {&useTempoEvents, "_TempoEvents", nullptr},
                        {&useGazeEvents, "_GazeEvents", nullptr},
                        {&useSubmissiveGazeEvents, "_SubmissiveGazeEvents", nullptr},
                        {&useAggressiveGazeEvents, "_AggressiveGazeEvents", nullptr}};
    for (const Row& row : rows)
    {
        // A switch survives if the actor has the group, if analysis does not own the group, or if
        // the named node exists. For example, a missing _StressEventGroup listed in the outputs
        // turns stress off unless the graph has _Analysis_Normalized_Stress.
        const MvName group(row.group);
        if (actor->FindAnimGroup(group) != -1 || !IsEventGroupOutput(group))
            continue;
        if (row.node && graph.FindNode(MvName(row.node)))
            continue;
        *row.flag = false;
    }
    return true;
}

bool MvGestureGenerator::CollectOutputNames(MvActor* actor, MvArray<MvName>& curveOutputs,
                                            MvArray<MvName>& eventGroupOutputs)
{
    if (!actor)
        return false;
    curveOutputs.Clear();
    eventGroupOutputs.Clear();
    actor->DecompileFaceGraph();

    MvArray<MvName> curves;
    for (const MvName& name : actor->GetCompiledFaceGraph().names)
        if (!IsAnalysisName(name))
            curves.PushBack(name);
    // Sorting by text makes the output order independent of the face graph's own order. strcmp
    // compares bytes, so capitals come before lower case.
    std::stable_sort(curves.begin(), curves.end(), [](const MvName& a, const MvName& b) {
        return std::strcmp(a.GetAsCstr(), b.GetAsCstr()) < 0;
    });
    for (const MvName& name : curves)
        curveOutputs.PushBack(name);

    for (uint32_t i = 0; i < actor->GetNumAnimGroups(); ++i)
    {
        const MvName& name = actor->GetAnimGroup(i).GetName();
        if (IsAnalysisName(name))
            eventGroupOutputs.PushBack(name);
    }
    // Each standard name starts with the analysis prefix, so a group the actor has was already
    // added by the loop above. Adding just the missing ones therefore avoids duplicates.
    for (const char* standard : kStandardGroups)
        if (actor->FindAnimGroup(MvName(standard)) == -1)
            eventGroupOutputs.PushBack(MvName(standard));
    return true;
}

// Appends to the held list without clearing it; AnalyzeAudio empties it first. Groups with several
// events stay in the template even if some of their animations are unknown to the actor.
void MvGestureGenerator::HoldForeignEvents(MvAnim& anim)
{
    if (!m_analysisActor)
        return;
    MvEventTemplate& events = anim.GetEventTemplate();
    for (uint32_t g = 0; g < events.GetNumGroups();)
    {
        MvChildEventGroup& group = events.GetGroup(g);
        if (group.GetNumEvents() == 1)
        {
            // Taken by value because the event is still needed for the held list and its id after
            // the template starts to change.
            const MvChildEvent event = group.GetEvent(0);
            if (!m_analysisActor->GetAnim(event.GetGroupName(), event.GetAnimName()) &&
                !IsAnalysisName(event.GetGroupName()))
            {
                m_heldEvents.PushBack(event);
                events.RemoveEvent(event.GetId());
                continue;  // the same index now holds the next group
            }
        }
        ++g;
    }
}

// Ids are reset because the old ones belong to the template the events were taken from, which
// WriteEvents may have replaced since. The held list itself is kept.
void MvGestureGenerator::RestoreHeldEvents(MvAnim& anim)
{
    for (MvChildEvent& event : m_heldEvents)
    {
        event.SetId(-1);
        anim.GetEventTemplate().AddEvent(event);
    }
}

MvName MvGestureGenerator::FindEmoticonAt(const MvAnim& anim, float timeFrom, float timeTo) const
{
    // Held events are searched first: an emoticon event the actor cannot play may have been moved
    // out of the template by HoldForeignEvents, and it must still steer the choice of variant. The
    // first match wins.
    for (const MvChildEvent& event : m_heldEvents)
        if (Covers(event, timeFrom, timeTo))
            return event.GetAnimName();
    const MvEventTemplate& events = anim.GetEventTemplate();
    for (uint32_t g = 0; g < events.GetNumGroups(); ++g)
    {
        const MvChildEventGroup& group = events.GetGroup(g);
        for (uint32_t e = 0; e < group.GetNumEvents(); ++e)
            if (Covers(group.GetEvent(e), timeFrom, timeTo))
                return group.GetEvent(e).GetAnimName();
    }
    return MvName();
}

// With base Nod and a covering emoticon Happy, the result is Nod_Happy if the actor has that
// animation in groupName, otherwise Nod. Callers thus need no fallback of their own.
MvName MvGestureGenerator::GetVariantAnimName(const MvAnim& anim, float timeFrom, float timeTo,
                                              const MvName& groupName, const MvName& baseAnimName) const
{
    const MvName mark = FindEmoticonAt(anim, timeFrom, timeTo);
    if (mark.GetAsCstr()[0] != '\0' && m_analysisActor)
    {
        MvString text(baseAnimName.GetAsCstr());
        text += "_";
        text += mark.GetAsCstr();
        const MvName variant(text);
        if (m_analysisActor->GetAnim(groupName, variant))
            return variant;
    }
    return baseAnimName;
}

MV_NAMESPACE_END
