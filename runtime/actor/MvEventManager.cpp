/*
 * Plays client events on an actor instance from a set of record slots. Play claims a slot and
 * copies the linked animation's take events into it as nested events, Prepare anchors the event to
 * the clock, and Update evaluates it and frees the slot once it ends or fades out. EvaluateAt
 * instead walks time-sorted markers to reach the state at one given time. Cursors and markers name
 * nested events by index, so code that moves nested events must renumber or drop both. When a take
 * changes, the relinking methods insert the new events in place or rebuild the record.
 */
#include "runtime/actor/MvEventManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvEventSystem.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kUnset = MvClientEventRecord::kUnset;
constexpr float kEpsilon = 1.1920929e-7f;

float Abs(float v)
{
    return v < 0.0f ? -v : v;
}

// Empties an array but keeps its block, so rebuilding allocates nothing.
template <typename T>
void Truncate(MvArray<T>& array)
{
    while (!array.IsEmpty())
        array.Remove(array.Length() - 1);
}

MvEventMarker StartMarker(int32_t slot, const MvEvent& event)
{
    return MvEventMarker{slot, event.GetSpanStart(), true};
}

// The marker stands where the blend-out begins, not where the span ends. With a span end of 3, a
// blend-out of 0.5 and a duration scale of 2 it is at 3 - 0.5 * 2 = 2.
MvEventMarker EndMarker(int32_t slot, const MvEvent& event)
{
    return MvEventMarker{slot, event.GetSpanEnd() - event.GetBlendOut() * event.GetDurationScale(), false};
}

// Whether the walk goes past a marker later than time: only the end of a
// persistent event without blend-out that sits at its animation's end.
bool ReachesMarker(const MvEventMarker& marker, const MvEvent& event, float time)
{
    if (marker.time <= time)
        return true;
    // The marker is later than time here, so the tolerance covers an end that rounding pushed just
    // past it.
    if (marker.isStart || Abs(marker.time - time) >= kEpsilon || !event.GetPersist() || event.GetBlendOut() != 0.0f)
        return false;
    // Take time to animation time: with a start of 1 and an inverse scale of 0.5, time 5 gives (5
    // - 1) * 0.5 = 2, which is then compared with the animation's end.
    const float local = (time - event.GetStartTime()) * event.GetInverseDurationScale();
    return Abs(local - event.GetAnimEnd()) < kEpsilon;
}

// Drops the elements from count on, keeping the block.
template <typename T>
void TruncateTo(MvArray<T>& array, uint32_t count)
{
    while (array.Length() > count)
        array.Remove(array.Length() - 1);
}

// The take times over which a nested event's tick can do anything: its span
// start and blend-out begin (crossed by a tick), and, when linked, the times
// at which it is inside its animation, widened far beyond the rounding of
// (h - start) * inverseDurationScale, which is monotone in h. Anything not
// finite gets an unbounded reach.
void ComputeReach(const MvEvent& event, float& reachStart, float& reachEnd)
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float inverse = event.GetInverseDurationScale();
    if (inverse == 0.0f)
    {
        // Such an event returns before doing anything.
        reachStart = kInfinity;
        // Start above end makes an empty interval. The infinite start also sorts last, so no
        // finite tick admits the event.
        reachEnd = -kInfinity;
        return;
    }
    const float spanStart = event.GetSpanStart();
    const float blendOutBegin = event.GetSpanEnd() - event.GetDurationScale() * event.GetBlendOut();
    // A blend-out longer than the span begins before the span starts, hence the min and max
    // instead of a fixed order.
    double lo = std::min(spanStart, blendOutBegin);
    double hi = std::max(spanStart, blendOutBegin);
    if (event.GetAnim())
    {
        const double start = event.GetStartTime();
        // Solves (h - start) * inverse for the h that gives the animation's start, and below its
        // end. With start 1, inverse 0.5 and an animation from 0.5 to 2, the times are 2 and 5,
        // and the margin is 1e-5 * (1 + 2 + 5) + 1e-6 = 8.1e-5.
        const double a = start + static_cast<double>(event.GetAnimStart()) / inverse;
        const double b = start + static_cast<double>(event.GetAnimEnd()) / inverse;
        const double margin = 1e-5 * (std::fabs(start) + std::fabs(a) + std::fabs(b)) + 1e-6;
        // a and b change places when the scale is negative, so both are compared on each side.
        lo = std::min(lo, std::min(a, b) - margin);
        hi = std::max(hi, std::max(a, b) + margin);
    }
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(static_cast<float>(lo)) ||
        !std::isfinite(static_cast<float>(hi)))
    {
        // An unbounded reach keeps the event live on every tick: that costs an evaluation but
        // can't skip one that was needed.
        reachStart = -kInfinity;
        reachEnd = kInfinity;
        return;
    }
    // Round outwards so the float bounds still hold the exact ones.
    reachStart = static_cast<float>(lo);
    if (reachStart > lo)
        reachStart = std::nextafter(reachStart, -kInfinity);
    reachEnd = static_cast<float>(hi);
    if (reachEnd < hi)
        reachEnd = std::nextafter(reachEnd, kInfinity);
}

// Indexes the nested events by reach. reachStart and reachEnd run parallel to the nested events,
// byReach lists their indices by reach start, and next counts how many of that list have been
// admitted. The live set stays empty until a tick rebuilds it, which valid = false asks for.
void BuildNestedCursor(MvNestedEventCursor& cursor, const MvCacheHandle<MvPlayingEvent>& nested)
{
    const uint32_t count = nested.Count();
    TruncateTo(cursor.reachStart, 0);
    TruncateTo(cursor.reachEnd, 0);
    TruncateTo(cursor.byReach, 0);
    TruncateTo(cursor.live, 0);
    cursor.reachStart.Reserve(count);
    cursor.reachEnd.Reserve(count);
    cursor.byReach.Reserve(count);
    cursor.live.Reserve(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        float reachStart;
        float reachEnd;
        ComputeReach(nested.entries[i].event, reachStart, reachEnd);
        cursor.reachStart.PushBack(reachStart);
        cursor.reachEnd.PushBack(reachEnd);
        cursor.byReach.PushBack(i);
    }
    // Taken after the last PushBack, since growing the array could move its block. Starts of 2, 0,
    // 2 give the order 1, 0, 2: equal starts stay in index order, which InsertIntoNestedCursor
    // relies on.
    const float* starts = cursor.reachStart.GetData();
    std::stable_sort(cursor.byReach.begin(), cursor.byReach.end(),
                     [starts](uint32_t a, uint32_t b) { return starts[a] < starts[b]; });
    cursor.next = 0;
    cursor.valid = false;
}

