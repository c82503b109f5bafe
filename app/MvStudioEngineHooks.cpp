#include "app/MvStudioEngineHooks.h"

#include "app/MvProductInfo.h"
#include "app/MvScriptTrigger.h"
#include "app/MvStudioApp.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvStudioConsoleVariableCallbacks.h"
#include "python/MvPythonSignal.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

MvString ToMv(const std::string& text)
{
    return MvString(text.data(), static_cast<uint32_t>(text.size()));
}

std::string FromMv(const MvString& text)
{
    return std::string(text.GetData(), text.Length());
}

}  // namespace

MvString MvStudioVMHooks::GetClientSpecRoot() { return ToMv(MvStudioApp::GetClientSpecRoot()); }
MvString MvStudioVMHooks::GetAppDirectory() { return ToMv(MvStudioApp::GetAppDirectory()); }
MvString MvStudioVMHooks::GetUserDirectory() { return ToMv(MvStudioApp::GetUserDirectory()); }
MvString MvStudioVMHooks::GetSettingsDirectory() { return ToMv(MvStudioApp::GetSettingsDirectory()); }
MvString MvStudioVMHooks::GetLogsDirectory() { return ToMv(MvStudioApp::GetLogsDirectory()); }
MvString MvStudioVMHooks::GetTemplatesDirectory() { return ToMv(MvStudioApp::GetTemplatesDirectory()); }
MvString MvStudioVMHooks::GetLaunchTime() { return ToMv(MvStudioApp::GetLaunchTime()); }

MvString MvStudioVMHooks::GetSessionFileName(const MvString& name)
{
    return ToMv(MvStudioApp::GetSessionFileName(FromMv(name)));
}

MvString MvStudioVMHooks::GetProductName() { return ToMv(MvGetProductInfo().name); }
uint32_t MvStudioVMHooks::GetProductVersion() { return MvGetProductInfo().version; }

MvStudioConsoleVariableCallbacks MvStudioVMHooks::GetConsoleVariableCallbacks()
{
    MvStudioConsoleVariableCallbacks callbacks;
    MvSessionProxy::FillConsoleVariableCallbacks(callbacks);
    return callbacks;
}

MvArray<MvString> MvStudioVMHooks::GetScriptDirectories()
{
    MvArray<MvString> folders;
    for (const std::string& folder : MvStudioApp::GetScriptDirectories())
        folders.PushBack(ToMv(folder));
    return folders;
}

MvString MvStudioVMHooks::GetActorPath()
{
    const MvStudioSession* session = MvSessionProxy::GetSession();
    return session ? session->GetActorPath() : MvString();
}

bool MvStudioVMHooks::ProvideCommand(const MvString& name, MvCommandSyntax& syntax, MvCommandFactory& factory)
{
    return MvProvideStudioCommand(name, syntax, factory);
}

MvString MvStudioConsoleHooks::GetSessionFileName(const MvString& name)
{
    return ToMv(MvStudioApp::GetSessionFileName(FromMv(name)));
}

MvArray<MvString> MvStudioSessionHost::FindHookScripts(MvScriptTrigger trigger, const MvString& actorPath)
{
    MvArray<MvString> scripts;
    if (!MvStudioApp::IsAutoexecEnabled())
        return scripts;
    for (const std::string& script : MvFindHookScripts(trigger, FromMv(actorPath), MvStudioApp::GetAppDirectory()))
        scripts.PushBack(ToMv(script));
    return scripts;
}

void MvStudioSessionHost::RunHookScript(const MvString& path)
{
    MvExecuteScriptFile(FromMv(path));
}

void MvStudioSessionHost::RaisePythonSignal(const char* name, const MvArray<MvString>& args)
{
    MvPythonRaiseSignal(name, args);
}

MV_NAMESPACE_END
