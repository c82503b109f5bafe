/*
 * Paints the curve editor into a device context, from the background up to the focus frame. Paint
 * refreshes the displayed records, then has the grid, the curves and the keys drawn. Sparse curves
 * are stroked straight into the context, while crowded ones are collected as picture layers that
 * DrawPicture turns into one image. Because layers are painted late, DrawPicture has to run before
 * direct drawing that must lie over them. Painting also writes back: it fills the displayed
 * records and points and hands the positions of key handles to the controller.
 */
#include "ui/widgets/curveeditor/MvCurvePainter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include <wx/bitmap.h>
#include <wx/fontenum.h>
#include <wx/image.h>
#include <wx/graphics.h>

#include "app/MvStudioOptions.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/curveeditor/MvCurveEditorController.h"
#include "ui/widgets/curveeditor/MvSmoothingPanelPainter.h"

MV_NAMESPACE_BEGIN

namespace {

// Pixels from a key to the end of its handle, and also the radius of the circle round a key
// selected alone, so the handles end on that circle.
constexpr int32_t kHandleLength = 40;
// Stands in a handle's x when the key has no handle on that side; test x before using the point.
constexpr int32_t kNoHandle = kMvNoHandle;

wxColour Palette(MvPaletteEntry entry) { return MvPaletteColour(entry); }

wxColour CurveColour(const MvCurveEditorController& controller, int32_t curve)
{
    const MvRgbaColour c = controller.GetCurveColour(curve);
    return c.valid ? wxColour(c.red, c.green, c.blue) : *wxLIGHT_GREY;
}

// The first key at or after the time (keys are in time order).
uint32_t FirstKeyFrom(const MvCurveEditorController& controller, int32_t curve, float time)
{
    uint32_t lo = 0;
    uint32_t hi = controller.GetNumKeys(curve);
    // Halves the range from lo up to, but not including, hi until it is empty; the result is the
    // number of keys when all lie before the time. With key times 0, 10, 20, 30 and the time 15,
    // mid 2 sets hi to 2, mid 1 sets lo to 2, and 2 is returned.
    while (lo < hi)
    {
        const uint32_t mid = lo + (hi - lo) / 2;
        float t, v, in, out;
        controller.GetKey(curve, static_cast<int32_t>(mid), t, v, in, out);
        if (t < time)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// More keys in view than columns: the curve is drawn per column.
bool IsCrowded(const MvCurveEditorController& controller, const MvCurveAxes& axes, const MvRect& area, int32_t curve)
{
    float tmin = 0.0f;
    float tmax = 0.0f;
    axes.GetTimeAxis().GetTimeRange(tmin, tmax);
    // One column's worth of time is added at both ends, so keys just past the edges count too. A
    // range of 0 to 80 over 800 columns gives 0.1; 800 keys in it are not crowded, 801 are. The
    // max avoids a division by a zero width.
    const float slack = (tmax - tmin) / static_cast<float>(std::max(area.width, 1));
    const uint32_t first = FirstKeyFrom(controller, curve, tmin - slack);
    const uint32_t end = FirstKeyFrom(controller, curve, tmax + slack);
    // The indices are unsigned, so their order is tested before they are subtracted.
    return end > first && static_cast<int64_t>(end - first) > static_cast<int64_t>(area.width);
}

}  // namespace

wxFont MvCurveEditorFont(int points)
{
    // Being static, the face is looked up on the first call only and then kept for all sizes.
    static const wxString face =
        wxFontEnumerator::IsValidFacename("Lucida Sans Unicode") ? "Lucida Sans Unicode" : "DejaVu Sans";
    return wxFont(points, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, face);
}

wxRect MvToWxRect(const MvRect& rect) { return wxRect(rect.x, rect.y, rect.width, rect.height); }

void MvCurvePainter::Paint(wxDC& dc, const MvCurvePaintScene& scene)
{
    const wxRect client = MvToWxRect(scene.client);
    const wxRect area = MvToWxRect(scene.layout->curveArea);
    dc.SetBackground(wxBrush(Palette(MvPaletteEntry::BaseColour1)));
    dc.Clear();
    MvCurveEditorController* controller = scene.controller;
    if (controller && controller->IsValid() && scene.active)
    {
        const MvCurveAxes& axes = *scene.axes;
        // Renews what DrawCurves relies on: the node index for overlay values and the rows of the
        // node's range, which depend on the current axes. The outside state has to start empty, or
        // stretches from the last paint would be drawn again.
        for (MvDisplayedCurve& record : scene.displayed->curves)
        {
            record.nodeIndex = controller->FindCurveNode(record.curveIndex);
            record.nodeMaximum = controller->GetNodeMaximum(record.nodeIndex);
            record.nodeMinimum = controller->GetNodeMinimum(record.nodeIndex);
            record.nodeMaximumRow = axes.ValueToY(record.nodeMaximum);
            record.nodeMinimumRow = axes.ValueToY(record.nodeMinimum);
            record.outside = false;
            record.outsideSegments.clear();
            record.outsideSegments.reserve(8);
        }
        float tmin = 0.0f;
        float tmax = 0.0f;
        axes.GetTimeAxis().GetTimeRange(tmin, tmax);
        float start = 0.0f;
        float end = 0.0f;
        controller->GetAnimTimeRange(start, end);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(Palette(MvPaletteEntry::AccentColourVeryDark)));
        const MvRect& c = scene.client;
        // Darkens the time outside the animation range. A view wholly outside is filled at once;
        // otherwise each end of the range that is in view gets a bar reaching to the client's
        // edge. With a range of 0 to 100 and a view of -20 to 50, only the part left of 0 is dark.
        if (tmax < start || tmin > end)
            dc.DrawRectangle(client);
        else
        {
            if (tmin <= start && start <= tmax)
            {
                const int32_t x = axes.GetTimeAxis().TimeToX(start, c);
                dc.DrawRectangle(c.x, c.y, x - c.x, c.height);
            }
            if (tmin <= end && end <= tmax)
            {
                const int32_t x = axes.GetTimeAxis().TimeToX(end, c);
                dc.DrawRectangle(x, c.y, c.x + c.width - x, c.height);
            }
        }
        DrawGrid(dc, scene);
        // Drops layers left over from before. The clip has to be set ahead of DrawCurves, which
        // may already call DrawPicture.
        m_usedLayers = 0;
        m_pictureClip = scene.client;
        DrawCurves(dc, scene);
        // Counting walks every key: only when a selected key is in view.
        int64_t selectedKeys = -1;
        for (uint32_t i = 0; i < controller->GetNumCurves(); ++i)
        {
            const int32_t curve = static_cast<int32_t>(i);
            if (controller->IsCurveShown(curve) && !controller->IsCurveOwnedByAnalysis(curve))
                DrawCurveKeys(dc, scene, curve, selectedKeys);
        }
        // Crowded curves and keys may still be waiting as layers; they have to be painted before
        // the band and the time line go on top.
        DrawPicture(dc);
        if (scene.mode == MvCurveMouseMode::RubberBand)
        {
            // A plain dotted frame: the paint is buffered, nothing to undo.
            dc.SetClippingRegion(area);
            dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_DOT));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            // The band is held in time and value, not in pixels, so it is converted with the
            // current axes. It may have been dragged in either direction, hence the min and abs;
            // the extra 1 includes both end pixels, so columns 100 to 140 give a width of 41.
            const int32_t x0 = axes.TimeToX(static_cast<float>(scene.band.left));
            const int32_t x1 = axes.TimeToX(static_cast<float>(scene.band.right));
            const int32_t y0 = axes.ValueToY(static_cast<float>(scene.band.top));
            const int32_t y1 = axes.ValueToY(static_cast<float>(scene.band.bottom));
            dc.DrawRectangle(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1);
            dc.DestroyClippingRegion();
        }
        if (scene.currentTime != -2147483648.0f && scene.timeColumn && area.GetHeight() > 0)
        {
            const int32_t x = axes.TimeToX(scene.currentTime);
            // The column is saved before the line is drawn over it; in the other order the saved
            // pixels would contain the line.
            MvSavePixelColumn(dc, area, x, *scene.timeColumn);
            MvDrawCurrentTimeLine(dc, area, x);
        }
        dc.SetPen(wxNullPen);
        dc.SetBrush(wxNullBrush);
    }
    // The dark bars above span the client's full height, so the toolbar and the smoothing panel
    // are painted after them.
    MvDrawToolbarBackground(dc, MvToWxRect(scene.layout->toolbar));
    if (scene.smoothing)
        MvSmoothingPanelPainter::Draw(dc, scene);
    if (scene.focus)
    {
        dc.SetPen(wxPen(MvStudioOptions::GetFocusedWidgetColour(), 1));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(area);
        dc.SetPen(wxNullPen);
        dc.SetBrush(wxNullBrush);
    }
}

