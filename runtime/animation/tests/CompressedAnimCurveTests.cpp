/*
 * Pins down the key stream of compressed curves: which bytes are stored, which curves are refused,
 * how close evaluation stays to the plain curve, and what loading accepts. Curves from MakeCurve
 * or MakeWavyCurve go through Compress, and the results are read back as bytes with StreamOf, as
 * keys with Decompress, or as values with Evaluate. The archive tests use StreamWriter to store
 * hand-made streams in the class's layout, so the loader can meet bytes that the compressor would
 * not produce. A frame rate is passed at each step and has to be the one used for compressing,
 * because the stream holds frames, not seconds.
 */
#include "runtime/animation/MvCompressedAnimCurve.h"

#include <cmath>
#include <cstring>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimCurveCompressor.h"
#include "runtime/animation/tests/AnimationTesting.h"
#include "runtime/core/MvArchive.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedAnimationRuntime;

namespace {

MvAnimCurve MakeCurve(std::initializer_list<MvAnimKey> keys)
{
    MvAnimCurve curve;
    curve.SetName("Jaw");
    for (const MvAnimKey& key : keys)
        curve.InsertKey(key);
    return curve;
}

// Copies the stream so that whole streams can be compared by content and a failure prints the
// bytes.
std::vector<uint8_t> StreamOf(const MvCompressedAnimCurve& curve)
{
    return std::vector<uint8_t>(curve.GetKeyStream(), curve.GetKeyStream() + curve.GetKeyStreamSize());
}

// Drops the reported saving; a test that needs the percentage calls the constructor itself.
MvCompressedAnimCurve Compress(const MvAnimCurve& curve, uint32_t aggressiveness = 50)
{
    int32_t percent = 0;
    return MvCompressedAnimCurve(curve, 24.0f, aggressiveness, percent);
}

}  // namespace

TEST(CompressedAnimCurve, ZeroValuedKeysStoreNoValueBytes)
{
    MvScopedAnimationRuntime runtime;
    const MvCompressedAnimCurve compressed =
        Compress(MakeCurve({MvAnimKey(0, 0, 0, 0), MvAnimKey(0.5f, 0, 0, 0), MvAnimKey(1, 0, 0, 0)}));
    // With all values equal the range would have no width, so the maximum is lifted to minimum +
    // 1.
    EXPECT_EQ(compressed.GetMinValue(), 0.0f);
    EXPECT_EQ(compressed.GetMaxValue(), 1.0f);
    EXPECT_TRUE(MvTesting::HasLine(runtime.capture(), 
        "Curve \"Jaw\": detected compression parameters min_value == max_value [0.000000]; setting max_value = "
        "min_value + 1.0 [1.000000]",
        3));
    // Frame deltas of 12 at 24 frames per second; the middle key keeps its
    // equal (zero) slopes flag.
    const std::vector<uint8_t> expected = {0x00, 0x00, 0x02, 0x0C, 0x00, 0x0C, 0xFF};
    EXPECT_EQ(StreamOf(compressed), expected);
}

TEST(CompressedAnimCurve, LongGapsGetCorrectiveKeys)
{
    MvScopedAnimationRuntime runtime;
    const MvCompressedAnimCurve compressed = Compress(MakeCurve({MvAnimKey(0, 0.2f, 0, 0), MvAnimKey(20, 0.8f, 0, 0)}));
    const MvArray<MvAnimKey> keys = compressed.Decompress(24.0f);
    // The gap of 20 s is 480 frames, and one step covers at most 255. An extra key is put at frame
    // 255, which is 10.625 s, and the remaining 225 frames fit in the next step.
    ASSERT_EQ(keys.Length(), 3u);
    EXPECT_FLOAT_EQ(keys[1].GetTime(), 255.0f / 24.0f);
    EXPECT_FLOAT_EQ(keys[2].GetTime(), 20.0f);
    float lo, hi;
    compressed.GetTimeRange(lo, hi, 24.0f);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_FLOAT_EQ(hi, 20.0f);
}

