#pragma once
// The words of a transcript with their pronunciations as IPA symbols, in
// the form the recognition wrapper takes them.

#include <cstdint>

#include "analysis/languages/MvWordPronunciation.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvPronunciationInterchangeEntry
{
    MvWString word;   // as in the text
    MvWString label;  // "w<index>" when pronounced, else the word
    MvArray<MvArray<MvWString>> pronunciations;  // non-empty alternatives of IPA symbols
};

class MvPronunciationInterchangeBuilder
{
public:
    // Appends one entry per word; with reduce, each phoneme goes through
    // ReducePhoneme first. Always true.
    bool Build(const MvArray<MvWordPronunciation>& words, MvArray<MvPronunciationInterchangeEntry>& entries,
               bool reduce) const;
    // The phoneme that a language without native recognition data is
    // recognised with.
    static int32_t ReducePhoneme(int32_t phoneme);
};

MV_NAMESPACE_END
