#pragma once
// Fuzz helper: the runtime with the session's classes registered, its log
// lines formatted but sent nowhere. Started once for the process.

#include "runtime/core/MvLog.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvStudioSession.h"

namespace MvFuzzing {

inline void MvStartSessionRuntimeOnce()
{
    class NullLog : public KelbruEnt::Mien::Logging::MvLogListener
    {
    public:
        void Log(const char*, int) override {}
    };
    static const bool started = [] {
        KelbruEnt::Mien::MvSDKStartup(new NullLog, 6);
        KelbruEnt::Mien::MvRegisterSessionClasses();
        return true;
    }();
    (void)started;
}

}  // namespace MvFuzzing
