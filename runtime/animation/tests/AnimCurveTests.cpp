/*
 * Checks how a curve evaluates, edits, copies and archives its keys. Small helpers build curves
 * from key lists, and the expected values are worked out by hand or taken from a second way of
 * evaluating. The archive tests send a curve, or a writer that imitates an older layout, through
 * RoundTrip and compare what arrives. The later tests feed times that are not finite and keys out
 * of time order, which must be refused or handled without leaving the key array. Each test sets up
 * its own runtime before it makes a curve.
 */
#include "runtime/animation/MvAnimCurve.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/animation/tests/AnimationTesting.h"
#include "runtime/core/MvArchive.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedAnimationRuntime;

namespace {

// Inserts the keys one at a time, so the curve sorts them by time and keys of equal time stay in
// list order. SetKeys, in contrast, keeps whatever order it is given.
MvAnimCurve MakeCurve(std::initializer_list<MvAnimKey> keys, const char* name = "Jaw")
{
    MvAnimCurve curve;
    curve.SetName(name);
    for (const MvAnimKey& key : keys)
        curve.InsertKey(key);
    return curve;
}

}  // namespace

TEST(AnimCurve, EmptyAndSingleKeyCurvesAreConstant)
{
    // Declared first and therefore destroyed last, after the curves of the test.
    MvScopedAnimationRuntime runtime;
    MvAnimCurve empty;
    // Both start at 1 so that the zeros expected below prove that the getters write their results
    // even for an empty curve.
    float lo = 1.0f, hi = 1.0f;
    EXPECT_EQ(empty.Evaluate(-3.0f), 0.0f);
    EXPECT_EQ(empty.Evaluate(5.0f), 0.0f);
    empty.GetTimeRange(lo, hi);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 0.0f);
    empty.GetValueRange(lo, hi);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 0.0f);

    // The slopes of 5 must have no effect: outside its keys a curve holds the end value and does
    // not continue along the slope.
    const MvAnimCurve one = MakeCurve({MvAnimKey(2.0f, 0.7f, 5.0f, 5.0f)});
    for (float t : {-1.0f, 2.0f, 9.0f})
        EXPECT_EQ(one.Evaluate(t), 0.7f);
}

TEST(AnimCurve, HermiteSegments)
{
    MvScopedAnimationRuntime runtime;
    struct Case
    {
        // At the middle of a unit segment from 0 to 1 the Hermite value is 0.5 + (slopeOut -
        // slopeIn) / 8. Slopes 1 and 1 cancel to give 0.5, while 2 and 0 give 0.5 + 0.25 = 0.75.
        float slopeOut, slopeIn, expected;
    } cases[] = {{0.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 0.5f}, {2.0f, 0.0f, 0.75f}};
    for (const Case& c : cases)
    {
        const MvAnimCurve curve = MakeCurve({MvAnimKey(0, 0, 0, c.slopeOut), MvAnimKey(1, 1, c.slopeIn, 0)});
        EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), c.expected) << c.slopeOut << " " << c.slopeIn;
    }

    // The key times must return the stored values exactly, whatever the slopes, and times beyond
    // the ends return the first or last value.
    const MvAnimCurve keyed = MakeCurve({MvAnimKey(0, 3, 0, 0), MvAnimKey(1, 5, 2, 2), MvAnimKey(2, -1, 0, 0)});
    EXPECT_EQ(keyed.Evaluate(0.0f), 3.0f);
    EXPECT_EQ(keyed.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(keyed.Evaluate(2.0f), -1.0f);
    EXPECT_EQ(keyed.Evaluate(-7.0f), 3.0f);
    EXPECT_EQ(keyed.Evaluate(7.0f), -1.0f);
}

TEST(AnimCurve, NaNCountsAsBeforeTheFirstKey)
{
    MvScopedAnimationRuntime runtime;
    MvAnimCurve curve;
    // The first key has value 0 and the last 39, so a result of 0 shows that the search ended at
    // the front.
    for (int i = 0; i < 40; ++i)
        curve.InsertKey(MvAnimKey(i * 0.1f + 1.0f, static_cast<float>(i), 0, 0));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(curve.Evaluate(nan), 0.0f);
    uint32_t cursor = 0;
    EXPECT_EQ(curve.EvaluateWithCursor(nan, cursor), 0.0f);
    // NaN compares false with everything, so a search could easily run to the far end. The cursor
    // has to stay at 0, ready for the next call.
    EXPECT_EQ(cursor, 0u);
}

