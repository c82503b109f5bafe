/*
 * Builds upright, plain fonts of a requested face, replacing an empty or uninstalled name with a
 * fixed one.
 */
#include "ui/controls/MvUnicodeFont.h"

#include <wx/fontenum.h>

#include "app/MvStudioOptions.h"

MV_NAMESPACE_BEGIN

wxFont MvFontOrFallback(const wxString& face, int points, wxFontWeight weight)
{
    const wxString installed = !face.empty() && wxFontEnumerator::IsValidFacename(face) ? face : "DejaVu Sans";
    return wxFont(points, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, weight, false, installed, wxFONTENCODING_SYSTEM);
}

wxFont MvUnicodeFont(int points, wxFontWeight weight)
{
    // The option's bytes are read as UTF-8, so face names beyond ASCII survive.
    return MvFontOrFallback(wxString::FromUTF8(MvStudioOptions::GetUnicodeFontName().c_str()), points, weight);
}

MV_NAMESPACE_END
