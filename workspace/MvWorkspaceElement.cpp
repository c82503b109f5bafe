/*
 * Places a turned rectangle inside a pixel rectangle and lets the mouse edit it. Position and size
 * are fractions of the workspace rectangle; the handle points are pixels derived from them, so the
 * geometry setters end in UpdateGeometry, and hit tests, drags and drawing use the stored points.
 * In edit mode a left press picks a handle and fixes the drag kind, motion with the button down
 * applies it, and the release ends it. LocalToScreen turns by the negative angle and
 * ScreenToLocalAbout by the positive one, so one reverses the other up to whole pixels.
 */
#include "workspace/MvWorkspaceElement.h"

#include <cmath>

MV_NAMESPACE_BEGIN

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.2957763671875f;
// How far the rotate handle lies beyond the top handle, in pixels.
constexpr float kRotateHandleDistance = 15.0f;
// A handle is within reach this many pixels each way.
constexpr int32_t kHandleReach = 5;

// Accepts the bounds in either order, because a resize past the opposite edge makes a size
// negative and swaps them.
bool Between(float value, float a, float b)
{
    return (a <= value && value <= b) || (b <= value && value <= a);
}

// A corner counts as one horizontal and one vertical side, so Resize changes both sizes for it.
bool IsRightSide(MvWorkspaceDrag drag)
{
    return drag == MvWorkspaceDrag::ResizeRight || drag == MvWorkspaceDrag::ResizeTopRight ||
           drag == MvWorkspaceDrag::ResizeBottomRight;
}

bool IsLeftSide(MvWorkspaceDrag drag)
{
    return drag == MvWorkspaceDrag::ResizeLeft || drag == MvWorkspaceDrag::ResizeTopLeft ||
           drag == MvWorkspaceDrag::ResizeBottomLeft;
}

bool IsTopSide(MvWorkspaceDrag drag)
{
    return drag == MvWorkspaceDrag::ResizeTop || drag == MvWorkspaceDrag::ResizeTopLeft ||
           drag == MvWorkspaceDrag::ResizeTopRight;
}

bool IsBottomSide(MvWorkspaceDrag drag)
{
    return drag == MvWorkspaceDrag::ResizeBottom || drag == MvWorkspaceDrag::ResizeBottomLeft ||
           drag == MvWorkspaceDrag::ResizeBottomRight;
}

}  // namespace

float MvWorkspaceElement::SnapFraction(float value, int32_t step)
{
    // A step of 0 also means no snapping; it would divide by zero below.
    if (step == kMvNoSnap || step == 0)
        return value;
    // With step 5, 0.478 becomes 47 percent, then 45, and returns 0.45; -0.478 returns -0.45.
    const int32_t percent = static_cast<int32_t>(value * 100.0f);
    return static_cast<float>(step * (percent / step)) / 100.0f;
}

void MvWorkspaceElement::SetWorkspaceRect(const MvRect& rect)
{
    m_rect = rect;
    UpdateGeometry();
}

void MvWorkspaceElement::SetPosition(const MvWorkspaceFraction& position, int32_t snap)
{
    SetPosition(position.x, position.y, snap);
}

void MvWorkspaceElement::SetPosition(float x, float y, int32_t snap)
{
    // The centre is what snaps, so the edges need not lie on the grid.
    m_position.x = SnapFraction(x, snap);
    m_position.y = SnapFraction(y, snap);
    UpdateGeometry();
}

void MvWorkspaceElement::SetSize(const MvWorkspaceFraction& size, int32_t snapX, int32_t snapY)
{
    SetSize(size.x, size.y, snapX, snapY);
}

void MvWorkspaceElement::SetSize(float width, float height, int32_t snapX, int32_t snapY)
{
    m_size.x = SnapFraction(width, snapX);
    m_size.y = SnapFraction(height, snapY);
    UpdateGeometry();
}

void MvWorkspaceElement::SetRotation(float degrees, int32_t snap)
{
    // Whole degrees are cut toward zero to a multiple of the step: 50 with step 15 gives 45.
    if (snap != kMvNoSnap && snap != 0)
        degrees = static_cast<float>(snap * (static_cast<int32_t>(degrees) / snap));
    m_rotation = degrees;
    const float r = degrees * kDegreesToRadians;
    m_sinNeg = std::sin(-r);
    m_cosNeg = std::cos(-r);
    m_sinPos = std::sin(r);
    m_cosPos = std::cos(r);
    UpdateGeometry();
}

