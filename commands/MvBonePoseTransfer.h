#pragma once
// Copies every bone pose of one actor file into another: each pose is made
// relative to the source rest pose and applied to the destination rest pose.
// Works on the two files alone (the session is left untouched) and writes
// the destination only when every step before has succeeded. Progress and
// errors go to the console.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

bool MvTransferBonePoses(const MvString& sourcePath, const MvString& destinationPath);

MV_NAMESPACE_END
