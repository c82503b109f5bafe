/*
 * Holds an animation curve as a compact byte stream and evaluates it without unpacking it first.
 * Each record has a flag byte, a byte with the frame distance from the previous record, an
 * optional value byte and two slope fields whose sizes follow from the flags; a terminator byte
 * ends the stream. Since only distances are stored, readers walk from the start frame and add them
 * up, and Evaluate keeps its place in a cache supplied by the caller. CanCompress tells beforehand
 * whether a curve survives the loss of precision. The object owns its stream and copies it
 * whenever it is copied.
 */
#include "runtime/animation/MvCompressedAnimCurve.h"

#include <cstring>

#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimCurveCompressor.h"
#include "runtime/animation/MvCompressedKeyStream.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvCompressedAnimCurve, MvNamedObject, 0)

namespace {

constexpr float kKeyMergeEpsilon = 0.05f;
// Marks the end states of the evaluation cache: its negative as segment end means before the first
// key, and the value itself as segment start means after the last.
constexpr float kLargestFloat = 3.4028235e38f;

// One slope field through the primitive of its width (fields are unaligned).
void TransferField(MvArchive& archive, uint8_t* field, uint32_t size)
{
    if (size == 1)
    {
        archive.SerializeBytes(field, 1);
    }
    else if (size == 2)
    {
        uint16_t half;
        std::memcpy(&half, field, 2);
        archive << half;
        std::memcpy(field, &half, 2);
    }
    else if (size == 4)
    {
        uint32_t word;
        std::memcpy(&word, field, 4);
        archive << word;
        std::memcpy(field, &word, 4);
    }
}

}  // namespace

MvCompressedAnimCurve::MvCompressedAnimCurve()
    : m_minValue(0.0f), m_maxValue(0.0f), m_startFrame(0), m_keyStream(nullptr), m_keyStreamLength(0)
{
}

// Delegating to the default constructor sets the stream pointer to null first, which AdoptStream
// needs because it begins by freeing the old stream.
MvCompressedAnimCurve::MvCompressedAnimCurve(const MvAnimCurve& source, float frameRate, uint32_t aggressiveness,
                                             int32_t& percentSaved)
    : MvCompressedAnimCurve()
{
    SetName(source.GetName());
    const uint32_t keyCount = source.GetNumKeys();
    MV_LOG(Logging::Detail) << "Compressing curve \"" << GetNameAsCstr() << "\" with " << keyCount << " keys...";
    Logging::MvLogManager::Indent();

    MvAnimCurveCompressor compressor(source, frameRate, aggressiveness);
    // The keys must be built before the value range, start frame and stream are fetched, since all
    // of these describe the built keys.
    compressor.BuildKeys();
    m_minValue = compressor.GetMinValue();
    m_maxValue = compressor.GetMaxValue();
    m_startFrame = compressor.GetStartFrame();
    const MvArray<uint8_t> stream = compressor.EncodeKeyStream();
    AdoptStream(stream.GetData(), stream.Length());

    const uint32_t length = m_keyStreamLength;
    // The original is counted as 20 bytes per key. Ten keys make 200 bytes, so a stream of 50
    // bytes saves 75 percent, while one of 250 bytes gives -25 and triggers the warning below. A
    // curve without keys reports 0 and avoids the division.
    percentSaved = keyCount == 0 ? 0 : 100 - MvRoundToInt(100.0f * static_cast<float>(length) /
                                                          (20.0f * static_cast<float>(keyCount)));
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Detail) << "compression of curve \"" << GetNameAsCstr() << "\" complete. [compressed "
                            << keyCount << " keys -> original: " << 20 * keyCount << " bytes / compressed: " << length
                            << " bytes / " << percentSaved << "% compression]";
    if (percentSaved < 0)
        MV_LOG(Logging::Warning) << "compressed curve \"" << GetNameAsCstr() << "\" is " << -percentSaved
                                 << "% larger than the original curve";
}

