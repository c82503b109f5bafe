/*
 * Answers the requests of the Python layer with the application's own services, converting between
 * MvString and std::string on the way. MvStartStudioPython registers the single host object, and
 * calls then arrive through its methods. Paths, modes and names are passed on to the application,
 * product and options code. Dialogs first ask ScriptToolkit whether windows may be used and
 * otherwise fall back to the MvPythonHost base version. Plug-in logs cross the boundary as ids,
 * never as pointers.
 */
#include "app/MvStudioPython.h"

#include "app/MvFileUtilities.h"
#include "app/MvMessageBox.h"
#include "app/MvProductInfo.h"
#include "app/MvSelectionDialogs.h"
#include "app/MvStringConversion.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioOptions.h"
#include "python/MvPython.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

// MvPython::Startup is given this object's address, so it has static storage and outlives the run
// between start and stop.
MvStudioPythonHost g_host;

// The windowed toolkit, or none in command-line mode (whose run opens no
// window, even when a toolkit application happens to exist).
MvPromptToolkit* ScriptToolkit()
{
    // Command-line mode is tested first and wins over an existing toolkit. Each dialog method
    // below relies on this one check.
    return MvStudioApp::IsCommandLineMode() ? nullptr : MvGetWindowedPromptToolkit();
}

}  // namespace

MvString MvStudioPythonHost::GetAppDirectory()
{
    return MvToMvString(MvStudioApp::GetAppDirectory());
}

MvArray<MvString> MvStudioPythonHost::GetScriptDirectories()
{
    return MvToMvStrings(MvStudioApp::GetScriptDirectories());
}

MvArray<MvString> MvStudioPythonHost::GetAnalysisLanguageDirectories()
{
    return MvToMvStrings(MvStudioApp::GetClientspecSettings().analysisLanguageDirectories);
}

// Three names are answered from settings or a dedicated list; another name is looked up as a
// general search path and split into folders. A name without a value gives an empty array, not an
// error.
MvArray<MvString> MvStudioPythonHost::GetSearchPath(const MvString& name)
{
    const MvClientFolderSettings& settings = MvStudioApp::GetClientspecSettings();
    const std::string key = MvToStdString(name);
    if (key == "analysis_actors")
        return MvToMvStrings(settings.analysisActorDirectories);
    if (key == "themes")
        return MvToMvStrings(settings.themeDirectories);
    if (key == "ogre")
        return MvToMvStrings(MvStudioApp::GetOgreSearchPaths());
    std::vector<std::string> folders;
    const std::string value = MvStudioApp::GetSearchPath(key);
    if (!value.empty())
        MvParsePathList(value, folders);
    return MvToMvStrings(folders);
}

// Scripts get the id and not the pointer, so a script that keeps it after the log is gone holds a
// number that finds nothing, not a dangling pointer. Asking twice for the same name gives the same
// id while the log lives.
uint64_t MvStudioPythonHost::CreatePluginLog(const MvString& name, bool timestamps)
{
    return MvStudioApp::GetPluginLogId(MvStudioApp::CreatePluginLog(name.GetData(), timestamps));
}

void MvStudioPythonHost::WriteToPluginLog(uint64_t log, const MvWString& text)
{
    // Text for a log that no longer exists is dropped silently.
    if (MvPluginLog* found = MvStudioApp::FindPluginLog(log))
        found->Log(MvWideToUtf8(text).GetData());
}

bool MvStudioPythonHost::DestroyPluginLog(uint64_t log)
{
    // An unknown id becomes a null pointer, which matches no entry, so the result is false.
    // Destroying the same id twice is therefore harmless: true the first time, false the second.
    return MvStudioApp::DestroyPluginLog(MvStudioApp::FindPluginLog(log));
}

MvString MvStudioPythonHost::GetSessionFileName(const MvString& name)
{
    return MvToMvString(MvStudioApp::GetSessionFileName(MvToStdString(name)));
}

bool MvStudioPythonHost::IsCommandLineMode()
{
    return MvStudioApp::IsCommandLineMode();
}

bool MvStudioPythonHost::IsNonInteractive()
{
    return MvStudioApp::IsNonInteractive();
}

bool MvStudioPythonHost::IsRemoteSession()
{
    return MvStudioApp::IsRemoteSession();
}

int32_t MvStudioPythonHost::ShowMessageBox(const MvString& message, const MvString& caption, int32_t style)
{
    // The qualified call picks the base class version; without the qualifier the method would call
    // itself endlessly. The other dialog methods follow the same pattern.
    if (!ScriptToolkit())
        return MvPythonHost::ShowMessageBox(message, caption, style);
    return MvMessageBox(MvToStdString(message), MvToStdString(caption), style);
}

