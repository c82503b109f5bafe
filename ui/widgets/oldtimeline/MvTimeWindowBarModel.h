#pragma once
// The time-window bar without its window: the animation range spread over a
// track inset 15 pixels on each side, the visible window drawn as a body
// with a 14-pixel handle at each end, and what pressing, dragging and
// hovering do. The body keeps its width when dragged against either end.

#include <cstdint>
#include <vector>

#include "session/MvRect.h"
#include "ui/widgets/oldtimeline/MvOldTimelineTime.h"

MV_NAMESPACE_BEGIN

class MvTimeWindowBarModel
{
public:
    static constexpr int32_t kTrackInset = 15;
    static constexpr int32_t kHandleWidth = 14;
    static constexpr int32_t kBarInset = 5;

    // The drag modes, also the parts a point can hit.
    enum class Part : int32_t
    {
        None = 0,
        LeftHandle = 1,
        RightHandle = 2,
        Body = 3,
    };

    struct HoverChange
    {
        Part part;
        bool entered;
    };

    void SetClientRect(const MvRect& rect) { m_client = rect; }
    void SetAnimRange(float min, float max);
    void SetWindowRange(float min, float max);
    float GetAnimMin() const { return m_animMin; }
    float GetAnimMax() const { return m_animMax; }
    float GetWindowMin() const { return m_windowMin; }
    float GetWindowMax() const { return m_windowMax; }
    // Both window ends set (the body and handles are drawn).
    bool HasWindow() const { return MvIsTimeSet(m_windowMin) && MvIsTimeSet(m_windowMax); }

    MvRect GetTrack() const;
    // Truncated toward zero; the track's left end for an empty or unset
    // animation range.
    int32_t TimeToCoord(float time) const;
    float CoordToTime(int32_t x) const;
    MvRect GetBodyRect() const;
    MvRect GetLeftHandleRect() const;
    MvRect GetRightHandleRect() const;
    MvRect GetBarRect() const;
    // The body first, so the column it shares with the right handle drags
    // the body.
    Part HitTest(int32_t x, int32_t y) const;

    // A left press: the drag mode of the part hit (a miss keeps the mode).
    // True when a drag started.
    bool Press(int32_t x, int32_t y);
    void Release() { m_dragMode = Part::None; }
    // Motion with a button down to x; true when the window moved (the
    // owner is told the new window).
    bool DragTo(int32_t x);
    // Motion without a button: the parts entered and left, in the order
    // left handle, right handle, body.
    std::vector<HoverChange> HoverAt(int32_t x, int32_t y);
    // The pointer left the window: every hover flag clears.
    void Leave();
    // Every mouse event ends by remembering its position.
    void SetLastMouseX(int32_t x) { m_lastMouseX = x; }

    Part GetDragMode() const { return m_dragMode; }
    bool IsHovered(Part part) const;

private:
    static bool Contains(const MvRect& rect, int32_t x, int32_t y);

    MvRect m_client;
    float m_animMin = kMvUnsetTime;
    float m_animMax = kMvUnsetTime;
    float m_windowMin = kMvUnsetTime;
    float m_windowMax = kMvUnsetTime;
    bool m_leftHover = false;
    bool m_rightHover = false;
    bool m_bodyHover = false;
    Part m_dragMode = Part::None;
    int32_t m_lastMouseX = 0;
};

MV_NAMESPACE_END
