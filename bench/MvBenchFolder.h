// A private folder for a benchmark's files, removed with what is in it;
// the folder of the benchmark program and the build's files beside it.

#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace KelbruEnt::Mien {

class MvBenchFolder
{
public:
    // Made below base; Path() is empty when the folder could not be made.
    MvBenchFolder(const std::string& base, const char* prefix)
    {
        std::string pattern = base + "/" + prefix + "-XXXXXX";
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~MvBenchFolder()
    {
        if (m_path.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    MvBenchFolder(const MvBenchFolder&) = delete;
    MvBenchFolder& operator=(const MvBenchFolder&) = delete;

    // Without a trailing '/'.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// The folder of the running benchmark program, without a trailing '/'.
inline std::string MvBenchProgramFolder()
{
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path(self, length > 0 ? static_cast<size_t>(length) : 0);
    return path.substr(0, path.rfind('/'));
}

// The analysis data archive the build writes at the top of the build tree.
inline std::string MvBenchAnalysisDataFile()
{
    return MvBenchProgramFolder() + "/../MovaraAnalysisData.dat";
}

} // namespace KelbruEnt::Mien
