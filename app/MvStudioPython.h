#pragma once
// The program's start and stop of the embedded interpreter, with the
// application's answers to what it asks (folders, search paths, mode).

#include "python/MvPythonHost.h"

MV_NAMESPACE_BEGIN

class MvStudioPythonHost : public MvPythonHost
{
public:
    MvString GetAppDirectory() override;
    MvArray<MvString> GetScriptDirectories() override;
    MvArray<MvString> GetAnalysisLanguageDirectories() override;
    MvArray<MvString> GetSearchPath(const MvString& name) override;
    MvString GetSessionFileName(const MvString& name) override;
    uint64_t CreatePluginLog(const MvString& name, bool timestamps) override;
    void WriteToPluginLog(uint64_t log, const MvWString& text) override;
    bool DestroyPluginLog(uint64_t log) override;
    bool IsCommandLineMode() override;
    bool IsNonInteractive() override;
    bool IsRemoteSession() override;
    bool IsAutoexecEnabled() override;
    int32_t ShowMessageBox(const MvString& message, const MvString& caption, int32_t style) override;
    MvString GetAppName() override;
    MvString GetAppTitle() override;
};

// Starts the interpreter and its modules and logs its version.
void MvStartStudioPython();
void MvStopStudioPython();

MV_NAMESPACE_END
