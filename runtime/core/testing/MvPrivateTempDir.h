#pragma once
// Test helper: a temporary folder of this test process, so tests that run
// side by side (ctest -j) never share file names.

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

}  // namespace MvTesting
