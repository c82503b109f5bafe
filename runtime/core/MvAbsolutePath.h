#pragma once
// A path as it names a file from anywhere: a relative one is taken from the
// working folder and loses its "." and ".." parts. Kept where a path
// outlives the working folder it was given in (the actor's path, the
// recent-files list). Links are not followed, so the user's name stays.

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// Absolute paths and the empty path come back unchanged; so does a relative
// one when the working folder cannot be read.
MvString MvAbsolutePath(const MvString& path);

MV_NAMESPACE_END
