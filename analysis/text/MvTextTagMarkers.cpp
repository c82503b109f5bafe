/*
 * Turns an index into marker text: 12 with the curve character gives ³12³.
 */
#include "analysis/text/MvTextTagMarkers.h"

MV_NAMESPACE_BEGIN

MvWString MvMakeTagMarker(char16_t markerChar, uint32_t index)
{
    MvWString marker(&markerChar, 1);
    marker.AppendInt(static_cast<int32_t>(index));
    marker += markerChar;
    return marker;
}

MV_NAMESPACE_END
