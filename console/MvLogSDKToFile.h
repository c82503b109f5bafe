#pragma once
// The application's runtime-log file listener: one time-stamped line per
// runtime log line, flushed at once so a crash loses nothing.

#include <cstdio>
#include <string>

#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

class MvLogSDKToFile : public Logging::MvLogListener
{
public:
    // Creates the file new at path, or at a free name beside it when that
    // is taken (MvCreateRunLogFile).
    explicit MvLogSDKToFile(const std::string& path);
    ~MvLogSDKToFile() override;
    MvLogSDKToFile(const MvLogSDKToFile&) = delete;
    MvLogSDKToFile& operator=(const MvLogSDKToFile&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    // The file's path: the one made, else the one given.
    std::string GetPath() const { return m_path; }
    void Log(const char* text, int level) override;

    // "[WARNING] ", "[ERROR] ", "[PANIC] " or nothing.
    static const char* LevelPrefix(int level);

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
};

MV_NAMESPACE_END
