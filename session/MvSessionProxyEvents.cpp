/*
 * Reads and edits the event template and the event take of an animation, found by group and name.
 * Template edits change the stored template in place and end in TemplateChanged. Take edits that
 * may move the bounds fill a TakeTarget first, change the take, and let AnnounceTakeChange compare
 * the bounds with those in the target; filled after the change, the target would show no
 * difference. CreateTake and CreatePartialTake write only into the caller's list, which becomes
 * the animation's take when it is handed to SetEventTake.
 */
#include "session/MvSessionProxyEvents.h"

#include <cmath>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/animation/MvRange.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

namespace {

// 2^-23, about 1.2e-7: bounds that differ by less than this count as unmoved, so that rounding
// alone announces nothing.
constexpr float kBoundsEpsilon = 1.0f / 8388608.0f;

// Folds the answer of GetAnim and its out pointer into one pointer, so that callers have a single
// null to test.
MvAnim* FindAnim(const MvName& group, const MvName& anim)
{
    MvAnim* found = nullptr;
    return GetAnim(group, anim, found) ? found : nullptr;
}

// The current actor and an animation of it whose take is about to change,
// with the animation's bounds before, to tell afterwards whether they moved.
struct TakeTarget
{
    MvActor* actor = nullptr;
    MvAnim* anim = nullptr;
    float start = 0.0f;
    float end = 0.0f;
};

// On false the target may hold one of the two pointers and zero bounds, so a caller must return
// without using it.
bool FindTakeTarget(const MvName& group, const MvName& anim, TakeTarget& target)
{
    target.actor = GetCurrentActor();
    target.anim = FindAnim(group, anim);
    if (!target.actor || !target.anim)
        return false;
    target.start = target.anim->GetStartTime();
    // The same getter as in AnnounceTakeChange; reading the end in two different ways could report
    // a move that never took place.
    target.end = target.anim->GetStoredEndTime();
    return true;
}

// Announces the take changed (with the flags given beside Take), and the
// bounds when they moved; then refreshes.
void AnnounceTakeChange(const TakeTarget& target, MvActorDataChangedFlag flags = 0)
{
    ActorInternalDataChanged(ADCF_Take | flags);
    // An animation from 0.0 to 2.0 whose new events carry the end to 2.5 differs by 0.5 and
    // announces the bounds; one drawn again within 0.0 to 2.0 announces the take alone.
    if (std::fabs(target.anim->GetStartTime() - target.start) >= kBoundsEpsilon ||
        std::fabs(target.anim->GetStoredEndTime() - target.end) >= kBoundsEpsilon)
        ActorInternalDataChanged(ADCF_AnimationBounds);
    Refresh();
}

// A take changed in place (its group names kept up by the take): events
// only added to others widen the bounds; else they are found again.
void TakeChangedInPlace(const TakeTarget& target, const MvEventTakeRedraw* added = nullptr)
{
    MvAnim& found = *target.anim;
    // Widening can only grow the bounds, so it will do only when nothing was removed and some
    // events were there before. With 5 events of which 2 were drawn, those 2 widen the old bounds.
    // With 2 of 2 the take was empty before, so there are no earlier event bounds to build on and
    // the search starts afresh.
    if (added && added->removed.IsEmpty() && found.GetEventTake().GetNumEvents() > added->drawn.Length())
        for (const MvEvent& event : added->drawn)
            found.WidenBounds(event);
    else
        found.FindBounds();
    AnnounceTakeChange(target);
}

// Answers true so that an edit can announce its change and report success in one return statement.
bool TemplateChanged()
{
    ActorInternalDataChanged(ADCF_Template);
    return true;
}

}  // namespace

// The caller's template is written only on success and keeps its contents when the animation is
// not found.
bool GetEventTemplate(const MvName& group, const MvName& anim, MvEventTemplate& events)
{
    MvAnim* found = FindAnim(group, anim);
    if (!found)
        return false;
    events = found->GetEventTemplate();
    return true;
}

bool SetEventTemplate(const MvName& group, const MvName& anim, const MvEventTemplate& events)
{
    MvAnim* found = FindAnim(group, anim);
    if (!found)
        return false;
    found->SetEventTemplate(events);
    return TemplateChanged();
}

bool GetEvent(const MvName& group, const MvName& anim, int32_t id, MvChildEvent& event)
{
    MvAnim* found = FindAnim(group, anim);
    // A missing animation and an unknown id end in the same null. The caller receives a copy, so a
    // change to it reaches the template only through EditEvent.
    const MvChildEvent* stored = found ? found->GetEventTemplate().FindEvent(id) : nullptr;
    if (!stored)
        return false;
    event = *stored;
    return true;
}

