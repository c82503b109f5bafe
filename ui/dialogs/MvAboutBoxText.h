#pragma once
// The about box's texts, top to bottom: product and version, the maker's
// notices, the outside libraries' notices, the information link (its
// query value percent-encoded, quotes included) and the build id.

#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

constexpr int kMvAboutOkId = 6483;

struct MvAboutBoxText
{
    std::string caption;  // "About " + product
    std::string product;
    std::vector<std::string> legal;
    std::string notices;  // one paragraph per library, empty lines between
    std::string infoLabel;
    std::string link;
    std::string credit;
    std::string buildId;  // "Build id: " + the runtime's build id
};

// The information page's address with ver="<version>" as its query.
std::string MvAboutInfoLink(const std::string& version);
MvAboutBoxText MvGetAboutBoxText();

MV_NAMESPACE_END
