#pragma once
// The studio's text font for consoles and log views: the face named by the
// studio options' Unicode font, or the free DejaVu Sans where that face is
// not installed.

#include <wx/font.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

wxFont MvUnicodeFont(int points, wxFontWeight weight);

MV_NAMESPACE_END
