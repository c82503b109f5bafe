// The headless studio the command benchmarks run against: the runtime, the
// command engine with the studio's commands and a session without an actor.

#pragma once

#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvCameraManager.h"
#include "session/MvColourMap.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvStudioSession.h"
#include "session/testing/MvSessionSingletons.h"

namespace KelbruEnt::Mien {

struct MvBenchStudioOptions
{
    // Keeps command output off the benchmark's own report.
    bool muteConsole = false;
    MvSessionNotifications* forwarder = nullptr;
};

// Starts everything in its constructor and shuts it down, in reverse, in
// its destructor; a benchmark's fixture derives from it and builds its actor.
class MvBenchStudio
{
public:
    explicit MvBenchStudio(const MvBenchStudioOptions& options = {})
    {
        MvSDKStartup(nullptr, 2);
        MvRegisterSessionClasses();
        MvRegisterStudioCommandClasses();
        MvConsole::Instance()->SetMuted(options.muteConsole);
        MvVM::SetHooks(new MvStudioCommandHooks);
        MvVM::Startup();
        MvVM::SetEchoEnabled(false);
        m_session = new MvStudioSession;
        m_session->SetPromptToSave(false);
        m_session->SetForwarder(options.forwarder);
        MvSessionProxy::SetSession(m_session);
    }
    ~MvBenchStudio()
    {
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvStudioAudioCache::Destroy();
        MvConsole::Close();
        MvUnmountAllAnimSets();
        delete m_session;
        MvSessionProxy::SetSession(nullptr);
        MvShutdownSessionSingletons();
        MvSDKShutdown();
    }
    MvBenchStudio(const MvBenchStudio&) = delete;
    MvBenchStudio& operator=(const MvBenchStudio&) = delete;

    MvStudioSession& Session() const { return *m_session; }
    MvActor& Actor() const { return *m_session->GetActor(); }

private:
    MvStudioSession* m_session = nullptr;
};

}  // namespace KelbruEnt::Mien