MvString MvStudioPythonHost::GetTextFromUser(const MvString& message, const MvString& caption,
                                             const MvString& defaultValue, bool password)
{
    if (!ScriptToolkit())
        return MvPythonHost::GetTextFromUser(message, caption, defaultValue, password);
    // Both prompts take the same three texts; the password flag only chooses which one opens.
    return MvToMvString(password ? MvGetPasswordFromUser(MvToStdString(message), MvToStdString(caption), MvToStdString(defaultValue))
                       : MvGetTextFromUser(MvToStdString(message), MvToStdString(caption), MvToStdString(defaultValue)));
}

MvString MvStudioPythonHost::GetSingleChoice(const MvString& message, const MvString& caption,
                                             const MvArray<MvString>& choices)
{
    if (!ScriptToolkit())
        return MvPythonHost::GetSingleChoice(message, caption, choices);
    return MvToMvString(MvGetSingleChoice(MvToStdString(message), MvToStdString(caption), MvToStdStrings(choices)));
}

MvArray<MvString> MvStudioPythonHost::GetMultipleChoices(const MvString& message, const MvString& caption,
                                                         const MvArray<MvString>& choices)
{
    if (!ScriptToolkit())
        return MvPythonHost::GetMultipleChoices(message, caption, choices);
    MvArray<MvString> chosen;
    for (const std::string& choice : MvGetMultipleChoices(MvToStdString(message), MvToStdString(caption), MvToStdStrings(choices)))
        chosen.PushBack(MvToMvString(choice));
    return chosen;
}

bool MvStudioPythonHost::SelectAnimation(MvString& group, MvString& anim)
{
    if (!ScriptToolkit())
        return MvPythonHost::SelectAnimation(group, anim);
    // The choice goes into local strings first, so group and anim keep the caller's values when
    // the dialog is cancelled and false is returned.
    std::string chosenGroup;
    std::string chosenAnim;
    if (!MvGetSelectionDialogs().SelectAnimation(chosenGroup, chosenAnim))
        return false;
    group = MvToMvString(chosenGroup);
    anim = MvToMvString(chosenAnim);
    return true;
}

bool MvStudioPythonHost::SelectNodes(MvArray<MvString>& names)
{
    if (!ScriptToolkit())
        return MvPythonHost::SelectNodes(names);
    // As with the animation, names is replaced only on success.
    std::vector<std::string> chosen;
    if (!MvGetSelectionDialogs().SelectNodes(chosen))
        return false;
    names = MvToMvStrings(chosen);
    return true;
}

MvString MvStudioPythonHost::SelectDirectory(const MvString& message, const MvString& defaultPath)
{
    if (!ScriptToolkit())
        return MvPythonHost::SelectDirectory(message, defaultPath);
    return MvToMvString(MvDirSelector(MvToStdString(message), MvToStdString(defaultPath)));
}

MvString MvStudioPythonHost::SelectFile(const MvString& message, const MvString& defaultPath,
                                        const MvString& defaultFile, const MvString& defaultExtension,
                                        const MvString& wildcard, int32_t flags)
{
    if (!ScriptToolkit())
        return MvPythonHost::SelectFile(message, defaultPath, defaultFile, defaultExtension, wildcard, flags);
    return MvToMvString(MvFileSelector(MvToStdString(message), MvToStdString(defaultPath), MvToStdString(defaultFile), MvToStdString(defaultExtension), MvToStdString(wildcard),
                             flags));
}

void MvStudioPythonHost::BeginProgressDisplay(const MvString& title, int32_t mode)
{
    // Progress does not ask ScriptToolkit: the session host takes the call in either mode and
    // decides how to show it. A display begun here is ended through the same host by
    // EndProgressDisplay.
    MvSessionProxy::GetHost().CreateTaskProgress(title, mode);
}

void MvStudioPythonHost::EndProgressDisplay()
{
    MvSessionProxy::GetHost().DestroyTaskProgress();
}

void MvStudioPythonHost::Bell()
{
    // Without a toolkit this does nothing; unlike the dialogs, it has no fallback to the base
    // class.
    if (ScriptToolkit())
        MvBell();
}

MvString MvStudioPythonHost::GetAppName()
{
    return MvToMvString(MvGetProductInfo().name);
}

MvString MvStudioPythonHost::GetAppTitle()
{
    return MvToMvString(MvGetProductName());
}

MvString MvStudioPythonHost::GetUnicodeFontName()
{
    return MvToMvString(MvStudioOptions::GetUnicodeFontName());
}

bool MvStudioPythonHost::IsAutoexecEnabled()
{
    return MvStudioApp::IsAutoexecEnabled();
}

// Hands the host to the Python layer, which needs it for the calls above. MvStopStudioPython is
// the counterpart.
void MvStartStudioPython()
{
    MvPython::Startup(&g_host);
}

void MvStopStudioPython()
{
    MvPython::Shutdown();
}

MV_NAMESPACE_END
