#pragma once
// The colour panel's 40 named swatches in 8 columns and 5 rows, and where
// a point in the panel lands: on a swatch, on the "More Colours..." box or
// on neither. "Grey 40%" (152, 153, 153) and "Sand" (255, 205, 153) keep
// their uneven values.

#include <array>

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvNamedColour
{
    const char* name;
    unsigned char red;
    unsigned char green;
    unsigned char blue;
    wxColour Colour() const { return wxColour(red, green, blue); }
};

constexpr int kMvColourPanelColumns = 8;
constexpr int kMvColourPanelRows = 5;
constexpr int kMvColourPanelCell = 18;

// Row by row, left to right.
const std::array<MvNamedColour, 40>& MvColourPanelTable();

enum class MvColourPanelSpot
{
    None,
    Swatch,
    MoreColours
};

struct MvColourPanelHit
{
    MvColourPanelSpot spot = MvColourPanelSpot::None;
    int index = -1;  // the swatch's entry
};

MvColourPanelHit MvHitColourPanel(const wxPoint& point, const wxSize& client);

MV_NAMESPACE_END
