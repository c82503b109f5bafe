#pragma once
// Where the main timeline's parts sit: the main area (ruler, preview strip,
// key strip), the controls row and the range row with their fields, and
// the range bar's window and handles over the extent; the conversions
// between times and x in the main area and on the bar, and the wheel's
// zoom. Rectangles keep the toolkit's convention: right and bottom are the
// last pixel inside.

#include <cstdint>

#include "runtime/animation/MvRange.h"
#include "session/MvRect.h"

MV_NAMESPACE_BEGIN

// The child controls the layout places, in the table's order.
enum class MvTimelineSlot
{
    MinimumExtent,
    MaximumExtent,
    MinimumVisible,
    MaximumVisible,
    CurrentTime,
    FrameRate,
    GridUnits,
    PlaybackSpeed,
    PreviewAnimation,
    LoopFromCursor,
    Rewind,
    PreviousFrame,
    Stop,
    PlayPause,
    NextFrame,
    FastForward,
    SnapToFrame,
    LoopPreview,
    Count
};

inline int32_t MvRight(const MvRect& r) { return r.x + r.width - 1; }
inline int32_t MvBottom(const MvRect& r) { return r.y + r.height - 1; }
inline bool MvContains(const MvRect& r, int32_t x, int32_t y)
{
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

class MvNewTimelineLayout
{
public:
    static constexpr int32_t kRowHeight = 20;
    static constexpr int32_t kFieldWidth = 65;
    static constexpr int32_t kFieldHeight = 16;
    static constexpr int32_t kButtonSize = 18;
    static constexpr int32_t kHandleWidth = 14;
    static constexpr int32_t kKeyHandleWidth = 20;
    static constexpr float kWheelZoom = 1.5f;

    // W is the client width, mainHeight 30 or 45.
    void Lay(int32_t width, int32_t mainHeight, bool preview);
    // The window and the handles over the extent.
    void LayRangeBar(const MvRange& visible, const MvRange& extent);

    const MvRect& Main() const { return m_main; }
    const MvRect& ControlsRow() const { return m_controls; }
    const MvRect& RangeRow() const { return m_range; }
    const MvRect& Ruler() const { return m_ruler; }
    const MvRect& PreviewStrip() const { return m_preview; }
    const MvRect& KeyStrip() const { return m_keys; }
    const MvRect& RangeBar() const { return m_bar; }
    const MvRect& Track() const { return m_track; }
    const MvRect& BarWindow() const { return m_window; }
    const MvRect& LeftHandle() const { return m_leftHandle; }
    const MvRect& RightHandle() const { return m_rightHandle; }
    const MvRect& Slot(MvTimelineSlot slot) const { return m_slots[static_cast<int>(slot)]; }

    // The key-drag handle: its top and height come from the key strip, its
    // left and width from the selected keys the last paint found.
    const MvRect& KeyHandle() const { return m_keyHandle; }
    void BeginKeyHandle();
    void WidenKeyHandle(int32_t x);
    // Centres the 20-pixel handle on the keys; false when none was shown.
    bool FinishKeyHandle();

    // Bar positions over the extent.
    int32_t BarX(float time, const MvRange& extent) const;
    float BarTime(int32_t x, const MvRange& extent) const;

    // The main area's mapping over the visible range (the time manager's
    // formulas for group 0).
    static float TimeAt(int32_t x, const MvRect& rect, const MvRange& visible);
    static int32_t XAt(float time, const MvRect& rect, const MvRange& visible);
    // The wheel at time tm: out (by 1.5) for a negative rotation, in
    // otherwise, keeping tm under the pointer and inside the extent.
    static MvRange WheelZoom(float tm, int32_t rotation, const MvRange& visible, const MvRange& extent);

private:
    MvRect m_main;
    MvRect m_controls;
    MvRect m_range;
    MvRect m_ruler;
    MvRect m_preview;
    MvRect m_keys;
    MvRect m_bar;
    MvRect m_track;
    MvRect m_window;
    MvRect m_leftHandle;
    MvRect m_rightHandle;
    MvRect m_keyHandle;
    int32_t m_keyLeft = 2147483647;
    int32_t m_keyRight = -2147483647 - 1;
    MvRect m_slots[static_cast<int>(MvTimelineSlot::Count)];
};

MV_NAMESPACE_END
