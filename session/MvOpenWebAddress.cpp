/*
 * Checks the address, then the display, and only then starts xdg-open and waits for it, so the
 * caller is blocked until that program exits. Every outcome but success writes a line to the
 * console.
 */
#include "session/MvOpenWebAddress.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "console/MvConsoleLog.h"

extern char** environ;

MV_NAMESPACE_BEGIN

namespace {

bool StartsWithNoCase(const char* text, const char* prefix)
{
    return strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to an empty string counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

bool MvIsWebAddress(const MvString& address)
{
    const char* text = address.GetData();
    const size_t scheme = StartsWithNoCase(text, "https://") ? 8 : StartsWithNoCase(text, "http://") ? 7 : 0;
    if (scheme == 0 || address.Length() <= scheme)
        return false;
    for (uint32_t i = 0; i < address.Length(); ++i)
    {
        // Unsigned, so UTF-8 bytes of 0x80 and above are not taken for negative values and
        // refused.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c <= ' ' || c == 0x7F)
            return false;
    }
    return true;
}

MvOpenWebAddressResult MvOpenWebAddress(const MvString& address)
{
    if (!MvIsWebAddress(address))
    {
        MvConsoleWarn("Refusing to open \"%s\": only http and https addresses are opened.", address.GetData());
        return MvOpenWebAddressResult::Refused;
    }
    if (!HasDisplay())
    {
        MvConsoleMsg("No display to open a browser on; the address is %s", address.GetData());
        return MvOpenWebAddressResult::NoDisplay;
    }
    char program[] = "xdg-open";
    std::string argument(address.GetData());
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns an error number rather than -1, and looks the program up in PATH.
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0)
    {
        MvConsoleWarn("Unable to start xdg-open for %s", address.GetData());
        return MvOpenWebAddressResult::Failed;
    }
    // xdg-open hands the address to the browser and returns.
    int status = 0;
    // Waiting also reaps the child. WEXITSTATUS is meaningful only after WIFEXITED, so the order
    // matters.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        MvConsoleWarn("xdg-open could not open %s", address.GetData());
        return MvOpenWebAddressResult::Failed;
    }
    return MvOpenWebAddressResult::Opened;
}

MV_NAMESPACE_END
