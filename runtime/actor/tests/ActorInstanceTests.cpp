/*
 * Plays animations on a small actor and checks register values, node values, log lines and
 * callbacks at chosen times, then checks the pool of cache handles against a plain model. The
 * animation talk has a curve equal to its local time, so expected values can be read off the
 * clock. Tick moves playback on, while EvaluateAt asks for an absolute time. Two tests run a pair
 * of instances side by side, one working incrementally and one doing the whole work, and demand
 * equal results.
 */
#include "runtime/actor/MvActorInstance.h"

#include <cstring>
#include <random>
#include <vector>

#include "runtime/actor/MvEventSystem.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/actor/tests/ActorTesting.h"

using namespace KelbruEnt::Mien;
using MvTesting::ActorFixture;

// Gives each test a fresh actor and one instance playing on it. Both are raw pointers owned here.
class ActorInstanceTest : public ActorFixture
{
protected:
    void SetUp() override
    {
        // The runtime must be up before an actor is made, as actors use its names, classes and
        // link functions.
        ActorFixture::SetUp();
        actor = new MvActor();
        BuildActor(*actor);
        instance = new MvActorInstance(actor, 0, 4, 64, 16);
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the instance goes before the actor it
        // points to, and both go before the runtime shuts down.
        delete instance;
        delete actor;
        ActorFixture::TearDown();
    }
    float Value(const char* node) const { return instance->GetNodeValue(MvName(node)); }

    MvActor* actor = nullptr;
    MvActorInstance* instance = nullptr;
};

TEST_F(ActorInstanceTest, AtRestShowsBaseValuesAndRegistersWakeIt)
{
    instance->Tick(0.0f);
    EXPECT_TRUE(instance->IsAtRest());
    EXPECT_EQ(Value("B"), 0.0f);
    // An unknown name is refused by the setter and reads as 0, so neither call needs a lookup
    // first.
    EXPECT_FALSE(instance->SetRegisterValue(MvName("nope"), 1.0f, 0));
    EXPECT_EQ(instance->GetNodeValue(MvName("nope")), 0.0f);
    EXPECT_TRUE(instance->SetRegisterValue(MvName("A"), 0.5f, 0));
    instance->Tick(0.1f);
    EXPECT_FALSE(instance->IsAtRest());
    // B has no curve of its own here: the 0.5 set in A reaches it through the linear link.
    EXPECT_FLOAT_EQ(Value("B"), 0.5f);
    EXPECT_FLOAT_EQ(instance->GetRegisterValue(MvName("A"), 0), 0.5f);
}

TEST_F(ActorInstanceTest, ClientEventBlendsInAndLeavesItsFinalValue)
{
    // Played before any tick, so the event's local time starts at the first tick: 10.0 is local 0,
    // and the expected values below use the time since then.
    ASSERT_GE(instance->PlayClientEvent(MvClientEventDesc(MvName("Default"), MvName("talk"), 1.0f, 1.0f, 0.2f)), 0);
    instance->Tick(10.0f);
    EXPECT_FLOAT_EQ(Value("A"), 0.0f);
    instance->Tick(10.1f);
    // Local time 0.1 is half of the 0.2 blend-in, and smoothstep gives 0.5 there, so the curve
    // value 0.1 counts for 0.05.
    EXPECT_NEAR(Value("A"), 0.5f * 0.1f, 1e-5f);  // smoothstep weight 0.5
    instance->Tick(10.5f);
    EXPECT_NEAR(Value("A"), 0.5f, 1e-5f);
    instance->Tick(11.0f);
    // The event lasts one second from 10.0, so by this tick it is over and no longer counted as
    // active.
    instance->Tick(11.5f);
    EXPECT_EQ(instance->GetNumActiveClientEvents(), 0u);
    // The persistent client event leaves its last value in the register.
    EXPECT_NEAR(Value("A"), 1.0f, 1e-5f);
    EXPECT_NEAR(Value("B"), 1.0f, 1e-5f);
}