TEST(AnimCurve, EqualTimesAndInsertionOrder)
{
    MvScopedAnimationRuntime runtime;
    MvAnimCurve curve = MakeCurve({MvAnimKey(0, 1, 0, 0), MvAnimKey(1, 2, 0, 0), MvAnimKey(2, 0, 0, 0)});
    // A key goes behind those with the same time. The times 0, 1, 2 become 0, 1, 1, 2 with the new
    // key at index 2, and the insertion at time 0 then lands at index 1.
    EXPECT_EQ(curve.InsertKey(MvAnimKey(1, 7, 0, 0)), 2u);
    EXPECT_EQ(curve.InsertKey(MvAnimKey(0, 9, 0, 0)), 1u);
    EXPECT_EQ(curve.Evaluate(1.0f), 7.0f);  // the last of the equal keys inside the span
    EXPECT_EQ(curve.Evaluate(0.0f), 1.0f);  // the first key at the first time
}

TEST(AnimCurve, InsertWithComputedSlopesKeepsTheShape)
{
    MvScopedAnimationRuntime runtime;
    MvAnimCurve curve = MakeCurve({MvAnimKey(0, 0, 0, 0), MvAnimKey(1, 1, 0, 0)});
    // With flat slopes the segment is 3t^2 - 2t^3, which gives 0.15625 at 0.25.
    const float before = curve.Evaluate(0.25f);
    // The flag makes the curve replace the slopes of 9 with its own derivative at that time: 6t(1
    // - t) = 1.5 at 0.5. With value and slope both taken from the curve, the two halves trace the
    // same cubic as before.
    const uint32_t index = curve.InsertKey(MvAnimKey(0.5f, curve.Evaluate(0.5f), 9, 9), true);
    EXPECT_EQ(index, 1u);
    EXPECT_FLOAT_EQ(curve.GetKey(1).GetSlopeIn(), 1.5f);
    EXPECT_FLOAT_EQ(curve.GetKey(1).GetSlopeOut(), 1.5f);
    EXPECT_NEAR(curve.Evaluate(0.25f), before, 1e-6f);

    // Beyond the ends the curve is constant, so the computed slope there is 0 and the given 4 is
    // dropped.
    EXPECT_EQ(curve.GetKey(curve.InsertKey(MvAnimKey(-1, 0, 4, 4), true)).GetSlopeOut(), 0.0f);
    EXPECT_EQ(curve.GetKey(curve.InsertKey(MvAnimKey(5, 0, 4, 4), true)).GetSlopeIn(), 0.0f);
}

TEST(AnimCurve, FindAndModifyKeys)
{
    MvScopedAnimationRuntime runtime;
    struct Case
    {
        // A key 0.0009 away from the searched time counts as found and one 0.002 away does not, so
        // the tolerance lies between the two. The match is at index 1, behind the key at 0.2.
        float keyTime;
        bool found;
    } cases[] = {{1.0009f, true}, {0.9991f, true}, {1.002f, false}};
    for (const Case& c : cases)
    {
        const MvAnimCurve curve = MakeCurve({MvAnimKey(0.2f, 0, 0, 0), MvAnimKey(c.keyTime, 0, 0, 0)});
        EXPECT_EQ(curve.FindKey(1.0f), c.found ? 1 : -1) << c.keyTime;
    }
    // Both neighbours of 1.0 are far off here: the search must not settle for the nearest key.
    const MvAnimCurve sparse = MakeCurve({MvAnimKey(0.5f, 0, 0, 0), MvAnimKey(2.0f, 0, 0, 0)});
    EXPECT_EQ(sparse.FindKey(1.0f), -1);
    EXPECT_EQ(MvAnimCurve().FindKey(1.0f), -1);

    MvAnimCurve curve = MakeCurve({MvAnimKey(0, 0, 0, 0), MvAnimKey(1, 1, 0, 0), MvAnimKey(2, 2, 0, 0)});
    // A new time moves the key to its sorted place, so the index passed in is stale afterwards and
    // the returned one counts. Key 0 goes from time 0 to 3, behind the keys at 1 and 2, and ends
    // up at index 2.
    EXPECT_EQ(curve.ModifyKey(0, MvAnimKey(3, 5, 0, 0)), 2u);
    float lo, hi;
    // The range must follow the move: the first key is now the one at 1 and the last the one at 3.
    curve.GetTimeRange(lo, hi);
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(hi, 3.0f);
    EXPECT_EQ(curve.Evaluate(10.0f), 5.0f);
    // The time stays 2, so the key keeps its index and only its value changes.
    EXPECT_EQ(curve.ModifyKey(1, MvAnimKey(2, 8, 0, 0)), 1u);
    EXPECT_EQ(curve.GetKey(1).GetValue(), 8.0f);
    // Removes the key at time 1, which leaves the one at 2 with value 8 in front, and that value
    // now holds for all earlier times.
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Evaluate(-1.0f), 8.0f);
    curve.RemoveAllKeys();
    EXPECT_EQ(curve.GetNumKeys(), 0u);
    EXPECT_EQ(curve.Evaluate(2.0f), 0.0f);
}

