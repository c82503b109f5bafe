#pragma once
// Test helper: a folder of its own for one test, made by mkdtemp in the
// temporary folder (which must exist: nothing above the new folder is ever
// created) and removed with everything in it when the helper goes away.
// Tests that run side by side (ctest -j) never share file names.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace MvTesting {

class MvPrivateTempDir
{
public:
    MvPrivateTempDir()
    {
        std::string pattern = ::testing::TempDir() + "movara-test-XXXXXX";
        if (::mkdtemp(pattern.data()))
            m_path = pattern + "/";
        else
            ADD_FAILURE() << "no private folder in the temporary folder " << ::testing::TempDir();
    }
    ~MvPrivateTempDir()
    {
        if (m_path.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    MvPrivateTempDir(const MvPrivateTempDir&) = delete;
    MvPrivateTempDir& operator=(const MvPrivateTempDir&) = delete;

    // The folder, with a trailing '/'.
    const std::string& Path() const { return m_path; }
    // A path in the folder.
    std::string File(const std::string& name) const { return m_path + name; }
    // Writes content to a file of that name in the folder; its path.
    std::string Write(const std::string& name, const std::string& content) const
    {
        const std::string path = File(name);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file)
        {
            std::fwrite(content.data(), 1, content.size(), file);
            std::fclose(file);
        }
        return path;
    }

private:
    std::string m_path;
};

}  // namespace MvTesting
