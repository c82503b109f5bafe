#include "ui/controls/MvUnicodeFont.h"

#include <wx/fontenum.h>

#include "app/MvStudioOptions.h"

MV_NAMESPACE_BEGIN

wxFont MvUnicodeFont(int points, wxFontWeight weight)
{
    wxString face = wxString::FromUTF8(MvStudioOptions::GetUnicodeFontName().c_str());
    if (face.empty() || !wxFontEnumerator::IsValidFacename(face))
        face = "DejaVu Sans";
    return wxFont(points, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, weight, false, face, wxFONTENCODING_SYSTEM);
}

MV_NAMESPACE_END
