/*
 * Checks which beat events AddRhythmEvents chooses for a given layout of loud vowels, quiet vowels
 * and pauses. Run analyses the layout into the generator's stress detector, adds the rhythm events
 * and returns what the animation's template then holds. Loud vowels become beats, and the pauses
 * between them may split the speech into phrases, which decides the name a beat gets. The analysis
 * has to come first: with a timeline alone no beat is found.
 */
#include "analysis/synthesis/MvGestureGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/synthesis/tests/GestureTestUtterance.h"
#include "analysis/synthesis/tests/GestureTestWorld.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/tests/ActorTesting.h"
#include "runtime/animation/MvAnim.h"

using namespace KelbruEnt::Mien;
using namespace MvTesting::GestureTesting;
using MvTesting::ActorFixture;

namespace {

// Amplitude of a vowel that is meant to become a beat; the quiet vowels have 0.
constexpr float kLoud = 8000.0f;

std::vector<std::string> Names(const std::vector<WrittenEvent>& events)
{
    std::vector<std::string> names;
    for (const WrittenEvent& w : events)
        names.push_back(w.anim);
    return names;
}

class RhythmGesturesTest : public GestureWorldTest
{
protected:
    std::vector<WrittenEvent> Run(const std::vector<Span>& spans, float end)
    {
        const Utterance speech(spans, end);
        speech.Analyze(world->generator.GetStressDetector(), false, world->generator.GetConfig());
        // EXPECT and not ASSERT, because a fatal gtest assertion needs a function that returns
        // void.
        EXPECT_TRUE(world->generator.AddRhythmEvents(world->anim, speech.timeline));
        return WrittenEvents(world->anim);
    }
};

TEST_F(RhythmGesturesTest, SingleBeatIsFirst)
{
    const std::vector<WrittenEvent> events =
        Run({{0, 0.0f, 0.0f}, {kVowel, 0.5f, kLoud}, {kVowel, 0.7f, 0.0f}, {0, 0.9f, 0.0f}}, 1.5f);
    // This beat is the first and the last at once; it is named as the first, and no sub-phrase
    // maximum is written beside it.
    ASSERT_EQ(Names(events), (std::vector<std::string>{"Rhythm_First"}));
    EXPECT_FLOAT_EQ(events[0].start, 0.5f);
    // Syllable 0 is the leading pause, so the loud vowel is syllable 1.
    const MvSyllableInfo& beat = world->generator.GetStressDetector().GetSyllable(1);
    // The stretch beyond 1 is cut to a third: a rateScale of 1.9 gives 0.9 / 3 + 1 = 1.3.
    EXPECT_FLOAT_EQ(events[0].duration, (beat.rateScale - 1.0f) / 3.0f + 1.0f);
}

TEST_F(RhythmGesturesTest, TwoBeatsInTwoPhrasesAreIsolatedAndLast)
{
    const std::vector<WrittenEvent> events = Run({{0, 0.0f, 0.0f},
                                             {kVowel, 0.5f, kLoud},
                                             {kVowel, 0.7f, 0.0f},
                                             {0, 0.9f, 0.0f},  // 0.4 s: splits the phrase
                                             {kVowel, 1.3f, kLoud},
                                             {kVowel, 1.5f, 0.0f},
                                             {0, 1.7f, 0.0f}},
                                            2.2f);
    EXPECT_EQ(Names(events),
              (std::vector<std::string>{"Subphrase_Max_Stress", "Rhythm_Isolated", "Rhythm_Last"}));
    // The first beat has two events at 0.5, the sub-phrase maximum and its rhythm event, while the
    // second beat has one at 1.3.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FLOAT_EQ(events[0].start, 0.5f);
    EXPECT_FLOAT_EQ(events[1].start, 0.5f);
    EXPECT_FLOAT_EQ(events[2].start, 1.3f);
}

TEST_F(RhythmGesturesTest, EdgeSilencesAndShortGapsAreNoPauses)
{
    // A gap of exactly 0.1 s inside, then long edge silences: no sub-phrase maxima.
    ASSERT_EQ(0.2f - 0.1f, 0.1f);
    // The first case has a silence from 0.1 to 0.2 and a trailing one of 2 s; the second has 1.0 s
    // of silence before the speech and 1.6 s after it.
    const std::vector<std::vector<Span>> cases = {
        {{kVowel, 0.0f, 0.0f},
         {0, 0.1f, 0.0f},
         {kVowel, 0.2f, 0.0f},
         {kVowel, 0.6f, kLoud},
         {kVowel, 0.8f, 0.0f},
         {0, 1.0f, 0.0f}},
        {{0, 0.0f, 0.0f}, {kVowel, 1.0f, kLoud}, {kVowel, 1.2f, 0.0f}, {0, 1.4f, 0.0f}}};
    for (const std::vector<Span>& spans : cases)
    {
        // Run returns the whole template, so the events of the previous case are cleared before
        // the next one.
        world->anim.GetEventTemplate() = MvEventTemplate();
        const std::vector<WrittenEvent> events = Run(spans, 3.0f);
        EXPECT_FALSE(events.empty());
        for (const WrittenEvent& w : events)
            EXPECT_NE(w.anim, "Subphrase_Max_Stress");
    }
}

TEST_F(RhythmGesturesTest, NoUnitsNoBeats)
{
    MvGestureGenerator& g = world->generator;
    MvPhonemeTimeline timeline;
    for (float t : {0.0f, 0.5f, 1.0f})
    {
        timeline.phonemes.PushBack(t == 0.5f ? 0 : kVowel);
        timeline.startTimes.PushBack(t);
    }
    timeline.endTime = 1.5f;
    // No audio was analysed, so there are no syllables to take beats from. The result true says
    // that the step ran, not that it wrote something.
    EXPECT_TRUE(g.AddRhythmEvents(world->anim, timeline));
    EXPECT_EQ(world->anim.GetEventTemplate().GetNumGroups(), 0u);

    MvPhonemeTimeline one;
    one.phonemes.PushBack(kVowel);
    one.startTimes.PushBack(0.0f);
    one.endTime = 1.0f;
    // A timeline of a single phoneme is refused, unlike the one above that merely yields no beats.
    EXPECT_FALSE(g.AddRhythmEvents(world->anim, one));
    g.useRhythmEvents = false;
    // The same timeline was accepted above, so this false comes from the switch alone.
    EXPECT_FALSE(g.AddRhythmEvents(world->anim, timeline));
}

// A pause splits a phrase when both halves are long, or when it is itself
// longer than a short pause: the beat after it then starts a phrase.
TEST_F(RhythmGesturesTest, PausesSplitPhrasesByTheirLengthAndTheirHalves)
{
    struct Case
    {
        float leftHalf;
        float pause;
        const char* beatAfterPause;
    };
    // The speech after the pause lasts 1.8 s in each case. With 1.6 s before it, a pause of 0.2 s
    // splits the phrase; with 1.0 s the same pause does not, and the beat stays in the middle. A
    // pause of 0.35 s splits even after 1.0 s.
    for (const Case& c : {Case{1.6f, 0.2f, "Rhythm_Initial"}, Case{1.0f, 0.2f, "Rhythm_Middle"},
                          Case{1.0f, 0.35f, "Rhythm_Initial"}})
    {
        // A new World gives the case an empty template and a fresh detector, and TearDown deletes
        // the last one. ReadEventGroups is repeated because SetUp called it on the earlier
        // generator.
        delete world;
        world = new World();
        world->generator.ReadEventGroups(&world->actor, MvArray<MvName>(), MvArray<MvName>());
        // Loud vowels every 0.6 s, quiet ones between, the pause before a loud one.
        std::vector<Span> spans = {{0, 0.0f, 0.0f}};
        const float pauseStart = 0.5f + c.leftHalf;
        // Walks back from the last vowel before the pause and inserts behind the leading silence,
        // which leaves the spans in rising order as Utterance needs. The margin of 0.01 keeps the
        // vowel at 0.5 despite rounding in the repeated subtraction. For leftHalf 1.6 the starts
        // run from 1.9 down to 0.5, with 1.9, 1.3 and 0.7 loud.
        for (float t = pauseStart - 0.2f; t > 0.5f - 0.01f; t -= 0.2f)
            spans.insert(spans.begin() + 1,
                         {kVowel, t, std::fmod(std::round((pauseStart - 0.2f - t) / 0.2f), 3.0f) == 0.0f ? kLoud : 0.0f});
        spans.push_back({0, pauseStart, 0.0f});
        const float resume = pauseStart + c.pause;
        for (int i = 0; i < 9; ++i)
            spans.push_back({kVowel, resume + 0.2f * static_cast<float>(i), i % 3 == 0 ? kLoud : 0.0f});
        spans.push_back({0, resume + 1.8f, 0.0f});
        const std::vector<WrittenEvent> events = Run(spans, resume + 2.3f);
        bool seen = false;
        // A sub-phrase maximum can start together with the rhythm event of the same beat, so it is
        // passed over by name.
        for (const WrittenEvent& w : events)
            if (std::fabs(w.start - resume) < 1e-4f && w.anim != "Subphrase_Max_Stress")
            {
                EXPECT_EQ(w.anim, c.beatAfterPause) << c.leftHalf << " " << c.pause;
                seen = true;
            }
        // Without this check a case would pass when no beat falls on the end of the pause.
        EXPECT_TRUE(seen) << c.leftHalf << " " << c.pause;
    }
}

}  // namespace
