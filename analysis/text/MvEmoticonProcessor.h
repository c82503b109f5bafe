#pragma once
// Rewrites a transcript so that its expressive marks become event tags:
// emoticon pairs, phrases closed by punctuation and single symbols, with a
// two-digit number written right after a mark as its magnitude ("**20").
// Existing curve, event and audio chunk tags pass through unchanged.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

inline constexpr const char16_t* kMvPhraseEventGroup = u"PhraseEvents";
inline constexpr const char16_t* kMvPunctuationEventGroup = u"PunctuationEvents";
inline constexpr const char16_t* kMvEmoticonEventGroup = u"EmoticonEvents";

// Character classes.
enum MvEmoticonCharClass : int32_t
{
    MECC_None = 0,  // an empty token
    MECC_Letter = 1,
    MECC_PhrasePunctuation = 2,
    MECC_Symbol = 3,
    MECC_Digit = 4,
    MECC_Bracket = 5,
    MECC_Separator = 6
};

enum MvEmoticonTokenKind : int32_t
{
    METK_Unclassified = 0,
    METK_Word = 1,
    METK_PhraseMark = 2,
    METK_PunctuationMark = 3,
    METK_Emoticon = 4,
    METK_MagnitudeNumber = 5,
    METK_Markup = 6,
    METK_Dropped = 7
};

enum MvEmoticonPairRole : int32_t
{
    MEPR_None = 0,
    MEPR_Opening = 1,
    MEPR_Closing = 2
};

MvEmoticonCharClass MvGetEmoticonCharClass(char16_t c);

// One token of the text: a run of characters of one class, or a bracketed
// markup span taken whole.
struct MvEmoticonToken
{
    MvWString text;
    int32_t charClass = MECC_None;
    int32_t kind = METK_Unclassified;
    int32_t pairRole = MEPR_None;
    MvWString magnitude;  // empty, or digit '.' digit
    char16_t openBracket = 0;
    char16_t closeBracket = 0;
    uint8_t inQuotes = 0;
};

// The full rewrite, as the tag parser reads it.
MvWString MvEmoticonProcessText(const MvWString& text);
// Only the words, separated by single spaces: the text for speech recognition.
MvWString MvEmoticonProcessTextForTags(const MvWString& text);

MV_NAMESPACE_END
