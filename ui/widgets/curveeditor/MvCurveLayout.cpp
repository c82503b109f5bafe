/*
 * Splits the editor's client rectangle from top to bottom into toolbar, optional smoothing panel
 * and curve area.
 */
#include "ui/widgets/curveeditor/MvCurveLayout.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

MvCurveLayout MvCurveLayout::Compute(const MvRect& client, bool smoothingPanelShown)
{
    MvCurveLayout layout;
    layout.toolbar = client;
    layout.toolbar.height = std::min(client.height, kToolbarHeight);
    if (smoothingPanelShown)
        layout.smoothingPanel = MvRect{client.x, client.y + kToolbarHeight, client.width, kSmoothingPanelHeight};
    layout.curveArea = client;
    // A client at y 0, 400 high, with the panel shown has the panel at 27 and a curve area from
    // 142, 258 high.
    if (client.height > kToolbarHeight)
    {
        layout.curveArea.y += kToolbarHeight;
        layout.curveArea.height -= kToolbarHeight;
        if (smoothingPanelShown)
        {
            layout.curveArea.y += kSmoothingPanelHeight;
            layout.curveArea.height -= kSmoothingPanelHeight;
        }
    }
    return layout;
}

MV_NAMESPACE_END
