/*
 * Tests how event takes are drawn from templates, sorted, linked, stored and partly redrawn. A
 * template holding child events draws a take through DrawTake, and the tests compare the events
 * that come out with hand-computed times, ids and parents, or with a random generator run
 * alongside. The archive tests pass takes and single events through small box objects that can
 * also write older stored forms. The redraw tests snapshot a take, change its template, redraw the
 * affected groups and then undo from the record the redraw filled, expecting the snapshot back.
 * Each test declares the scoped runtime first, so it outlives the templates, actors and takes
 * declared after it.
 */
#include "runtime/animation/MvEventList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/animation/MvEventTemplate.h"
#include "runtime/animation/MvRandomGenerator.h"
#include "runtime/animation/testing/MvEventTakePlays.h"
#include "runtime/animation/tests/AnimationTesting.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvFakeActor;
using MvTesting::MvScopedAnimationRuntime;
using MvTesting::Plays;

namespace {

MvChildEvent MakeEvent(const char* anim)
{
    return MvChildEvent(MvName("Gestures"), MvName(anim));
}

// Draws a top-level take: ids count up from a local 0 and the parent id is -1, so a take of one
// event has id 0 and no parent. The actor may be null, in which case the events are drawn but stay
// unlinked. The defaults give a parent that starts at 0 and lasts 1, which leaves start times
// unscaled.
MV_ERROR DrawTake(MvEventTemplate& eventTemplate, MvActorLookup* actor, MvEventList& take, float parentStart = 0.0f,
                  float parentDuration = 1.0f, float windowEnd = 100.0f)
{
    int32_t nextId = 0;
    return eventTemplate.CreateTake(actor, take, nextId, -1, parentStart, 1.0f, parentDuration, 0.0f, windowEnd, -1);
}

// A take as a top-level archive object; the legacy form is version 2 with
// tick-control records.
class TakeBox : public MvObject
{
public:
    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        archive.SerializeClassVersion("TakeBox", true, 0);
        // Loading ignores writeLegacy and goes through the take's own Serialize, so the old form
        // is read by the same code as the current one. The legacy branch below only writes.
        if (!writeLegacy || archive.IsLoading())
        {
            value.Serialize(archive);
            return;
        }
        archive.SerializeClassVersion("MvEventList", true, 2);
        MvArray<MvEvent> events;
        // The legacy form is built from the first event alone, so the box must hold at least one
        // event before writeLegacy is set.
        events.PushBack(value.GetEvent(0));
        uint32_t count = 1;
        archive << count;
        events[0].Serialize(archive);
        MvArray<float> times;
        // The payload section of the old form: the times, then the same count of 1 again, then a
        // full copy of the event. The time 0.5 is fixed here and matches the start time the
        // round-trip test gives its event.
        times.PushBack(0.5f);
        archive << times << count;
        events[0].Serialize(archive);
        // Two tick-control records sit between the payload events and the group names. The loader
        // has to read past both by their exact size, or the names after them would be read from
        // the wrong place; the legacy test notices through HasEventGroup.
        uint32_t ticks = 2;
        archive << ticks;
        for (uint32_t i = 0; i < ticks; ++i)
        {
            archive.SerializeClassVersion("MvTickControlInfo", true, 0);
            uint32_t tick = 9;
            float time = 1.0f;
            bool on = true;
            archive << tick << time << on;
        }
        MvArray<MvName> names;
        names.PushBack("Gestures");
        archive << names;
    }

    MvEventList value;
    bool writeLegacy = false;
};

// Writes an event in the stored form of an older event version: no
// template id before 1, no persist flag before 2, a 32-bit revision before 3.
void WriteOldEvent(MvArchive& archive, const MvEvent& event, uint16_t version)
{
    // The version goes in front of the fields, since the loader decides from it which of them
    // follow. The order of the writes below is the stored layout and must not be changed.
    archive.SerializeClassVersion("MvEvent", true, version);
    MvName anim = event.GetAnimName(), group = event.GetGroupName(), payload = event.GetPayload();
    float start = event.GetStartTime(), magnitude = event.GetMagnitude(),
          inverseScale = event.GetInverseDurationScale(), blendIn = event.GetBlendIn(), blendOut = event.GetBlendOut();
    archive << anim << group << start << magnitude << inverseScale << blendIn << blendOut;
    bool persist = event.GetPersist();
    if (version >= 2)
        archive << persist;
    archive << payload;
    // These ids and the revision are fixed values, not the event's own, so a loaded event must
    // show 7, 42 and, from version 1 on, 3 whatever the source event held. The revision is a
    // 32-bit variable here because its type sets how many bytes are written.
    uint32_t id = 7, parentId = 5, revision = 42, templateId = 3;
    archive << id << parentId << revision;
    if (version >= 1)
        archive << templateId;
}

// One event as a top-level object (loaded through MvEvent::Serialize), or
// the same event as the only one of a take (loaded in place).
class OldEventBox : public MvObject
{
public:
    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        archive.SerializeClassVersion("OldEventBox", true, 0);
        if (archive.IsLoading())
        {
            // asTake is not stored, so the box that loads must have it set the same way as the box
            // that wrote, or the bytes are read as the wrong kind of object.
            if (asTake)
                take.Serialize(archive);
            else
                event.Serialize(archive);
            return;
        }
        if (!asTake)
        {
            WriteOldEvent(archive, event, version);
            return;
        }
        // Writes a take at list version 3 around the old event: a count of one, the event, then
        // three zeros for the rest of the record, so that the event's version is the one old thing
        // in it.
        archive.SerializeClassVersion("MvEventList", true, 3);
        uint32_t count = 1, none = 0;
        archive << count;
        WriteOldEvent(archive, event, version);
        archive << none << none << none;
    }

    MvEvent event;
    MvEventList take;
    uint16_t version = 0;
    bool asTake = false;
};

}  // namespace

