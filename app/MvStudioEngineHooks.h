#pragma once
// The application's answers to what the command engine, the console and
// the session ask of the layers above them: the run's folders and file
// names, the product facts, the script folders, the loaded actor, the
// session's console-variable callbacks and its hook scripts.

#include "python/MvPythonConsoleHooks.h"
#include "console/MvVMHooks.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionVMHooks.h"

MV_NAMESPACE_BEGIN

// Over the session's hooks: batch holds, the main window's refresh and the
// developer command's session options.
class MvStudioVMHooks : public MvSessionVMHooks
{
public:
    MvString GetClientSpecRoot() override;
    MvString GetAppDirectory() override;
    MvString GetUserDirectory() override;
    MvString GetSettingsDirectory() override;
    MvString GetLogsDirectory() override;
    MvString GetTemplatesDirectory() override;
    MvString GetLaunchTime() override;
    MvString GetSessionFileName(const MvString& name) override;
    MvString GetProductName() override;
    uint32_t GetProductVersion() override;
    MvStudioConsoleVariableCallbacks GetConsoleVariableCallbacks() override;
    MvArray<MvString> GetScriptDirectories() override;
    MvString GetActorPath() override;
    // The commands of the actor and animation commands library.
    bool ProvideCommand(const MvString& name, MvCommandSyntax& syntax, MvCommandFactory& factory) override;
};

// Also raises "messagelogged" for every console line.
class MvStudioConsoleHooks : public MvPythonConsoleHooks
{
public:
    MvString GetSessionFileName(const MvString& name) override;
};

// The session's host without a main window: the headless defaults, with
// the application's hook scripts.
class MvStudioSessionHost : public MvSessionHost
{
public:
    MvArray<MvString> FindHookScripts(MvScriptTrigger trigger, const MvString& actorPath) override;
    void RunHookScript(const MvString& path) override;
    void RaisePythonSignal(const char* name, const MvArray<MvString>& args) override;
};

MV_NAMESPACE_END