void MvCurvePainter::DrawGrid(wxDC& dc, const MvCurvePaintScene& scene)
{
    const MvRect& a = scene.layout->curveArea;
    const int32_t top = a.y;
    const int32_t bottom = a.y + a.height - 1;
    const int32_t left = a.x;
    const int32_t right = a.x + a.width - 1;
    dc.SetPen(wxPen(Palette(MvPaletteEntry::BaseColour2), 1));
    dc.SetFont(MvCurveEditorFont(8));
    dc.SetTextForeground(Palette(MvPaletteEntry::BaseColour5));
    for (const MvTimeGridLine& line : scene.grid->GetTimeLines())
    {
        // DrawLine leaves out its end point, hence one pixel more to reach the last row; the value
        // lines below do the same for the last column.
        dc.DrawLine(line.x, top, line.x, bottom + 1);
        dc.DrawText(wxString::FromUTF8(line.label.GetData()), line.x + 1, top);
    }
    wxCoord w = 0;
    wxCoord h = 0;
    for (float value : scene.grid->GetValueLines())
    {
        const int32_t y = scene.axes->ValueToY(value);
        if (y > top + a.height - h)
            continue;
        dc.DrawLine(left, y, right + 1, y);
        const wxString label = wxString::FromUTF8(scene.grid->FormatLabel(value).c_str());
        dc.GetTextExtent(label, &w, &h);
        dc.DrawText(label, left + 5, y - h);
        dc.DrawText(label, right - w - 5, y - h);
    }
    dc.SetFont(wxNullFont);
    dc.SetPen(wxNullPen);
}

