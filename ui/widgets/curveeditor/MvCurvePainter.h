#pragma once
// Paints the curve editor into a given DC in one pass: the background with
// the time outside the animation shaded, the grid and its labels, the
// displayed curves (sampled once per column, overlays once per three;
// a curve with more keys in view than columns as a span a column) with
// their out-of-range stretches dotted, the keys and tangent handles
// of the editable curves, the rubber band, the current-time line, the
// toolbar strip, the smoothing panel and the focus frame. While painting
// it writes the handle positions back for the hit test and the node
// ranges into the displayed curves.

#include <vector>

#include <wx/dc.h>
#include <wx/font.h>

#include "ui/controls/MvDrawingHelpers.h"
#include "ui/widgets/curveeditor/MvCurveAxes.h"
#include "ui/widgets/curveeditor/MvCurveGrid.h"
#include "ui/widgets/curveeditor/MvCurveKeyColumns.h"
#include "ui/widgets/curveeditor/MvCurveLayout.h"
#include "ui/widgets/curveeditor/MvCurveMouseMode.h"
#include "ui/widgets/curveeditor/MvCurveViewOperations.h"
#include "ui/widgets/curveeditor/MvDisplayedCurve.h"

MV_NAMESPACE_BEGIN

class MvCurveEditorController;
class MvSmoothingPanelModel;

struct MvCurvePaintScene
{
    MvRect client;
    const MvCurveLayout* layout = nullptr;
    const MvCurveAxes* axes = nullptr;
    const MvCurveGrid* grid = nullptr;
    MvCurveEditorController* controller = nullptr;  // null: background only
    MvDisplayedCurves* displayed = nullptr;
    bool active = false;
    bool focus = false;
    MvCurveMouseMode mode = MvCurveMouseMode::None;
    MvCurveBand band;
    float currentTime = -2147483648.0f;
    // Shown when given.
    const MvSmoothingPanelModel* smoothing = nullptr;
    // The column under the current-time line, saved for its moves.
    MvSavedColumn* timeColumn = nullptr;
};

// "Lucida Sans Unicode", or the free DejaVu Sans where it is missing.
wxFont MvCurveEditorFont(int points);
wxRect MvToWxRect(const MvRect& rect);

class MvCurvePainter
{
public:
    void Paint(wxDC& dc, const MvCurvePaintScene& scene);

    static void DrawGrid(wxDC& dc, const MvCurvePaintScene& scene);
    void DrawCurves(wxDC& dc, const MvCurvePaintScene& scene);
    // selectedKeys: -1 until counted (only a selected key in view needs it).
    void DrawCurveKeys(wxDC& dc, const MvCurvePaintScene& scene, int32_t curve, int64_t& selectedKeys);

private:
    // The plain keys' marks as one shape of squares.
    void DrawKeySquares(wxDC& dc, const wxBrush& fill);
    static void KeyPixel(const MvCurvePaintScene& scene, int32_t curve, uint32_t key, int32_t& x, int32_t& y);
    // The key's place and its handle ends, which are also stored for the
    // hit test.
    static void StoreHandles(const MvCurvePaintScene& scene, int32_t curve, uint32_t key, MvSelectedKeyMark& mark);
    // The crowded curves' column spans and key marks wait, in drawing
    // order, for one picture of them all: made, turned into the drawing
    // layer's surface and drawn once a paint rather than once a curve (and
    // a rectangle a column). Anything drawn directly between draws them
    // first.
    struct PictureLayer
    {
        MvRgbaColour colour;
        std::vector<MvColumnSpan> spans;
        std::vector<MvKeyMark> marks;
        std::vector<MvSelectedKeyMark> selected;
    };
    PictureLayer& AddPictureLayer(const MvRgbaColour& colour);
    void DrawPicture(wxDC& dc);

    std::vector<PictureLayer> m_layers;
    size_t m_usedLayers = 0;
    MvRect m_pictureClip;

    std::vector<wxPoint> m_points;
    std::vector<MvColumnSpan> m_spans;
    std::vector<wxPoint> m_squares;
    std::vector<int> m_squareSizes;
    std::vector<uint32_t> m_selected;
    std::vector<MvKeyMark> m_marks;
};

MV_NAMESPACE_END