// Leaves an index of length zero. EvaluateNested compares that length with the number of nested
// events, and so notices when a callback released them in the middle of a tick.
void ClearNestedCursor(MvNestedEventCursor& cursor)
{
    TruncateTo(cursor.reachStart, 0);
    TruncateTo(cursor.reachEnd, 0);
    TruncateTo(cursor.byReach, 0);
    TruncateTo(cursor.live, 0);
    cursor.next = 0;
    cursor.valid = false;
}

// Starts the live set afresh for the tick (u, h]: the events holding
// bindings and those whose reach meets the tick.
void RebuildLive(MvNestedEventCursor& cursor, const MvPlayingEvent* nested, float u, float h)
{
    // Events holding bindings are taken whatever their reach, because they still need ticks in
    // order to let go. Scanning by index leaves the live set in ascending order.
    TruncateTo(cursor.live, 0);
    const uint32_t count = cursor.byReach.Length();
    for (uint32_t i = 0; i < count; ++i)
        if (nested[i].HasBindings() || (cursor.reachStart[i] <= h && cursor.reachEnd[i] >= u))
            cursor.live.PushBack(i);
    cursor.next = 0;
    // Passes every event whose reach has started, including those already over before u, so that
    // AdmitReached doesn't bring them in later.
    while (cursor.next < count && cursor.reachStart[cursor.byReach[cursor.next]] <= h)
        ++cursor.next;
}

// Adds the events whose reach starts by h, keeping the live set in index
// order. An event can be live already: one that kept its bindings when the
// live set was rebuilt before its reach.
void AdmitReached(MvNestedEventCursor& cursor, float h)
{
    const uint32_t count = cursor.byReach.Length();
    while (cursor.next < count && cursor.reachStart[cursor.byReach[cursor.next]] <= h)
    {
        // Admitting 5 into a live set of 1, 4, 7 steps back past 7, finds 4 and inserts in
        // between, giving 1, 4, 5, 7. Index order matters because the full walk evaluates the
        // nested events in that order too.
        const uint32_t index = cursor.byReach[cursor.next++];
        uint32_t at = cursor.live.Length();
        while (at > 0 && cursor.live[at - 1] > index)
            --at;
        if (at == 0 || cursor.live[at - 1] != index)
            cursor.live.Insert(index, at);
    }
}

// Drops the events that hold no bindings and whose reach ended before h:
// every later forward tick starts at or after h and leaves them untouched.
void RetirePassed(MvNestedEventCursor& cursor, const MvPlayingEvent* nested, float h)
{
    // Compacts in place: kept never runs ahead of k, so no entry is overwritten before it is read,
    // and the order holds. A reach ending exactly at h is kept, since the next tick may start
    // there.
    uint32_t kept = 0;
    for (uint32_t k = 0; k < cursor.live.Length(); ++k)
    {
        const uint32_t i = cursor.live[k];
        if (nested[i].HasBindings() || cursor.reachEnd[i] >= h)
            cursor.live[kept++] = i;
    }
    TruncateTo(cursor.live, kept);
}

