// The view's conversions, zooms and stored form, and the drawn link forms.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/widgets/facegraph/MvFaceGraphLinkPath.h"
#include "ui/widgets/facegraph/MvFaceGraphView.h"

using namespace KelbruEnt::Mien;

namespace {

TEST(FaceGraphView, ConversionsTruncateAndRoundTripAtZoomOne)
{
    MvFaceGraphView view;
    view.SetOrigin(-30, 40);
    for (MvPoint p : {MvPoint{0, 0}, MvPoint{17, 399}, MvPoint{-5, 3}})
    {
        const MvPoint g = view.ScreenToGraph(p);
        // At zoom 1 the scaling leaves no fraction, so the round trip is exact.
        EXPECT_EQ(view.GraphToScreen(g), p);
    }
    view.SetZoom(2.5f);
    // 3 x 2.5 = 7.5 is cut to 7 before the origin is added. Cutting the sum instead would turn
    // -22.5 into -22, not the expected -23.
    EXPECT_EQ(view.ScreenToGraph({3, 3}), (MvPoint{7 - 30, 7 + 40}));
    // 7 / 2.5 = 2.8 gives 2 and -7 / 2.5 = -2.8 gives -2; rounding down would give -3.
    EXPECT_EQ(view.GraphToScreen({-30 + 7, 40 - 7}), (MvPoint{2, -2}));  // toward zero
    // 14 / 2.5 = 5.6, cut to 5.
    EXPECT_EQ(view.GraphToScreenSize(14), 5);
    const MvRect r = view.GraphToScreenRect({-30, 40, 10, 10});
    EXPECT_EQ(r.x, 0);
    // The last unit inside the box is 9 from its origin and 9 / 2.5 = 3.6 becomes pixel 3;
    // counting both ends, 0 to 3 is 4 pixels.
    EXPECT_EQ(r.width, 4);  // corners (0, 0) and (3, 3)
}

TEST(FaceGraphView, WheelZoomKeepsTheCentreAndStopsAtTheLimits)
{
    const MvRect client{0, 0, 800, 600};
    MvFaceGraphView view;
    view.OnSize(800, 600);
    const MvPoint centre{400, 300};
    // Each step keeps the centre's graph point within the truncation of
    // one step (a pixel at the new zoom).
    auto step = [&](int direction) {
        const MvPoint before = view.ScreenToGraph(centre);
        const bool changed = view.ZoomAt(centre, 1.15f, direction, client);
        const MvPoint after = view.ScreenToGraph(centre);
        // The allowance grows with the zoom because one pixel then covers more graph units: 2 at
        // zoom 1.15, 51 at zoom 50.
        EXPECT_LE(std::abs(after.x - before.x), static_cast<int>(view.GetZoom()) + 1);
        EXPECT_LE(std::abs(after.y - before.y), static_cast<int>(view.GetZoom()) + 1);
        return changed;
    };
    int steps = 0;
    // A step that changes nothing returns false and ends the loop, so the step that is cut to the
    // limit still counts.
    while (step(-1))
        ++steps;
    EXPECT_FLOAT_EQ(view.GetZoom(), 50.0f);
    // 1.15 to the 27th is about 43.5 and to the 28th about 50.06, so the 28th step is the one held
    // at 50.
    EXPECT_EQ(steps, 28);
    while (step(1))
        ;
    EXPECT_FLOAT_EQ(view.GetZoom(), 0.5f);
    // The inverse must follow the zoom through the limit as well: 1 / 0.5 = 2.
    EXPECT_FLOAT_EQ(view.GetInverseZoom(), 2.0f);
    // Direction 0 is neither in nor out and reports no change.
    EXPECT_FALSE(view.ZoomAt(centre, 1.15f, 0, client));
}

TEST(FaceGraphView, ZoomToABandAddsAHundredthAndABandOfNoSizeZoomsToIt)
{
    const MvRect client{0, 0, 800, 600};
    MvFaceGraphView view;
    view.ZoomToGraphRect(MvRectFromCorners({0, 0}, {1600, 600}), client);
    // 1600 / 800 = 2 is the larger ratio, against 600 / 600 = 1; the hundredth comes on top.
    EXPECT_FLOAT_EQ(view.GetZoom(), 2.01f);
    EXPECT_EQ(view.GetViewRect().width, 1607);  // 800 x 2.01f, truncated
    // Half of 1607 is 803.5, and 800 - 803.5 = -3.5 is cut toward zero.
    EXPECT_EQ(view.GetViewRect().x, -3);        // 800 - 803.5, truncated
    view.ZoomToGraphRect(MvRectFromCorners({5, 5}, {5, 5}), client);
    // 0 / 800 leaves just the added hundredth. The lower limit of 0.5 that stops the wheel does
    // not apply to a band.
    EXPECT_FLOAT_EQ(view.GetZoom(), 0.01f);
}

TEST(FaceGraphView, ZoomToFitUsesTheLargerRatioAndRefusesTinyClients)
{
    MvFaceGraphView view;
    ASSERT_TRUE(view.ZoomToFit(MvRect{0, 0, 401, 101}, MvRect{0, 0, 400, 300}));
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.0f);  // 200 / 200 beats 50 / 150
    EXPECT_EQ(view.GetViewRect().x, 0);
    // The box's middle row, 50, less half the client height at zoom 1.
    EXPECT_EQ(view.GetViewRect().y, 50 - 150);
    EXPECT_FALSE(view.ZoomToFit(MvRect{0, 0, 401, 101}, MvRect{0, 0, 1, 300}));
    // A refused fit leaves the zoom of the earlier one in place.
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.0f);
}

