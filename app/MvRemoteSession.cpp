#include "app/MvRemoteSession.h"

#include <string>

MV_NAMESPACE_BEGIN

bool MvIsRemoteSessionEnvironment(const char* (*lookup)(const char* name))
{
    // SSH logins, then the session variables of the remote-desktop servers
    // of Linux desktops: xrdp, X2Go, NoMachine, Chrome Remote Desktop.
    for (const char* name : {"SSH_CONNECTION", "SSH_CLIENT", "SSH_TTY", "XRDP_SESSION", "X2GO_SESSION", "NXSESSIONID",
                             "CHROME_REMOTE_DESKTOP_SESSION"})
    {
        const char* value = lookup(name);
        if (value && *value)
            return true;
    }
    // An X display named with a host ("host:0") is reached over the network;
    // ":0" and "unix:0" are this machine's.
    const char* display = lookup("DISPLAY");
    if (!display)
        return false;
    const std::string text(display);
    const size_t colon = text.rfind(':');
    const std::string host = colon == std::string::npos ? std::string() : text.substr(0, colon);
    return !host.empty() && host != "unix" && host.rfind("/", 0) != 0;
}

MV_NAMESPACE_END
