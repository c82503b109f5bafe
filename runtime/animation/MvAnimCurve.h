#pragma once
// An editable curve: a named array of keys evaluated as cubic Hermite
// segments and constant outside its keys. The editing operations keep the
// keys in time order; SetKeys, a key's new time and loading take them in
// the order given, and evaluation of such a curve still stays inside the
// array and finite. The first and last key's time and value are cached so
// that times outside the key span never touch the array.
//
// No key time is NaN or infinite: the operations that take a time refuse
// one that is not a finite number.

#include <cstdint>

#include "runtime/core/MvDataContainer.h"
#include "runtime/animation/MvAnimKey.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

class MvAnimCurve : public MvNamedObject, public MvDataContainer
{
    MV_DECLARE_CLASS(MvAnimCurve)

public:
    MvAnimCurve();
    MvAnimCurve(const MvAnimCurve& other);
    MvAnimCurve& operator=(const MvAnimCurve& other);
    ~MvAnimCurve() override;

    // Copy-constructs the curve at storage, without any user data.
    void CloneWithoutUserData(void* storage) const;

    uint32_t GetNumKeys() const { return m_keys.Length(); }
    // No bounds checks: the index must be below the key count.
    MvAnimKey& GetKey(uint32_t index) { return m_keys[index]; }
    const MvAnimKey& GetKey(uint32_t index) const { return m_keys[index]; }
    void* GetKeyUserData(uint32_t index) const { return m_keys[index].GetUserData(); }
    void SetKeyUserData(uint32_t index, void* data) { m_keys[index].SetUserData(data); }

    // What InsertKey returns when it inserted nothing.
    static constexpr uint32_t kNoKey = 0xFFFFFFFFu;

    // Inserts after every key of the same time and returns the index. With
    // computeSlopes, both slopes follow the curve's current shape there.
    // kNoKey, with the curve unchanged, for a time that is not a finite number.
    uint32_t InsertKey(const MvAnimKey& key, bool computeSlopes = false);
    void RemoveKey(uint32_t index);
    // Returns the key's index afterwards (a new time re-sorts it). A time that
    // is not a finite number is refused: the curve stays, index is returned.
    uint32_t ModifyKey(uint32_t index, const MvAnimKey& key);
    void RemoveAllKeys();
    // The key within 0.001 s of time, or -1.
    int32_t FindKey(float time) const;
    // False when SetKeys, a key's new time or a load left a key before the
    // one ahead of it.
    bool AreKeysInTimeOrder() const;

    float Evaluate(float time) const;
    // For monotone sweeps: the cursor moves forward. A time earlier than the
    // cursor's segment starts the search again from the first key, so a
    // caller that jumps back never evaluates a stale segment.
    float EvaluateWithCursor(float time, uint32_t& cursor) const;

    void GetTimeRange(float& minTime, float& maxTime) const;
    // Smallest and largest value sampled at 60 Hz over the key span.
    void GetValueRange(float& minValue, float& maxValue) const;

    // count records of (time, value, slope in, slope out), taken in the given
    // order. False, with the curve unchanged, for null, 0 or a time that is
    // not a finite number.
    bool SetKeys(const float* data, uint32_t count);
    // True when every record's time is a finite number.
    static bool KeyTimesAreValid(const float* data, uint32_t count);

    void Serialize(MvArchive& archive) override;

private:
    void RefreshCache();
    float EvaluateSegment(uint32_t segment, float time) const;
    uint32_t FindSegment(float time) const;
    void ReadKeyBlock(MvArchive& archive);
    void ReadLegacyKeyArray(MvArchive& archive);

    MvArray<MvAnimKey> m_keys;
    float m_firstKeyTime;
    float m_firstKeyValue;
    float m_lastKeyTime;
    float m_lastKeyValue;
};

// Inline: event playback evaluates every curve of its clips once per tick.
inline float MvAnimCurve::EvaluateSegment(uint32_t segment, float time) const
{
    const MvAnimKey& a = m_keys[segment];
    const MvAnimKey& b = m_keys[segment + 1];
    const float length = b.GetTime() - a.GetTime();
    // A key time changed through GetKey leaves the cached ends as they were,
    // so the segment found may be empty or not around time: the value stays
    // finite and on the segment.
    if (!(length > 0.0f))
        return a.GetValue();
    float s = (time - a.GetTime()) / length;
    s = s > 0.0f ? (s < 1.0f ? s : 1.0f) : 0.0f;
    const float m0 = length * a.GetSlopeOut();
    const float m1 = length * b.GetSlopeIn();
    // Cubic Hermite of the segment in Horner form.
    const float y0 = a.GetValue();
    const float y1 = b.GetValue();
    return y0 + s * (m0 + s * ((3.0f * (y1 - y0) - 2.0f * m0 - m1) + s * (2.0f * (y0 - y1) + m0 + m1)));
}

inline float MvAnimCurve::EvaluateWithCursor(float time, uint32_t& cursor) const
{
    if (!(time > m_firstKeyTime))
        return m_firstKeyValue;
    const uint32_t count = m_keys.Length();
    if (count <= 1 || time >= m_lastKeyTime)
        return m_lastKeyValue;
    // A cursor from another curve must not lead past the keys, nor one left
    // by a later time start the scan beyond this time's segment.
    if (cursor + 1 >= count || time <= m_keys[cursor].GetTime())
        cursor = 0;
    // Bounded by the array, not by the cached last time (see EvaluateSegment).
    while (cursor + 2 < count && m_keys[cursor + 1].GetTime() < time)
        ++cursor;
    return EvaluateSegment(cursor, time);
}

MV_NAMESPACE_END