TEST(FaceGraphView, StoredViewsThatCannotBeShownAreIgnored)
{
    // One stored view, with whether SetStored should take it.
    struct Case
    {
        const char* what;
        int32_t left, top, right, bottom;
        float zoom;
        bool taken;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each refused row breaks one rule. NaN compares false with everything, so a plain "zoom <= 0"
    // test would let it through. In the overflowing row right - left is 4294967295, which does not
    // fit an int32_t.
    const Case cases[] = {
        {"sound", -100, -50, 539, 429, 2.0f, true},
        {"zero zoom", 0, 0, 639, 479, 0.0f, false},
        {"negative zoom", 0, 0, 639, 479, -1.0f, false},
        {"nan zoom", 0, 0, 639, 479, nan, false},
        {"infinite zoom", 0, 0, 639, 479, inf, false},
        {"inverted x", 100, 0, 99, 479, 1.0f, false},
        {"inverted y", 0, 100, 639, 20, 1.0f, false},
        {"overflowing", INT32_MIN, 0, INT32_MAX, 10, 1.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new view for each row, so a refused row can be checked against the untouched default
        // rather than against the row before.
        MvFaceGraphView view;
        EXPECT_EQ(view.SetStored(c.left, c.top, c.right, c.bottom, c.zoom), c.taken);
        int32_t l, t, r, b;
        float z;
        view.GetStored(l, t, r, b, z);
        if (c.taken)
        {
            EXPECT_EQ(l, c.left);
            EXPECT_EQ(r, c.right);
            EXPECT_EQ(b, c.bottom);
            EXPECT_FLOAT_EQ(z, c.zoom);
        }
        else
        {
            // The default view runs from 0 to 639 and 0 to 479, 640 by 480 units at zoom 1; no
            // part of a refused view may leak into it.
            EXPECT_EQ(l, 0);
            EXPECT_EQ(t, 0);
            EXPECT_EQ(r, 639);
            EXPECT_EQ(b, 479);
            EXPECT_FLOAT_EQ(z, 1.0f);
        }
    }
}

TEST(FaceGraphLinkPath, FormsFollowTheSwitchZoomAndDirection)
{
    struct Case
    {
        const char* what;
        MvPoint output, input;
        bool bezier;
        float zoom;
        MvFaceGraphLinkPath::Form form;
        size_t points;
    };
    // The zoom outranks the switch: at 30 a link is straight although curves are on. With curves
    // off, the ends decide: an input right of the output gives an elbow, one left of it a detour.
    const Case cases[] = {
        {"bezier", {100, 50}, {300, 150}, true, 1.0f, MvFaceGraphLinkPath::Bezier, 30},
        {"straight when far out", {100, 50}, {300, 150}, true, 30.0f, MvFaceGraphLinkPath::Straight, 2},
        {"elbow forward", {100, 50}, {300, 150}, false, 1.0f, MvFaceGraphLinkPath::Elbow, 4},
        {"detour backwards", {300, 50}, {100, 150}, false, 1.0f, MvFaceGraphLinkPath::Detour, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const MvFaceGraphLinkPath path = MvMakeFaceGraphLinkPath(c.output, c.input, c.bezier, c.zoom, 1.0f / c.zoom);
        EXPECT_EQ(path.form, c.form);
        ASSERT_EQ(path.points.size(), c.points);
        // Points run against the link, from the input back to the output, and the arrow's tip sits
        // on the input.
        EXPECT_EQ(path.points.front(), c.input);
        EXPECT_EQ(path.points.back(), c.output);
        EXPECT_EQ(path.arrow[0], c.input);
    }
    const MvFaceGraphLinkPath elbow = MvMakeFaceGraphLinkPath({100, 50}, {300, 150}, false, 1.0f, 1.0f);
    // The upright part stands midway between the ends, (100 + 300) / 2 = 200.
    EXPECT_EQ(elbow.points[1], (MvPoint{200, 150}));
    EXPECT_EQ(elbow.points[2], (MvPoint{200, 50}));
    // The arrowhead points back along the first segment: 30 long, 20 wide.
    EXPECT_EQ(elbow.arrow[1], (MvPoint{270, 140}));
    EXPECT_EQ(elbow.arrow[2], (MvPoint{270, 160}));
    const MvFaceGraphLinkPath detour = MvMakeFaceGraphLinkPath({300, 50}, {100, 150}, false, 1.0f, 1.0f);
    // The detour steps 24 past each end, left of the input and right of the output, and crosses at
    // the middle height, (50 + 150) / 2 = 100.
    EXPECT_EQ(detour.points[1], (MvPoint{100 - 24, 150}));
    EXPECT_EQ(detour.points[2], (MvPoint{100 - 24, 100}));
    EXPECT_EQ(detour.points[3], (MvPoint{300 + 24, 100}));
    // Straight: the arrow lies along the line.
    const MvFaceGraphLinkPath straight = MvMakeFaceGraphLinkPath({0, 100}, {300, 100}, true, 40.0f, 1.0f);
    // 300 - 30 = 270: with an inverse zoom of 1 the arrow keeps its length of 30, although the
    // zoom passed beside it is 40.
    EXPECT_EQ(straight.arrow[1].x, 270);
    EXPECT_EQ(straight.arrow[2].x, 270);
}

TEST(FaceGraphLinkPath, EndsOnTopOfEachOtherStillGetAnArrow)
{
    // A link of length zero has no direction to lay the arrow along. It falls back to pointing
    // left, with its back corners at 50 + 30 and 50 plus or minus 10.
    const MvFaceGraphLinkPath path = MvMakeFaceGraphLinkPath({50, 50}, {50, 50}, true, 1.0f, 1.0f);
    EXPECT_EQ(path.arrow[1], (MvPoint{80, 60}));
    EXPECT_EQ(path.arrow[2], (MvPoint{80, 40}));
}

}  // namespace
