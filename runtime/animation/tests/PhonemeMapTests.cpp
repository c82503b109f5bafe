/*
 * Checks the map that links phonemes to named targets, with an amount for each linked pair. The
 * tests fill a map through its setters or SetDefaultMapping, then read back the two lists it
 * keeps: the targets, and the entries that join a phoneme to a target. List order counts as
 * behaviour here: changing how the map appends or removes can fail these tests even when the
 * amounts are right.
 */
#include "runtime/animation/MvPhonemeMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

namespace {

// gtest builds a new fixture for each test, so the runtime exists before the body starts and is
// destroyed only after the maps local to that body.
class PhonemeMapTest : public ::testing::Test
{
protected:
    MvTesting::MvScopedCoreRuntime runtime;
};

// Copies the names in index order, so one comparison checks names, count and order together.
std::vector<std::string> TargetNames(const MvPhonemeMap& map)
{
    std::vector<std::string> names;
    for (uint32_t i = 0; i < map.GetNumTargets(); ++i)
        names.push_back(map.GetTarget(i).name.GetAsCstr());
    return names;
}

}  // namespace

TEST_F(PhonemeMapTest, SetMappingAmountCreatesUpdatesAndRemovesEntries)
{
    MvPhonemeMap map;
    // A zero amount for a new name creates the target only, once.
    map.SetMappingAmount(PHONEME_P, "PBM", 0.0f);
    map.SetMappingAmount(PHONEME_P, "PBM", 0.0f);
    EXPECT_EQ(map.GetNumTargets(), 1u);
    EXPECT_EQ(map.GetNumMappingEntries(), 0u);
    // The calls above name no type, so a target created this way has to come out as PTT_Basic.
    EXPECT_EQ(map.GetTargetType(0), PTT_Basic);

    map.SetMappingAmount(PHONEME_P, "PBM", 0.9f);
    map.SetMappingAmount(PHONEME_B, MvName("PBM"), 0.8f);
    map.SetMappingAmount(PHONEME_P, 0u, 0.7f);  // by index: updates in place
    map.SetMappingAmount(PHONEME_M, 5u, 0.7f);  // index out of range: nothing
    // The entries left are P and B: the call by index overwrote P's 0.9 with 0.7, and index 5
    // matched no target. This is an assert because the next line reads entry 0.
    ASSERT_EQ(map.GetNumMappingEntries(), 2u);
    EXPECT_EQ(map.GetMappingEntry(0).phoneme, PHONEME_P);
    EXPECT_FLOAT_EQ(map.GetMappingAmount(PHONEME_P, MvName("PBM")), 0.7f);
    EXPECT_FLOAT_EQ(map.GetMappingAmount(PHONEME_B, 0u), 0.8f);
    // A pair without an entry reads as exactly zero, so callers can't tell it from a zero amount.
    EXPECT_EQ(map.GetMappingAmount(PHONEME_M, MvName("PBM")), 0.0f);

    // Removing the target's last entries keeps the target.
    map.SetMappingAmount(PHONEME_P, "PBM", 0.0f);
    map.SetMappingAmount(PHONEME_B, "PBM", 0.0f);
    // Setting zero erases an existing entry instead of storing a zero.
    EXPECT_EQ(map.GetNumMappingEntries(), 0u);
    EXPECT_EQ(map.FindTarget("PBM"), 0);
    EXPECT_EQ(map.FindTarget("nothing"), -1);
    EXPECT_EQ(map.SetTargetType("nothing", PTT_JawOnly), -1);
}

TEST_F(PhonemeMapTest, RemoveTargetAndPhonemeMappings)
{
    MvPhonemeMap map;
    // First use fixes the target order as open, W, wide. The five calls make five entries, in call
    // order.
    map.SetMappingAmount(PHONEME_AA, "open", 0.5f);
    map.SetMappingAmount(PHONEME_W, "W", 0.85f);
    map.SetMappingAmount(PHONEME_IY, "open", 0.2f);
    map.SetMappingAmount(PHONEME_IY, "wide", 0.8f);
    map.SetMappingAmount(PHONEME_AA, "wide", 0.3f);

    // Drops the two entries of "open" and keeps the other three. "wide" moves from index 2 to 1,
    // so a target index held across this call goes stale.
    map.RemoveTarget("open");
    EXPECT_EQ(TargetNames(map), (std::vector<std::string>{"W", "wide"}));
    ASSERT_EQ(map.GetNumMappingEntries(), 3u);
    EXPECT_EQ(map.FindTarget("wide"), 1);

    // Takes out IY/wide only. W/W and AA/wide keep their order, and no target is removed.
    map.RemovePhonemeMappings(PHONEME_IY);
    ASSERT_EQ(map.GetNumMappingEntries(), 2u);
    EXPECT_EQ(map.GetMappingEntry(0).phoneme, PHONEME_W);
    EXPECT_EQ(map.GetMappingEntry(1).phoneme, PHONEME_AA);
    EXPECT_EQ(map.GetNumTargets(), 2u);

    // Duplicate names: lookups find the first.
    map.AddTarget("W", PTT_TongueOnly);
    EXPECT_EQ(map.FindTarget("W"), 0);
    EXPECT_EQ(map.SetTargetType("W", PTT_JawOnly), 0);
    // The second "W" sits at index 2 and keeps its own type, which shows that SetTargetType
    // changed the first one alone.
    EXPECT_EQ(map.GetTargetType(2), PTT_TongueOnly);
    map.Clear();
    EXPECT_EQ(map.GetNumTargets(), 0u);
    EXPECT_EQ(map.GetNumMappingEntries(), 0u);
}

