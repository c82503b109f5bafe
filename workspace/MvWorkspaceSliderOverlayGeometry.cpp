/*
 * Turns slider draw data into coloured vertices in viewport pixels and works out where the axis
 * labels go, with no engine calls. The three MvBuildSlider functions append to a vertex list
 * through its drawing methods, in which lines become vertex pairs and filled shapes become
 * triangles. Each builder emits a fixed number of vertices whatever the slider's state, matching
 * the counts in the header, because the buffers are created at that size. MvPixelToScreen is
 * applied later, when the list is copied into a buffer.
 */
#include "workspace/MvWorkspaceSliderOverlayGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

MV_NAMESPACE_BEGIN

namespace {

constexpr float kKnobRadius = 5.0f;
// Gives 8 lines, or 16 of the frame's 28 vertices; a change here needs kMvSliderFrameVertexCount
// changed with it.
constexpr int32_t kKnobSegments = 8;

float Channel(uint8_t value) { return static_cast<float>(value) / 255.0f; }

}  // namespace

MvWorkspaceOverlayColour MvMakeOverlayColour(const MvRgbaColour& colour, float alpha)
{
    return {Channel(colour.red), Channel(colour.green), Channel(colour.blue), alpha};
}

MvWorkspaceOverlayPoint MvPixelToScreen(float x, float y, float viewportWidth, float viewportHeight)
{
    // A viewport not yet sized has no pixels; keep the points finite.
    const float width = viewportWidth > 0.0f ? viewportWidth : 1.0f;
    const float height = viewportHeight > 0.0f ? viewportHeight : 1.0f;
    // In an 800 by 600 viewport, pixel (200, 150) becomes (-0.5, 0.5). The minus sign turns the
    // downward pixel axis into the upward device axis.
    return {(x / width - 0.5f) * 2.0f, -((y / height - 0.5f) * 2.0f)};
}

void MvWorkspaceOverlayVertexList::DrawLine(float x0, float y0, float x1, float y1, const MvWorkspaceOverlayColour& colour)
{
    Add(x0, y0, colour);
    Add(x1, y1, colour);
}

void MvWorkspaceOverlayVertexList::DrawFilledTriangle(const MvPoint& p0, const MvPoint& p1, const MvPoint& p2,
                                                      const MvWorkspaceOverlayColour& colour)
{
    for (const MvPoint* p : {&p0, &p1, &p2})
        Add(static_cast<float>(p->x), static_cast<float>(p->y), colour);
}

void MvWorkspaceOverlayVertexList::DrawQuad(const MvPoint& p0, const MvPoint& p1, const MvPoint& p2, const MvPoint& p3,
                                            const MvWorkspaceOverlayColour& colour)
{
    // The first point is repeated at the end so that the fourth line closes the outline without a
    // special case.
    const MvPoint* ring[5] = {&p0, &p1, &p2, &p3, &p0};
    for (int i = 0; i < 4; ++i)
        DrawLine(static_cast<float>(ring[i]->x), static_cast<float>(ring[i]->y), static_cast<float>(ring[i + 1]->x),
                 static_cast<float>(ring[i + 1]->y), colour);
}

void MvWorkspaceOverlayVertexList::DrawFilledQuad(const MvPoint& p0, const MvPoint& p1, const MvPoint& p2,
                                                  const MvPoint& p3, const MvWorkspaceOverlayColour& colour)
{
    // Sorting makes the result independent of the order in which the corners arrive. Corners
    // (0,0), (10,0), (10,20), (0,20) end up as (0,20), (0,0), (10,20), (10,0), giving the
    // triangles (0,20) (10,20) (0,0) and (0,0) (10,20) (10,0), both wound the same way.
    MvPoint s[4] = {p0, p1, p2, p3};
    // Stable insertion sort by x.
    for (int i = 1; i < 4; ++i)
        for (int j = i; j > 0 && s[j].x < s[j - 1].x; --j)
            std::swap(s[j], s[j - 1]);
    if (s[1].y > s[0].y)
        std::swap(s[0], s[1]);
    if (s[3].y > s[2].y)
        std::swap(s[2], s[3]);
    DrawFilledTriangle(s[0], s[2], s[1], colour);
    DrawFilledTriangle(s[1], s[2], s[3], colour);
}

