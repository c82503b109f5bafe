#pragma once
// Test helper: the core managers (memory, classes, names) for the whole test
// program, for tests whose process-wide state (the recognition wrapper, the
// analysis data archive) outlives a single test. Include in exactly one
// source file of a test program.

#include <gtest/gtest.h>

#include "runtime/core/MvClass.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

namespace MvTesting {

class MvAnalysisTestRuntime : public ::testing::Environment
{
public:
    void SetUp() override
    {
        KelbruEnt::Mien::MvMemoryManager::Startup(KelbruEnt::Mien::MvAllocationPolicy());
        KelbruEnt::Mien::MvClass::Startup();
        KelbruEnt::Mien::MvName::Startup();
    }
    void TearDown() override
    {
        KelbruEnt::Mien::MvName::Shutdown();
        KelbruEnt::Mien::MvClass::Shutdown();
        KelbruEnt::Mien::MvMemoryManager::Shutdown();
    }
};

inline ::testing::Environment* const g_analysisTestRuntime =
    ::testing::AddGlobalTestEnvironment(new MvAnalysisTestRuntime);

}  // namespace MvTesting
