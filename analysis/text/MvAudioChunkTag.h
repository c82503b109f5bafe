#pragma once
// An audio chunk tag found in a transcript: <seconds>, tying a point of the
// text to a time in the audio.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvAudioChunkTag
{
    MvAudioChunkTag() = default;
    MvAudioChunkTag(int32_t position_, int32_t length_, const MvWString& text_)
        : position(position_), length(length_), text(text_)
    {
    }

    // Only digits, at most one decimal point, one '<' and one '>'.
    bool IsValid() const;
    // The text between '<' and the next '>' read as a decimal number.
    float GetTime() const;
    int32_t GetEnd() const { return position + length; }

    int32_t position = 0;  // index of the '<' in the text
    int32_t length = 0;    // characters from '<' through '>'
    MvWString text;        // the tag as written
};

MV_NAMESPACE_END
