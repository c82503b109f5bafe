#pragma once
// Colours as the settings file stores them: red, green and blue as three
// decimal numbers separated by blanks.

#include <string>

#include <wx/colour.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Anything but three numbers gives opaque black; each value keeps only its
// low byte (300 gives 44). A part that is no number reads 0.
wxColour MvColourFromString(const std::string& text);
std::string MvColourToString(const wxColour& colour);

MV_NAMESPACE_END
