/*
 * Turns scroll values into the bar's rectangles, and mouse events and repeat ticks into reactions
 * for the window to carry out. Every new position passes through SetThumbPosition, which clamps it
 * and lays the bar out again if it moved; presses are hit-tested against those rectangles, so
 * Layout must have seen the real client area first. A press is remembered with its point, steers
 * repeat ticks and drags, and ends at the button release or the loss of the capture.
 */
#include "ui/controls/MvScrollBarState.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

std::vector<int32_t> MvScrollBarState::SetScrollbar(int32_t position, int32_t thumbSize, int32_t range,
                                                    int32_t pageSize, int32_t lineSize)
{
    // Stored before the position, which is clamped against them. Growing from range 50 to 200 with
    // thumb size 10, a position of 120 would otherwise be cut to 50 - 10 = 40.
    m_thumbSize = thumbSize;
    m_range = range;
    m_pageSize = pageSize;
    if (lineSize != -1)
        m_lineSize = lineSize;
    std::vector<int32_t> changes;
    int32_t change = 0;
    if (SetThumbPosition(position, &change))
        changes.push_back(change);
    // Laid out again because an unmoved position returns before its own layout, while the thumb
    // may have a new size.
    Layout(m_client);
    return changes;
}

// Stores the clamped position and tells through the result whether listeners should hear of it; a
// silent move is stored yet returns false. With range 100 and thumb size 30, asking for 90 from 50
// gives 70 and a change of 50 - 70 = -20.
bool MvScrollBarState::SetThumbPosition(int32_t position, int32_t* change)
{
    int32_t clamped = 0;
    if (m_range > 0)
    {
        // A thumb larger than the range leaves nothing to scroll: the
        // position stays at 0 rather than going negative, which would shift
        // the content of a view that fits.
        const int64_t upper = std::max<int64_t>(0, int64_t(m_range) - m_thumbSize);
        clamped = static_cast<int32_t>(std::clamp<int64_t>(position, 0, upper));
    }
    if (clamped == m_position)
        return false;
    const int32_t previous = m_position;
    m_position = clamped;
    Layout(m_client);
    // Nothing to scroll, or the first placement of a bar that had no
    // position yet (-1): silent, so no listener moves its content by a
    // step that never happened.
    if (m_range <= 0 || previous < 0)
        return false;
    if (change)
        *change = previous - clamped;
    return true;
}

void MvScrollBarState::Layout(const wxRect& client)
{
    m_client = client;
    const wxRect& c = client;
    const int usable = (m_vertical ? c.height : c.width) - 2 * kButtonLength;
    float startFraction = 0.0f;
    float endFraction = 0.0f;
    if (m_range > 0)
    {
        const uint32_t range = static_cast<uint32_t>(m_range);
        const uint32_t start = std::min(static_cast<uint32_t>(std::max(m_position, 0)), range);
        const uint32_t end =
            static_cast<uint32_t>(std::clamp<int64_t>(int64_t(m_position) + m_thumbSize, 0, int64_t(range)));
        startFraction = float(start) / float(range);
        endFraction = float(end) / float(range);
        m_minimumThumb = (endFraction - startFraction) * float(usable) < float(kMinimumThumb);
        // A thumb held at 16 pixels is longer than its share, so its start is pushed on as the end
        // nears. Range 1000, thumb size 50, position 950: 0.95 + 0.05 * 1.0 = 1.0, which puts the
        // thumb flush with the end of the track.
        if (m_minimumThumb)
            startFraction += (float(std::max(m_thumbSize, 0)) / float(range)) * endFraction;
    }
    else
        m_minimumThumb = false;

    if (m_vertical)
    {
        m_startButton = wxRect(c.x, c.y, c.width, kButtonLength);
        m_endButton = wxRect(c.x, c.GetBottom() - (kButtonLength - 1), c.width, kButtonLength);
        // The track takes in the inner edge line of each button, so borders coincide. Client
        // height 200: buttons at 0 to 15 and 184 to 199, track from 15 to 184, 170 high.
        m_track = wxRect(c.x, m_startButton.GetBottom(), c.width, m_endButton.y - m_startButton.GetBottom() + 1);
    }
    else
    {
        m_startButton = wxRect(c.x, c.y, kButtonLength, c.height);
        m_endButton = wxRect(c.GetRight() - (kButtonLength - 1), c.y, kButtonLength, c.height);
        m_track = wxRect(m_startButton.GetRight(), c.y, m_endButton.x - m_startButton.GetRight() + 1, c.height);
    }
    if (m_range <= 0)
    {
        m_thumb = m_pageBefore = m_pageAfter = wxRect();
        return;
    }
    const int trackLength = m_vertical ? m_track.height : m_track.width;
    const int trackStart = m_vertical ? m_track.y : m_track.x;
    const float length = m_minimumThumb ? float(kMinimumThumb) : (endFraction - startFraction) * trackLength + 1;
    const float first = m_minimumThumb ? trackStart + (trackLength - kMinimumThumb) * startFraction
                                       : trackStart + trackLength * startFraction;
    if (m_vertical)
    {
        m_thumb = wxRect(c.x, static_cast<int>(first), c.width, static_cast<int>(length));
        m_pageBefore = wxRect(c.x, m_startButton.GetBottom(), c.width, m_thumb.y - m_startButton.GetBottom());
        m_pageAfter = wxRect(c.x, m_thumb.GetBottom(), c.width, m_endButton.y - m_thumb.GetBottom());
    }
    else
    {
        m_thumb = wxRect(static_cast<int>(first), c.y, static_cast<int>(length), c.height);
        m_pageBefore = wxRect(m_startButton.GetRight(), c.y, m_thumb.x - m_startButton.GetRight(), c.height);
        m_pageAfter = wxRect(m_thumb.GetRight(), c.y, m_endButton.x - m_thumb.GetRight(), c.height);
    }
}

