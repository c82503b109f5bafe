#pragma once
// The re-analyse selection dialog without its window: the range its play
// button asks for, the text a transcript file gives, and the text OK
// hands back.

#include <string>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvPhonWordList;

// The time value that means "no time set".
constexpr float kMvUnsetTime = -2147483648.0f;

constexpr int kMvReanalyzeTextId = 6419;
constexpr int kMvReanalyzeBrowseId = 6420;
constexpr int kMvReanalyzePlayId = 6421;
constexpr int kMvReanalyzeOkId = 6423;
constexpr int kMvReanalyzeCancelId = 6424;

struct MvReanalyzePlayRequest
{
    enum Kind
    {
        Nothing,
        Play,
        Stop
    };
    Kind kind = Nothing;
    float start = 0.0f;
    float end = 0.0f;
};

// While playing: stop. Otherwise the selected phonemes' span; with none
// selected the unset time for both ends; a span that is empty sends
// nothing. A null list sends nothing.
MvReanalyzePlayRequest MvReanalyzePlayRange(const MvPhonWordList* list, bool playing);

// The transcript's lines, each followed by one blank. False (text
// untouched) when the file is missing, unreadable or undecodable.
bool MvReanalyzeTextFromFile(const std::string& path, MvWString& text);

// The box's text with the white space at its end removed.
MvWString MvReanalyzeFinalText(const MvWString& boxText);

MV_NAMESPACE_END
