// Listeners that keep the runtime's log and the session's messages off a
// benchmark's own report.

#pragma once

#include "runtime/core/MvLog.h"
#include "session/MvSessionHost.h"

namespace KelbruEnt::Mien {

class MvBenchQuietLog : public Logging::MvLogListener
{
public:
    void Log(const char*, int) override {}
};

class MvBenchQuietHost : public MvSessionHost
{
public:
    void Print(MvSessionLevel, const MvString&) override {}
    void PrintStatusError(const MvString&) override {}
};

}  // namespace KelbruEnt::Mien
