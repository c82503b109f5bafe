#pragma once
// The name of the in-game animation-set file written beside a published
// actor for one of its mounted groups: "<folder>/<group>_<platform>.animset_ingame",
// the platform being the part of the actor file's base name after its last
// '_' (the whole base name when it has none). Only the base name is
// searched, so an '_' or a '/' of the folders never leaks into the name.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

MvString MvMakeInGameAnimSetFileName(const MvString& actorPath, const MvString& group);

MV_NAMESPACE_END
