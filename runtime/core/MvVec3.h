/*
 * Gives float triples componentwise arithmetic, exact comparison and rescaling, and declares their
 * archive operator.
 */
#pragma once
// A 3-component single-precision vector.

#include <cmath>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvArchive;

struct MvVec3
{
    constexpr MvVec3() : x(0.0f), y(0.0f), z(0.0f) {}
    constexpr MvVec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    MvVec3 operator+(const MvVec3& o) const { return MvVec3(x + o.x, y + o.y, z + o.z); }
    MvVec3 operator-(const MvVec3& o) const { return MvVec3(x - o.x, y - o.y, z - o.z); }
    MvVec3 operator*(float s) const { return MvVec3(x * s, y * s, z * s); }
    // Exact comparison: 0 equals -0, and a vector holding a NaN differs even from itself.
    bool operator==(const MvVec3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const MvVec3& o) const { return !(*this == o); }

    // Scales to the given length; a zero vector stays zero.
    void SetLength(float length)
    {
        const float xx = x * x;
        const float yy = y * y;
        const float zz = z * z;
        const float current = std::sqrt((yy + xx) + zz);
        // A zero current length would divide by zero, and an equal one needs no work. For (3, 4,
        // 0) and length 10, current is 5 and scale 2, giving (6, 8, 0).
        if (current > 0.0f && length != current)
        {
            const float scale = length / current;
            x *= scale;
            y *= scale;
            z *= scale;
        }
    }

    float x, y, z;
};

// x, y, z as float32.
MvArchive& operator<<(MvArchive& archive, MvVec3& v);

MV_NAMESPACE_END
