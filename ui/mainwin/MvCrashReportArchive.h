#pragma once
// A crash report built by the fatal-error handler and waiting for the
// user's answer: its files as the zip holds them, the files the reporter
// adds (the user's notes), and keeping it under its final name or
// discarding it.

#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvCrashReportFile
{
    std::string name;
    std::string description;
};

class MvCrashReportArchive
{
public:
    // Reads the list of the waiting zip; false when it is missing or not a
    // readable zip (the list is then empty).
    bool Open(const std::string& pendingPath);
    const std::vector<MvCrashReportFile>& GetFiles() const { return m_files; }
    bool IsEmpty() const { return m_files.empty(); }
    // A file the reporter adds; a file of the same name is replaced.
    void AddText(const std::string& name, const std::string& text, const std::string& description);

    // Writes the zip with the added files to finalPath (overwriting, owner
    // only, through a ".part" file) and removes the waiting zip.
    bool Keep(const std::string& finalPath);
    // Removes the waiting zip: nothing of the report stays.
    void Discard();

private:
    struct Added
    {
        MvCrashReportFile file;
        std::string text;
    };
    std::string m_pendingPath;
    std::vector<MvCrashReportFile> m_files;
    std::vector<Added> m_added;
};

MV_NAMESPACE_END
