#pragma once
// The words of a transcript as the aligner is given them: runs of word
// characters (letters, digits, combining marks, and apostrophes inside a
// word). White space and every other character end a word, so
// "hello,there", "hello-there" and "hello" U+200B "there" are two words each.
// The transcript's bounds count the same words.

#include <cstdint>

#include <unicode/unistr.h>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvTranscriptWordCounts
{
    uint64_t words = 0;
    uint64_t characters = 0;   // UTF-16 units of all the words
    uint64_t longestWord = 0;  // UTF-16 units of the longest one
};

// length UTF-16 units of text.
void MvSplitTranscriptWords(const char16_t* text, uint32_t length, MvArray<icu::UnicodeString>& words);
// The same walk, counting instead of copying.
MvTranscriptWordCounts MvCountTranscriptWords(const char16_t* text, uint32_t length);

MV_NAMESPACE_END
