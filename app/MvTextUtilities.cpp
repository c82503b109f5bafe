#include "app/MvTextUtilities.h"

#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "app/MvStringConversion.h"

MV_NAMESPACE_BEGIN

MvWString MvLoadTextFile(const std::string& path, const std::string& encodingHint, MvTextEncodingResult* result)
{
    MvWString text;
    if (!MvAnalysisLoadTextFile(MvToMvString(path), encodingHint.c_str(), text, result))
        return MvWString();
    return text;
}

int MvBase64CharIndex(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool MvIsBase64Char(char c)
{
    return MvBase64CharIndex(c) >= 0;
}

MV_NAMESPACE_END
