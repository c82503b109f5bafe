#include "runtime/animation/MvAnimCurve.h"

#include <algorithm>
#include <new>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvAnimCurve, MvNamedObject, 3)

namespace {

constexpr uint32_t kFloatsPerKey = 4;
constexpr float kLargestFloat = 3.4028235e38f;

}  // namespace

MvAnimCurve::MvAnimCurve()
    : m_firstKeyTime(0.0f), m_firstKeyValue(0.0f), m_lastKeyTime(0.0f), m_lastKeyValue(0.0f)
{
}

MvAnimCurve::MvAnimCurve(const MvAnimCurve& other)
    : MvNamedObject(other), MvDataContainer(other), m_keys(other.m_keys),
      m_firstKeyTime(other.m_firstKeyTime), m_firstKeyValue(other.m_firstKeyValue),
      m_lastKeyTime(other.m_lastKeyTime), m_lastKeyValue(other.m_lastKeyValue)
{
}

MvAnimCurve& MvAnimCurve::operator=(const MvAnimCurve& other)
{
    if (this != &other)
    {
        MvNamedObject::operator=(other);
        MvDataContainer::operator=(other);
        m_keys = other.m_keys;
        m_firstKeyTime = other.m_firstKeyTime;
        m_firstKeyValue = other.m_firstKeyValue;
        m_lastKeyTime = other.m_lastKeyTime;
        m_lastKeyValue = other.m_lastKeyValue;
    }
    return *this;
}

MvAnimCurve::~MvAnimCurve() = default;

void MvAnimCurve::CloneWithoutUserData(void* storage) const
{
    MvAnimCurve* copy = ::new (storage) MvAnimCurve(*this);
    copy->SetUserData(nullptr);
    for (uint32_t i = 0; i < copy->m_keys.Length(); ++i)
        copy->m_keys[i].SetUserData(nullptr);
}

void MvAnimCurve::RefreshCache()
{
    if (m_keys.IsEmpty())
    {
        m_firstKeyTime = m_firstKeyValue = m_lastKeyTime = m_lastKeyValue = 0.0f;
        return;
    }
    m_firstKeyTime = m_keys[0].GetTime();
    m_firstKeyValue = m_keys[0].GetValue();
    m_lastKeyTime = m_keys.Back().GetTime();
    m_lastKeyValue = m_keys.Back().GetValue();
}

uint32_t MvAnimCurve::InsertKey(const MvAnimKey& key, bool computeSlopes)
{
    const uint32_t count = m_keys.Length();
    const float time = key.GetTime();
    if (!MvAnimKey::IsValidTime(time))
        return kNoKey;
    // First key later than time; in-order appends skip the search.
    uint32_t index = count;
    if (count > 0 && !(time >= m_keys[count - 1].GetTime()))
        index = static_cast<uint32_t>(
            std::upper_bound(m_keys.begin(), m_keys.end(), time,
                             [](float t, const MvAnimKey& k) { return t < k.GetTime(); }) -
            m_keys.begin());

    MvAnimKey inserted = key;
    if (computeSlopes)
    {
        float slope = 0.0f;
        if (index > 0 && index < count)
        {
            const MvAnimKey& a = m_keys[index - 1];
            const MvAnimKey& b = m_keys[index];
            const float length = b.GetTime() - a.GetTime();
            if (length > 0.0f)
            {
                const float s = (time - a.GetTime()) / length;
                const float m0 = length * a.GetSlopeOut();
                const float m1 = length * b.GetSlopeIn();
                const float e = 6.0f * a.GetValue() - 6.0f * b.GetValue() + 3.0f * m0 + 3.0f * m1;
                const float g = 6.0f * b.GetValue() - 6.0f * a.GetValue() - 4.0f * m0 - 2.0f * m1;
                slope = (m0 + g * s + e * (s * s)) / length;
            }
        }
        inserted.SetSlopeIn(slope);
        inserted.SetSlopeOut(slope);
    }

    // The array itself grows a full array by one place; keys grow
    // geometrically so that building a curve key by key stays linear.
    if (m_keys.Length() == m_keys.GetCapacity())
        m_keys.Reserve(m_keys.GetCapacity() == 0 ? 1 : m_keys.GetCapacity() * 2);
    m_keys.Insert(inserted, index);
    RefreshCache();
    return index;
}

void MvAnimCurve::RemoveKey(uint32_t index)
{
    m_keys.Remove(index);
    RefreshCache();
}

