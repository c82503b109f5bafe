/*
 * Takes the program from its arguments to its exit code. Run first fixes the time stamp and the
 * folders, through which logs and settings are located, then opens the runtime's log and starts
 * the runtime. It applies the command-line rules twice, before and after the clientspec and theme
 * are read, and the second result picks the script run, the windowed start or a reported failure.
 * The steps share one AppState and later ones read what earlier ones stored, so their order
 * matters.
 */
#include "app/MvStudioApp.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/MvCommandLineMode.h"
#include "app/MvCrashMarkers.h"
#include "app/MvDocumentsFolder.h"
#include "app/MvFileUtilities.h"
#include "app/MvLaunchTime.h"
#include "app/MvLogPruning.h"
#include "app/MvRemoteSession.h"
#include "app/MvTerminationSignals.h"
#include "app/MvThemeFile.h"
#include "console/MvConsoleWin32CommandPrompt.h"
#include "console/MvLogSDKToFile.h"
#include "python/MvPython.h"
#include "runtime/actor/MvResourceManager.h"
#include "runtime/sdk/MvSDK.h"

MV_NAMESPACE_BEGIN

void MvStudioApp::ReportWithoutConsole(const std::string& text)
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

int MvStudioApp::TestDelayMilliseconds(int standard)
{
    const char* text = std::getenv(kMvScriptDelayVariable);
    if (!text || !*text)
        return standard;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The whole text must be a number from 0 to the standard wait, so the setting can only shorten
    // it. With 3000, "250" gives 250, while "5000", "-1" and "10ms" give 3000.
    return *end == '\0' && value >= 0 && value <= standard ? static_cast<int>(value) : standard;
}

MvStudioApp::AppState& MvStudioApp::State()
{
    static AppState state;
    return state;
}

void MvStudioApp::InitRun(const std::string& programFolder, const std::string& documentsFolder)
{
    AppState& state = State();
    // The clock is read once, so the stamp and the day agree even when the start falls on
    // midnight.
    const MvLaunchTime launch = MvMakeLaunchTime(std::chrono::system_clock::now());
    state.launchTime = launch.stamp;
    state.today = launch.today;
    state.programFolder = MvWithTrailingSlash(programFolder);
    state.documentsFolder = MvWithTrailingSlash(documentsFolder);
}

bool MvStudioApp::IsRemoteSession()
{
    // std::getenv returns a char*, so its type does not match the lookup parameter; the lambda
    // captures nothing and converts to the function pointer needed.
    return MvIsRemoteSessionEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

MvResourceManager* MvStudioApp::GetResourceManager()
{
    return MvResourceManager::Instance();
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
    // The marker can only switch the software rasteriser on. Run applies the command-line rules
    // after this, so an explicit option still has the last word.
    if (MvFileExists(GetSettingsDirectory() + kMvRenderSystemOverrideMarker))
        state.commandLine.softwareRasteriser = true;
}

int MvStudioApp::RunCommandLine()
{
    // Failure stands until the script reports success, so a failed Init also ends in it.
    int exitCode = kMvExitFailure;
    {
        MvCommandLineMode mode(State().widgets);
        if (mode.Init())
        {
            MvSetTerminationSignalsServed(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(TestDelayMilliseconds(kMvScriptDelayMilliseconds)));
            // Called after the wait and again after the script, so a termination signal that came
            // meanwhile is dealt with before the next step.
            MvServeTerminationSignal();
            RaiseTestFault("script");
            if (mode.ExecuteScript(State().commandLine.execScript) == MvCommandResult::Success)
                exitCode = kMvExitSuccess;
            MvServeTerminationSignal();
        }
        // This and the shutdown also run when Init failed.
        MvSetTerminationSignalsServed(false);
        mode.Shutdown();
    }
    // A batch must see that the run did not end cleanly.
    if (MvPython::LeftThreadsBehind())
        exitCode = kMvExitFailure;
    return exitCode;
}

int MvStudioApp::Run(int argc, char* argv[], MvCommandLineWidgets* widgets, MvWindowedStudio* windowed)
{
    AppState& state = State();
    state.widgets = widgets;
    state.windowed = windowed;
    InitRun(MvProgramFolderOfProcess(), MvFindDocumentsFolder());
    CreateUserFolders();
    InstallFatalErrorHandler();
    MvInstallTerminationSignals();
    RaiseTestFault("startup");
    for (int i = 1; i < argc; ++i)
        state.arguments.emplace_back(argv[i]);

    // Held first: a studio starting after midnight keeps this run's logs.
    // Static, so that a run ending in exit() also removes its hold file.
    static MvRunLogHold logHold;
    logHold.Take(GetLogsDirectory(), state.launchTime);
    MvPruneOldLogs(GetLogsDirectory(), state.today);
    // The sink must outlive the runtime that writes to it, so it is deleted only after
    // MvSDKShutdown.
    state.runtimeLogSink = new MvLogSDKToFile(GetLogsDirectory() + GetSessionFileName("sdk-log.txt"));
    MvSDKStartup(state.runtimeLogSink, 5);
    if (MvResourceManager* resources = GetResourceManager())
        resources->SetAutomaticGarbageCollection(true);

    // The clientspec option is needed before the clientspec is read; the
    // rules run again after the render-system marker, as they decide.
    std::string message;
    // The first pass fills a throwaway state, from which only the clientspec option is kept. Its
    // other results must not leak into the real state, which the second pass fills.
    MvCommandLineState early;
    // Each application of the rules raises the wrong-extension box.
    if (MvProcessCommandLine(state.arguments, early, message) == MvStartKind::Failed &&
        message == kMvWrongExtensionText)
        ReportWithoutConsole(message);
    state.commandLine.clientspecOption = early.clientspecOption;
    LoadClientSpec();
    ReadThemeAndMarker();
    const MvStartKind start = MvProcessCommandLine(state.arguments, state.commandLine, message);
    // Mesa reads it when the engine makes its first GL context.
    if (state.commandLine.softwareRasteriser)
        ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

    int exitCode = kMvExitFailure;
    switch (start)
    {
    case MvStartKind::CommandLine: exitCode = RunCommandLine(); break;
    case MvStartKind::Gui: exitCode = RunWindowed(argc, argv); break;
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
