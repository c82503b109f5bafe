#pragma once
// A pair of floats (min, max) that event templates draw values from. The
// unset marker in a field means "not given"; no ordering is enforced.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvArchive;

// Bit pattern 0xCF000000: the float nearest to -2^31.
constexpr float kMvUnsetValue = -2147483648.0f;

inline bool MvIsUnset(float value)
{
    return value == kMvUnsetValue;
}

struct MvRange
{
    MvRange() : min(0.0f), max(0.0f) {}
    MvRange(float min_, float max_) : min(min_), max(max_) {}
    explicit MvRange(float value) : min(value), max(value) {}

    static MvRange Unset() { return MvRange(kMvUnsetValue, kMvUnsetValue); }

    void Set(float min_, float max_)
    {
        min = min_;
        max = max_;
    }
    bool IsUnset() const { return MvIsUnset(min) && MvIsUnset(max); }

    bool operator==(const MvRange& other) const { return min == other.min && max == other.max; }
    bool operator!=(const MvRange& other) const { return !(*this == other); }

    // min then max, no class version.
    void Serialize(MvArchive& archive);

    float min;
    float max;
};

MV_NAMESPACE_END
