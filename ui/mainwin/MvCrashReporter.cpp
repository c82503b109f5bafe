/*
 * Runs the crash question as a process of its own: it checks the arguments, starts the toolkit,
 * shows the waiting report and then keeps or deletes it according to the answer.
 */
#include "ui/mainwin/MvCrashReporter.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <wx/app.h>
#include <wx/init.h>

#include "app/MvCrashMarkers.h"
#include "app/MvDocumentsFolder.h"
#include "app/MvFileUtilities.h"
#include "app/MvStudioApp.h"
#include "ui/mainwin/MvCrashReportArchive.h"
#include "ui/mainwin/MvCrashReportPreview.h"

MV_NAMESPACE_BEGIN

bool MvAnswerWaitingCrashReport(const std::string& pendingPath, const std::string& finalPath,
                                const std::string& settingsFolder)
{
    MvCrashReportArchive report;
    if (!report.Open(pendingPath) || report.IsEmpty())
    {
        // Open remembers the path even when it fails, so this removes an unreadable zip too.
        report.Discard();
        return false;
    }
    const uint64_t counter = MvReadCrashCounter((settingsFolder + kMvCrashCounterFile).c_str());
    if (!MvCrashReportPreview::Show(report, counter, finalPath))
    {
        report.Discard();
        return false;
    }
    // A failed Keep also returns false, but leaves the waiting zip on disk.
    return report.Keep(finalPath);
}

int MvRunCrashReporter(int argc, char* argv[])
{
    // The program name, the switch and three paths.
    if (argc != 5)
        return kMvExitFailure;
    const std::string pendingPath = argv[2];
    const std::string finalPath = argv[3];
    std::string settingsFolder = argv[4];
    if (!settingsFolder.empty() && settingsFolder.back() != '/')
        settingsFolder += '/';
    // The picture comes from the program folder.
    MvStudioApp::InitRun(MvProgramFolderOfProcess(), MvFindDocumentsFolder());
    // The toolkit gets only the program name, so it does not try to parse the reporter's own
    // arguments.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(toolkitArgc, toolkitArgv) || !wxTheApp->CallOnInit())
    {
        // The zip is moved unchanged, without notes.
        std::rename(pendingPath.c_str(), finalPath.c_str());
        return kMvExitSuccess;
    }
    MvAnswerWaitingCrashReport(pendingPath, finalPath, settingsFolder);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return kMvExitSuccess;
}

MV_NAMESPACE_END