TEST(AnimCurve, CursorSweepMatchesRandomAccess)
{
    MvScopedAnimationRuntime runtime;
    const MvAnimCurve curve = MvTesting::MakeWavyCurve("Wave", 200, 0.05f);
    uint32_t cursor = 0;
    // One cursor is carried through the whole sweep, starting before time 0. The comparison is
    // exact, so both ways of evaluating must do the same arithmetic on the same segment.
    for (float t = -0.5f; t < 11.0f; t += 1.0f / 60.0f)
        ASSERT_EQ(curve.EvaluateWithCursor(t, cursor), curve.Evaluate(t)) << t;
    // Jumping back, also onto a key, gives what a fresh cursor gives.
    cursor = 0;
    EXPECT_EQ(curve.EvaluateWithCursor(9.9f, cursor), curve.Evaluate(9.9f));
    // The cursor stays where the previous time left it, so 0.3 after 9.9 is a jump back across
    // most of the curve.
    for (const float t : {0.3f, 5.01f, 0.02f, 9.9f, curve.GetKey(100).GetTime(), 0.0f})
        EXPECT_EQ(curve.EvaluateWithCursor(t, cursor), curve.Evaluate(t)) << t;

    float lo, hi;
    MakeCurve({MvAnimKey(0, 0, 0, 0), MvAnimKey(1, 1, 0, 0)}).GetValueRange(lo, hi);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 1.0f);
}

TEST(AnimCurve, CopiesKeepUserDataUnlessCloned)
{
    MvScopedAnimationRuntime runtime;
    int marker = 0;
    MvAnimCurve curve = MakeCurve({MvAnimKey(0, 1, 0, 0)});
    // User data is a bare pointer, held for the curve and for each key. The copy must point to the
    // same marker.
    curve.SetUserData(&marker);
    curve.SetKeyUserData(0, &marker);
    const MvAnimCurve copy(curve);
    EXPECT_EQ(copy.GetUserData(), &marker);
    EXPECT_EQ(copy.GetKeyUserData(0), &marker);

    // The clone is constructed in memory supplied by the caller, which needs the size and
    // alignment of a curve.
    alignas(MvAnimCurve) unsigned char storage[sizeof(MvAnimCurve)];
    curve.CloneWithoutUserData(storage);
    MvAnimCurve* clone = reinterpret_cast<MvAnimCurve*>(storage);
    EXPECT_EQ(clone->GetUserData(), nullptr);
    EXPECT_EQ(clone->GetKeyUserData(0), nullptr);
    EXPECT_EQ(clone->Evaluate(0.0f), 1.0f);
    // The storage is a local array, so nothing destroys the clone automatically. The destructor
    // has to be called by hand, and delete would be wrong here.
    clone->~MvAnimCurve();
}

namespace {

// Writes a curve in the layout of an older class version.
class LegacyCurveWriter : public MvNamedObject
{
public:
    using Record = std::array<float, 4>;

    // Breaks the keys down into time, value, slope in and slope out, the order in which Serialize
    // writes them.
    LegacyCurveWriter(uint16_t version, const std::vector<MvAnimKey>& keys) : m_version(version)
    {
        SetName("Lip");
        for (const MvAnimKey& key : keys)
            m_keys.push_back({key.GetTime(), key.GetValue(), key.GetSlopeIn(), key.GetSlopeOut()});
    }
    // Raw records: also times no key can hold.
    LegacyCurveWriter(uint16_t version, std::vector<Record> records) : m_version(version), m_keys(std::move(records))
    {
        SetName("Lip");
    }

