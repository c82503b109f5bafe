#pragma once
// Whether a file that the studio would run or take settings from may have
// been planted by someone else: only the user's own files and root's that
// no group or other user can write are trusted.

#include <sys/types.h>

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

// Whether a save may follow a symbolic link: one planted by another user
// would make the save replace whatever file it points to. The rule is the
// kernel's protected-symlinks one: in a sticky folder that everyone may
// write (a shared /tmp) only links of the follower or of the folder's owner
// are followed; anywhere else a link could only have been made by someone
// who may write the folder anyway, so it is followed.
enum class MvLinkTrust
{
    Trusted,
    SharedStickyFolder
};

MvLinkTrust MvCheckLinkTrust(uid_t linkOwner, mode_t folderMode, uid_t folderOwner, uid_t follower);

// The reason a link is not followed, for "not following ... <path>: <reason>"
// texts; empty for Trusted.
const char* MvLinkTrustReason(MvLinkTrust trust);

MV_NAMESPACE_END