// Works in two passes: it first samples all curves column by column, then draws them in record
// order. Sampling by column lets one SetEvaluationTime serve all the overlays, instead of one call
// for each overlay and column.
void MvCurvePainter::DrawCurves(wxDC& dc, const MvCurvePaintScene& scene)
{
    MvCurveEditorController& controller = *scene.controller;
    MvDisplayedCurves& displayed = *scene.displayed;
    const MvCurveAxes& axes = *scene.axes;
    const MvRect& area = scene.layout->curveArea;
    const int32_t width = area.width;
    // Record i and point list i belong together, so nothing is drawn while the two lists differ in
    // length.
    if (width <= 0 || displayed.points.size() != displayed.curves.size())
        return;
    for (int32_t s = 0; s < width; ++s)
    {
        const float t = axes.XToTime(area.x + s);
        const bool third = s % 3 == 0;
        if (displayed.hasOverlay && third)
            controller.SetEvaluationTime(t);
        for (size_t i = 0; i < displayed.curves.size(); ++i)
        {
            MvDisplayedCurve& record = displayed.curves[i];
            std::vector<MvPoint>& points = displayed.points[i];
            if (record.overlay)
            {
                // Overlays have a sample at every third column: column 12 fills point 4. Columns
                // beyond the end of the list are skipped, as the list is not resized here.
                if (third && static_cast<size_t>(s / 3) < points.size())
                    points[static_cast<size_t>(s / 3)] =
                        MvPoint{area.x + s,
                                axes.ValueToY(controller.GetDisplayedValue(record.curveIndex, record.nodeIndex))};
                continue;
            }
            if (static_cast<size_t>(s) >= points.size())
                continue;
            const int32_t row = axes.ValueToY(controller.EvaluateCurve(record.curveIndex, t));
            points[static_cast<size_t>(s)] = MvPoint{area.x + s, row};
            // Rows grow downwards, so the node's maximum has the smaller row.
            const bool inside = record.nodeMaximumRow <= row && row <= record.nodeMinimumRow;
            if (!inside && !record.outside)
            {
                // Segments are stored in pairs, the point where the curve leaves the range and the
                // one where it comes back. With range rows 50 to 150, a curve at row 40 from
                // column 10 and back at row 60 in column 30 stores (10, 50) and (30, 60).
                record.outsideSegments.push_back(
                    MvPoint{area.x + s, std::clamp(row, record.nodeMaximumRow, record.nodeMinimumRow)});
                record.outside = true;
            }
            else if (inside && record.outside)
            {
                record.outsideSegments.push_back(MvPoint{area.x + s, row});
                record.outside = false;
            }
        }
    }
    dc.SetClippingRegion(MvToWxRect(area));
    for (size_t i = 0; i < displayed.curves.size(); ++i)
    {
        const MvDisplayedCurve& record = displayed.curves[i];
        const std::vector<MvPoint>& points = displayed.points[i];
        const wxColour colour = CurveColour(controller, record.curveIndex);
        if (record.overlay)
        {
            // The overlay is stroked directly, so pending layers of earlier curves have to be
            // painted first to stay below it.
            DrawPicture(dc);
            wxPen pen(colour, 1, wxPENSTYLE_USER_DASH);
            static const wxDash dashes[] = {1, 4};
            pen.SetDashes(2, dashes);
            dc.SetPen(pen);
            // An overlay is compared with the record just before it, so its curve must stand
            // directly ahead of it in the list. Point p of the overlay belongs to column 3 * p:
            // the step from point 4 to point 5 is left out when both rows equal those of the
            // curve's points 12 and 15.
            const std::vector<MvPoint>* curve = i > 0 ? &displayed.points[i - 1] : nullptr;
            for (size_t p = 1; p < points.size(); ++p)
            {
                // Hidden where it lies on its curve.
                if (curve && 3 * p < curve->size() && points[p].y == (*curve)[3 * p].y &&
                    points[p - 1].y == (*curve)[3 * p - 3].y)
                    continue;
                // Steps of 8 rows or more are joined by a line, since single points would leave
                // wide gaps there; flatter stretches show as separate points.
                if (std::abs(int64_t{points[p].y} - points[p - 1].y) >= 8)
                    dc.DrawLine(points[p - 1].x, points[p - 1].y, points[p].x, points[p].y);
                else
                    dc.DrawPoint(points[p].x, points[p].y);
            }
            continue;
        }
        if (IsCrowded(controller, axes, area, record.curveIndex))
        {
            // A line through a sample a column zigzags over every row the
            // keys reach; one span a column shows the same for far less.
            MvCurveColumnSpans(points, m_spans);
            // The spans only reach the context at the next DrawPicture, so crowded curves that
            // follow each other can share one image.
            PictureLayer& layer = AddPictureLayer(MvRgbaColour(colour.Red(), colour.Green(), colour.Blue()));
            // Clipped to the area first: a span may reach the int range's ends.
            for (const MvColumnSpan& span : m_spans)
            {
                const int32_t top = std::max(span.top, area.y);
                const int32_t bottom = std::min(span.bottom, area.y + area.height - 1);
                if (top <= bottom && area.x <= span.x && span.x < area.x + area.width)
                    layer.spans.push_back({span.x, top, bottom});
            }
        }
        else
        {
            DrawPicture(dc);
            m_points.resize(points.size());
            for (size_t p = 0; p < points.size(); ++p)
                m_points[p] = wxPoint(points[p].x, points[p].y);
            dc.SetPen(wxPen(colour, 1));
            // A line needs at least two points.
            if (m_points.size() > 1)
                dc.DrawLines(static_cast<int>(m_points.size()), m_points.data());
        }
        const std::vector<MvPoint>& outside = record.outsideSegments;
        // Painting the layers only when there is something to stroke keeps neighbouring crowded
        // curves in the same picture.
        if (!outside.empty())
            DrawPicture(dc);
        dc.SetPen(wxPen(colour, 1, wxPENSTYLE_DOT));
        for (size_t k = 0; k < outside.size(); k += 2)
        {
            const MvPoint& from = outside[k];
            // An odd number of points means the curve was still outside at the last sample; its
            // line then runs to the right edge of the area.
            const MvPoint to = k + 1 < outside.size() ? outside[k + 1] : MvPoint{area.x + area.width - 1, from.y};
            // Along the range's edge, where the curve left it.
            dc.DrawLine(from.x, from.y, to.x, from.y);
        }
    }
    dc.DestroyClippingRegion();
    // Sampling overlays moved the controller's evaluation time, so it is put back once all values
    // have been read.
    controller.RestoreEvaluationTime();
    dc.SetPen(wxNullPen);
}

