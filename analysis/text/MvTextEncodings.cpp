/*
 * Builds the list of encoding names a transcript may be given in and tests single names against
 * it. The list starts with a fixed table and is extended by what ICU's charset detector reports. A
 * name check builds the list afresh, then compares with each listed name and that name's aliases
 * until one fits.
 */
#include "analysis/text/MvTextEncodings.h"

#include <cstring>

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/uenum.h>

MV_NAMESPACE_BEGIN

namespace {

constexpr const char* kFixedEncodings[] = {
    "UTF-8",        "UTF-16BE",     "UTF-16LE",     "UTF-32BE",     "UTF-32LE",     "ISO-8859-1",
    "ISO-8859-2",   "ISO-8859-5",   "ISO-8859-6",   "ISO-8859-7",   "ISO-8859-8-I", "ISO-8859-8",
    "ISO-8859-9",   "KOI8-R",       "Shift_JIS",    "GB18030",      "EUC-JP",       "EUC-KR",
    "Big5",         "ISO-2022-JP",  "ISO-2022-KR",  "ISO-2022-CN",  "IBM424_rtl",   "IBM424_ltr",
    "IBM420_rtl",   "IBM420_ltr",   "windows-1250", "windows-1251", "windows-1252", "windows-1253",
    "windows-1254", "windows-1255", "windows-1256",
};
constexpr uint32_t kNumFixedEncodings = sizeof(kFixedEncodings) / sizeof(kFixedEncodings[0]);

// An encoding for which ICU counts no aliases skips the loop and gives false; a failed status ends
// it early.
bool MatchesAnAlias(const char* name, const char* encoding)
{
    UErrorCode status = U_ZERO_ERROR;
    const uint16_t count = ucnv_countAliases(encoding, &status);
    for (uint16_t i = 0; i < count && U_SUCCESS(status); ++i)
    {
        const char* alias = ucnv_getAlias(encoding, i, &status);
        if (U_SUCCESS(status) && alias && ucnv_compareNames(name, alias) == 0)
            return true;
    }
    return false;
}

}  // namespace

bool MvGetSupportedTextEncodings(MvArray<MvString>& encodings)
{
    encodings.Clear();
    UErrorCode status = U_ZERO_ERROR;
    UCharsetDetector* detector = ucsdet_open(&status);
    if (U_FAILURE(status))
        return false;
    UEnumeration* detectable = ucsdet_getAllDetectableCharsets(detector, &status);
    if (U_FAILURE(status))
    {
        // The detector is already open at this point, so this exit has to close it.
        ucsdet_close(detector);
        return false;
    }

    // Names go in only after both ICU calls succeeded, so a failed call returns with an empty
    // list.
    encodings.Reserve(kNumFixedEncodings);
    for (const char* name : kFixedEncodings)
        encodings.PushBack(MvString(name));

    for (;;)
    {
        // ICU functions do nothing when handed a failed status, so each element starts with a
        // fresh one.
        UErrorCode elementStatus = U_ZERO_ERROR;
        int32_t length = 0;
        const UChar* name = uenum_unext(detectable, &length, &elementStatus);
        // A failed element is skipped; the walk ends at the first null.
        if (!name)
            break;
        if (U_FAILURE(elementStatus))
            continue;
        const MvString narrow(name);
        // The detector also reports names from the fixed table; Find keeps them from being listed
        // twice.
        if (encodings.Find(narrow) < 0)
            encodings.PushBack(narrow);
    }

    uenum_close(detectable);
    ucsdet_close(detector);
    return true;
}

bool MvIsSupportedTextEncoding(const char* name)
{
    if (!name || !*name || std::strcmp(name, kMvAutodetectEncoding) == 0)
        return true;
    MvArray<MvString> encodings;
    MvGetSupportedTextEncodings(encodings);
    for (const MvString& encoding : encodings)
    {
        // ICU ignores case and punctuation here, so "utf8" matches "UTF-8".
        if (ucnv_compareNames(name, encoding.GetData()) == 0)
            return true;
        if (MatchesAnAlias(name, encoding.GetData()))
            return true;
    }
    return false;
}

MV_NAMESPACE_END
