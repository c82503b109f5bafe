/*
 * Builds the documentation and forum addresses from the two server macros and opens a section's
 * page. An empty address means that no server is configured: MvShowOnlineDocumentation then writes
 * a console line instead of opening anything. The build id and section are escaped on their way
 * into the query, while the server is used as given except for its trailing slashes.
 */
#include "app/MvOnlineDocumentation.h"

#include <cstdio>

#include "app/MvStudioApp.h"
#include "console/MvConsoleLog.h"
#include "runtime/core/MvVersion.h"
#include "session/MvOpenWebAddress.h"

#ifndef MV_DOCUMENTATION_SERVER
#define MV_DOCUMENTATION_SERVER ""
#endif
#ifndef MV_WEB_SERVER
#define MV_WEB_SERVER ""
#endif

MV_NAMESPACE_BEGIN

namespace {

std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text)
    {
        // As a signed char, a byte such as 0xC3 would widen to a negative int and print as
        // FFFFFFC3; unsigned, it gives "%C3".
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~')
        {
            out += c;
            continue;
        }
        // Room for exactly "%", two hex digits and the terminating zero.
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", byte);
        out += hex;
    }
    return out;
}

std::string WithoutTrailingSlash(std::string address)
{
    // Takes off every trailing slash, so "host//" joined with "/forum" gives "host/forum".
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

}  // namespace

std::string MvBuildDocumentationUrl(const std::string& server, const std::string& buildId,
                                    const std::string& section)
{
    if (server.empty())
        return std::string();
    return WithoutTrailingSlash(server) + "/MovaraDocumentation.php?key=" + Escaped(buildId) +
           "&sec=" + Escaped(section);
}

std::string MvStudioApp::GetDocumentationUrl(const std::string& section)
{
    return MvBuildDocumentationUrl(MV_DOCUMENTATION_SERVER, MvSDKGetBuildId().GetData(), section);
}

std::string MvStudioApp::GetForumUrl()
{
    const std::string server = MV_WEB_SERVER;
    return server.empty() ? std::string() : WithoutTrailingSlash(server) + "/forum";
}

void MvShowOnlineDocumentation(const std::string& section)
{
    const std::string address = MvStudioApp::GetDocumentationUrl(section);
    if (address.empty())
    {
        MvConsoleMsg("%s", kMvNoHelpInstalledText);
        return;
    }
    MvOpenWebAddress(MvString(address.c_str()));
}

MV_NAMESPACE_END