namespace {

// Point 0 lies to the right of the centre, and since y points down the points run clockwise on
// screen. With 8 segments the step is 45 degrees, so point 2 is straight below the centre.
MvWorkspaceOverlayPoint RingPoint(float centreX, float centreY, float radius, int32_t k, int32_t segments)
{
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    const float angle = static_cast<float>(k) * step;
    return {centreX + radius * std::cos(angle), centreY + radius * std::sin(angle)};
}

}  // namespace

void MvWorkspaceOverlayVertexList::DrawCircle(float centreX, float centreY, float radius, int32_t segments,
                                              const MvWorkspaceOverlayColour& colour)
{
    for (int32_t k = 0; k < segments; ++k)
    {
        const MvWorkspaceOverlayPoint a = RingPoint(centreX, centreY, radius, k, segments);
        // The modulo makes the last line end on exactly the same coordinates as point 0; computing
        // a full turn instead could miss by a rounding error.
        const MvWorkspaceOverlayPoint b = RingPoint(centreX, centreY, radius, (k + 1) % segments, segments);
        DrawLine(a.x, a.y, b.x, b.y, colour);
    }
}

void MvWorkspaceOverlayVertexList::DrawDisc(float centreX, float centreY, float radius, int32_t segments,
                                            const MvWorkspaceOverlayColour& colour)
{
    // Each segment adds three vertices, so a disc of 8 segments takes 24 and one of 16 takes 48. A
    // count of zero adds nothing and never reaches the division in RingPoint.
    for (int32_t k = 0; k < segments; ++k)
    {
        const MvWorkspaceOverlayPoint a = RingPoint(centreX, centreY, radius, k, segments);
        const MvWorkspaceOverlayPoint b = RingPoint(centreX, centreY, radius, (k + 1) % segments, segments);
        Add(a.x, a.y, colour);
        Add(centreX, centreY, colour);
        Add(b.x, b.y, colour);
    }
}

namespace {

float X(const MvPoint& p) { return static_cast<float>(p.x); }
float Y(const MvPoint& p) { return static_cast<float>(p.y); }

void DrawLine(MvWorkspaceOverlayVertexList& out, const MvWorkspaceSliderLine& line, const MvWorkspaceOverlayColour& colour)
{
    out.DrawLine(X(line.from), Y(line.from), X(line.to), Y(line.to), colour);
}

}  // namespace

void MvBuildSliderFrameVertices(const MvWorkspaceElementDrawInfo& element, const MvWorkspaceSliderDrawInfo& slider,
                                MvWorkspaceOverlayVertexList& out)
{
    const MvWorkspaceOverlayColour outline = MvMakeOverlayColour(element.outlineColour, 1.0f);
    const MvWorkspaceOverlayColour xKey = MvMakeOverlayColour(slider.xKeyColour, 1.0f);
    const MvWorkspaceOverlayColour yKey = MvMakeOverlayColour(slider.yKeyColour, 1.0f);
    out.DrawQuad(element.points[0], element.points[1], element.points[2], element.points[3], outline);
    DrawLine(out, slider.xValueLine, xKey);
    DrawLine(out, slider.yValueLine, yKey);
    out.DrawCircle(X(slider.knob), Y(slider.knob), kKnobRadius, kKnobSegments, yKey);
}

void MvBuildSliderFillVertices(const MvWorkspaceSliderDrawInfo& slider, MvWorkspaceOverlayVertexList& out)
{
    // The value line may lie on either side of the zero line, since DrawFilledQuad sorts the
    // corners. When the two coincide the triangles have no area, but their six vertices are still
    // added.
    out.DrawFilledQuad(slider.xZeroLine.from, slider.xValueLine.from, slider.xValueLine.to, slider.xZeroLine.to,
                       MvMakeOverlayColour(slider.xValueColour, 0.5f));
    out.DrawFilledQuad(slider.yZeroLine.from, slider.yValueLine.from, slider.yValueLine.to, slider.yZeroLine.to,
                       MvMakeOverlayColour(slider.yValueColour, 0.5f));
}

