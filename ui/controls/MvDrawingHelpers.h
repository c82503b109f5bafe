#pragma once
// Drawing routines the controls, timelines, editors and menus share. Each
// leaves the DC's pen and brush as it found them unless it says otherwise.
// Rectangles are toolkit rectangles: right and bottom are inclusive edges.

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// A one-pixel column of a DC kept under a moving marker. The caller makes
// the bitmap one pixel wide and at least as tall as what it saves.
struct MvSavedColumn
{
    int x = 0;
    int y = 0;
    wxBitmap bitmap;
};

void MvFillRectangle(wxDC& dc, const wxRect& rect, const wxColour& colour);
// Dotted, in the palette's current-time colour; restores the pen and brush.
void MvDrawCurrentTimeLine(wxDC& dc, const wxRect& rect, int x);
void MvSavePixelColumn(wxDC& dc, const wxRect& rect, int x, MvSavedColumn& saved);
void MvRestorePixelColumn(wxDC& dc, const MvSavedColumn& saved);
// The middle colour over the rectangle with gradient bands at both ends
// (wxVERTICAL: top and bottom; wxHORIZONTAL: left and right). An end size
// of -1 takes the start size; the end band is one pixel longer than its
// size.
void MvDrawGradientEdges(wxDC& dc, const wxRect& rect, const wxColour& startColour, const wxColour& middleColour,
                         const wxColour& endColour, int startSize, int endSize, int orientation);
// A flat toolbar-face fill; pen and brush untouched.
void MvFillToolbarFace(wxDC& dc, const wxRect& rect);
// The face with its shadow line along the bottom.
void MvDrawToolbarStrip(wxDC& dc, const wxRect& rect);
void MvDrawToolbarBackground(wxDC& dc, const wxRect& rect);
// The shadow line along the right edge instead.
void MvDrawSideToolbarBackground(wxDC& dc, const wxRect& rect);

// background + (foreground - background) * alpha, clamped to [0, 255].
double MvBlendColourChannel(double foreground, double background, double alpha);
// 100 keeps the colour, 0 gives black, 200 white; linear between.
wxColour MvStepColour(const wxColour& colour, int step);

MV_NAMESPACE_END
