#pragma once
// How much transcript the analysis aligns. The alignment of a text far
// longer than its audio can take hours to fail and gigabytes of memory, so a
// transcript beyond these bounds is not aligned (the phonemes are recognised
// without it). The bounds count what the aligner is given: the words of the
// spoken text (MvTranscriptWords.h), and the whole text, tags and spaces
// included.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// Words: 15 a second, well above the fastest speech, and 20 for any clip.
inline constexpr double kMvMaxTranscriptWordsPerSecond = 15.0;
inline constexpr uint32_t kMvTranscriptWordsAlwaysAllowed = 20;
// The characters of those words: ten a word.
inline constexpr double kMvMaxTranscriptCharactersPerSecond = 150.0;
inline constexpr uint32_t kMvTranscriptCharactersAlwaysAllowed = 200;
// One word, longer than any word of a language.
inline constexpr uint32_t kMvMaxTranscriptWordLength = 100;
// The whole text, in UTF-16 units, whatever the audio (some 18 hours of
// speech).
inline constexpr uint32_t kMvMaxTranscriptLength = 1000000;
// A transcript file is read no further than this: past the longest text
// in any encoding (at most 4 bytes a character), so a file cut here is
// always beyond the whole text's bound.
inline constexpr uint32_t kMvMaxTranscriptFileBytes = 4 * (kMvMaxTranscriptLength + 1);

// The warning for a transcript beyond the bounds for seconds of audio,
// empty when it is within them. text is the whole transcript, spoken what
// the aligner is given of it (tags removed, filtered).
MvString MvDescribeTranscriptBeyondBounds(const MvWString& text, const MvWString& spoken, double seconds);

MV_NAMESPACE_END
