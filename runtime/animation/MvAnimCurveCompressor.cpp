/*
 * Turns an editable curve into a byte stream of frame-quantised key records. The constructor takes
 * a private copy of the curve; BuildKeys must run before EncodeKeyStream, because it rounds the
 * copy's keys to frames, adds or merges keys and fixes the value range the records are scaled to.
 * EncodeKeyStream then picks slope precisions segment by segment, comparing the shape under exact
 * and quantised slopes, and has each key append its record. The keys carry the state between these
 * stages: exact slopes, chosen precisions and the codes to be written.
 */
#include "runtime/animation/MvAnimCurveCompressor.h"

#include <cmath>
#include <cstring>

#include "runtime/animation/MvCompressedKeyStream.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kKeyMergeEpsilon = 0.05f;

// Same polynomial as MvAnimCurve::EvaluateSegment, with m0 and m1 already multiplied by the
// segment length. s = 0 gives y0 and s = 1 gives y1 whatever the tangents, so quantised slopes
// bend a segment but leave its ends in place.
float Hermite(float y0, float y1, float m0, float m1, float s)
{
    return y0 + s * (m0 + s * ((3.0f * (y1 - y0) - 2.0f * m0 - m1) + s * (2.0f * (y0 - y1) + m0 + m1)));
}

uint32_t FloatBits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

// Size code of a slope precision; -1 for an unknown precision.
int32_t PrecisionSizeCode(int32_t precision)
{
    // The code takes two bits of the flags byte, at bit 2 for the first slope field and at bit 4
    // for the second. An incoming slope of 16 bits with an outgoing one of 8 gives (2 << 2) | (1
    // << 4) = 24.
    switch (precision)
    {
    case 0:
        return 0;
    case 8:
        return 1;
    case 16:
        return 2;
    case 32:
        return 3;
    default:
        return -1;
    }
}

void AppendField(MvArray<uint8_t>& stream, int32_t precision, uint32_t code)
{
    // Precision 0 matches no branch, so a dropped slope costs no bytes. The wider codes go out in
    // the machine's own byte order, because memcpy copies them as they lie in memory.
    if (precision == 8)
    {
        stream.PushBack(static_cast<uint8_t>(code));
    }
    else if (precision == 16)
    {
        const uint16_t half = static_cast<uint16_t>(code);
        uint8_t bytes[2];
        std::memcpy(bytes, &half, 2);
        stream.PushBack(bytes[0]);
        stream.PushBack(bytes[1]);
    }
    else if (precision == 32)
    {
        uint8_t bytes[4];
        std::memcpy(bytes, &code, 4);
        for (uint8_t byte : bytes)
            stream.PushBack(byte);
    }
}

}  // namespace

int32_t MvTimeToFrame(float time, float frameRate)
{
    // Merging and frame deltas both work on this rounded frame. At 30 frames per second, keys at
    // 0.49 s (14.7) and 0.51 s (15.3) both land on frame 15 and become one key.
    return MvRoundToInt(time * frameRate);
}

MvQuantizedSlope MvQuantizeSlope(float slope, int32_t precision)
{
    if (precision == 32)
        return {FloatBits(slope), slope};
    // Precision 0 ends here too: a dropped slope counts as 0 when the segment is tested.
    if (precision != 8 && precision != 16)
        return {0, 0.0f};
    const uint32_t levels = precision == 8 ? 255u : 65535u;
    // Squeezes an unbounded slope into -1..1, which leaves the finest steps for gentle slopes: 0
    // stays 0, 1 becomes about 0.707 and 10 about 0.995.
    const float d = slope / std::sqrt(slope * slope + 1.0f);
    const float scaled = ((d + MvKeyStream::kSlopeOffset) / MvKeyStream::kSlopeScale) * static_cast<float>(levels + 1);
    // NaN and the rounding just below -1 give code 0.
    uint32_t code = 0;
    if (scaled >= 1.0f)
        code = scaled >= static_cast<float>(levels) ? levels : static_cast<uint32_t>(scaled);
    // Decoding through the key stream's own functions makes the error measured in
    // TestSegmentPrecision the one the stored code really produces.
    const float decoded = precision == 8 ? MvKeyStream::DecodeSlope8(static_cast<uint8_t>(code))
                                         : MvKeyStream::DecodeSlope16(static_cast<uint16_t>(code));
    return {code, decoded};
}

