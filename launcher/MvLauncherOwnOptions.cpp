/*
 * Decides whether the launcher answers a command line itself and builds the texts it answers with.
 * Nothing is printed here: LauncherMain asks for the option, writes the matching text and picks
 * the exit status, or else goes on to run the GUI program.
 */
#include "launcher/MvLauncherOwnOptions.h"

#include <cstring>

#include "runtime/core/MvProductTexts.h"
#include "runtime/core/MvVersion.h"

MV_NAMESPACE_BEGIN

MvLauncherOwnOption LauncherOwnOption(int argc, char* argv[])
{
    // Covers an argc of 0 as well as a missing first argument, and keeps a null pointer away from
    // strcmp.
    if (argc < 2 || argv[1] == nullptr)
        return MvLauncherOwnOption::None;
    if (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)
        return MvLauncherOwnOption::Help;
    if (std::strcmp(argv[1], "--version") == 0)
        return MvLauncherOwnOption::Version;
    // Later arguments are not looked at: in "build.mvl --help" the first argument is the file, so
    // both go on to the GUI program.
    return MvLauncherOwnOption::None;
}

std::string LauncherUsage()
{
    return "Usage: movara-studio-console [options] [file]\n"
           "Runs " + std::string(kMvProductName) + " (movara-studio) from a console: what the studio writes to its\n"
           "console appears here, and its exit status is the launcher's.\n"
           "  file  A command script (.mvl) or a Python script (.py) to run without a\n"
           "        window, or a .movara actor file to open in the studio's window.\n"
           "  -h, --help  show this help message\n"
           "  --version  show the product and version\n"
           "Every other option goes to movara-studio as it is (movara-studio --help lists\n"
           "them), for example:\n"
           "  movara-studio-console build.mvl\n"
           "  movara-studio-console --noautoexec --exec tools/publish.py\n"
           "Exit status: the studio's own; 128 plus the signal's number when SIGINT,\n"
           "SIGTERM or SIGHUP interrupted the launcher, which passes the signal on to the\n"
           "studio and waits for it to end.\n";
}

std::string LauncherVersion()
{
    // Both release texts come from kMvSDKVersion, so the product line and the SDK line cannot
    // disagree.
    return std::string(kMvProductName) + " " + MvMakeReleaseText(kMvSDKVersion).text + "\n" + kMvCopyrightText +
           "\n" + kMvTrademarkText + "\n" + "Using Movara SDK version " + MvMakeReleaseText(kMvSDKVersion).text +
           "\n" + "Licensee version: " + std::to_string(kMvLicenseeVersion) + "\n";
}

MV_NAMESPACE_END
