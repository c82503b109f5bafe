// What the studio does once it is up, in the windowed start and in
// command-line mode: the clientspec notices, the autoexec commands and
// hook, the start-up broadcast and the actor or script of the command
// line; and the update check.

#include "app/MvMessageBox.h"
#include "app/MvScriptTrigger.h"
#include "app/MvStartupNotices.h"
#include "app/MvStudioApp.h"
#include "app/MvTerminationSignals.h"
#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "python/MvPython.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

void PrintNotice(const std::string& text)
{
    MvVM::PrintWarning(MvString(text.c_str()), true);
}

}  // namespace

void MvStudioApp::RunStartupActions()
{
    const AppState& state = State();
    const std::string path = state.clientspec.GetPath().empty() ? GetUserDirectory() + kMvDefaultClientFolderFileName
                                                                : state.clientspec.GetPath();
    MvNoticeAbandonedCrashReports(GetCrashReportsDirectory());
    const std::vector<std::string> recovered = MvReportRecoveredWork();
    if (state.clientspecSettings.defaultFileCreated)
    {
        MvShowDefaultClientspecNotice(path, state.clientspecSettings.notRegularFile,
                                      state.clientspecSettings.oversizedKey, state.clientspecSettings.tooLarge);
    }
    else if (!state.clientspecSettings.oversizedKey.empty() || state.clientspecSettings.tooLarge)
    {
        // A file the option chose: its pairs are gone, and the log says why.
        const std::vector<std::string> lines =
            MvDefaultClientspecNoticeLines(state.clientspecSettings.path, false, state.clientspecSettings.oversizedKey,
                                           state.clientspecSettings.tooLarge);
        PrintNotice(lines[0]);
        PrintNotice(lines[1]);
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
    // Last, so that nothing the start does replaces the copy once opened.
    MvOfferRecoveredWork(recovered);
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

MV_NAMESPACE_END
