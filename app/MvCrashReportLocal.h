#pragma once
// The local crash report: a list of files with their descriptions, written
// as one zip that stays on the machine. It is filled and processed inside
// the fatal-signal handler, so it holds fixed buffers, allocates nothing and
// uses only system calls and zlib over a static work area.

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The product name with its version, every blank removed, then
// "CrashReport".
std::string MvMakeCrashReportName(const std::string& productName);
const std::string& MvGetCrashReportName();

// A waiting report modified less than this long ago may be one whose
// reporter is still starting.
constexpr long kMvPendingCrashReportGraceSeconds = 60;

// The waiting reports ("<name>.zip.pending") in folder that no running
// reporter process (started with reporterSwitch and that file, under any
// spelling of its path) still asks about, and that are older than the
// grace time: the reporter's run was killed before it kept or discarded
// the report. Each is kept under its final name, as the reporter does when
// it cannot ask (one already there wins and the waiting one goes). The
// final paths, sorted. Not for a signal handler.
std::vector<std::string> MvKeepAbandonedCrashReports(const std::string& folder, const std::string& reporterSwitch);

class MvCrashReportLocal
{
public:
    static constexpr size_t kMaxFiles = 64;
    static constexpr size_t kMaxPath = 1024;
    static constexpr size_t kMaxDescription = kMaxPath;

    // Returns false when the list is full or a text is too long.
    bool AddFile(const char* path, const char* description);
    // Every regular file directly in folder (ending with '/') whose name has
    // an extension and, without it, begins with prefix; described by the
    // folder's own name and the file's ("Logs/<name>"), nothing above the
    // user folder. Symbolic links are left out.
    void AddFilesWithPrefix(const char* folder, const char* prefix);
    size_t GetFileCount() const { return m_count; }
    const char* GetFilePath(size_t index) const { return m_files[index].path; }
    const char* GetFileDescription(size_t index) const { return m_files[index].description; }
    void Reset() { m_count = 0; }

    // Writes the files (deflated; a file that cannot be read is left out)
    // into zipPath through a ".part" file renamed at the end, so no partial
    // zip is ever left under the final name. The zip is readable only by
    // its owner: the logs name the host and the user. A report without
    // files writes nothing. Empties the list; returns true when the zip was
    // written.
    bool Process(const char* zipPath);

    // Removes the ".part" file of a Process that was cut short (the
    // watchdog, a fault inside the handler), so a dying run leaves a whole
    // report or none. Safe inside a signal handler.
    static void DiscardUnfinishedPart();

private:
    struct File
    {
        char path[kMaxPath];
        char description[kMaxDescription];
    };
    File m_files[kMaxFiles];
    size_t m_count = 0;
};

MV_NAMESPACE_END