    void Serialize(MvArchive& archive) override
    {
        MvNamedObject::Serialize(archive);
        // Writes the class name of the curve and not of this writer, so that MvAnimCurve accepts
        // the data as its own with an older version number.
        archive.SerializeClassVersion("MvAnimCurve", true, m_version);
        int32_t legacy = 77;
        // Versions 0 to 2 carry an extra integer before the keys. Its value is arbitrary, and the
        // loader must step over it to find the count.
        if (m_version <= 2)
            archive << legacy;
        // Version 1 ends here, without even a key count.
        if (m_version == 1)
            return;
        uint32_t count = static_cast<uint32_t>(m_keys.size());
        archive << count;
        for (Record& fields : m_keys)
        {
            uint16_t keyVersion = 0;
            // Only version 0 puts a version number in front of each key. Later layouts store the
            // four floats alone.
            if (m_version == 0)
                archive << keyVersion;
            archive.SerializeWords(fields.data(), 4);
        }
    }

private:
    uint16_t m_version;
    std::vector<Record> m_keys;
};

// Compares exactly, with no tolerance. The ASSERT leaves only this helper when the counts differ,
// which keeps the loop inside the array, and the calling test goes on.
void ExpectSameKeys(const MvAnimCurve& curve, const std::vector<MvAnimKey>& keys)
{
    ASSERT_EQ(curve.GetNumKeys(), keys.size());
    for (uint32_t i = 0; i < keys.size(); ++i)
    {
        EXPECT_EQ(curve.GetKey(i).GetTime(), keys[i].GetTime());
        EXPECT_EQ(curve.GetKey(i).GetValue(), keys[i].GetValue());
        EXPECT_EQ(curve.GetKey(i).GetSlopeIn(), keys[i].GetSlopeIn());
        EXPECT_EQ(curve.GetKey(i).GetSlopeOut(), keys[i].GetSlopeOut());
    }
}

std::vector<MvAnimKey> SomeKeys(uint32_t count)
{
    std::vector<MvAnimKey> keys;
    // Multiples of 0.25 are exact in a float, so times can be compared for equality. Values repeat
    // from 0 to 6.
    for (uint32_t i = 0; i < count; ++i)
        keys.emplace_back(i * 0.25f, static_cast<float>(i % 7), 0.5f, -0.5f);
    return keys;
}

}  // namespace

TEST(AnimCurveArchive, RoundTripsInBothByteOrders)
{
    MvScopedAnimationRuntime runtime;
    // Covers an empty curve, a single key and a long one, each in both byte orders.
    for (uint32_t count : {0u, 1u, 9u, 1001u})
        for (int byteOrder : {0, 1})
        {
            MvAnimCurve curve;
            curve.SetName("Brow");
            for (const MvAnimKey& key : SomeKeys(count))
                curve.InsertKey(key);
            MvAnimCurve loaded;
            ASSERT_EQ(MvTesting::RoundTrip(curve, loaded, byteOrder), 0) << count;
            EXPECT_STREQ(loaded.GetNameAsCstr(), "Brow");
            ExpectSameKeys(loaded, SomeKeys(count));
            float lo, hi;
            loaded.GetTimeRange(lo, hi);
            // The time range must be right after a load as well: 1001 keys end at 1000 * 0.25 =
            // 250, and an empty curve reports 0.
            EXPECT_EQ(hi, count ? (count - 1) * 0.25f : 0.0f);
        }
}

TEST(AnimCurveArchive, LoadsEveryLegacyVersion)
{
    MvScopedAnimationRuntime runtime;
    const std::vector<MvAnimKey> keys = SomeKeys(5);
    // These are the two older layouts that store keys. Version 1 is handled separately below.
    for (uint16_t version : {0, 2})
    {
        LegacyCurveWriter writer(version, keys);
        MvAnimCurve loaded;
        ASSERT_EQ(MvTesting::RoundTrip(writer, loaded), 0) << version;
        EXPECT_STREQ(loaded.GetNameAsCstr(), "Lip");
        ExpectSameKeys(loaded, keys);
    }
    // The writer is given five keys but version 1 does not store them, so the load succeeds with
    // an empty curve.
    LegacyCurveWriter keyless(1, keys);
    MvAnimCurve loaded;
    ASSERT_EQ(MvTesting::RoundTrip(keyless, loaded), 0);
    EXPECT_EQ(loaded.GetNumKeys(), 0u);
}

