/*
 * Blends two bone transforms, rotations by a normalized weighted sum.
 */
#include "runtime/core/MvTransform.h"

MV_NAMESPACE_BEGIN

MvTransform MvBlendTransform(const MvTransform& a, const MvWeightedTransform& b)
{
    float w = b.weight;
    // A NaN weight fails this comparison too and returns a.
    if (!(w > 0.0f))
        return a;
    if (w >= 1.0f)
        return b.transform;
    MvTransform result = a;
    result.rotation.Normalize();
    result.position = a.position + (b.transform.position - a.position) * w;
    result.scale = a.scale + (b.transform.scale - a.scale) * w;
    const MvQuat ra = result.rotation * (1.0f - w);
    const MvQuat rb = b.transform.rotation * w;
    // q and -q are one rotation; a negative dot flips ra to take the shorter arc.
    result.rotation = b.transform.rotation.Dot(ra) < 0.0f ? rb - ra : ra + rb;
    result.rotation.Normalize();
    return result;
}

MV_NAMESPACE_END
