/*
 * Copies text between MvWString and ICU's UnicodeString; the two functions with a result parameter
 * do the work and the others call them.
 */
#include "analysis/text/MvUnicodeStringConversion.h"

MV_NAMESPACE_BEGIN

void MvWStringToUnicodeString(const MvWString& text, icu::UnicodeString& result)
{
    result.setTo(icu::UnicodeString(text.GetData()));
}

void MvUnicodeStringToWString(const icu::UnicodeString& text, MvWString& result)
{
    int32_t length = text.indexOf(char16_t(0));
    if (length < 0)
        length = text.length();
    // The length is passed along because ICU's buffer need not end with a zero.
    result = MvWString(text.getBuffer(), static_cast<uint32_t>(length));
}

icu::UnicodeString MvToUnicodeString(const MvWString& text)
{
    icu::UnicodeString result;
    MvWStringToUnicodeString(text, result);
    return result;
}

icu::UnicodeString MvToUnicodeString(const MvString& text)
{
    return MvToUnicodeString(MvWString(text.GetData()));
}

MvWString MvToWString(const icu::UnicodeString& text)
{
    MvWString result;
    MvUnicodeStringToWString(text, result);
    return result;
}

MV_NAMESPACE_END