TEST(CompressedAnimCurve, SameFrameKeysMergeWithinEpsilon)
{
    MvScopedAnimationRuntime runtime;
    // At 24 frames per second, 1 s is frame 24 and 1.01 s is 24.24, so both keys land on frame 24.
    // Their values differ by 0.1, more than the 0.05 that may be merged.
    const MvAnimCurve far = MakeCurve({MvAnimKey(0, 0.5f, 0, 0), MvAnimKey(1, 0.5f, 0, 0), MvAnimKey(1.01f, 0.6f, 0, 0),
                                       MvAnimKey(2, 0.5f, 0, 0)});
    EXPECT_FALSE(MvCompressedAnimCurve::CanCompress(far, 24.0f, 50));
    EXPECT_TRUE(MvTesting::HasLine(runtime.capture(), 
        "failed: cannot merge keys on the same frame [frame=24 value_delta=0.100000 KEY_MERGE_EPSILON=0.050000 "
        "first_key_index=1 last_key_index=2]",
        3));

    const MvAnimCurve near = MakeCurve({MvAnimKey(0, 0.5f, 0, 0), MvAnimKey(1, 0.5f, 0, 0),
                                        MvAnimKey(1.01f, 0.51f, 0, 0), MvAnimKey(2, 0.5f, 0, 0)});
    EXPECT_TRUE(MvCompressedAnimCurve::CanCompress(near, 24.0f, 50));
    // Here the two values differ by only 0.01, so the pair becomes one key and four keys come back
    // as three.
    EXPECT_EQ(Compress(near).Decompress(24.0f).Length(), 3u);

    // A wide value range cannot keep 8-bit values within the tolerance.
    const MvAnimCurve wide = MakeCurve({MvAnimKey(0, 0, 0, 0), MvAnimKey(1, 1000, 0, 0), MvAnimKey(2, 1.0f, 0, 0)});
    EXPECT_FALSE(MvCompressedAnimCurve::CanCompress(wide, 24.0f, 0));
}

TEST(CompressedAnimCurve, ValueBytesSpanTheRange)
{
    MvScopedAnimationRuntime runtime;
    struct Case
    {
        float max;
        // For 5 this is the next float above it. The comparison is exact, so even a reordering of
        // the decoding arithmetic that changes the rounding shows up here.
        float decodedMax;
    } cases[] = {{1.0f, 1.0f}, {5.0f, 5.0000005f}};
    for (const Case& c : cases)
    {
        const MvCompressedAnimCurve compressed =
            Compress(MakeCurve({MvAnimKey(0, 0, 0, 0), MvAnimKey(1, c.max, 0, 0)}));
        const MvArray<MvAnimKey> keys = compressed.Decompress(24.0f);
        EXPECT_EQ(keys[0].GetValue(), 0.0f);  // no value byte
        EXPECT_EQ(keys[1].GetValue(), c.decodedMax);
    }
    // A non-zero value at min value is byte 0 and decodes to min value.
    const MvCompressedAnimCurve offset = Compress(MakeCurve({MvAnimKey(0, 0.25f, 0, 0), MvAnimKey(1, 0.75f, 0, 0)}));
    EXPECT_EQ(offset.Decompress(24.0f)[0].GetValue(), 0.25f);
}