uint32_t MvAnimCurve::ModifyKey(uint32_t index, const MvAnimKey& key)
{
    if (!MvAnimKey::IsValidTime(key.GetTime()))
        return index;
    if (key.GetTime() != m_keys[index].GetTime())
    {
        const MvAnimKey copy = key;
        m_keys.Remove(index);
        return InsertKey(copy, false);
    }
    m_keys[index] = key;
    RefreshCache();
    return index;
}

void MvAnimCurve::RemoveAllKeys()
{
    m_keys.Clear();
    RefreshCache();
}

int32_t MvAnimCurve::FindKey(float time) const
{
    // Keys are in time order: the first key not more than 0.001 before the
    // time is the only candidate, found by bisection, so keying in time
    // order stays linear overall.
    const MvAnimKey* first = std::partition_point(m_keys.begin(), m_keys.end(), [time](const MvAnimKey& k) {
        const float d = k.GetTime() - time;
        return !(d > -0.001f);
    });
    if (first == m_keys.end() || !MvRealNearlyEquals(first->GetTime(), time))
        return -1;
    return static_cast<int32_t>(first - m_keys.begin());
}

bool MvAnimCurve::AreKeysInTimeOrder() const
{
    for (uint32_t i = 1; i < m_keys.Length(); ++i)
        if (m_keys[i].GetTime() < m_keys[i - 1].GetTime())
            return false;
    return true;
}

// Requires first key time < time < last key time: the segment with
// key[i].time <= time < key[i + 1].time. With keys out of time order it is
// still such a segment: the search only steps past keys at or before time,
// and the last key lies after it, so the segment has a positive length.
uint32_t MvAnimCurve::FindSegment(float time) const
{
    const MvAnimKey* keys = m_keys.GetData();
    uint32_t lo = 0;
    uint32_t hi = m_keys.Length();
    while (hi - lo + 1 > 8)
    {
        const uint32_t mid = (lo + hi) / 2;
        if (keys[mid].GetTime() <= time)
            lo = mid;
        else
            hi = mid;
    }
    // key[lo].time <= time holds, so the first later right key closes it.
    uint32_t i = lo;
    while (i + 4 < hi)
    {
        if (keys[i + 1].GetTime() > time)
            return i;
        if (keys[i + 2].GetTime() > time)
            return i + 1;
        if (keys[i + 3].GetTime() > time)
            return i + 2;
        if (keys[i + 4].GetTime() > time)
            return i + 3;
        i += 4;
    }
    // Bounded by the array, not by the cached last time: a key time changed
    // through GetKey does not refresh the cache.
    // (The bisection itself can then end on the last key.)
    const uint32_t last = m_keys.Length() - 1;
    while (i + 1 < last && keys[i + 1].GetTime() <= time)
        ++i;
    return i < last ? i : last - 1;
}

float MvAnimCurve::Evaluate(float time) const
{
    // Written as !(time > first) so that NaN counts as before the first key.
    if (!(time > m_firstKeyTime))
        return m_firstKeyValue;
    if (m_keys.Length() <= 1 || time >= m_lastKeyTime)
        return m_lastKeyValue;
    return EvaluateSegment(FindSegment(time), time);
}

void MvAnimCurve::GetTimeRange(float& minTime, float& maxTime) const
{
    minTime = m_firstKeyTime;
    maxTime = m_lastKeyTime;
}

void MvAnimCurve::GetValueRange(float& minValue, float& maxValue) const
{
    constexpr double kMargin = 0.0500000026077032;
    constexpr float kStep = 0.016666668f;
    minValue = kLargestFloat;
    maxValue = -kLargestFloat;
    bool sampled = false;
    if (!m_keys.IsEmpty())
    {
        uint32_t cursor = 0;
        const double end = static_cast<double>(m_lastKeyTime) + kMargin;
        for (float t = static_cast<float>(static_cast<double>(m_firstKeyTime) - kMargin); t < end; t += kStep)
        {
            const float value = EvaluateWithCursor(t, cursor);
            minValue = MvMin(minValue, value);
            maxValue = MvMax(maxValue, value);
            sampled = true;
            // Far from time 0 a step no longer advances a float time.
            if (t + kStep == t)
                break;
        }
    }
    if (!sampled)
        minValue = maxValue = 0.0f;
}

bool MvAnimCurve::KeyTimesAreValid(const float* data, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        if (!MvAnimKey::IsValidTime(data[i * kFloatsPerKey]))
            return false;
    return true;
}

bool MvAnimCurve::SetKeys(const float* data, uint32_t count)
{
    // A key block must stay within the allocator's 32-bit sizes.
    if (!data || count == 0 || count > UINT32_MAX / sizeof(MvAnimKey) || !KeyTimesAreValid(data, count))
        return false;
    MvArray<MvAnimKey> keys(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        const float* record = data + i * kFloatsPerKey;
        keys.PushBack(MvAnimKey(record[0], record[1], record[2], record[3]));
    }
    m_keys.Swap(keys);
    RefreshCache();
    return true;
}