TEST_F(ActorInstanceTest, AbsoluteEvaluationMatchesTheBlendWeights)
{
    // With both blends at 0.2, full weight holds from local time 0.2 to 0.8.
    ASSERT_GE(instance->PlayClientEvent(MvClientEventDesc(MvName("Default"), MvName("talk"), 1.0f, 1.0f, 0.2f, 0.2f)),
              0);
    struct Case
    {
        float time, expected;
    } cases[] = {{0.1f, 0.5f * 0.1f},
                 {0.5f, 0.5f},
                 // Blend-out weight 0.5, while the persistent event's final
                 // value is half way into its register.
                 {0.9f, 0.5f * 0.9f + 0.5f}};
    for (const Case& c : cases)
    {
        instance->EvaluateAt(c.time);
        EXPECT_NEAR(Value("A"), c.expected, 1e-5f) << c.time;
    }
}

TEST_F(ActorInstanceTest, TakeEventsPlayBelowTheClientEvent)
{
    MvAnim* talk = actor->GetAnim(MvName("Default"), MvName("talk"));
    MvEventList take;
    MvEvent blink(MvName("Default"), MvName("blink"));
    // Blink lasts half a second, so it covers 0.25 to 0.75 of talk. The ticks at 0.0, 0.3 and 0.9
    // fall before, inside and after it.
    blink.SetStartTime(0.25f);
    blink.SetId(0);
    take.AddEvent(blink);
    talk->SetEventTake(take);
    ASSERT_GE(instance->PlayClientEvent(MvClientEventDesc(MvName("Default"), MvName("talk"))), 0);
    instance->Tick(0.0f);
    EXPECT_EQ(Value("C"), 0.0f);
    instance->Tick(0.3f);
    EXPECT_NEAR(Value("C"), 1.0f, 1e-5f);
    instance->Tick(0.9f);
    // Talk never drives C, so the value can come only from the take event, and it falls back to 0
    // once that has ended.
    EXPECT_NEAR(Value("C"), 0.0f, 1e-5f);
}

TEST_F(ActorInstanceTest, LoopingEventEndingInATickIsReanchoredOnce)
{
    // The last argument asks for looping. Both blends are 0, so the value is the bare curve and
    // shows the local time directly.
    const int32_t id = instance->PlayClientEvent(MvClientEventDesc(MvName("Default"), MvName("talk"), 1.0f, 1.0f,
                                                                   0.0f, 0.0f, 0.0f, 1));
    instance->Tick(0.0f);
    instance->Tick(0.5f);
    // The jump from 0.5 to 5.0 passes the end at 1.0 by several lengths of the animation. The
    // event starts over once from this tick.
    instance->Tick(5.0f);  // ends in this tick: must return and keep looping
    EXPECT_TRUE(instance->IsClientEventActive(id));
    EXPECT_EQ(instance->GetActiveClientEvent(0)->loopState, 2);
    instance->Tick(5.25f);
    // A quarter second after the restart at 5.0, the ramp from 0 to 1 gives 0.25.
    EXPECT_NEAR(Value("A"), 0.25f, 1e-5f);
}

TEST_F(ActorInstanceTest, RefusalsAndBlendOutReportStopped)
{
    // A refused event returns -1 and leaves a warning that names the group and animation.
    EXPECT_EQ(instance->PlayClientEvent(MvClientEventDesc(MvName("Default"), MvName("talk"), 1.0f, -1.0f)), -1);
    EXPECT_TRUE(Logged("Negative duration scale is not supported for client events. Playback refused "
                                    "for event Default/talk",
                                    3));
    EXPECT_EQ(instance->PlayClientEvent(MvClientEventDesc(MvName("Default"), MvName("missing"))), -1);
    EXPECT_TRUE(Logged("Client event failed to link to animation Default/missing", 3));

    // The callback is a plain function pointer made from a lambda without captures, so the list it
    // fills has to be static. It is cleared because a static outlives one run of the test.
    static std::vector<int32_t> states;
    states.clear();
    SetClientEventCallback(MvClientEventCallback(+[](const MvClientEventNotice& n) { states.push_back(n.state); }));
    const int32_t id = instance->PlayClientEvent(MvClientEventDesc(MvName("Default"), MvName("talk")));
    instance->Tick(0.0f);
    instance->BlendOutClientEvent(id, 0.5f);
    instance->Tick(0.1f);
    instance->Tick(0.35f);
    // The curve alone would give 0.35 here, so a smaller value shows that the blend-out weight is
    // being applied.
    EXPECT_LT(Value("A"), 0.35f);
    // Talk itself would run to 1.0, so only the half-second blend-out can have ended the event by
    // 0.7.
    instance->Tick(0.7f);
    EXPECT_FALSE(instance->IsClientEventActive(id));
    // Started and stopped are each reported once, in that order: ending through a blend-out gives
    // no further notice.
    EXPECT_EQ(states, (std::vector<int32_t>{CES_Started, CES_Stopped}));
    // The id is no longer active, so stopping it again returns false and logs an error.
    EXPECT_FALSE(instance->StopClientEvent(id));
    EXPECT_TRUE(Logged("Invalid eventID (" + std::to_string(id) + ") passed to Stop.", 2));
    // The callback is not tied to the fixture, so it must be cleared before the next test plays an
    // event.
    ClearClientEventCallback();
}

