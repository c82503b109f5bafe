#pragma once
// The session proxy's reads of what the 3D preview shows now: its skeleton
// and its morph target weights. Both ask every registered view through the
// session's notifications (from no sender) and answer true whenever a
// session is bound, also when no view answered and the result stayed empty.

#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvSkeleton;
struct MvMorphTargetState;

namespace MvSessionProxy {

bool GetSkeleton(MvSkeleton& skeleton, bool forceBindPose);
bool GetMorphTargetStates(MvArray<MvMorphTargetState>& states);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
