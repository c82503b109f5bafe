#pragma once
// A path as it names a file from anywhere: a relative one is taken from the
// working folder and loses its "." parts, and its ".." parts where the
// system would take them: "L/.." is the folder above the one the link L
// points to, and a ".." after a missing name stays, so that the file is as
// missing as it was. Kept where a path outlives the working folder it was
// given in (the actor's path, the recent-files list). Links are otherwise
// not followed, so the user's name stays.

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// Absolute paths and the empty path come back unchanged; so does a relative
// one when the working folder cannot be read.
MvString MvAbsolutePath(const MvString& path);

MV_NAMESPACE_END
