#include "app/MvProductInfo.h"

#include <cstdio>

#include "runtime/core/MvVersion.h"

MV_NAMESPACE_BEGIN

std::string MvFormatReleaseText(uint32_t version)
{
    const unsigned thousands = version / 1000 % 10;
    const unsigned hundreds = version / 100 % 10;
    const unsigned tens = version / 10 % 10;
    const unsigned units = version % 10;
    char text[32];
    if (units != 0)
        std::snprintf(text, sizeof text, "%u0%u%u.%u", thousands, hundreds, tens, units);
    else
        std::snprintf(text, sizeof text, "%u0%u%u", thousands, hundreds, tens);
    return text;
}

const MvProductInfo& MvGetProductInfo()
{
    static const MvProductInfo info{"Movara Studio", MvSDKGetVersion()};
    return info;
}

const std::string& MvGetProductName()
{
    static const std::string name = MvGetProductInfo().name + " " + MvFormatReleaseText(MvGetProductInfo().version);
    return name;
}

const std::string& MvGetCopyrightText()
{
    static const std::string text = "Copyright (c) 2019-2026 Kelbru Entertainment. All rights reserved.";
    return text;
}

const std::string& MvGetTrademarkText()
{
    static const std::string text = "Movara is a registered trademark of Kelbru Entertainment.";
    return text;
}

MV_NAMESPACE_END
