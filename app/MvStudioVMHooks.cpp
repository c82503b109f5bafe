/*
 * Each hook forwards to a source outside the class: the process-wide application state, the
 * product facts, the session proxy or the studio's command provider. Texts are converted between
 * std::string and MvString on the way where the two sides differ. The class stores nothing, so an
 * answer is as current as the source it asks. Only the window refresh has a further effect, since
 * it can end the process.
 */
#include "app/MvStudioVMHooks.h"

#include "app/MvProductInfo.h"
#include "app/MvStringConversion.h"
#include "app/MvStudioApp.h"
#include "app/MvTerminationSignals.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvStudioConsoleVariableCallbacks.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

MvString MvStudioVMHooks::GetClientSpecRoot() { return MvToMvString(MvStudioApp::GetClientSpecRoot()); }
MvString MvStudioVMHooks::GetAppDirectory() { return MvToMvString(MvStudioApp::GetAppDirectory()); }
MvString MvStudioVMHooks::GetUserDirectory() { return MvToMvString(MvStudioApp::GetUserDirectory()); }
MvString MvStudioVMHooks::GetSettingsDirectory() { return MvToMvString(MvStudioApp::GetSettingsDirectory()); }
MvString MvStudioVMHooks::GetLogsDirectory() { return MvToMvString(MvStudioApp::GetLogsDirectory()); }
MvString MvStudioVMHooks::GetTemplatesDirectory() { return MvToMvString(MvStudioApp::GetTemplatesDirectory()); }
MvString MvStudioVMHooks::GetLaunchTime() { return MvToMvString(MvStudioApp::GetLaunchTime()); }

MvString MvStudioVMHooks::GetSessionFileName(const MvString& name)
{
    return MvToMvString(MvStudioApp::GetSessionFileName(MvToStdString(name)));
}

MvString MvStudioVMHooks::GetProductName() { return MvToMvString(MvGetProductInfo().name); }
uint32_t MvStudioVMHooks::GetProductVersion() { return MvGetProductInfo().version; }

MvStudioConsoleVariableCallbacks MvStudioVMHooks::GetConsoleVariableCallbacks()
{
    MvStudioConsoleVariableCallbacks callbacks;
    MvSessionProxy::FillConsoleVariableCallbacks(callbacks);
    return callbacks;
}

MvArray<MvString> MvStudioVMHooks::GetScriptDirectories()
{
    return MvToMvStrings(MvStudioApp::GetScriptDirectories());
}

MvString MvStudioVMHooks::GetActorPath()
{
    // Without a session the answer is an empty path.
    const MvStudioSession* session = MvSessionProxy::GetSession();
    return session ? session->GetActorPath() : MvString();
}

void MvStudioVMHooks::UpdateMainWindow()
{
    // The refresh has to come first: with a signal noted, the call after it writes any recovery
    // copy and then ends the process. Otherwise that call returns at once.
    MvSessionVMHooks::UpdateMainWindow();
    MvServeTerminationSignal();
}

bool MvStudioVMHooks::ProvideCommand(const MvString& name, MvCommandSyntax& syntax, MvCommandFactory& factory)
{
    return MvProvideStudioCommand(name, syntax, factory);
}

MV_NAMESPACE_END