MvPoint MvWorkspaceElement::LocalToScreen(float dx, float dy) const
{
    // The offset is turned while still in fractions and scaled afterwards, so lengths change with
    // the angle when the rectangle is not square. In a 200 by 100 rectangle, an offset of (0.25,
    // 0) reaches 50 pixels right at 0 degrees, but about 25 pixels up at 90. Positive angles thus
    // turn counter-clockwise on screen.
    const float x = m_position.x + (m_cosNeg * dx - m_sinNeg * dy);
    const float y = m_position.y + (m_sinNeg * dx + m_cosNeg * dy);
    MvPoint point;
    point.x = static_cast<int32_t>(static_cast<float>(m_rect.x) + static_cast<float>(m_rect.width) * x);
    point.y = static_cast<int32_t>(static_cast<float>(m_rect.y) + static_cast<float>(m_rect.height) * y);
    return point;
}

MvWorkspaceFraction MvWorkspaceElement::ScreenToLocalAbout(const MvPoint& point,
                                                           const MvWorkspaceFraction& centre) const
{
    // A rectangle without area has no fractions: the point stays at the centre.
    if (m_rect.width == 0 || m_rect.height == 0)
        return centre;
    const float fx = static_cast<float>(point.x - m_rect.x) / static_cast<float>(m_rect.width) - centre.x;
    const float fy = static_cast<float>(point.y - m_rect.y) / static_cast<float>(m_rect.height) - centre.y;
    return MvWorkspaceFraction{centre.x + (m_cosPos * fx - m_sinPos * fy), centre.y + (m_sinPos * fx + m_cosPos * fy)};
}

MvWorkspaceFraction MvWorkspaceElement::ScreenToLocal(const MvPoint& point) const
{
    return ScreenToLocalAbout(point, m_position);
}

void MvWorkspaceElement::UpdateGeometry()
{
    const float a = m_size.x / 2.0f;
    const float b = m_size.y / 2.0f;
    m_handles[WH_Centre] = LocalToScreen(0.0f, 0.0f);
    m_handles[WH_TopLeft] = LocalToScreen(-a, -b);
    m_handles[WH_TopRight] = LocalToScreen(a, -b);
    m_handles[WH_BottomRight] = LocalToScreen(a, b);
    m_handles[WH_BottomLeft] = LocalToScreen(-a, b);
    m_handles[WH_Left] = LocalToScreen(-a, 0.0f);
    m_handles[WH_Right] = LocalToScreen(a, 0.0f);
    m_handles[WH_Top] = LocalToScreen(0.0f, -b);
    m_handles[WH_Bottom] = LocalToScreen(0.0f, b);

    // The rotate handle continues the line from the centre through the top handle, measured in
    // pixels. Centre (100, 50) and top (100, 40) put it at (100, 25). When both fall on the same
    // pixel there is no direction, and it stays on the top handle.
    const MvPoint& centre = m_handles[WH_Centre];
    const MvPoint& top = m_handles[WH_Top];
    const float dx = static_cast<float>(top.x - centre.x);
    const float dy = static_cast<float>(top.y - centre.y);
    const float length = std::sqrt(dx * dx + dy * dy);
    MvPoint rotate = top;
    if (length > 0.0f)
    {
        rotate.x = static_cast<int32_t>(static_cast<float>(top.x) + dx / length * kRotateHandleDistance);
        rotate.y = static_cast<int32_t>(static_cast<float>(top.y) + dy / length * kRotateHandleDistance);
    }
    m_handles[WH_Rotate] = rotate;
}

bool MvWorkspaceElement::IsNearPoint(const MvPoint& handle, int32_t x, int32_t y) const
{
    // The reach is a square, borders included: a handle at x 100 answers from 95 to 105.
    return handle.x - kHandleReach <= x && x <= handle.x + kHandleReach && handle.y - kHandleReach <= y &&
           y <= handle.y + kHandleReach;
}

