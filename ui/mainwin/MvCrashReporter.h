#pragma once
// The crash reporter process: the studio re-launched by its fatal-error
// handler with the reporter switch, the waiting zip, the zip's final name
// and the Settings folder. A signal handler must open no window, so the
// question to the user is asked here.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The process: starts the toolkit and answers the waiting report. Without
// a display nobody can be asked, and the report is kept as in
// command-line mode. Returns the exit code (0 once answered).
int MvRunCrashReporter(int argc, char* argv[]);

// Shows the report (MvCrashReportPreview) and keeps it with the notes
// under finalPath, or discards it when the user declines. A waiting zip
// that is missing or unreadable is removed. True when the report is kept.
bool MvAnswerWaitingCrashReport(const std::string& pendingPath, const std::string& finalPath,
                                const std::string& settingsFolder);

MV_NAMESPACE_END
