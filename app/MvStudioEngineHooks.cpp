/*
 * Answers the hooks of the command engine, the console and the session by forwarding to
 * MvStudioApp, the console variables, the current session and Python signals. Strings are
 * converted between MvString and std::string at that border. The session host keeps state of its
 * own: the batch flag, and a progress title and tenth that OpenProgress sets up for the
 * SetProgress calls after it. The preload hooks tell apart no listener, an answer and a failed
 * emit.
 */
#include "app/MvStudioEngineHooks.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "analysis/pipeline/MvAnalysisAudioPipeline.h"
#include "app/MvProductInfo.h"
#include "app/MvScriptTrigger.h"
#include "app/MvStudioApp.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvStudioConsoleVariableCallbacks.h"
#include "console/MvVM.h"
#include "python/MvPythonSignal.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

MvString ToMv(const std::string& text)
{
    // The length travels with the data, so no terminator is searched for; it is narrowed to 32
    // bits.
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
    // Asked for at each call, since a session may not exist; the path is then empty.
    const MvStudioSession* session = MvSessionProxy::GetSession();
    return session ? session->GetActorPath() : MvString();
}

bool MvStudioVMHooks::ProvideCommand(const MvString& name, MvCommandSyntax& syntax, MvCommandFactory& factory)
{
    return MvProvideStudioCommand(name, syntax, factory);
}

// Gives the same name as the command engine's hook, so both name the run's files alike.
MvString MvStudioConsoleHooks::GetSessionFileName(const MvString& name)
{
    return ToMv(MvStudioApp::GetSessionFileName(FromMv(name)));
}

bool MvStudioSessionHost::IsUnattended() const
{
    // Looked up by name at each call, so a change during the run counts at once; a variable that
    // is not found reads as off.
    MvConsoleVariable* unattended = MvVM::FindConsoleVariable(MvString("g_unattended"));
    return unattended && unattended->GetSwitch();
}

MvString MvStudioSessionHost::GetDefaultAnalysisActor() const
{
    MvConsoleVariable* actor = MvVM::FindConsoleVariable(MvString("g_defaultanalysisactor"));
    return actor ? actor->GetString() : MvString();
}

// In command-line mode a call with true mutes the console and a call with false unmutes it, so a
// batch has to end with false. Outside that mode the muted state is left alone.
void MvStudioSessionHost::SetBatchMode(bool on)
{
    m_batchAnalysis = on;
    MvStudioApp::SetBatchMode(on);
    if (MvStudioApp::IsCommandLineMode())
        MvConsole::Instance()->SetMuted(on);
}

void MvStudioSessionHost::OpenProgress(const MvString& title)
{
    // The title is kept because SetProgress repeats it on its lines. With the tenth at -1 the
    // first SetProgress prints even for a fraction of 0.
    m_progressTitle = title;
    m_progressTenth = -1;
    MvConsoleMsg("%s", title.GetData());
}

// The text goes in through "%s", so a percent sign in it is printed and not read as a format.
void MvStudioSessionHost::SetProgressMessage(const MvString& text) { MvConsoleMsg("%s", text.GetData()); }

void MvStudioSessionHost::SetProgress(float fraction)
{
    // One line per tenth: a batch of thousands of files stays readable.
    const int32_t tenth = static_cast<int32_t>(std::clamp(fraction, 0.0f, 1.0f) * 10.0f);
    // 0.37 gives tenth 3 and prints 30%; 0.39 gives 3 again and prints nothing. The test is for
    // equality, so a fraction that falls back to a lower tenth prints again.
    if (tenth == m_progressTenth)
        return;
    m_progressTenth = tenth;
    MvConsoleMsg("%s %d%%", m_progressTitle.GetData(), static_cast<int>(tenth * 10));
}

void MvStudioSessionHost::CloseProgress() { m_progressTenth = -1; }

MvSessionHost::PreloadTextAnswer MvStudioSessionHost::PreloadText(const MvString& path, const MvString& language,
                                                                  MvString& replaced)
{
    MvPythonSignal signal("preloadtext");
    if (!signal.HasConnection())
        return PTA_NotConnected;
    // The original path is the starting value; without a connection the return above leaves
    // replaced untouched.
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

MvStudioAudioPreloadHook::Answer MvStudioAudioPreload::PreloadAudio(const MvString& relativePath,
                                                                     const MvString& absolutePath, MvString& path)
{
    MvPythonSignal signal("preloadaudio");
    if (!signal.HasConnection())
        return NotConnected;
    path = absolutePath;
    return signal.Str(relativePath).Str(absolutePath).ResultInto(&path).Emit() ? Answered : Failed;
}

void MvStudioSessionHost::SetLastAudioFolder(const MvString& folder)
{
    MvStudioApp::SetAudioDirectory(FromMv(folder));
}

void MvStudioSessionHost::SetLastImportFolder(const MvString& folder)
{
    MvStudioApp::SetImportDirectory(FromMv(folder));
}

void MvStudioSessionHost::SetLastAnimSetFolder(const MvString& folder)
{
    MvStudioApp::SetAnimsetDirectory(FromMv(folder));
}

MvStudioAnalysisConfigNames MvStudioSessionHost::GetAnalysisConfigNames() const
{
    MvStudioAnalysisConfigNames names;
    names.analysisActors = MvFindAnalysisActorNames(MvStudioApp::GetAnalysisActorDirectories());
    // These two fixed entries follow the found actors, so the list is not empty even when the
    // folders hold no actor files.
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
    // The option wins wherever it stands in the list, so a default language is just remembered
    // while the loop goes on. With A, B (default) and USEnglish the answer is USEnglish; without
    // USEnglish it is B. If several are marked default the last one wins, and if none is, the
    // option is returned.
    for (const MvAnalysisLanguageInfo& language : languages)
    {
        if (language.name == option)
            return option;
        if (language.isDefault)
            answer = language.name;
    }
    return answer;
}

// Lib/Old/Bob.movara gives Bob. The same base name in two folders is listed twice, and the
// extension has to match in case.
MvArray<MvString> MvFindAnalysisActorNames(const std::vector<std::string>& folders)
{
    namespace fs = std::filesystem;
    MvArray<MvString> names;
    for (const std::string& folder : folders)
    {
        // Filesystem errors land here instead of being thrown: for a missing folder the loop body
        // does not run, and the next folder is tried.
        std::error_code error;
        // Linked folders are not entered: a link loop would never end.
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error))
        {
            // Kept apart from the walk's error: an entry that cannot be queried is left out and
            // the walk goes on.
            std::error_code statError;
            if (it->path().extension() == ".movara" && it->is_regular_file(statError))
                names.PushBack(MvString(it->path().stem().string().c_str()));
        }
    }
    return names;
}

MvArray<MvString> MvStudioSessionHost::FindHookScripts(MvScriptTrigger trigger, const MvString& actorPath)
{
    MvArray<MvString> scripts;
    // With autoexec off no script is looked for, and the caller gets an empty list.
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
