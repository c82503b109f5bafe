#pragma once
// The checks and reports shared by the session's writes of published files
// and animation sets: a publish destination that exists and is read-only is
// refused with the publish error line and box before anything is copied or
// written, and a failed write is reported with the save failure line and
// box, which name the system's reason when there is one.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvSessionHost;

// An existing file nobody may write to (its mode's write bits: the
// superuser's access() would always say yes).
bool MvIsFileReadOnly(const MvString& path);

// True, after the report, when the destination is read-only.
bool MvRefuseReadOnlyDestination(MvSessionHost& host, const MvString& path);

enum class MvSaveFailureText
{
    Plain,          // the box ends after "different location."
    WithLogsAdvice  // " Check the Logs tab for details." follows
};
// systemError: the error number of the failed file operation, 0 unknown.
void MvReportSaveFailure(MvSessionHost& host, const MvString& path, MvSaveFailureText text, int systemError = 0);

MV_NAMESPACE_END
