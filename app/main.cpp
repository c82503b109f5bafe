// movara-studio: the studio program.
#include "app/MvStudioApp.h"

int main(int argc, char* argv[])
{
    return KelbruEnt::Mien::MvStudioApp::Run(argc, argv);
}