// The stream members start out empty so that AdoptStream finds nothing to free; the copy then gets
// a buffer of its own.
MvCompressedAnimCurve::MvCompressedAnimCurve(const MvCompressedAnimCurve& other)
    : MvNamedObject(other), m_minValue(other.m_minValue), m_maxValue(other.m_maxValue),
      m_startFrame(other.m_startFrame), m_keyStream(nullptr), m_keyStreamLength(0)
{
    AdoptStream(other.m_keyStream, other.m_keyStreamLength);
}

MvCompressedAnimCurve& MvCompressedAnimCurve::operator=(const MvCompressedAnimCurve& other)
{
    // On self-assignment AdoptStream would free the very bytes it is about to copy.
    if (this != &other)
    {
        MvNamedObject::operator=(other);
        m_minValue = other.m_minValue;
        m_maxValue = other.m_maxValue;
        m_startFrame = other.m_startFrame;
        AdoptStream(other.m_keyStream, other.m_keyStreamLength);
    }
    return *this;
}

MvCompressedAnimCurve::~MvCompressedAnimCurve()
{
    FreeStream();
}

// MvFree is given the length as well, so pointer and length must change together. Resetting both
// makes a second call harmless.
void MvCompressedAnimCurve::FreeStream()
{
    if (m_keyStream)
        MvFree(m_keyStream, m_keyStreamLength);
    m_keyStream = nullptr;
    m_keyStreamLength = 0;
}

// Despite the name, the bytes are copied and the caller keeps its buffer. They must not lie in the
// current stream, which is freed first. Null or zero length leaves the curve without a stream.
void MvCompressedAnimCurve::AdoptStream(const uint8_t* bytes, uint32_t length)
{
    FreeStream();
    if (!bytes || length == 0)
        return;
    m_keyStream = static_cast<uint8_t*>(MvAlloc(length));
    std::memcpy(m_keyStream, bytes, length);
    m_keyStreamLength = length;
}