TEST(EventTakeArchive, OldEventVersionsLoadAloneAndInTakes)
{
    MvScopedAnimationRuntime runtime;
    MvEvent event(MvName("Gestures"), MvName("Nod"));
    event.SetStartTime(0.5f);
    event.SetDurationScale(2.0f);
    event.SetBlendOut(0.25f);
    event.SetPayload("wave");
    event.SetPersist(true);
    // Walks the three old versions. Version 0 must load without persist flag or template id,
    // giving false and -1; version 1 gains template id 3; version 2 gains the persist flag as
    // well.
    for (uint16_t version = 0; version < 3; ++version)
    {
        SCOPED_TRACE(version);
        OldEventBox alone, inTake, loadedAlone, loadedInTake;
        alone.event = inTake.event = event;
        alone.version = inTake.version = version;
        inTake.asTake = loadedInTake.asTake = true;
        ASSERT_EQ(MvTesting::RoundTrip(alone, loadedAlone), 0);
        ASSERT_EQ(MvTesting::RoundTrip(inTake, loadedInTake), 0);
        ASSERT_EQ(loadedInTake.take.GetNumEvents(), 1u);
        const MvEvent& a = loadedAlone.event;
        const MvEvent& b = loadedInTake.take.GetEvent(0);
        // The two loading paths must agree field for field, so a version check changed in one of
        // them and not in the other shows up here.
        EXPECT_TRUE(a == b);
        EXPECT_EQ(a.GetAnimName(), MvName("Nod"));
        EXPECT_EQ(a.GetPayload(), MvName("wave"));
        // The file stores the inverse of the duration scale, 0.5 for a scale of 2, and the plain
        // blend-out of 0.25. The loader has to turn the first back into 2 and derive the inverse
        // blend-out 1 / 0.25 = 4.
        EXPECT_EQ(a.GetDurationScale(), 2.0f);
        EXPECT_EQ(a.GetInverseBlendOut(), 4.0f);
        EXPECT_EQ(a.GetRevision(), 42u);
        EXPECT_EQ(a.GetId(), 7);
        EXPECT_EQ(a.GetPersist(), version >= 2);
        EXPECT_EQ(a.GetTemplateId(), version >= 1 ? 3 : -1);
    }
}

TEST(EventTake, OneEventAlwaysSpawns)
{
    MvScopedAnimationRuntime runtime;
    MvEventTemplate eventTemplate;
    const int32_t childId = eventTemplate.AddEvent(MakeEvent("Nod"));
    for (int i = 0; i < 5; ++i)
    {
        MvEventList take;
        ASSERT_EQ(DrawTake(eventTemplate, nullptr, take), 0);
        ASSERT_EQ(take.GetNumEvents(), 1u);
        EXPECT_EQ(take.GetEvent(0).GetId(), 0);
        EXPECT_EQ(take.GetEvent(0).GetParentId(), -1);
        EXPECT_EQ(take.GetEvent(0).GetTemplateId(), childId);
        // The template numbers its takes from 1 and counts on with each draw, so the fifth pass
        // sees 5, while the event ids start again at 0 because DrawTake resets its counter.
        EXPECT_EQ(take.GetTakeNumber(), i + 1);
    }
}

TEST(EventTake, DrawsComeInTheirOrderAndReproduceAfterAReset)
{
    MvScopedAnimationRuntime runtime;
    for (bool useParentBlends : {false, true})
    {
        MvEventTemplate eventTemplate;
        MvChildEvent event = MakeEvent("Nod");
        event.SetProbability(0.999f);
        event.SetStartRange(0.0f, 2.0f);
        event.SetMagnitudeRange(0.5f, 1.5f);
        event.SetDurationRange(0.8f, 1.2f);
        event.SetBlendInRange(0.1f, 0.3f);
        event.SetBlendOutRange(0.2f, 0.4f);
        event.SetBlendUseParent(useParentBlends);
        eventTemplate.AddEvent(event);

        // Seeds the global generator that the template draws from. The local generator below
        // starts from the same seed and repeats the draws one by one, so the two must stay in
        // step.
        MvRandomReset(4711);
        MvEventList take;
        ASSERT_EQ(DrawTake(eventTemplate, nullptr, take), 0);
        ASSERT_EQ(take.GetNumEvents(), 1u);

        MvRandomGenerator expected(4711);
        MvArray<float> weights;
        weights.PushBack(1.0f);
        // Picking from a group takes a weighted draw even when the group has one event. Its result
        // is of no interest here, but leaving out the call would shift all the values that follow.
        expected.WeightedIndex(weights);
        // A probability below 1 makes the spawn check take a draw of its own. The seed has to be
        // one for which it succeeds, or there would be no event to compare.
        ASSERT_TRUE(expected.Bool(0.999f));
        const MvEvent& drawn = take.GetEvent(0);
        // The order of these checks is the order of the draws: start, magnitude, duration,
        // blend-in, blend-out. Each call moves the expected generator on, so swapping two lines
        // would compare values from the wrong draws.
        EXPECT_EQ(drawn.GetStartTime(), expected.RealInRange(0.0f, 2.0f));
        EXPECT_EQ(drawn.GetMagnitude(), expected.RealInRange(0.5f, 1.5f));
        EXPECT_EQ(drawn.GetDurationScale(), expected.RealInRange(0.8f, 1.2f));
        // With parent blends the conditional skips the RealInRange call, so the expected generator
        // does not advance either. This states that such an event takes no draws for its blends,
        // rather than drawing and dropping them.
        EXPECT_EQ(drawn.GetBlendIn(), useParentBlends ? 0.0f : expected.RealInRange(0.1f, 0.3f));
        EXPECT_EQ(drawn.GetBlendOut(), useParentBlends ? 0.0f : expected.RealInRange(0.2f, 0.4f));
        // Equal seeds at the end show that the template took exactly the draws listed above, with
        // none left over that would change later takes.
        EXPECT_EQ(MvRandomGenerator::Global().GetSeed(), expected.GetSeed());

        MvRandomReset(4711);
        MvEventList again;
        ASSERT_EQ(DrawTake(eventTemplate, nullptr, again), 0);
        // The second take comes from the same template and so has a higher take number, yet the
        // two compare equal: equality leaves the take number out. Tests that care about the number
        // check it separately.
        EXPECT_TRUE(again == take);
    }
}