// Unlike ==, this tells 0.0 from -0.0 and takes two identical NaN patterns as equal, which is what
// a test for an unchanged copy needs.
bool SameBits(float a, float b)
{
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// Whether a nested event is still a copy of the take event: every field a
// copy carries, the floats bit for bit (the weight is the copy's own, set
// by its evaluations).
bool IsCopyOf(const MvEvent& copy, const MvEvent& event)
{
    // Animations are compared by pointer, so an event that now links to another animation no
    // longer counts as a copy.
    return copy.GetId() == event.GetId() && copy.GetAnim() == event.GetAnim() &&
           SameBits(copy.GetSpanEnd(), event.GetSpanEnd()) && SameBits(copy.GetSpanStart(), event.GetSpanStart()) &&
           SameBits(copy.GetStartTime(), event.GetStartTime()) &&
           SameBits(copy.GetMagnitude(), event.GetMagnitude()) &&
           SameBits(copy.GetDurationScale(), event.GetDurationScale()) &&
           SameBits(copy.GetInverseDurationScale(), event.GetInverseDurationScale()) &&
           SameBits(copy.GetBlendIn(), event.GetBlendIn()) &&
           SameBits(copy.GetInverseBlendIn(), event.GetInverseBlendIn()) &&
           SameBits(copy.GetBlendOut(), event.GetBlendOut()) &&
           SameBits(copy.GetInverseBlendOut(), event.GetInverseBlendOut()) &&
           SameBits(copy.GetAnimStart(), event.GetAnimStart()) && SameBits(copy.GetAnimEnd(), event.GetAnimEnd()) &&
           copy.GetPersist() == event.GetPersist() && copy.GetParentId() == event.GetParentId() &&
           copy.GetRevision() == event.GetRevision() && copy.GetTemplateId() == event.GetTemplateId() &&
           copy.GetGroupName() == event.GetGroupName() && copy.GetAnimName() == event.GetAnimName() &&
           copy.GetPayload() == event.GetPayload();
}

// The take indices of the events between the nested ones when the take
// holds every nested event, in order, as its copy; false otherwise.
bool FindAddedTakeEvents(const MvCacheHandle<MvPlayingEvent>& nested, const MvEventList& take,
                         MvArray<uint32_t>& added)
{
    // Walks both lists once, matching each nested event to the first take event that fits. Nested
    // A, C against a take of A, B, C, D adds 1 and 3 and returns true; nested C, A would match
    // just one event and return false. The indices gathered so far stay in added on failure, so
    // the caller must discard them.
    const uint32_t count = nested.Count();
    if (take.GetNumEvents() < count)
        return false;
    uint32_t j = 0;
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
    {
        if (j < count && IsCopyOf(nested.entries[j].event, take.GetEvent(i)))
            ++j;
        else
            added.PushBack(i);
    }
    return j == count;
}

// The take indices, ascending, of the events drawn into the take (found by
// span end, where the take keeps them sorted, and id); false when one is
// not there.
bool FindDrawnTakeEvents(const MvEventList& take, const MvArray<MvEvent>& drawn, MvArray<uint32_t>& added)
{
    const uint32_t count = take.GetNumEvents();
    for (const MvEvent& event : drawn)
    {
        const float end = event.GetSpanEnd();
        uint32_t lo = 0;
        uint32_t hi = count;
        while (lo < hi)
        {
            const uint32_t mid = lo + (hi - lo) / 2;
            if (take.GetEvent(mid).GetSpanEnd() < end)
                lo = mid + 1;
            else
                hi = mid;
        }
        // lo is now the first event whose span end is not below end. With ends 1, 2, 2, 3 and a
        // search for 2 it is 1, and the loop then walks through the equal ends until the id
        // matches.
        uint32_t at = lo;
        while (at < count && SameBits(take.GetEvent(at).GetSpanEnd(), end) && take.GetEvent(at).GetId() != event.GetId())
            ++at;
        // The bounds test comes first because the walk may have run off the end of the take. The
        // full comparison then rejects an event that shares end and id but has since changed.
        if (at == count || take.GetEvent(at).GetId() != event.GetId() || !IsCopyOf(take.GetEvent(at), event))
            return false;
        added.PushBack(at);
    }
    // InsertNested needs the indices ascending. Sorting also puts equal ones side by side: two
    // drawn events that found the same take event would otherwise be built twice in one place.
    std::sort(added.begin(), added.end());
    for (uint32_t i = 1; i < added.Length(); ++i)
        if (added[i] == added[i - 1])
            return false;
    return true;
}

// Inserts at index, the array's storage doubling when full (its own insert
// grows by one and copies all).
template <typename T>
void InsertGrowing(MvArray<T>& array, const T& value, uint32_t index)
{
    // Room is made before the insert, so the insert itself doesn't have to grow the array: the
    // capacity goes to 8 first and from a full 8 to 16.
    if (array.Length() == array.GetCapacity())
        array.Reserve(array.Length() < 4 ? 8 : array.Length() * 2);
    array.Insert(value, index);
}

// The cursor as BuildNestedCursor makes it for the nested events after
// events were inserted at the indices added (ascending, in the new
// numbering): each new event's reach goes in at its index, the kept
// indices after it move up one, and it takes its place in the order by
// reach start (ties by index, as the stable sort leaves them).
void InsertIntoNestedCursor(MvNestedEventCursor& cursor, const MvCacheHandle<MvPlayingEvent>& nested,
                            const MvArray<uint32_t>& added)
{
    // nested already holds the new events, so the cursor should be shorter by the number added.
    // With any other length it doesn't describe the old events, and it is built from nothing.
    const uint32_t kept = nested.Count() - added.Length();
    if (cursor.byReach.Length() != kept || cursor.reachStart.Length() != kept || cursor.reachEnd.Length() != kept)
    {
        BuildNestedCursor(cursor, nested);
        return;
    }
    // In ascending order each index is already where it ends up.
    for (uint32_t at : added)
    {
        float reachStart;
        float reachEnd;
        ComputeReach(nested.entries[at].event, reachStart, reachEnd);
        InsertGrowing(cursor.reachStart, reachStart, at);
        InsertGrowing(cursor.reachEnd, reachEnd, at);
        // Fetched anew for each added index, since the insertion at the end of the previous round
        // may have moved the block.
        uint32_t* order = cursor.byReach.GetData();
        const uint32_t length = cursor.byReach.Length();
        // Makes room in the numbering: inserting at 1 turns the order 1, 0, 2 into 2, 0, 3.
        for (uint32_t i = 0; i < length; ++i)
            order[i] += order[i] >= at ? 1u : 0u;
        // The reaches already include the new event, so they match the renumbered order. For reach
        // starts 2, 2, 0, 2 and the order 2, 0, 3, the new index 1 belongs after 0 and before 3,
        // giving 2, 0, 1, 3.
        const float* reach = cursor.reachStart.GetData();
        const uint32_t* place = std::lower_bound(order, order + length, at, [reach](uint32_t x, uint32_t y) {
            return reach[x] < reach[y] || (reach[x] == reach[y] && x < y);
        });
        InsertGrowing(cursor.byReach, at, static_cast<uint32_t>(place - order));
    }
    // The live indices still use the old numbering, so they are dropped and the next tick rebuilds
    // them.
    TruncateTo(cursor.live, 0);
    cursor.next = 0;
    cursor.valid = false;
}

// The markers EvaluateAt builds for the nested events, kept up after
// events were inserted at the indices added: the kept markers follow their
// events, the new ones go where building anew would put them (by time,
// ties in event order, a start before its end).
void InsertIntoNestedMarkers(MvArray<MvEventMarker>& markers, const MvCacheHandle<MvPlayingEvent>& nested,
                             const MvArray<uint32_t>& added)
{
    // Empty means that EvaluateAt hasn't built them yet; it will do so from the nested events, the
    // new ones included.
    if (markers.IsEmpty())
        return;
    const uint32_t count = nested.Count();
    MvArray<int32_t> moved;  // old index -> new index
    moved.Reserve(count - added.Length());
    uint32_t a = 0;
    // With five events now and 1 and 3 added, moved becomes 0, 2, 4, so a marker for old event 1
    // goes to slot 2. The renumbering keeps the events' relative order, and with it the order of
    // the markers.
    for (uint32_t i = 0; i < count; ++i)
    {
        if (a < added.Length() && added[a] == i)
            ++a;
        else
            moved.PushBack(static_cast<int32_t>(i));
    }
    for (MvEventMarker& marker : markers)
        marker.slot = moved[static_cast<uint32_t>(marker.slot)];
    // Numbers markers as EvaluateAt inserts them: slot 3 gives 6 for its start and 7 for its end.
    // Equal times then fall in the order InsertMarker would have left them.
    const auto sequence = [](const MvEventMarker& marker) { return marker.slot * 2 + (marker.isStart ? 0 : 1); };
    const auto before = [&sequence](const MvEventMarker& x, const MvEventMarker& y) {
        return x.time < y.time || (x.time == y.time && sequence(x) < sequence(y));
    };
    MvArray<MvEventMarker> fresh;
    fresh.Reserve(added.Length() * 2);
    for (uint32_t index : added)
    {
        const MvEvent& event = nested.entries[index].event;
        fresh.PushBack(StartMarker(static_cast<int32_t>(index), event));
        fresh.PushBack(EndMarker(static_cast<int32_t>(index), event));
        // A NaN time would also break the ordering that the sort and the merge below depend on.
        if (std::isnan(fresh[fresh.Length() - 2].time) || std::isnan(fresh.Back().time))
        {
            // No place by time: built anew where first needed.
            markers.Clear();
            return;
        }
    }
    std::sort(fresh.begin(), fresh.end(), before);
    // One pass, where inserting each marker moved all those after it.
    MvArray<MvEventMarker> merged;
    merged.Reserve(markers.Length() + fresh.Length());
    uint32_t f = 0;
    // Both lists are sorted, and no two markers share time and sequence because the slots differ,
    // so a strict comparison decides each step.
    for (const MvEventMarker& marker : markers)
    {
        while (f < fresh.Length() && before(fresh[f], marker))
            merged.PushBack(fresh[f++]);
        merged.PushBack(marker);
    }
    while (f < fresh.Length())
        merged.PushBack(fresh[f++]);
    markers.Swap(merged);
}

}  // namespace

