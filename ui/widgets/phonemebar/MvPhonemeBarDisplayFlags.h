#pragma once
// The phoneme bar's three display flags, named after their settings keys.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvPhonemeBarDisplayFlags
{
    bool ungroupedPhonsFillBar = false;  // phonemes outside words reach the bottom
    bool useUserColours = true;          // the colour table instead of the palette
    bool showScores = false;             // recognition scores tint the phonemes

    bool operator==(const MvPhonemeBarDisplayFlags&) const = default;
};

MV_NAMESPACE_END
