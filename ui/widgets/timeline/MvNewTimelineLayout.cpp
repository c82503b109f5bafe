/*
 * Turns the client width and main height into pixel rectangles, and converts between times and x
 * within them. Lay comes first: LayRangeBar, BarX and BarTime read the track it sets, and the key
 * handle takes its y and height from it. The handle's x and width follow from BeginKeyHandle, a
 * WidenKeyHandle for each selected key, and FinishKeyHandle.
 */
#include "ui/widgets/timeline/MvNewTimelineLayout.h"

#include <algorithm>
#include <cmath>

MV_NAMESPACE_BEGIN

namespace {

MvRect Rect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    MvRect r;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    return r;
}

int32_t SaturatedInt(double x)
{
    // Converting a double outside the int range is undefined behaviour, so both ends are capped
    // first. NaN fails both tests and would reach the cast, which is why XAt filters it out
    // beforehand.
    if (x >= 2147483647.0)
        return 2147483647;
    if (x <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int32_t>(x);
}

}  // namespace

void MvNewTimelineLayout::Lay(int32_t width, int32_t mainHeight, bool preview)
{
    const int32_t w = width;
    const int32_t h = mainHeight;
    m_main = Rect(0, 0, w, h);
    m_controls = Rect(0, MvBottom(m_main) + 1, w, kRowHeight);
    m_range = Rect(0, MvBottom(m_controls) + 1, w, kRowHeight);
    m_ruler = Rect(m_main.x, m_main.y, w, static_cast<int32_t>(h * 0.75));
    // With a preview and a height of 30, p is 10: the preview strip takes rows 9 to 18 and the key
    // strip rows 19 to 28. Without one, p is 15 and the keys take rows 14 to 28. The last row of
    // the main area stays free in both cases.
    const int32_t p = preview ? static_cast<int32_t>(h * 0.34) : static_cast<int32_t>(h * 0.5);
    m_preview = preview ? Rect(m_main.x, MvBottom(m_main) - 2 * p, w, p) : MvRect();
    m_keys = Rect(m_main.x, MvBottom(m_main) - p, w, p);
    const int32_t handleHeight = static_cast<int32_t>(m_keys.height * 0.75);
    // The handle stands above the key strip and shares the strip's top row: a strip at y 19 with
    // height 10 gives a handle 7 high on rows 13 to 19.
    m_keyHandle.y = m_keys.y - handleHeight + 1;
    m_keyHandle.height = handleHeight;

    auto slot = [this](MvTimelineSlot s) -> MvRect& { return m_slots[static_cast<int>(s)]; };
    // The range row: extent fields outside, visible fields inside, the bar
    // between them.
    const int32_t rangeTop = m_range.y + 2;
    const int32_t right = MvRight(m_range);
    // The inner fields are placed from the outer ones, and the bar from the inner ones, so this
    // order matters. At a width of 800 the visible fields start at 74 and 659, and the bar covers
    // 143 to 653.
    slot(MvTimelineSlot::MinimumExtent) = Rect(m_range.x + 5, rangeTop, kFieldWidth, kFieldHeight);
    slot(MvTimelineSlot::MinimumVisible) =
        Rect(MvRight(Slot(MvTimelineSlot::MinimumExtent)) + 5, rangeTop, kFieldWidth, kFieldHeight);
    slot(MvTimelineSlot::MaximumExtent) = Rect(right - 70, rangeTop, kFieldWidth, kFieldHeight);
    slot(MvTimelineSlot::MaximumVisible) =
        Rect(Slot(MvTimelineSlot::MaximumExtent).x - 70, rangeTop, kFieldWidth, kFieldHeight);
    const int32_t barLeft = MvRight(Slot(MvTimelineSlot::MinimumVisible)) + 5;
    const int32_t barWidth =
        Slot(MvTimelineSlot::MaximumVisible).x - MvRight(Slot(MvTimelineSlot::MinimumVisible)) - 10;
    m_bar = Rect(barLeft, m_range.y, barWidth, m_range.height);
    // The track gives up a handle's width at each end, so that the handles still fit on the bar
    // when the whole extent is visible.
    m_track = Rect(m_bar.x + kHandleWidth, m_bar.y, m_bar.width - 2 * kHandleWidth, m_bar.height);

    // The controls row: time field and transport at the left, the options
    // at the right end.
    const int32_t controlsTop = m_controls.y + 2;
    const int32_t controlsRight = MvRight(m_controls);
    slot(MvTimelineSlot::CurrentTime) = Rect(m_controls.x + 5, controlsTop, kFieldWidth, kFieldHeight);
    // Seven buttons and six gaps of 2 pixels: 7 * 18 + 12 = 138.
    const MvRect transport =
        Rect(MvRight(Slot(MvTimelineSlot::CurrentTime)) + 5, m_controls.y + 1, 7 * kButtonSize + 12, kButtonSize);
    int32_t x = transport.x;
    for (MvTimelineSlot s : {MvTimelineSlot::LoopFromCursor, MvTimelineSlot::Rewind, MvTimelineSlot::PreviousFrame,
                             MvTimelineSlot::Stop, MvTimelineSlot::PlayPause, MvTimelineSlot::NextFrame,
                             MvTimelineSlot::FastForward})
    {
        slot(s) = Rect(x, transport.y, kButtonSize, kButtonSize);
        // MvRight is the button's last pixel, so 1 steps off the button and 2 is the gap; buttons
        // start 20 pixels apart.
        x = MvRight(Slot(s)) + 2 + 1;
    }
    slot(MvTimelineSlot::PlaybackSpeed) = Rect(MvRight(transport), controlsTop, 75, kFieldHeight);
    // From here each option is placed from the one to its right, so moving the frame rate field
    // shifts the snap button, the loop button, the preview list and the grid units with it.
    slot(MvTimelineSlot::FrameRate) = Rect(controlsRight - 70, controlsTop, kFieldWidth, kFieldHeight);
    slot(MvTimelineSlot::SnapToFrame) =
        Rect(Slot(MvTimelineSlot::FrameRate).x - 23, m_controls.y + 1, kButtonSize, kButtonSize);
    slot(MvTimelineSlot::LoopPreview) =
        Rect(MvRight(Slot(MvTimelineSlot::SnapToFrame)) - 65, m_controls.y + 1, kButtonSize, kButtonSize);
    slot(MvTimelineSlot::PreviewAnimation) =
        Rect(Slot(MvTimelineSlot::LoopPreview).x - 185, controlsTop, 180, kFieldHeight);
    slot(MvTimelineSlot::GridUnits) = Rect(Slot(MvTimelineSlot::PreviewAnimation).x - 90, controlsTop, 85, kFieldHeight);
}

