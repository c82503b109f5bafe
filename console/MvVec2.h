#pragma once
// The studio's 2D float point for hit-testing and drawing. All arithmetic is
// single precision; each square is rounded to a float before it is added.

#include <cmath>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvVec2
{
public:
    MvVec2() : x(0.0f), y(0.0f) {}
    MvVec2(float x_, float y_) : x(x_), y(y_) {}

    MvVec2 operator-(const MvVec2& other) const { return MvVec2(x - other.x, y - other.y); }
    MvVec2& operator-=(const MvVec2& other)
    {
        x -= other.x;
        y -= other.y;
        return *this;
    }

    float LengthSquared() const
    {
        const float xx = x * x;
        const float yy = y * y;
        return xx + yy;
    }
    float Length() const { return std::sqrt(LengthSquared()); }

    float x;
    float y;
};

MV_NAMESPACE_END