bool AddEvent(const MvName& group, const MvName& anim, const MvChildEvent& event, int32_t& id, float weight)
{
    MvAnim* found = FindAnim(group, anim);
    if (!found)
        return false;
    MvEventTemplate& events = found->GetEventTemplate();
    if (event.GetGroupName() == group && event.GetAnimName() == anim)
    {
        // The whole template is searched, since the earlier event that plays this animation may
        // sit in any group. The first such event is let in; a second leaves both the template and
        // id untouched.
        for (uint32_t g = 0; g < events.GetNumGroups(); ++g)
            for (const MvChildEvent& existing : events.GetGroup(g).events)
                if (existing.GetGroupName() == group && existing.GetAnimName() == anim)
                    return false;
    }
    id = events.AddEvent(event, weight);
    return TemplateChanged();
}

bool EditEvent(const MvName& group, const MvName& anim, int32_t id, const MvChildEvent& event, float weight)
{
    MvAnim* found = FindAnim(group, anim);
    if (!found || !found->GetEventTemplate().FindEvent(id))
        return false;
    // The template keeps the event's id whatever the copy carries.
    MvChildEvent copy = event;
    copy.SetId(id);
    found->GetEventTemplate().ReplaceEvent(id, copy);
    // The weight is kept by the template under the event's id and is no part of the event, so
    // replacing the event does not pass it along.
    if (!MvIsUnset(weight))
        found->GetEventTemplate().SetEventWeight(id, weight);
    return TemplateChanged();
}

bool RemoveEvent(const MvName& group, const MvName& anim, int32_t id)
{
    MvAnim* found = FindAnim(group, anim);
    if (!found)
        return false;
    // True says that the animation was found, not that an event had the id; the template is
    // announced in both cases.
    found->GetEventTemplate().RemoveEvent(id);
    return TemplateChanged();
}

bool RemoveEventFromTake(const MvName& group, const MvName& anim, int32_t id)
{
    MvAnim* found = FindAnim(group, anim);
    if (!found)
        return false;
    // Edits a copy and stores it through the animation's SetEventTake, which finds the bounds and
    // group names again; removing from the stored list directly would leave that undone.
    MvEventList take = found->GetEventTake();
    MvArray<int32_t> ids;
    ids.PushBack(id);
    take.RemoveEventsByTemplateId(ids);
    found->SetEventTake(take);
    ActorInternalDataChanged(ADCF_Take);
    return true;
}

bool GetEventWeight(const MvName& group, const MvName& anim, int32_t id, float& weight)
{
    MvAnim* found = FindAnim(group, anim);
    if (!found)
        return false;
    weight = found->GetEventTemplate().GetEventWeight(id);
    return true;
}

bool SetEventWeight(const MvName& group, const MvName& anim, int32_t id, float weight)
{
    MvAnim* found = FindAnim(group, anim);
    if (!found)
        return false;
    found->GetEventTemplate().SetEventWeight(id, weight);
    return TemplateChanged();
}

bool GroupEventChildren(const MvName& group, const MvName& anim)
{
    MvAnim* found = FindAnim(group, anim);
    if (!found)
        return false;
    found->GetEventTemplate().GroupAll();
    return TemplateChanged();
}

bool UngroupEventChildren(const MvName& group, const MvName& anim)
{
    MvAnim* found = FindAnim(group, anim);
    if (!found)
        return false;
    found->GetEventTemplate().UngroupAll();
    return TemplateChanged();
}

bool GetEventIdsInTimeRange(const MvName& group, const MvName& anim, float min, float max, MvArray<int32_t>& ids)
{
    MvAnim* found = FindAnim(group, anim);
    if (!found)
        return false;
    // Replaces what ids held, unlike IsEventTakeCurrent, which appends.
    ids = found->GetEventTemplate().FindEventIdsInRange(min, max);
    return true;
}

bool GetEventTake(const MvName& group, const MvName& anim, MvEventList& take)
{
    MvAnim* found = FindAnim(group, anim);
    if (!found)
        return false;
    take = found->GetEventTake();
    return true;
}

bool SetEventTake(const MvName& group, const MvName& anim, const MvEventList& take, bool newTake)
{
    TakeTarget target;
    if (!FindTakeTarget(group, anim, target))
        return false;
    // The caller's list is const, so a copy is linked. This comes before the copy is stored, so
    // that the animation finds its bounds over events that are already linked.
    MvEventList linked = take;
    linked.Link(target.actor);
    // Finds the bounds and the group names again.
    target.anim->SetEventTake(linked);
    AnnounceTakeChange(target, newTake ? static_cast<MvActorDataChangedFlag>(ADCF_NewTake) : 0);
    return true;
}

