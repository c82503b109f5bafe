/*
 * Cuts the client rectangle into toolbar, canvas and bottom strip from top to bottom, then splits
 * the strip into three equal sheets.
 */
#include "ui/widgets/facegraphpanels/MvFaceGraphPanelLayout.h"

MV_NAMESPACE_BEGIN

MvFaceGraphPanelLayout MvFaceGraphPanelLayout::Compute(const MvRect& client, int leastSheetSide)
{
    MvFaceGraphPanelLayout layout;
    layout.toolbar = client;
    layout.toolbar.height = kToolbarHeight;
    layout.canvas = client;
    layout.canvas.y = client.y + kToolbarHeight;
    layout.canvas.height = client.height - kToolbarHeight - kBottomHeight;
    layout.bottom = client;
    // The strip starts on the canvas's last row, as the toolkit's bottom edge is.
    layout.bottom.y = layout.canvas.y + layout.canvas.height - 1;
    layout.bottom.height = kBottomHeight;
    // The 12 pixels are four gaps of 3. A width of 642 gives w = 210 and lefts 3, 216 and 429; the
    // last sheet ends at 639.
    const int w = (layout.bottom.width - 12) / 3;
    const int lefts[3] = {3, w + 6, 2 * w + 9};
    for (int i = 0; i < 3; ++i)
    {
        layout.sheets[i] = MvRect{lefts[i], layout.bottom.y + 4, w, layout.bottom.height - 4};
        layout.sheetShown[i] = w >= leastSheetSide && layout.sheets[i].height >= leastSheetSide;
    }
    return layout;
}

MV_NAMESPACE_END
