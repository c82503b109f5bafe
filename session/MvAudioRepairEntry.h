#pragma once
// One animation whose audio path a change of audio repointed, with the
// path it had before, so that Undo can put it back.

#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvAudioRepairEntry
{
    MvName group;
    MvName anim;
    MvString newPath;
    MvString oldPath;
};

MV_NAMESPACE_END
