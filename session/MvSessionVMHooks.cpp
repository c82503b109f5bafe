/*
 * Forwards the command engine's hook calls to the session. Most go straight to the MvSessionProxy
 * function that does the work; the history flush and the exit request go to the MvStudioSession
 * object, and developer options to the session's option runner. The class keeps no state, so
 * whatever a hold and its release need to remember lives behind the proxy.
 */
#include "session/MvSessionVMHooks.h"

#include "session/MvSessionDeveloperOptions.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

void MvSessionVMHooks::UpdateMainWindow()
{
    MvSessionProxy::UpdateMainWindow();
}

void MvSessionVMHooks::OuterCommandLineEnded()
{
    MvSessionProxy::CompilePutOffFaceGraph();
}

void MvSessionVMHooks::UndoHistoryFlushing()
{
    // With no session bound the flush notice is dropped.
    if (MvStudioSession* session = MvSessionProxy::GetSession())
        session->KeepChangesAcrossHistoryFlush();
}

void MvSessionVMHooks::SetNoActorDataChangedMessages(bool hold)
{
    MvSessionProxy::SetNoActorDataChangedMessages(hold);
}

void MvSessionVMHooks::ActorInternalDataChanged(uint32_t flags)
{
    MvSessionProxy::ActorInternalDataChanged(flags);
}

void MvSessionVMHooks::SetNoRefreshMessages(bool hold)
{
    MvSessionProxy::SetNoRefreshMessages(hold);
}

void MvSessionVMHooks::Refresh()
{
    MvSessionProxy::Refresh();
}

void MvSessionVMHooks::HoldPhonemeMappingChanged()
{
    MvSessionProxy::HoldPhonemeMappingChanged();
}

void MvSessionVMHooks::ReleasePhonemeMappingChanged()
{
    MvSessionProxy::ReleasePhonemeMappingChanged();
}

void MvSessionVMHooks::ExitApplication()
{
    // The exit request closes the session's main window; with no session it does nothing.
    if (MvStudioSession* session = MvSessionProxy::GetSession())
        session->CloseMainWindow();
}

MvString MvSessionVMHooks::GetActorPath()
{
    MvString path;
    // The proxy writes into a string that starts empty, and nothing else tells the caller whether
    // a path was found.
    MvSessionProxy::GetActorPath(path);
    return path;
}

MvDeveloperOptionResult MvSessionVMHooks::RunDeveloperOption(const MvString& longName, const MvCommandArgList& args,
                                                              MvDeveloperCommand& command)
{
    return MvRunSessionDeveloperOption(longName, args, command);
}

MV_NAMESPACE_END