// Copies the event and its timing but not its bindings or nested events, so that two records never
// hold the same handles. The copy starts with no nested events, cursor or markers of its own.
MvClientEventRecord::MvClientEventRecord(const MvClientEventRecord& other)
    : playing{other.playing.event, MvCacheHandle<MvCurveBinding>()}, beginTime(other.beginTime),
      timeOrigin(other.timeOrigin), previousLocalTime(other.previousLocalTime), startDelay(other.startDelay),
      loop(other.loop), channel(other.channel), startNotified(other.startNotified), loopState(other.loopState),
      blendOutRate(other.blendOutRate), blendOutBegin(other.blendOutBegin)
{
}

// As in the copy constructor, just the event and its timing are taken over. Bindings and nested
// events the target already holds are left as they are.
MvClientEventRecord& MvClientEventRecord::operator=(const MvClientEventRecord& other)
{
    if (this != &other)
    {
        playing.event = other.playing.event;
        beginTime = other.beginTime;
        timeOrigin = other.timeOrigin;
        previousLocalTime = other.previousLocalTime;
        startDelay = other.startDelay;
        loop = other.loop;
        channel = other.channel;
        startNotified = other.startNotified;
        loopState = other.loopState;
        blendOutRate = other.blendOutRate;
        blendOutBegin = other.blendOutBegin;
    }
    return *this;
}

MvEventManager::~MvEventManager() = default;

// Sizes the slots and the event pool. While events are active neither is touched, because records
// and nested events live in them; the bindings of those that hold some are refreshed instead,
// whether or not the slot count matches.
void MvEventManager::Init(MvActorInstance& instance, uint32_t slotCount, uint32_t poolLength)
{
    if (m_activeCount > 0)
    {
        if (slotCount != m_records.Length())
            MV_LOG(Logging::Error) << "Init refused -- the MvEventManager object contains active client events!";
        for (uint32_t i = 0; i < m_records.Length(); ++i)
            if (m_inUse[i] && m_records[i].playing.HasBindings())
                RefreshBindings(instance, m_records[i]);
        return;
    }
    // A smaller count empties the arrays and fills them again below; a larger one keeps the
    // records and appends to them.
    if (slotCount < m_records.Length())
    {
        m_records.Clear();
        m_inUse.Clear();
        m_markers.Clear();
    }
    m_records.Reserve(slotCount);
    m_inUse.Reserve(slotCount);
    // Each slot contributes a start marker and an end marker.
    m_markers.Reserve(slotCount * 2);
    while (m_records.Length() < slotCount)
    {
        m_records.PushBack(MvClientEventRecord());
        m_inUse.PushBack(0);
    }
    m_eventPool.Init(poolLength);
}

// Releases the bindings of the event and its nested events but sets up only the event's own here.
// The cursor is invalidated because its live set was chosen by bindings that are now gone.
void MvEventManager::RefreshBindings(MvActorInstance& instance, MvClientEventRecord& record)
{
    record.playing.ReleaseBindings(instance);
    for (uint32_t i = 0; i < record.nestedEvents.Count(); ++i)
        record.nestedEvents.entries[i].ReleaseBindings(instance);
    record.nestedCursor.valid = false;
    record.playing.SetUpBindings(instance);
}

// Nested event i is a copy of take event i, and relinking depends on that numbering. An event
// without an animation, played for its payload, gets no nested events.
void MvEventManager::CopyTakeEvents(MvClientEventRecord& record)
{
    const MvAnim* anim = record.playing.event.GetAnim();
    if (!anim)
        return;
    const MvEventList& take = anim->GetEventTake();
    m_eventPool.Allocate(record.nestedEvents, take.GetNumEvents());
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        record.nestedEvents.entries[i].event = take.GetEvent(i);
    // Notes which take the copies mirror. The linked number stays at -1 until LinkDrawnTakeEvents
    // has brought the copies up to date, so that RelinkTakes doesn't skip this record before then.
    record.nestedTakeNumber = take.GetTakeNumber();
    record.linkedTakeNumber = -1;
    BuildNestedCursor(record.nestedCursor, record.nestedEvents);
}

void MvEventManager::ReleaseNested(MvActorInstance& instance, MvClientEventRecord& record)
{
    // Bindings are released first, while the nested events are still in storage the record holds;
    // after the pool takes it back they can't be reached.
    for (uint32_t i = 0; i < record.nestedEvents.Count(); ++i)
        record.nestedEvents.entries[i].ReleaseBindings(instance);
    m_eventPool.Release(record.nestedEvents);
    record.nestedTakeNumber = -1;
    record.linkedTakeNumber = -1;
    record.nestedMarkers.Clear();
    ClearNestedCursor(record.nestedCursor);
}

