#include "runtime/animation/MvAnimCurve.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/animation/tests/AnimationTesting.h"
#include "runtime/core/MvArchive.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedAnimationRuntime;

namespace {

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
    MvScopedAnimationRuntime runtime;
    MvAnimCurve empty;
    float lo = 1.0f, hi = 1.0f;
    EXPECT_EQ(empty.Evaluate(-3.0f), 0.0f);
    EXPECT_EQ(empty.Evaluate(5.0f), 0.0f);
    empty.GetTimeRange(lo, hi);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 0.0f);
    empty.GetValueRange(lo, hi);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 0.0f);

    const MvAnimCurve one = MakeCurve({MvAnimKey(2.0f, 0.7f, 5.0f, 5.0f)});
    for (float t : {-1.0f, 2.0f, 9.0f})
        EXPECT_EQ(one.Evaluate(t), 0.7f);
}

TEST(AnimCurve, HermiteSegments)
{
    MvScopedAnimationRuntime runtime;
    struct Case
    {
        float slopeOut, slopeIn, expected;
    } cases[] = {{0.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 0.5f}, {2.0f, 0.0f, 0.75f}};
    for (const Case& c : cases)
    {
        const MvAnimCurve curve = MakeCurve({MvAnimKey(0, 0, 0, c.slopeOut), MvAnimKey(1, 1, c.slopeIn, 0)});
        EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), c.expected) << c.slopeOut << " " << c.slopeIn;
    }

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
    for (int i = 0; i < 40; ++i)
        curve.InsertKey(MvAnimKey(i * 0.1f + 1.0f, static_cast<float>(i), 0, 0));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(curve.Evaluate(nan), 0.0f);
    uint32_t cursor = 0;
    EXPECT_EQ(curve.EvaluateWithCursor(nan, cursor), 0.0f);
    EXPECT_EQ(cursor, 0u);
}

TEST(AnimCurve, EqualTimesAndInsertionOrder)
{
    MvScopedAnimationRuntime runtime;
    MvAnimCurve curve = MakeCurve({MvAnimKey(0, 1, 0, 0), MvAnimKey(1, 2, 0, 0), MvAnimKey(2, 0, 0, 0)});
    EXPECT_EQ(curve.InsertKey(MvAnimKey(1, 7, 0, 0)), 2u);
    EXPECT_EQ(curve.InsertKey(MvAnimKey(0, 9, 0, 0)), 1u);
    EXPECT_EQ(curve.Evaluate(1.0f), 7.0f);  // the last of the equal keys inside the span
    EXPECT_EQ(curve.Evaluate(0.0f), 1.0f);  // the first key at the first time
}

TEST(AnimCurve, InsertWithComputedSlopesKeepsTheShape)
{
    MvScopedAnimationRuntime runtime;
    MvAnimCurve curve = MakeCurve({MvAnimKey(0, 0, 0, 0), MvAnimKey(1, 1, 0, 0)});
    const float before = curve.Evaluate(0.25f);
    const uint32_t index = curve.InsertKey(MvAnimKey(0.5f, curve.Evaluate(0.5f), 9, 9), true);
    EXPECT_EQ(index, 1u);
    EXPECT_FLOAT_EQ(curve.GetKey(1).GetSlopeIn(), 1.5f);
    EXPECT_FLOAT_EQ(curve.GetKey(1).GetSlopeOut(), 1.5f);
    EXPECT_NEAR(curve.Evaluate(0.25f), before, 1e-6f);

    EXPECT_EQ(curve.GetKey(curve.InsertKey(MvAnimKey(-1, 0, 4, 4), true)).GetSlopeOut(), 0.0f);
    EXPECT_EQ(curve.GetKey(curve.InsertKey(MvAnimKey(5, 0, 4, 4), true)).GetSlopeIn(), 0.0f);
}