TEST(EventTake, ParentScalesAndZeroDuration)
{
    MvScopedAnimationRuntime runtime;
    for (bool scaling : {false, true})
    {
        MvEventTemplate eventTemplate;
        MvChildEvent event = MakeEvent("Nod");
        event.SetStartRange(1.0f, 1.0f);
        event.SetDurationScaling(scaling);
        eventTemplate.AddEvent(event);
        MvEventList take;
        ASSERT_EQ(DrawTake(eventTemplate, nullptr, take, 3.0f, 2.0f), 0);
        // The child's start is scaled by the parent's duration and added to the parent's start: 3
        // + 1 * 2 = 5. That holds with or without duration scaling, which affects only the child's
        // own length, 1 * 2 = 2 when on and 1 when off.
        EXPECT_EQ(take.GetEvent(0).GetStartTime(), 5.0f);
        EXPECT_EQ(take.GetEvent(0).GetDurationScale(), scaling ? 2.0f : 1.0f);
    }

    MvEventTemplate zero;
    MvChildEvent event = MakeEvent("Nod");
    event.SetStartRange(2.0f, 2.0f);
    event.SetDurationRange(0.0f, 0.0f);
    event.SetBlendInRange(0.5f, 0.5f);
    event.SetBlendUnscaled(true);
    zero.AddEvent(event);
    MvEventList take;
    ASSERT_EQ(DrawTake(zero, nullptr, take), 0);
    const MvEvent& drawn = take.GetEvent(0);
    // A duration of zero has no finite inverse, so 0 stands in for it. The span then collapses to
    // the start time, 2 to 2, and the unscaled blend-in keeps its 0.5 instead of being multiplied
    // down to nothing.
    EXPECT_EQ(drawn.GetInverseDurationScale(), 0.0f);
    EXPECT_EQ(drawn.GetBlendIn(), 0.5f);
    EXPECT_EQ(drawn.GetSpanStart(), 2.0f);
    EXPECT_EQ(drawn.GetSpanEnd(), 2.0f);
}

TEST(EventTake, NestedTemplatesAndTheEventLimit)
{
    MvScopedAnimationRuntime runtime;
    MvFakeActor actor;
    MvAnimGroup& group = actor.AddGroup("Gestures");
    MvAnim& root = MvFakeActor::AddAnim(group, "Root", 0.0f, 4.0f);
    MvAnim& nod = MvFakeActor::AddAnim(group, "Nod", 0.0f, 1.0f);
    MvChildEvent blink = MakeEvent("Blink");
    blink.SetStartRange(0.25f, 0.25f);
    nod.GetEventTemplate().AddEvent(blink);
    MvChildEvent nodAt = MakeEvent("Nod");
    nodAt.SetStartRange(1.0f, 1.0f);
    const int32_t nodId = root.GetEventTemplate().AddEvent(nodAt);

    MvEventList take;
    ASSERT_EQ(DrawTake(root.GetEventTemplate(), actor.Get(), take), 0);
    ASSERT_EQ(take.GetNumEvents(), 2u);
    // Picks parent and child by parent id, not by position, because the events are sorted by where
    // they end and the nested one may come first.
    const MvEvent& parent = take.GetEvent(0).GetParentId() == -1 ? take.GetEvent(0) : take.GetEvent(1);
    const MvEvent& child = take.GetEvent(0).GetParentId() == -1 ? take.GetEvent(1) : take.GetEvent(0);
    EXPECT_EQ(child.GetParentId(), parent.GetId());
    // A nested event carries the template id of the root's event it came from, not one from the
    // nested template. That lets a redraw find everything a root event produced by a single id.
    EXPECT_EQ(child.GetTemplateId(), nodId);
    // The nod starts at 1 and lasts 1, so the blink, set at 0.25 of it, starts at 1 + 0.25 * 1 =
    // 1.25, and the nod's span ends at 2.
    EXPECT_EQ(child.GetStartTime(), 1.25f);
    EXPECT_EQ(parent.GetAnim(), &nod);
    EXPECT_EQ(parent.GetSpanEnd(), 2.0f);
    EXPECT_FALSE(child.GetAnim());  // Blink does not exist: kept, unlinked

    // Out of date once the nested template changes; a partial take redraws
    // only that group.
    MvChildEvent other = MakeEvent("Root");
    // An event that can never spawn is added to the root. The take stays up to date, since
    // FindOutOfDateEvents returns true when it finds nothing stale.
    other.SetProbability(0.0f);
    root.GetEventTemplate().AddEvent(other);
    MvArray<int32_t> stale;
    EXPECT_TRUE(take.FindOutOfDateEvents(actor.Get(), stale));
    // Moves the modification time on by hand, so the test does not depend on the clock having
    // advanced since the take was drawn.
    nod.GetEventTemplate().SetModificationTime(nod.GetEventTemplate().GetModificationTime() + 10);
    EXPECT_FALSE(take.FindOutOfDateEvents(actor.Get(), stale));
    ASSERT_EQ(stale.Length(), 1u);
    EXPECT_EQ(stale[0], nodId);
    MvEventList partial;
    ASSERT_EQ(root.GetEventTemplate().CreatePartialTake(actor.Get(), partial, take, stale, 0.0f, 100.0f), 0);
    EXPECT_EQ(partial.GetNumEvents(), 2u);
    MvArray<int32_t> none;
    EXPECT_TRUE(partial.FindOutOfDateEvents(actor.Get(), none));

    // A template that plays its own animation many times over explodes.
    MvAnim& storm = MvFakeActor::AddAnim(group, "Storm", 0.0f, 1.0f);
    // Each storm plays 40 more storms, all starting with their parent, so neither the window nor
    // the times end the recursion: 40, 1600, 64000 and so on. The event limit must stop it, and
    // the take comes back empty, not partly filled.
    for (int i = 0; i < 40; ++i)
        storm.GetEventTemplate().AddEvent(MakeEvent("Storm"));
    MvEventList huge;
    EXPECT_EQ(DrawTake(storm.GetEventTemplate(), actor.Get(), huge, 0.0f, 1.0f, 1000.0f), MV_ERROR_TOO_MANY_EVENTS);
    EXPECT_EQ(huge.GetNumEvents(), 0u);
    EXPECT_TRUE(MvTesting::HasLine(runtime.capture(), "Maximum number of spawned events reached. Please limit use of "
                                                      "recursive events and try take again.",
                                   1));
}

