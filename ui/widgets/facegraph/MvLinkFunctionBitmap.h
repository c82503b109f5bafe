#pragma once
// A link function's curve drawn into a new bitmap: a thumbnail (curve,
// dotted zero axes, the function's name) or, detailed, with a labelled
// grid, colour strips and axis titles.

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The unset marker of a range bound: take that bound from the curve.
inline constexpr float kMvUnsetRangeBound = -2147483648.0f;

wxBitmap MvCreateLinkFunctionBitmap(int type, const float* parameters, unsigned parameterCount, const wxSize& size,
                                    float xMin, float xMax, const wxColour& background, float yMin, float yMax,
                                    bool detailed, const wxColour& gridColour, const wxColour& curveColour,
                                    const wxColour& labelColour, const wxString& xTitle, const wxString& yTitle,
                                    wxRect* plotRect = nullptr);

// Black one pixel right and down first (unless the colour is black), then
// the colour; any angle but 0 draws rotated (degrees, counter-clockwise).
void MvDrawShadowedText(wxDC& dc, const wxString& text, int x, int y, double angle, const wxColour& colour);

MV_NAMESPACE_END
