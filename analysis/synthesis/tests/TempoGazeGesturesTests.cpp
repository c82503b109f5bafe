/*
 * Checks the tempo events and gaze aversions that the generator writes into an animation, and the
 * planner that spaces the aversions. The first tempo test fixes the random seed and rebuilds the
 * expected events from the same draws, so it depends on the number and order of draws as well as
 * on their ranges. The last test runs a synthetic utterance through the generator's own stress
 * detector first, because the gaze events depend on the stresses found there.
 */
#include "analysis/synthesis/MvGazeAversionPlanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/synthesis/MvGestureGenerator.h"
#include "analysis/synthesis/tests/GestureTestUtterance.h"
#include "analysis/synthesis/tests/GestureTestWorld.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/tests/ActorTesting.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvRandomGenerator.h"

using namespace KelbruEnt::Mien;
using namespace MvTesting::GestureTesting;
using MvTesting::ActorFixture;

namespace {

// Takes pairs of phoneme and start time in seconds. No end is given per phoneme: one lasts until
// the next start, the last one until end.
MvPhonemeTimeline Timeline(const std::vector<std::pair<int32_t, float>>& phonemes, float end)
{
    MvPhonemeTimeline timeline;
    for (const auto& p : phonemes)
    {
        timeline.phonemes.PushBack(p.first);
        timeline.startTimes.PushBack(p.second);
    }
    timeline.endTime = end;
    return timeline;
}

class TempoGazeTest : public GestureWorldTest
{
};

TEST_F(TempoGazeTest, TempoEventsCoverTheUtteranceInDrawOrder)
{
    const MvPhonemeTimeline timeline = Timeline({{kVowel, 1.0f}}, 7.0f);
    MvRandomReset(12345);
    world->generator.AddTempoEvents(world->anim, timeline);
    const std::vector<WrittenEvent> events = WrittenEvents(world->anim);

    // The same draws: short offset, short durations, long offset, long durations.
    MvRandomGenerator random(12345);
    std::vector<WrittenEvent> expected;
    float t = 1.0f + random.RealInRange(0.25f, 0.5f);
    // The bound uses the longest possible duration, 0.5 s here and 2.5 s below, so an event drawn
    // after the check still ends before 7.0.
    while (t + 0.5f < 7.0f)
    {
        const float d = random.RealInRange(0.25f, 0.5f);
        expected.push_back({"Short", t, d});
        t += d;
    }
    t = 1.0f + random.RealInRange(0.25f, 0.5f);
    while (t + 2.5f < 7.0f)
    {
        const float d = random.RealInRange(1.5f, 2.5f);
        expected.push_back({"Long", t, d});
        t += d;
    }
    ASSERT_EQ(events.size(), expected.size());
    ASSERT_GT(expected.size(), 12u);
    for (size_t i = 0; i < events.size(); ++i)
    {
        // Exact comparison: the loops above must add the same floats in the same order as the
        // generator.
        EXPECT_EQ(events[i].anim, expected[i].anim) << i;
        EXPECT_EQ(events[i].start, expected[i].start) << i;
        EXPECT_EQ(events[i].duration, expected[i].duration) << i;
    }
}

TEST_F(TempoGazeTest, ShortUtterancesGetFewerTempoEvents)
{
    struct Case
    {
        float length;
        bool shortOnes;
        bool longOnes;
    };
    // The outcomes hold for any seed. With 0.75 s, the smallest offset 0.25 plus 0.5 already
    // reaches the end, so nothing fits; with 2.75 s the same happens to the long events, 0.25 plus
    // 2.5.
    for (const Case& c : {Case{0.75f, false, false}, Case{2.75f, true, false}, Case{4.0f, true, true}})
    {
        MvAnim anim;
        MvRandomReset(99);
        world->generator.AddTempoEvents(anim, Timeline({{kVowel, 0.5f}}, 0.5f + c.length));
        bool sawShort = false, sawLong = false;
        for (const WrittenEvent& w : WrittenEvents(anim))
        {
            sawShort = sawShort || w.anim == "Short";
            sawLong = sawLong || w.anim == "Long";
        }
        EXPECT_EQ(sawShort, c.shortOnes) << c.length;
        EXPECT_EQ(sawLong, c.longOnes) << c.length;
    }
    world->generator.useTempoEvents = false;
    MvAnim anim;
    world->generator.AddTempoEvents(anim, Timeline({{kVowel, 0.0f}}, 10.0f));
    EXPECT_TRUE(WrittenEvents(anim).empty());
}

TEST_F(TempoGazeTest, PlannerKeepsAversionsApartAndInsideTheSpokenSpan)
{
    // Spoken from 1.0 to 9.0; the trailing silence does not count.
    const MvGazeAversionPlanner planner(Timeline({{0, 0.0f}, {kVowel, 1.0f}, {0, 9.0f}}, 12.0f));
    // The leading silence stays inside the span, so it starts at 0.0 and not at the first vowel.
    EXPECT_EQ(planner.GetSpan().min, 0.0f);
    EXPECT_EQ(planner.GetSpan().max, 9.0f);

    MvGazeAversionPlanner p(Timeline({{kVowel, 0.0f}}, 20.0f));
    struct Offer
    {
        float start, end;
        bool accepted;
    };
    // The order of the offers matters, since each accepted interval limits the ones after it.
    // (7.3, 8.0) passes because 7.3 - 6.0 = 1.3 reaches the gap of 1.25.
    const Offer offers[] = {
        {0.4f, 1.0f, false},    // within 0.5 s of the span's start
        {19.0f, 19.6f, false},  // within 0.5 s of its end
        {5.0f, 6.0f, true},
        {7.0f, 8.0f, false},    // 1.0 s after an accepted one
        {5.5f, 7.5f, false},    // starts inside one
        {4.5f, 6.5f, false},    // contains one
        {7.3f, 8.0f, true},     // 1.3 s apart
        {2.0f, 3.0f, true},     // goes first
        {3.0f, 3.5f, true},     // touching (2, 3) leaves no gap to keep
    };
    for (const Offer& o : offers)
        EXPECT_EQ(p.TryAddInterval(o.start, o.end, 1.25f), o.accepted) << o.start;
    ASSERT_EQ(p.GetIntervals().Length(), 4u);
    // Accepted in the order 5.0, 7.3, 2.0, 3.0, but kept sorted by start.
    const float starts[] = {2.0f, 3.0f, 5.0f, 7.3f};
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(p.GetIntervals()[i].start, starts[i]);
}

TEST_F(TempoGazeTest, GazeAversionsRunFromLongPausesToTheNextStress)
{
    MvGestureGenerator& g = world->generator;
    // Pauses: 0.5 s exactly at 2.0 (none), 0.6 s at 4.0 with a stress at 4.6,
    // 0.8 s at 8.0 with no stress within 3 s.
    std::vector<Span> spans = {{kVowel, 0.0f, 0.0f}};
    // The 0.01 margin keeps rounding in the repeated additions from placing a vowel at the start
    // of the pause.
    for (float t = 0.2f; t < 2.0f - 0.01f; t += 0.2f)
        spans.push_back({kVowel, t, 0.0f});
    spans.push_back({0, 2.0f, 0.0f});
    for (float t = 2.5f; t < 4.0f - 0.01f; t += 0.25f)
        spans.push_back({kVowel, t, 0.0f});
    spans.push_back({0, 4.0f, 0.0f});
    spans.push_back({kVowel, 4.6f, 8000.0f});
    for (float t = 4.8f; t < 8.0f - 0.01f; t += 0.2f)
        spans.push_back({kVowel, t, 0.0f});
    spans.push_back({0, 8.0f, 0.0f});
    for (float t = 8.8f; t < 13.0f - 0.01f; t += 0.2f)
        spans.push_back({kVowel, t, 0.0f});
    const Utterance speech(spans, 13.0f);
    speech.Analyze(g.GetStressDetector(), false, g.GetConfig());
    ASSERT_EQ(g.GetStressedSyllables().Length(), 1u);

    g.AddGazeEvents(world->anim, speech.timeline);
    const std::vector<WrittenEvent> events = WrittenEvents(world->anim);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].anim, "ScaledGazeAversion");
    EXPECT_FLOAT_EQ(events[0].start, 4.0f);
    EXPECT_FLOAT_EQ(events[0].duration, 0.6f);
    EXPECT_FLOAT_EQ(events[1].start, 8.0f);
    // With no stress in reach the aversion lasts 1.0 s, longer than the 0.8 s pause.
    EXPECT_FLOAT_EQ(events[1].duration, 1.0f);
}

}  // namespace
