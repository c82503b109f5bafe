#pragma once
// Conversions between the runtime's wide strings and ICU's UnicodeString.
// Both are UTF-16, so the units pass unchanged; each result ends at the
// first U+0000 of its source.

#include <unicode/unistr.h>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

void MvWStringToUnicodeString(const MvWString& text, icu::UnicodeString& result);
void MvUnicodeStringToWString(const icu::UnicodeString& text, MvWString& result);

icu::UnicodeString MvToUnicodeString(const MvWString& text);
// A narrow runtime text widened byte by byte, as MvWString widens it.
icu::UnicodeString MvToUnicodeString(const MvString& text);
MvWString MvToWString(const icu::UnicodeString& text);

MV_NAMESPACE_END
