#pragma once
// A rotation quaternion, stored w first and composed by the Hamilton product.

#include <cmath>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvArchive;

struct MvQuat
{
    constexpr MvQuat() : w(1.0f), x(0.0f), y(0.0f), z(0.0f) {}
    constexpr MvQuat(float w_, float x_, float y_, float z_) : w(w_), x(x_), y(y_), z(z_) {}

    // Hamilton product this ⊗ o.
    MvQuat operator*(const MvQuat& o) const
    {
        return MvQuat(w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
                      w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w);
    }
    MvQuat operator*(float s) const { return MvQuat(w * s, x * s, y * s, z * s); }
    MvQuat operator+(const MvQuat& o) const { return MvQuat(w + o.w, x + o.x, y + o.y, z + o.z); }
    MvQuat operator-(const MvQuat& o) const { return MvQuat(w - o.w, x - o.x, y - o.y, z - o.z); }
    bool operator==(const MvQuat& o) const { return w == o.w && x == o.x && y == o.y && z == o.z; }
    bool operator!=(const MvQuat& o) const { return !(*this == o); }

    MvQuat Conjugate() const { return MvQuat(w, -x, -y, -z); }
    float Dot(const MvQuat& o) const { return w * o.w + x * o.x + y * o.y + z * o.z; }
    float LengthSquared() const { return w * w + x * x + y * y + z * z; }

    // Leaves a rotation whose squared length is within epsilon of 1 alone. A
    // zero or non-finite length has no direction to keep: it becomes the
    // identity rather than NaNs.
    void Normalize()
    {
        const float s = LengthSquared();
        if (!(s > 0.0f) || !std::isfinite(s))
        {
            *this = MvQuat();
            return;
        }
        const float d = s - 1.0f;
        if (d > -1.1920929e-07f && d < 1.1920929e-07f)
            return;
        const float inv = 1.0f / std::sqrt(s);
        w *= inv;
        x *= inv;
        y *= inv;
        z *= inv;
    }

    // Every component within 2^-23 (strict).
    bool NearlyEquals(const MvQuat& o) const
    {
        auto close = [](float a, float b) {
            const float d = a - b;
            return d > -1.1920929e-07f && d < 1.1920929e-07f;
        };
        return close(w, o.w) && close(x, o.x) && close(y, o.y) && close(z, o.z);
    }

    float w, x, y, z;
};

// w, x, y, z as float32.
MvArchive& operator<<(MvArchive& archive, MvQuat& q);

MV_NAMESPACE_END
