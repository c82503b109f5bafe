// movara-studio: the studio program. It links every layer, so it is where
// the application gets the widgets it cannot see itself.
#include <cstring>

#include "app/MvStudioApp.h"
#include "ui/mainwin/MvCrashReporter.h"
#include "ui/program/MvStudioCommandLineWidgets.h"
#include "ui/program/MvStudioWindowedStart.h"

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], KelbruEnt::Mien::kMvCrashReporterSwitch) == 0)
        return KelbruEnt::Mien::MvRunCrashReporter(argc, argv);
    KelbruEnt::Mien::MvStudioCommandLineWidgets widgets;
    KelbruEnt::Mien::MvStudioWindowedStart windowed;
    return KelbruEnt::Mien::MvStudioApp::Run(argc, argv, &widgets, &windowed);
}
