#pragma once
// Lexical rules shared by the transcript's curve and event tags: blanks,
// upper-casing of parameters, numbers, and splitting a tag's parameter text
// into tokens.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// How a tag's text was read.
enum MvTextTagStatus : int32_t
{
    MTTS_Parsed = 0,
    MTTS_UnknownParameter = 1,  // an unknown parameter or curve type; the rest was read
    MTTS_Malformed = 2          // malformed tag, missing name or unmatched quote; no parameters read
};

// Space, tab, CR and LF; nothing else.
inline bool MvIsTagBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// a to z become A to Z; every other character is kept.
MvWString MvUpperTagText(const MvWString& text);

// The longest leading decimal number of the text narrowed to bytes, read as
// the C library's atof reads it in the C locale (whatever the process
// locale); 0 when there is none.
float MvReadTagNumber(const MvWString& text);

// Splits trimmed text at blanks; a double-quoted run that starts before the
// first blank stays in one token with what precedes it.
MvArray<MvWString> MvTokenizeTagText(const MvWString& text);

// The tokens joined again with one space after each, except where the next
// token starts with '=' or this one ends with it.
MvWString MvJoinTagParameters(const MvArray<MvWString>& tokens);

// A parameter token split at its first '=': the name (upper-cased), the value
// as written and upper-cased, and the value's number.
struct MvTagParameter
{
    explicit MvTagParameter(const MvWString& token);

    MvWString name;
    MvWString rawValue;
    MvWString value;
    float number;
};

// The text between a tag's brackets, when the trimmed tag text is at least
// three characters long and starts with `open` and ends with `close`.
bool MvTagInside(const MvWString& trimmed, char16_t open, char16_t close, MvWString& inside);

// The head of a tag's inside: a leading '/' marks a closing tag; the name is
// the double-quoted run after it, or the text up to the first space, and the
// rest follows the name. With an unpaired quote the name is the whole
// remainder, quote included, and the rest is empty.
struct MvTagHead
{
    explicit MvTagHead(const MvWString& inside);

    bool opening = true;
    bool unpairedQuote = false;
    MvWString name;
    MvWString rest;
};

MV_NAMESPACE_END