MvCompressionKey::MvCompressionKey()
    : slopeIn(0.0f), slopeInPrecision(0), slopeInCode(0), slopeOut(0.0f), slopeOutPrecision(0), slopeOutCode(0),
      frameDelta(0), hasValue(false), slopesEqual(true), frame(0)
{
}

MvCompressionKey::MvCompressionKey(const MvAnimKey& source) : MvCompressionKey()
{
    // The copy alone would leave hasValue, the precisions, the codes and slopesEqual at their
    // defaults; the setters derive them from the source key.
    key = source;
    SetValue(source.GetValue());
    SetSlopeIn(source.GetSlopeIn());
    SetSlopeOut(source.GetSlopeOut());
}

void MvCompressionKey::SetValue(float value)
{
    key.SetValue(value);
    // A value of exactly 0 is left out of the record, which saves its byte and keeps it clear of
    // the rounding to the value range.
    hasValue = value != 0.0f;
}

void MvCompressionKey::SetSlopeIn(float slope)
{
    slopeIn = slope;
    key.SetSlopeIn(slope);
    // A slope starts as its raw 32-bit float, or with no field when it is 0. Setting a slope
    // therefore discards a precision and code chosen earlier.
    slopeInPrecision = slope != 0.0f ? 32 : 0;
    slopeInCode = FloatBits(slope);
    slopesEqual = slopeIn == slopeOut;
}

void MvCompressionKey::SetSlopeOut(float slope)
{
    slopeOut = slope;
    key.SetSlopeOut(slope);
    slopeOutPrecision = slope != 0.0f ? 32 : 0;
    slopeOutCode = FloatBits(slope);
    slopesEqual = slopeIn == slopeOut;
}

void MvCompressionKey::SetSlopeInPrecision(int32_t precision)
{
    // Changes only the precision: the caller must store a code of the same width, since Encode
    // writes the two together. Once slopesEqual is cleared here, a later non-zero precision does
    // not set it again; only the slope setters do.
    slopeInPrecision = precision;
    if (precision == 0)
        slopesEqual = false;
}

void MvCompressionKey::SetSlopeOutPrecision(int32_t precision)
{
    slopeOutPrecision = precision;
    if (precision == 0)
        slopesEqual = false;
}

