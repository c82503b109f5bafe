#pragma once
// A name (of an actor, an animation group, an animation, a plug-in log) made
// fit to be one part of a file name: joined to a folder it stays in that
// folder. Both kinds of path separator become '_', and a name that is only
// "." or ".." has its dots replaced, so that no part of it can climb out.

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

MvString MvFileNamePart(const MvString& name);

MV_NAMESPACE_END
