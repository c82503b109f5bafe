// Element geometry: fractions to pixels, snapping, the turn, the ten
// handles, hit codes, and the move, rotate and resize drags.

#include <gtest/gtest.h>

#include <cmath>

#include "workspace/MvWorkspaceElementSlider.h"
#include "workspace/MvWorkspaceElementViewport.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;

// A plain element (the viewport kind adds only a camera name).
using Element = MvWorkspaceElementViewport;

// Gives an element with exact fractions, since both setters run with snapping off. Pixels are the
// rectangle's origin plus the fraction times its size: in the default rectangle a centre of 0.5,
// 0.5 lies at 500, 250.
Element Placed(float x, float y, float w, float h, MvRect rect = MvRect{0, 0, 1000, 500})
{
    Element element;
    element.SetWorkspaceRect(rect);
    element.SetPosition(x, y, kMvNoSnap);
    element.SetSize(w, h, kMvNoSnap, kMvNoSnap);
    return element;
}

// The left button counts as held for every type but LeftUp, so a Motion made here continues a drag
// that a LeftDown began.
MvWorkspaceMouseEvent Mouse(MvWorkspaceMouseEvent::Type type, int32_t x, int32_t y)
{
    MvWorkspaceMouseEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.leftIsDown = type != MvWorkspaceMouseEvent::LeftUp;
    return event;
}

void ExpectPoint(const MvPoint& point, int32_t x, int32_t y)
{
    EXPECT_EQ(point.x, x);
    EXPECT_EQ(point.y, y);
}

// Half of 0.5 is 250 pixels across and 125 down, which puts the corners at 250 and 750 by 125 and
// 375. The rotate handle stands 15 pixels beyond the top one, at y 110.
TEST(WorkspaceElement, HandlesOfAnUnturnedElement)
{
    const Element element = Placed(0.5f, 0.5f, 0.5f, 0.5f);
    const struct
    {
        MvWorkspaceHandle handle;
        int32_t x;
        int32_t y;
    } rows[] = {{WH_Centre, 500, 250},      {WH_TopLeft, 250, 125},  {WH_TopRight, 750, 125},
                {WH_BottomRight, 750, 375}, {WH_BottomLeft, 250, 375}, {WH_Top, 500, 125},
                {WH_Bottom, 500, 375},      {WH_Right, 750, 250},    {WH_Left, 250, 250},
                {WH_Rotate, 500, 110}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.handle);
        ExpectPoint(element.GetHandlePoint(row.handle), row.x, row.y);
    }
}