TEST(CompressedAnimCurve, SlopesAreQuantisedPerSegment)
{
    MvScopedAnimationRuntime runtime;
    // The slope into the first key and the slope out of the last one belong to no segment. They
    // are not stored and come back as 0, whatever was given (3 and 5 here).
    const MvCompressedAnimCurve compressed =
        Compress(MakeCurve({MvAnimKey(0, 0.1f, 3, 0.4f), MvAnimKey(1, 0.6f, 0.7f, 0.7f), MvAnimKey(2, 0.2f, 0.4f, 5)}));
    const std::vector<uint8_t> stream = StreamOf(compressed);
    // The first record takes these 4 bytes, so the index firstSize is the first byte of the second
    // record, where its flags are.
    const uint32_t firstSize = 2 + 1 + 1;  // value byte and an 8-bit outgoing slope
    ASSERT_GT(stream.size(), firstSize);
    EXPECT_EQ(stream[firstSize] & 0x02, 0x02);  // equal slopes stored once

    const MvArray<MvAnimKey> keys = compressed.Decompress(24.0f);
    ASSERT_EQ(keys.Length(), 3u);
    EXPECT_EQ(keys[0].GetSlopeIn(), 0.0f);
    EXPECT_EQ(keys[2].GetSlopeOut(), 0.0f);
    EXPECT_EQ(keys[1].GetSlopeIn(), keys[1].GetSlopeOut());
    EXPECT_NEAR(keys[1].GetSlopeIn(), 0.7f, 0.02f);
    EXPECT_NEAR(keys[0].GetSlopeOut(), 0.4f, 0.02f);

    // With 8 bits a slope of zero need not decode to exactly zero, hence the tolerance.
    const MvQuantizedSlope zero = MvQuantizeSlope(0.0f, 8);
    EXPECT_NEAR(zero.decoded, 0.0f, 0.01f);
    // With 32 bits the slope has to come back without any loss, so this is compared exactly.
    const MvQuantizedSlope raw = MvQuantizeSlope(123.5f, 32);
    EXPECT_EQ(raw.decoded, 123.5f);
}

TEST(CompressedAnimCurve, EvaluationFollowsThePlainCurve)
{
    MvScopedAnimationRuntime runtime(3);
    // Keys 1/12 s apart are exactly two frames apart at 24 frames per second, so moving keys to
    // whole frames adds no error of its own. The last key is at about 9.92 s.
    const MvAnimCurve curve = MvTesting::MakeWavyCurve("Wave", 120, 1.0f / 12.0f);
    const MvCompressedAnimCurve compressed = Compress(curve, 0);
    MvCompressedAnimCurveCache cache;
    float worst = 0.0f;
    // Runs from before the first key to beyond the last, with one cache moving forward as in
    // playback.
    for (float t = -1.0f; t < 11.0f; t += 1.0f / 60.0f)
        worst = std::fmax(worst, std::fabs(compressed.Evaluate(t, 24.0f, cache) - curve.Evaluate(t)));
    EXPECT_LT(worst, 0.01f);

    // Ends, and a jump back gives what a fresh cache gives.
    MvCompressedAnimCurveCache ends;
    EXPECT_EQ(compressed.Evaluate(-5.0f, 24.0f, ends), compressed.Decompress(24.0f)[0].GetValue());
    EXPECT_EQ(compressed.Evaluate(100.0f, 24.0f, ends), compressed.Decompress(24.0f).Back().GetValue());
    MvCompressedAnimCurveCache sweep;
    compressed.Evaluate(7.3f, 24.0f, sweep);
    // Both times lie between source keys 87 and 88 (7.25 s and 7.33 s), so the second call should
    // find its segment already in the cache and leave the pointer where it is.
    const uint8_t* record = sweep.nextRecord;
    compressed.Evaluate(7.31f, 24.0f, sweep);
    EXPECT_EQ(sweep.nextRecord, record);  // same segment, no walk
    MvCompressedAnimCurveCache fresh;
    // The time 2.2 lies behind the cached position. The cache has to start over from the beginning
    // of the stream, or the value would come from a wrong segment.
    EXPECT_EQ(compressed.Evaluate(2.2f, 24.0f, sweep), compressed.Evaluate(2.2f, 24.0f, fresh));

    MvCompressedAnimCurveCache infinite;
    // No key is reached at an infinite time, so the walk must stop at the end of the stream and
    // hold the last value.
    EXPECT_EQ(compressed.Evaluate(std::numeric_limits<float>::infinity(), 24.0f, infinite),
              compressed.Decompress(24.0f).Back().GetValue());
    MvCompressedAnimCurveCache nanCache;
    // NaN makes every ordered comparison false, so which end is chosen depends on how the time
    // checks are written. Turning a condition around can change this result.
    EXPECT_EQ(compressed.Evaluate(std::numeric_limits<float>::quiet_NaN(), 24.0f, nanCache),
              compressed.Decompress(24.0f)[0].GetValue());
}

