#pragma once
// The session's host in the program.

#include "app/MvStudioProgress.h"
#include "session/MvSessionHost.h"

MV_NAMESPACE_BEGIN

// The session's host without a main window: the headless defaults, with
// the application's hook scripts, console variables, Python signals and
// folders. A batch analysis sets the application's batch mode and, in
// command-line mode, mutes the console view. Progress goes to the program's
// progress displays, or without them to plain console lines.
class MvStudioSessionHost : public MvSessionHost
{
public:
    bool IsUnattended() const override;
    bool IsBatchAnalysisRunning() const override { return m_batchAnalysis; }
    MvString GetDefaultAnalysisActor() const override;
    void SetBatchMode(bool on) override;
    void OpenProgress(const MvString& title) override;
    bool ProcessEvents() override;
    void RepaintWindows() override;
    void SetProgressMessage(const MvString& text) override;
    void SetProgress(float fraction) override;
    void CloseProgress() override;
    void CloseUnfinishedProgress() override;
    void CreateTaskProgress(const MvString& title, int32_t levels) override;
    void DestroyTaskProgress() override;
    void SetProgressDisplays(MvStudioProgress* progress) { m_progress = progress; }
    PreloadTextAnswer PreloadText(const MvString& path, const MvString& language, MvString& replaced) override;
    PreloadTextAnswer PreprocessAnalysisText(MvWString& text, const MvString& language) override;
    void SetLastAudioFolder(const MvString& folder) override;
    void SetLastImportFolder(const MvString& folder) override;
    void SetLastAnimSetFolder(const MvString& folder) override;
    // The analysis actors of the analysis-actor folders and the languages
    // the analysis library reports, as the analysis widget answers the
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
    MvStudioProgress* m_progress = nullptr;
    // The last tenth of the progress printed, -1 before the first.
    int32_t m_progressTenth = -1;
    MvString m_progressTitle;
};

MV_NAMESPACE_END
