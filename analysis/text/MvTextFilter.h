#pragma once
// Applying a language's text filter (an ICU transliterator ID) to a
// transcript, with a log report of what it removed.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// One removed character of the report; entries are equal when their characters are.
struct MvRemovedCharacter
{
    char16_t character;
    int32_t count;  // occurrences in the unfiltered text

    bool operator==(const MvRemovedCharacter& other) const { return character == other.character; }
};

// The entry of the character, appended with count 0 when new.
MvRemovedCharacter& MvAddRemovedCharacter(MvArray<MvRemovedCharacter>& report, char16_t character);

// The filtered text without leading and trailing blanks, or the unfiltered
// text when the filter cannot be created.
MvWString MvFilterTextByLanguage(const MvWString& text, const MvString& filter);

MV_NAMESPACE_END
