#pragma once
// The online documentation: a section's page opened in the user's browser
// (http and https addresses only), or a line saying that no help is
// installed when the build names no documentation server.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

constexpr const char* kMvNoHelpInstalledText = "No help is installed: this build names no documentation address.";

// The page of a section on a documentation server: the server address,
// "/MovaraDocumentation.php?key=", the build id, "&sec=" and the section
// (bytes outside letters, digits and "-._~" written as %XX). Empty for an
// empty server.
std::string MvBuildDocumentationUrl(const std::string& server, const std::string& buildId,
                                    const std::string& section);

// Opens MvStudioApp::GetDocumentationUrl of the section.
void MvShowOnlineDocumentation(const std::string& section);

MV_NAMESPACE_END
