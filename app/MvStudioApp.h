#pragma once
// The application object of movara-studio: the run's time stamp, folders
// and settings as process-wide state with static queries, the start-up
// (runtime, clientspec, theme, command line) and either the windowed start
// or one script run without a window, whose result becomes the exit code.

#include <signal.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/MvClientFolderLoad.h"
#include "app/MvCommandLine.h"
#include "app/MvPluginLog.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvCommandLineWidgets;
class MvLogSDKToFile;
class MvStudioMainWindow;
class MvWindowedStudio;
class MvResourceManager;

// The analysis data archive, in the program folder.
constexpr const char* kMvAnalysisDataFileName = "MovaraAnalysisData.dat";

// Exit codes of the program.
constexpr int kMvExitSuccess = 0;
constexpr int kMvExitFailure = -1;  // reaches the shell as 255
constexpr int kMvExitFatal = -2;    // a fatal error; reaches the shell as 254

// The test-only setting that raises a fault: "startup" (before any log is
// open), "script" (before the command-line script runs), "handler" (as
// "script", and a second fault inside the fatal-error handler) or
// "windowed" (as "script", answered as the windowed studio does, through
// the crash reporter process); a signal's name ("SIGABRT", "SIGBUS",
// "SIGFPE", "SIGILL", "SIGSEGV") raises that signal before the script.
constexpr const char* kMvTestFaultVariable = "MOVARA_STUDIO_TEST_FAULT";

// The internal switch of the crash reporter process: the program started
// again by the fatal-error handler of the windowed studio, given the
// waiting zip, its final name and the Settings folder.
constexpr const char* kMvCrashReporterSwitch = "--crash-reporter";

// The test-only setting that shortens the waits before a command-line
// script and before the windowed studio shows, in milliseconds.
constexpr const char* kMvScriptDelayVariable = "MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS";
constexpr int kMvScriptDelayMilliseconds = 3000;
constexpr int kMvWindowedShowDelayMilliseconds = 2000;

// A windowed start that cannot open its windows.
constexpr const char* kMvNoDisplayText =
    "Movara Studio cannot open its windows: no display is available (DISPLAY is not set or cannot be opened). "
    "Give a .mvl or .py script to run it in command-line mode, or start it under xvfb-run.";
constexpr const char* kMvNoWindowsText =
    "This program has no windows: give a .mvl or .py script (or -exec <script>) to run it in command-line mode.";

class MvStudioApp
{
public:
    // The program: start-up, the script or the windowed start, shut-down.
    // The widgets' maker (not owned) gives command-line mode its widgets;
    // the windowed studio's (not owned) makes the main window.
    static int Run(int argc, char* argv[], MvCommandLineWidgets* widgets = nullptr,
                   MvWindowedStudio* windowed = nullptr);
    // Null before the windowed start has built it and in command-line mode.
    static MvStudioMainWindow* GetMainWindow() { return State().mainWindow; }

    // Fixes the time stamp and the folders (start-up step one); tests call
    // it with their own folders. Folders end with '/'.
    static void InitRun(const std::string& programFolder, const std::string& documentsFolder);

    static bool IsCommandLineMode() { return State().commandLine.commandLineMode; }
    static bool IsSafeMode() { return State().commandLine.safeMode; }
    static bool IsAutoexecEnabled() { return State().commandLine.autoexecEnabled; }
    static void SetBatchMode(bool batch) { State().commandLine.batchMode = batch; }
    static bool IsNonInteractive() { return State().commandLine.batchMode || State().commandLine.commandLineMode; }
    // The remote-desktop question of Linux (MvIsRemoteSessionEnvironment
    // over the process's environment).
    static bool IsRemoteSession();
    static const std::string& GetLaunchTime() { return State().launchTime; }
    static const std::string& GetRenderSystem() { return State().commandLine.renderSystem; }
    static const std::string& GetThemeName() { return State().themeName; }
    // The runtime's resource manager (null before the runtime starts).
    static MvResourceManager* GetResourceManager();
    // The update check of the windowed start (startup true) and of its menu
    // (false): the shipped UpdateChecker module when wxPython runs, which
    // never looks on the network and reports no update.
    static void CheckForUpdates(bool startup);

