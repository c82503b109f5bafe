#pragma once
// The product's own texts, shared by the studio and its console launcher,
// which links nothing of the studio: constants and a formatter that need
// no library.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

inline constexpr const char* kMvProductName = "Movara Studio";
inline constexpr const char* kMvCopyrightText = "Copyright (c) 2019-2026 Kelbru Entertainment. All rights reserved.";
inline constexpr const char* kMvTrademarkText = "Movara is a registered trademark of Kelbru Entertainment.";

struct MvReleaseText
{
    char text[16] = {};
};

// The release text of a version with the digits d3 d2 d1 d0: "d30d2d1",
// then "." and d0 when d0 is not 0 (2150 gives "2015", 1234 "1023.4").
constexpr MvReleaseText MvMakeReleaseText(uint32_t version)
{
    MvReleaseText release;
    const uint32_t digits[4] = {version / 1000 % 10, version / 100 % 10, version / 10 % 10, version % 10};
    char* at = release.text;
    *at++ = static_cast<char>('0' + digits[0]);
    *at++ = '0';
    *at++ = static_cast<char>('0' + digits[1]);
    *at++ = static_cast<char>('0' + digits[2]);
    if (digits[3] != 0)
    {
        *at++ = '.';
        *at++ = static_cast<char>('0' + digits[3]);
    }
    return release;
}

MV_NAMESPACE_END
