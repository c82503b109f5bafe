#pragma once
// Pronunciations of words the dictionary does not know, from espeak-ng's
// US English rules, as engine phones.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// The word's engine phones; false when espeak-ng is not available or gives
// nothing usable. The word is UTF-8.
bool MvEspeakPronounce(const char* word, MvArray<MvString>& phones);

MV_NAMESPACE_END