TEST(CompressedAnimCurve, ReportsSavingsAndGrowth)
{
    MvScopedAnimationRuntime runtime;
    int32_t percent = 0;
    const MvCompressedAnimCurve big(MvTesting::MakeWavyCurve("Wave", 100, 0.1f), 24.0f, 50, percent);
    EXPECT_GT(percent, 50);
    // The saving is measured against 2000 bytes for these 100 keys. A stream of 600 bytes would be
    // 30 percent of that and report 100 - 30 = 70.
    EXPECT_EQ(percent, 100 - static_cast<int32_t>(std::lround(100.0 * big.GetKeyStreamSize() / 2000.0)));

    const MvCompressedAnimCurve copy(big);
    EXPECT_EQ(StreamOf(copy), StreamOf(big));
    MvCompressedAnimCurve assigned;
    assigned = big;
    EXPECT_EQ(StreamOf(assigned), StreamOf(big));
}

namespace {

// Writes a compressed curve with a stream given byte for byte (stored
// length given separately, so damaged forms can be made).
class StreamWriter : public MvNamedObject
{
public:
    StreamWriter(std::vector<uint8_t> bytes, uint32_t storedLength) : m_bytes(std::move(bytes)), m_length(storedLength)
    {
        SetName("Jaw");
    }

    // Writes the fields of a version 0 curve under the real class name, so MvCompressedAnimCurve
    // can load the result. The length precedes the bytes and is not checked against them.
    void Serialize(MvArchive& archive) override
    {
        MvNamedObject::Serialize(archive);
        archive.SerializeClassVersion("MvCompressedAnimCurve", true, 0);
        float minValue = 0.0f, maxValue = 1.0f;
        // At 24 frames per second, start frame 24 puts the first key at 1 s.
        int32_t startFrame = 24;
        archive << minValue << maxValue << startFrame << m_length;
        archive.SerializeBytes(m_bytes.data(), static_cast<uint32_t>(m_bytes.size()));
    }

private:
    std::vector<uint8_t> m_bytes;
    uint32_t m_length;
};

// Two keys: a value byte and a 16-bit slope out (0x1234 in memory order),
// then a key with a 16-bit slope in.
const std::vector<uint8_t> kSixteenBitStream = {0x21, 0x00, 0x80, 0x34, 0x12, 0x09, 0x18, 0xFF, 0x34, 0x12, 0xFF};

// Returns the offset of the first match, or npos if there is none. Adding the pattern's size to i,
// instead of subtracting it from the buffer's size, keeps a buffer shorter than the pattern from
// wrapping round to a huge unsigned limit.
size_t Find(const MvTesting::MvSavedBytes& saved, const std::vector<uint8_t>& pattern)
{
    const std::vector<uint8_t> bytes(saved.Bytes(), saved.Bytes() + saved.size);
    for (size_t i = 0; i + pattern.size() <= bytes.size(); ++i)
        if (std::equal(pattern.begin(), pattern.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i)))
            return i;
    return std::string::npos;
}

}  // namespace

TEST(CompressedAnimCurveArchive, SlopeFieldsFollowTheByteOrder)
{
    MvScopedAnimationRuntime runtime;
    StreamWriter writer(kSixteenBitStream, static_cast<uint32_t>(kSixteenBitStream.size()));
    MvCompressedAnimCurve loaded;
    ASSERT_EQ(MvTesting::RoundTrip(writer, loaded), 0);
    EXPECT_EQ(StreamOf(loaded), kSixteenBitStream);
    const MvArray<MvAnimKey> keys = loaded.Decompress(24.0f);
    ASSERT_EQ(keys.Length(), 2u);
    EXPECT_EQ(keys[0].GetTime(), 1.0f);
    EXPECT_EQ(keys[0].GetSlopeOut(), keys[1].GetSlopeIn());

    // The same curve is saved in both byte orders. Only the two bytes of the slope may trade
    // places; the single-byte fields before them stay as they are, so swapping the stream as a
    // whole would be wrong.
    MvTesting::MvSavedBytes little, big;
    MvTesting::Save(loaded, little, 0);
    MvTesting::Save(loaded, big, 1);
    EXPECT_NE(Find(little, {0x21, 0x00, 0x80, 0x34, 0x12}), std::string::npos);
    EXPECT_NE(Find(big, {0x21, 0x00, 0x80, 0x12, 0x34}), std::string::npos);
    MvCompressedAnimCurve fromBig;
    ASSERT_EQ(MvTesting::Load(fromBig, big), 0);
    // Loading turns the slope back, so the stream in memory is the same whichever order the file
    // used.
    EXPECT_EQ(StreamOf(fromBig), kSixteenBitStream);
}

