#pragma once
// Paints a themed push or drop-down button into a DC: the face chosen by
// the button's state (or its running hover fade), the frame with its
// shadow lines, the drop button's separator and arrow, the icon and label.

#include <optional>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/icon.h>
#include <wx/pen.h>

#include "ui/controls/MvButtonState.h"

MV_NAMESPACE_BEGIN

// The brushes a button paints with: the palette's over a parent painted in
// UIFaceColour, the system's otherwise.
struct MvButtonColours
{
    wxBrush face;
    wxBrush hover;
    wxBrush pressed;
    wxPen shadow;
    wxFont font;

    static MvButtonColours For(bool parentIsFace);
};

struct MvButtonPaint
{
    const MvButtonState* state = nullptr;
    wxRect client;
    bool enabled = true;
    bool parentIsFace = false;
    wxColour background;     // the parent's, cleared first
    wxBrush currentFace;     // the face or the highlight
    MvButtonColours colours;
    std::optional<wxColour> fade;  // an unfinished hover fade
    wxString label;
    wxIcon icon;
    wxIcon disabledIcon;
};

void MvPaintButton(wxDC& dc, const MvButtonPaint& paint);

MV_NAMESPACE_END
