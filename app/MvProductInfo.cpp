/*
 * Supplies the product texts as function-local statics, so the returned references stay valid
 * after the call and the first use fixes the text.
 */
#include "app/MvProductInfo.h"

#include "runtime/core/MvProductTexts.h"
#include "runtime/core/MvVersion.h"

MV_NAMESPACE_BEGIN

std::string MvFormatReleaseText(uint32_t version) { return MvMakeReleaseText(version).text; }

const MvProductInfo& MvGetProductInfo()
{
    static const MvProductInfo info{kMvProductName, MvSDKGetVersion()};
    return info;
}

const std::string& MvGetProductName()
{
    // Calls MvGetProductInfo while initializing, so the name and version it joins are already
    // built.
    static const std::string name = MvGetProductInfo().name + " " + MvFormatReleaseText(MvGetProductInfo().version);
    return name;
}

const std::string& MvGetCopyrightText()
{
    static const std::string text = kMvCopyrightText;
    return text;
}

const std::string& MvGetTrademarkText()
{
    static const std::string text = kMvTrademarkText;
    return text;
}

MV_NAMESPACE_END
