/*
 * Feeds short timed phoneme lists to the coarticulation engine and checks what comes out at each
 * stage: the stored records, the onset, peak and release keys, and the baked target curves.
 * Joining and spacing show up right after feeding, while keys and curves need the phoneme nodes
 * created, mappings added, the graph prepared and the result computed, in that order. Two helpers
 * rebuild the influence of a phoneme from the engine's own keys, which gives the curve test an
 * independent reference. The engine draws from the shared random generator, so that generator is
 * reset before each test.
 */
#include "analysis/synthesis/MvCoarticulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/actor/tests/ActorTestRuntime.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/animation/MvRandomGenerator.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedActorRuntime;

namespace {

struct Timed
{
    int32_t phoneme;
    float start;
    float end;
};

struct Stored
{
    int32_t phoneme;
    float start;
};

// The count is announced before the phonemes and the list is closed after them. Several tests feed
// one engine repeatedly and compare record counts, so a new feed has to replace the records of the
// one before.
void Feed(MvCoarticulation& engine, const std::vector<Timed>& list)
{
    engine.BeginPhonemes(static_cast<uint32_t>(list.size()));
    for (const Timed& p : list)
        engine.AddPhoneme(p.phoneme, p.start, p.end);
    engine.EndPhonemes();
}

std::vector<Stored> Records(const MvCoarticulation& engine)
{
    std::vector<Stored> out;
    for (uint32_t i = 0; i < engine.GetNumPhonemes(); ++i)
        out.push_back({engine.GetPhoneme(i).phoneme, engine.GetPhoneme(i).start});
    return out;
}

// Cubic ease from one key's value to the other's, flat at both ends; a quarter of the way along it
// has covered 0.15625 of the difference. The two key times must differ, or the division has a zero
// divisor.
float SmoothStep(const MvAnimKey& a, const MvAnimKey& b, float t)
{
    const float u = (t - a.GetTime()) / (b.GetTime() - a.GetTime());
    return a.GetValue() + (b.GetValue() - a.GetValue()) * u * u * (3.0f - 2.0f * u);
}

// The summed influence of one phoneme id at t, as the engine's graph sees it.
float Influence(const MvCoarticulation& engine, int32_t phoneme, float t)
{
    float sum = 0.0f;
    for (uint32_t i = 0; i < engine.GetNumPhonemes(); ++i)
    {
        const MvCoarticulationPhoneme& r = engine.GetPhoneme(i);
        // The strict bounds do more than select records: whichever side of the peak t falls on,
        // the two keys handed to SmoothStep then have different times.
        if (r.phoneme != phoneme || !(r.onsetKey.GetTime() < t && t < r.releaseKey.GetTime()))
            continue;
        sum += t < r.peakKey.GetTime() ? SmoothStep(r.onsetKey, r.peakKey, t) : SmoothStep(r.peakKey, r.releaseKey, t);
    }
    // Overlapping records of the same phoneme, such as a renewed long vowel, can add up to more
    // than 1, so the sum is capped.
    return sum > 1.0f ? 1.0f : sum;
}

class CoarticulationTest : public testing::Test
{
protected:
    void SetUp() override { MvRandomGenerator::ResetGlobal(); }

    // Declared before the engine, so it is constructed first and destroyed last; the engine lives
    // entirely inside the started runtime.
    MvScopedActorRuntime runtime;
    MvCoarticulation engine;
};

}  // namespace

