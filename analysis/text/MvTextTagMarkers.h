#pragma once
// The markers through which the tag parser finds tags and words in its
// texts: a marker character, a decimal index without sign or padding, and
// the same character again. The three characters are reserved inside the
// parser: any of them opens or closes a marker.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

inline constexpr char16_t kMvEventMarker = u'\u00B2';
inline constexpr char16_t kMvCurveMarker = u'\u00B3';
inline constexpr char16_t kMvWordMarker = u'\u00B4';

inline bool MvIsTagMarkerChar(char16_t c)
{
    return c == kMvEventMarker || c == kMvCurveMarker || c == kMvWordMarker;
}

// The marker of tag or word index with the given marker character.
MvWString MvMakeTagMarker(char16_t markerChar, uint32_t index);

MV_NAMESPACE_END