bool MvCompressedAnimCurve::CanCompress(const MvAnimCurve& curve, float frameRate, uint32_t aggressiveness)
{
    MV_LOG(Logging::Detail) << "Checking if the curve \"" << curve.GetNameAsCstr() << "\" can be compressed...";
    // Compression would reorder such keys and change the curve: it stays as it is.
    if (!curve.AreKeysInTimeOrder())
    {
        MV_LOG(Logging::Warning) << "failed: the keys are not in time order";
        return false;
    }
    const uint32_t count = curve.GetNumKeys();
    // Both bounds start at 0, so the range includes 0 even if no key does. Any nonzero value
    // therefore makes hi greater than lo, and the division further down cannot be by zero.
    float lo = 0.0f;
    float hi = 0.0f;
    for (uint32_t i = 0; i < count; ++i)
    {
        lo = MvMin(lo, curve.GetKey(i).GetValue());
        hi = MvMax(hi, curve.GetKey(i).GetValue());
    }
    // The tolerated value error grows with the aggressiveness: 0.05 at 0, 0.275 at 50 and 0.5 at
    // 100.
    const float tolerance = 0.05f + 0.45f * (static_cast<float>(aggressiveness) / 100.0f);

    auto mergeFailure = [&](int32_t frame, float delta, int32_t first, int32_t last) {
        MV_LOG(Logging::Warning) << "failed: cannot merge keys on the same frame [frame=" << frame
                                 << " value_delta=" << delta << " KEY_MERGE_EPSILON=" << kKeyMergeEpsilon
                                 << " first_key_index=" << first << " last_key_index=" << last << "]";
        return false;
    };

    // Keys that round to the same frame form a run, and runStart is the index of its first key, or
    // -1 outside a run. The start value of previousFrame keeps the first key from matching an
    // ordinary frame.
    int32_t previousFrame = -2147483647;
    int32_t runStart = -1;
    for (uint32_t i = 0; i < count; ++i)
    {
        const int32_t frame = MvTimeToFrame(curve.GetKey(i).GetTime(), frameRate);
        const float value = curve.GetKey(i).GetValue();
        if (frame == previousFrame)
        {
            if (runStart < 0)
                runStart = static_cast<int32_t>(i) - 1;
            // No later key will close a run that reaches the end of the curve, so it is checked
            // here.
            if (i + 1 == count)
            {
                const float delta = MvAbs(curve.GetKey(static_cast<uint32_t>(runStart)).GetValue() - value);
                if (delta > kKeyMergeEpsilon)
                    return mergeFailure(frame, delta, runStart, static_cast<int32_t>(i));
                runStart = -1;
            }
        }
        else if (runStart >= 0)
        {
            const float delta = MvAbs(curve.GetKey(static_cast<uint32_t>(runStart)).GetValue() -
                                      curve.GetKey(i - 1).GetValue());
            if (delta > kKeyMergeEpsilon)
                return mergeFailure(previousFrame, delta, runStart, static_cast<int32_t>(i) - 1);
            runStart = -1;
        }
        // Tries out the storage of the value in one byte. With a range of -1 to 3, a value of 1
        // becomes code 128; the top value would become 256 and is held at 255. A value of 0 is not
        // tested.
        if (value != 0.0f)
        {
            const float scaled = 256.0f * (value - lo) / (hi - lo);
            const uint32_t code = scaled >= 255.0f ? 255u : static_cast<uint32_t>(scaled);
            const float decoded = MvKeyStream::DecodeValue(code, lo, hi);
            const float delta = MvAbs(value - decoded);
            if (delta > tolerance)
            {
                MV_LOG(Logging::Warning) << "failed: the range of key values is too large to compress [range="
                                         << (hi - lo) << " epsilon=" << tolerance << " key " << i
                                         << " compressed_value_delta=" << delta << "]";
                return false;
            }
        }
        previousFrame = frame;
    }
    MV_LOG(Logging::Detail) << "passed";
    return true;
}

