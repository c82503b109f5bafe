#pragma once
// One key of a curve: time, value and the slopes of the two Hermite segments
// that meet at it, plus an opaque pointer for the application.

#include <cmath>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// A key's time is always a finite number: evaluation divides by the
// distance between key times, and a file must never hold a time that no
// curve can be evaluated at.
class MvAnimKey
{
public:
    MvAnimKey() : m_time(0.0f), m_value(0.0f), m_slopeIn(0.0f), m_slopeOut(0.0f), m_userData(nullptr) {}
    // A time that is not a finite number becomes 0, as in a default key.
    MvAnimKey(float time, float value, float slopeIn, float slopeOut)
        : m_time(IsValidTime(time) ? time : 0.0f), m_value(value), m_slopeIn(slopeIn), m_slopeOut(slopeOut),
          m_userData(nullptr)
    {
    }

    // False for NaN and the infinities.
    static bool IsValidTime(float time) { return std::isfinite(time); }

    float GetTime() const { return m_time; }
    float GetValue() const { return m_value; }
    float GetSlopeIn() const { return m_slopeIn; }
    float GetSlopeOut() const { return m_slopeOut; }
    void* GetUserData() const { return m_userData; }

    // Changing the time of a key held by a curve does not reorder the curve.
    // A time that is not a finite number is refused (the time stays).
    bool SetTime(float time)
    {
        if (!IsValidTime(time))
            return false;
        m_time = time;
        return true;
    }
    void SetValue(float value) { m_value = value; }
    void SetSlopeIn(float slope) { m_slopeIn = slope; }
    void SetSlopeOut(float slope) { m_slopeOut = slope; }
    void SetUserData(void* data) { m_userData = data; }

private:
    float m_time;
    float m_value;
    float m_slopeIn;   // seconds-based slope of the segment ending here
    float m_slopeOut;  // seconds-based slope of the segment starting here
    void* m_userData;
};

MV_NAMESPACE_END
