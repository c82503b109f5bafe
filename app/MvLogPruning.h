#pragma once
// Start-up removes the studio's own run logs of earlier days: files
// directly in the Logs folder named by a run's 17-digit time stamp, "-" and
// a name ending in "-log.txt", whose stamp does not begin with today's 8
// date digits and whose run no running studio holds. Anything else in the
// folder (the user's notes, subfolders, crash dumps, other tools' logs) is
// kept.
//
// A running studio holds its run's logs with a lock on the hidden file
// ".<stamp>.lock" in the Logs folder for as long as it runs; the kernel
// drops the lock with the process, so a crashed run holds nothing.

#include <cstdint>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// True for a name a run gives its logs: 17 digits, "-", then "<name>-log.txt".
bool MvIsRunLogName(const std::string& name);

// folder ends with '/'; today is "YYYYMMDD". The number of logs deleted.
// Hold files that nobody holds go too, of whatever day (a crashed run's).
uint32_t MvPruneOldLogs(const std::string& folder, const std::string& today);

// True while a process holds the logs of the run with this stamp.
bool MvAreRunLogsHeld(const std::string& folder, const std::string& stamp);

// The hold of one run's logs.
class MvRunLogHold
{
public:
    MvRunLogHold() = default;
    ~MvRunLogHold() { Release(); }
    MvRunLogHold(const MvRunLogHold&) = delete;
    MvRunLogHold& operator=(const MvRunLogHold&) = delete;

    // folder ends with '/'. False when the hold file cannot be made or
    // locked (the logs are then unprotected, as before).
    bool Take(const std::string& folder, const std::string& stamp);
    // Removes the hold file and drops the lock.
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    std::string m_path;
};

MV_NAMESPACE_END
