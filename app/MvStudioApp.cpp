#include "app/MvStudioApp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/MvCommandLineMode.h"
#include "app/MvFileUtilities.h"
#include "app/MvLogPruning.h"
#include "app/MvMessageBox.h"
#include "app/MvProductInfo.h"
#include "app/MvScriptTrigger.h"
#include "app/MvThemeFile.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleWin32CommandPrompt.h"
#include "console/MvLogSDKToFile.h"
#include "console/MvVM.h"
#include "python/MvPython.h"
#include "runtime/actor/MvResourceManager.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr const char* kDefaultClientspecName = "movara.clientspec";
constexpr const char* kClientspecExtension = ".clientspec";

// Creates one folder level; failures show later, when files are written.
std::string Created(const std::string& folder)
{
    ::mkdir(folder.c_str(), 0777);
    return folder;
}

constexpr const char* kOgreResources = "Ogre/Resources/";

// The levels every user-side 3D folder needs above its own, one at a time.
void CreateOgreBase(const std::string& userFolder)
{
    const std::string ogre = Created(userFolder + "Ogre/");
    const std::string resources = Created(ogre + "Resources/");
    Created(resources + "Materials/");
    Created(resources + "Meshes/");
}

// The user's standard 3D folders below "Ogre/Resources", each one level
// below the base.
constexpr const char* kOgreLeafFolders[] = {"Fonts/",   "Materials/Programs/", "Materials/Scripts/",
                                            "Materials/Textures/", "Meshes/Skeletons/", "Scenes/"};

void CreateOgreTree(const std::string& userFolder)
{
    CreateOgreBase(userFolder);
    for (const char* folder : kOgreLeafFolders)
        Created(userFolder + kOgreResources + folder);
}