void MvNewTimelineLayout::LayRangeBar(const MvRange& visible, const MvRange& extent)
{
    // With a track at 157 of width 483 and the whole extent visible, left is 157 and right is 640.
    // The window then covers 158 to 639, the left handle 144 to 157 and the right handle 639 to
    // 652.
    const int32_t left = BarX(visible.min, extent);
    const int32_t right = BarX(visible.max, extent);
    // From the bar position of the visible min to that of the max, less a
    // pixel on every side.
    m_window = Rect(left + 1, m_bar.y + 1, right - left + 1 - 2, m_bar.height - 2);
    m_leftHandle = Rect(m_window.x - kHandleWidth, m_window.y, kHandleWidth, m_window.height);
    m_rightHandle = Rect(MvRight(m_window), m_window.y, kHandleWidth, m_window.height);
}

void MvNewTimelineLayout::BeginKeyHandle()
{
    // The bounds start crossed, so the first key sets both of them, and bounds still crossed in
    // FinishKeyHandle mean that no key came.
    m_keyLeft = 2147483647;
    m_keyRight = -2147483647 - 1;
}

void MvNewTimelineLayout::WidenKeyHandle(int32_t x)
{
    m_keyLeft = std::min(m_keyLeft, x);
    m_keyRight = std::max(m_keyRight, x);
}

bool MvNewTimelineLayout::FinishKeyHandle()
{
    if (m_keyLeft > m_keyRight)
    {
        m_keyHandle.x = 0;
        m_keyHandle.width = 0;
        return false;
    }
    // Keys at 100 and 140 give a width of 41 and a centre of 120, so the handle covers 110 to 129
    // however far apart the keys are.
    const int32_t width = m_keyRight - m_keyLeft + 1;
    const int32_t centre = static_cast<int32_t>(m_keyLeft + width * 0.5);
    m_keyHandle.x = centre - kKeyHandleWidth / 2;
    m_keyHandle.width = kKeyHandleWidth;
    return true;
}

int32_t MvNewTimelineLayout::BarX(float time, const MvRange& extent) const
{
    const double span = static_cast<double>(extent.max) - extent.min;
    // Written as a negation so that a NaN span is caught along with an empty or reversed one.
    if (!(span > 0.0))
        return m_track.x;
    return SaturatedInt(m_track.x + m_track.width * ((static_cast<double>(time) - extent.min) / span));
}

float MvNewTimelineLayout::BarTime(int32_t x, const MvRange& extent) const
{
    if (m_track.width <= 0)
        return extent.min;
    // The inverse of BarX, apart from its rounding to whole pixels. Nothing is clamped: an x
    // beside the track gives a time outside the extent.
    return static_cast<float>(extent.min + (static_cast<double>(extent.max) - extent.min) *
                                               (static_cast<double>(x) - m_track.x) / m_track.width);
}

float MvNewTimelineLayout::TimeAt(int32_t x, const MvRect& rect, const MvRange& visible)
{
    if (rect.width <= 0)
        return visible.min;
    const double min = visible.min;
    const double max = visible.max;
    return static_cast<float>(min + (static_cast<double>(x) - rect.x) / rect.width * (max - min));
}

int32_t MvNewTimelineLayout::XAt(float time, const MvRect& rect, const MvRange& visible)
{
    const double min = visible.min;
    const double max = visible.max;
    // An empty visible range divides by zero. A time off it then gives an infinity, which
    // SaturatedInt caps, and a time on it gives NaN, which falls back to the left edge.
    const double x = rect.x + rect.width * ((static_cast<double>(time) - min) / (max - min));
    if (std::isnan(x))
        return rect.x;
    return SaturatedInt(x);
}

MvRange MvNewTimelineLayout::WheelZoom(float tm, int32_t rotation, const MvRange& visible, const MvRange& extent)
{
    const float width = visible.max - visible.min;
    // f is where tm lies in the visible range, and keeping it keeps tm in place. For 0 to 3 with
    // tm at 1, zooming out gives a width of 4.5 and the range -0.5 to 4; an extent starting at 0
    // cuts that to 0 to 4.
    const float f = width != 0.0f ? (tm - visible.min) / width : 0.0f;
    const float newWidth = rotation < 0 ? width * kWheelZoom : width / kWheelZoom;
    const float newMin = std::max(extent.min, tm - newWidth * f);
    // The 0.01 keeps the range from collapsing, but the extent's end is applied last and wins over
    // it.
    const float newMax = std::min(extent.max, std::max(newMin + 0.01f, tm + (1.0f - f) * newWidth));
    return MvRange(newMin, newMax);
}

MV_NAMESPACE_END
