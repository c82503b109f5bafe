#pragma once
// The application's answers to what the command engine, the console and
// the session ask of the layers above them: the run's folders and file
// names, the product facts, the script folders, the loaded actor, the
// session's console-variable callbacks and its hook scripts.

#include <string>
#include <vector>

#include "python/MvPythonConsoleHooks.h"
#include "console/MvVMHooks.h"
#include "session/MvSessionHost.h"
#include "session/MvStudioAudioCache.h"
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
// the application's hook scripts, console variables, Python signals and
// folders. A batch analysis sets the application's batch mode and, in
// command-line mode, mutes the console view; its progress dialog becomes
// console lines.
class MvStudioSessionHost : public MvSessionHost
{
public:
    bool IsUnattended() const override;
    bool IsBatchAnalysisRunning() const override { return m_batchAnalysis; }
    MvString GetDefaultAnalysisActor() const override;
    void SetBatchMode(bool on) override;
    void OpenProgress(const MvString& title) override;
    void SetProgressMessage(const MvString& text) override;
    void SetProgress(float fraction) override;
    void CloseProgress() override;
    PreloadTextAnswer PreloadText(const MvString& path, const MvString& language, MvString& replaced) override;
    PreloadTextAnswer PreprocessAnalysisText(MvWString& text, const MvString& language) override;
    void SetLastAudioFolder(const MvString& folder) override;
    void SetLastImportFolder(const MvString& folder) override;
    void SetLastAnimSetFolder(const MvString& folder) override;
    // The analysis actors of the analysis-actor folders and the languages
    // the analysis reports.
    // From the analysis library, as the analysis widget answers the
    // session's language query.
    MvStudioAnalysisConfigNames GetAnalysisConfigNames() const override;
    // The studio option's default ("USEnglish") until the settings file
    // exists; when the library lacks it, the library's default language.
    MvString GetDefaultAnalysisLanguage() const override;

    MvArray<MvString> FindHookScripts(MvScriptTrigger trigger, const MvString& actorPath) override;
    void RunHookScript(const MvString& path) override;
    void RaisePythonSignal(const char* name, const MvArray<MvString>& args) override;

private:
    bool m_batchAnalysis = false;
    // The last tenth of the progress printed, -1 before the first.
    int32_t m_progressTenth = -1;
    MvString m_progressTitle;
};

// The audio cache's "preloadaudio" Python signal (relative and absolute
// path): a listener may answer the path to load instead.
class MvStudioAudioPreload : public MvStudioAudioPreloadHook
{
public:
    Answer PreloadAudio(const MvString& relativePath, const MvString& absolutePath, MvString& path) override;
};

// The base names of the actor files in the analysis-actor folders (and
// every folder below them, hidden ones included), in the order found.
MvArray<MvString> MvFindAnalysisActorNames(const std::vector<std::string>& folders);

MV_NAMESPACE_END
