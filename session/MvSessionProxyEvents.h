#pragma once
// The session proxy's edits of an animation's event template and take, and
// the request that the analysis view draw an analysis take into an
// animation. Template edits announce Template, take edits Take; without a
// bound session, actor or the named animation each answers false.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvChildEvent;
class MvEventList;
class MvEventTemplate;
struct MvEventTakeRedraw;

namespace MvSessionProxy {

// The template as a whole: commands that regroup or remove events keep a
// copy so that their undo puts back every group, weight and id.
bool GetEventTemplate(const MvName& group, const MvName& anim, MvEventTemplate& events);
bool SetEventTemplate(const MvName& group, const MvName& anim, const MvEventTemplate& events);

bool GetEvent(const MvName& group, const MvName& anim, int32_t id, MvChildEvent& event);
// Refuses a second event that plays the animation it belongs to (a
// recursive event); otherwise the template gives the event its id.
bool AddEvent(const MvName& group, const MvName& anim, const MvChildEvent& event, int32_t& id, float weight);
// The weight is left alone when unset.
bool EditEvent(const MvName& group, const MvName& anim, int32_t id, const MvChildEvent& event, float weight);
bool RemoveEvent(const MvName& group, const MvName& anim, int32_t id);
// Takes out of the take every event the template event spawned.
bool RemoveEventFromTake(const MvName& group, const MvName& anim, int32_t id);
// 0 when no event has the id.
bool GetEventWeight(const MvName& group, const MvName& anim, int32_t id, float& weight);
bool SetEventWeight(const MvName& group, const MvName& anim, int32_t id, float weight);
// All events into one pick-one group, or each into a group of its own; every
// weight becomes 1.
bool GroupEventChildren(const MvName& group, const MvName& anim);
bool UngroupEventChildren(const MvName& group, const MvName& anim);
bool GetEventIdsInTimeRange(const MvName& group, const MvName& anim, float min, float max, MvArray<int32_t>& ids);

bool GetEventTake(const MvName& group, const MvName& anim, MvEventList& take);
// Links a copy to the actor and makes it the take; announces Take (with
// NewTake for a new take), AnimationBounds when the bounds moved, then
// refreshes.
bool SetEventTake(const MvName& group, const MvName& anim, const MvEventList& take, bool newTake);
// Links every take event to the actor and appends, once each, the template
// id of every event whose animation cannot be found; true when all link,
// and when there is no actor or no such animation (nothing to update).
bool IsEventTakeCurrent(const MvName& group, const MvName& anim, MvArray<int32_t>& ids);
// A whole new take over the animation's curve time range.
bool CreateTake(const MvName& group, const MvName& anim, MvEventList& take);
// A take in which only the groups of the listed template ids are drawn
// again; the rest of the current take stays.
bool CreatePartialTake(const MvName& group, const MvName& anim, const MvArray<int32_t>& ids, MvEventList& take);

// Draws again, inside the current take, the groups holding one of the
// template ids, leaving the rest as it is; redraw keeps what the undo needs.
// Announces Take (and AnimationBounds when the bounds moved), then
// refreshes.
bool RedrawEventTakeGroups(const MvName& group, const MvName& anim, const MvArray<int32_t>& ids,
                           MvEventTakeRedraw& redraw);
// Puts the take back as it was before that redraw, with the same
// announcements.
bool UndoEventTakeRedraw(const MvName& group, const MvName& anim, const MvEventTakeRedraw& redraw);

// The analysis view fills the animation with what analysis makes of its
// phonemes in the window (unset times: the whole animation).
bool RequestAnalysisActorTake(MvAnim* anim, float minTime, float maxTime);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
