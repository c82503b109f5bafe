#include "app/MvStudioPython.h"

#include "app/MvFileUtilities.h"
#include "app/MvMessageBox.h"
#include "app/MvProductInfo.h"
#include "app/MvStudioApp.h"
#include "python/MvPython.h"
#include "runtime/core/MvUtf8.h"

MV_NAMESPACE_BEGIN

namespace {

MvArray<MvString> ToMv(const std::vector<std::string>& folders)
{
    MvArray<MvString> out;
    for (const std::string& folder : folders)
        out.PushBack(MvString(folder.c_str()));
    return out;
}

MvStudioPythonHost g_host;

std::string Std(const MvString& text)
{
    return std::string(text.GetData(), text.Length());
}

MvString Mv(const std::string& text)
{
    return MvString(text.data(), static_cast<uint32_t>(text.size()));
}

std::vector<std::string> StdList(const MvArray<MvString>& list)
{
    std::vector<std::string> out;
    for (uint32_t i = 0; i < list.Length(); ++i)
        out.push_back(Std(list[i]));
    return out;
}

// The windowed toolkit, or none in command-line mode (whose run opens no
// window, even when a toolkit application happens to exist).
MvPromptToolkit* ScriptToolkit()
{
    return MvStudioApp::IsCommandLineMode() ? nullptr : MvGetWindowedPromptToolkit();
}

}  // namespace

MvString MvStudioPythonHost::GetAppDirectory()
{
    return MvString(MvStudioApp::GetAppDirectory().c_str());
}

MvArray<MvString> MvStudioPythonHost::GetScriptDirectories()
{
    return ToMv(MvStudioApp::GetScriptDirectories());
}

MvArray<MvString> MvStudioPythonHost::GetAnalysisLanguageDirectories()
{
    return ToMv(MvStudioApp::GetClientspecSettings().analysisLanguageDirectories);
}

MvArray<MvString> MvStudioPythonHost::GetSearchPath(const MvString& name)
{
    const MvClientFolderSettings& settings = MvStudioApp::GetClientspecSettings();
    const std::string key(name.GetData());
    if (key == "analysis_actors")
        return ToMv(settings.analysisActorDirectories);
    if (key == "themes")
        return ToMv(settings.themeDirectories);
    if (key == "ogre")
        return ToMv(MvStudioApp::GetOgreSearchPaths());
    std::vector<std::string> folders;
    const std::string value = MvStudioApp::GetSearchPath(key);
    if (!value.empty())
        MvParsePathList(value, folders);
    return ToMv(folders);
}

uint64_t MvStudioPythonHost::CreatePluginLog(const MvString& name, bool timestamps)
{
    return MvStudioApp::GetPluginLogId(MvStudioApp::CreatePluginLog(name.GetData(), timestamps));
}

void MvStudioPythonHost::WriteToPluginLog(uint64_t log, const MvWString& text)
{
    if (MvPluginLog* found = MvStudioApp::FindPluginLog(log))
        found->Log(MvWideToUtf8(text).GetData());
}

bool MvStudioPythonHost::DestroyPluginLog(uint64_t log)
{
    return MvStudioApp::DestroyPluginLog(MvStudioApp::FindPluginLog(log));
}

MvString MvStudioPythonHost::GetSessionFileName(const MvString& name)
{
    return MvString(MvStudioApp::GetSessionFileName(name.GetData()).c_str());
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
    if (!ScriptToolkit())
        return MvPythonHost::ShowMessageBox(message, caption, style);
    return MvMessageBox(Std(message), Std(caption), style);
}

MvString MvStudioPythonHost::GetTextFromUser(const MvString& message, const MvString& caption,
                                             const MvString& defaultValue, bool password)
{
    if (!ScriptToolkit())
        return MvPythonHost::GetTextFromUser(message, caption, defaultValue, password);
    return Mv(password ? MvGetPasswordFromUser(Std(message), Std(caption), Std(defaultValue))
                       : MvGetTextFromUser(Std(message), Std(caption), Std(defaultValue)));
}

MvString MvStudioPythonHost::GetSingleChoice(const MvString& message, const MvString& caption,
                                             const MvArray<MvString>& choices)
{
    if (!ScriptToolkit())
        return MvPythonHost::GetSingleChoice(message, caption, choices);
    return Mv(MvGetSingleChoice(Std(message), Std(caption), StdList(choices)));
}

MvArray<MvString> MvStudioPythonHost::GetMultipleChoices(const MvString& message, const MvString& caption,
                                                         const MvArray<MvString>& choices)
{
    if (!ScriptToolkit())
        return MvPythonHost::GetMultipleChoices(message, caption, choices);
    MvArray<MvString> chosen;
    for (const std::string& choice : MvGetMultipleChoices(Std(message), Std(caption), StdList(choices)))
        chosen.PushBack(Mv(choice));
    return chosen;
}

MvString MvStudioPythonHost::SelectDirectory(const MvString& message, const MvString& defaultPath)
{
    if (!ScriptToolkit())
        return MvPythonHost::SelectDirectory(message, defaultPath);
    return Mv(MvDirSelector(Std(message), Std(defaultPath)));
}

MvString MvStudioPythonHost::SelectFile(const MvString& message, const MvString& defaultPath,
                                        const MvString& defaultFile, const MvString& defaultExtension,
                                        const MvString& wildcard, int32_t flags)
{
    if (!ScriptToolkit())
        return MvPythonHost::SelectFile(message, defaultPath, defaultFile, defaultExtension, wildcard, flags);
    return Mv(MvFileSelector(Std(message), Std(defaultPath), Std(defaultFile), Std(defaultExtension), Std(wildcard),
                             flags));
}

void MvStudioPythonHost::Bell()
{
    if (ScriptToolkit())
        MvBell();
}

MvString MvStudioPythonHost::GetAppName()
{
    return MvString(MvGetProductInfo().name.c_str());
}

MvString MvStudioPythonHost::GetAppTitle()
{
    return MvString(MvGetProductName().c_str());
}

bool MvStudioPythonHost::IsAutoexecEnabled()
{
    return MvStudioApp::IsAutoexecEnabled();
}

void MvStartStudioPython()
{
    MvPython::Startup(&g_host);
}

void MvStopStudioPython()
{
    MvPython::Shutdown();
}

MV_NAMESPACE_END