// The cache holds times and a pointer into this stream, so it belongs to one curve and one frame
// rate. It must be made fresh again before use with another curve or rate, or after the stream has
// been replaced.
float MvCompressedAnimCurve::Evaluate(float time, float frameRate, MvCompressedAnimCurveCache& cache) const
{
    // Fast path for repeated calls within one segment: the cubic is already known, and no record
    // is decoded.
    if (cache.segmentStart <= time && time < cache.segmentEnd)
    {
        const float s = (time - cache.segmentStart) * cache.inverseLength;
        return ((cache.a * s + cache.b) * s + cache.c) * s + cache.d;
    }
    // A fresh cache (both ends the largest float) is neither end state.
    if ((cache.segmentEnd == -kLargestFloat && time <= cache.segmentStart) ||
        (cache.segmentStart == kLargestFloat && cache.segmentEnd != kLargestFloat && cache.segmentEnd <= time))
        return cache.a;
    if (!m_keyStream || m_keyStream[0] == MvKeyStream::kTerminator)
        return 0.0f;

    const float inverseRate = 1.0f / frameRate;
    const uint8_t* record = m_keyStream;
    int32_t frame = m_startFrame;
    // Moving forward, the search resumes at the cached record, which is the right key of the old
    // segment. The cached frame is that of the left key, because the record's own distance is
    // added just below. Moving backward starts again from the first record.
    if (cache.nextRecord && cache.segmentEnd < time)
    {
        record = cache.nextRecord;
        frame = cache.frame;
    }
    // Distances add up: a start frame of 10 with distances 0, 5 and 20 puts the keys at frames 10,
    // 15 and 35.
    frame += record[1];
    MvKeyStream::Record left = MvKeyStream::DecodeRecord(record, m_minValue, m_maxValue);
    float leftTime = static_cast<float>(frame) * inverseRate;

    // NaN counts as a time before the first key.
    if (!(time >= leftTime))
    {
        cache.nextRecord = nullptr;
        cache.frame = frame;
        cache.segmentStart = leftTime;
        cache.segmentEnd = -kLargestFloat;
        cache.a = left.value;
        return left.value;
    }

    for (;;)
    {
        const uint8_t* next = record + MvKeyStream::RecordSize(record[0]);
        // Past the last key its value is held. The stored frame of 0 is not used for resuming,
        // because later times are answered by the end-state test above.
        if (*next == MvKeyStream::kTerminator)
        {
            cache.nextRecord = record;
            cache.frame = 0;
            cache.segmentStart = kLargestFloat;
            cache.segmentEnd = leftTime;
            cache.a = left.value;
            return left.value;
        }
        const int32_t nextFrame = frame + next[1];
        const float nextTime = static_cast<float>(nextFrame) * inverseRate;
        const MvKeyStream::Record right = MvKeyStream::DecodeRecord(next, m_minValue, m_maxValue);
        // Two keys on the same frame never form a segment: the time is not below the second key's
        // time either, so the loop moves on and length is greater than 0 here.
        if (time < nextTime)
        {
            const float length = nextTime - leftTime;
            cache.frame = frame;
            cache.segmentStart = leftTime;
            cache.segmentEnd = nextTime;
            cache.inverseLength = 1.0f / length;
            cache.nextRecord = next;
            const float y0 = left.value;
            const float y1 = right.value;
            // The slopes are per second while s runs from 0 to 1, so they are multiplied by the
            // segment length. The four coefficients form the Hermite cubic: going from 0 to 1 with
            // flat slopes gives a = -2 and b = 3, which is 0.5 at s = 0.5.
            const float m1 = right.slopeIn * length;
            cache.c = left.slopeOut * length;
            cache.d = y0;
            cache.a = 2.0f * y0 - 2.0f * y1 + cache.c + m1;
            cache.b = 3.0f * y1 - 3.0f * y0 - 2.0f * cache.c - m1;
            const float s = (time - leftTime) * cache.inverseLength;
            return cache.d + s * (cache.c + s * (cache.b + cache.a * s));
        }
        record = next;
        frame = nextFrame;
        left = right;
        leftTime = nextTime;
    }
}

// The last key's frame is known only after adding up all distances, so the cost grows with the
// number of records. At 30 frames per second, keys on frames 10 and 30 give about 0.333 to 1.0. An
// empty stream gives 0 for both.
void MvCompressedAnimCurve::GetTimeRange(float& minTime, float& maxTime, float frameRate) const
{
    minTime = maxTime = 0.0f;
    if (!m_keyStream || m_keyStream[0] == MvKeyStream::kTerminator)
        return;
    const float inverseRate = 1.0f / frameRate;
    int32_t frame = m_startFrame + m_keyStream[1];
    minTime = static_cast<float>(frame) * inverseRate;
    const uint8_t* record = m_keyStream;
    for (;;)
    {
        const uint8_t* next = record + MvKeyStream::RecordSize(record[0]);
        if (*next == MvKeyStream::kTerminator)
            break;
        frame += next[1];
        record = next;
    }
    maxTime = static_cast<float>(frame) * inverseRate;
}

uint32_t MvCompressedAnimCurve::GetKeyStreamSize() const
{
    return MvKeyStream::StreamSize(m_keyStream);
}

// Returns one key per record, with times on whole frames and values as decoded, so the result
// approximates the source curve. Without a stream the array is empty.
MvArray<MvAnimKey> MvCompressedAnimCurve::Decompress(float frameRate) const
{
    MvArray<MvAnimKey> keys;
    if (!m_keyStream)
        return keys;
    const float inverseRate = 1.0f / frameRate;
    int32_t frame = m_startFrame;
    for (const uint8_t* record = m_keyStream; *record != MvKeyStream::kTerminator;
         record += MvKeyStream::RecordSize(record[0]))
    {
        frame += record[1];
        const MvKeyStream::Record decoded = MvKeyStream::DecodeRecord(record, m_minValue, m_maxValue);
        keys.PushBack(MvAnimKey(static_cast<float>(frame) * inverseRate, decoded.value, decoded.slopeIn,
                                decoded.slopeOut));
    }
    return keys;
}

