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
    const MvClientspecSettings& settings = MvStudioApp::GetClientspecSettings();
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
    return MvMessageBox(std::string(message.GetData(), message.Length()), std::string(caption.GetData(), caption.Length()),
                        style);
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
    MvPython::LogVersion();
}

void MvStopStudioPython()
{
    MvPython::Shutdown();
}

MV_NAMESPACE_END
