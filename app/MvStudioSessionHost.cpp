#include "app/MvStudioSessionHost.h"

#include <algorithm>

#include "analysis/pipeline/MvAnalysisAudioPipeline.h"
#include "app/MvAnalysisActorNames.h"
#include "app/MvScriptTrigger.h"
#include "app/MvStringConversion.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioOptions.h"
#include "app/MvTerminationSignals.h"
#include "console/MvConsole.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "python/MvPythonSignal.h"

MV_NAMESPACE_BEGIN

bool MvStudioSessionHost::IsUnattended() const
{
    MvConsoleVariable* unattended = MvVM::FindConsoleVariable(MvString("g_unattended"));
    return unattended && unattended->GetSwitch();
}

MvString MvStudioSessionHost::GetDefaultAnalysisActor() const
{
    MvConsoleVariable* actor = MvVM::FindConsoleVariable(MvString("g_defaultanalysisactor"));
    return actor ? actor->GetString() : MvString();
}

void MvStudioSessionHost::SetBatchMode(bool on)
{
    m_batchAnalysis = on;
    MvStudioApp::SetBatchMode(on);
    if (MvStudioApp::IsCommandLineMode())
        MvConsole::Instance()->SetMuted(on);
}

void MvStudioSessionHost::OpenProgress(const MvString& title)
{
    if (m_progress)
    {
        m_progress->OpenWithCancel(title.GetData());
        return;
    }
    m_progressTitle = title;
    m_progressTenth = -1;
    MvConsoleMsg("%s", title.GetData());
}

// The display's updates let the window run, so a press has been seen.
// A termination signal stops long work as Cancel does, so that it is served
// soon and the work says how far it came.
bool MvStudioSessionHost::ProcessEvents()
{
    return MvTerminationSignalNoted() || (m_progress && m_progress->Cancelled());
}

void MvStudioSessionHost::RepaintWindows()
{
    if (m_progress)
        m_progress->RepaintWindows();
}

void MvStudioSessionHost::SetProgressMessage(const MvString& text) { MvConsoleMsg("%s", text.GetData()); }

void MvStudioSessionHost::SetProgress(float fraction)
{
    if (m_progress)
    {
        m_progress->Update(fraction);
        return;
    }
    // One line per tenth: a batch of thousands of files stays readable.
    const int32_t tenth = static_cast<int32_t>(std::clamp(fraction, 0.0f, 1.0f) * 10.0f);
    if (tenth == m_progressTenth)
        return;
    m_progressTenth = tenth;
    MvConsoleMsg("%s %d%%", m_progressTitle.GetData(), static_cast<int>(tenth * 10));
}

void MvStudioSessionHost::CloseProgress()
{
    m_progressTenth = -1;
    if (m_progress)
        m_progress->Close();
}

void MvStudioSessionHost::CloseUnfinishedProgress()
{
    m_progressTenth = -1;
    if (m_progress)
        m_progress->CloseUnfinished();
}

void MvStudioSessionHost::CreateTaskProgress(const MvString& title, int32_t levels)
{
    if (m_progress)
        m_progress->CreateTask(title.GetData(), levels);
}

void MvStudioSessionHost::DestroyTaskProgress()
{
    if (m_progress)
        m_progress->DestroyTask();
}

MvSessionHost::PreloadTextAnswer MvStudioSessionHost::PreloadText(const MvString& path, const MvString& language,
                                                                  MvString& replaced)
{
    MvPythonSignal signal("preloadtext");
    if (!signal.HasConnection())
        return PTA_NotConnected;
    replaced = path;
    return signal.Str(path).Str(language).ResultInto(&replaced).Emit() ? PTA_Answered : PTA_Failed;
}

MvSessionHost::PreloadTextAnswer MvStudioSessionHost::PreprocessAnalysisText(MvWString& text,
                                                                             const MvString& language)
{
    MvPythonSignal signal("analysistextpreprocessor");
    if (!signal.HasConnection())
        return PTA_NotConnected;
    // A failed listener leaves the text as it was.
    MvWString processed = text;
    if (!signal.Unicode(text).Str(language).ResultInto(&processed).Emit())
        return PTA_Failed;
    text = processed;
    return PTA_Answered;
}

void MvStudioSessionHost::SetLastAudioFolder(const MvString& folder)
{
    MvStudioOptions::SetAudioDirectory(MvToStdString(folder));
}

void MvStudioSessionHost::SetLastImportFolder(const MvString& folder)
{
    MvStudioOptions::SetImportDirectory(MvToStdString(folder));
}

void MvStudioSessionHost::SetLastAnimSetFolder(const MvString& folder)
{
    MvStudioOptions::SetAnimsetDirectory(MvToStdString(folder));
}

MvStudioAnalysisConfigNames MvStudioSessionHost::GetAnalysisConfigNames() const
{
    MvStudioAnalysisConfigNames names;
    names.analysisActors = MvFindAnalysisActorNames(MvStudioApp::GetAnalysisActorDirectories());
    names.analysisActors.PushBack(MvString("<Events Only>"));
    names.analysisActors.PushBack(MvString("<None>"));
    MvArray<MvAnalysisLanguageInfo> languages;
    MvAnalysisGetLanguageInfo(languages);
    for (const MvAnalysisLanguageInfo& language : languages)
        names.analysisLanguages.PushBack(language.name);
    return names;
}

MvString MvStudioSessionHost::GetDefaultAnalysisLanguage() const
{
    const MvString option("USEnglish");
    MvArray<MvAnalysisLanguageInfo> languages;
    MvAnalysisGetLanguageInfo(languages);
    // Without any language the option stands, and the session names it as
    // unsupported.
    MvString answer = option;
    for (const MvAnalysisLanguageInfo& language : languages)
    {
        if (language.name == option)
            return option;
        if (language.isDefault)
            answer = language.name;
    }
    return answer;
}

MvArray<MvString> MvStudioSessionHost::FindHookScripts(MvScriptTrigger trigger, const MvString& actorPath)
{
    MvArray<MvString> scripts;
    if (!MvStudioApp::IsAutoexecEnabled())
        return scripts;
    for (const std::string& script : MvFindHookScripts(trigger, MvToStdString(actorPath), MvStudioApp::GetAppDirectory()))
        scripts.PushBack(MvToMvString(script));
    return scripts;
}

void MvStudioSessionHost::RunHookScript(const MvString& path)
{
    MvExecuteScriptFile(MvToStdString(path));
}

void MvStudioSessionHost::RaisePythonSignal(const char* name, const MvArray<MvString>& args)
{
    MvPythonRaiseSignal(name, args);
}

MV_NAMESPACE_END