TEST(WorkspaceElement, SnappingCutsToWholePercentThenToTheStep)
{
    Element element = Placed(0.5f, 0.5f, 0.1f, 0.1f);
    // 0.537 is cut to 53 percent and then down to the next multiple of 5, giving 50 percent;
    // rounding to the nearest step would have given 55.
    element.SetPosition(0.537f, 0.5f, 5);
    EXPECT_FLOAT_EQ(element.GetPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(element.GetPosition().y, 0.5f);
    element.SetPosition(0.537f, 0.5f, kMvNoSnap);
    EXPECT_FLOAT_EQ(element.GetPosition().x, 0.537f);
    // Width and height have their own steps: 23 percent becomes 20 with a step of 10 and stays 23
    // with a step of 1.
    element.SetSize(0.237f, 0.237f, 10, 1);
    EXPECT_FLOAT_EQ(element.GetSize().x, 0.2f);
    EXPECT_FLOAT_EQ(element.GetSize().y, 0.23f);
    // Toward zero for negative sizes too.
    element.SetSize(-0.237f, 0.1f, 10, kMvNoSnap);
    EXPECT_FLOAT_EQ(element.GetSize().x, -0.2f);
    // Angles are in degrees and are cut the same way, 47.9 to 47 and then to 45. The negative
    // angle mirrors this, where rounding down would give -60.
    element.SetRotation(47.9f, 15);
    EXPECT_FLOAT_EQ(element.GetRotation(), 45.0f);
    element.SetRotation(-47.9f, 15);
    EXPECT_FLOAT_EQ(element.GetRotation(), -45.0f);
}

TEST(WorkspaceElement, TheTurnIsAppliedInFractionSpace)
{
    // The rectangle is square, so a length in fractions covers the same number of pixels across
    // and down, and the turn can be read directly from the pixel distances.
    Element element = Placed(0.5f, 0.5f, 0.2f, 0.2f, MvRect{0, 0, 1000, 1000});
    element.SetRotation(90.0f, kMvNoSnap);
    // The top handle turns to the right of the centre on screen... with
    // sin(-r) the turn is clockwise in y-down pixels.
    const MvPoint top = element.GetHandlePoint(WH_Top);
    // The unturned top is 0.1 above the centre, at 0.5, 0.4. A turn of 90 carries that offset to
    // 0.1 left of the centre, which is pixel 400, 500. The drag test below relies on the same
    // direction when a mouse to the right gives 270.
    const MvPoint centre = element.GetHandlePoint(WH_Centre);
    EXPECT_EQ(centre.x, 500);
    EXPECT_NEAR(top.x, 400, 1);
    EXPECT_NEAR(top.y, 500, 1);
    // Back from the screen to the element's frame lands on the unturned top.
    const MvWorkspaceFraction local = element.ScreenToLocal(top);
    // The handle point is in whole pixels, so the way back can be off by a pixel or so; 0.002 is
    // two pixels of 1000.
    EXPECT_NEAR(local.x, 0.5f, 0.002f);
    EXPECT_NEAR(local.y, 0.4f, 0.002f);
}

// In edit mode the handles are small boxes around their points, not whole edges. The corner at
// 250, 125 is still hit 5 pixels away at x 255, but x 256 is already plain inside. Outside edit
// mode the handles are ignored, so the same points give inside or outside. This element does not
// answer at its rotate handle, so 500, 110 is outside.
TEST(WorkspaceElement, HitCodesInAndOutOfEditMode)
{
    Element element = Placed(0.5f, 0.5f, 0.5f, 0.5f);
    const struct
    {
        int32_t x;
        int32_t y;
        bool edit;
        MvWorkspaceHitCode code;
    } rows[] = {{500, 125, true, WHC_TopEdge},          {500, 375, true, WHC_BottomEdge},
                {750, 250, true, WHC_RightEdge},        {250, 250, true, WHC_LeftEdge},
                {750, 125, true, WHC_TopRightCorner},   {750, 375, true, WHC_BottomRightCorner},
                {255, 130, true, WHC_TopLeftCorner},    {256, 130, true, WHC_Inside},
                {250, 375, true, WHC_BottomLeftCorner}, {500, 110, true, WHC_Outside},
                {500, 250, true, WHC_CentreHandle},     {500, 250, false, WHC_Inside},
                {500, 125, false, WHC_Inside},          {100, 100, false, WHC_Outside},
                {751, 250, false, WHC_Outside}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y) + (row.edit ? " edit" : ""));
        EXPECT_EQ(element.HitTest(MvPoint{row.x, row.y}, row.edit), row.code);
    }

    // A slider is rotatable: its rotate handle is hit in edit mode.
    MvWorkspaceElementSlider slider;
    // No position is set: the expected hit at 500, 110 relies on a new slider being centred at
    // 0.5, 0.5.
    slider.SetWorkspaceRect(MvRect{0, 0, 1000, 500});
    slider.SetSize(0.5f, 0.5f, kMvNoSnap, kMvNoSnap);
    EXPECT_EQ(slider.HitTest(MvPoint{500, 110}, true), WHC_RotateHandle);
}

// Negative sizes swap left with right and top with bottom, but the covered area is still x 250 to
// 750 and y 125 to 375. The hit test must therefore not assume that the left handle has the
// smaller x.
TEST(WorkspaceElement, AMirroredElementIsStillHitInside)
{
    Element element = Placed(0.5f, 0.5f, -0.5f, -0.5f);
    EXPECT_EQ(element.HitTest(MvPoint{300, 200}, false), WHC_Inside);
    EXPECT_EQ(element.HitTest(MvPoint{800, 200}, false), WHC_Outside);
}

