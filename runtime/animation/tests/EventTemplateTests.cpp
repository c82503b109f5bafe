/*
 * Checks how child events are set up and spawned, and how an event template numbers, groups,
 * weights, searches and serializes them. Events enter a template through AddEvent or AddGroup,
 * which hand out ids, and later assertions in a test depend on the ids and groups left by its
 * earlier steps. For the archive test, TemplateBox makes a template a top-level object and can
 * also write an older layout by hand, which the normal loading code then has to read.
 */
#include "runtime/animation/MvEventTemplate.h"

#include <gtest/gtest.h>

#include "runtime/animation/MvEvent.h"
#include "runtime/animation/MvRandomGenerator.h"
#include "runtime/animation/tests/AnimationTesting.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvFakeActor;
using MvTesting::MvScopedAnimationRuntime;

namespace {

// A template as a top-level archive object; with a legacy version it writes
// the old layout of its events.
class TemplateBox : public MvObject
{
public:
    // Both layouts share the same outer header. A box with a legacy version differs just in what
    // it writes: loading goes through value.Serialize either way, which puts the old bytes in
    // front of the real reader.
    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        archive.SerializeClassVersion("TemplateBox", true, 0);
        if (legacyVersion < 0 || archive.IsLoading())
        {
            value.Serialize(archive);
            return;
        }
        WriteLegacy(archive);
    }

    // Template version legacyVersion holding one group of one version-1
    // event whose spawn-condition records are `conditions`.
    void WriteLegacy(MvArchive& archive)
    {
        // The order and widths of the writes from here on are the old layout itself; moving one
        // shifts what the reader finds in the fields after it. Serialize has already dealt with
        // negative versions, so the cast does not meet one.
        archive.SerializeClassVersion("MvEventTemplate", true, static_cast<uint16_t>(legacyVersion));
        uint32_t groups = 1, events = 1;
        archive << groups;
        archive.SerializeClassVersion("MvChildEventGroup", true, 0);
        archive << events;
        archive.SerializeClassVersion("MvChildEvent", true, 1);
        uint32_t id = eventId;
        MvName anim("Nod"), group("Gestures"), payload;
        archive << id << anim << group;
        float ranges[10] = {0, 0, 1, 1, 1, 1, 0, 0, 0, 0};
        archive.SerializeWords(ranges, 10);
        archive << payload;
        int8_t flags = 3;
        archive << flags;
        uint32_t conditionCount = static_cast<uint32_t>(conditions.size());
        archive << conditionCount;
        for (auto& c : conditions)
        {
            archive.SerializeClassVersion("MvSpawnCondition", true, 0);
            archive << c.a << c.b << c.c << c.value;
        }
        MvArray<float> weights;
        weights.PushBack(1.0f);
        archive << weights;
        // The next id is stored apart from the events, so a test can make it disagree with
        // eventId.
        uint32_t time = 1234;
        archive << time << storedNextId;
    }

    // One old record, written in the order of declaration. In the legacy test, the record with b
    // at 0 supplies the probability through value.
    struct Condition
    {
        int32_t a, b, c;
        float value;
    };

    MvEventTemplate value;
    int legacyVersion = -1;
    uint32_t eventId = 0;
    uint32_t storedNextId = 0;
    std::vector<Condition> conditions;
};

// The constructor takes the group before the animation, the reverse of the old archive order. The
// event has no id yet (-1); a template assigns one when it is added.
MvChildEvent MakeEvent(const char* anim)
{
    return MvChildEvent(MvName("Gestures"), MvName(anim));
}

}  // namespace