TEST_F(ActorInstanceTest, RecompileKeepsPlayingEvents)
{
    const int32_t id = instance->PlayClientEvent(MvClientEventDesc(MvName("Default"), MvName("talk")));
    instance->Tick(0.0f);
    // Compiling between two ticks replaces the node data the running event was bound to. The event
    // must bind again and keep its local time, so that B still reads 0.5 at 0.5.
    actor->CompileFaceGraph();
    EXPECT_TRUE(instance->IsClientEventActive(id));
    instance->Tick(0.5f);
    EXPECT_NEAR(Value("B"), 0.5f, 1e-5f);
}

// The nested-event cursor visits only the take events a tick can reach.
// Random takes (negative durations, blends, persistent events, payloads)
// under random ticks (forward, still, backward, jumps, loop restarts) must
// leave registers, node values and payload deliveries bit for bit as the
// walk over every take event does.
TEST_F(ActorInstanceTest, NestedCursorMatchesVisitingEveryTakeEvent)
{
    // The fixed seed makes a failure repeatable with the same library, and the step number in the
    // messages tells where it happened.
    std::mt19937 random(2024);
    auto uniform = [&random](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };
    MvEventList take;
    for (int32_t e = 0; e < 60; ++e)
    {
        MvEvent event(MvName("Default"), MvName("blink"));
        event.SetStartTime(uniform(-0.2f, 1.2f));
        // Every seventh event, starting with the first, gets a negative scale and plays backwards.
        // The start range above also lets events begin before 0 or after talk has ended.
        event.SetDurationScale(e % 7 == 0 ? -uniform(0.2f, 1.0f) : uniform(0.05f, 1.5f));
        event.SetBlendIn(e % 2 ? uniform(0.0f, 0.3f) : 0.0f);
        event.SetBlendOut(e % 3 ? uniform(0.0f, 0.3f) : 0.0f);
        event.SetMagnitude(uniform(0.2f, 1.0f));
        event.SetPersist(e % 4 == 0);
        if (e % 10 == 0)
            event.SetPayload(MvName("cue"));
        // The id equals the place in the take, so a mismatch in the payload lists points straight
        // at the event.
        event.SetId(e);
        take.AddEvent(event);
    }
    actor->GetAnim(MvName("Default"), MvName("talk"))->SetEventTake(take);

    MvActorInstance cursor(actor, 0, 4, 256, 128);
    MvActorInstance everyEvent(actor, 0, 4, 256, 128);
    // This instance is the reference: with the cursor off it walks the whole take each time.
    everyEvent.GetEventManager().SetNestedCursorEnabled(false);
    static std::vector<std::pair<const MvActorInstance*, int32_t>> payloads;
    payloads.clear();
    SetPayloadCallback(MvPayloadCallback(+[](MvActorInstance* i, const MvEvent& e) { payloads.emplace_back(i, e.GetId()); }));
    // A duration scale of 1.3 makes parent time and take time differ, and looping makes the cursor
    // start over many times during the run.
    const MvClientEventDesc desc(MvName("Default"), MvName("talk"), 1.0f, 1.3f, 0.1f, 0.1f, 0.0f, 1);
    ASSERT_GE(cursor.PlayClientEvent(desc), 0);
    ASSERT_GE(everyEvent.PlayClientEvent(desc), 0);

    float t = 0.0f;
    for (int step = 0; step < 3000; ++step)
    {
        const int kind = static_cast<int>(random() % 40);
        // Out of 40 kinds, 28 step forward a little, 4 stand still, 3 go back and 5 jump ahead by
        // 0.2 to 1.5, which can pass the end of the event.
        t += kind < 28 ? uniform(0.0f, 0.05f) : kind < 32 ? 0.0f : kind < 35 ? -uniform(0.0f, 0.3f) : uniform(0.2f, 1.5f);
        if (kind == 39)
        {
            // An absolute evaluation in between binds take events behind the cursor's back.
            cursor.EvaluateAt(t);
            everyEvent.EvaluateAt(t);
        }
        // Cleared right before each tick, so payloads delivered by the absolute evaluation above,
        // or by the other instance, are not counted.
        payloads.clear();
        cursor.Tick(t);
        std::vector<int32_t> fromCursor;
        for (const auto& p : payloads)
            fromCursor.push_back(p.second);
        payloads.clear();
        everyEvent.Tick(t);
        std::vector<int32_t> fromEvery;
        for (const auto& p : payloads)
            fromEvery.push_back(p.second);
        // The lists are compared in order, so the same payloads delivered in another order also
        // fail.
        ASSERT_EQ(fromCursor, fromEvery) << "step " << step;
        const MvInstanceRegisters& a = cursor.GetRegisters();
        const MvInstanceRegisters& b = everyEvent.GetRegisters();
        // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 would differ here. It
        // works because both instances come from the same actor with the same sizes, so the arrays
        // have equal lengths.
        ASSERT_EQ(std::memcmp(a.registers.GetData(), b.registers.GetData(), a.registers.Length() * sizeof(MvRegister)), 0)
            << "step " << step;
        ASSERT_EQ(std::memcmp(a.blends.GetData(), b.blends.GetData(), a.blends.Length() * sizeof(MvRegisterBlend)), 0)
            << "step " << step;
        ASSERT_EQ(std::memcmp(a.nodeValues.GetData(), b.nodeValues.GetData(), a.nodeValues.Length() * sizeof(float)), 0)
            << "step " << step;
    }
    ClearPayloadCallback();
}

