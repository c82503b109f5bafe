/*
 * Cuts UTF-16 text into words with ICU's character classes. ForEachWord alone decides where a word
 * starts and ends, and the two public functions hand it a callback, one copying each word and the
 * other adding up sizes, so a count agrees with a split of the same text.
 */
#include "analysis/text/MvTranscriptWords.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

MV_NAMESPACE_BEGIN

namespace {

bool IsLetterOrMark(UChar32 c) { return u_isalnum(c) || (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0; }
bool IsApostrophe(UChar32 c) { return c == u'\'' || c == 0x2019; }

// Calls found(start, end) for each word, in order; an apostrophe counts
// only between two letters of a word.
template <typename Found>
void ForEachWord(const char16_t* text, uint32_t length, Found found)
{
    const int32_t n = static_cast<int32_t>(length);
    int32_t i = 0;
    while (i < n)
    {
        int32_t start = i;
        UChar32 c;
        // Reads a whole code point, so i moves two units past a surrogate pair.
        U16_NEXT(text, i, n, c);
        if (!IsLetterOrMark(c))
            continue;
        int32_t end = i;
        while (i < n)
        {
            int32_t next = i;
            U16_NEXT(text, next, n, c);
            if (IsLetterOrMark(c))
            {
                i = end = next;
                continue;
            }
            if (!IsApostrophe(c) || next >= n)
                break;
            // The character after the apostrophe decides: don't stays one word of 5 units, while
            // dogs' ends after the s and leaves i at the apostrophe for the outer loop to pass
            // over.
            int32_t after = next;
            UChar32 following;
            U16_NEXT(text, after, n, following);
            if (!IsLetterOrMark(following))
                break;
            i = end = after;
        }
        found(start, end);
    }
}

}  // namespace

void MvSplitTranscriptWords(const char16_t* text, uint32_t length, MvArray<icu::UnicodeString>& words)
{
    ForEachWord(text, length, [&](int32_t start, int32_t end) {
        words.PushBack(icu::UnicodeString(text + start, end - start));
    });
}

MvTranscriptWordCounts MvCountTranscriptWords(const char16_t* text, uint32_t length)
{
    MvTranscriptWordCounts counts;
    ForEachWord(text, length, [&](int32_t start, int32_t end) {
        const uint64_t size = static_cast<uint64_t>(end - start);
        ++counts.words;
        counts.characters += size;
        if (size > counts.longestWord)
            counts.longestWord = size;
    });
    return counts;
}

MV_NAMESPACE_END