bool IsEventTakeCurrent(const MvName& group, const MvName& anim, MvArray<int32_t>& ids)
{
    MvActor* actor = GetCurrentActor();
    MvAnim* found = FindAnim(group, anim);
    if (!actor || !found)
        return true;
    MvEventList& take = found->GetEventTake();
    bool allLinked = true;
    // The loop goes on after a failure, because the remaining events still need their link and ids
    // must name every missing one. Failing events with template ids 4, 4 and 7 add 4 and 7. An id
    // that the caller's array already holds is not added again, as the array is not cleared here.
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
    {
        MvEvent& event = take.GetEvent(i);
        if (event.Link(actor))
            continue;
        allLinked = false;
        if (ids.Find(event.GetTemplateId()) < 0)
            ids.PushBack(event.GetTemplateId());
    }
    return allLinked;
}

bool CreateTake(const MvName& group, const MvName& anim, MvEventList& take)
{
    TakeTarget target;
    if (!FindTakeTarget(group, anim, target))
        return false;
    MvAnim& found = *target.anim;
    // Cleared only once the actor and animation are known: a failed lookup leaves the caller's
    // list alone, while an error from the template comes after its old contents are gone.
    take.Clear();
    int32_t nextId = 0;
    return found.GetEventTemplate().CreateTake(target.actor, take, nextId, -1, 0.0f, 1.0f, 1.0f,
                                               found.GetCurveStartTime(), found.GetCurveEndTime(),
                                               -1) == MV_ERROR_SUCCESS;
}

// The target is used only to find the actor and the animation; no stored take changes, so nothing
// is announced.
bool CreatePartialTake(const MvName& group, const MvName& anim, const MvArray<int32_t>& ids, MvEventList& take)
{
    TakeTarget target;
    if (!FindTakeTarget(group, anim, target))
        return false;
    MvAnim& found = *target.anim;
    // The current take is copied first: the caller may pass it in.
    const MvEventList current = found.GetEventTake();
    take.Clear();
    return found.GetEventTemplate().CreatePartialTake(target.actor, take, current, ids, found.GetCurveStartTime(),
                                                      found.GetCurveEndTime()) == MV_ERROR_SUCCESS;
}

bool RedrawEventTakeGroups(const MvName& group, const MvName& anim, const MvArray<int32_t>& ids,
                           MvEventTakeRedraw& redraw)
{
    TakeTarget target;
    if (!FindTakeTarget(group, anim, target))
        return false;
    MvAnim& found = *target.anim;
    // Works on the stored take itself, so SetEventTake is not involved and TakeChangedInPlace has
    // to bring the bounds up to date.
    if (found.GetEventTemplate().RedrawGroups(target.actor, found.GetEventTake(), ids, found.GetCurveStartTime(),
                                              found.GetCurveEndTime(), redraw) != MV_ERROR_SUCCESS)
        return false;
    // Events only added (an "event -add"): the preview links them in alone,
    // so the relink that hears of the take has nothing left to do.
    MvActorInstance* instance = nullptr;
    // This has to run before TakeChangedInPlace, whose announcement sets off that relink. When
    // events were removed, the preview is left to the relink altogether.
    if (redraw.removed.IsEmpty() && GetActorInstance(instance) && instance)
        instance->LinkDrawnTakeEvents(found, redraw.takeNumber, redraw.drawn);
    TakeChangedInPlace(target, &redraw);
    return true;
}

bool UndoEventTakeRedraw(const MvName& group, const MvName& anim, const MvEventTakeRedraw& redraw)
{
    TakeTarget target;
    if (!FindTakeTarget(group, anim, target))
        return false;
    MvEventTemplate::UndoRedraw(target.actor, target.anim->GetEventTake(), redraw);
    // No redraw is passed, so the bounds are found again: taking drawn events out can shrink them,
    // which widening could never show.
    TakeChangedInPlace(target);
    return true;
}

bool RequestAnalysisActorTake(MvAnim* anim, float minTime, float maxTime)
{
    MvStudioSession* session = GetSession();
    if (!session || !anim)
        return false;
    // The times go on as they came, unset ones included. True means that the request was passed to
    // the session; the result of the drawing is not reported.
    session->OnAnalysisActorTake(nullptr, anim, minTime, maxTime);
    return true;
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
