#pragma once
// The diphthongs and the two vowels each is split into, for recognition
// results, coarticulation and the duration model alike.

#include <cstdint>

#include "runtime/animation/MvPhoneme.h"

MV_NAMESPACE_BEGIN

// Diphthongs up to this long (seconds) stay whole.
inline constexpr float kMvDiphthongSplitDuration = 0.05f;

// The two halves of a diphthong (EY, AW, AY, OY, OW); false for any other phoneme.
constexpr bool MvSplitDiphthong(int32_t phoneme, int32_t& first, int32_t& second)
{
    switch (phoneme)
    {
    case PHONEME_EY: first = PHONEME_EH, second = PHONEME_IY; return true;
    case PHONEME_AW: first = PHONEME_AE, second = PHONEME_UH; return true;
    case PHONEME_AY: first = PHONEME_AE, second = PHONEME_IY; return true;
    case PHONEME_OY: first = PHONEME_AO, second = PHONEME_IY; return true;
    case PHONEME_OW: first = PHONEME_AO, second = PHONEME_UW; return true;
    default: return false;
    }
}

MV_NAMESPACE_END