// Expects a slot in use, since it lowers the active count. The record stays in the array with its
// last event, and m_inUse is what makes the other methods pass over it.
void MvEventManager::FreeSlot(MvActorInstance& instance, uint32_t slot)
{
    MvClientEventRecord& record = m_records[slot];
    ReleaseNested(instance, record);
    // A blend-out can end while the event still holds its bindings.
    record.playing.ReleaseBindings(instance);
    m_inUse[slot] = 0;
    --m_activeCount;
    m_markersDirty = true;
}

int32_t MvEventManager::Play(MvActorInstance& instance, const MvClientEventDesc& desc)
{
    if (desc.durationScale < 0.0f)
    {
        MV_LOG(Logging::Warning) << "Negative duration scale is not supported for client events. Playback refused "
                                    "for event "
                                 << desc.groupName.GetAsCstr() << "/" << desc.animName.GetAsCstr();
        return -1;
    }
    uint32_t slot = 0;
    // Takes the lowest free slot. When all are in use Play returns -1 and nothing has changed.
    while (slot < m_records.Length() && m_inUse[slot])
        ++slot;
    if (slot == m_records.Length())
        return -1;

    // The counter moves on at the end of Play, so a refused event uses up no id.
    const int32_t id = m_nextId;
    MvClientEventRecord& record = m_records[slot];
    MvEvent& event = record.playing.event;
    event = MvEvent(desc.groupName, desc.animName);
    event.SetStartTime(desc.startTime);
    event.SetMagnitude(desc.magnitude);
    event.SetDurationScale(desc.durationScale);
    event.SetBlendIn(desc.blendIn);
    event.SetBlendOut(desc.blendOut);
    event.SetPayload(desc.payload);
    event.SetPersist(true);
    event.SetId(id);
    record.beginTime = record.timeOrigin = record.previousLocalTime = kUnset;
    record.blendOutRate = record.blendOutBegin = kUnset;
    record.startDelay = 0.0f;
    record.loop = desc.loop != 0;
    record.channel = desc.channel;
    record.startNotified = false;
    // 0 means not looping, 1 the first pass of a loop, and 2 the passes after UpdateSlot has
    // restarted it.
    record.loopState = record.loop ? 1 : 0;
    m_inUse[slot] = 1;
    ++m_activeCount;
    m_markersDirty = true;

    MvActor* actor = instance.GetActor();
    if (event.Link(actor))
    {
        // The first Link finds the animation; its take events are then linked before
        // CopyTakeEvents, so that the copies carry those links.
        event.GetAnim()->LinkEvents(actor);
        event.Link(actor);
        CopyTakeEvents(record);
        // An event without length would end and be re-anchored on every tick, so it plays once
        // instead.
        if (record.loop && event.GetSpanEnd() - event.GetSpanStart() == 0.0f)
        {
            MV_LOG(Logging::Warning) << "Zero-duration client events can not be looped. Looping disabled for event "
                                     << desc.groupName.GetAsCstr() << "/" << desc.animName.GetAsCstr();
            record.loop = false;
            record.loopState = 0;
        }
    }
    else if (!event.HasPayload())
    {
        MV_LOG(Logging::Warning) << "Client event failed to link to animation " << desc.groupName.GetAsCstr() << "/"
                                 << desc.animName.GetAsCstr();
        // The slot was claimed before linking, and FreeSlot undoes the claim. An event that has a
        // payload doesn't come here: it plays on without an animation.
        FreeSlot(instance, slot);
        return -1;
    }
    ++m_nextId;
    return id;
}

bool MvEventManager::Stop(MvActorInstance& instance, int32_t id)
{
    for (uint32_t i = 0; i < m_records.Length(); ++i)
    {
        if (!m_inUse[i] || m_records[i].playing.event.GetId() != id)
            continue;
        // The listener is told before the slot is freed, while the record still holds its bindings
        // and nested events.
        MvNotifyClientEvent(&instance, &m_records[i], CES_Stopped);
        FreeSlot(instance, i);
        return true;
    }
    MV_LOG(Logging::Error) << "Invalid eventID (" << id << ") passed to Stop.";
    return false;
}

void MvEventManager::StopAll(MvActorInstance& instance)
{
    for (uint32_t i = 0; i < m_records.Length(); ++i)
    {
        if (!m_inUse[i])
            continue;
        MvNotifyClientEvent(&instance, &m_records[i], CES_Stopped);
        FreeSlot(instance, i);
    }
    m_activeCount = 0;
}

void MvEventManager::BlendOut(MvActorInstance& instance, int32_t id, float seconds)
{
    // Also keeps the division below away from zero.
    if (seconds <= 0.0f)
    {
        Stop(instance, id);
        return;
    }
    bool found = false;
    for (uint32_t i = 0; i < m_records.Length(); ++i)
        if (m_inUse[i] && m_records[i].playing.event.GetId() == id)
        {
            // Just the rate is stored, 4 for 0.25 seconds; the fade begins at the next UpdateSlot,
            // which notes the time. Another call during a fade changes the rate but not the time
            // it began.
            m_records[i].blendOutRate = 1.0f / seconds;
            found = true;
        }
    if (!found)
        MV_LOG(Logging::Error) << "Invalid eventID (" << id << ") passed to BlendOut.";
}

void MvEventManager::Pause(MvActorInstance& instance, float time)
{
    // A second Pause keeps the time of the first, which Resume needs to measure the whole gap.
    if (m_paused)
        return;
    for (uint32_t i = 0; i < m_records.Length(); ++i)
        if (m_inUse[i])
            MvNotifyClientEvent(&instance, &m_records[i], CES_Paused);
    m_pausedTime = time;
    m_paused = true;
}