void MvCompressionKey::Encode(MvArray<uint8_t>& stream, float minValue, float maxValue) const
{
    uint8_t flags = hasValue ? MvKeyStream::kHasValue : 0;
    int32_t precision1 = slopeInPrecision;
    uint32_t code1 = slopeInCode;
    if (slopesEqual)
    {
        flags |= MvKeyStream::kSlopesEqual;
        // Equal slopes share one field, yet each side had its precision chosen for a different
        // segment. The wider one is written: incoming 8 and outgoing 16 bits give a single 16-bit
        // field.
        if (slopeOutPrecision > slopeInPrecision)
        {
            precision1 = slopeOutPrecision;
            code1 = slopeOutCode;
        }
    }
    const int32_t sizeCode1 = PrecisionSizeCode(precision1);
    if (sizeCode1 < 0)
        MV_LOG(Logging::Panic) << "Unknown [incoming] slope precision: " << precision1;
    else
        flags |= static_cast<uint8_t>(sizeCode1 << 2);
    int32_t sizeCode2 = 0;
    if (!slopesEqual)
    {
        sizeCode2 = PrecisionSizeCode(slopeOutPrecision);
        if (sizeCode2 < 0)
            MV_LOG(Logging::Panic) << "Unknown [outgoing] slope precision: " << slopeOutPrecision;
        else
            flags |= static_cast<uint8_t>(sizeCode2 << 4);
    }

    stream.PushBack(flags);
    stream.PushBack(frameDelta);
    if (hasValue)
    {
        // 256 here against 255 in decoding: the top of the range stays in byte 255.
        const float scaled = 256.0f * (key.GetValue() - minValue) / (maxValue - minValue);
        // Needs maxValue above minValue, which BuildKeys ensures. In a range of 0 to 2, the value
        // 0.5 scales to 64 and is stored as 64, while 2 scales to 256 and is held at 255.
        uint32_t byte = 0;
        if (scaled >= 1.0f)
            byte = scaled >= 255.0f ? 255u : static_cast<uint32_t>(scaled);
        stream.PushBack(static_cast<uint8_t>(byte));
    }
    // An unknown precision set no size bits above, so its field is skipped as well and the
    // record's length still agrees with its flags.
    if (sizeCode1 >= 0)
        AppendField(stream, precision1, code1);
    if (!slopesEqual && sizeCode2 >= 0)
        AppendField(stream, slopeOutPrecision, slopeOutCode);
}

MvAnimCurveCompressor::MvAnimCurveCompressor(const MvAnimCurve& source, float frameRate, uint32_t aggressiveness)
    : m_curve(source), m_name(source.GetName()), m_minValue(0.0f), m_maxValue(0.0f), m_frameRate(frameRate),
      m_startFrame(0), m_aggressiveness(50), m_tolerance(0.275f)
{
    // Replaces the initial aggressiveness and tolerance with those of the argument.
    SetAggressiveness(aggressiveness);
    // Frame deltas and corrective keys need keys in time order: a curve that
    // holds them otherwise is compressed as its keys sorted by time.
    if (!m_curve.AreKeysInTimeOrder())
    {
        MvAnimCurve sorted;
        sorted.SetName(source.GetName());
        for (uint32_t i = 0; i < source.GetNumKeys(); ++i)
            sorted.InsertKey(source.GetKey(i));
        m_curve = sorted;
    }
}

void MvAnimCurveCompressor::SetAggressiveness(uint32_t aggressiveness)
{
    m_aggressiveness = aggressiveness;
    // Largest value error a segment may show: 0 gives 0.05, 50 gives 0.275 and 100 gives 0.5.
    // There is no upper clamp, so 200 gives 0.95. It is read while slope precisions are chosen, so
    // a change must come before EncodeKeyStream.
    m_tolerance = 0.05f + 0.45f * (static_cast<float>(aggressiveness) / 100.0f);
}

