/*
 * Feeds made-up environments to MvIsRemoteSessionEnvironment and checks its verdict on each. A row
 * is copied into a shared map, which the function reads through the Lookup callback, so the real
 * environment plays no part.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/MvRemoteSession.h"

using namespace KelbruEnt::Mien;

namespace {

std::map<std::string, std::string> g_environment;

// Null stands for an unset name, an empty string for one set to nothing, as with getenv. The
// pointer is good until g_environment is next assigned.
const char* Lookup(const char* name)
{
    const auto found = g_environment.find(name);
    return found == g_environment.end() ? nullptr : found->second.c_str();
}

TEST(RemoteSession, SessionVariablesAndNetworkDisplaysCountAsRemote)
{
    // For DISPLAY the part before the colon decides: nothing, unix or a socket path is local, a
    // host name or address is remote.
    const std::pair<std::map<std::string, std::string>, bool> rows[] = {
        {{}, false},
        {{{"DISPLAY", ":0"}}, false},
        {{{"DISPLAY", ":99.0"}}, false},
        {{{"DISPLAY", "unix:0"}}, false},
        {{{"DISPLAY", "/tmp/launch-x/org.xquartz:0"}}, false},
        {{{"DISPLAY", "buildhost:0"}}, true},
        {{{"DISPLAY", "10.1.2.3:0.0"}}, true},
        {{{"SSH_CONNECTION", "10.0.0.1 5000 10.0.0.2 22"}, {"DISPLAY", ":0"}}, true},
        {{{"SSH_CLIENT", "10.0.0.1 5000 22"}}, true},
        {{{"SSH_TTY", "/dev/pts/1"}}, true},
        {{{"XRDP_SESSION", "1"}}, true},
        {{{"X2GO_SESSION", "host-50-1"}}, true},
        {{{"NXSESSIONID", "ABC"}}, true},
        {{{"CHROME_REMOTE_DESKTOP_SESSION", "1"}}, true},
        // An empty variable is no session.
        {{{"SSH_CONNECTION", ""}, {"DISPLAY", ":1"}}, false},
    };
    for (const auto& [environment, remote] : rows)
    {
        g_environment = environment;
        std::string shown;
        for (const auto& [name, value] : environment)
            shown += name + "=" + value + " ";
        EXPECT_EQ(MvIsRemoteSessionEnvironment(Lookup), remote) << shown;
    }
}

}  // namespace