void MvScrollBarState::Move(int32_t position, MvScrollReaction& reaction)
{
    int32_t change = 0;
    if (SetThumbPosition(position, &change))
        reaction.changes.push_back(change);
}

void MvScrollBarState::PerformPress(MvScrollReaction& reaction)
{
    switch (m_press)
    {
    case MvScrollPress::LineForward:
        Move(m_position + m_lineSize, reaction);
        break;
    case MvScrollPress::LineBack:
        Move(m_position - m_lineSize, reaction);
        break;
    case MvScrollPress::PageForward:
        // The press point stays where the button went down, so paging halts once the thumb arrives
        // under it.
        if (!m_thumb.Contains(m_pressPoint))
            Move(m_position + m_pageSize, reaction);
        break;
    case MvScrollPress::PageBack:
        if (!m_thumb.Contains(m_pressPoint))
            Move(m_position - m_pageSize, reaction);
        break;
    case MvScrollPress::None:
    case MvScrollPress::ThumbDrag:
        break;
    }
}

MvScrollReaction MvScrollBarState::OnMouse(MvScrollMouse mouse, const wxPoint& point, bool hasCapture, bool inside,
                                           int rotation)
{
    MvScrollReaction reaction;
    if (mouse == MvScrollMouse::LeftDown)
    {
        reaction.focus = true;
        reaction.capture = !hasCapture;
        m_press = MvScrollPress::None;
        // Buttons are tested first because the zones beside them can share their inner edge line.
        if (m_endButton.Contains(point))
            m_press = MvScrollPress::LineForward;
        else if (m_startButton.Contains(point))
            m_press = MvScrollPress::LineBack;
        else if (m_pageBefore.Contains(point))
            m_press = MvScrollPress::PageBack;
        else if (m_pageAfter.Contains(point))
            m_press = MvScrollPress::PageForward;
        else if (m_thumb.Contains(point))
        {
            m_press = MvScrollPress::ThumbDrag;
            m_dragStart = m_position;
        }
        m_pressPoint = point;
        if (m_press != MvScrollPress::None && m_press != MvScrollPress::ThumbDrag)
        {
            PerformPress(reaction);
            reaction.startDelay = true;
        }
    }
    else if (mouse == MvScrollMouse::LeftUp)
    {
        reaction.stopTimers = true;
        m_press = MvScrollPress::None;
        if (hasCapture)
        {
            reaction.release = true;
            // While captured, leaving the bar did not fade it, so that is made up for here if the
            // pointer ended outside.
            reaction.fadeRest = !inside;
        }
    }
    else if (mouse == MvScrollMouse::Dragging && m_press == MvScrollPress::ThumbDrag)
    {
        // Measured from the press rather than the previous event, so rounding does not add up.
        // With a minimum thumb on a 170 pixel track the length is 154; a drag of 77 over range
        // 1000 moves the position by 500.
        const int delta = m_vertical ? point.y - m_pressPoint.y : point.x - m_pressPoint.x;
        const int length = (m_vertical ? m_track.height : m_track.width) - (m_minimumThumb ? kMinimumThumb : 0);
        // A bar too short for its thumb has no drag length.
        if (length > 0 && m_range > 0)
            Move(static_cast<int32_t>(m_dragStart + m_range * (float(delta) / float(length))), reaction);
    }
    else if (mouse == MvScrollMouse::Motion)
        reaction.repaint = true;
    else if (mouse == MvScrollMouse::Leave && !hasCapture)
        reaction.fadeRest = true;
    else if (mouse == MvScrollMouse::Enter && !hasCapture)
        reaction.fadeHover = true;

    // Outside the chain above, since wheel events arrive as Other. Only the sign counts: -120 and
    // -240 both move one line size forward.
    if (rotation < 0)
        Move(m_position + m_lineSize, reaction);
    else if (rotation > 0)
        Move(m_position - m_lineSize, reaction);
    return reaction;
}

MvScrollReaction MvScrollBarState::OnRepeat()
{
    MvScrollReaction reaction;
    // After a release or a lost capture the press is None, so a late tick gives an empty reaction.
    PerformPress(reaction);
    return reaction;
}

MV_NAMESPACE_END