TEST(AnimCurve, FindAndModifyKeys)
{
    MvScopedAnimationRuntime runtime;
    struct Case
    {
        float keyTime;
        bool found;
    } cases[] = {{1.0009f, true}, {0.9991f, true}, {1.002f, false}};
    for (const Case& c : cases)
    {
        const MvAnimCurve curve = MakeCurve({MvAnimKey(0.2f, 0, 0, 0), MvAnimKey(c.keyTime, 0, 0, 0)});
        EXPECT_EQ(curve.FindKey(1.0f), c.found ? 1 : -1) << c.keyTime;
    }
    const MvAnimCurve sparse = MakeCurve({MvAnimKey(0.5f, 0, 0, 0), MvAnimKey(2.0f, 0, 0, 0)});
    EXPECT_EQ(sparse.FindKey(1.0f), -1);
    EXPECT_EQ(MvAnimCurve().FindKey(1.0f), -1);

    MvAnimCurve curve = MakeCurve({MvAnimKey(0, 0, 0, 0), MvAnimKey(1, 1, 0, 0), MvAnimKey(2, 2, 0, 0)});
    EXPECT_EQ(curve.ModifyKey(0, MvAnimKey(3, 5, 0, 0)), 2u);
    float lo, hi;
    curve.GetTimeRange(lo, hi);
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(hi, 3.0f);
    EXPECT_EQ(curve.Evaluate(10.0f), 5.0f);
    EXPECT_EQ(curve.ModifyKey(1, MvAnimKey(2, 8, 0, 0)), 1u);
    EXPECT_EQ(curve.GetKey(1).GetValue(), 8.0f);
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
    for (float t = -0.5f; t < 11.0f; t += 1.0f / 60.0f)
        ASSERT_EQ(curve.EvaluateWithCursor(t, cursor), curve.Evaluate(t)) << t;
    // Jumping back, also onto a key, gives what a fresh cursor gives.
    cursor = 0;
    EXPECT_EQ(curve.EvaluateWithCursor(9.9f, cursor), curve.Evaluate(9.9f));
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
    curve.SetUserData(&marker);
    curve.SetKeyUserData(0, &marker);
    const MvAnimCurve copy(curve);
    EXPECT_EQ(copy.GetUserData(), &marker);
    EXPECT_EQ(copy.GetKeyUserData(0), &marker);

    alignas(MvAnimCurve) unsigned char storage[sizeof(MvAnimCurve)];
    curve.CloneWithoutUserData(storage);
    MvAnimCurve* clone = reinterpret_cast<MvAnimCurve*>(storage);
    EXPECT_EQ(clone->GetUserData(), nullptr);
    EXPECT_EQ(clone->GetKeyUserData(0), nullptr);
    EXPECT_EQ(clone->Evaluate(0.0f), 1.0f);
    clone->~MvAnimCurve();
}

namespace {

// Writes a curve in the layout of an older class version.
class LegacyCurveWriter : public MvNamedObject
{
public:
    LegacyCurveWriter(uint16_t version, std::vector<MvAnimKey> keys) : m_version(version), m_keys(std::move(keys))
    {
        SetName("Lip");
    }

    void Serialize(MvArchive& archive) override
    {
        MvNamedObject::Serialize(archive);
        archive.SerializeClassVersion("MvAnimCurve", true, m_version);
        int32_t legacy = 77;
        if (m_version <= 2)
            archive << legacy;
        if (m_version == 1)
            return;
        uint32_t count = static_cast<uint32_t>(m_keys.size());
        archive << count;
        for (MvAnimKey& key : m_keys)
        {
            uint16_t keyVersion = 0;
            float fields[4] = {key.GetTime(), key.GetValue(), key.GetSlopeIn(), key.GetSlopeOut()};
            if (m_version == 0)
                archive << keyVersion;
            archive.SerializeWords(fields, 4);
        }
    }

private:
    uint16_t m_version;
    std::vector<MvAnimKey> m_keys;
};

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
    for (uint32_t i = 0; i < count; ++i)
        keys.emplace_back(i * 0.25f, static_cast<float>(i % 7), 0.5f, -0.5f);
    return keys;
}

}  // namespace

TEST(AnimCurveArchive, RoundTripsInBothByteOrders)
{
    MvScopedAnimationRuntime runtime;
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
            EXPECT_EQ(hi, count ? (count - 1) * 0.25f : 0.0f);
        }
}

TEST(AnimCurveArchive, LoadsEveryLegacyVersion)
{
    MvScopedAnimationRuntime runtime;
    const std::vector<MvAnimKey> keys = SomeKeys(5);
    for (uint16_t version : {0, 2})
    {
        LegacyCurveWriter writer(version, keys);
        MvAnimCurve loaded;
        ASSERT_EQ(MvTesting::RoundTrip(writer, loaded), 0) << version;
        EXPECT_STREQ(loaded.GetNameAsCstr(), "Lip");
        ExpectSameKeys(loaded, keys);
    }
    LegacyCurveWriter keyless(1, keys);
    MvAnimCurve loaded;
    ASSERT_EQ(MvTesting::RoundTrip(keyless, loaded), 0);
    EXPECT_EQ(loaded.GetNumKeys(), 0u);
}

TEST(AnimCurveArchive, RefusesKeysOutOfTimeOrder)
{
    MvScopedAnimationRuntime runtime;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::vector<MvAnimKey>> damaged = {
        {MvAnimKey(1, 0, 0, 0), MvAnimKey(0.5f, 0, 0, 0)},
        {MvAnimKey(nan, 0, 0, 0), MvAnimKey(1, 0, 0, 0)},
        {MvAnimKey(0, 0, 0, 0), MvAnimKey(1, 0, 0, 0), MvAnimKey(nan, 0, 0, 0)},
    };
    for (size_t i = 0; i < damaged.size(); ++i)
    {
        LegacyCurveWriter writer(3, damaged[i]);
        MvAnimCurve loaded;
        EXPECT_EQ(MvTesting::RoundTrip(writer, loaded), MV_ERROR_INVALID_ARCHIVE) << i;
    }
}
