/*
 * Classifies a file from one stat call, and a link from the owner ids and folder mode passed in,
 * and words each verdict. The file tests run in order, so the first failure alone is reported.
 */
#include "runtime/core/MvFileTrust.h"

#include <sys/stat.h>
#include <unistd.h>

MV_NAMESPACE_BEGIN

MvFileTrust MvCheckFileTrust(const char* path)
{
    struct stat info;
    // Every stat failure gives Missing, also one caused by a folder that may not be searched.
    if (!path || ::stat(path, &info) != 0)
        return MvFileTrust::Missing;
    if (!S_ISREG(info.st_mode))
        return MvFileTrust::NotRegular;
    if (info.st_uid != ::geteuid() && info.st_uid != 0)
        return MvFileTrust::OtherOwner;
    // Mode 0664 stops here even for the user's own file; 0644 passes.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return MvFileTrust::WritableByOthers;
    return MvFileTrust::Trusted;
}

const char* MvFileTrustReason(MvFileTrust trust)
{
    switch (trust)
    {
        case MvFileTrust::Trusted: return "";
        case MvFileTrust::Missing: return "it does not exist";
        case MvFileTrust::NotRegular: return "it is not a regular file";
        case MvFileTrust::OtherOwner: return "it is owned by another user";
        case MvFileTrust::WritableByOthers: return "it is writable by other users";
    }
    return "";
}

MvLinkTrust MvCheckLinkTrust(uid_t linkOwner, mode_t folderMode, uid_t folderOwner, uid_t follower)
{
    const bool sharedSticky = (folderMode & S_ISVTX) != 0 && (folderMode & S_IWOTH) != 0;
    // In a root-owned folder of mode 1777, user 1000 follows links owned by 1000 or 0, not by
    // 1001.
    if (sharedSticky && linkOwner != follower && linkOwner != folderOwner)
        return MvLinkTrust::SharedStickyFolder;
    return MvLinkTrust::Trusted;
}

const char* MvLinkTrustReason(MvLinkTrust trust)
{
    switch (trust)
    {
        case MvLinkTrust::Trusted: return "";
        case MvLinkTrust::SharedStickyFolder:
            return "it is in a folder everyone may write to and is owned by neither you nor the folder's owner";
    }
    return "";
}

MV_NAMESPACE_END
