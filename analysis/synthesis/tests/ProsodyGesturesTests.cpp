/*
 * Drives the generator's prosody steps one at a time and reads back the channel curves and the
 * events written to the animation's template. Utterance supplies a timeline and tones, and its
 * Analyze fills the generator's own stress detector, which the channels and the stress events then
 * draw on. Without Analyze the steps have a timeline alone and give rest keys, averages of zero
 * and events placed by phoneme times. ReadEventGroups must have run on a generator first: the
 * fixture does this for its World, and tests that make a second one do it by hand.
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

struct Written
{
    std::string group;
    std::string anim;
    float start;
    float duration;
    float magnitude;
};

// Lists the template in group order, with ranges reduced to their minimum; a null group keeps all
// events. Each template group is expected to hold one event, so reading event 0 loses nothing, and
// this is checked even for groups the filter then drops.
std::vector<Written> Events(const MvAnim& anim, const char* group = nullptr)
{
    std::vector<Written> out;
    const MvEventTemplate& events = anim.GetEventTemplate();
    for (uint32_t g = 0; g < events.GetNumGroups(); ++g)
    {
        EXPECT_EQ(events.GetGroup(g).GetNumEvents(), 1u);
        const MvChildEvent& e = events.GetGroup(g).GetEvent(0);
        if (group && std::string(e.GetGroupName().GetAsCstr()) != group)
            continue;
        out.push_back({e.GetGroupName().GetAsCstr(), e.GetAnimName().GetAsCstr(), e.GetStartRange().min,
                       e.GetDurationRange().min, e.GetMagnitudeRange().min});
    }
    return out;
}

std::vector<std::string> AnimNames(const std::vector<Written>& events)
{
    std::vector<std::string> names;
    for (const Written& w : events)
        names.push_back(w.anim);
    return names;
}

// Pairs of time and value in key order, so a test can address a key by its position.
std::vector<std::pair<float, float>> Keys(const MvAnimCurve& curve)
{
    std::vector<std::pair<float, float>> keys;
    for (uint32_t i = 0; i < curve.GetNumKeys(); ++i)
        keys.emplace_back(curve.GetKey(i).GetTime(), curve.GetKey(i).GetValue());
    return keys;
}

class ProsodyGesturesTest : public GestureWorldTest
{
};

TEST_F(ProsodyGesturesTest, WithoutAudioOnlyRestKeysAndTimelineEvents)
{
    // Analyze is not called in this test, so the detector has no syllables and speech lends just
    // its timeline.
    MvGestureGenerator& g = world->generator;
    // Short leading and trailing silences, a 0.3 s silence inside.
    Utterance speech({{0, 0.0f, 0.0f}, {kVowel, 0.1f, 0.0f}, {0, 0.5f, 0.0f}, {kConsonant, 0.8f, 0.0f},
                      {0, 1.0f, 0.0f}},
                     1.2f);
    g.BuildProsodyChannels(world->anim, speech.timeline);
    g.AddSilenceEvents(world->anim, speech.timeline);
    g.AddPhonemeEvents(world->anim, speech.timeline);
    g.AddAnimEvents(world->anim, speech.timeline);

    // Rest keys at 0 and 1.2, extra keys only for the first and last silence.
    const std::vector<std::pair<float, float>> rate = Keys(g.rateChannel);
    // Two rest keys plus two for each edge silence make six. The extra keys sit at 0.167 and 0.833
    // of a silence: 0.0167 and 0.0833 in the leading 0.1 s, and 1.0 + 0.167 * 0.2 = 1.0334 for the
    // first one in the trailing 0.2 s. The silence inside adds none.
    ASSERT_EQ(rate.size(), 6u);
    EXPECT_FLOAT_EQ(rate[1].first, 0.0167f);
    EXPECT_FLOAT_EQ(rate[2].first, 0.0833f);
    EXPECT_FLOAT_EQ(rate[3].first, 1.0f + 0.167f * 0.2f);
    EXPECT_FLOAT_EQ(rate[5].first, 1.2f);
    for (const auto& k : rate)
        EXPECT_EQ(k.second, 0.0f);
    // Pitch rests at 1 and not at 0, because this channel holds a ratio to the average pitch.
    for (const auto& k : Keys(g.pitchChannel))
        EXPECT_EQ(k.second, 1.0f);
    EXPECT_EQ(g.stressChannel.GetNumKeys(), 6u);

    const std::vector<Written> averages = Events(world->anim, "_StressEventGroup");
    ASSERT_EQ(averages.size(), 1u);
    EXPECT_EQ(averages[0].anim, "Average_Stress");
    EXPECT_EQ(averages[0].magnitude, 0.0f);  // no voiced unit
    // The average pitch event is written even when no pitch was measured, with magnitude 0.
    ASSERT_EQ(Events(world->anim, "_PitchEventGroup").size(), 1u);
    EXPECT_EQ(Events(world->anim, "_PitchEventGroup")[0].magnitude, 0.0f);

    const std::vector<Written> silences = Events(world->anim, "_SilenceEventGroup");
    EXPECT_EQ(AnimNames(silences), (std::vector<std::string>{"Silence_Initial", "Silence_Medium", "Silence_Final"}));
    // The inner silence runs from 0.5 to the next phoneme at 0.8, which gives the duration of 0.3.
    EXPECT_FLOAT_EQ(silences[1].start, 0.5f);
    EXPECT_FLOAT_EQ(silences[1].duration, 0.3f);
    EXPECT_EQ(AnimNames(Events(world->anim, "_PhonemeEventGroup")),
              (std::vector<std::string>{"SIL", "A", "SIL", "T", "SIL"}));

    const std::vector<Written> bounds = Events(world->anim, "_AnimEventGroup");
    ASSERT_EQ(AnimNames(bounds), (std::vector<std::string>{"Anim_Begin", "Anim_End", "Anim_Entire"}));
    EXPECT_EQ(bounds[0].start, 0.0f);
    EXPECT_FLOAT_EQ(bounds[1].start, 1.2f);
    EXPECT_EQ(bounds[2].start, 0.0f);
    EXPECT_FLOAT_EQ(bounds[2].duration, 1.2f);
}

TEST_F(ProsodyGesturesTest, EqualStartAndEndGiveOneSetOfRestKeys)
{
    MvGestureGenerator& g = world->generator;
    MvPhonemeTimeline timeline;
    timeline.phonemes.PushBack(kVowel);
    timeline.startTimes.PushBack(0.5f);
    // Start and end coincide, so both rest keys would fall on the same time; a channel must then
    // hold a single key.
    timeline.endTime = 0.5f;
    g.BuildProsodyChannels(world->anim, timeline);
    EXPECT_EQ(g.pitchChannel.GetNumKeys(), 1u);
    EXPECT_EQ(g.stressChannel.GetNumKeys(), 1u);
    EXPECT_EQ(g.rateChannel.GetNumKeys(), 1u);
}

// Two loud vowels of different strength among silent ones.
Utterance Speech()
{
    // The vowels start at 0.5, 0.7 and so on up to 2.3 s; i = 2 and i = 6 put the loud ones at 0.9
    // and 1.7 s. The leading pause is syllable 0 in the detector, so the louder vowel becomes
    // syllable 3.
    std::vector<Span> spans = {{0, 0.0f, 0.0f}};
    for (int i = 0; i < 10; ++i)
        spans.push_back({kVowel, 0.5f + 0.2f * static_cast<float>(i), i == 2 ? 8000.0f : (i == 6 ? 5000.0f : 0.0f)});
    spans.push_back({0, 2.5f, 0.0f});
    return Utterance(spans, 3.0f);
}

TEST_F(ProsodyGesturesTest, StressedSyllablesGiveStressAndScaledStressEvents)
{
    MvGestureGenerator& g = world->generator;
    const Utterance speech = Speech();
    speech.Analyze(g.GetStressDetector(), true, g.GetConfig());
    const MvArray<MvSyllableInfo> stressed = g.GetStressedSyllables();
    ASSERT_EQ(stressed.Length(), 2u);

    g.AddStressEvents(world->anim);
    g.AddScaledStressEvents(world->anim);
    const std::vector<Written> events = Events(world->anim, "_StressEventGroup");
    // AddStressEvents wrote the first two events and AddScaledStressEvents the next two, so event
    // 2 + i is the scaled partner of event i.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].anim, "Stress_Initial");
    EXPECT_EQ(events[1].anim, "Stress_Final");
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(events[i].start, stressed[i].startTime);
        EXPECT_EQ(events[i].duration, stressed[i].rateScale);
        EXPECT_EQ(events[2 + i].anim, "ScaledStress");
        EXPECT_EQ(events[2 + i].start, stressed[i].startTime);
        // A third of the stretch beyond 1 is kept: a rateScale of 1.6 gives 0.6 / 3 + 1 = 1.2, and
        // a rateScale of 1 stays 1.
        EXPECT_FLOAT_EQ(events[2 + i].duration, (stressed[i].rateScale - 1.0f) / 3.0f + 1.0f);
    }
    // Magnitudes run from 1 for the strongest stressed syllable down to 0.25 for the weakest, so
    // two syllables show both ends of the range.
    EXPECT_FLOAT_EQ(events[2].magnitude, 1.0f);   // the stronger
    EXPECT_FLOAT_EQ(events[3].magnitude, 0.25f);  // the weaker

    // Stress events switched off: nothing is stressed.
    g.useStressEvents = false;
    // The detector still holds its analysis. The switch takes effect when the syllables are asked
    // for, so it works without analysing again.
    EXPECT_EQ(g.GetStressedSyllables().Length(), 0u);
}

TEST_F(ProsodyGesturesTest, OneStressedSyllableHasFullMagnitude)
{
    MvGestureGenerator& g = world->generator;
    Utterance speech({{0, 0.0f, 0.0f}, {kVowel, 0.5f, 0.0f}, {kVowel, 0.7f, 8000.0f}, {kVowel, 0.9f, 0.0f},
                      {0, 1.1f, 0.0f}},
                     1.6f);
    speech.Analyze(g.GetStressDetector(), false, g.GetConfig());
    g.AddScaledStressEvents(world->anim);
    const std::vector<Written> events = Events(world->anim);
    ASSERT_EQ(events.size(), 1u);
    // A lone syllable is the strongest and the weakest at once; it must get the upper end, 1, and
    // not 0.25 or a quotient of zero differences.
    EXPECT_EQ(events[0].magnitude, 1.0f);
}

TEST_F(ProsodyGesturesTest, ChannelsFollowProminenceRateAndPitch)
{
    MvGestureGenerator& g = world->generator;
    const Utterance speech = Speech();
    speech.Analyze(g.GetStressDetector(), true, g.GetConfig());
    g.BuildProsodyChannels(world->anim, speech.timeline);
    const MvStressDetector& detector = g.GetStressDetector();
    const MvSyllableInfo& loud = detector.GetSyllable(3);  // after the leading pause
    // The middle of the syllable is where the channels are expected to carry its own values.
    const float mid = loud.startTime + 0.5f * loud.duration;
    // Stress is the prominence raised by 1, so a prominence of 0 would read as 1.
    EXPECT_NEAR(g.stressChannel.Evaluate(mid), loud.prominence + 1.0f, 1e-4f);
    EXPECT_NEAR(g.rateChannel.Evaluate(mid), loud.rateScale, 1e-4f);
    // A syllable spoken at the average pitch gives 1, the same as the rest keys, so the channel
    // shows departures from the average.
    EXPECT_NEAR(g.pitchChannel.Evaluate(mid), loud.pitchMiddle / detector.GetAveragePitch(), 1e-4f);
    const std::vector<Written> pitch = Events(world->anim, "_PitchEventGroup");
    ASSERT_EQ(pitch.size(), 1u);
    // The event carries the average pitch itself, not a ratio, so the channel's values can be
    // related back to it.
    EXPECT_EQ(pitch[0].magnitude, detector.GetAveragePitch());
    EXPECT_GT(pitch[0].magnitude, 0.0f);
    EXPECT_GT(Events(world->anim, "_StressEventGroup")[0].magnitude, 0.0f);

    // Pitch events off: only the rest keys on the pitch channel.
    World other;
    // This World has not been through SetUp, so its generator has to read the actor's groups
    // before it can write.
    other.generator.ReadEventGroups(&other.actor, MvArray<MvName>(), MvArray<MvName>());
    other.generator.usePitchEvents = false;
    speech.Analyze(other.generator.GetStressDetector(), true, other.generator.GetConfig());
    other.generator.BuildProsodyChannels(other.anim, speech.timeline);
    for (const auto& k : Keys(other.generator.pitchChannel))
        EXPECT_EQ(k.second, 1.0f);
    // The switch flattens the channel but leaves the average pitch event in place.
    EXPECT_EQ(Events(other.anim, "_PitchEventGroup").size(), 1u);
}

TEST_F(ProsodyGesturesTest, PowerChannelIsNormalisedAndSmoothed)
{
    MvGestureGenerator& g = world->generator;
    const Utterance speech = Speech();
    speech.Analyze(g.GetStressDetector(), false, g.GetConfig());
    g.BuildPowerChannel(speech.timeline);
    EXPECT_TRUE(g.powerChannel.GetName() == "_Analysis_Normalized_Power");
    ASSERT_GT(g.powerChannel.GetNumKeys(), 2u);
    float top = 0.0f;
    for (uint32_t i = 0; i < g.powerChannel.GetNumKeys(); ++i)
        top = std::fmax(top, g.powerChannel.GetKey(i).GetValue());
    // Smoothing moves the peak away from exactly 1, so it is bounded from both sides.
    EXPECT_GT(top, 0.5f);
    EXPECT_LT(top, 1.1f);
    // 0.2 s lies in the leading silence, well before the first tone at 0.9 s.
    EXPECT_NEAR(g.powerChannel.Evaluate(0.2f), 0.0f, 0.02f);

    // No audio: a flat, finite channel.
    World quiet;
    quiet.generator.ReadEventGroups(&quiet.actor, MvArray<MvName>(), MvArray<MvName>());
    quiet.generator.BuildPowerChannel(speech.timeline);
    // The exact comparison with 0 also fails on NaN, which dividing by a peak of zero would give.
    for (uint32_t i = 0; i < quiet.generator.powerChannel.GetNumKeys(); ++i)
        ASSERT_EQ(quiet.generator.powerChannel.GetKey(i).GetValue(), 0.0f);
}

TEST_F(ProsodyGesturesTest, NothingIsWrittenWithoutAnAnalysisActor)
{
    // This generator has read no groups, so the steps write no events and the pitch channel does
    // not even get its rest keys.
    MvGestureGenerator lone;
    const Utterance speech = Speech();
    lone.BuildProsodyChannels(world->anim, speech.timeline);
    lone.AddSilenceEvents(world->anim, speech.timeline);
    lone.AddPhonemeEvents(world->anim, speech.timeline);
    EXPECT_EQ(world->anim.GetEventTemplate().GetNumGroups(), 0u);
    EXPECT_EQ(lone.pitchChannel.GetNumKeys(), 0u);
}

}  // namespace
