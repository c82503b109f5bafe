/*
 * Returns the version constants as numbers and as text.
 */
#include "runtime/core/MvVersion.h"

MV_NAMESPACE_BEGIN

uint32_t MvSDKGetVersion() { return kMvSDKVersion; }
uint32_t MvSDKGetLicenseeVersion() { return kMvLicenseeVersion; }
MvString MvSDKGetBuildId() { return MvString(kMvBuildId); }
MvString MvSDKGetVersionString() { return MvFormatVersionString(kMvSDKVersion); }

MvString MvSDKGetLicenseeVersionString()
{
    MvString text;
    text.AppendInt(static_cast<int32_t>(kMvLicenseeVersion));
    return text;
}

MvString MvFormatVersionString(uint32_t n)
{
    MvString text;
    // Each % 10 keeps one decimal digit, so the cast cannot overflow; digits above the thousands
    // are dropped, and 12150 reads as 2015.
    text.AppendInt(static_cast<int32_t>((n / 1000) % 10));
    text += "0";
    text.AppendInt(static_cast<int32_t>((n / 100) % 10));
    text.AppendInt(static_cast<int32_t>((n / 10) % 10));
    // A zero last digit adds no suffix.
    if (n % 10 != 0)
    {
        text += ".";
        text.AppendInt(static_cast<int32_t>(n % 10));
    }
    return text;
}

MV_NAMESPACE_END