TEST(ChildEvent, DefaultsProbabilityAndSpawnConditions)
{
    MvScopedAnimationRuntime runtime;
    MvChildEvent event = MakeEvent("Nod");
    EXPECT_EQ(event.GetId(), -1);
    EXPECT_EQ(event.GetProbability(), 1.0f);
    EXPECT_EQ(event.GetMagnitudeRange(), MvRange(1.0f, 1.0f));
    EXPECT_TRUE(event.GetDurationScaling());
    EXPECT_TRUE(event.GetMagnitudeScaling());
    EXPECT_FALSE(event.GetPersist());
    EXPECT_EQ(event.GetEventType(), 1);

    MvEvent drawn;
    event.Spawn(drawn, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(drawn.GetStartTime(), 0.0f);
    EXPECT_EQ(drawn.GetMagnitude(), 1.0f);
    EXPECT_EQ(drawn.GetDurationScale(), 1.0f);
    EXPECT_EQ(drawn.GetBlendIn(), 0.0f);

    event.SetProbability(1.5f);
    EXPECT_EQ(event.GetStoredProbability(), 1.0f);
    // The lower bound is exclusive and the upper one inclusive: with 1 to 2, a duration of 1 is
    // refused and 2 passes.
    event.SetSpawnConditionDurationRange(1.0f, 2.0f);
    EXPECT_FALSE(event.CanSpawn(0.0f, 1.0f, 1.0f, 0));
    EXPECT_TRUE(event.CanSpawn(0.0f, 1.0f, 2.0f, 0));
    EXPECT_FALSE(event.CanSpawn(0.0f, 1.0f, 2.0f, 1000));
    // An unset minimum leaves that side open, and the maximum of 0.5 still admits 0.5 itself.
    event.SetSpawnConditionMagnitudeRange(kMvUnsetValue, 0.5f);
    EXPECT_FALSE(event.CanSpawn(0.0f, 1.0f, 2.0f, 0));
    EXPECT_TRUE(event.CanSpawn(0.0f, 0.5f, 2.0f, 0));
}

TEST(EventTemplate, AddingGroupingAndRemoving)
{
    MvScopedAnimationRuntime runtime;
    MvEventTemplate eventTemplate;
    EXPECT_EQ(eventTemplate.AddEvent(MakeEvent("A")), 0);
    // Without a weight argument, B gets a group of its own although one group exists already,
    // which is why C brings the count to 3.
    EXPECT_EQ(eventTemplate.AddEvent(MakeEvent("B")), 1);
    EXPECT_NE(eventTemplate.GetModificationTime(), 0u);
    eventTemplate.AddEvent(MakeEvent("C"), 2.0f);  // two groups: a group of its own
    EXPECT_EQ(eventTemplate.GetNumGroups(), 3u);

    MvChildEvent numbered = MakeEvent("D");
    // An id set beforehand is kept and pushes the next id to 10 + 1, so E below receives 11.
    numbered.SetId(10);
    EXPECT_EQ(eventTemplate.AddEvent(numbered), 10);
    EXPECT_EQ(eventTemplate.GetNextId(), 11u);

    eventTemplate.GroupAll();
    ASSERT_EQ(eventTemplate.GetNumGroups(), 1u);
    EXPECT_EQ(eventTemplate.GetGroup(0).GetNumEvents(), 4u);
    eventTemplate.AddEvent(MakeEvent("E"), 3.0f);  // one group: joins it
    EXPECT_EQ(eventTemplate.GetGroup(0).GetNumEvents(), 5u);
    EXPECT_EQ(eventTemplate.GetEventWeight(11), 3.0f);
    eventTemplate.SetEventWeight(11, 0.5f);
    EXPECT_EQ(eventTemplate.GetEventWeight(11), 0.5f);
    EXPECT_EQ(eventTemplate.GetEventWeight(99), 0.0f);
    EXPECT_EQ(eventTemplate.FindEvent(99), nullptr);

    eventTemplate.UngroupAll();
    EXPECT_EQ(eventTemplate.GetNumGroups(), 5u);
    // The argument is an id, not an index. The group that held just this event goes away with it.
    eventTemplate.RemoveEvent(1);
    EXPECT_EQ(eventTemplate.GetNumGroups(), 4u);
    EXPECT_EQ(eventTemplate.FindEvent(1), nullptr);
    // The remaining ids 0, 2, 10 and 11 become 0 to 3, so ids noted before this call no longer
    // apply.
    eventTemplate.RenumberEvents();
    EXPECT_NE(eventTemplate.FindEvent(3), nullptr);
    EXPECT_EQ(eventTemplate.FindEvent(10), nullptr);

    MvChildEvent late = MakeEvent("F");
    late.SetStartRange(2.0f, 4.0f);
    const int32_t lateId = eventTemplate.AddEvent(late);
    // Overlap is enough: the start range 2 to 4 is not contained in 2.5 to 3, yet the event is
    // found.
    const MvArray<int32_t> ids = eventTemplate.FindEventIdsInRange(2.5f, 3.0f);
    ASSERT_EQ(ids.Length(), 1u);
    EXPECT_EQ(ids[0], lateId);
}

TEST(EventTemplate, AddGroupKeepsWeightsAndIdsAndRaisesTheNextId)
{
    MvScopedAnimationRuntime runtime;
    MvEventTemplate eventTemplate;
    MvChildEventGroup first;
    first.AddEvent(MakeEvent("A"), 0.25f);
    eventTemplate.AddGroup(first);
    MvChildEventGroup second;
    MvChildEvent numbered = MakeEvent("B");
    numbered.SetId(7);
    second.AddEvent(numbered, 2.0f);
    // C has no id and follows B's 7, so it becomes 8 and the next free id is 9.
    second.AddEvent(MakeEvent("C"), 3.0f);
    eventTemplate.AddGroup(second);

    ASSERT_EQ(eventTemplate.GetNumGroups(), 2u);
    EXPECT_EQ(eventTemplate.GetGroup(0).GetNumEvents(), 1u);
    EXPECT_EQ(eventTemplate.GetGroup(0).GetEvent(0).GetId(), 0);
    EXPECT_EQ(eventTemplate.GetGroup(0).GetWeight(0), 0.25f);
    ASSERT_EQ(eventTemplate.GetGroup(1).GetNumEvents(), 2u);
    EXPECT_EQ(eventTemplate.GetGroup(1).GetEvent(0).GetId(), 7);
    EXPECT_EQ(eventTemplate.GetGroup(1).GetEvent(1).GetId(), 8);
    EXPECT_EQ(eventTemplate.GetGroup(1).GetWeight(1), 3.0f);
    EXPECT_EQ(eventTemplate.GetNextId(), 9u);
    EXPECT_EQ(eventTemplate.AddEvent(MakeEvent("D")), 9);
}

TEST(EventTemplate, SelfContainingTemplateHasAFiniteExtent)
{
    MvScopedAnimationRuntime runtime;
    MvFakeActor actor;
    MvAnimGroup& group = actor.AddGroup("Gestures");
    MvAnim& loop = MvFakeActor::AddAnim(group, "Loop", 0.0f, 2.0f);
    MvChildEvent self = MakeEvent("Loop");
    self.SetStartRange(1.0f, 1.5f);
    loop.GetEventTemplate().AddEvent(self);
    // The event starts at 1.5 at the latest and plays the 2-second animation, giving 1.5 + 2 =
    // 3.5. The copy nested inside it is not added again, or the extent would have no end.
    const MvRange extent = loop.GetEventTemplate().GetTimeExtent(actor.Get(), 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(extent.min, 1.0f);
    EXPECT_EQ(extent.max, 3.5f);
    EXPECT_EQ(loop.GetEventTemplate().GetDepth(), 0);
}

TEST(EventTemplateArchive, RoundTripAndLegacyForms)
{
    MvScopedAnimationRuntime runtime;
    TemplateBox box;
    MvChildEvent event = MakeEvent("Nod");
    event.SetPayload("wink");
    event.SetProbability(0.25f);
    event.SetSpawnConditionStartRange(kMvUnsetValue, 3.0f);
    event.SetPersist(true);
    box.value.AddEvent(event);
    box.value.AddEvent(MakeEvent("Shake"), 2.0f);
    TemplateBox loaded;
    ASSERT_EQ(MvTesting::RoundTrip(box, loaded), 0);
    EXPECT_TRUE(loaded.value == box.value);

    // Version 1: the probability of the last record whose second integer is 0.
    TemplateBox legacy;
    legacy.legacyVersion = 1;
    legacy.storedNextId = 1;
    legacy.conditions = {{5, 0, 0, 0.25f}, {7, 3, 0, 0.9f}};
    TemplateBox fromLegacy;
    ASSERT_EQ(MvTesting::RoundTrip(legacy, fromLegacy), 0);
    ASSERT_EQ(fromLegacy.value.GetNumGroups(), 1u);
    const MvChildEvent& read = fromLegacy.value.GetGroup(0).GetEvent(0);
    EXPECT_EQ(read.GetStoredProbability(), 0.25f);
    EXPECT_TRUE(read.GetSpawnConditionStartRange().IsUnset());
    EXPECT_EQ(fromLegacy.value.GetModificationTime(), 1234u);
    // This has to be checked before the version 0 load below, which puts the same text into the
    // shared capture.
    EXPECT_FALSE(MvTesting::HasLine(runtime.capture(), "Detected a potentially invalid event template! Please load "
                                                       "this asset in the latest version of Movara Studio and re-save "
                                                       "to resolve this issue.",
                                    3));

    // Version 0: a next id below an event's id + 1 is repaired and reported.
    legacy.legacyVersion = 0;
    // storedNextId is still 1 from above, less than 4 + 1. The load succeeds all the same and
    // raises it to 5.
    legacy.eventId = 4;
    TemplateBox repaired;
    ASSERT_EQ(MvTesting::RoundTrip(legacy, repaired), 0);
    EXPECT_EQ(repaired.value.GetNextId(), 5u);
    EXPECT_TRUE(MvTesting::HasLine(runtime.capture(), "Detected a potentially invalid event template! Please load "
                                                      "this asset in the latest version of Movara Studio and re-save "
                                                      "to resolve this issue.",
                                   3));
}