    // Makes the user folder's tree (MvMakeUserFolderTree) once at start-up;
    // the folder queries below only name their folders.
    static void CreateUserFolders();
    // Folders, each ending with '/'.
    static const std::string& GetAppDirectory() { return State().programFolder; }
    static std::string GetUserDirectory();
    static std::string GetSettingsDirectory();
    static std::string GetLogsDirectory();
    static std::string GetCrashReportsDirectory();
    static std::string GetAppScriptsDirectory() { return GetAppDirectory() + "Scripts/"; }
    static std::string GetUserScriptsDirectory();
    // The program's own images and the 3D engine's core archive.
    static std::string GetIconsDirectory() { return GetAppDirectory() + "res/icons/"; }
    static std::string GetBitmapsDirectory() { return GetAppDirectory() + "res/bmp/"; }
    static std::string GetIconPath(const std::string& name) { return GetIconsDirectory() + name; }
    static std::string GetBitmapPath(const std::string& name) { return GetBitmapsDirectory() + name; }
    static std::string GetOgreCoreArchivePath() { return GetAppDirectory() + "Ogre/Resources/OgreCore.zip"; }
    // The documentation page of a section and the forum; empty when the
    // build names no server (MvShowOnlineDocumentation then says so).
    static std::string GetDocumentationUrl(const std::string& section);
    static std::string GetForumUrl();
    // The launch time stamp, "-" and the name.
    static std::string GetSessionFileName(const std::string& name);

    static const std::vector<std::string>& GetScriptDirectories() { return State().clientspecSettings.scriptDirectories; }
    static std::string GetAnalysisDataPath() { return GetAppDirectory() + kMvAnalysisDataFileName; }
    static const std::vector<std::string>& GetAnalysisActorDirectories()
    {
        return State().clientspecSettings.analysisActorDirectories;
    }
    static const std::vector<std::string>& GetAnalysisLanguageDirectories()
    {
        return State().clientspecSettings.analysisLanguageDirectories;
    }
    static bool IsBatchMode() { return State().commandLine.batchMode; }
    static const std::string& GetTemplatesDirectory() { return State().clientspecSettings.templatesDirectory; }
    static const std::string& GetClientSpecRoot() { return State().clientspecSettings.root; }
    // The clientspec's value of key, empty when absent.
    static std::string GetSearchPath(const std::string& key) { return State().clientspec.GetValue(key); }
    static const MvClientFolderFile& GetClientspec() { return State().clientspec; }
    static const MvClientFolderSettings& GetClientspecSettings() { return State().clientspecSettings; }

    // Reads the clientspec named by the command line's option (or the
    // default one) and builds the root, templates folder and search lists.
    static void LoadClientSpec();
    // The clientspec notices, "newActor;" and the start-up hook (unless
    // autoexec is off), then the actor file and guiexec script.
    static void RunStartupActions();

    // The 3D engine's resource folders below the program's and the user's
    // "Ogre/Resources"; the user's are made with the user folder's tree.
    static std::string GetAppOgreResourcesDirectory() { return GetAppDirectory() + "Ogre/Resources/"; }
    static std::string GetAppOgreFontsDirectory() { return GetAppOgreResourcesDirectory() + "Fonts/"; }
    static std::string GetAppOgreMaterialProgramsDirectory()
    {
        return GetAppOgreResourcesDirectory() + "Materials/Programs/";
    }
    static std::string GetAppOgreMaterialScriptsDirectory()
    {
        return GetAppOgreResourcesDirectory() + "Materials/Scripts/";
    }
    static std::string GetAppOgreMaterialTexturesDirectory()
    {
        return GetAppOgreResourcesDirectory() + "Materials/Textures/";
    }
    static std::string GetAppOgreMeshesDirectory() { return GetAppOgreResourcesDirectory() + "Meshes/"; }
    static std::string GetAppOgreSkeletonsDirectory() { return GetAppOgreResourcesDirectory() + "Meshes/Skeletons/"; }
    static std::string GetAppOgreScenesDirectory() { return GetAppOgreResourcesDirectory() + "Scenes/"; }
    static std::string GetUserOgreResourcesDirectory();
    static std::string GetUserOgreFontsDirectory();
    static std::string GetUserOgreMaterialProgramsDirectory();
    static std::string GetUserOgreMaterialScriptsDirectory();
    static std::string GetUserOgreMaterialTexturesDirectory();
    static std::string GetUserOgreMeshesDirectory();
    static std::string GetUserOgreSkeletonsDirectory();
    static std::string GetUserOgreScenesDirectory();
    // Makes the user's "Ogre", "Resources", "Materials" and "Meshes".
    static void CreateUserOgreDirectories();
    // Rebuilt on every call: the program's resources folder and every folder
    // below it, the user's the same way, then the clientspec's "ogre" list.
    static const std::vector<std::string>& GetOgreSearchPaths();

