#pragma once
// The developer command's tick test (-consistency): plays the selected
// animation on two fresh instances of the actor, one advanced by its
// regular tick with the clock offset by a few seconds, the other by the
// forced tick, and reports every output node whose values differ.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

void MvDeveloperCheckConsistency();

MV_NAMESPACE_END
