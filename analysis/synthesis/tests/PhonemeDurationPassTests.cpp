/*
 * Feeds timed phonemes to the pass through AddPhoneme, runs SplitAndClean alone or the complete
 * Run, and compares the records that remain. Tables hold the input and the expected result of a
 * case, and shared helpers feed and compare them. Expected records carry an id and a start but no
 * end, since a phoneme lasts until the next one starts, even when those between were removed.
 * Further tests cover the group and contrast lookups, the duration score and reads with an index
 * out of range.
 */
#include "analysis/synthesis/MvPhonemeDurationPass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/animation/MvRange.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedCoreRuntime;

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

void Feed(MvPhonemeDurationPass& pass, const std::vector<Timed>& list)
{
    for (const Timed& p : list)
        pass.AddPhoneme(p.phoneme, p.start, p.end);
}

// The count is asserted first, so a wrong count leaves this helper before an index runs past the
// shorter list. The assert returns from here alone: the caller goes on with its next case.
void ExpectRecords(const MvPhonemeDurationPass& pass, const std::vector<Stored>& expected)
{
    ASSERT_EQ(pass.GetNumPhonemes(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(pass.GetPhoneme(static_cast<int32_t>(i)), expected[i].phoneme) << "record " << i;
        // Some starts are computed, such as 0.31 for a phoneme moved back by 0.01 s, so they are
        // compared with a tolerance.
        EXPECT_NEAR(pass.GetStart(static_cast<int32_t>(i)), expected[i].start, 1e-5f) << "record " << i;
    }
}

struct Case
{
    const char* name;
    std::vector<Timed> input;
    std::vector<Stored> expected;
};

}  // namespace

