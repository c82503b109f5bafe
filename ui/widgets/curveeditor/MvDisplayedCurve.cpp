/*
 * Turns the controller's shown curves into the list of lines to draw and sizes one point buffer
 * per line. Buffers match lines by index, so ResizePointBuffers has to run again after a Rebuild.
 */
#include "ui/widgets/curveeditor/MvDisplayedCurve.h"

#include "ui/widgets/curveeditor/MvCurveEditorController.h"

MV_NAMESPACE_BEGIN

void MvDisplayedCurves::Rebuild(const MvCurveEditorController* controller)
{
    hasOverlay = false;
    curves.clear();
    if (!controller)
        return;
    for (uint32_t c = 0; c < controller->GetNumCurves(); ++c)
    {
        const int32_t curve = static_cast<int32_t>(c);
        if (!controller->IsCurveShown(curve))
            continue;
        MvDisplayedCurve record;
        record.curveIndex = curve;
        curves.push_back(record);
        if (controller->IsCurveDriven(curve))
        {
            record.overlay = true;
            curves.push_back(record);
            hasOverlay = true;
        }
    }
}

void MvDisplayedCurves::ResizePointBuffers(int32_t width)
{
    const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
    points.assign(curves.size(), {});
    // Rounds up so that a partial last step still gets a point: 800 columns give 802 / 3 = 267.
    for (size_t i = 0; i < curves.size(); ++i)
        points[i].resize(curves[i].overlay ? (w + 2) / 3 : w);
}

MV_NAMESPACE_END