void MvEventManager::Resume(MvActorInstance& instance, float time)
{
    if (!m_paused)
        return;
    // Moves the origins past the gap. Paused at 10 and resumed at 14, an origin of 7 becomes 11,
    // so the local time is 3 on both sides. Events that Prepare hasn't anchored have no origin to
    // move.
    const float shift = time - m_pausedTime;
    for (uint32_t i = 0; i < m_records.Length(); ++i)
    {
        if (!m_inUse[i])
            continue;
        MvClientEventRecord& record = m_records[i];
        if (record.timeOrigin != kUnset)
        {
            record.timeOrigin += shift;
            record.beginTime += shift;
        }
        MvNotifyClientEvent(&instance, &record, CES_Resumed);
    }
    m_pausedTime = kUnset;
    m_paused = false;
}

bool MvEventManager::IsPlaying(int32_t id) const
{
    for (uint32_t i = 0; i < m_records.Length(); ++i)
        if (m_inUse[i] && m_records[i].playing.event.GetId() == id)
            return true;
    return false;
}

// n counts the slots in use, not all slots: with slots 1 and 3 in use, n = 1 returns slot 3. The
// decrement runs only for a slot in use, and null means there are fewer than n + 1 active events.
MvClientEventRecord* MvEventManager::GetActive(uint32_t n)
{
    for (uint32_t i = 0; i < m_records.Length(); ++i)
        if (m_inUse[i] && n-- == 0)
            return &m_records[i];
    return nullptr;
}

// Anchors newly played events to the clock and returns whether any event has reached its begin
// time. Already anchored events are not moved.
bool MvEventManager::Prepare(float time)
{
    bool begun = false;
    for (uint32_t i = 0; i < m_records.Length(); ++i)
    {
        if (!m_inUse[i])
            continue;
        MvClientEventRecord& record = m_records[i];
        MvEvent& event = record.playing.event;
        if (record.timeOrigin == kUnset)
        {
            // The event's start time is a delay from the first Prepare. At time 10, with a delay
            // of 2 and an animation starting at 0.5, the begin is 12 and the origin 11.5, so local
            // time is 0.5 at the begin. The event's own start time is then zeroed, or the delay
            // would count twice.
            record.startDelay = event.GetStartTime();
            record.beginTime = time + record.startDelay;
            record.timeOrigin = record.beginTime - (event.GetAnim() ? event.GetAnimStart() : 0.0f);
            event.SetStartTime(0.0f);
        }
        begun = begun || time >= record.beginTime;
    }
    return begun;
}

void MvEventManager::FirePayloads(MvActorInstance& instance, MvClientEventRecord& record, float from, float to)
{
    const MvEventList& take = record.playing.event.GetAnim()->GetEventTake();
    for (uint32_t i = 0; i < take.GetNumPayloadEvents(); ++i)
    {
        const float t = take.GetPayloadTime(i);
        // Open at the start and closed at the end, so a payload exactly on a tick is delivered
        // once: with ticks at 1 and 1.5, one at 1.5 belongs to the first interval ending there and
        // not to the next.
        if (from < t && t <= to)
            MvDeliverPayload(&instance, take.GetPayloadEvent(i));
    }
}

// Ticks the nested events from the previous local time to now. On a plain forward tick it visits
// just the cursor's live set; otherwise it falls back to all of them.
void MvEventManager::EvaluateNested(MvActorInstance& instance, MvClientEventRecord& record, float now)
{
    const float durationScale = record.playing.event.GetDurationScale();
    const float weight = record.playing.event.GetWeight();
    const float previous = record.previousLocalTime;
    MvNestedEventCursor& cursor = record.nestedCursor;
    MvPlayingEvent* const nested = record.nestedEvents.entries;
    const uint32_t count = record.nestedEvents.Count();
    // The tick in take time, computed as each nested event computes it.
    const float u = previous / durationScale;
    const float h = now / durationScale;
    // The comparisons are negated so that NaN takes the full walk as well.
    if (!m_nestedCursorEnabled || !(durationScale > 0.0f) || !(u <= h) || cursor.byReach.Length() != count)
    {
        // Backwards, degenerate or unindexed: every nested event.
        cursor.valid = false;
        // The count is read again on each pass, because a callback may release the nested events
        // while they are being walked.
        for (uint32_t i = 0; i < record.nestedEvents.Count(); ++i)
            record.nestedEvents.entries[i].EvaluateClient(instance, previous, now, record.timeOrigin, record.channel,
                                                          durationScale, weight, 0);
        return;
    }
    // The live set is good for a tick that carries on from the last one. If u lies before
    // lastTime, events already retired may matter again, so the set is chosen afresh.
    if (!cursor.valid || !(u >= cursor.lastTime))
        RebuildLive(cursor, nested, u, h);
    else
        AdmitReached(cursor, h);
    for (uint32_t k = 0; k < cursor.live.Length(); ++k)
    {
        const uint32_t i = cursor.live[k];
        // A callback may have left fewer nested events than the live set knows of.
        if (i >= record.nestedEvents.Count())
            break;
        MvPlayingEvent& event = record.nestedEvents.entries[i];
        if (event.event.GetInverseDurationScale() != 0.0f)
            event.EvaluateClientSpan(instance, u, h, record.timeOrigin, record.channel, durationScale, weight, 0);
    }
    // A callback may have stopped or replaced the nested events.
    if (record.nestedEvents.entries != nested || record.nestedEvents.Count() != count ||
        cursor.byReach.Length() != count)
    {
        cursor.valid = false;
        return;
    }
    // Runs after the evaluations, because whether an event can go depends on the bindings it holds
    // after this tick.
    RetirePassed(cursor, nested, h);
    cursor.lastTime = h;
    cursor.valid = true;
}

