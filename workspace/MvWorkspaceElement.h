#pragma once
// An item of a workspace: a rectangle placed by its centre and size, both
// fractions of the workspace's pixel rectangle, turned by a rotation in
// degrees. It derives the ten handle points the user grabs, tests the
// mouse against them, and moves, resizes and rotates itself while the view
// is in edit mode. Elements are held by value in their workspace's lists.
// Painting belongs to the views and is not part of this class.

#include <cstdint>

#include "session/MvPoint.h"
#include "session/MvRect.h"
#include "session/MvRgbaColour.h"
#include "workspace/MvWorkspaceMouseEvent.h"
#include "workspace/MvWorkspaceRefreshFlags.h"

MV_NAMESPACE_BEGIN

struct MvWorkspaceFraction
{
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const MvWorkspaceFraction&) const = default;
};

// HitTest's answer.
enum MvWorkspaceHitCode : int32_t
{
    WHC_Outside = 0,
    WHC_Inside = 1,
    WHC_TopEdge = 2,
    WHC_BottomEdge = 3,
    WHC_RightEdge = 4,
    WHC_LeftEdge = 5,
    WHC_TopRightCorner = 6,
    WHC_BottomRightCorner = 7,
    WHC_TopLeftCorner = 8,
    WHC_BottomLeftCorner = 9,
    WHC_RotateHandle = 10,
    WHC_CentreHandle = 11
};

// The handle points in their stored order.
enum MvWorkspaceHandle : int32_t
{
    WH_TopLeft,
    WH_TopRight,
    WH_BottomRight,
    WH_BottomLeft,
    WH_Top,
    WH_Bottom,
    WH_Right,
    WH_Left,
    WH_Rotate,
    WH_Centre,
    WH_Count
};

enum class MvWorkspaceDrag : int32_t
{
    None,
    Move,
    Rotate,
    ResizeTop,
    ResizeBottom,
    ResizeRight,
    ResizeLeft,
    ResizeTopRight,
    ResizeBottomRight,
    ResizeTopLeft,
    ResizeBottomLeft
};

// What the 3D overlay elements draw an element from.
struct MvWorkspaceElementDrawInfo
{
    // Top-left, top-right, bottom-right, bottom-left, top, bottom, right, left.
    MvPoint points[8];
    MvWorkspaceFraction position;
    float rotation = 0.0f;
    MvWorkspaceFraction size;
    MvPoint rotateHandle;
    MvPoint centre;
    MvRgbaColour outlineColour;
    MvRgbaColour handleColour;
    bool selected = false;
    bool highlighted = false;

    bool operator==(const MvWorkspaceElementDrawInfo&) const = default;
};

// No snapping.
inline constexpr int32_t kMvNoSnap = -1;

class MvWorkspaceElement
{
public:
    MvWorkspaceElement() { SetRotation(0.0f, kMvNoSnap); }

    virtual void SetWorkspaceRect(const MvRect& rect);
    virtual const MvRect& GetWorkspaceRect() const { return m_rect; }
    virtual MvWorkspaceFraction GetPosition() const { return m_position; }
    virtual MvWorkspaceFraction GetSize() const { return m_size; }
    virtual float GetRotation() const { return m_rotation; }
    virtual bool IsSelected() const { return m_selected; }
    virtual void SetPosition(const MvWorkspaceFraction& position, int32_t snap);
    virtual void SetPosition(float x, float y, int32_t snap);
    virtual void SetSize(const MvWorkspaceFraction& size, int32_t snapX, int32_t snapY);
    virtual void SetSize(float width, float height, int32_t snapX, int32_t snapY);
    virtual void SetRotation(float degrees, int32_t snap);
    virtual void SetSelected(bool selected) { m_selected = selected; }
    virtual void SetHighlighted(bool highlighted) { m_highlighted = highlighted; }
    // True when the event was consumed.
    virtual bool OnMouse(const MvWorkspaceMouseEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode);
    virtual MvWorkspaceHitCode HitTest(const MvPoint& point, bool editMode) const;
    virtual void UpdateGeometry();
    virtual bool IsNearPoint(const MvPoint& handle, int32_t x, int32_t y) const;
    // An offset from the centre (fractions, in the element's frame) to pixels.
    virtual MvPoint LocalToScreen(float dx, float dy) const;
    // A pixel point to fractions, turned back about the centre given.
    virtual MvWorkspaceFraction ScreenToLocalAbout(const MvPoint& point, const MvWorkspaceFraction& centre) const;
    virtual MvWorkspaceFraction ScreenToLocal(const MvPoint& point) const;

    bool IsRotatable() const { return m_rotatable; }
    bool IsHighlighted() const { return m_highlighted; }
    const MvPoint& GetHandlePoint(MvWorkspaceHandle handle) const { return m_handles[handle]; }
    MvWorkspaceDrag GetDragState() const { return m_drag; }
    void GetDrawInfo(MvWorkspaceElementDrawInfo& info) const;

    // The snapping rule: cut to whole percent, then down to a multiple of
    // the step in percent (toward zero).
    static float SnapFraction(float value, int32_t step);

protected:
    // Destroyed as their own kind, never through this class.
    ~MvWorkspaceElement() = default;
    MvWorkspaceElement(const MvWorkspaceElement&) = default;
    MvWorkspaceElement& operator=(const MvWorkspaceElement&) = default;

    void SetRotatable(bool rotatable) { m_rotatable = rotatable; }

private:
    MvWorkspaceDrag DragAt(int32_t x, int32_t y) const;
    void Resize(const MvPoint& mouse);
    void Rotate(const MvPoint& mouse);

    MvRect m_rect;
    bool m_rotatable = false;
    MvWorkspaceFraction m_position{0.5f, 0.5f};
    MvWorkspaceFraction m_size{0.1f, 0.1f};
    float m_rotation = 0.0f;
    // sin(-r), cos(-r), sin(r), cos(r).
    float m_sinNeg = 0.0f;
    float m_cosNeg = 1.0f;
    float m_sinPos = 0.0f;
    float m_cosPos = 1.0f;
    MvPoint m_handles[WH_Count];
    bool m_selected = false;
    bool m_highlighted = false;
    MvWorkspaceDrag m_drag = MvWorkspaceDrag::None;
    MvWorkspaceFraction m_dragStartPosition;
    MvWorkspaceFraction m_dragStartSize;
};

MV_NAMESPACE_END
