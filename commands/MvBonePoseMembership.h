#pragma once
// A bone pose node's copy of one bone, kept by a command that takes the
// bone out of the rest pose: compiling then drops the bone from the node,
// and undo gives it back.

#include "runtime/actor/MvBone.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

struct MvBonePoseMembership
{
    MvName node;
    MvBone bone;
};

MV_NAMESPACE_END