TEST_F(PhonemeMapTest, DefaultMappingHasTheTargetsEntriesAndTypesInOrder)
{
    MvPhonemeMap map;
    // This target must be gone afterwards: SetDefaultMapping replaces the content rather than
    // adding to it.
    map.SetMappingAmount(PHONEME_SIL, "old", 1.0f);
    map.SetDefaultMapping();

    EXPECT_EQ(TargetNames(map), (std::vector<std::string>{"open", "W", "ShCh", "PBM", "FV", "wide", "tBack",
                                                           "tRoof", "tTeeth"}));
    const MvPhonemeTargetType types[] = {PTT_JawOnly, PTT_Basic,      PTT_Basic,      PTT_Basic,     PTT_Basic,
                                         PTT_Basic,   PTT_TongueOnly, PTT_TongueOnly, PTT_TongueOnly};
    for (uint32_t i = 0; i < 9; ++i)
        EXPECT_EQ(map.GetTargetType(i), types[i]) << i;
    // The total is the sum of the counts per target below: 52 + 16 + 8 + 3 + 3 + 14 + 15 + 21 + 2
    // = 134. Both must change together.
    ASSERT_EQ(map.GetNumMappingEntries(), 134u);

    // Entries come target by target, ascending phonemes within each, never silence.
    const int entriesPerTarget[] = {52, 16, 8, 3, 3, 14, 15, 21, 2};
    // Runs on across targets without a reset: entries 0 to 51 belong to "open", 52 to 67 to "W",
    // and so on.
    uint32_t index = 0;
    for (uint32_t t = 0; t < 9; ++t)
    {
        int32_t previous = -1;
        for (int k = 0; k < entriesPerTarget[t]; ++k, ++index)
        {
            const MvPhonemeMappingEntry& entry = map.GetMappingEntry(index);
            EXPECT_EQ(entry.target, map.GetTarget(t).name) << index;
            EXPECT_GT(entry.phoneme, previous) << index;
            EXPECT_NE(entry.amount, 0.0f);
            previous = entry.phoneme;
        }
    }

    // Amounts are compared exactly, without a tolerance. The two rows with 0.0f stand for pairs
    // that have no entry.
    const struct
    {
        MvPhoneme phoneme;
        const char* target;
        float amount;
    } samples[] = {{PHONEME_T, "open", 0.4f},   {PHONEME_P, "open", 0.0f},   {PHONEME_OW, "open", 0.4f},
                   {PHONEME_UY, "W", 0.85f},    {PHONEME_Y, "ShCh", 0.3f},   {PHONEME_M, "PBM", 0.9f},
                   {PHONEME_PH, "FV", 0.4f},    {PHONEME_E, "wide", 0.25f},  {PHONEME_RU, "tBack", 0.8f},
                   {PHONEME_FLAP, "tRoof", 0.6f}, {PHONEME_DH, "tTeeth", 0.9f}, {PHONEME_SIL, "open", 0.0f}};
    for (const auto& s : samples)
        EXPECT_EQ(map.GetMappingAmount(s.phoneme, MvName(s.target)), s.amount) << s.target << " " << s.phoneme;

    EXPECT_TRUE(map.HasDefaultTargets());
    EXPECT_FALSE(map.HasLegacyTargets());
}

TEST_F(PhonemeMapTest, LegacyTargetSetIsRecognised)
{
    MvPhonemeMap map;
    const char* legacy[] = {"Eat",    "Earth", "If",   "Ox",   "Oat", "Wet",  "Size", "Church",
                            "Fave", "Though", "Told", "Bump", "New", "Roar", "Cage"};
    // The check before each add requires the answer to stay false for 0 to 14 names and to turn
    // true only with the fifteenth.
    for (const char* name : legacy)
    {
        EXPECT_FALSE(map.HasLegacyTargets());
        map.AddTarget(name, PTT_Basic);
    }
    EXPECT_TRUE(map.HasLegacyTargets());
    EXPECT_FALSE(map.HasDefaultTargets());
}

TEST_F(PhonemeMapTest, EqualityComparesOrderTypesAndAmounts)
{
    MvPhonemeMap a;
    a.SetDefaultMapping();
    MvPhonemeMap b;
    b = a;
    EXPECT_TRUE(a == b);

    // Changing the copy must leave the source alone; a map that shared its data would still
    // compare equal here.
    b.SetTargetType("W", PTT_JawOnly);
    EXPECT_FALSE(a == b);

    MvPhonemeMap c = a;
    c.SetMappingAmount(PHONEME_T, "open", 0.4f + 1e-8f);  // within FLT_EPSILON
    EXPECT_TRUE(a == c);
    c.SetMappingAmount(PHONEME_T, "open", 0.41f);
    EXPECT_FALSE(a == c);

    MvPhonemeMap x;
    x.SetMappingAmount(PHONEME_P, "PBM", 0.9f);
    x.SetMappingAmount(PHONEME_B, "PBM", 0.9f);
    MvPhonemeMap y;
    y.SetMappingAmount(PHONEME_B, "PBM", 0.9f);
    y.SetMappingAmount(PHONEME_P, "PBM", 0.9f);
    // Both maps hold the same two pairs, but as P, B in one and B, P in the other, and entry order
    // is part of equality.
    EXPECT_FALSE(x == y);
}
