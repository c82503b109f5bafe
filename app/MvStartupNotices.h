#pragma once
// The notices of the windowed start: the crash-recovery notice once after
// a crash (the marker is deleted after it), the notice that wxPython did
// not start, and the one of a start that created the default clientspec.

#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

constexpr const char* kMvCrashRecoveryCaption = "Movara Crash Recovery";
constexpr const char* kMvWxPythonErrorCaption = "Movara wxPython Error";
constexpr const char* kMvDefaultClientspecCaption = "One-time setup needed";
constexpr const char* kMvRecoveredWorkCaption = "Movara Recovered Work";

// The notice naming the override marker to delete; here the safe render
// path is GL on the software rasteriser.
std::string MvCrashRecoveryNoticeText(const std::string& overrideMarkerPath);
// The notice pointing at the documentation address (or saying that the
// build names none).
std::string MvWxPythonNoticeText(const std::string& documentationAddress);

// The question the next start asks about a recovery copy a signal left.
std::string MvRecoveredWorkNoticeText(const std::string& copyPath);
// Shows the crash-recovery notice when the marker is in the Settings
// folder (ending with '/'), then deletes the marker; the override stays.
// True when it was shown.
bool MvShowCrashRecoveryNotice(const std::string& settingsFolder);
// Shows the wxPython notice when wxPython did not start; true when shown.
bool MvShowWxPythonNotice();
// Keeps the crash reports a killed reporter left waiting in the folder and
// says so in the log, one warning each.
void MvNoticeAbandonedCrashReports(const std::string& crashReportsFolder);
// The lines the log gets when the default clientspec was created at path,
// or, when what is there is no regular file, that it was not read, the
// defaults are used and nothing was written; or, given the key whose macros
// grew past their bounds, that key and that the defaults are used; or, for
// a file over the size bound (tooLarge), that it was too large and not read.
std::vector<std::string> MvDefaultClientspecNoticeLines(const std::string& clientspecPath, bool notRegularFile = false,
                                                        const std::string& oversizedKey = std::string(),
                                                        bool tooLarge = false);
// Logs those lines as warnings and shows the box, which holds them all: a
// status line cuts a long line off, and the Logs tab cannot be reached
// while the box is open.
void MvShowDefaultClientspecNotice(const std::string& clientspecPath, bool notRegularFile = false,
                                   const std::string& oversizedKey = std::string(), bool tooLarge = false);

MV_NAMESPACE_END
