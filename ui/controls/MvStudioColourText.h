#pragma once
// Colour text (three decimal numbers) to and from the studio's colour
// value: parsing computes its hue, lightness and saturation; formatting
// takes its bytes.

#include <string>

#include "app/MvColourText.h"
#include "ui/controls/MvColour.h"

MV_NAMESPACE_BEGIN

inline MvColour MvParseColourText(const std::string& text)
{
    const wxColour colour = MvColourFromString(text);
    return MvColour(colour.Red(), colour.Green(), colour.Blue());
}

inline std::string MvFormatColourText(const MvColour& colour)
{
    return std::to_string(colour.GetRedByte()) + " " + std::to_string(colour.GetGreenByte()) + " " +
           std::to_string(colour.GetBlueByte());
}

MV_NAMESPACE_END
