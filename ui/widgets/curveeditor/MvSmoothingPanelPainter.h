#pragma once
// Paints the smoothing panel: the white preview of every displayed curve
// in the curve area, the panel face, the window-function plot, the nine
// sliders (the shape sliders' labels rotated) and the three group frames.

#include <wx/dc.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvCurvePaintScene;
struct MvSmoothingParameter;

class MvSmoothingPanelPainter
{
public:
    static void Draw(wxDC& dc, const MvCurvePaintScene& scene);
    static void DrawPreview(wxDC& dc, const MvCurvePaintScene& scene);
    static void DrawWindowFunction(wxDC& dc, const MvCurvePaintScene& scene);
    static void DrawParameter(wxDC& dc, const MvSmoothingParameter& parameter);
};

MV_NAMESPACE_END
