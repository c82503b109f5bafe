#pragma once
// One timed section of a transcript, cut at its audio chunk tags.

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvTextChunk
{
    // Marks an end that is not set: the chunk runs to the end of the audio.
    static constexpr float kUnsetEnd = -2147483648.0f;

    MvTextChunk() = default;
    MvTextChunk(float start_, float end_, const MvWString& text_) : start(start_), end(end_), text(text_.Trim()) {}

    float GetStart() const { return start; }
    float GetEnd() const { return end; }
    const MvWString& GetText() const { return text; }
    bool HasEnd() const { return end != kUnsetEnd; }

    float start = 0.0f;  // seconds from the beginning of the audio
    float end = kUnsetEnd;
    MvWString text;  // trimmed
};

MV_NAMESPACE_END
