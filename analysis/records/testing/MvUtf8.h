#pragma once
// Test helper: a wide (UTF-16) runtime string as UTF-8, for readable
// expectations and failure messages.

#include <string>

#include <unicode/unistr.h>

#include "runtime/core/MvString.h"

namespace MvTesting {

inline std::string Utf8(const KelbruEnt::Mien::MvWString& text)
{
    std::string utf8;
    icu::UnicodeString(text.GetData()).toUTF8String(utf8);
    return utf8;
}

}  // namespace MvTesting
