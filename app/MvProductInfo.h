#pragma once
// The product's name and version texts, each built once on first use.

#include <cstdint>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvProductInfo
{
    std::string name;
    uint32_t version = 0;
};

const MvProductInfo& MvGetProductInfo();
// "Movara Studio" and the release text of the runtime's version.
const std::string& MvGetProductName();
const std::string& MvGetCopyrightText();
const std::string& MvGetTrademarkText();

// The release text of a version with the digits d3 d2 d1 d0: "d30d2d1",
// then "." and d0 when d0 is not 0 (2150 gives "2015", 1234 "1023.4").
std::string MvFormatReleaseText(uint32_t version);

MV_NAMESPACE_END