// Sorts the keys in view into plain marks and selected or pivot keys, then picks one of two ways
// to draw them: layers for a crowded curve, direct drawing otherwise. The plain keys come first in
// both, so the selected ones lie on top.
void MvCurvePainter::DrawCurveKeys(wxDC& dc, const MvCurvePaintScene& scene, int32_t curve, int64_t& selectedKeys)
{
    MvCurveEditorController& controller = *scene.controller;
    const MvCurveAxes& axes = *scene.axes;
    const MvRect& a = scene.layout->curveArea;
    const uint32_t n = controller.GetNumKeys(curve);
    float tmin = 0.0f;
    float tmax = 0.0f;
    axes.GetTimeAxis().GetTimeRange(tmin, tmax);
    // Keys outside the area are not drawn: start at the first one that can
    // be inside rather than walking every key of a long curve.
    const float slack = (tmax - tmin) / static_cast<float>(std::max(a.width, 1));
    const wxColour colour = CurveColour(controller, curve);
    const wxBrush fill(colour);
    // The plain keys of a curve go out as one shape; the selected ones,
    // with their handles, are drawn over them.
    m_selected.clear();
    m_marks.clear();
    for (uint32_t j = FirstKeyFrom(controller, curve, tmin - slack); j < n; ++j)
    {
        const int32_t key = static_cast<int32_t>(j);
        float t, v, slopeIn, slopeOut;
        controller.GetKey(curve, key, t, v, slopeIn, slopeOut);
        const int32_t x = axes.TimeToX(t);
        const int32_t y = axes.ValueToY(v);
        // Keys are in time order, so no later key can be back in view. A key left of the area or
        // off it vertically is only skipped, because the next one may be inside.
        if (x > a.x + a.width)
            break;
        if (x < a.x || y < a.y || y > a.y + a.height)
            continue;
        if (controller.IsKeySelected(curve, key) || controller.IsKeyPivot(curve, key))
        {
            m_selected.push_back(j);
            continue;
        }
        m_marks.push_back({j, x, y});
    }
    if (m_marks.empty() && m_selected.empty())
        return;
    // Zoomed out, a column shows only the extent of its keys' values.
    MvThinKeyMarksPerColumn(m_marks);
    const bool crowded = IsCrowded(controller, axes, a, curve);
    bool selectedInView = false;
    // The list also holds a pivot key that is not selected, so it being filled does not prove a
    // selection.
    for (uint32_t j : m_selected)
        selectedInView = selectedInView || controller.IsKeySelected(curve, static_cast<int32_t>(j));
    // A negative count means not counted yet. The variable belongs to Paint and is passed on from
    // curve to curve, so the count made for one curve serves the others.
    if (selectedInView && selectedKeys < 0)
        selectedKeys = controller.GetNumSelectedKeys();
    const MvRgbaColour layerColour(colour.Red(), colour.Green(), colour.Blue());
    PictureLayer* layer = nullptr;
    if (!m_marks.empty() && crowded)
        (layer = &AddPictureLayer(layerColour))->marks = m_marks;
    else if (!m_marks.empty())
    {
        DrawPicture(dc);
        DrawKeySquares(dc, fill);
    }
    // Crowded, the selected keys and their handles are painted with the
    // plain ones (thousands of stroked circles and lines cost a paint tens
    // of milliseconds); a key selected alone keeps its circle, drawn.
    if (crowded && !(selectedInView && selectedKeys == 1))
    {
        // Selected keys join the layer of the plain marks if there is one. A new layer is made
        // only when there are selected keys, so the pointer is set whenever the loop below runs.
        if (!layer && !m_selected.empty())
            layer = &AddPictureLayer(layerColour);
        for (uint32_t j : m_selected)
        {
            const int32_t key = static_cast<int32_t>(j);
            MvSelectedKeyMark mark;
            mark.pivot = controller.IsKeyPivot(curve, key);
            if (controller.IsKeySelected(curve, key))
                StoreHandles(scene, curve, j, mark);
            else
                KeyPixel(scene, curve, j, mark.x, mark.y);
            layer->selected.push_back(mark);
        }
        return;
    }
    if (!m_selected.empty())
        DrawPicture(dc);
    const wxPen pivotPen(Palette(MvPaletteEntry::AccentColourLight), 1);
    const wxPen selectedPen(Palette(MvPaletteEntry::BaseColour6), 1);
    for (uint32_t j : m_selected)
    {
        const int32_t key = static_cast<int32_t>(j);
        MvSelectedKeyMark mark;
        // Only selected keys get handles; a pivot that is not selected is drawn as a bare square.
        if (controller.IsKeySelected(curve, key))
        {
            StoreHandles(scene, curve, j, mark);
            if (selectedKeys == 1)
            {
                dc.SetPen(wxPen(Palette(MvPaletteEntry::BaseColour2), 1));
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.DrawCircle(mark.x, mark.y, kHandleLength);
            }
            for (const MvPoint& h : {mark.in, mark.out})
            {
                if (h.x == kNoHandle)
                    continue;
                dc.SetPen(wxPen(Palette(MvPaletteEntry::BaseColour4), 1));
                dc.DrawLine(mark.x, mark.y, h.x, h.y);
                dc.SetPen(wxPen(Palette(MvPaletteEntry::BaseColour6), 1));
                dc.SetBrush(wxBrush(Palette(MvPaletteEntry::SecondaryColourLight)));
                dc.DrawCircle(h.x, h.y, 4);
            }
        }
        else
            KeyPixel(scene, curve, j, mark.x, mark.y);
        dc.SetPen(controller.IsKeyPivot(curve, key) ? pivotPen : selectedPen);
        dc.SetBrush(fill);
        // Covers the same 8 by 8 pixels as a plain key's square, from 4 before the key to 3 after
        // it.
        dc.DrawRectangle(mark.x - 4, mark.y - 4, 8, 8);
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void MvCurvePainter::KeyPixel(const MvCurvePaintScene& scene, int32_t curve, uint32_t key, int32_t& x, int32_t& y)
{
    float t, v, slopeIn, slopeOut;
    scene.controller->GetKey(curve, static_cast<int32_t>(key), t, v, slopeIn, slopeOut);
    x = scene.axes->TimeToX(t);
    y = scene.axes->ValueToY(v);
}

// Computes the pixel positions of a selected key and its handles, fills the mark for drawing and
// passes the handles on to the controller. Both ways of drawing selected keys come through here,
// so the controller gets the positions that were painted.
void MvCurvePainter::StoreHandles(const MvCurvePaintScene& scene, int32_t curve, uint32_t j, MvSelectedKeyMark& mark)
{
    MvCurveEditorController& controller = *scene.controller;
    const MvCurveAxes& axes = *scene.axes;
    const int32_t key = static_cast<int32_t>(j);
    float t, v, slopeIn, slopeOut;
    controller.GetKey(curve, key, t, v, slopeIn, slopeOut);
    const int32_t x = axes.TimeToX(t);
    const int32_t y = axes.ValueToY(v);
    const auto handle = [&](float ht, float hv) {
        const double dx = axes.TimeToX(ht) - x;
        const double dy = axes.ValueToY(hv) - y;
        const double length = std::hypot(dx, dy);
        // Without a direction the division below would fail, so the handle then sits on the key
        // itself.
        if (!(length > 0.0) || !std::isfinite(length))
            return MvPoint{x, y};
        // Scales the direction to the fixed handle length, whatever the zoom. An offset of 30 and
        // -40 has length 50 and becomes 24 and -32.
        return MvPoint{static_cast<int32_t>(x + dx / length * kHandleLength),
                       static_cast<int32_t>(y + dy / length * kHandleLength)};
    };
    mark.x = x;
    mark.y = y;
    // A slope is the change of value per unit of time, so the handle points at the spot one unit
    // away along the tangent: later for the outgoing side, earlier for the incoming one. The last
    // key has no outgoing handle and the first no incoming one.
    mark.out = j + 1 < controller.GetNumKeys(curve) ? handle(t + 1.0f, v + slopeOut) : MvPoint{kNoHandle, kNoHandle};
    mark.in = j > 0 ? handle(t - 1.0f, v - slopeIn) : MvPoint{kNoHandle, kNoHandle};
    controller.SetKeyHandlePositions(curve, key, mark.in, mark.out);
}

// Sends all plain marks in one call: four corners for each mark in m_squares, and a 4 for each in
// m_squareSizes to tell where one square ends.
void MvCurvePainter::DrawKeySquares(wxDC& dc, const wxBrush& fill)
{
    m_squares.clear();
    m_squareSizes.clear();
    for (const MvKeyMark& mark : m_marks)
    {
        const int32_t x = mark.x, y = mark.y;
        for (const wxPoint& corner : {wxPoint(x - 4, y - 4), wxPoint(x + 3, y - 4), wxPoint(x + 3, y + 3),
                                      wxPoint(x - 4, y + 3)})
            m_squares.push_back(corner);
        m_squareSizes.push_back(4);
    }
    if (m_squareSizes.empty())
        return;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(fill);
    dc.DrawPolyPolygon(static_cast<int>(m_squareSizes.size()), m_squareSizes.data(), m_squares.data());
}

// Hands out the next layer, emptied. Layers from earlier paints are used again, and the list grows
// only when all of them are taken. Callers finish with the reference before they ask for another
// layer.
MvCurvePainter::PictureLayer& MvCurvePainter::AddPictureLayer(const MvRgbaColour& colour)
{
    if (m_usedLayers == m_layers.size())
        m_layers.emplace_back();
    PictureLayer& layer = m_layers[m_usedLayers++];
    layer.colour = colour;
    layer.spans.clear();
    layer.marks.clear();
    layer.selected.clear();
    return layer;
}

// Paints the pending layers as one image and marks them as used up. With none pending it returns
// at once, so it can be called ahead of any direct drawing.
void MvCurvePainter::DrawPicture(wxDC& dc)
{
    if (m_usedLayers == 0)
        return;
    // The picture covers what its layers paint, within the client.
    int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
    // The bounds start inverted, so layers without content leave them so and end in the early
    // return below. Last pixels are included, which is why the image size adds 1.
    for (size_t i = 0; i < m_usedLayers; ++i)
    {
        for (const MvColumnSpan& span : m_layers[i].spans)
        {
            x0 = std::min<int64_t>(x0, span.x), x1 = std::max<int64_t>(x1, span.x);
            y0 = std::min<int64_t>(y0, span.top), y1 = std::max<int64_t>(y1, span.bottom);
        }
        for (const MvKeyMark& mark : m_layers[i].marks)
        {
            // The margins match the 8 by 8 square of a key: 4 pixels before its position and 3
            // after.
            x0 = std::min<int64_t>(x0, mark.x - 4), x1 = std::max<int64_t>(x1, mark.x + 3);
            y0 = std::min<int64_t>(y0, mark.y - 4), y1 = std::max<int64_t>(y1, mark.y + 3);
        }
        for (const MvSelectedKeyMark& mark : m_layers[i].selected)
            for (const MvPoint& p : {MvPoint{mark.x, mark.y}, mark.in, mark.out})
                if (p.x != kNoHandle)
                {
                    // A handle's circle has a radius of 4, so it needs 4 pixels on both sides. A
                    // missing handle is left out, as its marker value would stretch the picture.
                    x0 = std::min<int64_t>(x0, p.x - 4), x1 = std::max<int64_t>(x1, p.x + 4);
                    y0 = std::min<int64_t>(y0, p.y - 4), y1 = std::max<int64_t>(y1, p.y + 4);
                }
    }
    const MvRect& c = m_pictureClip;
    // Clipping to the client bounds the image size, however far off the handles lie. The sums are
    // made in 64 bits so that they cannot overflow.
    x0 = std::max<int64_t>(x0, c.x), y0 = std::max<int64_t>(y0, c.y);
    x1 = std::min<int64_t>(x1, int64_t{c.x} + c.width - 1), y1 = std::min<int64_t>(y1, int64_t{c.y} + c.height - 1);
    if (x1 < x0 || y1 < y0)
    {
        m_usedLayers = 0;
        return;
    }
    // The colour bytes are left uncleared, which does not show: alpha is filled with 0, so a pixel
    // stays transparent until a layer paints it.
    wxImage image(static_cast<int>(x1 - x0 + 1), static_cast<int>(y1 - y0 + 1), false);
    image.SetAlpha();
    const size_t pixels = size_t(image.GetWidth()) * size_t(image.GetHeight());
    std::fill(image.GetAlpha(), image.GetAlpha() + pixels, uint8_t(0));
    const auto rgba = [](MvPaletteEntry entry) {
        const wxColour c = Palette(entry);
        return MvRgbaColour(c.Red(), c.Green(), c.Blue());
    };
    // These are the palette entries DrawCurveKeys uses when it strokes handles and selected keys
    // itself; change both together, or keys change colour when a curve becomes crowded.
    const MvSelectedKeyColours colours{rgba(MvPaletteEntry::BaseColour4), rgba(MvPaletteEntry::SecondaryColourLight),
                                       rgba(MvPaletteEntry::BaseColour6), rgba(MvPaletteEntry::BaseColour6),
                                       rgba(MvPaletteEntry::AccentColourLight)};
    // The picture points into the image's own colour and alpha buffers, so the image has to stay
    // alive and unresized while the layers are painted.
    MvKeyPicture picture{static_cast<int32_t>(x0), static_cast<int32_t>(y0), image.GetWidth(), image.GetHeight(),
                         image.GetData(), image.GetAlpha()};
    // Layers go down in the order they were added, so later curves cover earlier ones; within a
    // layer the selected keys come last and lie on top.
    for (size_t i = 0; i < m_usedLayers; ++i)
    {
        MvPaintColumnSpans(m_layers[i].spans, m_layers[i].colour, picture);
        MvPaintKeySquares(m_layers[i].marks, m_layers[i].colour, picture);
        MvPaintSelectedKeys(m_layers[i].selected, m_layers[i].colour, colours, picture);
    }
    m_usedLayers = 0;
    // Through the drawing context the picture becomes its surface once; a
    // bitmap would be a second copy on the way.
    if (wxGraphicsContext* context = dc.GetGraphicsContext())
        context->DrawBitmap(context->CreateBitmapFromImage(image), double(x0), double(y0), image.GetWidth(),
                            image.GetHeight());
    else
        dc.DrawBitmap(wxBitmap(image), static_cast<int>(x0), static_cast<int>(y0));
}

MV_NAMESPACE_END