void MvBuildSliderEditControlsVertices(const MvWorkspaceElementDrawInfo& element, bool showHandles,
                                       MvWorkspaceOverlayVertexList& out)
{
    // Hidden handles are drawn with alpha 0 rather than left out, which keeps the total at 288:
    // eight discs of 24 vertices and two of 48.
    const MvWorkspaceOverlayColour colour = MvMakeOverlayColour(element.handleColour, showHandles ? 0.5f : 0.0f);
    const MvPoint* p = element.points;
    // Edge middles: left, right, top, bottom; then the corners.
    for (int index : {7, 6, 4, 5})
        out.DrawDisc(X(p[index]), Y(p[index]), 3.0f, 8, colour);
    for (int index : {0, 3, 1, 2})
        out.DrawDisc(X(p[index]), Y(p[index]), 4.0f, 8, colour);
    out.DrawDisc(X(element.rotateHandle), Y(element.rotateHandle), 5.0f, 16, colour);
    out.DrawDisc(X(element.centre), Y(element.centre), 6.0f, 16, colour);
}

MvSliderLabelLayout MvPlaceSliderLabels(const MvSliderLabelLayoutInput& in)
{
    // The corners can come in any order or rotation, so the limits for the labels are the box
    // around all four.
    float left = X(in.corners[0]), right = left, top = Y(in.corners[0]), bottom = top;
    for (const MvPoint& corner : in.corners)
    {
        left = std::min(left, X(corner));
        right = std::max(right, X(corner));
        top = std::min(top, Y(corner));
        bottom = std::max(bottom, Y(corner));
    }
    const float kx = X(in.knob);
    const float ky = Y(in.knob);
    const float widest = std::max(in.xWidth, in.yWidth);
    const bool hasY = in.hasYText;
    // True when the x value line spans more than a quarter of the box horizontally: over 50.25
    // pixels for a box 200 wide.
    const bool wideX = std::fabs(X(in.xValueLine.from) - X(in.xValueLine.to)) > (right - left + 1.0f) / 4.0f;

    MvSliderLabelLayout out;
    out.xLabel = {kx + 10.0f, ky - 15.0f};
    out.yLabel = {kx + 10.0f, ky + 5.0f};
    // Both labels move together, so a correction made for one keeps their spacing.
    const auto moveBoth = [&out](float dx, float dy) {
        out.xLabel.x += dx;
        out.yLabel.x += dx;
        out.xLabel.y += dy;
        out.yLabel.y += dy;
    };
    // A lone label beside a short x value line is centred on the knob's height, 2 pixels lower;
    // otherwise the x label stays above the knob.
    const bool single = !hasY && !wideX;
    if (single)
        out.xLabel.y = ky - in.xHeight / 2.0f + 2.0f;
    // Both labels start at the same x, so the wider one decides. With the knob at x 195, the right
    // edge at 200 and a width of 40, the label starts at 205 and moves left by 45 to 160.
    if (out.xLabel.x + widest > right)
        moveBoth(right - (out.xLabel.x + widest), 0.0f);
    // Runs after the right edge check, so labels wider than the box keep their start visible and
    // run over on the right.
    if (out.xLabel.x < left)
        moveBoth(left - out.xLabel.x, 0.0f);
    if (out.xLabel.y < top)
        moveBoth(0.0f, top - out.xLabel.y + 2.0f);
    if (hasY)
    {
        // The y label is the lower of the two. With the knob at y 95, the bottom at 100 and a
        // height of 14, it would end at 114, so both move up by 14.
        if (out.yLabel.y + in.yHeight > bottom)
            moveBoth(0.0f, bottom - (out.yLabel.y + in.yHeight));
    }
    else if (out.xLabel.y + in.xHeight > bottom)
        moveBoth(0.0f, bottom - (out.xLabel.y + in.xHeight));
    if (single)
    {
        // Clamping at the right edge can push the label back over the knob, tested here as a box
        // of 5 pixels each way. In the example above, the label at 160 to 200 overlaps 190 to 200
        // and moves to 195 - 40 - 10 = 145, if that is still inside the left edge.
        const bool coversKnob = out.xLabel.x < kx + 5.0f && out.xLabel.x + in.xWidth > kx - 5.0f &&
                                out.xLabel.y < ky + 5.0f && out.xLabel.y + in.xHeight > ky - 5.0f;
        const float toTheLeft = kx - in.xWidth - 10.0f;
        if (coversKnob && toTheLeft > left)
            out.xLabel.x = toTheLeft;
    }
    return out;
}

MV_NAMESPACE_END
