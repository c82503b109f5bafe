#pragma once
// The launcher's own options: "-h" or "--help" prints its usage and
// "--version" the product and version lines, each as the first argument;
// the launcher then ends with status 0 without starting the GUI program.
// Every other argument goes to the GUI program as it is.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvLauncherOwnOption
{
    None,
    Help,
    Version
};

MvLauncherOwnOption LauncherOwnOption(int argc, char* argv[]);

std::string LauncherUsage();
// The product line, the copyright and trademark lines and the SDK and
// licensee version lines, as the studio's start-up banner shows them.
std::string LauncherVersion();

MV_NAMESPACE_END