MvWorkspaceHitCode MvWorkspaceElement::HitTest(const MvPoint& point, bool editMode) const
{
    if (editMode)
    {
        static constexpr struct
        {
            MvWorkspaceHandle handle;
            MvWorkspaceHitCode code;
        } kOrder[] = {{WH_Top, WHC_TopEdge},
                      {WH_Bottom, WHC_BottomEdge},
                      {WH_Right, WHC_RightEdge},
                      {WH_Left, WHC_LeftEdge},
                      {WH_TopRight, WHC_TopRightCorner},
                      {WH_BottomRight, WHC_BottomRightCorner},
                      {WH_TopLeft, WHC_TopLeftCorner},
                      {WH_BottomLeft, WHC_BottomLeftCorner}};
        // Handles of a small element can overlap; the first match in this order is the answer.
        // They are tested before the interior, which would otherwise hide their inner halves.
        for (const auto& entry : kOrder)
            if (IsNearPoint(m_handles[entry.handle], point.x, point.y))
                return entry.code;
        if (m_rotatable && IsNearPoint(m_handles[WH_Rotate], point.x, point.y))
            return WHC_RotateHandle;
        if (IsNearPoint(m_handles[WH_Centre], point.x, point.y))
            return WHC_CentreHandle;
    }
    // Turning the point back about the centre lets a plain upright box test serve a rotated
    // element.
    const MvWorkspaceFraction local = ScreenToLocal(point);
    const float a = m_size.x / 2.0f;
    const float b = m_size.y / 2.0f;
    if (Between(local.x, m_position.x - a, m_position.x + a) && Between(local.y, m_position.y - b, m_position.y + b))
        return WHC_Inside;
    return WHC_Outside;
}

MvWorkspaceDrag MvWorkspaceElement::DragAt(int32_t x, int32_t y) const
{
    static constexpr struct
    {
        MvWorkspaceHandle handle;
        MvWorkspaceDrag drag;
    } kOrder[] = {{WH_Centre, MvWorkspaceDrag::Move},
                  {WH_Rotate, MvWorkspaceDrag::Rotate},
                  {WH_Top, MvWorkspaceDrag::ResizeTop},
                  {WH_Bottom, MvWorkspaceDrag::ResizeBottom},
                  {WH_Right, MvWorkspaceDrag::ResizeRight},
                  {WH_Left, MvWorkspaceDrag::ResizeLeft},
                  {WH_TopRight, MvWorkspaceDrag::ResizeTopRight},
                  {WH_BottomRight, MvWorkspaceDrag::ResizeBottomRight},
                  {WH_TopLeft, MvWorkspaceDrag::ResizeTopLeft},
                  {WH_BottomLeft, MvWorkspaceDrag::ResizeBottomLeft}};
    // The centre comes first, so an element small enough for its handles to overlap can still be
    // moved.
    for (const auto& entry : kOrder)
        if (IsNearPoint(m_handles[entry.handle], x, y))
            return entry.drag;
    return MvWorkspaceDrag::None;
}

bool MvWorkspaceElement::OnMouse(const MvWorkspaceMouseEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode)
{
    if (!editMode)
        return false;
    const MvPoint mouse{event.x, event.y};
    switch (event.type)
    {
    case MvWorkspaceMouseEvent::LeftDown:
        m_drag = DragAt(event.x, event.y);
        // Resize computes from the state at the press, not from the last motion, so rounding does
        // not build up. Move and rotate follow the mouse position directly and need no start
        // values.
        if (m_drag != MvWorkspaceDrag::None && m_drag != MvWorkspaceDrag::Move && m_drag != MvWorkspaceDrag::Rotate)
        {
            m_dragStartPosition = m_position;
            m_dragStartSize = m_size;
        }
        return m_drag != MvWorkspaceDrag::None;
    case MvWorkspaceMouseEvent::Motion:
        if (!event.leftIsDown)
            return false;
        // The button is held but no handle was grabbed: the motion is consumed without a change or
        // a refresh.
        if (m_drag == MvWorkspaceDrag::None)
            return true;
        if (m_drag == MvWorkspaceDrag::Move)
        {
            // Without area the pixel position has no fraction, and the division would fail; the
            // element stays where it is.
            if (m_rect.width != 0 && m_rect.height != 0)
                SetPosition(static_cast<float>(event.x - m_rect.x) / static_cast<float>(m_rect.width),
                            static_cast<float>(event.y - m_rect.y) / static_cast<float>(m_rect.height), kMvNoSnap);
        }
        else if (m_drag == MvWorkspaceDrag::Rotate)
            Rotate(mouse);
        else
            Resize(mouse);
        flags |= WRF_Redraw | WRF_GeometryChanged;
        return true;
    case MvWorkspaceMouseEvent::LeftUp:
        if (m_drag != MvWorkspaceDrag::None)
        {
            UpdateGeometry();
            flags |= WRF_Redraw | WRF_GeometryChanged;
            m_drag = MvWorkspaceDrag::None;
        }
        // The release is not reported as consumed, even after a drag; the flags carry the refresh
        // request.
        return false;
    default:
        return false;
    }
}