void MvAnimCurveCompressor::BuildKeys()
{
    m_keys.Clear();
    // An empty curve leaves no keys, and EncodeKeyStream then yields the terminator alone. Range
    // and start frame keep their earlier values.
    if (m_curve.GetNumKeys() == 0)
        return;
    m_startFrame = MvTimeToFrame(m_curve.GetKey(0).GetTime(), m_frameRate);
    m_minValue = m_maxValue = m_curve.GetKey(0).GetValue();

    // The key count is read again on each pass because the loop inserts keys. A corrective key
    // lands at index i, so the next pass measures from it to the key it was put before. Keys at
    // frames 0 and 600 gain one at 255 and one at 510, which leaves a last delta of 90.
    for (uint32_t i = 1; i < m_curve.GetNumKeys(); ++i)
    {
        m_minValue = MvMin(m_minValue, m_curve.GetKey(i).GetValue());
        m_maxValue = MvMax(m_maxValue, m_curve.GetKey(i).GetValue());
        const int32_t previous = MvTimeToFrame(m_curve.GetKey(i - 1).GetTime(), m_frameRate);
        const int32_t current = MvTimeToFrame(m_curve.GetKey(i).GetTime(), m_frameRate);
        // Subtracted in 64 bits, since two frames near opposite ends of the int32_t range would
        // overflow.
        if (static_cast<int64_t>(current) - previous <= 255)
            continue;
        const float frame = static_cast<float>(static_cast<int64_t>(previous) + 255);
        const float time = frame / m_frameRate;
        // Far from frame 0 the float time may not advance the frame; a key
        // there would repeat forever.
        if (MvTimeToFrame(time, m_frameRate) <= previous)
            continue;
        // Sampled before the insertion, while the segment still has its old shape. The zero slopes
        // passed below are replaced, because computeSlopes makes InsertKey derive both from that
        // shape.
        const float value = m_curve.Evaluate(time);
        m_curve.InsertKey(MvAnimKey(time, value, 0.0f, 0.0f), true);
        // A Hermite segment can swing beyond the values of its two keys, so a sampled value may
        // widen the range.
        m_minValue = MvMin(m_minValue, value);
        m_maxValue = MvMax(m_maxValue, value);
        MV_LOG(Logging::Verbose) << "Curve \"" << m_name.GetAsCstr() << "\": "
                                 << "key time delta compression would overflow 8 bits; inserted corrective key at frame "
                                 << frame << " (time " << time << "s)";
    }

    // Encode divides by the width of the range. A curve that is flat at 0.3 gets the range 0.3 to
    // 1.3, and its keys are stored as byte 0.
    if (m_maxValue == m_minValue)
    {
        m_maxValue = m_minValue + 1.0f;
        MV_LOG(Logging::Warning) << "Curve \"" << m_name.GetAsCstr() << "\": "
                                 << "detected compression parameters min_value == max_value [" << m_minValue
                                 << "]; setting max_value = min_value + 1.0 [" << m_maxValue << "]";
    }
    MV_LOG(Logging::Verbose) << "Curve \"" << m_name.GetAsCstr() << "\": "
                             << "using compression parameters min_value=" << m_minValue
                             << "  max_value=" << m_maxValue << "  start_frame=" << m_startFrame
                             << "  frame_rate=" << m_frameRate
                             << " aggressiveness=" << m_aggressiveness;

    const uint32_t count = m_curve.GetNumKeys();
    m_keys.Reserve(count);
    int32_t previousFrame = 0;
    uint32_t i = 0;
    while (i < count)
    {
        const int32_t frame = MvTimeToFrame(m_curve.GetKey(i).GetTime(), m_frameRate);
        const uint8_t delta =
            i == 0 ? 0 : static_cast<uint8_t>((static_cast<int64_t>(frame) - previousFrame) & 0xFF);
        // Extends the run over all following keys that round to this frame, so that no two output
        // keys share one.
        uint32_t last = i;
        while (last + 1 < count && MvTimeToFrame(m_curve.GetKey(last + 1).GetTime(), m_frameRate) == frame)
            ++last;
        if (last == i)
        {
            MvCompressionKey key(m_curve.GetKey(i));
            key.frameDelta = delta;
            key.frame = frame;
            m_keys.PushBack(key);
        }
        else
        {
            AddMergedRun(i, last, delta);
        }
        previousFrame = frame;
        i = last + 1;
    }
}