// Evaluates one slot for a tick. It returns false only when a looping event has ended, been
// re-anchored and may be evaluated again at the same time.
bool MvEventManager::UpdateSlot(MvActorInstance& instance, uint32_t slot, float time, bool mayRestart)
{
    MvClientEventRecord& record = m_records[slot];
    MvPlayingEvent& playing = record.playing;
    float fade = 1.0f;
    if (record.blendOutRate != kUnset)
    {
        if (record.blendOutBegin == kUnset)
            record.blendOutBegin = time;
        // With a rate of 4 and a fade begun at 10, time 10.1 gives s = 0.4 and a fade of 0.6. The
        // clamp holds the fade between 0 and 1 if time runs back or past the end.
        float s = record.blendOutRate * (time - record.blendOutBegin);
        s = s < 0.0f ? 0.0f : (s > 1.0f ? 1.0f : s);
        fade = 1.0f - s;
    }
    // Relies on Prepare having set the origin for a newly played event.
    const float now = time - record.timeOrigin;
    // Comes before the nested events, which are scaled by the weight this event has after its
    // evaluation.
    const int32_t state = playing.EvaluateClient(instance, record.previousLocalTime, now, record.timeOrigin,
                                                 record.channel, 1.0f, fade, record.loopState);
    if (playing.event.GetAnim() && state >= ES_Started)
    {
        EvaluateNested(instance, record, now);
        FirePayloads(instance, record, record.previousLocalTime, now);
    }
    // Moved on after the nested events and payloads, which both need the previous time as the
    // start of their interval.
    record.previousLocalTime = now;

    if (state == ES_Ended)
    {
        if (!record.loop)
        {
            FreeSlot(instance, slot);
            return true;
        }
        // Re-anchored at this tick: an unset origin would end it again at once.
        playing.event.SetStartTime(0.0f);
        // The start delay applies to every pass: a loop ending at 20 with a delay of 2 begins
        // again at 22.
        record.beginTime = time + record.startDelay;
        record.timeOrigin = record.beginTime - playing.event.GetAnimStart();
        record.previousLocalTime = kUnset;
        record.startNotified = false;
        record.loopState = 2;
        // The second call of a tick answers true even after another restart, so an event shorter
        // than a tick can't keep Update in a loop.
        return !mayRestart;
    }
    if (fade > 0.0f)
    {
        // Sent once per pass, since the restart above clears the flag.
        if (state == ES_Started && !record.startNotified)
        {
            MvNotifyClientEvent(&instance, &record, CES_Started);
            record.startNotified = true;
        }
        return true;
    }
    // The fade has reached zero, so the event is stopped although its animation hasn't ended.
    MvNotifyClientEvent(&instance, &record, CES_Stopped);
    FreeSlot(instance, slot);
    return true;
}

void MvEventManager::Update(MvActorInstance& instance, float time)
{
    for (uint32_t i = 0; i < m_records.Length(); ++i)
    {
        if (!m_inUse[i])
            continue;
        // A restarted loop is evaluated once more at the same time, so that its new pass doesn't
        // wait for the next tick.
        if (!UpdateSlot(instance, i, time, true))
            UpdateSlot(instance, i, time, false);
    }
}

// Searches from the back and stops at an equal time, so ties stay in the order of insertion: a
// marker at 2 put into 1, 2, 2, 3 goes to index 3. InsertIntoNestedMarkers reproduces this order.
void MvEventManager::InsertMarker(MvArray<MvEventMarker>& markers, const MvEventMarker& marker)
{
    uint32_t at = markers.Length();
    while (at > 0 && markers[at - 1].time > marker.time)
        --at;
    markers.Insert(marker, at);
}

void MvEventManager::EvaluateAt(MvActorInstance& instance, float time)
{
    if (m_markersDirty)
    {
        Truncate(m_markers);
        for (uint32_t i = 0; i < m_records.Length(); ++i)
        {
            if (!m_inUse[i])
                continue;
            // The start goes in first, so an event whose two markers fall at the same time starts
            // before it ends.
            InsertMarker(m_markers, StartMarker(static_cast<int32_t>(i), m_records[i].playing.event));
            InsertMarker(m_markers, EndMarker(static_cast<int32_t>(i), m_records[i].playing.event));
        }
        m_markersDirty = false;
    }
    for (const MvEventMarker& marker : m_markers)
    {
        MvClientEventRecord& record = m_records[static_cast<uint32_t>(marker.slot)];
        MvPlayingEvent& playing = record.playing;
        // The markers are sorted by time, so the walk ends at the first one it doesn't reach.
        if (!ReachesMarker(marker, playing.event, time))
            break;
        // Nested events may take bindings here, outside the cursor's view.
        record.nestedCursor.valid = false;
        if (!marker.isStart)
        {
            playing.EndContribution(instance, 0.0f, record.channel, 1.0f, 1.0f);
            continue;
        }
        playing.StartContribution(instance, 0.0f, record.channel, 1.0f);
        // An event Prepare hasn't anchored takes zero as its origin, so time serves directly as
        // its local time.
        if (record.timeOrigin == kUnset)
            record.beginTime = record.timeOrigin = 0.0f;
        const int32_t state = playing.Evaluate(instance, time, record.channel, 1.0f);
        if (!playing.event.GetAnim() || state < ES_Started)
            continue;
        // Built on first use and kept between calls. ReleaseNested clears the markers, and
        // InsertIntoNestedMarkers keeps them in step when events are added.
        if (record.nestedMarkers.IsEmpty() && record.nestedEvents.Count() > 0)
        {
            record.nestedMarkers.Reserve(record.nestedEvents.Count() * 2);
            for (uint32_t i = 0; i < record.nestedEvents.Count(); ++i)
            {
                InsertMarker(record.nestedMarkers, StartMarker(static_cast<int32_t>(i), record.nestedEvents.entries[i].event));
                InsertMarker(record.nestedMarkers, EndMarker(static_cast<int32_t>(i), record.nestedEvents.entries[i].event));
            }
        }
        const float scale = playing.event.GetDurationScale();
        const float magnitude = playing.event.GetMagnitude();
        for (const MvEventMarker& nestedMarker : record.nestedMarkers)
        {
            MvPlayingEvent& nested = record.nestedEvents.entries[static_cast<uint32_t>(nestedMarker.slot)];
            if (!ReachesMarker(nestedMarker, nested.event, time))
                break;
            if (nestedMarker.isStart)
                nested.StartContribution(instance, 0.0f, record.channel, scale);
            else
                nested.EndContribution(instance, 0.0f, record.channel, scale, magnitude);
        }
        // Follows the marker walk, so the contributions of all nested events reached by now have
        // been started or ended before any of them is evaluated.
        for (uint32_t i = 0; i < record.nestedEvents.Count(); ++i)
            record.nestedEvents.entries[i].Evaluate(instance, time, record.channel, 1.0f);
    }
}

