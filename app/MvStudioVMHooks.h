#pragma once
// The application's answers to what the command engine asks of the layers
// above it: the run's folders and file names, the product facts, the
// script folders, the loaded actor, the session's console-variable
// callbacks and the studio's commands.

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
    // After every command: a termination signal noted meanwhile is served.
    void UpdateMainWindow() override;
    // The commands of the actor and animation commands library.
    bool ProvideCommand(const MvString& name, MvCommandSyntax& syntax, MvCommandFactory& factory) override;
};

MV_NAMESPACE_END
