#pragma once
// Whether a file that the studio would run or take settings from may have
// been planted by someone else: only the user's own files and root's that
// no group or other user can write are trusted.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvFileTrust
{
    Trusted,
    Missing,
    NotRegular,
    OtherOwner,
    WritableByOthers
};

// Looks at the file (links followed) without opening it.
MvFileTrust MvCheckFileTrust(const char* path);

// The reason a file is not trusted, for "Ignoring ... <path>: <reason>."
// texts; empty for Trusted.
const char* MvFileTrustReason(MvFileTrust trust);

MV_NAMESPACE_END
