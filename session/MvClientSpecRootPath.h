#pragma once
// Audio paths as the actor stores them: relative to the clientspec root
// (g_clientspecroot) when under it, and back to absolute paths.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// The path below the root, or the path unchanged outside it or without a root.
MvString MvRelativeToClientSpecRoot(const MvString& path);
// A relative path joined to the root; absolute paths and a missing root
// leave it unchanged.
MvString MvAbsoluteFromClientSpecRoot(const MvString& path);

MV_NAMESPACE_END