// Finds the angle that points the top handle at the mouse, measured from straight up, between -90
// and 270 degrees. For positive sizes, a mouse straight above gives 0; one straight to the right
// divides by zero to infinity, whose arctangent is 90, and the added 180 makes 270. The size signs
// keep this true for a flipped element.
void MvWorkspaceElement::Rotate(const MvPoint& mouse)
{
    const float sx = m_size.x < 0.0f ? -1.0f : 1.0f;
    const float sy = m_size.y < 0.0f ? -1.0f : 1.0f;
    const MvPoint& centre = m_handles[WH_Centre];
    const float dx = static_cast<float>(mouse.x - centre.x) * sx;
    const float dy = static_cast<float>(mouse.y - centre.y) * sy;
    // On the centre itself there is no direction, and 0 / 0 would store a NaN rotation.
    if (dx == 0.0f && dy == 0.0f)
        return;
    float angle = sx * sy * std::atan(dx / dy) * kRadiansToDegrees;
    if (dy >= 0.0f)
        angle += 180.0f;
    SetRotation(angle, kMvNoSnap);
}

void MvWorkspaceElement::Resize(const MvPoint& mouse)
{
    // The start centre is used because m_position shifts during the drag; measuring from it would
    // feed each step into the next.
    const MvWorkspaceFraction local = ScreenToLocalAbout(mouse, m_dragStartPosition);
    const float x0 = m_dragStartPosition.x;
    const float y0 = m_dragStartPosition.y;
    const float w0 = m_dragStartSize.x;
    const float h0 = m_dragStartSize.y;
    float width = w0;
    float height = h0;
    float sx = 0.0f;
    float sy = 0.0f;
    if (IsRightSide(m_drag))
    {
        // The width runs from the fixed left edge to the mouse. With centre 0.5 and width 0.2, a
        // mouse at 0.7 gives 0.3; a mouse at 0.3, past the left edge at 0.4, gives -0.1.
        width = local.x - (x0 - w0 / 2.0f);
        sx = 1.0f;
    }
    else if (IsLeftSide(m_drag))
    {
        width = (x0 + w0 / 2.0f) - local.x;
        sx = -1.0f;
    }
    if (IsBottomSide(m_drag))
    {
        height = local.y - (y0 - h0 / 2.0f);
        sy = 1.0f;
    }
    else if (IsTopSide(m_drag))
    {
        height = (y0 + h0 / 2.0f) - local.y;
        sy = -1.0f;
    }
    SetSize(width, height, kMvNoSnap, kMvNoSnap);
    const float dw = width - w0;
    const float dh = height - h0;
    // The centre moves by half the growth, turned into the workspace's frame, so the opposite edge
    // stays put. Growing from 0.2 to 0.3 on the right moves it from 0.5 to 0.55, and the left edge
    // remains at 0.4.
    m_position.x = x0 + m_cosNeg * sx * dw / 2.0f - m_sinNeg * sy * dh / 2.0f;
    m_position.y = y0 + m_sinNeg * sx * dw / 2.0f + m_cosNeg * sy * dh / 2.0f;
    // SetSize built the handles around the previous centre, so they are derived again.
    UpdateGeometry();
}

void MvWorkspaceElement::GetDrawInfo(MvWorkspaceElementDrawInfo& info) const
{
    // Must keep the corner and edge order that the points field documents.
    static constexpr MvWorkspaceHandle kOrder[8] = {WH_TopLeft, WH_TopRight, WH_BottomRight, WH_BottomLeft,
                                                     WH_Top,     WH_Bottom,   WH_Right,       WH_Left};
    for (int i = 0; i < 8; ++i)
        info.points[i] = m_handles[kOrder[i]];
    info.position = m_position;
    info.rotation = m_rotation;
    info.size = m_size;
    info.rotateHandle = m_handles[WH_Rotate];
    info.centre = m_handles[WH_Centre];
    info.outlineColour = m_selected ? MvRgbaColour(0, 0, 255) : MvRgbaColour(255, 255, 255);
    info.handleColour = MvRgbaColour(0, 255, 0);
    info.selected = m_selected;
    info.highlighted = m_highlighted;
}

MV_NAMESPACE_END
