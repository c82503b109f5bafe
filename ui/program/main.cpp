// movara-studio: the studio program. It links every layer, so it is where
// the application gets the widgets it cannot see itself.
#include "app/MvStudioApp.h"
#include "ui/program/MvStudioCommandLineWidgets.h"

int main(int argc, char* argv[])
{
    KelbruEnt::Mien::MvStudioCommandLineWidgets widgets;
    return KelbruEnt::Mien::MvStudioApp::Run(argc, argv, &widgets);
}