TEST(AnimCurveArchive, KeysLoadInStoredOrderAndTimesThatAreNotNumbersAreRefused)
{
    MvScopedAnimationRuntime runtime;
    // What SetKeys and a key's new time can build is what loading takes.
    const std::vector<MvAnimKey> unordered = {MvAnimKey(1, 0.5f, 0, 0), MvAnimKey(0.5f, 2, 1, -1),
                                              MvAnimKey(0.75f, -1, 0, 0)};
    // Loading must not sort. The time order 1, 0.5, 0.75 comes back unchanged from each layout
    // that has keys.
    for (uint16_t version : {0, 2, 3})
    {
        LegacyCurveWriter writer(version, unordered);
        MvAnimCurve loaded;
        ASSERT_EQ(MvTesting::RoundTrip(writer, loaded), MV_ERROR_SUCCESS) << version;
        ExpectSameKeys(loaded, unordered);
    }

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Bad times appear in the first and in the last record, so checking only one end of the array
    // would not catch them all.
    const std::vector<std::vector<LegacyCurveWriter::Record>> damaged = {
        {{nan, 0, 0, 0}, {1, 0, 0, 0}},
        {{0, 0, 0, 0}, {1, 0, 0, 0}, {nan, 0, 0, 0}},
        {{-inf, 0, 0, 0}, {1, 0, 0, 0}},
        {{0, 0, 0, 0}, {inf, 0, 0, 0}},
    };
    // Versions 0 and 3 cover both key layouts, with and without a version number per key.
    for (size_t i = 0; i < damaged.size(); ++i)
        for (uint16_t version : {0, 3})
        {
            // Without this, the message logged by the previous round would satisfy the check
            // below.
            runtime.capture().Clear();
            LegacyCurveWriter writer(version, damaged[i]);
            MvAnimCurve loaded;
            EXPECT_EQ(MvTesting::RoundTrip(writer, loaded), MV_ERROR_INVALID_ARCHIVE) << i;
            EXPECT_TRUE(MvTesting::HasLine(runtime.capture(),
                                           "MvAnimCurve::Serialize: curve \"Lip\" has a key time that is not a finite number!",
                                           Logging::Error))
                << i;
        }
}

TEST(AnimCurve, TimesThatAreNotNumbersAreRefusedWhereTheyEnter)
{
    MvScopedAnimationRuntime runtime;
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()})
    {
        SCOPED_TRACE(bad);
        MvAnimKey key(0.5f, 1.0f, 0.0f, 0.0f);
        // A refused time leaves the key as it was and reports false.
        EXPECT_FALSE(key.SetTime(bad));
        EXPECT_EQ(key.GetTime(), 0.5f);
        // A constructor has no result to report failure with, so the time becomes 0 instead.
        EXPECT_EQ(MvAnimKey(bad, 1.0f, 0.0f, 0.0f).GetTime(), 0.0f);

        MvAnimCurve curve = MakeCurve({MvAnimKey(0, 0, 0, 0), MvAnimKey(1, 1, 0, 0)});
        MvAnimKey incoming(0.5f, 3.0f, 0.0f, 0.0f);
        // The refusal must not spoil the key: it still takes 2.0 afterwards and is inserted as the
        // third key.
        incoming.SetTime(bad);
        EXPECT_TRUE(incoming.SetTime(2.0f));
        EXPECT_EQ(curve.InsertKey(incoming), 2u);
        EXPECT_FALSE(curve.GetKey(1).SetTime(bad));
        // Only the second record is bad, yet SetKeys must refuse the whole set and leave the three
        // existing keys alone.
        const float records[] = {0, 0, 0, 0, bad, 1, 0, 0};
        EXPECT_FALSE(curve.SetKeys(records, 2));
        ASSERT_EQ(curve.GetNumKeys(), 3u);
        EXPECT_EQ(curve.GetKey(1).GetTime(), 1.0f);

        // A key can only carry such a time through its raw bytes (the time
        // comes first); the curve still refuses it.
        MvAnimKey moved = curve.GetKey(2);
        static_assert(std::is_standard_layout_v<MvAnimKey>);
        // Overwrites the first four bytes, which belong to the time. This relies on the standard
        // layout asserted above, where the first member sits at offset 0.
        std::memcpy(static_cast<void*>(&moved), &bad, sizeof(bad));
        ASSERT_FALSE(MvAnimKey::IsValidTime(moved.GetTime()));
        EXPECT_EQ(curve.InsertKey(moved), MvAnimCurve::kNoKey);
        // ModifyKey signals the refusal differently from InsertKey: it returns the index it was
        // given and leaves the key at time 2.
        EXPECT_EQ(curve.ModifyKey(2, moved), 2u);
        EXPECT_EQ(curve.GetNumKeys(), 3u);
        EXPECT_EQ(curve.GetKey(2).GetTime(), 2.0f);

        MvAnimCurve loaded;
        // The curve must still be fit to save after all the refusals, since one bad time inside it
        // would make the load fail.
        ASSERT_EQ(MvTesting::RoundTrip(curve, loaded), MV_ERROR_SUCCESS);
        EXPECT_EQ(loaded.GetNumKeys(), 3u);
    }
}

