#pragma once
// Test helper: a temporary folder of this test process, so tests that run
// side by side (ctest -j) never share file names.

#include <cstdio>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace MvTesting {

inline std::string MvPrivateTempDir()
{
    const std::string dir = ::testing::TempDir() + "movara-test-" + std::to_string(::getpid()) + "/";
    ::mkdir(dir.c_str(), 0700);
    return dir;
}

// Writes content to a file of that name in the private folder; its path.
inline std::string MvWriteTempFile(const std::string& name, const std::string& content)
{
    const std::string path = MvPrivateTempDir() + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file)
    {
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
    }
    return path;
}

}  // namespace MvTesting
