#pragma once
// Bone transforms: a position, rotation and scale, and the same with a weight.

#include "runtime/core/MvQuat.h"
#include "runtime/core/MvVec3.h"

MV_NAMESPACE_BEGIN

struct MvTransform
{
    // The default scale is (0, 0, 0): poses add their scale to a reference.
    MvTransform() = default;
    MvTransform(const MvVec3& position_, const MvQuat& rotation_, const MvVec3& scale_)
        : position(position_), rotation(rotation_), scale(scale_)
    {
    }
    bool operator==(const MvTransform& o) const
    {
        return position == o.position && rotation == o.rotation && scale == o.scale;
    }

    MvVec3 position;
    MvQuat rotation;
    MvVec3 scale;
};

struct MvWeightedTransform
{
    MvWeightedTransform() : weight(0.0f) {}
    MvWeightedTransform(const MvTransform& transform_, float weight_) : transform(transform_), weight(weight_) {}

    MvTransform transform;
    float weight;
};

// Blends a toward b by b's weight clamped to [0, 1].
MvTransform MvBlendTransform(const MvTransform& a, const MvWeightedTransform& b);

MV_NAMESPACE_END