std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string ProgramFolder()
{
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return "./";
    const std::string path(buffer, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

// The XDG documents folder as xdg-user-dir reports it (read from the
// user-dirs file, not by starting a process), else $HOME/Documents.
std::string DocumentsFolder()
{
    const std::string home = HomeFolder();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string configFolder = config && *config ? config : home + "/.config";
    std::ifstream dirs(configFolder + "/user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line))
    {
        const std::string key = "XDG_DOCUMENTS_DIR=";
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        // xdg-user-dir answers the home folder for an unset entry.
        if (!value.empty() && value[0] == '/' && WithSlash(value) != WithSlash(home))
            return WithSlash(value);
    }
    return WithSlash(home) + "Documents/";
}

// The application name names the user folder, cut before its last '.'.
std::string UserFolderName()
{
    std::string name = MvGetProductName();
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void ReportWithoutConsole(const std::string& text)
{
    MvConsoleWin32CommandPrompt prompt;
    if (prompt.Connect())
    {
        prompt.Print(MvConsoleLevel::Error, MvString(text.c_str()));
        prompt.Disconnect(false);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

int ScriptDelayMilliseconds()
{
    const char* text = std::getenv(kMvScriptDelayVariable);
    if (!text || !*text)
        return kMvScriptDelayMilliseconds;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' && value >= 0 && value <= kMvScriptDelayMilliseconds ? static_cast<int>(value)
                                                                             : kMvScriptDelayMilliseconds;
}

void BuildSearchList(std::vector<std::string>& list, const std::string& programFolder, const std::string& userFolder,
                     const char* folder, const std::string& value)
{
    list.clear();
    list.push_back(programFolder + folder + "/");
    list.push_back(Created(userFolder + folder + "/"));
    MvParsePathList(value, list);
}

void PrintNotice(const std::string& text)
{
    MvVM::PrintWarning(MvString(text.c_str()), true);
}

}  // namespace

MvStudioApp::AppState& MvStudioApp::State()
{
    static AppState state;
    return state;
}

void MvStudioApp::InitRun(const std::string& programFolder, const std::string& documentsFolder)
{
    AppState& state = State();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char stamp[96];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(milliseconds));
    state.launchTime = stamp;
    state.today = state.launchTime.substr(0, 8);
    state.programFolder = WithSlash(programFolder);
    state.documentsFolder = WithSlash(documentsFolder);
}

bool MvIsRemoteSessionEnvironment(const char* (*lookup)(const char* name))
{
    // SSH logins, then the session variables of the remote-desktop servers
    // of Linux desktops: xrdp, X2Go, NoMachine, Chrome Remote Desktop.
    for (const char* name : {"SSH_CONNECTION", "SSH_CLIENT", "SSH_TTY", "XRDP_SESSION", "X2GO_SESSION", "NXSESSIONID",
                             "CHROME_REMOTE_DESKTOP_SESSION"})
    {
        const char* value = lookup(name);
        if (value && *value)
            return true;
    }
    // An X display named with a host ("host:0") is reached over the network;
    // ":0" and "unix:0" are this machine's.
    const char* display = lookup("DISPLAY");
    if (!display)
        return false;
    const std::string text(display);
    const size_t colon = text.rfind(':');
    const std::string host = colon == std::string::npos ? std::string() : text.substr(0, colon);
    return !host.empty() && host != "unix" && host.rfind("/", 0) != 0;
}

bool MvStudioApp::IsRemoteSession()
{
    return MvIsRemoteSessionEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

std::string MvStudioApp::GetUserDirectory()
{
    // A fresh home has no Documents folder yet.
    Created(State().documentsFolder);
    return Created(State().documentsFolder + UserFolderName() + "/");
}

std::string MvStudioApp::GetSettingsDirectory() { return Created(GetUserDirectory() + "Settings/"); }
std::string MvStudioApp::GetLogsDirectory() { return Created(GetUserDirectory() + "Logs/"); }
std::string MvStudioApp::GetCrashReportsDirectory() { return Created(GetUserDirectory() + "Crash Reports/"); }
std::string MvStudioApp::GetUserScriptsDirectory() { return Created(GetUserDirectory() + "Scripts/"); }

std::string MvStudioApp::GetSessionFileName(const std::string& name) { return State().launchTime + "-" + name; }

void MvStudioApp::CreateUserOgreDirectories() { CreateOgreBase(GetUserDirectory()); }

namespace {

// A user-side 3D folder below "Ogre/Resources" (empty for that folder).
std::string UserOgreFolder(const char* below)
{
    MvStudioApp::CreateUserOgreDirectories();
    return Created(MvStudioApp::GetUserDirectory() + kOgreResources + below);
}

}  // namespace

std::string MvStudioApp::GetUserOgreResourcesDirectory() { return UserOgreFolder(""); }
std::string MvStudioApp::GetUserOgreFontsDirectory() { return UserOgreFolder("Fonts/"); }
std::string MvStudioApp::GetUserOgreMaterialProgramsDirectory() { return UserOgreFolder("Materials/Programs/"); }
std::string MvStudioApp::GetUserOgreMaterialScriptsDirectory() { return UserOgreFolder("Materials/Scripts/"); }
std::string MvStudioApp::GetUserOgreMaterialTexturesDirectory() { return UserOgreFolder("Materials/Textures/"); }
std::string MvStudioApp::GetUserOgreMeshesDirectory() { return UserOgreFolder("Meshes/"); }
std::string MvStudioApp::GetUserOgreSkeletonsDirectory() { return UserOgreFolder("Meshes/Skeletons/"); }
std::string MvStudioApp::GetUserOgreScenesDirectory() { return UserOgreFolder("Scenes/"); }

namespace {

// Every folder below root at any depth, hidden ones included, in the order
// the walk meets them; linked folders are not entered.
void AppendSubfolders(const std::string& root, std::vector<std::string>& folders)
{
    std::error_code error;
    std::filesystem::recursive_directory_iterator walk(root, std::filesystem::directory_options::none, error);
    for (const std::filesystem::recursive_directory_iterator end; !error && walk != end; walk.increment(error))
        if (walk->is_directory(error) && !walk->is_symlink(error))
            folders.push_back(walk->path().string() + "/");
}

}  // namespace

const std::vector<std::string>& MvStudioApp::GetOgreSearchPaths()
{
    std::vector<std::string>& paths = State().ogreSearchPaths;
    paths.clear();
    const std::string program = GetAppOgreResourcesDirectory();
    paths.push_back(program);
    AppendSubfolders(program, paths);
    // The user's tree with all its standard folders, so they are listed.
    CreateOgreTree(GetUserDirectory());
    const std::string user = GetUserOgreResourcesDirectory();
    paths.push_back(user);
    AppendSubfolders(user, paths);
    MvParsePathList(State().clientspec.GetValue("ogre"), paths);
    return paths;
}

MvPluginLog* MvStudioApp::CreatePluginLog(const std::string& name, bool timestamps)
{
    AppState& state = State();
    for (const AppState::PluginLogEntry& entry : state.pluginLogs)
        if (entry.log->GetName() == name)
            return entry.log.get();
    const std::string path = GetLogsDirectory() + GetSessionFileName(name + "-log.txt");
    state.pluginLogs.push_back({++state.lastPluginLogId, std::make_unique<MvPluginLog>(name, path, timestamps)});
    return state.pluginLogs.back().log.get();
}

bool MvStudioApp::DestroyPluginLog(MvPluginLog* log)
{
    std::vector<AppState::PluginLogEntry>& logs = State().pluginLogs;
    for (auto it = logs.begin(); it != logs.end(); ++it)
        if (it->log.get() == log)
        {
            logs.erase(it);
            return true;
        }
    return false;
}

uint64_t MvStudioApp::GetPluginLogId(const MvPluginLog* log)
{
    for (const AppState::PluginLogEntry& entry : State().pluginLogs)
        if (entry.log.get() == log)
            return entry.id;
    return 0;
}

MvPluginLog* MvStudioApp::FindPluginLog(uint64_t id)
{
    for (const AppState::PluginLogEntry& entry : State().pluginLogs)
        if (entry.id == id)
            return entry.log.get();
    return nullptr;
}

MvClientFolderSettings MvLoadClientFolderSettings(MvClientFolders& clientspec, const std::string& option,
                                              const std::string& programFolder, const std::string& userFolder)
{
    MvClientFolderSettings settings;
    std::string fileName = kDefaultClientspecName;
    if (!option.empty())
    {
        // Only a name in the user folder: folder parts of the option go.
        std::string chosen = option.substr(option.rfind('/') + 1);
        if (chosen.find(kClientspecExtension) == std::string::npos)
            chosen += kClientspecExtension;
        if (chosen != kClientspecExtension && MvFileExists(userFolder + chosen))
            fileName = chosen;
    }
    const std::string path = userFolder + fileName;
    struct stat info;
    const bool existed = ::stat(path.c_str(), &info) == 0;
    if (!clientspec.Load(path) && fileName == kDefaultClientspecName)
    {
        clientspec.SetValue("root", programFolder);
        // Only a missing file is replaced: an unreadable or root-less one
        // keeps the user's other keys.
        if (!existed)
            clientspec.WriteDefaultFile(path);
        settings.defaultFileCreated = true;
    }

    std::vector<std::string> roots;
    MvParsePathList(clientspec.GetValue("root"), roots);
    settings.root = roots.empty() ? programFolder : roots[0];
    settings.extraRootPaths = roots.size() > 1;

    settings.templatesDirectory = Created(userFolder + "Templates/");
    std::vector<std::string> templates;
    MvParsePathList(clientspec.GetValue("templates"), templates);
    if (!templates.empty())
        settings.templatesDirectory = templates[0];
    settings.extraTemplatesPaths = templates.size() > 1;

    BuildSearchList(settings.scriptDirectories, programFolder, userFolder, "Scripts", clientspec.GetValue("scripts"));
    BuildSearchList(settings.analysisActorDirectories, programFolder, userFolder, "Analysis Actors",
                    clientspec.GetValue("analysis_actors"));
    BuildSearchList(settings.analysisLanguageDirectories, programFolder, userFolder, "Analysis Languages",
                    clientspec.GetValue("analysis_languages"));
    BuildSearchList(settings.themeDirectories, programFolder, userFolder, "Themes", clientspec.GetValue("themes"));

    CreateOgreTree(userFolder);
    return settings;
}

void MvStudioApp::LoadClientSpec()
{
    AppState& state = State();
    MvClientFolderSettings settings =
        MvLoadClientFolderSettings(state.clientspec, state.commandLine.clientspecOption, GetAppDirectory(), GetUserDirectory());
    // The notices of one start stay once raised.
    settings.defaultFileCreated = settings.defaultFileCreated || state.clientspecSettings.defaultFileCreated;
    settings.extraRootPaths = settings.extraRootPaths || state.clientspecSettings.extraRootPaths;
    settings.extraTemplatesPaths = settings.extraTemplatesPaths || state.clientspecSettings.extraTemplatesPaths;
    state.clientspecSettings = settings;
}

void MvStudioApp::RunStartupActions()
{
    const AppState& state = State();
    const std::string path = state.clientspec.GetPath().empty() ? GetUserDirectory() + kDefaultClientspecName
                                                                : state.clientspec.GetPath();
    if (state.clientspecSettings.defaultFileCreated)
    {
        PrintNotice("You did not have a clientspec file, and one has been created for you.");
        PrintNotice("The path to your clientspec file is " + path);
        PrintNotice("If you use source control, please edit this clientspec file and set the root to the same "
                    "directory you use as your source control root.");
        PrintNotice("You must restart Movara Studio before changes to the clientspec file will take effect.");
        PrintNotice("The clientspec file is used to ensure the relative paths stored in the actor are relative to a "
                    "known root path.");
        MvMessageBox("A default clientspec file has been created. Please check the warnings in the Logs tab for more "
                     "information and edit the default clientspec file. You must restart Movara Studio before "
                     "changes to the clientspec file will take effect.",
                     "One-time setup needed", MBS_OK | MBS_IconExclamation);
    }
    for (const char* key : {"root", "templates"})
    {
        if (!(key[0] == 'r' ? state.clientspecSettings.extraRootPaths : state.clientspecSettings.extraTemplatesPaths))
            continue;
        const std::string warning = std::string("Discarded extraneous clientspec ") + key + " paths! Only one " + key +
                                    " path is allowed but you attempted to set more than one in your clientspec file.";
        PrintNotice(warning);
        PrintNotice("The path to your clientspec file is " + path);
        MvMessageBox(warning + " Please check the warnings in the Logs tab for more information and edit your "
                               "clientspec file.",
                     "Warning", MBS_OK | MBS_IconExclamation);
    }
    if (IsAutoexecEnabled())
    {
        // The actor commands come from a later layer: until "newActor" is
        // registered the line would only report an unknown command.
        if (MvVM::FindCommand(MvString("newActor")))
            MvVM::ExecuteCommand(MvString("newActor;"));
        MvRunScriptTrigger(STC_Startup, nullptr);
    }
    MvSessionProxy::AppStartup();
    if (!state.commandLine.actorFile.empty())
    {
        const std::string line = MvBuildFileCommandLine("loadactor", state.commandLine.actorFile);
        if (!line.empty())
            MvVM::ExecuteCommand(MvString(line.c_str()));
    }
    if (!state.commandLine.guiexecScript.empty())
        MvExecuteScriptFile(state.commandLine.guiexecScript);
}

void MvStudioApp::ReadThemeAndMarker()
{
    AppState& state = State();
    std::string theme;
    switch (MvReadThemeFile(GetUserDirectory(), theme))
    {
    case MvThemeFileResult::Read:
    case MvThemeFileResult::Created: state.themeName = theme; break;
    case MvThemeFileResult::Unreadable: state.themeName.clear(); break;
    case MvThemeFileResult::Uncreatable: state.themeName = "default"; break;
    }
    if (MvFileExists(GetSettingsDirectory() + "rendersystem-override"))
        state.commandLine.renderSystem = "direct3d";
}

MvResourceManager* MvStudioApp::GetResourceManager()
{
    return MvResourceManager::Instance();
}

void MvStudioApp::CheckForUpdates(bool startup)
{
    if (!MvPython::IsWxPythonActive())
    {
        MvConsoleError("Skipping update check because wxPython was not initialized properly!");
        return;
    }
    MvPython::ExecuteScript(MvString(startup ? "import UpdateChecker; UpdateChecker.checkForUpdates(True)"
                                             : "import UpdateChecker; UpdateChecker.checkForUpdates(False)"));
}

int MvStudioApp::RunCommandLine()
{
    int exitCode = kMvExitFailure;
    {
        MvCommandLineMode mode(State().widgets);
        if (mode.Init())
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(ScriptDelayMilliseconds()));
            if (mode.ExecuteScript(State().commandLine.execScript) == MvCommandResult::Success)
                exitCode = kMvExitSuccess;
        }
        mode.Shutdown();
    }
    return exitCode;
}

int MvStudioApp::Run(int argc, char* argv[], MvCommandLineWidgets* widgets)
{
    AppState& state = State();
    state.widgets = widgets;
    InitRun(ProgramFolder(), DocumentsFolder());
    for (int i = 1; i < argc; ++i)
        state.arguments.emplace_back(argv[i]);

    MvPruneOldLogs(GetLogsDirectory(), state.today);
    state.runtimeLogSink = new MvLogSDKToFile(GetLogsDirectory() + GetSessionFileName("sdk-log.txt"));
    MvSDKStartup(state.runtimeLogSink, 5);
    if (MvResourceManager* resources = GetResourceManager())
        resources->SetAutomaticGarbageCollection(true);

    // The clientspec option is needed before the clientspec is read; the
    // rules run again after the render-system marker, as they decide.
    std::string message;
    MvCommandLineState early;
    // Each application of the rules raises the wrong-extension box.
    if (MvProcessCommandLine(state.arguments, early, message) == MvStartKind::Failed &&
        message == kMvWrongExtensionText)
        ReportWithoutConsole(message);
    state.commandLine.clientspecOption = early.clientspecOption;
    LoadClientSpec();
    ReadThemeAndMarker();
    const MvStartKind start = MvProcessCommandLine(state.arguments, state.commandLine, message);

    int exitCode = kMvExitFailure;
    switch (start)
    {
    case MvStartKind::CommandLine: exitCode = RunCommandLine(); break;
    case MvStartKind::Gui:
        ReportWithoutConsole("The windowed Movara Studio is not built yet: give a .mvl or .py script (or -exec "
                             "<script>) to run it in command-line mode.");
        break;
    case MvStartKind::Failed:
        // The launcher is not released: it stays to show the message and
        // to return the failure.
        ReportWithoutConsole(message);
        break;
    }

    MvSDKShutdown();
    delete state.runtimeLogSink;
    state.runtimeLogSink = nullptr;
    return exitCode;
}

MV_NAMESPACE_END
