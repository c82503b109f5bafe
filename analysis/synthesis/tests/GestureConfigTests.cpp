/*
 * Pins the default settings of the gesture configuration, the integer type of four of them,
 * copying by assignment, and the fact that serializing moves no data. The expected values are
 * written out here, so changing a default has to be done in both places. Each test starts a core
 * runtime first, because the configuration carries a name.
 */
#include "analysis/synthesis/MvGestureConfig.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveStore.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

namespace {

// Checked at compile time because the value tests would not notice a change of type: 2 also
// compares equal to 2.0f.
static_assert(std::is_same_v<decltype(MvGestureConfig::highPitchSemitones), int32_t>);
static_assert(std::is_same_v<decltype(MvGestureConfig::lowPitchSemitones), int32_t>);
static_assert(std::is_same_v<decltype(MvGestureConfig::prominenceNeighbours), int32_t>);
static_assert(std::is_same_v<decltype(MvGestureConfig::rateWindow), int32_t>);

TEST(GestureConfig, DefaultsAreTheValuesTheGeneratorRunsWith)
{
    MvTesting::MvScopedCoreRuntime runtime;
    const MvGestureConfig c;
    EXPECT_TRUE(c.GetName() == "Default");
    // The same limits, 40 and 750 Hz, are written out separately in
    // MvStressDetector::IsValidPitch.
    EXPECT_EQ(c.pitchRange.min, 40.0f);
    EXPECT_EQ(c.pitchRange.max, 750.0f);
    EXPECT_EQ(c.highPitchSemitones, 2);
    EXPECT_EQ(c.lowPitchSemitones, 2);
    EXPECT_EQ(c.prominenceNeighbours, 15);
    EXPECT_EQ(c.prominenceMaxGap, 1.0f);
    EXPECT_EQ(c.meanPowerWeight, 0.25f);
    EXPECT_EQ(c.peakPowerWeight, 0.75f);
    EXPECT_EQ(c.highPitchBonus, 0.0f);
    EXPECT_EQ(c.longSyllableBonus, 0.1f);
    EXPECT_EQ(c.rateWindow, 18);
    EXPECT_EQ(c.stressThreshold, 0.3f);
    EXPECT_EQ(c.longPauseDuration, 1.5f);
    EXPECT_EQ(c.shortPauseDuration, 0.3f);
    EXPECT_EQ(c.quickGap, 0.3f);
    EXPECT_EQ(c.isolatedGap, 0.85f);
    EXPECT_EQ(c.phonemeDurationRange.min, 0.065f);
    EXPECT_EQ(c.phonemeDurationRange.max, 0.13f);
    EXPECT_EQ(c.rateScaleRange.min, 0.75f);
    EXPECT_EQ(c.rateScaleRange.max, 3.0f);
    EXPECT_EQ(c.rhythmPauseDuration, 0.1f);
    EXPECT_EQ(c.minBeatSpacing, 0.4f);
    EXPECT_EQ(c.maxBeatSpacing, 1.2f);
    EXPECT_EQ(c.GetCurrentVersion(), 2);
}

TEST(GestureConfig, AssignmentCopiesNameAndFields)
{
    MvTesting::MvScopedCoreRuntime runtime;
    MvGestureConfig changed;
    changed.SetName(MvName("Other"));
    changed.rateWindow = 4;
    changed.quickGap = 0.5f;
    MvGestureConfig fresh;
    // Assigns the defaults over the changed object, so the name and both edited fields have to be
    // overwritten; a field left out of the copy would keep its edited value.
    changed = fresh;
    EXPECT_TRUE(changed.GetName() == "Default");
    EXPECT_EQ(changed.rateWindow, 18);
    EXPECT_EQ(changed.quickGap, 0.3f);
}

TEST(GestureConfig, SerializeWritesAndReadsNothing)
{
    MvTesting::MvScopedCoreRuntime runtime;
    MvArchiveStoreMemory* store = MvArchiveStoreMemory::Create(nullptr, 0);
    MvArchive archive(store, MAM_Write, MABO_LittleEndian);
    ASSERT_EQ(archive.Open(), MV_ERROR_SUCCESS);
    const uint32_t before = archive.Tell();
    MvGestureConfig config;
    config.Serialize(archive);
    // An unchanged position shows that nothing was written, so adding a field to the configuration
    // does not by itself store it.
    EXPECT_EQ(archive.Tell(), before);
    EXPECT_EQ(config.rateWindow, 18);
    archive.Close();
}

}  // namespace
