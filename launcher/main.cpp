// movara-studio-console: the console launcher of the GUI program beside it.

#include "launcher/MvLauncherMain.h"

int main(int argc, char* argv[])
{
    using namespace KelbruEnt::Mien;
    return LauncherMain(argc, argv, LauncherStudioPath());
}
