#pragma once
// The studio's text font for consoles and log views: the face named by the
// studio options' Unicode font, or the free DejaVu Sans where that face is
// not installed.

#include <wx/font.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

wxFont MvUnicodeFont(int points, wxFontWeight weight);
// A font of the named face where it is installed, else of DejaVu Sans.
wxFont MvFontOrFallback(const wxString& face, int points, wxFontWeight weight = wxFONTWEIGHT_NORMAL);

MV_NAMESPACE_END
