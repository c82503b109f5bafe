#pragma once
// Where the studio's tab art puts one tab: the clipping polygon, the
// outline polygon, the fill, the bitmap and the caption (shortened with
// "..." to the room left beside the bitmap and the close button, drawn
// centred in the whole tab). Plain geometry over measured sizes.

#include <array>
#include <functional>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The longest prefix of the text that fits the width with "..." after it,
// or the whole text when it fits; measure gives a text's width.
wxString MvShortenCaption(const wxString& text, int width, const std::function<int(const wxString&)>& measure);

struct MvTabLayoutInput
{
    wxRect inRect;            // the room the tab control offers
    int tabWidth = 0;         // the toolkit's tab size
    int tabCtrlHeight = 0;
    bool bottom = false;      // tabs below the pages
    wxSize bitmapSize;        // (0, 0) without a bitmap
    int closeWidth = 0;       // 0 when the close button is hidden
    int textHeight = 0;       // of the font the tab is drawn in
};

struct MvTabLayout
{
    wxRect tab;                      // x, y, width, height of the tab
    int clipWidth = 0;
    std::array<wxPoint, 6> clip;     // odd-even rule
    std::array<wxPoint, 6> outline;
    int drawnTop = 0;
    int drawnHeight = 0;
    wxRect fill;
    wxPoint bitmap;                  // where a bitmap goes
    int textStart = 0;
    int textRoom = 0;                // width the caption is shortened to
    int textHeight = 0;

    // Where a caption of that width is drawn.
    wxPoint TextPosition(int textWidth) const;
};

MvTabLayout MvLayOutTab(const MvTabLayoutInput& input);

MV_NAMESPACE_END