// Events drawn into the played take one add at a time, in several orders,
// as an "event -add" draws them (the preview links the drawn ones in, then
// relinks on the take's announcement): the instance that links only the
// new events holds, after each add, what the one relinked whole holds
// (nested events in take order, their markers and their order by reach),
// and both evaluate alike; the nested events it had already bound keep
// their bindings. A take changed otherwise (an event taken out) is
// relinked whole by both.
TEST_F(ActorInstanceTest, EventsDrawnIntoATakeLinkAsAWholeRelinkLinksThem)
{
    struct Row
    {
        const char* name;
        std::vector<float> starts;
        bool nesting;
        bool takeOneOut;
    };
    const Row rows[] = {
        {"later and later", {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, false, false},
        {"earlier and earlier", {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f}, false, false},
        {"all at once (ties)", {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, false, false},
        {"back and forth", {0.3f, -0.1f, 0.45f, 0.05f, 0.3f, 0.7f, 0.0f}, false, false},
        {"each with a nested event", {0.3f, 0.0f, 0.3f, 0.6f, 0.1f}, true, false},
        {"then one taken out", {0.1f, 0.3f, 0.2f}, false, true},
    };
    // Nod drives B, which no other animation here has a curve for, so a nested event inside blink
    // leaves its own trace in the node values.
    actor->AddAnim(MvName("Default"), MakeAnim("nod", "B", 0.3f, 0.0f, 0.5f));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        MvAnim* talk = actor->GetAnim(MvName("Default"), MvName("talk"));
        MvEventTemplate blinkTemplate;
        if (row.nesting)
        {
            MvChildEvent nod(MvName("Default"), MvName("nod"));
            nod.SetStartRange(0.1f, 0.1f);
            blinkTemplate.AddEvent(nod);
        }
        // Set in every row, even when empty: the row after the nesting one would otherwise keep
        // nod inside blink.
        actor->GetAnim(MvName("Default"), MvName("blink"))->SetEventTemplate(blinkTemplate);
        talk->SetEventTemplate(MvEventTemplate());
        // An empty template and take let each row start from nothing, whatever the row before has
        // added.
        talk->SetEventTake(MvEventList());
        MvActorInstance linked(actor, 0, 4, 256, 64);
        MvActorInstance whole(actor, 0, 4, 256, 64);
        const MvClientEventDesc desc(MvName("Default"), MvName("talk"));
        ASSERT_GE(linked.PlayClientEvent(desc), 0);
        ASSERT_GE(whole.PlayClientEvent(desc), 0);
        // The records are fetched anew on each call. A failed ASSERT in here leaves only this
        // lambda, not the test.
        const auto compare = [&](float t) {
            MvClientEventRecord& a = *linked.GetActiveClientEvent(0);
            MvClientEventRecord& b = *whole.GetActiveClientEvent(0);
            ASSERT_EQ(a.nestedEvents.Count(), talk->GetEventTake().GetNumEvents());
            ASSERT_EQ(a.nestedEvents.Count(), b.nestedEvents.Count());
            for (uint32_t i = 0; i < a.nestedEvents.Count(); ++i)
            {
                const MvEvent& x = a.nestedEvents.entries[i].event;
                const MvEvent& y = b.nestedEvents.entries[i].event;
                EXPECT_EQ(x.GetId(), y.GetId()) << i;
                EXPECT_EQ(x.GetAnim(), y.GetAnim()) << i;
                EXPECT_EQ(x.GetStartTime(), y.GetStartTime()) << i;
                EXPECT_EQ(x.GetSpanEnd(), y.GetSpanEnd()) << i;
            }
            EXPECT_EQ(a.nestedTakeNumber, b.nestedTakeNumber);
            // Copied into standard vectors, which compare length and elements in one step and
            // print both sides on failure.
            std::vector<float> reachA(a.nestedCursor.reachStart.begin(), a.nestedCursor.reachStart.end());
            std::vector<float> reachB(b.nestedCursor.reachStart.begin(), b.nestedCursor.reachStart.end());
            EXPECT_EQ(reachA, reachB);
            std::vector<uint32_t> orderA(a.nestedCursor.byReach.begin(), a.nestedCursor.byReach.end());
            std::vector<uint32_t> orderB(b.nestedCursor.byReach.begin(), b.nestedCursor.byReach.end());
            EXPECT_EQ(orderA, orderB);
            // Both instances evaluate at the same time before their markers and node values are
            // compared.
            linked.EvaluateAt(t);
            whole.EvaluateAt(t);
            ASSERT_EQ(a.nestedMarkers.Length(), b.nestedMarkers.Length());
            for (uint32_t m = 0; m < a.nestedMarkers.Length(); ++m)
            {
                EXPECT_EQ(a.nestedMarkers[m].slot, b.nestedMarkers[m].slot) << m;
                EXPECT_EQ(a.nestedMarkers[m].isStart, b.nestedMarkers[m].isStart) << m;
                EXPECT_EQ(a.nestedMarkers[m].time, b.nestedMarkers[m].time) << m;
            }
            const MvArray<float>& va = linked.GetRegisters().nodeValues;
            const MvArray<float>& vb = whole.GetRegisters().nodeValues;
            EXPECT_EQ(std::memcmp(va.GetData(), vb.GetData(), va.Length() * sizeof(float)), 0);
        };
        // Puts the playing events at a known time before anything is added to the take.
        linked.EvaluateAt(0.25f);
        whole.EvaluateAt(0.25f);
        for (size_t k = 0; k < row.starts.size(); ++k)
        {
            MvChildEvent blink(MvName("Default"), MvName("blink"));
            // Equal ends of the range leave nothing to chance: the event starts exactly where the
            // row says.
            blink.SetStartRange(row.starts[k], row.starts[k]);
            MvArray<int32_t> ids;
            ids.PushBack(talk->GetEventTemplate().AddEvent(blink));
            MvEventTakeRedraw redraw;
            ASSERT_EQ(talk->GetEventTemplate().RedrawGroups(actor, talk->GetEventTake(), ids, 0.0f, 1.0f, redraw), 0);
            // An event bound at the current time before this add.
            int32_t bound = -1;
            MvClientEventRecord& before = *linked.GetActiveClientEvent(0);
            for (uint32_t i = 0; i < before.nestedEvents.Count() && bound < 0; ++i)
                if (before.nestedEvents.entries[i].HasBindings())
                    bound = before.nestedEvents.entries[i].event.GetId();
            // Linking single events in is only for a redraw that took nothing out. Otherwise the
            // relink below has to handle the whole take.
            if (redraw.removed.IsEmpty())
                linked.LinkDrawnTakeEvents(*talk, redraw.takeNumber, redraw.drawn);
            // The first instance relinks only takes, after the new events were linked in, while
            // the second relinks its client events whole.
            linked.RelinkClientEventTakes();
            whole.RelinkClientEvents();
            if (bound >= 0)
            {
                MvClientEventRecord& after = *linked.GetActiveClientEvent(0);
                for (uint32_t i = 0; i < after.nestedEvents.Count(); ++i)
                {
                    // Looked up by id, because an event inserted earlier in the take may have
                    // moved this one to another index.
                    if (after.nestedEvents.entries[i].event.GetId() == bound)
                    {
                        EXPECT_TRUE(after.nestedEvents.entries[i].HasBindings()) << "event " << bound;
                    }
                }
            }
            // The time moves on by 0.05 with each add, from 0.2 for the first to 0.5 for the
            // seventh, so different events are under way at each comparison.
            compare(0.05f * static_cast<float>(k) + 0.2f);
        }
        if (row.takeOneOut)
        {
            MvEventList take = talk->GetEventTake();
            take.RemoveEvent(1);
            talk->SetEventTake(take);
            // Nothing was linked in beforehand, so this call alone has to notice that the take has
            // changed.
            linked.RelinkClientEventTakes();
            whole.RelinkClientEvents();
            compare(0.4f);
        }
        linked.StopAllClientEvents();
        whole.StopAllClientEvents();
    }
}

// Allocates and releases at random and checks every place given against a bool per slot, searched
// from the start.
TEST(CacheHandleFactory, FirstFitMatchesAPlainScan)
{
    MvTesting::MvCaptureListener log;
    MvSDKStartup(&log, 6);
    {
        constexpr uint32_t kLength = 200;
        MvCacheHandleFactory<MvCurveBinding> factory;
        factory.Init(kLength);
        std::vector<bool> used(kLength, false);
        std::vector<MvCacheHandle<MvCurveBinding>> handles(40);
        std::mt19937 random(11);
        for (int step = 0; step < 4000; ++step)
        {
            MvCacheHandle<MvCurveBinding>& handle = handles[random() % handles.size()];
            if (handle.IsValid())
            {
                // A handle that did not fit in the pool is valid too, but has index -1 and takes
                // up no slot in the model. The slots are freed before Release, while the handle
                // still holds its range.
                if (handle.poolIndex >= 0)
                    for (int32_t i = 0; i < handle.entryCount; ++i)
                        used[static_cast<uint32_t>(handle.poolIndex + i)] = false;
                factory.Release(handle);
                continue;
            }
            // About a quarter of the requests are 1 to 40 long and the rest 1 to 3, which breaks
            // the pool into small gaps and at times leaves no run long enough.
            const uint32_t count = random() % 4 == 0 ? 1u + random() % 40u : 1u + random() % 3u;
            int32_t expected = -1;
            // With slots 5 and 6 free, 7 used and 8 to 10 free, a request for 3 fails at 5, 6 and
            // 7 and gets 8. If no start works, expected stays -1, the index of a handle outside
            // the pool.
            for (uint32_t first = 0; first + count <= kLength && expected < 0; ++first)
            {
                uint32_t run = 0;
                while (run < count && !used[first + run])
                    ++run;
                if (run == count)
                    expected = static_cast<int32_t>(first);
            }
            factory.Allocate(handle, count);
            ASSERT_EQ(handle.poolIndex, expected) << "step " << step;
            if (expected >= 0)
                for (uint32_t i = 0; i < count; ++i)
                    used[static_cast<uint32_t>(expected) + i] = true;
        }
        for (auto& handle : handles)
            factory.Release(handle);
    }
    MvSDKShutdown();
}

// Checks requests longer than the whole pool: they still get storage, but outside it, and the
// warning comes once for both.
TEST(CacheHandleFactory, FallsBackOnceAndLogsOnce)
{
    MvTesting::MvCaptureListener log;
    MvSDKStartup(&log, 6);
    {
        MvCacheHandleFactory<MvCurveBinding> factory;
        factory.Init(4);
        MvCacheHandle<MvCurveBinding> a, b;
        factory.Allocate(a, 5);
        factory.Allocate(b, 5);
        EXPECT_EQ(a.poolIndex, -1);
        uint32_t warnings = 0;
        // Counts matching lines instead of looking for one, since a second warning would be the
        // failure.
        for (const auto& line : log.lines)
            warnings += line.text.find("falling back on MvAlloc") != std::string::npos ? 1u : 0u;
        EXPECT_EQ(warnings, 1u);
        factory.Release(a);
        factory.Release(b);
        MvCacheHandle<MvCurveBinding> c;
        factory.Allocate(c, 3);
        // The two requests for 5 took none of the 4 slots, so a request for 3 still starts at 0.
        EXPECT_EQ(c.poolIndex, 0);
        factory.Release(c);
    }
    MvSDKShutdown();
}
