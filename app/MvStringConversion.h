#pragma once
// The one place the application converts between its own std::string
// (paths, folder lists) and the runtime's MvString at the boundary to the
// layers below. Bytes pass unchanged, embedded zeros included.

#include <string>
#include <vector>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

inline MvString MvToMvString(const std::string& text)
{
    return MvString(text.data(), static_cast<uint32_t>(text.size()));
}

inline std::string MvToStdString(const MvString& text)
{
    return std::string(text.GetData(), text.Length());
}

inline MvArray<MvString> MvToMvStrings(const std::vector<std::string>& texts)
{
    MvArray<MvString> out;
    for (const std::string& text : texts)
        out.PushBack(MvToMvString(text));
    return out;
}

inline std::vector<std::string> MvToStdStrings(const MvArray<MvString>& texts)
{
    std::vector<std::string> out;
    for (uint32_t i = 0; i < texts.Length(); ++i)
        out.push_back(MvToStdString(texts[i]));
    return out;
}

MV_NAMESPACE_END