TEST_F(CoarticulationTest, DefaultConfigurationMatchesTheTable)
{
    const MvCoarticulationConfig config;
    EXPECT_EQ(config.GetName(), MvName("Default"));
    EXPECT_EQ(config.GetClassDesc()->GetCurrentVersion(), 1);
    ASSERT_EQ(config.phonemeParams.Length(), 65u);
    EXPECT_EQ(config.phonemeParams[PHONEME_SIL].dominance, 0.05f);
    EXPECT_EQ(config.phonemeParams[PHONEME_M].anticipation, 0.06f);
    EXPECT_EQ(config.phonemeParams[PHONEME_W].dominance, 0.85f);
    EXPECT_EQ(config.phonemeParams[PHONEME_JH].anticipation, 0.05f);
    EXPECT_EQ(config.phonemeParams[PHONEME_OEN].dominance, 0.55f);
    EXPECT_EQ(config.phonemeParams[PHONEME_OW].dominance, 0.5f);
    // The suppression ramp is never degenerate for any pair of phonemes.
    for (const auto& own : config.phonemeParams)
        for (const auto& other : config.phonemeParams)
        {
            // With own dominance 0.5 against 1.0 this is 0.5, and against an own dominance of 1.0
            // it is 0, whatever the other phoneme is.
            const float c = other.dominance * (1.0f - own.dominance);
            const float upper = c * config.suppressUpperScale + config.suppressUpperBase;
            const float lower = c * config.suppressLowerScale + config.suppressLowerBase;
            // The width of the ramp is the divisor when a start distance is turned into a
            // suppression, so it has to stay above zero for each pair in the table.
            EXPECT_GT(upper - lower, 0.0f);
        }
    MvCoarticulationConfig changed;
    changed.silenceBridge = 1.0f;
    changed.phonemeParams[3].dominance = 0.0f;
    engine.SetConfig(changed);
    EXPECT_EQ(engine.silenceBridge, 1.0f);
    EXPECT_EQ(engine.phonemeParams[3].dominance, 0.0f);
}

