/*
 * Tells the user why a file cannot be written: one check refuses a read-only destination before
 * the write, and one report explains a save that failed. Both print an error line through the host
 * and then show a message box.
 */
#include "session/MvPublishDestination.h"

#include <cstring>
#include <string>

#include <sys/stat.h>

#include "runtime/core/MvCheckedFolder.h"
#include "session/MvSessionHost.h"

MV_NAMESPACE_BEGIN

bool MvIsFileReadOnly(const MvString& path)
{
    struct stat info;
    if (path.IsEmpty() || stat(path.GetData(), &info) != 0)
        return false;
    // Read-only means that nobody has a write bit: 0444 is, 0644 is not, even if this user could
    // not write it. A missing file does not count as read-only either.
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool MvRefuseReadOnlyDestination(MvSessionHost& host, const MvString& path)
{
    if (!MvIsFileReadOnly(path))
        return false;
    host.Print(CL_Error, path + " is read-only!");
    MvMessageBox(host,
                 MvString("Could not publish the actor! The destination is marked as read-only. Check the Logs tab "
                          "for details, fix the problem file(s), and try again."),
                 MvString("Error"), MBB_OK, MBI_Error);
    return true;
}

void MvReportSaveFailure(MvSessionHost& host, const MvString& path, MvSaveFailureText text, int systemError)
{
    MvString line = MvString("Failed to save ") + path + "!";
    // The reason the system gave takes the place of the other platform's
    // guesses (its User Account Control has no counterpart here).
    MvString box("The save operation failed");
    // Zero means that no system reason is known, so the box falls back on general causes and the
    // log line names only the path.
    if (systemError != 0)
    {
        const std::string reasonText = MvSaveFailureReason(systemError, path.GetData());
        const char* reason = reasonText.c_str();
        line += MvString(" (") + reason + ")";
        box += MvString(": ") + reason + ".";
    }
    else
        box += ". This could be due to insufficient permissions or insufficient disk space.";
    box += " Verify there is enough free space on the disk and/or try to save to a different location.";
    if (text == MvSaveFailureText::WithLogsAdvice)
        box += " Check the Logs tab for details.";
    host.Print(CL_Error, line);
    MvMessageBox(host, box, MvString("Error"), MBB_OK, MBI_Error);
}

MV_NAMESPACE_END
