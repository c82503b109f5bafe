#pragma once
// Shows a waiting crash report to the user.

#include <cstdint>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvCrashReportArchive;

class MvCrashReportPreview
{
public:
    // False at once for a report without files; otherwise shows the crash
    // reporter dialog modally and returns true when it closed through
    // "Save Report" (the notes are then in the report).
    static bool Show(MvCrashReportArchive& report, uint64_t crashCounter, const std::string& savedPath);
};

MV_NAMESPACE_END