TEST_F(CoarticulationTest, JoiningRules)
{
    struct Case
    {
        const char* name;
        std::vector<Timed> input;
        std::vector<Stored> expected;
    };
    const std::vector<Case> cases = {
        {"T between vowels flaps", {{39, 1.0f, 1.1f}, {3, 1.1f, 1.15f}, {34, 1.15f, 1.3f}},
         {{39, 0.97f}, {12, 1.04f}, {34, 1.12f}}},
        {"D after silence stays", {{0, 1.0f, 1.1f}, {4, 1.1f, 1.15f}, {34, 1.15f, 1.3f}},
         {{0, 0.97f}, {4, 1.04f}, {34, 1.12f}}},
        {"HH takes over the next sound at its start", {{25, 0.5f, 0.6f}, {38, 0.6f, 0.7f}, {1, 0.7f, 0.8f}},
         {{38, 0.47f}, {1, 0.64f}}},
        {"two identical consonants merge", {{3, 0.5f, 0.6f}, {3, 0.6f, 0.7f}}, {{3, 0.44f}}},
        {"identical vowels stay", {{39, 0.5f, 0.6f}, {39, 0.6f, 0.7f}}, {{39, 0.47f}, {39, 0.57f}}},
        {"a diphthong of the minimum length splits", {{0, -0.5f, 0.0f}, {60, 0.0f, 0.05f}},
         {{0, -0.53f}, {37, -0.03f}, {34, -0.005f}}},
        {"a shorter diphthong stays", {{0, -0.5f, 0.0f}, {60, 0.0f, 0.04f}}, {{0, -0.53f}, {60, -0.03f}}},
        {"OW splits into AO and UW", {{64, 0.0f, 0.2f}}, {{41, -0.03f}, {45, 0.07f}}},
        {"a long vowel is renewed before its end", {{0, 0.0f, 0.5f}, {39, 0.5f, 1.0f}},
         {{0, -0.03f}, {39, 0.47f}, {39, 0.55f}}},
        {"a shorter vowel is not", {{0, 0.0f, 0.5f}, {39, 0.5f, 0.95f}}, {{0, -0.03f}, {39, 0.47f}}},
        {"ids outside the table are skipped", {{38, 0.0f, 0.1f}, {65, 0.1f, 0.2f}, {-1, 0.2f, 0.3f}, {7, 0.3f, 0.4f}},
         {{38, -0.03f}, {7, 0.24f}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Feed(engine, c.input);
        const std::vector<Stored> got = Records(engine);
        // A wrong count ends the test here, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
        {
            EXPECT_EQ(got[i].phoneme, c.expected[i].phoneme) << "record " << i;
            EXPECT_NEAR(got[i].start, c.expected[i].start, 1e-5f) << "record " << i;
        }
    }
    EXPECT_TRUE(runtime.capture().Contains("Coarticulation: skipping phoneme id 65 outside 0 to 64"));
}

// Checks the spacing of a B and an M with one phoneme between them. In the close pair the stored
// starts would be 1.0, 1.03 and 1.06. The span of 0.06 grows by min(0.05, 0.1 - 0.02) = 0.05,
// which moves M to 1.11 and the vowel to the midpoint 1.055. In the second case the span is
// already 0.18, so M stays at 1.18 and just the vowel moves, from 1.03 to 1.09.
TEST_F(CoarticulationTest, BilabialSpacing)
{
    struct Case
    {
        const char* name;
        std::vector<Timed> input;
        std::vector<float> starts;
    };
    // Stored starts are the given ones less the anticipation (B and M 0.06, AA 0.03).
    const std::vector<Case> cases = {
        {"close pair: the span grows by min(0.05, dur - 0.02)",
         {{2, 1.06f, 1.09f}, {39, 1.06f, 1.12f}, {7, 1.12f, 1.22f}},
         {1.0f, 1.055f, 1.11f}},
        {"span at least 0.16 is only evened out",
         {{2, 1.06f, 1.09f}, {39, 1.06f, 1.24f}, {7, 1.24f, 1.3f}},
         {1.0f, 1.09f, 1.18f}},
        {"wide pair is left alone",
         {{2, 1.06f, 1.2f}, {39, 1.13f, 1.26f}, {7, 1.26f, 1.3f}},
         {1.0f, 1.1f, 1.2f}},
        {"a silence between them is left alone",
         {{2, 1.06f, 1.09f}, {0, 1.06f, 1.09f}, {7, 1.09f, 1.2f}},
         {1.0f, 1.03f, 1.03f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Feed(engine, c.input);
        ASSERT_EQ(engine.GetNumPhonemes(), c.starts.size());
        for (uint32_t i = 0; i < engine.GetNumPhonemes(); ++i)
            EXPECT_NEAR(engine.GetPhoneme(i).start, c.starts[i], 1e-5f) << "record " << i;
    }
}

// The silence lasts 0.25 s in the first case and 0.4 s in the second. Bridged, IY starts its onset
// at -0.03, the stored start of AA, so the two vowels blend across the gap. With the long silence
// IY's onset waits until 0.17, where the silence itself starts. The last release lies 0.45 after
// the shifted end: 0.6 - 0.03 + 0.45 = 1.02.
TEST_F(CoarticulationTest, ShapesBridgeShortSilencesAndReleaseAfterLongOnes)
{
    struct Case
    {
        const char* name;
        std::vector<Timed> input;
        std::vector<float> onsets;
        std::vector<float> releases;
        // Number of values the case takes from the shared generator; a change here shifts the
        // random sequence for whatever draws next.
        int draws;
    };
    const std::vector<Case> cases = {
        {"bridged silence", {{39, 0.0f, 0.2f}, {0, 0.2f, 0.45f}, {34, 0.45f, 0.6f}},
         {-0.43f, -0.03f, -0.03f}, {0.42f, 0.42f, 1.02f}, 2},
        {"long silence", {{39, 0.0f, 0.2f}, {0, 0.2f, 0.6f}, {34, 0.6f, 0.8f}},
         {-0.43f, -0.03f, 0.17f}, {0.42f, 0.57f, 1.22f}, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The fixture resets the generator once per test, but the draw count below is measured per
        // case, so each case needs its own fresh start.
        MvRandomGenerator::ResetGlobal();
        Feed(engine, c.input);
        engine.CreatePhonemeNodes();
        engine.PrepareGraph();
        engine.Compute();
        ASSERT_EQ(engine.GetNumPhonemes(), c.onsets.size());
        for (uint32_t i = 0; i < engine.GetNumPhonemes(); ++i)
        {
            EXPECT_NEAR(engine.GetPhoneme(i).onsetKey.GetTime(), c.onsets[i], 1e-5f) << "record " << i;
            EXPECT_NEAR(engine.GetPhoneme(i).releaseKey.GetTime(), c.releases[i], 1e-5f) << "record " << i;
            EXPECT_EQ(engine.GetPhoneme(i).suppression, 0.0f);
        }
        // One draw from the shared generator per use of a range.
        MvRandomGenerator expected;
        for (int k = 0; k < c.draws; ++k)
            expected.Uniform();
        // Equal seeds mean equal numbers of draws, since a new generator and the reset shared one
        // start from the same state.
        EXPECT_EQ(MvRandomGenerator::Global().GetSeed(), expected.GetSeed());
    }
}

TEST_F(CoarticulationTest, DominantNeighbourSuppressesAndStretches)
{
    // P (dominance 1) 0.04 s before AA (0.5): c = 0.5, U = 0.085, L = 0.015.
    Feed(engine, {{1, 0.0f, 0.01f}, {39, 0.01f, 0.3f}});
    engine.CreatePhonemeNodes();
    engine.PrepareGraph();
    engine.Compute();
    ASSERT_EQ(engine.GetNumPhonemes(), 2u);
    // The stored starts are -0.06 for P and -0.02 for AA, hence the distance 0.04. That puts s at
    // 0.045 / 0.07, about 0.643, and leaves the vowel a peak of about 0.357.
    const float s = (0.085f - 0.04f) / 0.07f;
    EXPECT_NEAR(engine.GetPhoneme(1).suppression, s, 1e-5f);
    EXPECT_NEAR(engine.GetPhoneme(1).peakKey.GetValue(), 1.0f - s, 1e-5f);
    // The reverse direction has c = 0.5 * (1 - 1) = 0, so the vowel cannot weaken a fully dominant
    // P.
    EXPECT_EQ(engine.GetPhoneme(0).suppression, 0.0f);
    // The suppressed vowel pulls P's release towards its own (0.27 + 0.45).
    EXPECT_NEAR(engine.GetPhoneme(0).releaseKey.GetTime(), -0.02f + s * (0.72f + 0.02f), 1e-5f);
}

// Runs a whole utterance through the default mapping and compares each baked curve with the
// weighted sum of influences worked out directly from the records.
TEST_F(CoarticulationTest, CurvesFollowTheMappedInfluence)
{
    MvPhonemeMap map;
    map.SetDefaultMapping();
    // SIL N AA M IY F AO SH UW W EH K TH L S OW SIL
    const int32_t ids[] = {0, 8, 39, 7, 34, 14, 41, 20, 45, 29, 37, 5, 16, 28, 18, 64, 0};
    std::vector<Timed> list;
    float at = 0.0f;
    for (int32_t id : ids)
    {
        // Silences last 0.3 s, ids from 34 up 0.16 s and the others 0.08 s. AA therefore runs from
        // 0.3 + 0.08 = 0.38 to 0.54, the figures behind the jaw check at the end.
        const float length = id == 0 ? 0.3f : (id >= 34 ? 0.16f : 0.08f);
        list.push_back({id, at, at + length});
        at += length;
    }
    Feed(engine, list);
    engine.CreatePhonemeNodes();
    for (uint32_t e = 0; e < map.GetNumMappingEntries(); ++e)
    {
        const MvPhonemeMappingEntry& entry = map.GetMappingEntry(e);
        EXPECT_TRUE(engine.AddMapping(entry.phoneme, entry.target, entry.amount));
    }
    engine.PrepareGraph();
    engine.Compute();
    ASSERT_EQ(engine.GetNumCurves(), map.GetNumTargets());
    EXPECT_GT(engine.GetNumSamples(), 0u);

    for (uint32_t l = 0; l < engine.GetNumCurves(); ++l)
    {
        const MvAnimCurve& curve = engine.GetCurve(l);
        SCOPED_TRACE(curve.GetNameAsCstr());
        EXPECT_GE(map.FindTarget(curve.GetName()), 0);
        ASSERT_GE(curve.GetNumKeys(), 2u);
        for (uint32_t k = 1; k < curve.GetNumKeys(); ++k)
            EXPECT_LE(curve.GetKey(k - 1).GetTime(), curve.GetKey(k).GetTime());
        // The keyed curve stays near the target's sampled value.
        float worst = 0.0f;
        // Sampling starts before the first phoneme and goes on past the last one, because onsets
        // and releases reach beyond the given times.
        for (float t = -0.5f; t < at + 0.5f; t += 0.01f)
        {
            float v = 0.0f;
            for (uint32_t e = 0; e < map.GetNumMappingEntries(); ++e)
                if (map.GetMappingEntry(e).target == curve.GetName())
                    v += map.GetMappingEntry(e).amount * Influence(engine, map.GetMappingEntry(e).phoneme, t);
            // The reference is limited to 0 to 1 after summing, not per link, so several active
            // links on one target saturate together.
            v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
            worst = std::fmax(worst, std::fabs(curve.Evaluate(t) - v));
        }
        EXPECT_LT(worst, 0.15f);
    }
    // The jaw opens most inside the open vowel AA.
    const MvAnimCurve& open = engine.GetCurve(static_cast<uint32_t>(map.FindTarget(MvName("open"))));
    // The strict comparison in the loop keeps the earliest of equal maxima. The position of the
    // curve is taken from the map, so this relies on curves and map targets sharing one order.
    float bestTime = 0.0f, best = -1.0f;
    for (float t = 0.0f; t < 0.7f; t += 0.005f)
        if (open.Evaluate(t) > best)
            best = open.Evaluate(t), bestTime = t;
    // The lower bound allows the opening to peak up to 0.1 s early, since shapes are timed ahead
    // of their sound.
    EXPECT_GT(bestTime, 0.38f - 0.1f);
    EXPECT_LT(bestTime, 0.54f);
}

// Degenerate input must still give finite keys and a bounded amount of work. The same two mappings
// are added again in each case, yet the curve count has to stay at one.
TEST_F(CoarticulationTest, EmptyListZeroLengthAndAbsurdTimes)
{
    struct Case
    {
        const char* name;
        std::vector<Timed> input;
        bool keys;
    };
    const std::vector<Case> cases = {
        {"no phonemes", {}, false},
        {"zero-length phonemes", {{39, 0.5f, 0.5f}, {7, 0.5f, 0.5f}, {2, 0.5f, 0.5f}, {34, 0.5f, 0.9f}}, true},
        {"absurd times", {{39, -1e30f, 0.5f}, {34, 0.5f, 1e30f}, {0, 1e30f, INFINITY}, {38, NAN, 1.0f}}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Feed(engine, c.input);
        engine.CreatePhonemeNodes();
        engine.AddMapping(PHONEME_AA, MvName("jaw"), 1.0f);
        engine.AddMapping(PHONEME_IY, MvName("jaw"), 0.4f);
        engine.PrepareGraph();
        engine.Compute();
        ASSERT_EQ(engine.GetNumCurves(), 1u);
        const MvAnimCurve& curve = engine.GetCurve(0);
        // An empty list still yields the mapped curve, but without keys.
        EXPECT_EQ(curve.GetNumKeys() > 0, c.keys);
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        {
            EXPECT_TRUE(std::isfinite(curve.GetKey(k).GetTime()));
            EXPECT_TRUE(std::isfinite(curve.GetKey(k).GetValue()));
            EXPECT_TRUE(std::isfinite(curve.GetKey(k).GetSlopeIn()) && std::isfinite(curve.GetKey(k).GetSlopeOut()));
        }
        // The limit depends on the engine's own time range and not on the input, so a phoneme
        // reaching to 1e30 must not stretch the sampling.
        EXPECT_LE(engine.GetNumSamples(), 2u * static_cast<uint32_t>((MvCoarticulation::kMaxTime - MvCoarticulation::kMinTime + 2.0f) * 63.0f));
    }
}

// Links are set up before any phoneme is fed, and the graph prepared at that point is used for the
// later feed without being rebuilt. Three jaw links share one curve, and the refused id 99 adds
// none.
TEST_F(CoarticulationTest, MappingRangesAndRefusals)
{
    engine.CreatePhonemeNodes();
    EXPECT_TRUE(engine.AddMapping(PHONEME_AA, MvName("jaw"), 0.5f));
    EXPECT_TRUE(engine.AddMapping(PHONEME_IY, MvName("jaw"), 1.5f));
    EXPECT_TRUE(engine.AddMapping(PHONEME_IY, MvName("jaw"), 0.2f));  // duplicate link: the first amount stays
    EXPECT_TRUE(engine.AddMapping(PHONEME_UW, MvName("lips"), -0.5f));
    EXPECT_FALSE(engine.AddMapping(99, MvName("lips"), 1.0f));
    engine.PrepareGraph();
    ASSERT_EQ(engine.GetNumCurves(), 2u);
    EXPECT_EQ(engine.GetCurve(0).GetName(), MvName("jaw"));
    EXPECT_EQ(engine.GetCurve(1).GetName(), MvName("lips"));

    // A long IY drives jaw to its widened maximum 1.5 (IY's 1.5 link kept).
    Feed(engine, {{0, 0.0f, 0.5f}, {34, 0.5f, 0.9f}, {0, 0.9f, 1.5f}});
    engine.Compute();
    float best = 0.0f;
    for (float t = 0.0f; t < 1.5f; t += 0.01f)
        best = std::fmax(best, engine.GetCurve(0).Evaluate(t));
    // AA does not occur in this feed, so IY alone drives the jaw. The duplicate amount 0.2 could
    // not reach this level, and neither could a curve capped at 1.
    EXPECT_GT(best, 1.2f);
    // Lips hangs on UW, which is not in the feed, so its curve stays without keys.
    EXPECT_EQ(engine.GetCurve(1).GetNumKeys(), 0u);
}
