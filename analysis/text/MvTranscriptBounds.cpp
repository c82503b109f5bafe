/*
 * Compares a transcript with the length of its audio and words the warning when there is too much
 * text to align. Four limits are tested in a fixed order, and the first one exceeded ends the
 * function with its message; an empty result means that all of them hold. The first limit concerns
 * the whole text, the others the words counted in the spoken text.
 */
#include "analysis/text/MvTranscriptBounds.h"

#include <cstdio>

#include "analysis/text/MvTranscriptWords.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr const char* kNotUsed = ", so it was not used, and the phonemes were recognised without it.";

MvString Warning(const char* reason)
{
    return MvString("The transcript may not match the audio: ") + reason + kNotUsed;
}

}  // namespace

MvString MvDescribeTranscriptBeyondBounds(const MvWString& text, const MvWString& spoken, double seconds)
{
    char reason[240];
    if (text.Length() > kMvMaxTranscriptLength)
    {
        std::snprintf(reason, sizeof reason, "it is longer than %u characters", kMvMaxTranscriptLength);
        return Warning(reason);
    }
    const MvTranscriptWordCounts counts = MvCountTranscriptWords(spoken.GetData(), spoken.Length());
    // The allowance grows with the audio: 2 seconds allow 20 + 15 * 2 = 50 words, so a 51st is too
    // many. seconds must not make the sum negative, as the cast to unsigned is undefined then.
    const auto words = static_cast<unsigned long long>(kMvTranscriptWordsAlwaysAllowed +
                                                       kMvMaxTranscriptWordsPerSecond * seconds);
    if (counts.words > words)
    {
        std::snprintf(reason, sizeof reason, "its %llu words are more than %.2f seconds of audio can hold (at most %llu)",
                      static_cast<unsigned long long>(counts.words), seconds, words);
        return Warning(reason);
    }
    if (counts.longestWord > kMvMaxTranscriptWordLength)
    {
        std::snprintf(reason, sizeof reason, "a word of it has %llu characters, more than any word has (at most %u)",
                      static_cast<unsigned long long>(counts.longestWord), kMvMaxTranscriptWordLength);
        return Warning(reason);
    }
    // The same 2 seconds allow 200 + 150 * 2 = 500 characters, which also stops a text of few but
    // long words.
    const auto characters = static_cast<unsigned long long>(kMvTranscriptCharactersAlwaysAllowed +
                                                            kMvMaxTranscriptCharactersPerSecond * seconds);
    if (counts.characters > characters)
    {
        std::snprintf(reason, sizeof reason,
                      "its words have %llu characters, more than %.2f seconds of audio can hold (at most %llu)",
                      static_cast<unsigned long long>(counts.characters), seconds, characters);
        return Warning(reason);
    }
    return MvString();
}

MV_NAMESPACE_END
