#pragma once
// What a themed scroll bar is doing, without a window: its scroll values,
// the layout of its buttons, track, thumb and paging zones, and what each
// mouse event, repeat tick and wheel step changes. MvScrollBar only paints,
// runs the timers and sends the events.

#include <cstdint>
#include <vector>

#include <wx/gdicmn.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvScrollPress
{
    None = 0,
    LineForward = 1,  // end button
    LineBack = 2,     // start button
    PageForward = 3,  // page-after zone
    PageBack = 4,     // page-before zone
    ThumbDrag = 5
};

enum class MvScrollMouse
{
    LeftDown,  // also the left double click
    LeftUp,
    Dragging,  // motion with the left button held
    Motion,    // motion without buttons
    Enter,
    Leave,
    Other
};

// What the window does after a mouse event or a tick, in this order: take
// the focus, take or release the capture, start or stop the timers, fade,
// repaint; each position change is sent as old - new.
struct MvScrollReaction
{
    bool focus = false;
    bool capture = false;
    bool release = false;
    bool startDelay = false;
    bool stopTimers = false;
    bool fadeHover = false;
    bool fadeRest = false;
    bool repaint = false;
    std::vector<int32_t> changes;
};

class MvScrollBarState
{
public:
    static constexpr int kButtonLength = 16;
    static constexpr int kMinimumThumb = 16;

    explicit MvScrollBarState(bool vertical) : m_vertical(vertical) {}

    // Thumb size, range and page size, the line size unless -1, then the
    // position; the change (old - new) when the position moved.
    std::vector<int32_t> SetScrollbar(int32_t position, int32_t thumbSize, int32_t range, int32_t pageSize,
                                      int32_t lineSize);
    // Clamped to [0, range - thumb size]; false when nothing moved. With a
    // range of 0 or less there is nothing to scroll: the position rests at
    // 0 and nothing is announced.
    bool SetThumbPosition(int32_t position, int32_t* change = nullptr);
    void SetLineSize(int32_t lineSize) { m_lineSize = lineSize; }

    int32_t GetThumbPosition() const { return m_position; }
    int32_t GetRange() const { return m_range; }
    int32_t GetPageSize() const { return m_pageSize; }
    int32_t GetThumbSize() const { return m_thumbSize; }
    int32_t GetLineSize() const { return m_lineSize; }
    bool IsVertical() const { return m_vertical; }
    bool IsMinimumThumb() const { return m_minimumThumb; }
    bool HasThumb() const { return m_range > 0; }
    MvScrollPress GetPress() const { return m_press; }

    void Layout(const wxRect& client);
    const wxRect& GetTrack() const { return m_track; }
    const wxRect& GetStartButton() const { return m_startButton; }
    const wxRect& GetEndButton() const { return m_endButton; }
    const wxRect& GetThumb() const { return m_thumb; }
    const wxRect& GetPageBefore() const { return m_pageBefore; }
    const wxRect& GetPageAfter() const { return m_pageAfter; }

    // hasCapture: the bar holds the mouse; inside: the pointer is in the
    // client rectangle; rotation: the wheel's (0 for other events).
    MvScrollReaction OnMouse(MvScrollMouse mouse, const wxPoint& point, bool hasCapture, bool inside,
                             int rotation = 0);
    // A tick of the repeat timer: the press action once more.
    MvScrollReaction OnRepeat();
    void OnCaptureLost() { m_press = MvScrollPress::None; }

private:
    void PerformPress(MvScrollReaction& reaction);
    void Move(int32_t position, MvScrollReaction& reaction);

    bool m_vertical;
    int32_t m_range = -1;
    int32_t m_pageSize = -1;
    int32_t m_position = -1;
    int32_t m_thumbSize = -1;
    int32_t m_lineSize = 1;
    bool m_minimumThumb = false;
    wxRect m_client;
    wxRect m_track;
    wxRect m_endButton;
    wxRect m_startButton;
    wxRect m_thumb;
    wxRect m_pageBefore;
    wxRect m_pageAfter;
    MvScrollPress m_press = MvScrollPress::None;
    wxPoint m_pressPoint;
    int32_t m_dragStart = 0;
};

MV_NAMESPACE_END