    // Plug-in logs: one per name, in the Logs folder as the run's
    // "<name>-log.txt", shown by the installed views when there are any.
    // Holders keep the id, which is never reused.
    static MvPluginLog* CreatePluginLog(const std::string& name, bool timestamps);
    // Null uninstalls; the logs the views made are forgotten then.
    static void SetPluginLogViews(MvPluginLogViews* views);
    static MvPluginLogViews* GetPluginLogViews() { return State().pluginLogViews; }
    // The file of a plug-in's log: separators, dot-only names and control
    // characters of the name become '_', so it stays in the Logs folder.
    static std::string GetPluginLogPath(const std::string& name);
    static bool DestroyPluginLog(MvPluginLog* log);
    static uint64_t GetPluginLogId(const MvPluginLog* log);
    // Null once the log is destroyed.
    static MvPluginLog* FindPluginLog(uint64_t id);

    // Fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT): installed
    // once the folders and the time stamp are fixed.
    static void InstallFatalErrorHandler();
    // The handler's work: markers, dumps, the report, exit -2; never returns.
    [[noreturn]] static void OnFatalException(int signal, const siginfo_t* info);
    // Builds the run's local report and keeps it in the Crash Reports
    // folder; with the preview the user sees it first. True when kept.
    static bool GenerateLocalCrashReport(bool showPreview);
    // Faults when the test-only setting names this place.
    static void RaiseTestFault(const char* where);

    // The command-line state, for the rules and for tests.
    static MvCommandLineState& GetCommandLineState() { return State().commandLine; }

private:
    struct AppState
    {
        std::string launchTime = "unset";
        std::string today;
        std::string programFolder;
        std::string documentsFolder;
        std::string themeName;
        MvCommandLineState commandLine;
        std::vector<std::string> arguments;
        MvClientFolderFile clientspec;
        MvClientFolderSettings clientspecSettings;
        MvLogSDKToFile* runtimeLogSink = nullptr;
        MvCommandLineWidgets* widgets = nullptr;
        MvWindowedStudio* windowed = nullptr;
        MvStudioMainWindow* mainWindow = nullptr;
        std::vector<std::string> ogreSearchPaths;
        // A log made by views goes back to them; a plain one is deleted.
        struct PluginLogRelease
        {
            MvPluginLogViews* views = nullptr;
            void operator()(MvPluginLog* log) const;
        };
        struct PluginLogEntry
        {
            uint64_t id;
            std::unique_ptr<MvPluginLog, PluginLogRelease> log;
        };
        MvPluginLogViews* pluginLogViews = nullptr;
        std::vector<PluginLogEntry> pluginLogs;
        uint64_t lastPluginLogId = 0;
    };
    static AppState& State();

    static void ReadThemeAndMarker();
    static int RunCommandLine();
    static int RunWindowed(int argc, char* argv[]);
    // Through the launcher while it listens, else on the standard error.
    static void ReportWithoutConsole(const std::string& text);
    // The standard wait, or the shorter one the test-only setting gives.
    static int TestDelayMilliseconds(int standard);
};

MV_NAMESPACE_END