TEST(CompressedAnimCurveArchive, RefusesStreamsThatLeaveTheirBlock)
{
    MvScopedAnimationRuntime runtime(1);
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        // Equal to the number of bytes in each case, so the refusal comes from what the stream
        // says and not from an archive that ends too early.
        uint32_t length;
    } cases[] = {
        {"empty block", {}, 0},
        {"record past the end", {0x00, 0x00, 0x0C}, 3},
        {"no terminator", {0x00, 0x00, 0x01, 0x05, 0x20}, 5},
        {"bytes after the terminator", {0x00, 0x00, 0xFF, 0x00, 0x00}, 5},
    };
    for (const Case& c : cases)
    {
        StreamWriter writer(c.bytes, c.length);
        MvCompressedAnimCurve loaded;
        EXPECT_EQ(MvTesting::RoundTrip(writer, loaded), MV_ERROR_INVALID_ARCHIVE) << c.what;
    }
    // A compressed curve made here always round-trips.
    MvCompressedAnimCurve made = Compress(MvTesting::MakeWavyCurve("Wave", 50, 0.1f));
    MvCompressedAnimCurve loaded;
    ASSERT_EQ(MvTesting::RoundTrip(made, loaded, 1), 0);
    EXPECT_EQ(StreamOf(loaded), StreamOf(made));
    // The start frame is stored beside the stream, so equal streams alone would not show that it
    // survived.
    EXPECT_EQ(loaded.GetStartFrame(), made.GetStartFrame());
}

// Keys out of time order (SetKeys takes them so): compressing would change
// the curve, so it is refused; a compressor made anyway works on the keys
// sorted by time instead of inserting corrective keys for ever.
TEST(CompressedAnimCurve, CurvesOutOfTimeOrderAreNotCompressed)
{
    MvScopedAnimationRuntime runtime;
    MvAnimCurve curve;
    curve.SetName("Jaw");
    // Each key is four floats: time, value, slope in, slope out. The 40 floats make 10 keys, and
    // SetKeys is given the number of keys.
    const float records[] = {1.09f, 0, 0, 0, 6.62f, 1, 0, 0, -0.29f, 0, 0, 0, 7.79f, 1, 0, 0, 3.1f,  0, 0, 0,
                             7.45f, 1, 0, 0, -1.72f, 0, 0, 0, 4.75f, 1, 0, 0, 5.32f, 0, 0, 0, 5.84f, 1, 0, 0};
    ASSERT_TRUE(curve.SetKeys(records, 10));
    EXPECT_FALSE(MvCompressedAnimCurve::CanCompress(curve, 60.0f, 50));
    EXPECT_TRUE(MvTesting::HasLine(runtime.capture(), "failed: the keys are not in time order", Logging::Warning));

    int32_t percent = 0;
    // The constructor does not depend on CanCompress having agreed. It has to finish on this curve
    // as well and give a stream that can be evaluated.
    const MvCompressedAnimCurve compressed(curve, 60.0f, 50, percent);
    MvCompressedAnimCurveCache cache;
    // The keys run from -1.72 to 7.79, so the sweep also covers times before the first and after
    // the last.
    for (float t = -2.0f; t < 9.0f; t += 0.05f)
        EXPECT_TRUE(std::isfinite(compressed.Evaluate(t, 60.0f, cache))) << t;
    // The keys sorted by time: the last one (7.79 s) holds 1 from there on.
    EXPECT_NEAR(compressed.Evaluate(8.0f, 60.0f, cache), 1.0f, 0.01f);
}
