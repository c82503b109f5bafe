#pragma once
// Start-up removes the studio's own run logs of earlier days: files
// directly in the Logs folder named by a run's 17-digit time stamp, "-" and
// a name ending in "-log.txt", whose stamp does not begin with today's 8
// date digits. Anything else in the folder (the user's notes, subfolders,
// crash dumps, other tools' logs) is kept.

#include <cstdint>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// True for a name a run gives its logs: 17 digits, "-", then "<name>-log.txt".
bool MvIsRunLogName(const std::string& name);

// folder ends with '/'; today is "YYYYMMDD". The number of files deleted.
uint32_t MvPruneOldLogs(const std::string& folder, const std::string& today);

MV_NAMESPACE_END
