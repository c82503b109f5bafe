/*
 * Computes the window bar's layout and its response to the mouse, without drawing anything. The
 * rectangles derive from the client rectangle and the two ranges at each call, so nothing has to
 * be refreshed after a setter. Press picks the drag mode from HitTest, DragTo shifts the window by
 * the time between the last and the current mouse position, and Release ends the drag. The caller
 * must keep the last position current through SetLastMouseX. Hover flags are separate from the
 * drag mode.
 */
#include "ui/widgets/oldtimeline/MvTimeWindowBarModel.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

void MvTimeWindowBarModel::SetAnimRange(float min, float max)
{
    m_animMin = min;
    m_animMax = max;
}

void MvTimeWindowBarModel::SetWindowRange(float min, float max)
{
    m_windowMin = min;
    m_windowMax = max;
}

MvRect MvTimeWindowBarModel::GetTrack() const
{
    MvRect track = m_client;
    track.x += kTrackInset;
    track.width -= 2 * kTrackInset;
    return track;
}

int32_t MvTimeWindowBarModel::TimeToCoord(float time) const
{
    const MvRect track = GetTrack();
    const double span = static_cast<double>(m_animMax) - m_animMin;
    if (!MvIsTimeSet(m_animMin) || !MvIsTimeSet(m_animMax) || span <= 0.0)
        return track.x;
    // A client 530 pixels wide from x 0 has a track of 500 starting at 15, so with animation 0 to
    // 10 the time 2.5 falls at 140.
    return static_cast<int32_t>(track.x + track.width * (static_cast<double>(time) - m_animMin) / span);
}

float MvTimeWindowBarModel::CoordToTime(int32_t x) const
{
    const MvRect track = GetTrack();
    // Prevents a division by zero or a reversed mapping when the client is narrower than both
    // insets.
    if (track.width <= 0)
        return m_animMin;
    return static_cast<float>(m_animMin + static_cast<double>(x - track.x) / track.width *
                                              (static_cast<double>(m_animMax) - m_animMin));
}

MvRect MvTimeWindowBarModel::GetBodyRect() const
{
    const int32_t left = TimeToCoord(m_windowMin);
    const int32_t right = TimeToCoord(m_windowMax);
    // The + 1 includes the end's own column: a window of 2 to 5 in that layout runs from 115 to
    // 265 and is 151 wide.
    return {left, m_client.y, right - left + 1, m_client.height - 1};
}

MvRect MvTimeWindowBarModel::GetLeftHandleRect() const
{
    const MvRect body = GetBodyRect();
    return {body.x - kHandleWidth, 0, kHandleWidth, body.height};
}

MvRect MvTimeWindowBarModel::GetRightHandleRect() const
{
    const MvRect body = GetBodyRect();
    // Starts on the body's last column, 265 in the same example, while the left handle ends just
    // before the body.
    return {body.x + body.width - 1, 0, kHandleWidth, body.height};
}

MvRect MvTimeWindowBarModel::GetBarRect() const
{
    MvRect bar = GetBodyRect();
    bar.y += kBarInset;
    bar.height -= 2 * kBarInset;
    return bar;
}

bool MvTimeWindowBarModel::Contains(const MvRect& rect, int32_t x, int32_t y)
{
    // Right and bottom edges are exclusive, so rectangles that touch share no pixel.
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

MvTimeWindowBarModel::Part MvTimeWindowBarModel::HitTest(int32_t x, int32_t y) const
{
    if (!HasWindow())
        return Part::None;
    if (Contains(GetBodyRect(), x, y))
        return Part::Body;
    if (Contains(GetLeftHandleRect(), x, y))
        return Part::LeftHandle;
    if (Contains(GetRightHandleRect(), x, y))
        return Part::RightHandle;
    return Part::None;
}

bool MvTimeWindowBarModel::Press(int32_t x, int32_t y)
{
    const Part hit = HitTest(x, y);
    if (hit != Part::None)
        m_dragMode = hit;
    return m_dragMode != Part::None;
}

bool MvTimeWindowBarModel::DragTo(int32_t x)
{
    if (m_dragMode == Part::None || !HasWindow())
        return false;
    // Relative to the last event, so SetLastMouseX must follow this call; called before it with
    // the same x, it would make d zero.
    const float d = CoordToTime(x) - CoordToTime(m_lastMouseX);
    const float width = m_windowMax - m_windowMin;
    switch (m_dragMode)
    {
    case Part::Body:
        // Against an end, the body stops there and the other side is rebuilt from the width:
        // animation 0 to 10, window 6 to 9 and d 2 give 7 to 10.
        if (m_windowMax + d > m_animMax)
        {
            m_windowMax = m_animMax;
            m_windowMin = m_animMax - width;
        }
        else if (m_windowMin + d < m_animMin)
        {
            m_windowMin = m_animMin;
            m_windowMax = m_animMin + width;
        }
        else
        {
            m_windowMin += d;
            m_windowMax += d;
        }
        break;
    case Part::LeftHandle:
        // A step that would carry the handle past the other end is dropped whole, so the window
        // can shrink to nothing but never turn inside out.
        if (m_windowMin + d <= m_windowMax)
            m_windowMin = std::max(m_animMin, m_windowMin + d);
        break;
    case Part::RightHandle:
        if (m_windowMax + d >= m_windowMin)
            m_windowMax = std::min(m_animMax, m_windowMax + d);
        break;
    case Part::None:
        break;
    }
    // Also returned when a handle's step was dropped or the pointer stayed in place.
    return true;
}

std::vector<MvTimeWindowBarModel::HoverChange> MvTimeWindowBarModel::HoverAt(int32_t x, int32_t y)
{
    std::vector<HoverChange> changes;
    const bool window = HasWindow();
    // Pairs each part with its flag and rectangle; the order of the rows is the order of the
    // reported changes.
    const struct
    {
        Part part;
        bool* flag;
        MvRect rect;
    } parts[] = {
        {Part::LeftHandle, &m_leftHover, GetLeftHandleRect()},
        {Part::RightHandle, &m_rightHover, GetRightHandleRect()},
        {Part::Body, &m_bodyHover, GetBodyRect()},
    };
    for (const auto& part : parts)
    {
        // Without a window nothing counts as inside, so parts still hovered are reported as left.
        // On the column shared by body and right handle both are hovered, whereas HitTest picks
        // one.
        const bool inside = window && Contains(part.rect, x, y);
        if (inside != *part.flag)
        {
            *part.flag = inside;
            changes.push_back({part.part, inside});
        }
    }
    return changes;
}

void MvTimeWindowBarModel::Leave()
{
    m_leftHover = false;
    m_rightHover = false;
    m_bodyHover = false;
}

bool MvTimeWindowBarModel::IsHovered(Part part) const
{
    switch (part)
    {
    case Part::LeftHandle:
        return m_leftHover;
    case Part::RightHandle:
        return m_rightHover;
    case Part::Body:
        return m_bodyHover;
    case Part::None:
        break;
    }
    return false;
}

MV_NAMESPACE_END