TEST(PhonemeDurationPass, GroupsContrastAndScores)
{
    // A group is named by one of its members: M maps to B and TS to T, while UY maps to itself.
    EXPECT_EQ(MvGetPhonemeGroup(PHONEME_M), PHONEME_B);
    EXPECT_EQ(MvGetPhonemeGroup(PHONEME_TS), PHONEME_T);
    EXPECT_EQ(MvGetPhonemeGroup(PHONEME_OW), PHONEME_UW);
    EXPECT_EQ(MvGetPhonemeGroup(PHONEME_AY), PHONEME_IH);
    EXPECT_EQ(MvGetPhonemeGroup(PHONEME_UY), PHONEME_UY);
    EXPECT_EQ(MvGetPhonemeGroup(PHONEME_HH), PHONEME_H);
    EXPECT_EQ(MvGetContrastPhoneme(PHONEME_IH), PHONEME_A);
    EXPECT_EQ(MvGetContrastPhoneme(PHONEME_ER), PHONEME_CH);
    EXPECT_EQ(MvGetContrastPhoneme(PHONEME_UW), PHONEME_UW);

    // The score is a logistic curve over the duration, with a midpoint that depends on the
    // phoneme: 0.25 s for silence and 0.12 s for A both score 0.5.
    EXPECT_FLOAT_EQ(MvPhonemeDurationScore(PHONEME_SIL, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(MvPhonemeDurationScore(PHONEME_A, 0.12f), 0.5f);
    // 0.17 is 0.05 s past the midpoint of A and the exponent is 1.7, so the steepness is 1.7 /
    // 0.05 = 34 per second.
    EXPECT_NEAR(MvPhonemeDurationScore(PHONEME_A, 0.17f), 1.0f / (1.0f + std::exp(-1.7f)), 1e-6f);
    EXPECT_GT(MvPhonemeDurationScore(PHONEME_P, 0.3f), 0.99f);
    EXPECT_LT(MvPhonemeDurationScore(PHONEME_P, 0.0f), 0.02f);
    // Id 70 lies past the last id, 64, and scores exactly 0, a value the curve itself only
    // approaches.
    EXPECT_EQ(MvPhonemeDurationScore(70, 0.1f), 0.0f);
}

TEST(PhonemeDurationPass, SplitAndClean)
{
    // A split falls at the midpoint: id 60 over 0.0 to 0.2 becomes 37 at 0.0 and 34 at 0.1. When
    // the first record is dropped, nothing is stretched back to 0, so that result starts at 0.05.
    const std::vector<Case> cases = {
        {"a short silence between words goes; the phoneme before lasts until the next",
         {{39, 0.0f, 0.2f}, {0, 0.2f, 0.25f}, {34, 0.25f, 0.5f}}, {{39, 0.0f}, {34, 0.25f}}},
        {"a silence of 0.1 s stays", {{0, 0.0f, 0.1f}, {39, 0.1f, 0.3f}}, {{0, 0.0f}, {39, 0.1f}}},
        {"a short first silence goes and nothing before it is read",
         {{0, 0.0f, 0.05f}, {12, 0.05f, 0.1f}, {25, 0.1f, 0.2f}, {39, 0.2f, 0.3f}}, {{3, 0.05f}, {39, 0.2f}}},
        {"HH and H never survive; FLAP becomes T",
         {{39, 0.0f, 0.1f}, {25, 0.1f, 0.2f}, {30, 0.2f, 0.3f}, {12, 0.3f, 0.35f}, {34, 0.35f, 0.5f}},
         {{39, 0.0f}, {3, 0.3f}, {34, 0.35f}}},
        {"diphthongs longer than 0.05 s split; OW ends in UH",
         {{60, 0.0f, 0.2f}, {64, 0.2f, 0.4f}, {62, 0.4f, 0.45f}}, {{37, 0.0f}, {34, 0.1f}, {41, 0.2f}, {53, 0.3f}, {62, 0.4f}}},
    };
    for (const Case& c : cases)
    {
        // Names the case in a failure message, which would otherwise point at the shared helper.
        SCOPED_TRACE(c.name);
        MvPhonemeDurationPass pass;
        Feed(pass, c.input);
        pass.SplitAndClean();
        ExpectRecords(pass, c.expected);
    }
}

TEST(PhonemeDurationPass, RunRewritesByGroups)
{
    // In the K AE T case K stands before a sound and goes, while T stands before silence and turns
    // into AA at its own start, 0.22. In the labial case the inserted AA takes the labial's start,
    // 0.3, and the labial moves to 0.31.
    const std::vector<Case> cases = {
        {"K AE T before silence becomes AE AA SIL",
         {{5, 0.0f, 0.08f}, {56, 0.08f, 0.22f}, {3, 0.22f, 0.28f}, {0, 0.28f, 0.6f}},
         {{56, 0.08f}, {39, 0.22f}, {0, 0.28f}}},
        {"an isolated T between silences becomes AA",
         {{0, 0.0f, 0.3f}, {3, 0.3f, 0.35f}, {0, 0.35f, 0.7f}}, {{0, 0.0f}, {39, 0.3f}, {0, 0.35f}}},
        {"T before a sound is removed", {{3, 0.0f, 0.05f}, {29, 0.05f, 0.2f}}, {{29, 0.05f}}},
        {"vowel, two linguals, vowel: rule 1 takes the first, rule 2 the second",
         {{39, 0.0f, 0.2f}, {3, 0.2f, 0.25f}, {5, 0.25f, 0.3f}, {34, 0.3f, 0.5f}}, {{39, 0.0f}, {34, 0.3f}}},
        {"same group in a row merges into the first", {{18, 0.0f, 0.1f}, {19, 0.1f, 0.2f}, {39, 0.2f, 0.4f}},
         {{18, 0.0f}, {39, 0.2f}}},
        {"silence then a labial opens with AA",
         {{0, 0.0f, 0.3f}, {14, 0.3f, 0.4f}, {39, 0.4f, 0.6f}}, {{0, 0.0f}, {39, 0.3f}, {14, 0.31f}, {39, 0.4f}}},
        {"one phoneme is left alone", {{39, 0.0f, 0.2f}}, {{39, 0.0f}}},
        {"ids outside the table are skipped", {{39, 0.0f, 0.2f}, {77, 0.2f, 0.3f}, {34, 0.3f, 0.5f}},
         {{39, 0.0f}, {34, 0.3f}}},
    };
    // Declared ahead of the loop so that its capture holds the messages logged by the cases when
    // id 77 is looked up afterwards.
    MvScopedCoreRuntime runtime;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MvPhonemeDurationPass pass;
        Feed(pass, c.input);
        pass.Run();
        ExpectRecords(pass, c.expected);
    }
    EXPECT_TRUE(runtime.capture().Contains("Phoneme duration pass: skipping phoneme id 77 outside 0 to 64"));
}

TEST(PhonemeDurationPass, ScoresEndsAndOutOfRangeReads)
{
    MvPhonemeDurationPass pass;
    // The silence lasts 0.25 s and the vowel 0.37 - 0.25 = 0.12 s, which are their midpoints, so
    // both score 0.5.
    Feed(pass, {{0, 0.0f, 0.25f}, {38, 0.25f, 0.37f}});
    pass.Run();
    ASSERT_EQ(pass.GetNumPhonemes(), 2u);
    EXPECT_FLOAT_EQ(pass.GetScore(0), 0.5f);
    EXPECT_NEAR(pass.GetScore(1), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(pass.GetEnd(0), 0.25f);
    // The last record has no following start to end at, so its end is the one fed with it.
    EXPECT_FLOAT_EQ(pass.GetEnd(1), 0.37f);
    EXPECT_NEAR(pass.GetDuration(1), 0.12f, 1e-6f);
    // An index outside the records, here 2 (the count) or -1, gives a fallback value: phoneme 0,
    // which is silence, or kMvUnsetValue for a time.
    EXPECT_EQ(pass.GetPhoneme(2), 0);
    EXPECT_EQ(pass.GetStart(-1), kMvUnsetValue);
    EXPECT_EQ(pass.GetEnd(2), kMvUnsetValue);

    MvPhonemeDurationPass empty;
    empty.Run();
    EXPECT_EQ(empty.GetNumPhonemes(), 0u);
}
