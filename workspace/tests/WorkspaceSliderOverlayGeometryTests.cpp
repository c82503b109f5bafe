// The overlay elements' vertex lists, device coordinates and label places.

#include <gtest/gtest.h>

#include <cmath>

#include "workspace/MvWorkspaceSliderOverlayGeometry.h"

using namespace KelbruEnt::Mien;

namespace {

// Builds a sample element and slider in whole pixels, runs them through the overlay's vertex
// builders, and compares the resulting lists number by number. Element and Slider describe one
// picture when the element is (100, 100, 300, 200): the zero lines lie on its left and bottom
// edges, and y grows downwards. The builders write into a list the test supplies, and its vertices
// stay in pixels; MvPixelToScreen is checked on its own. The tests index the lists by fixed
// offsets, so a changed drawing order or vertex count has to be carried through to them.
MvWorkspaceElementDrawInfo Element(int left, int top, int right, int bottom)
{
    MvWorkspaceElementDrawInfo info;
    info.points[0] = {left, top};
    info.points[1] = {right, top};
    info.points[2] = {right, bottom};
    info.points[3] = {left, bottom};
    info.points[4] = {(left + right) / 2, top};
    info.points[5] = {(left + right) / 2, bottom};
    info.points[6] = {right, (top + bottom) / 2};
    info.points[7] = {left, (top + bottom) / 2};
    info.rotateHandle = {right + 10, top};
    info.centre = {(left + right) / 2, (top + bottom) / 2};
    info.outlineColour = MvRgbaColour(255, 255, 255);
    info.handleColour = MvRgbaColour(0, 255, 0);
    return info;
}

MvWorkspaceSliderDrawInfo Slider()
{
    MvWorkspaceSliderDrawInfo info;
    info.xZeroLine = {{100, 100}, {100, 200}};
    info.xValueLine = {{150, 100}, {150, 200}};
    info.yZeroLine = {{100, 200}, {300, 200}};
    info.yValueLine = {{100, 160}, {300, 160}};
    info.knob = {150, 160};
    info.xKeyColour = MvRgbaColour(255, 0, 0);
    info.yKeyColour = MvRgbaColour(0, 0, 255);
    info.xValueColour = MvRgbaColour(255, 128, 0);
    info.yValueColour = MvRgbaColour(0, 128, 255);
    return info;
}

}  // namespace

TEST(WorkspaceSliderOverlayGeometry, PixelToScreenMapsTheViewportOntoMinusOneToOneWithYUp)
{
    struct Case
    {
        float x, y, width, height, ndcX, ndcY;
    };
    // x maps as 2x / width - 1 and y as 1 - 2y / height: pixel (200, 450) gives 0.5 - 1 = -0.5 and
    // 1 - 1.5 = -0.5. Nothing is clamped, so (-80, 660) lands outside the range at -1.2 on both
    // axes. For the size of 0, the expected 9 and -9 are what a size of 1 would yield.
    const Case cases[] = {
        {0, 0, 800, 600, -1, 1},       {800, 600, 800, 600, 1, -1}, {400, 300, 800, 600, 0, 0},
        {200, 450, 800, 600, -0.5f, -0.5f}, {-80, 660, 800, 600, -1.2f, -1.2f},
        // An unsized viewport stays finite.
        {5, 5, 0, 0, 9, -9},
    };
    for (const Case& c : cases)
    {
        const MvWorkspaceOverlayPoint p = MvPixelToScreen(c.x, c.y, c.width, c.height);
        EXPECT_NEAR(p.x, c.ndcX, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(p.y, c.ndcY, 1e-5f) << c.x << "," << c.y;
    }
}

TEST(WorkspaceSliderOverlayGeometry, EachKindWritesExactlyItsVertexCount)
{
    MvWorkspaceOverlayVertexList frame, fill, handles;
    MvBuildSliderFrameVertices(Element(100, 100, 300, 200), Slider(), frame);
    MvBuildSliderFillVertices(Slider(), fill);
    MvBuildSliderEditControlsVertices(Element(100, 100, 300, 200), true, handles);
    EXPECT_EQ(frame.GetVertices().size(), kMvSliderFrameVertexCount);
    EXPECT_EQ(fill.GetVertices().size(), kMvSliderFillVertexCount);
    EXPECT_EQ(handles.GetVertices().size(), kMvSliderEditControlsVertexCount);
}

TEST(WorkspaceSliderOverlayGeometry, ZeroSizeSliderStillWritesEveryVertexAtItsPoint)
{
    MvWorkspaceElementDrawInfo element = Element(50, 50, 50, 50);
    MvWorkspaceSliderDrawInfo slider;  // every line at the pixel origin
    MvWorkspaceOverlayVertexList frame, fill, handles;
    MvBuildSliderFrameVertices(element, slider, frame);
    MvBuildSliderFillVertices(slider, fill);
    MvBuildSliderEditControlsVertices(element, false, handles);
    EXPECT_EQ(frame.GetVertices().size(), kMvSliderFrameVertexCount);
    EXPECT_EQ(fill.GetVertices().size(), kMvSliderFillVertexCount);
    EXPECT_EQ(handles.GetVertices().size(), kMvSliderEditControlsVertexCount);
    for (const MvWorkspaceOverlayVertex& v : fill.GetVertices())
        EXPECT_TRUE(v.x == 0.0f && v.y == 0.0f);
    // Stops at 8 because the outline's four lines take two vertices each. The vertices after them
    // come from the slider, which is at the origin here and not at 50.
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_FLOAT_EQ(frame.GetVertices()[i].x, 50.0f);
        EXPECT_FLOAT_EQ(frame.GetVertices()[i].y, 50.0f);
    }
}