// Keys are taken in stored order, as SetKeys takes them, so whatever the
// runtime saved loads back. A time that is not a finite number never comes
// from a save: the file is damaged.
static void RefuseKeyTimes(MvArchive& archive, const MvAnimCurve& curve)
{
    MV_LOG(Logging::Error) << "MvAnimCurve::Serialize: curve \"" << curve.GetNameAsCstr()
                           << "\" has a key time that is not a finite number!";
    archive.SetError(MV_ERROR_INVALID_ARCHIVE);
}

// The stored records are read straight into the curve's new key block (one
// allocation, no scratch copy): into its tail, then widened front to back
// into keys. Key i ends where record i + 1 starts at the latest, so no record
// is overwritten before it is read.
void MvAnimCurve::ReadKeyBlock(MvArchive& archive)
{
    uint32_t count = 0;
    archive << count;
    if (count == 0 || !archive.CheckCount(count, kFloatsPerKey * 4))
        return;
    // The records fit the bytes left, but the wider keys must fit 32 bits too.
    if (count > UINT32_MAX / sizeof(MvAnimKey))
    {
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        return;
    }
    constexpr uint32_t kRecordBytes = kFloatsPerKey * sizeof(float);
    static_assert(sizeof(MvAnimKey) >= kRecordBytes && alignof(MvAnimKey) >= alignof(float));
    MvArray<MvAnimKey> keys(count);
    unsigned char* block = reinterpret_cast<unsigned char*>(keys.GetData());
    float* records = reinterpret_cast<float*>(block + count * (sizeof(MvAnimKey) - kRecordBytes));
    if (!archive.SerializeWords(records, count * kFloatsPerKey) || archive.HasError())
        return;
    if (!KeyTimesAreValid(records, count))
    {
        RefuseKeyTimes(archive, *this);
        return;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        const float* record = records + i * kFloatsPerKey;
        keys.PushBack(MvAnimKey(record[0], record[1], record[2], record[3]));
    }
    m_keys.Swap(keys);
}

void MvAnimCurve::ReadLegacyKeyArray(MvArchive& archive)
{
    if (archive.GetSDKVersion() < 1700)
    {
        uint16_t legacy = 0;
        archive << legacy;
    }
    uint32_t count = 0;
    archive << count;
    if (count == 0 || !archive.CheckCount(count, 2 + kFloatsPerKey * 4))
        return;
    MvArray<float> data(count * kFloatsPerKey);
    for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
    {
        uint16_t keyVersion = 0;
        float time = 0.0f, value = 0.0f, slopeIn = 0.0f, slopeOut = 0.0f;
        archive << keyVersion << time << value << slopeIn << slopeOut;
        data.PushBack(time);
        data.PushBack(value);
        data.PushBack(slopeIn);
        data.PushBack(slopeOut);
    }
    if (archive.HasError())
        return;
    if (!SetKeys(data.GetData(), count))
        RefuseKeyTimes(archive, *this);
}

void MvAnimCurve::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    // The class name as a literal: curves are the most numerous objects of an actor file.
    const uint16_t version = archive.SerializeClassVersion("MvAnimCurve");
    if (archive.IsSaving())
    {
        uint32_t count = m_keys.Length();
        archive << count;
        if (count == 0)
            return;
        // One block of key records; small curves need no allocation.
        constexpr uint32_t kStackKeys = 64;
        float stackData[kStackKeys * kFloatsPerKey];
        const uint32_t floats = count * kFloatsPerKey;
        float* data = count <= kStackKeys ? stackData : static_cast<float*>(MvAlloc(floats * sizeof(float)));
        float* out = data;
        for (const MvAnimKey& key : m_keys)
        {
            out[0] = key.GetTime();
            out[1] = key.GetValue();
            out[2] = key.GetSlopeIn();
            out[3] = key.GetSlopeOut();
            out += kFloatsPerKey;
        }
        archive.SerializeWords(data, floats);
        if (data != stackData)
            MvFree(data, floats * sizeof(float));
        return;
    }

    int32_t legacy = 0;
    switch (version)
    {
    case 0:
        archive << legacy;
        ReadLegacyKeyArray(archive);
        break;
    case 1:
        archive << legacy;
        break;
    case 2:
        archive << legacy;
        ReadKeyBlock(archive);
        break;
    default:
        ReadKeyBlock(archive);
        break;
    }
    RefreshCache();
}

MV_NAMESPACE_END