TEST(EventTake, SortingIsStableAndPayloadsAreCollected)
{
    MvScopedAnimationRuntime runtime;
    MvEventList take;
    const float ends[] = {3.0f, 1.0f, 3.0f, 2.0f};
    for (int i = 0; i < 4; ++i)
    {
        MvEvent event(MvName("G"), MvName("A"));
        event.SetStartTime(ends[i]);  // unlinked: the span is the start time
        event.SetId(i);
        if (i % 2 == 0)
            event.SetPayload("say");
        take.AddEvent(event);
    }
    take.Sort();
    // The ends 3, 1, 3, 2 belong to ids 0 to 3. Sorted they give 1, 3, 0, 2, where ids 0 and 2
    // both end at 3 and keep the order they were added in.
    const int32_t order[] = {1, 3, 0, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(take.GetEvent(static_cast<uint32_t>(i)).GetId(), order[i]);
    take.RebuildPayloadEvents();
    ASSERT_EQ(take.GetNumPayloadEvents(), 2u);
    EXPECT_EQ(take.GetPayloadTime(0), 3.0f);
    take.RebuildGroupNames();
    EXPECT_TRUE(take.HasEventGroup("G"));
    EXPECT_EQ(take.GetGroupNames().Length(), 1u);
    // The events at 2, 3 and 3 are found and the one at 1 is not, so the upper bound counts as
    // inside. No template id was set on any of them, and the result still has three entries: equal
    // ids are not merged.
    const MvArray<int32_t> inRange = take.FindTemplateIdsInRange(1.5f, 3.0f);
    EXPECT_EQ(inRange.Length(), 3u);
}

TEST(EventTake, LinkingRunsOfOneAnimationFindsEachEventsOwn)
{
    MvScopedAnimationRuntime runtime;
    MvFakeActor actor;
    MvAnimGroup& group = actor.AddGroup("G");
    MvAnim& a = MvFakeActor::AddAnim(group, "A", 0.0f, 1.0f);
    MvAnim& b = MvFakeActor::AddAnim(group, "B", 0.5f, 2.0f);
    MvEventList take;
    // Runs of one name, a run that cannot be found and a return to an earlier name. An animation
    // found for one event must not carry over to the next name, and a failed look-up must not
    // stick to the A that follows it.
    const char* const names[] = {"A", "A", "B", "Missing", "Missing", "A"};
    for (const char* name : names)
        take.AddEvent(MvEvent(MvName("G"), MvName(name)));
    // One missing animation is enough for a false result, but the other events are still linked.
    // An event without an animation has a null pointer and an end of 0.
    EXPECT_FALSE(take.Link(actor.Get()));  // also sorts the events
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
    {
        const MvEvent& event = take.GetEvent(i);
        const MvAnim* expected = event.GetAnimName() == "A" ? &a : (event.GetAnimName() == "B" ? &b : nullptr);
        EXPECT_EQ(event.GetAnim(), expected) << i;
        EXPECT_EQ(event.GetAnimEnd(), expected ? expected->GetStoredEndTime() : 0.0f) << i;
    }
}

TEST(EventTakeArchive, RoundTripAndTickControlRecords)
{
    MvScopedAnimationRuntime runtime;
    TakeBox box;
    MvEvent event(MvName("Gestures"), MvName("Nod"));
    event.SetStartTime(0.5f);
    event.SetDurationScale(2.0f);
    event.SetBlendIn(0.25f);
    event.SetPayload("wave");
    event.SetPersist(true);
    // The revision needs more than 32 bits, so a path that stored it in 32 would bring back
    // 0x23456789 and fail the check below.
    event.SetRevision(0x123456789ull);
    event.SetTemplateId(3);
    box.value.AddEvent(event);
    box.value.RebuildPayloadEvents();
    box.value.RebuildGroupNames();
    for (int byteOrder : {0, 1})
    {
        TakeBox loaded;
        ASSERT_EQ(MvTesting::RoundTrip(box, loaded, byteOrder), 0);
        EXPECT_TRUE(loaded.value == box.value);
        EXPECT_EQ(loaded.value.GetEvent(0).GetRevision(), 0x123456789ull);
        EXPECT_EQ(loaded.value.GetEvent(0).GetDurationScale(), 2.0f);
        EXPECT_EQ(loaded.value.GetNumPayloadEvents(), 1u);
    }
    // Every cut of the file fails cleanly, wherever it falls in the events.
    MvTesting::MvSavedBytes saved;
    MvTesting::Save(box, saved);
    ASSERT_EQ(saved.error, 0);
    // Tries each length from 0 to one byte short of the whole file, so the data ends once inside
    // every field. A fresh box is used each time so that nothing from an earlier load remains.
    for (uint32_t size = 0; size < saved.size; ++size)
    {
        TakeBox cut;
        EXPECT_NE(MvLoadObjectFromMemory(cut, cut.GetClassDesc()->GetName().GetAsCstr(), saved.data, size, nullptr,
                                         0.01f),
                  MV_ERROR_SUCCESS)
            << size;
    }

    box.writeLegacy = true;
    TakeBox legacy;
    ASSERT_EQ(MvTesting::RoundTrip(box, legacy), 0);
    ASSERT_EQ(legacy.value.GetNumEvents(), 1u);
    EXPECT_EQ(legacy.value.GetNumPayloadEvents(), 1u);
    EXPECT_TRUE(legacy.value.HasEventGroup("Gestures"));
    EXPECT_EQ(legacy.value.GetEvent(0).GetStartTime(), 0.5f);
}

namespace {

// Counts the actor look-ups, which a take makes for every event it links.
class CountingActor final : public MvActorLookup
{
public:
    explicit CountingActor(MvFakeActor& actor) : m_actor(actor) {}
    MvAnimGroup* LookupAnimGroup(const MvName& name) override
    {
        // Counts before forwarding, so a look-up that finds nothing is counted too.
        ++lookups;
        return m_actor.LookupAnimGroup(name);
    }
    const char* LookupActorName() const override { return m_actor.LookupActorName(); }
    int lookups = 0;

private:
    MvFakeActor& m_actor;
};

}  // namespace

// Adding an event and drawing its group into the take looks up as much with
// ten events there as with a thousand: nothing is redone over the others,
// which stay as they were; the undo gives the take back whole.
TEST(EventTake, RedrawingAnAddedEventsGroupCostsTheSameWhateverTheTakeHolds)
{
    MvScopedAnimationRuntime runtime;
    std::vector<int> lookupsPerAdd;
    for (const int held : {10, 1000})
    {
        SCOPED_TRACE(held);
        MvFakeActor actor;
        MvAnimGroup& group = actor.AddGroup("Gestures");
        MvAnim& root = MvFakeActor::AddAnim(group, "Root", 0.0f, 10.0f);
        MvFakeActor::AddAnim(group, "Nod", 0.0f, 0.5f);
        MvEventTemplate& events = root.GetEventTemplate();
        for (int i = 0; i < held; ++i)
        {
            MvChildEvent nod = MakeEvent("Nod");
            // The starts repeat after 500 events, so the take of 1000 holds pairs that end
            // together. The kept events must also hold their order within such ties.
            nod.SetStartRange(0.01f * static_cast<float>(i % 500), 0.01f * static_cast<float>(i % 500));
            events.AddEvent(nod);
        }
        MvEventList take;
        ASSERT_EQ(DrawTake(events, actor.Get(), take), 0);
        ASSERT_EQ(take.GetNumEvents(), static_cast<uint32_t>(held));
        take.RebuildGroupNames();
        const MvEventList before = take;

        MvChildEvent added = MakeEvent("Nod");
        added.SetStartRange(2.5f, 2.5f);
        MvArray<int32_t> ids;
        ids.PushBack(events.AddEvent(added));
        CountingActor counting(actor);
        MvEventTakeRedraw redraw;
        ASSERT_EQ(events.RedrawGroups(&counting, take, ids, 0.0f, 10.0f, redraw), 0);
        // Read before the undo below, which links through the same counting actor and could add
        // look-ups of its own.
        lookupsPerAdd.push_back(counting.lookups);

        ASSERT_EQ(take.GetNumEvents(), before.GetNumEvents() + 1);
        EXPECT_TRUE(redraw.removed.IsEmpty());
        uint32_t kept = 0;
        for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        {
            const MvEvent& event = take.GetEvent(i);
            if (i > 0)
            {
                EXPECT_LE(take.GetEvent(i - 1).GetSpanEnd(), event.GetSpanEnd()) << "sorted at " << i;
            }
            // The added event is skipped without advancing kept, so the rest are compared with the
            // snapshot in order, one for one. The drawn take used ids 0 to held - 1, which makes
            // held the lowest id the new event can have.
            if (event.GetTemplateId() == ids[0])
            {
                EXPECT_EQ(event.GetStartTime(), 2.5f);
                EXPECT_GE(event.GetId(), held) << "an id no other event has";
                continue;
            }
            EXPECT_TRUE(event == before.GetEvent(kept)) << "event " << i << " left as it was";
            ++kept;
        }
        EXPECT_EQ(kept, before.GetNumEvents());

        MvEventTemplate::UndoRedraw(&counting, take, redraw);
        EXPECT_TRUE(take == before);
        EXPECT_EQ(take.GetTakeNumber(), before.GetTakeNumber());
    }
    // Equal counts for 10 and 1000 events show that the cost does not grow with the take; the
    // fixed bound also rules out a cost that is constant but high.
    EXPECT_EQ(lookupsPerAdd[0], lookupsPerAdd[1]);
    EXPECT_LE(lookupsPerAdd[1], 3);
}

// An event that joins a pick-one group redraws the whole group and nothing
// else; the undo puts back the group's earlier draw.
TEST(EventTake, RedrawingAPickOneGroupReplacesOnlyItsEvents)
{
    MvScopedAnimationRuntime runtime;
    MvFakeActor actor;
    MvAnimGroup& group = actor.AddGroup("Gestures");
    MvAnim& root = MvFakeActor::AddAnim(group, "Root", 0.0f, 10.0f);
    MvFakeActor::AddAnim(group, "Nod", 0.0f, 0.5f);
    MvEventTemplate& events = root.GetEventTemplate();
    MvChildEvent first = MakeEvent("Nod");
    first.SetStartRange(1.0f, 1.0f);
    const int32_t firstId = events.AddEvent(first, 1.0f);  // the only group: the next one joins it
    MvEventList take;
    ASSERT_EQ(DrawTake(events, actor.Get(), take), 0);
    take.RebuildGroupNames();
    const MvEventList before = take;
    MvChildEvent second = MakeEvent("Nod");
    second.SetStartRange(3.0f, 3.0f);
    MvArray<int32_t> ids;
    // Given a weight, the event joins the existing group instead of opening a new one, so the two
    // now compete for one place in the take.
    ids.PushBack(events.AddEvent(second, 1.0f));
    ASSERT_EQ(events.GetNumGroups(), 1u);

    MvEventTakeRedraw redraw;
    ASSERT_EQ(events.RedrawGroups(actor.Get(), take, ids, 0.0f, 10.0f, redraw), 0);
    ASSERT_EQ(redraw.removed.Length(), 1u);
    EXPECT_EQ(redraw.removed[0].GetTemplateId(), firstId);
    // Either event may win the new draw, so the test checks the number of events and not which one
    // it is.
    ASSERT_EQ(take.GetNumEvents(), 1u) << "one of the group is picked";
    EXPECT_GT(take.GetTakeNumber(), before.GetTakeNumber());
    MvEventTemplate::UndoRedraw(actor.Get(), take, redraw);
    EXPECT_TRUE(take == before);
}

namespace {

// A stored take holds the ids 0 to n - 1, each once, and every parent id
// names one of its events.
::testing::AssertionResult IdsAreDense(const MvEventList& take)
{
    const uint32_t n = take.GetNumEvents();
    std::vector<int> seen(n, 0);
    for (uint32_t i = 0; i < n; ++i)
    {
        const int32_t id = take.GetEvent(i).GetId();
        // The range is checked before the id is used as an index. The post-increment marks the id
        // and rejects it on a second sight; n events with n different ids below n must then cover
        // all of 0 to n - 1.
        if (id < 0 || static_cast<uint32_t>(id) >= n || seen[static_cast<uint32_t>(id)]++)
            return ::testing::AssertionFailure() << "id " << id << " of " << n << " events";
    }
    for (uint32_t i = 0; i < n; ++i)
    {
        const int32_t parent = take.GetEvent(i).GetParentId();
        // Because the first loop has proved the ids dense, a parent id from 0 to n - 1 is certain
        // to name an event, and a range check is enough.
        if (parent < -1 || parent >= static_cast<int32_t>(n))
            return ::testing::AssertionFailure() << "parent id " << parent << " of " << n << " events";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// Whatever a redraw takes out and draws, the take keeps the ids a stored
// take must have (else loading it throws the take away for a new one), the
// nested events keep their parents, and the undo gives the take back whole.
TEST(EventTake, RedrawingKeepsTheIdsZeroToNMinusOneAndTheParents)
{
    MvScopedAnimationRuntime runtime;
    MvFakeActor actor;
    MvAnimGroup& group = actor.AddGroup("Gestures");
    MvAnim& root = MvFakeActor::AddAnim(group, "Root", 0.0f, 10.0f);
    MvAnim& wave = MvFakeActor::AddAnim(group, "Wave", 0.0f, 1.0f);
    MvFakeActor::AddAnim(group, "Nod", 0.0f, 0.5f);
    // A wave plays a nod inside it.
    const int32_t nested = wave.GetEventTemplate().AddEvent(MakeEvent("Nod"));
    MvEventTemplate& events = root.GetEventTemplate();
    std::vector<int32_t> ids;
    for (const float start : {0.5f, 2.0f, 4.0f, 6.0f})
    {
        MvChildEvent event = MakeEvent(start == 2.0f ? "Wave" : "Nod");
        event.SetStartRange(start, start);
        ids.push_back(events.AddEvent(event));
    }
    MvEventList take;
    ASSERT_EQ(DrawTake(events, actor.Get(), take), 0);
    take.RebuildGroupNames();
    ASSERT_EQ(take.GetNumEvents(), 5u) << "four events and the wave's nod";
    ASSERT_TRUE(IdsAreDense(take));

    struct Case
    {
        const char* what;
        bool waveNods;  // the wave's own template still holds its nod
        int32_t redrawn;
        uint32_t events;
    };
    // The take starts with 5 events. The add makes 6; redrawing the wave takes out 2 and draws 2;
    // without its nod it takes out 2 and draws 1, leaving 4, so the freed id has to be filled.
    // That case must stay last, because the nod removed from the wave's template is not put back.
    for (const Case& c : {Case{"an add", true, -1, 6u}, Case{"the same number drawn again", true, 1, 5u},
                          Case{"fewer drawn than taken out", false, 1, 4u}})
    {
        SCOPED_TRACE(c.what);
        if (!c.waveNods)
            wave.GetEventTemplate().RemoveEvent(nested);
        const MvEventList before = take;
        MvArray<int32_t> redraw;
        if (c.redrawn < 0)
        {
            MvChildEvent added = MakeEvent("Nod");
            added.SetStartRange(8.0f, 8.0f);
            redraw.PushBack(events.AddEvent(added));
        }
        else
            redraw.PushBack(ids[static_cast<size_t>(c.redrawn)]);
        MvEventTakeRedraw change;
        ASSERT_EQ(events.RedrawGroups(actor.Get(), take, redraw, 0.0f, 10.0f, change), 0);
        EXPECT_EQ(take.GetNumEvents(), c.events);
        EXPECT_TRUE(IdsAreDense(take));
        for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        {
            const MvEvent& event = take.GetEvent(i);
            if (event.GetParentId() == -1)
                continue;
            // The nested nod's parent is the wave.
            for (uint32_t j = 0; j < take.GetNumEvents(); ++j)
                if (take.GetEvent(j).GetId() == event.GetParentId())
                {
                    EXPECT_STREQ(take.GetEvent(j).GetAnimName().GetAsCstr(), "Wave");
                }
        }
        MvEventTemplate::UndoRedraw(actor.Get(), take, change);
        // All cases share one take, so this is also what lets the next case start from the same 5
        // events. The added template event is removed just below for the same reason.
        EXPECT_TRUE(take == before);
        if (c.redrawn < 0)
            events.RemoveEvent(redraw[0]);
    }
}

namespace {

// The take's stored bytes.
std::vector<uint8_t> TakeBytes(const MvEventList& take)
{
    // The take is copied into a box because Serialize is not const and saving needs a top-level
    // object. The box keeps the current stored form, as writeLegacy stays false.
    TakeBox box;
    box.value = take;
    MvTesting::MvSavedBytes saved;
    MvTesting::Save(box, saved);
    EXPECT_EQ(saved.error, 0);
    return std::vector<uint8_t>(saved.Bytes(), saved.Bytes() + saved.size);
}

// The wave nests one nod, which starts with it: exactly one event has a
// parent, and that parent is the wave of the same group.
::testing::AssertionResult TheWavesNodSitsInTheWave(const MvEventList& take)
{
    const MvEvent* nested = nullptr;
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        if (take.GetEvent(i).GetParentId() != -1)
        {
            if (nested)
                return ::testing::AssertionFailure() << "two events have a parent";
            // Points into the take itself, which is const and not changed while the pointer is in
            // use.
            nested = &take.GetEvent(i);
        }
    if (!nested)
        return ::testing::AssertionFailure() << "no event has a parent";
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
    {
        const MvEvent& parent = take.GetEvent(i);
        if (parent.GetId() != nested->GetParentId())
            continue;
        // The id alone could match an event that was given the wave's old number, so the
        // animation, the template id and the start time are compared as well.
        if (parent.GetAnimName() != MvName("Wave") || parent.GetTemplateId() != nested->GetTemplateId() ||
            parent.GetStartTime() != nested->GetStartTime())
            return ::testing::AssertionFailure() << "the nod's parent " << parent.GetId() << " plays "
                                                 << parent.GetAnimName().GetAsCstr() << " at "
                                                 << parent.GetStartTime();
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no event has the nod's parent id " << nested->GetParentId();
}

::testing::AssertionResult EveryTemplateIdIsHeld(const MvEventTemplate& eventTemplate, const MvEventList& take)
{
    // A redraw also drops events whose template id the template no longer holds, even outside the
    // redrawn groups. This check covers the orphan and the stray event in the test below.
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        if (!eventTemplate.FindEvent(take.GetEvent(i).GetTemplateId()))
            return ::testing::AssertionFailure() << "template id " << take.GetEvent(i).GetTemplateId();
    return ::testing::AssertionSuccess();
}

// Root plays, in this order: a smile and a nod ending together, a wave with
// a nod inside it and a later nod; every time fixed, so each draw is alike.
struct RedrawScene
{
    RedrawScene()
    {
        MvAnimGroup& gestures = actor.AddGroup("Gestures");
        MvAnimGroup& faces = actor.AddGroup("Faces");
        root = &MvFakeActor::AddAnim(gestures, "Root", 0.0f, 10.0f);
        wave = &MvFakeActor::AddAnim(gestures, "Wave", 0.0f, 1.0f);
        MvFakeActor::AddAnim(gestures, "Nod", 0.0f, 0.5f);
        MvFakeActor::AddAnim(faces, "Smile", 0.0f, 0.5f);
        nested = wave->GetEventTemplate().AddEvent(MakeEvent("Nod"));
        // The smile and the first nod both run from 0.5 to 1.0 and so tie in the sort. The wave
        // runs from 2 to 3 with its nod from 2 to 2.5, and the last nod ends at 4.5.
        const std::pair<const char*, float> events[] = {{"Smile", 0.5f}, {"Nod", 0.5f}, {"Wave", 2.0f}, {"Nod", 4.0f}};
        for (const auto& [anim, start] : events)
        {
            MvChildEvent event(MvName(std::string(anim) == "Smile" ? "Faces" : "Gestures"), MvName(anim));
            event.SetStartRange(start, start);
            ids.push_back(Template().AddEvent(event));
        }
    }
    MvEventTemplate& Template() { return root->GetEventTemplate(); }

    MvFakeActor actor;
    MvAnim* root = nullptr;
    MvAnim* wave = nullptr;
    int32_t nested = -1;  // the wave's nod
    std::vector<int32_t> ids;
};

}  // namespace

// The undo of an add or an edit, after the template is put back as the
// command's undo does, gives the take back byte for byte: events that end
// together in their order, the group names in theirs. When the take was
// renumbered in between (a partial take replaced it), the record's ids no
// longer fit; the undo still leaves ids 0 to n - 1 and the parents right,
// and the take plays what it played before.
TEST(EventTake, UndoingARedrawGivesTheTakeBackExactlyOrDenseWhenRenumbered)
{
    MvScopedAnimationRuntime runtime;
    struct Case
    {
        const char* what;
        int changed;     // the scene's event edited; -1: a nod added
        float start;     // the added or edited event's start
        int orphan;      // the scene's event whose template entry goes, left in the take; -1: none
        bool stray;      // the take also holds an event of a template id past every one given
        int renumbered;  // the scene's event a partial take redraws before the undo; -1: none
    };
    // The first three cases undo straight away and expect identical bytes; the last two renumber
    // the take first and can expect only the same playback.
    const Case cases[] = {
        {"an edit of the first of two events ending together", 0, 0.5f, -1, false, -1},
        {"an add beside an event no group holds", -1, 6.0f, 3, false, -1},
        {"an edit beside an event of an id never given", 1, 0.5f, -1, true, -1},
        {"an add, then the take renumbered", -1, 0.05f, -1, false, 3},
        {"a nested edit, then the take renumbered", 2, 0.0f, -1, false, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RedrawScene scene;
        MvEventTemplate& events = scene.Template();
        MvActorLookup* actor = scene.actor.Get();
        MvEventList take;
        ASSERT_EQ(DrawTake(events, actor, take, 0.0f, 1.0f, 10.0f), 0);
        take.RebuildGroupNames();
        ASSERT_EQ(take.GetNumEvents(), 5u);
        ASSERT_EQ(take.GetEvent(0).GetAnimName(), MvName("Smile")) << "the first drawn of equal ends first";
        ASSERT_EQ(take.GetGroupNames()[0], MvName("Faces"));
        if (c.orphan >= 0)
            events.RemoveEvent(scene.ids[static_cast<size_t>(c.orphan)]);
        if (c.stray)
        {
            // The stray copies the last event and takes the next free id, 5 in a take of 5, so the
            // ids stay dense and its template id is the one thing out of place.
            MvEvent stray = take.GetEvent(take.GetNumEvents() - 1);
            stray.SetId(static_cast<int32_t>(take.GetNumEvents()));
            stray.SetTemplateId(static_cast<int32_t>(events.GetNextId()) + 5);
            take.InsertSorted(stray);
        }
        const MvEventList before = take;
        const std::vector<uint8_t> bytes = TakeBytes(take);

        MvArray<int32_t> redrawn;
        MvChildEvent original;
        if (c.changed < 0)
        {
            MvChildEvent nod = MakeEvent("Nod");
            nod.SetStartRange(c.start, c.start);
            redrawn.PushBack(events.AddEvent(nod));
        }
        else
        {
            redrawn.PushBack(scene.ids[static_cast<size_t>(c.changed)]);
            // Copied by value before the edit, since ReplaceEvent changes the entry that FindEvent
            // points to and the original is needed again for the undo.
            original = *events.FindEvent(redrawn[0]);
            MvChildEvent edited = original;
            edited.SetStartRange(c.start, c.start);
            events.ReplaceEvent(redrawn[0], edited);
        }
        MvEventTakeRedraw redraw;
        ASSERT_EQ(events.RedrawGroups(actor, take, redrawn, 0.0f, 10.0f, redraw), 0);
        EXPECT_TRUE(IdsAreDense(take));
        EXPECT_TRUE(TheWavesNodSitsInTheWave(take));
        EXPECT_TRUE(EveryTemplateIdIsHeld(events, take));

        if (c.renumbered >= 0)
        {
            MvArray<int32_t> other;
            other.PushBack(scene.ids[static_cast<size_t>(c.renumbered)]);
            // The partial take redraws one untouched event and hands out ids afresh, then replaces
            // the take. The redraw record still names the old ids, which is the mismatch the undo
            // has to cope with.
            MvEventList partial;
            ASSERT_EQ(events.CreatePartialTake(actor, partial, take, other, 0.0f, 10.0f), 0);
            take = partial;
        }
        // The template is put back before the take, so UndoRedraw runs when the template already
        // holds its earlier events again.
        if (c.changed < 0)
            events.RemoveEvent(redrawn[0]);
        else
            events.ReplaceEvent(redrawn[0], original);
        MvEventTemplate::UndoRedraw(actor, take, redraw);

        EXPECT_TRUE(IdsAreDense(take));
        EXPECT_TRUE(TheWavesNodSitsInTheWave(take));
        if (c.renumbered < 0)
        {
            EXPECT_TRUE(take == before);
            // The bytes are compared on top of equality to catch differences in what is stored,
            // such as the order of the group names.
            EXPECT_TRUE(TakeBytes(take) == bytes) << "the saved take differs";
            EXPECT_EQ(take.GetTakeNumber(), before.GetTakeNumber());
        }
        else
            EXPECT_EQ(Plays(take), Plays(before));
    }
}

// A take that skips ids (from a file or a script): a redraw drawing fewer
// events than it takes out moves only the ids it has room for, and the
// undo gives the take back as it was.
TEST(EventTake, RedrawingFewerInATakeThatSkipsIdsKeepsTheFarIds)
{
    MvScopedAnimationRuntime runtime;
    RedrawScene scene;
    MvEventList take;
    ASSERT_EQ(DrawTake(scene.Template(), scene.actor.Get(), take, 0.0f, 1.0f, 10.0f), 0);
    take.RebuildGroupNames();
    ASSERT_EQ(take.GetNumEvents(), 5u);
    // The last nod's id far past the others.
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        if (take.GetEvent(i).GetStartTime() == 4.0f)
            take.GetEvent(i).SetId(40);
    const MvEventList before = take;
    scene.wave->GetEventTemplate().RemoveEvent(scene.nested);
    MvArray<int32_t> redraw;
    redraw.PushBack(scene.ids[2]);
    MvEventTakeRedraw change;
    ASSERT_EQ(scene.Template().RedrawGroups(scene.actor.Get(), take, redraw, 0.0f, 10.0f, change), 0);
    ASSERT_EQ(take.GetNumEvents(), 4u) << "the wave without its nod";
    std::vector<int32_t> ids;
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        ids.push_back(take.GetEvent(i).GetId());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "ids stay unique";
    // Taking out two events and drawing one leaves four, but 40 is not pulled down to close the
    // gap: ids that were never dense are left alone. The sort above puts the highest id last and
    // equal ids side by side.
    EXPECT_EQ(ids.back(), 40);
    MvEventTemplate::UndoRedraw(scene.actor.Get(), take, change);
    EXPECT_TRUE(take == before);
}