TEST(WorkspaceSliderOverlayGeometry, FrameIsOutlineThenValueLinesThenKnobCircle)
{
    const MvWorkspaceSliderDrawInfo slider = Slider();
    MvWorkspaceOverlayVertexList frame;
    MvBuildSliderFrameVertices(Element(100, 100, 300, 200), slider, frame);
    const auto& v = frame.GetVertices();
    // Outline ring: (100,100)-(300,100), (300,100)-(300,200), (300,200)-(100,200), (100,200)-(100,100).
    const float ring[8][2] = {{100, 100}, {300, 100}, {300, 100}, {300, 200}, {300, 200}, {100, 200}, {100, 200}, {100, 100}};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_FLOAT_EQ(v[i].x, ring[i][0]) << i;
        EXPECT_FLOAT_EQ(v[i].y, ring[i][1]) << i;
        EXPECT_EQ(v[i].colour, (MvWorkspaceOverlayColour{1, 1, 1, 1}));
    }
    // Vertices 8 and 9 are the x value line and 10 and 11 the y value line, each in its axis's key
    // colour; the value colours belong to the fill.
    EXPECT_FLOAT_EQ(v[8].x, 150);
    EXPECT_FLOAT_EQ(v[9].y, 200);
    EXPECT_EQ(v[8].colour, (MvWorkspaceOverlayColour{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(v[10].y, 160);
    EXPECT_EQ(v[10].colour, (MvWorkspaceOverlayColour{0, 0, 1, 1}));
    // The knob circle: radius 5 around the knob, starting at angle 0 and closing at point 0.
    EXPECT_FLOAT_EQ(v[12].x, 155);
    EXPECT_FLOAT_EQ(v[12].y, 160);
    EXPECT_FLOAT_EQ(v[27].x, 155);
    EXPECT_FLOAT_EQ(v[27].y, 160);
    for (int i = 12; i < 28; ++i)
    {
        EXPECT_NEAR(std::hypot(v[i].x - 150, v[i].y - 160), 5.0f, 1e-4f) << i;
        EXPECT_EQ(v[i].colour, (MvWorkspaceOverlayColour{0, 0, 1, 1}));
    }
    // Consecutive lines share their end points.
    for (int i = 13; i < 27; i += 2)
    {
        // Vertex i ends one segment and i + 1 starts the next, from 13 with 14 up to 25 with 26. A
        // difference would open a gap in the circle.
        EXPECT_FLOAT_EQ(v[i].x, v[i + 1].x);
        EXPECT_FLOAT_EQ(v[i].y, v[i + 1].y);
    }
}

// The corners may arrive in any order: sorting by x splits them into a left and a right pair, and
// the larger y goes first within a pair. The turned quad has x values 5, 15, 10 and 0, so its
// pairs become (0, 10), (5, 0) and (10, 15), (15, 5).
TEST(WorkspaceSliderOverlayGeometry, FilledQuadSortsByXWithTheLargerYFirstInEachPair)
{
    struct Case
    {
        MvPoint p[4];
        MvPoint sorted[4];
    };
    const Case cases[] = {
        // Already ordered by x.
        {{{0, 0}, {0, 10}, {20, 0}, {20, 10}}, {{0, 10}, {0, 0}, {20, 10}, {20, 0}}},
        // Reversed.
        {{{20, 10}, {20, 0}, {0, 10}, {0, 0}}, {{0, 10}, {0, 0}, {20, 10}, {20, 0}}},
        // A turned quad.
        {{{5, 0}, {15, 5}, {10, 15}, {0, 10}}, {{0, 10}, {5, 0}, {10, 15}, {15, 5}}},
        // Equal x keeps the stable order, then the larger y goes first.
        {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases)
    {
        MvWorkspaceOverlayVertexList list;
        list.DrawFilledQuad(c.p[0], c.p[1], c.p[2], c.p[3], {});
        const auto& v = list.GetVertices();
        // An assertion, because the loop below reads six vertices and would run past the end of a
        // shorter list.
        ASSERT_EQ(v.size(), 6u);
        // (s0, s2, s1) and (s1, s2, s3).
        const int order[6] = {0, 2, 1, 1, 2, 3};
        // The two triangles share the diagonal from s1 to s2, so together they cover the quad
        // once.
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_FLOAT_EQ(v[i].x, static_cast<float>(c.sorted[order[i]].x)) << i;
            EXPECT_FLOAT_EQ(v[i].y, static_cast<float>(c.sorted[order[i]].y)) << i;
        }
    }
}

TEST(WorkspaceSliderOverlayGeometry, FillSpansZeroToValueLineInHalfOpaqueValueColours)
{
    MvWorkspaceOverlayVertexList fill;
    MvBuildSliderFillVertices(Slider(), fill);
    const auto& v = fill.GetVertices();
    // The first quad reaches from the x zero line at 100 to the x value line at 150, the second
    // from the y zero line at 200 to the y value line at 160. Channels are divided by 255, and
    // alpha is 0.5 where the frame has 1.
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(v[i].colour, (MvWorkspaceOverlayColour{1, 128 / 255.0f, 0, 0.5f}));
        EXPECT_TRUE(v[i].x == 100 || v[i].x == 150);
    }
    for (int i = 6; i < 12; ++i)
    {
        EXPECT_EQ(v[i].colour, (MvWorkspaceOverlayColour{0, 128 / 255.0f, 1, 0.5f}));
        EXPECT_TRUE(v[i].y == 160 || v[i].y == 200);
    }
}

TEST(WorkspaceSliderOverlayGeometry, EditHandlesAreTenDiscsAtTheHandlePoints)
{
    const MvWorkspaceElementDrawInfo element = Element(100, 100, 300, 200);
    for (bool shown : {false, true})
    {
        // Hidden handles are still written, with alpha 0, so the offsets below hold for both
        // values of the flag.
        MvWorkspaceOverlayVertexList handles;
        MvBuildSliderEditControlsVertices(element, shown, handles);
        const auto& v = handles.GetVertices();
        for (const MvWorkspaceOverlayVertex& vertex : v)
            EXPECT_EQ(vertex.colour, (MvWorkspaceOverlayColour{0, 1, 0, shown ? 0.5f : 0.0f}));
        // Each disc's second vertex is its centre: left, right, top, bottom, then the corners.
        const MvPoint centres[8] = {{100, 150}, {300, 150}, {200, 100}, {200, 200},
                                    {100, 100}, {100, 200}, {300, 100}, {300, 200}};
        // These discs take 24 vertices each, so disc 3 starts at 72 and has its centre at 73. The
        // starting vertex lies straight to the right of the centre, which makes the difference in
        // x the radius.
        for (int disc = 0; disc < 8; ++disc)
        {
            EXPECT_FLOAT_EQ(v[disc * 24 + 1].x, static_cast<float>(centres[disc].x)) << disc;
            EXPECT_FLOAT_EQ(v[disc * 24 + 1].y, static_cast<float>(centres[disc].y)) << disc;
            const float radius = disc < 4 ? 3.0f : 4.0f;
            EXPECT_NEAR(v[disc * 24].x - v[disc * 24 + 1].x, radius, 1e-4f) << disc;
        }
        // The rotate handle starts at 8 * 24 = 192 with radius 5 and takes 48 vertices, so the
        // disc on the element's centre starts at 240, with radius 6.
        EXPECT_FLOAT_EQ(v[192 + 1].x, 310);
        EXPECT_NEAR(v[192].x, 315, 1e-4f);
        EXPECT_FLOAT_EQ(v[240 + 1].x, 200);
        EXPECT_NEAR(v[240].x, 206, 1e-4f);
    }
}

TEST(WorkspaceSliderOverlayGeometry, LabelsStayInsideTheElementAndOffTheKnob)
{
    struct Case
    {
        const char* name;
        MvPoint knob;
        int xLineFrom, xLineTo;
        float xWidth, yWidth;
        bool hasY;
        MvWorkspaceOverlayPoint x, y;
    };
    // The element spans (100,100)-(300,200): width 201, a quarter 50.25.
    const Case cases[] = {
        {"two labels right of the knob", {150, 150}, 150, 150, 40, 30, true, {160, 135}, {160, 155}},
        {"pushed back from the right edge", {280, 150}, 280, 280, 60, 30, true, {240, 135}, {240, 155}},
        {"pushed back from the bottom", {150, 195}, 150, 150, 40, 30, true, {160, 166}, {160, 186}},
        {"pushed down from the top", {150, 105}, 150, 150, 40, 30, true, {160, 102}, {160, 122}},
        {"single label centred on the knob's height", {150, 150}, 150, 150, 40, 0, false, {160, 145}, {160, 155}},
        {"wide x value line keeps it above", {150, 150}, 100, 200, 40, 0, false, {160, 135}, {160, 155}},
        {"single label over the knob moves left", {290, 150}, 290, 290, 80, 0, false, {200, 145}, {220, 155}},
        {"no room on the left keeps it", {150, 150}, 150, 150, 190, 0, false, {110, 145}, {110, 155}},
    };
    // Labels start 10 pixels right of the knob and a pair shares one left edge. At knob x 280 a
    // width of 60 would end at 350, so both move to 300 - 60 = 240, although the y text is just 30
    // wide.
    for (const Case& c : cases)
    {
        MvSliderLabelLayoutInput in;
        in.corners[0] = {100, 100};
        in.corners[1] = {300, 100};
        in.corners[2] = {300, 200};
        in.corners[3] = {100, 200};
        in.knob = c.knob;
        // The line's horizontal extent matters for a single x label: an extent of 0 centres it on
        // the knob at 150 - 5 = 145, while 100, more than the quarter of 50.25, keeps it above at
        // 135.
        in.xValueLine = {{c.xLineFrom, 100}, {c.xLineTo, 200}};
        in.xWidth = c.xWidth;
        in.yWidth = c.yWidth;
        // Without a y text, an x label pushed over the knob may move to its left: 290 - 10 - 80 =
        // 200. A width of 190 at knob 150 would give -50, outside the element, so 110 stays.
        in.hasYText = c.hasY;
        const MvSliderLabelLayout out = MvPlaceSliderLabels(in);
        EXPECT_FLOAT_EQ(out.xLabel.x, c.x.x) << c.name;
        EXPECT_FLOAT_EQ(out.xLabel.y, c.x.y) << c.name;
        EXPECT_FLOAT_EQ(out.yLabel.x, c.y.x) << c.name;
        EXPECT_FLOAT_EQ(out.yLabel.y, c.y.y) << c.name;
    }
}