void MvAnimCurveCompressor::AddMergedRun(uint32_t first, uint32_t last, uint8_t delta)
{
    // Only the ends of the run count: keys between them contribute neither value nor slope.
    const MvAnimKey& s = m_curve.GetKey(first);
    const MvAnimKey& r = m_curve.GetKey(last);
    const int32_t frame = MvTimeToFrame(s.GetTime(), m_frameRate);
    const float valueDelta = MvAbs(s.GetValue() - r.GetValue());
    if (valueDelta > kKeyMergeEpsilon)
        MV_LOG(Logging::Panic) << "Curve \"" << m_name.GetAsCstr()
                               << "\": merging keys outside KEY_MERGE_EPSILON on the same frame [frame=" << frame
                               << " value_delta=" << valueDelta << " KEY_MERGE_EPSILON=" << kKeyMergeEpsilon
                               << " first_key_index=" << first << " last_key_index=" << last
                               << "] -- the compressed curve is now incorrect! was MvCompressedAnimCurve::CanCompress() called first?";

    // Tested before the start of the curve, so a run that covers the whole curve is treated as its
    // end: last value, first key's incoming slope and no outgoing slope.
    const bool reachesEnd = last + 1 == m_curve.GetNumKeys();
    MvCompressionKey merged;
    const char* kind;
    int32_t loggedFrame = frame;
    if (reachesEnd)
    {
        merged = MvCompressionKey(r);
        merged.SetSlopeIn(s.GetSlopeIn());
        merged.SetSlopeOut(0.0f);
        kind = "\": merged keys onto the last frame of the curve [frame=";
    }
    else if (first == 0)
    {
        merged = MvCompressionKey(s);
        merged.SetSlopeIn(0.0f);
        merged.SetSlopeOut(r.GetSlopeOut());
        kind = "\": merged keys onto the first frame of the curve [frame=";
        loggedFrame = 0;
    }
    else
    {
        merged = MvCompressionKey(r);
        // The mean of the two ends, except that a zero on either side wins and keeps the value
        // byte out of the record: 0.50 and 0.54 give 0.52, but 0 and 0.04 give 0. The incoming
        // segment ends at the first key and the outgoing one starts at the last, hence the slopes
        // below.
        const float value =
            (s.GetValue() == 0.0f || r.GetValue() == 0.0f) ? 0.0f : (s.GetValue() + r.GetValue()) / 2.0f;
        merged.SetValue(value);
        merged.SetSlopeIn(s.GetSlopeIn());
        merged.SetSlopeOut(r.GetSlopeOut());
        kind = "\": merged keys [frame=";
    }
    merged.frameDelta = delta;
    merged.frame = frame;
    MV_LOG(Logging::Verbose) << "Curve \"" << m_name.GetAsCstr() << kind << loggedFrame
                             << " first_key_index=" << first << " last_key_index=" << last << " merged_key <v="
                             << merged.key.GetValue() << " si=" << merged.slopeIn << " so=" << merged.slopeOut
                             << ">]";
    m_keys.PushBack(merged);
}

bool MvAnimCurveCompressor::TestSegmentPrecision(MvCompressionKey& left, MvCompressionKey& right,
                                                 int32_t leftPrecision, int32_t rightPrecision)
{
    // A zero slope needs no field whatever precision is on trial.
    if (left.slopeOut == 0.0f)
        leftPrecision = 0;
    if (right.slopeIn == 0.0f)
        rightPrecision = 0;
    // The trial is written into the keys themselves, so after a pass they already hold the
    // precisions and codes to encode. A failed trial leaves its values behind for the next one to
    // overwrite.
    left.SetSlopeOutPrecision(leftPrecision);
    right.SetSlopeInPrecision(rightPrecision);
    const MvQuantizedSlope leftSlope = MvQuantizeSlope(left.slopeOut, leftPrecision);
    const MvQuantizedSlope rightSlope = MvQuantizeSlope(right.slopeIn, rightPrecision);
    left.slopeOutCode = leftSlope.code;
    right.slopeInCode = rightSlope.code;

    const int32_t fa = left.frame;
    const int32_t fb = right.frame;
    if (fb < fa)
        return true;
    // The segment is measured in frames, tangents included.
    const float length = static_cast<float>(static_cast<int64_t>(fb) - fa);
    const float y0 = left.key.GetValue();
    const float y1 = right.key.GetValue();
    const float m0 = left.slopeOut * length;
    const float m1 = right.slopeIn * length;
    // A slope error grows with the segment length. An error of 0.1 in the left slope alone peaks
    // at 4/27 of 0.1 times the length: about 0.22 over 15 frames, within a tolerance of 0.275, but
    // about 0.44 over 30 frames, which fails.
    const float q0 = leftSlope.decoded * length;
    const float q1 = rightSlope.decoded * length;
    const float step = 1.0f / m_frameRate;
    const float start = static_cast<float>(fa);
    const float end = static_cast<float>(fb);
    for (float f = start; f <= end; f += step)
    {
        const float s = (f - start) / length;
        if (MvAbs(Hermite(y0, y1, m0, m1, s) - Hermite(y0, y1, q0, q1, s)) > m_tolerance)
            return false;
        // Far from frame 0 the step is lost in float rounding and the loop would never end. At 30
        // frames per second that happens from frame 1048576, where neighbouring floats are 0.125
        // apart.
        if (f + step == f)
            break;
    }
    return true;
}