TEST(WorkspaceElement, DraggingTheRightEdgeWidensAndKeepsTheLeftEdge)
{
    Element element = Placed(0.5f, 0.5f, 0.5f, 0.5f);
    MvWorkspaceRefreshFlags flags = 0;
    ASSERT_TRUE(element.OnMouse(Mouse(MvWorkspaceMouseEvent::LeftDown, 750, 250), flags, true));
    EXPECT_EQ(element.GetDragState(), MvWorkspaceDrag::ResizeRight);
    // The press only picks the handle; the element has not changed yet, so no redraw is asked for.
    EXPECT_EQ(flags, 0);
    EXPECT_TRUE(element.OnMouse(Mouse(MvWorkspaceMouseEvent::Motion, 850, 250), flags, true));
    EXPECT_EQ(flags, WRF_Redraw | WRF_GeometryChanged);
    // The mouse went 100 of 1000 pixels, so the width grows by 0.1 to 0.6. With the left edge held
    // at 0.25 the centre has to move by half of that, to 0.55.
    EXPECT_NEAR(element.GetSize().x, 0.6f, 1e-5f);
    EXPECT_NEAR(element.GetPosition().x, 0.55f, 1e-5f);
    EXPECT_FLOAT_EQ(element.GetSize().y, 0.5f);
    EXPECT_EQ(element.GetHandlePoint(WH_Left).x, 250);
    flags = 0;
    // The release is reported as not consumed, yet it still sets the flags and ends the drag, so a
    // caller has to look at the flags even when the result is false.
    EXPECT_FALSE(element.OnMouse(Mouse(MvWorkspaceMouseEvent::LeftUp, 850, 250), flags, true));
    EXPECT_EQ(flags, WRF_Redraw | WRF_GeometryChanged);
    EXPECT_EQ(element.GetDragState(), MvWorkspaceDrag::None);
}

TEST(WorkspaceElement, DraggingACornerPastTheOppositeOneMirrors)
{
    Element element = Placed(0.5f, 0.5f, 0.2f, 0.2f, MvRect{0, 0, 1000, 1000});
    MvWorkspaceRefreshFlags flags = 0;
    ASSERT_TRUE(element.OnMouse(Mouse(MvWorkspaceMouseEvent::LeftDown, 400, 400), flags, true));
    EXPECT_EQ(element.GetDragState(), MvWorkspaceDrag::ResizeTopLeft);
    element.OnMouse(Mouse(MvWorkspaceMouseEvent::Motion, 700, 650), flags, true);
    // The fixed corner is at 600, 600 and the dragged one ends at 700, 650. The size is fixed
    // minus dragged, -100 by -50 pixels, and the centre lies midway at 0.65, 0.625.
    EXPECT_NEAR(element.GetSize().x, -0.1f, 1e-5f);
    EXPECT_NEAR(element.GetSize().y, -0.05f, 1e-5f);
    // The bottom-right corner stayed where it was.
    EXPECT_NEAR(element.GetPosition().x + element.GetSize().x / 2.0f, 0.6f, 1e-5f);
    EXPECT_NEAR(element.GetPosition().y + element.GetSize().y / 2.0f, 0.6f, 1e-5f);
    // The mirrored element now covers x 600 to 700 and y 600 to 650, so this point is inside.
    EXPECT_EQ(element.HitTest(MvPoint{620, 620}, false), WHC_Inside);
}