// Expects the record's event to be linked already, with anim as its result. Old bindings and
// nested events go before new ones are made; a null anim leaves the record without nested events.
void MvEventManager::RelinkRecord(MvActorInstance& instance, MvClientEventRecord& record, MvAnim* anim)
{
    record.playing.ReleaseBindings(instance);
    ReleaseNested(instance, record);
    record.playing.SetUpBindings(instance);
    if (anim)
        CopyTakeEvents(record);
}

void MvEventManager::Relink(MvActorInstance& instance)
{
    MvActor* actor = instance.GetActor();
    for (uint32_t i = 0; i < m_records.Length(); ++i)
    {
        if (!m_inUse[i])
            continue;
        MvClientEventRecord& record = m_records[i];
        // Linked before GetAnim, whose answer may differ from before.
        record.playing.event.Link(actor);
        MvAnim* anim = record.playing.event.GetAnim();
        if (anim)
            anim->LinkEvents(actor);
        if (!record.playing.HasBindings())
            continue;
        RelinkRecord(instance, record, anim);
    }
    // The markers hold times taken from events that have just been linked again.
    m_markersDirty = true;
}

// A lighter Relink for when takes have changed: where the old nested events are all still in the
// take, they stay with their bindings and the new ones are inserted among them.
void MvEventManager::RelinkTakes(MvActorInstance& instance)
{
    MvActor* actor = instance.GetActor();
    MvArray<uint32_t> added;
    for (uint32_t i = 0; i < m_records.Length(); ++i)
    {
        if (!m_inUse[i])
            continue;
        MvClientEventRecord& record = m_records[i];
        record.playing.event.Link(actor);
        MvAnim* anim = record.playing.event.GetAnim();
        // The drawn events were linked in as they were drawn, and the take
        // is as it was then.
        if (anim && record.playing.HasBindings() && record.linkedTakeNumber == anim->GetEventTake().GetTakeNumber() &&
            record.nestedEvents.Count() == anim->GetEventTake().GetNumEvents())
            continue;
        // Past the shortcut, the number no longer vouches for the nested events.
        record.linkedTakeNumber = -1;
        if (anim)
            anim->LinkEvents(actor);
        if (!record.playing.HasBindings())
            continue;
        added.Clear();
        // Nested events come from the pool or the allocator only as a
        // copy of the take; a slot without them is relinked whole.
        if (anim && record.nestedEvents.IsValid() &&
            FindAddedTakeEvents(record.nestedEvents, anim->GetEventTake(), added))
        {
            if (!added.IsEmpty())
                InsertNested(record, anim->GetEventTake(), added);
            // Also needed when nothing was added: the take may carry a new number while its events
            // are the same.
            record.nestedTakeNumber = anim->GetEventTake().GetTakeNumber();
            continue;
        }
        RelinkRecord(instance, record, anim);
    }
    m_markersDirty = true;
}

// Expects added to be ascending, without repeats, and numbered as in the take, where the nested
// events end up after the insertion.
void MvEventManager::InsertNested(MvClientEventRecord& record, const MvEventList& take, const MvArray<uint32_t>& added)
{
    const uint32_t k = added.Length();
    const uint32_t n = record.nestedEvents.Count();
    m_eventPool.Grow(record.nestedEvents, k);
    // Read after Grow, which may have moved the block.
    MvPlayingEvent* entries = record.nestedEvents.entries;
    // The places grown at the end are overwritten below.
    for (uint32_t i = n; i < n + k; ++i)
        entries[i].~MvPlayingEvent();
    // From the back, each run of kept entries moves up by the number of new
    // ones before it (bitwise, as MvArray moves its elements), bindings
    // and all.
    uint32_t end = n;
    for (uint32_t a = k; a-- > 0;)
    {
        // With A, B, C, D and new places 1 and 4, the last run is D, moved from 3 to 5; then B and
        // C move from 1 to 2. That leaves A, a gap, B, C, a gap, D. Going from the back keeps a
        // run from overwriting one not yet moved.
        const uint32_t firstAfter = added[a] - a;
        if (end > firstAfter)
            std::memmove(static_cast<void*>(entries + firstAfter + a + 1), static_cast<const void*>(entries + firstAfter),
                         (end - firstAfter) * sizeof(MvPlayingEvent));
        end = firstAfter;
    }
    for (uint32_t a = 0; a < k; ++a)
    {
        // Constructed rather than assigned: the bytes here may be left over from a moved entry,
        // whose bindings now belong to its new place.
        MvPlayingEvent* place = ::new (static_cast<void*>(entries + added[a])) MvPlayingEvent();
        place->event = take.GetEvent(added[a]);
    }
    // Both read the nested events by their new indices, so they come after the entries are in
    // place.
    InsertIntoNestedCursor(record.nestedCursor, record.nestedEvents, added);
    InsertIntoNestedMarkers(record.nestedMarkers, record.nestedEvents, added);
}

// Called once the drawn events are in the take, with the number the take had before. It adds them
// to the records that mirrored that earlier take exactly; the others are left for RelinkTakes to
// deal with.
void MvEventManager::LinkDrawnTakeEvents(const MvAnim& anim, int32_t takeNumberBefore, const MvArray<MvEvent>& drawn)
{
    const MvEventList& take = anim.GetEventTake();
    MvArray<uint32_t> added;
    for (uint32_t r = 0; r < m_records.Length(); ++r)
    {
        MvClientEventRecord& record = m_records[r];
        if (!m_inUse[r] || record.playing.event.GetAnim() != &anim || !record.playing.HasBindings() ||
            !record.nestedEvents.IsValid() || record.nestedTakeNumber != takeNumberBefore ||
            record.nestedEvents.Count() + drawn.Length() != take.GetNumEvents())
            continue;
        added.Clear();
        // Nothing in the record has been changed yet, so giving up here leaves it as it was.
        if (!FindDrawnTakeEvents(take, drawn, added))
            continue;
        InsertNested(record, take, added);
        record.nestedTakeNumber = take.GetTakeNumber();
        // Lets RelinkTakes skip this record for as long as the take keeps this number and its
        // count of events.
        record.linkedTakeNumber = take.GetTakeNumber();
    }
}

MV_NAMESPACE_END
