#pragma once
// The program's start and stop of the embedded interpreter, with the
// application's answers to what it asks (folders, search paths, mode), and
// the studio's boxes and prompts for scripts: shown when a toolkit
// application and a display exist outside command-line mode, else answered
// as the interpreter's default host answers them.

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
    MvString GetTextFromUser(const MvString& message, const MvString& caption, const MvString& defaultValue,
                             bool password) override;
    MvString GetSingleChoice(const MvString& message, const MvString& caption,
                             const MvArray<MvString>& choices) override;
    MvArray<MvString> GetMultipleChoices(const MvString& message, const MvString& caption,
                                         const MvArray<MvString>& choices) override;
    MvString SelectDirectory(const MvString& message, const MvString& defaultPath) override;
    MvString SelectFile(const MvString& message, const MvString& defaultPath, const MvString& defaultFile,
                        const MvString& defaultExtension, const MvString& wildcard, int32_t flags) override;
    bool SelectAnimation(MvString& group, MvString& anim) override;
    bool SelectNodes(MvArray<MvString>& names) override;
    // The task progress display of the session's host: the dialog over
    // the main window, progress lines in command-line mode.
    void BeginProgressDisplay(const MvString& title, int32_t mode) override;
    void EndProgressDisplay() override;
    void Bell() override;
    MvString GetAppName() override;
    MvString GetAppTitle() override;
    MvString GetUnicodeFontName() override;
};

// Starts the interpreter and its modules; the banner logs its version.
void MvStartStudioPython();
void MvStopStudioPython();

MV_NAMESPACE_END