TEST(WorkspaceElement, MovingAndRotatingFollowTheMouse)
{
    Element element = Placed(0.5f, 0.5f, 0.2f, 0.2f, MvRect{0, 0, 1000, 1000});
    MvWorkspaceRefreshFlags flags = 0;
    // The press is 2 pixels off the centre both ways but still within the centre handle. The move
    // then puts the centre exactly under the mouse, without keeping that offset.
    ASSERT_TRUE(element.OnMouse(Mouse(MvWorkspaceMouseEvent::LeftDown, 502, 498), flags, true));
    EXPECT_EQ(element.GetDragState(), MvWorkspaceDrag::Move);
    element.OnMouse(Mouse(MvWorkspaceMouseEvent::Motion, 250, 750), flags, true);
    EXPECT_FLOAT_EQ(element.GetPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(element.GetPosition().y, 0.75f);
    element.OnMouse(Mouse(MvWorkspaceMouseEvent::LeftUp, 250, 750), flags, true);

    const MvPoint rotate = element.GetHandlePoint(WH_Rotate);
    // The centre is at y 750 and half the height is 100 pixels, so the top is at 650 and the
    // rotate handle 15 pixels above it.
    ExpectPoint(rotate, 250, 635);
    ASSERT_TRUE(element.OnMouse(Mouse(MvWorkspaceMouseEvent::LeftDown, rotate.x, rotate.y), flags, true));
    EXPECT_EQ(element.GetDragState(), MvWorkspaceDrag::Rotate);
    // Straight right of the centre: a quarter turn.
    element.OnMouse(Mouse(MvWorkspaceMouseEvent::Motion, 400, 750), flags, true);
    EXPECT_NEAR(element.GetRotation(), 270.0f, 1e-3f);
    // On the centre: no turn to take.
    element.OnMouse(Mouse(MvWorkspaceMouseEvent::Motion, 250, 750), flags, true);
    EXPECT_NEAR(element.GetRotation(), 270.0f, 1e-3f);
    // Straight up: no turn.
    element.OnMouse(Mouse(MvWorkspaceMouseEvent::Motion, 250, 500), flags, true);
    EXPECT_NEAR(element.GetRotation(), 0.0f, 1e-3f);
}

TEST(WorkspaceElement, OutsideEditModeTheMouseChangesNothing)
{
    Element element = Placed(0.5f, 0.5f, 0.5f, 0.5f);
    MvWorkspaceRefreshFlags flags = 0;
    // The point is the right edge handle, where a press in edit mode would start a resize.
    for (auto type : {MvWorkspaceMouseEvent::LeftDown, MvWorkspaceMouseEvent::Motion, MvWorkspaceMouseEvent::LeftUp,
                      MvWorkspaceMouseEvent::Other})
        EXPECT_FALSE(element.OnMouse(Mouse(type, 750, 250), flags, false));
    EXPECT_EQ(flags, 0);
    EXPECT_FLOAT_EQ(element.GetSize().x, 0.5f);
    // A press on no handle starts nothing; motion is still consumed.
    EXPECT_FALSE(element.OnMouse(Mouse(MvWorkspaceMouseEvent::LeftDown, 10, 10), flags, true));
    EXPECT_TRUE(element.OnMouse(Mouse(MvWorkspaceMouseEvent::Motion, 20, 20), flags, true));
    EXPECT_EQ(flags, 0);
}

TEST(WorkspaceElement, AZeroSizeElementAndAnEmptyRectangleStayFinite)
{
    // With no height there is no direction from the centre to the top, so the rotate handle cannot
    // be set 15 pixels further out and falls on the same point.
    Element element = Placed(0.5f, 0.5f, 0.0f, 0.0f);
    // Every handle on the centre; the rotate handle is the top handle.
    for (int handle = 0; handle < WH_Count; ++handle)
        ExpectPoint(element.GetHandlePoint(static_cast<MvWorkspaceHandle>(handle)), 500, 250);
    EXPECT_EQ(element.HitTest(MvPoint{500, 250}, false), WHC_Inside);
    // All handles share this point, so the answer shows the order of the checks: HitTest comes to
    // the top edge before the centre, while a press tries the centre first.
    EXPECT_EQ(element.HitTest(MvPoint{500, 250}, true), WHC_TopEdge);
    MvWorkspaceRefreshFlags flags = 0;
    // The press takes the centre handle first: a move.
    ASSERT_TRUE(element.OnMouse(Mouse(MvWorkspaceMouseEvent::LeftDown, 500, 250), flags, true));
    EXPECT_EQ(element.GetDragState(), MvWorkspaceDrag::Move);

    // An empty rectangle gives no size to divide pixels by when the mouse is turned into
    // fractions. The drag must still leave finite numbers, as an infinity or NaN would stay in the
    // element's position or size.
    Element unplaced = Placed(0.5f, 0.5f, 0.2f, 0.2f, MvRect{0, 0, 0, 0});
    EXPECT_EQ(unplaced.HitTest(MvPoint{3, 3}, false), WHC_Inside);
    ASSERT_TRUE(unplaced.OnMouse(Mouse(MvWorkspaceMouseEvent::LeftDown, 0, 0), flags, true));
    unplaced.OnMouse(Mouse(MvWorkspaceMouseEvent::Motion, 40, 40), flags, true);
    EXPECT_TRUE(std::isfinite(unplaced.GetPosition().x));
    EXPECT_TRUE(std::isfinite(unplaced.GetSize().x));
}

TEST(WorkspaceElement, DrawInfoCarriesTheGeometryAndTheSelectionColour)
{
    Element element = Placed(0.5f, 0.5f, 0.5f, 0.5f);
    MvWorkspaceElementDrawInfo info;
    element.GetDrawInfo(info);
    // The points begin at the top-left corner, and index 7 is the middle of the left edge.
    ExpectPoint(info.points[0], 250, 125);
    ExpectPoint(info.points[7], 250, 250);
    ExpectPoint(info.rotateHandle, 500, 110);
    EXPECT_EQ(info.outlineColour, MvRgbaColour(255, 255, 255));
    element.SetSelected(true);
    // The info is a filled-in copy, so it is fetched again after the selection changes.
    element.GetDrawInfo(info);
    EXPECT_EQ(info.outlineColour, MvRgbaColour(0, 0, 255));
    EXPECT_EQ(info.handleColour, MvRgbaColour(0, 255, 0));
    EXPECT_TRUE(info.selected);
}

}  // namespace
}  // namespace MvTesting