void MvAnimCurveCompressor::ChooseSegmentPrecision(MvCompressionKey& left, MvCompressionKey& right)
{
    // With both slopes 0 the segment needs no slope fields, and returning here also leaves
    // slopesEqual as it was.
    if (left.slopeOutPrecision == 0 && right.slopeInPrecision == 0)
        return;
    // Ordered by total size, from 16 to 48 bits, so the first pair that passes is a cheapest one.
    static constexpr int32_t kTrials[8][2] = {{8, 8},  {8, 16},  {16, 8},  {16, 16},
                                              {8, 32}, {32, 8}, {16, 32}, {32, 16}};
    bool passed = false;
    for (const auto& trial : kTrials)
        if (TestSegmentPrecision(left, right, trial[0], trial[1]))
        {
            passed = true;
            break;
        }
    if (!passed)
    {
        // Raw floats are exact and need no test. Both codes must be stored again, as the keys
        // still hold those of the last trial. A segment with one zero slope does not come this
        // far: (8, 32) or (32, 8) keeps its other slope exact and passes.
        left.SetSlopeOutPrecision(32);
        right.SetSlopeInPrecision(32);
        left.slopeOutCode = FloatBits(left.slopeOut);
        right.slopeInCode = FloatBits(right.slopeIn);
    }
    if (left.slopeOutPrecision == 32 || right.slopeInPrecision == 32)
        MV_LOG(Logging::Warning) << "Curve \"" << m_name.GetAsCstr() << "\": "
                                 << "using 32-bit precision for at least one segment slope; segment_start_slope_precision: "
                                 << left.slopeOutPrecision << "  segment_end_slope_precision: " << right.slopeInPrecision
                                 << " [source start time: " << left.key.GetTime()
                                 << " source end time: " << right.key.GetTime() << "]";
}

void MvAnimCurveCompressor::ChooseSlopePrecisions()
{
    // An inner key takes part in two segments, with its incoming slope as the right end of one and
    // its outgoing slope as the left end of the next, so the two choices do not disturb each
    // other.
    for (uint32_t i = 0; i + 1 < m_keys.Length(); ++i)
        ChooseSegmentPrecision(m_keys[i], m_keys[i + 1]);
    if (m_keys.IsEmpty())
        return;
    // No segment lies before the first key or after the last, so their outer slopes are dropped. A
    // lone key loses both.
    m_keys[0].SetSlopeInPrecision(0);
    m_keys.Back().SetSlopeOutPrecision(0);
}

MvArray<uint8_t> MvAnimCurveCompressor::EncodeKeyStream()
{
    ChooseSlopePrecisions();
    // Room for the largest records: flags, frame delta, value and two 4-byte slopes make 11 bytes
    // a key, plus the terminator. Two keys need at most 23.
    MvArray<uint8_t> stream(11 * m_keys.Length() + 1);
    for (const MvCompressionKey& key : m_keys)
        key.Encode(stream, m_minValue, m_maxValue);
    stream.PushBack(MvKeyStream::kTerminator);
    return stream;
}

MV_NAMESPACE_END
