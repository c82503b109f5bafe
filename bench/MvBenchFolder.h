// A private folder for a benchmark's files, removed with what is in it.

#pragma once

#include <stdlib.h>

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

} // namespace KelbruEnt::Mien
