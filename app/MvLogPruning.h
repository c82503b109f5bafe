#pragma once
// Start-up removes the logs of earlier days: every "*.txt" file directly in
// the Logs folder whose name does not begin with today's 8 date digits.
// Subfolders and other files are kept.

#include <cstdint>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// folder ends with '/'; today is "YYYYMMDD". The number of files deleted.
uint32_t MvPruneOldLogs(const std::string& folder, const std::string& today);

MV_NAMESPACE_END