// The stream goes field by field through the archive's primitives, so the
// 2- and 4-byte slope fields take the archive's byte order while the bytes
// stored are those of one block transfer. Loading checks every record
// against the stored length: a record running past it, a missing
// terminator or bytes after it refuse the archive.
void MvCompressedAnimCurve::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    archive.SerializeClassVersion("MvCompressedAnimCurve");
    archive << m_minValue << m_maxValue << m_startFrame;

    if (archive.IsSaving())
    {
        uint32_t length = GetKeyStreamSize();
        archive << length;
        if (length == 0)
            return;
        for (uint8_t* record = m_keyStream;; record += MvKeyStream::RecordSize(record[0]))
        {
            const uint8_t flags = record[0];
            if (flags == MvKeyStream::kTerminator)
            {
                archive.SerializeBytes(record, 1);
                break;
            }
            // The flag bit is added as a number: it contributes the one optional value byte. These
            // are single bytes and need no byte order, unlike the slope fields after them.
            archive.SerializeBytes(record, 2 + (flags & MvKeyStream::kHasValue));
            uint8_t* field = record + 2 + (flags & MvKeyStream::kHasValue);
            const uint32_t sizes[2] = {MvKeyStream::Field1Size(flags), MvKeyStream::Field2Size(flags)};
            for (uint32_t size : sizes)
            {
                TransferField(archive, field, size);
                field += size;
            }
        }
        return;
    }

    // The old stream goes first, so a refused archive leaves the curve without a stream, and
    // Evaluate then returns 0.
    FreeStream();
    uint32_t length = 0;
    archive << length;
    if (archive.HasError())
        return;
    if (length == 0 || !archive.CheckCount(length, 1))
    {
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        return;
    }
    uint8_t* stream = static_cast<uint8_t*>(MvAlloc(length));
    uint32_t offset = 0;
    bool terminated = false;
    while (offset < length && !archive.HasError())
    {
        archive.SerializeBytes(stream + offset, 1);
        const uint8_t flags = stream[offset];
        if (flags == MvKeyStream::kTerminator)
        {
            terminated = offset + 1 == length;
            break;
        }
        const uint32_t size = MvKeyStream::RecordSize(flags);
        // One byte must remain for the terminator. With length 10 and offset 4, a record of 5
        // bytes fits and leaves offset 9 for the terminator, while 6 bytes are refused. As offset
        // is below length, the subtraction cannot wrap around.
        if (size > length - offset - 1)
            break;
        uint8_t* cursor = stream + offset + 1;
        archive.SerializeBytes(cursor, 1 + (flags & MvKeyStream::kHasValue));
        cursor += 1 + (flags & MvKeyStream::kHasValue);
        const uint32_t sizes[2] = {MvKeyStream::Field1Size(flags), MvKeyStream::Field2Size(flags)};
        for (uint32_t fieldSize : sizes)
        {
            TransferField(archive, cursor, fieldSize);
            cursor += fieldSize;
        }
        offset += size;
    }
    if (!terminated || archive.HasError())
    {
        // The buffer is not yet a member, so it has to be freed here. An error the archive already
        // carries is kept rather than replaced.
        MvFree(stream, length);
        if (!archive.HasError())
        {
            MV_LOG(Logging::Error) << "Compressed curve \"" << GetNameAsCstr() << "\" has a damaged key stream!";
            archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        }
        return;
    }
    // The members are set only once the whole stream has passed, so the readers can walk to the
    // terminator without checking lengths.
    m_keyStream = stream;
    m_keyStreamLength = length;
}

MV_NAMESPACE_END
