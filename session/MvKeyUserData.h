#pragma once
// The editor's record on a key of the selected animation, kept in the key's
// user-data slot by the animation controller: copied with the key, never
// archived.

#include <cstdint>

#include "session/MvPoint.h"

MV_NAMESPACE_BEGIN

enum MvKeyFlags : uint32_t
{
    KF_None = 0,
    KF_Selected = 1,
    KF_Pivot = 2,  // the key edits of the selection refer to
    KF_TangentsLocked = 4,  // slope in and slope out kept equal
    KF_Excluded = 8  // never selected by a rectangle, skipped by listing and removal
};

struct MvKeyUserData
{
    uint32_t flags = KF_None;
    // Where the curve editor last drew the tangent handles, in its pixels.
    MvPoint inHandle;
    MvPoint outHandle;
};

MV_NAMESPACE_END
