/*
 * Converts between a colour and its decimal "red green blue" text; alpha is not written, and three
 * parsed numbers give an opaque colour.
 */
#include "app/MvColourText.h"

#include <cstdlib>
#include <sstream>
#include <vector>

MV_NAMESPACE_BEGIN

wxColour MvColourFromString(const std::string& text)
{
    // Runs of blanks are one separator.
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text)
    {
        if (c == ' ')
        {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        }
        else
            part += c;
    }
    if (!part.empty())
        parts.push_back(part);
    // Too few or too many parts give black.
    if (parts.size() != 3)
        return wxColour(0, 0, 0);
    auto byteOf = [](const std::string& value) {
        // Only the low eight bits count: 300 becomes 44, and a part that starts with no number
        // becomes 0.
        return static_cast<unsigned char>(std::strtol(value.c_str(), nullptr, 10) & 0xFF);
    };
    return wxColour(byteOf(parts[0]), byteOf(parts[1]), byteOf(parts[2]), 255);
}

std::string MvColourToString(const wxColour& colour)
{
    return std::to_string(colour.Red()) + " " + std::to_string(colour.Green()) + " " + std::to_string(colour.Blue());
}

MV_NAMESPACE_END