// Keys out of time order come from SetKeys and from a key's new time (which
// also leaves the cached first and last key as they were): such curves save,
// load back in stored order, and evaluate inside the array to finite values.
TEST(AnimCurve, CurvesOutOfTimeOrderSaveLoadAndEvaluateInBounds)
{
    MvScopedAnimationRuntime runtime;
    // The fixed seed repeats the same engine sequence on every run, so a round that fails can be
    // run again.
    std::mt19937 random(17);
    std::uniform_real_distribution<float> time(-1.0f, 4.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int round = 0; round < 200; ++round)
    {
        SCOPED_TRACE(round);
        // Gives 2 to 15 keys, so there is at least one segment and the first and last key are
        // different.
        const uint32_t count = 2 + static_cast<uint32_t>(random() % 14);
        std::vector<float> records;
        // A braced list is evaluated from left to right, so the random draws happen in record
        // order: time, value, slope in, slope out.
        for (uint32_t i = 0; i < count; ++i)
            for (float field : {time(random), unit(random), 4.0f * unit(random), 4.0f * unit(random)})
                records.push_back(field);
        MvAnimCurve curve;
        curve.SetName("Jaw");
        ASSERT_TRUE(curve.SetKeys(records.data(), count));
        // Stale cached ends: the first or the last key moved in place.
        if (round % 3 == 1)
            curve.GetKey(0).SetTime(time(random));
        // The remaining third of the rounds, where round % 3 is 0, keeps the ends as SetKeys
        // cached them.
        if (round % 3 == 2)
            curve.GetKey(count - 1).SetTime(time(random));

        MvAnimCurve loaded;
        ASSERT_EQ(MvTesting::RoundTrip(curve, loaded), MV_ERROR_SUCCESS);
        ASSERT_EQ(loaded.GetNumKeys(), count);
        // The stored times include the moved end, so the save has to write the keys themselves and
        // not the cached ends.
        for (uint32_t i = 0; i < count; ++i)
            EXPECT_EQ(loaded.GetKey(i).GetTime(), curve.GetKey(i).GetTime());

        for (const MvAnimCurve* c : {&curve, &loaded})
        {
            uint32_t cursor = 0;
            // Key times lie between -1 and 4, so the sweep also covers a second on either side.
            for (float t = -2.0f; t < 5.0f; t += 0.01f)
            {
                const float value = c->Evaluate(t);
                const float swept = c->EvaluateWithCursor(t, cursor);
                // Jumping back restarts the cursor.
                uint32_t jumping = count - 1;
                // This cursor is set to the last key again for each time, so most calls have to
                // search backwards.
                const float jumped = c->EvaluateWithCursor(t, jumping);
                // With values within 1, slopes within 4 and times at most 5 s apart, interpolation
                // between two keys stays within 1 + 4 * 5 / 4 = 6. The limit of 1000 is far above
                // that.
                for (float v : {value, swept, jumped})
                    ASSERT_TRUE(std::isfinite(v) && std::fabs(v) < 1000.0f) << t << " " << v;
            }
            float lo = 0.0f, hi = 0.0f;
            c->GetValueRange(lo, hi);
            EXPECT_TRUE(std::isfinite(lo) && std::isfinite(hi));
        }
    }
}

TEST(AnimCurve, ValueRangeEndsFarFromTimeZero)
{
    MvScopedAnimationRuntime runtime;
    // A 1/60 s step no longer advances a float time of 1e7 s.
    MvAnimCurve curve = MakeCurve({MvAnimKey(1.0e7f, 0.25f, 0, 0), MvAnimKey(1.0e7f + 8.0f, 0.75f, 0, 0)});
    // Floats near 1e7 are 1 apart, so adding 1/60 rounds back to the same time. A scan that adds
    // such steps would never reach the second key, and this call would not return.
    float lo = 0.0f, hi = 0.0f;
    curve.GetValueRange(lo, hi);
    EXPECT_GE(lo, 0.25f);
    EXPECT_LE(hi, 0.75f);
}
