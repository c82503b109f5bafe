/*
 * Turns plain mouse events into timeline gestures. An event first settles the pointer capture,
 * then the hover colours and the wheel zoom, and then goes to the main area or the range bar. A
 * left press picks the mode, and motion with the button down applies it live through the model and
 * the host. For main-area gestures the release then issues the command where one is due. The mode
 * ties these steps together: it must be back at TMM_None before another press can start a gesture.
 */
#include "ui/widgets/timeline/MvNewTimelineMouse.h"

#include <algorithm>

#include "runtime/core/MvNumeric.h"
#include "session/MvSessionProxy.h"
#include "session/MvTimeManager.h"
#include "ui/widgets/timeline/MvNewTimelineCommands.h"
#include "ui/widgets/timeline/MvNewTimelineModel.h"
#include "ui/widgets/timeline/MvNewTimelineMouseHost.h"

MV_NAMESPACE_BEGIN

namespace {

// A highlight comes up in 100 ms and sinks back more slowly, in 400 ms.
constexpr int32_t kHoverMilliseconds = 100;
constexpr int32_t kRestMilliseconds = 400;

// The host looks colours up by these names, so they must match the widget's colour table; a name
// it does not find fades nothing. FadeHover gets a bare pointer, so the counts 3, 2, 2 and 4
// passed in Hover must follow the lengths of these arrays.
const char* const kTranslateNames[] = {"FN_TranslateTop", "FN_TranslateBottom", "FN_TranslateGlyph"};
const char* const kLeftNames[] = {"FN_WindowLeftTop", "FN_WindowLeftBottom"};
const char* const kRightNames[] = {"FN_WindowRightTop", "FN_WindowRightBottom"};
const char* const kWindowNames[] = {"FN_WindowBodyTop", "FN_WindowBodyBottom", "FN_WindowBodyBarTop",
                                    "FN_WindowBodyBarBottom"};

// Relies on the main-area modes being numbered without a gap, 1 to 4. Handle uses it to keep a
// gesture's events in the main area.
bool IsMainMode(int32_t mode)
{
    return mode >= TMM_Scrub && mode <= TMM_MovePreview;
}

bool IsRangeMode(int32_t mode)
{
    return mode >= TMM_LeftHandle && mode <= TMM_RightHandle;
}

}  // namespace

// Capture comes before the loaded check, so a press on an empty timeline still takes the focus,
// and a release still gives the pointer back when the animation went away during a drag.
void MvNewTimelineMouse::Handle(const MvTimelineMouseEvent& event)
{
    Capture(event);
    if (!m_model.IsLoaded())
        return;
    Hover(event);
    if (event.kind == MvTimelineMouseKind::Wheel && event.rotation != 0)
        Wheel(event);
    // The mode is asked before the position, so a scrub that wanders down over the range row goes
    // on scrubbing.
    if (IsMainMode(m_mode) || MvContains(m_layout.Main(), event.x, event.y))
        MainArea(event);
    else if (IsRangeMode(m_mode) || MvContains(m_layout.RangeRow(), event.x, event.y))
        RangeBar(event);
}

void MvNewTimelineMouse::OnCaptureLost()
{
    // What moved live must not stay without its command: finish the
    // gesture where the pointer was last seen.
    if ((m_mode == TMM_Scrub || m_mode == TMM_MoveKeys || m_mode == TMM_MovePreview) && m_model.IsLoaded())
    {
        Release();
        return;
    }
    // A rubber band is dropped without selecting. A range drag has already reached the group
    // through RangeBar, so it needs no finishing step.
    m_mode = TMM_None;
    m_host.RepaintAll();
}

// The left and the middle button share one capture: a second button pressed while the first is
// held takes nothing, and whichever comes up first gives the pointer back.
void MvNewTimelineMouse::Capture(const MvTimelineMouseEvent& event)
{
    const bool press = event.kind == MvTimelineMouseKind::LeftDown || event.kind == MvTimelineMouseKind::MiddleDown;
    const bool release = event.kind == MvTimelineMouseKind::LeftUp || event.kind == MvTimelineMouseKind::MiddleUp;
    if (press && !m_host.HasPointerCapture())
    {
        m_host.TakeFocus();
        m_host.CapturePointer();
    }
    else if (release && m_host.HasPointerCapture())
        m_host.ReleasePointer();
}

// Acts on a change of the flag alone, so a stream of motion events over one handle does not
// restart its fade.
void MvNewTimelineMouse::FadeHover(const char* const* names, int count, bool& flag, bool hover)
{
    if (flag == hover)
        return;
    flag = hover;
    for (int i = 0; i < count; ++i)
        m_host.FadeColour(names[i], hover, hover ? kHoverMilliseconds : kRestMilliseconds);
}

void MvNewTimelineMouse::Hover(const MvTimelineMouseEvent& event)
{
    if (event.kind == MvTimelineMouseKind::Leave)
    {
        FadeHover(kTranslateNames, 3, m_overKeyHandle, false);
        if (m_overLeft || m_overRight || m_overWindow)
        {
            // FadeHover skips a flag that already has the wanted value. Raising all three first
            // makes the handles and the window all fade back to rest.
            m_overLeft = m_overRight = m_overWindow = true;
            FadeHover(kLeftNames, 2, m_overLeft, false);
            FadeHover(kRightNames, 2, m_overRight, false);
            FadeHover(kWindowNames, 4, m_overWindow, false);
        }
        return;
    }
    if (event.kind != MvTimelineMouseKind::Motion)
        return;
    if (m_selectedKeyShown)
        FadeHover(kTranslateNames, 3, m_overKeyHandle, MvContains(m_layout.KeyHandle(), event.x, event.y));
    FadeHover(kLeftNames, 2, m_overLeft, MvContains(m_layout.LeftHandle(), event.x, event.y));
    FadeHover(kRightNames, 2, m_overRight, MvContains(m_layout.RightHandle(), event.x, event.y));
    FadeHover(kWindowNames, 4, m_overWindow, MvContains(m_layout.BarWindow(), event.x, event.y));
}

// Works wherever the pointer is, reading its x against the main area, and goes through the host so
// that the bar, the fields and the group follow. With either range unset there is no scale to
// zoom.
void MvNewTimelineMouse::Wheel(const MvTimelineMouseEvent& event)
{
    if (!m_model.IsVisibleSet() || !m_model.IsExtentSet())
        return;
    const MvRange& visible = m_model.GetVisible();
    const float tm = MvNewTimelineLayout::TimeAt(event.x, m_layout.Main(), visible);
    const MvRange zoomed = MvNewTimelineLayout::WheelZoom(tm, event.rotation, visible, m_model.GetExtent());
    m_host.SetVisibleRange(zoomed.min, zoomed.max);
}

float MvNewTimelineMouse::TimeAtX(int32_t x) const
{
    return MvNewTimelineLayout::TimeAt(x, m_layout.Main(), m_model.GetVisible());
}

// Clamps before snapping: with 2 to 5 visible, a pointer left of the area counts as 2, and that
// time is then snapped.
float MvNewTimelineMouse::MouseTime(int32_t x) const
{
    const MvRange& visible = m_model.GetVisible();
    return MvTimeManager::SnapTime(MvClamp(TimeAtX(x), visible.min, visible.max));
}

// The drawn length is one frame for a preview of length 0, so even that one has a block to grab. A
// looping preview repeats to the right, so there any x from its start on counts, at any height.
bool MvNewTimelineMouse::InPreviewBlock(int32_t x, int32_t y) const
{
    const MvPreviewAnimationSettings& preview = m_model.GetPreviewSettings();
    const MvRect& main = m_layout.Main();
    const MvRange& visible = m_model.GetVisible();
    const float length = m_model.PreviewDrawLength(MvSessionProxy::GetFrameRate());
    const int32_t x0 = MvNewTimelineLayout::XAt(preview.GetStart(), main, visible);
    const int32_t x1 = MvNewTimelineLayout::XAt(preview.GetStart() + length, main, visible);
    const MvRect& strip = m_layout.PreviewStrip();
    const bool inBlock = x >= std::min(x0, x1) && x <= std::max(x0, x1) && y >= strip.y && y <= MvBottom(strip);
    return inBlock || (preview.GetLoop() && x >= x0);
}

// The order is the priority: Ctrl beats Shift, and with the preview shown Shift beats the key
// handle, so a Shift press outside the block scrubs even on the handle.
int32_t MvNewTimelineMouse::ChooseMainMode(const MvTimelineMouseEvent& event) const
{
    if (event.ctrl)
        return TMM_RubberBand;
    if (m_model.IsPreviewShown() && event.shift)
        return InPreviewBlock(event.x, event.y) ? TMM_MovePreview : TMM_Scrub;
    if (m_selectedKeyShown && MvContains(m_layout.KeyHandle(), event.x, event.y))
        return TMM_MoveKeys;
    return TMM_Scrub;
}

void MvNewTimelineMouse::MainArea(const MvTimelineMouseEvent& event)
{
    if (event.kind == MvTimelineMouseKind::LeftDown && m_mode == TMM_None)
    {
        // The mode is fixed at the press; letting go of Ctrl or Shift later does not change the
        // running gesture.
        m_mode = ChooseMainMode(event);
        Press(event);
    }
    else if (event.kind == MvTimelineMouseKind::Motion && event.leftIsDown)
        Drag(event);
    if (IsMainMode(m_mode))
    {
        m_lastX = event.x;
        m_lastY = event.y;
    }
    if (event.kind == MvTimelineMouseKind::LeftUp)
    {
        if (IsMainMode(m_mode))
            Release();
        else
        {
            // The button can also come up here with a range mode or no mode set; there is nothing
            // to finish then, only the mode to reset.
            m_mode = TMM_None;
            m_host.RepaintAll();
        }
    }
}

void MvNewTimelineMouse::Press(const MvTimelineMouseEvent& event)
{
    m_pressX = event.x;
    switch (m_mode)
    {
    case TMM_Scrub:
        m_host.StopPlayback();
        // Must come before the first SetCurrentTime: it records the time from before the press,
        // which EndTimeDrag compares with, and it makes the changes that follow go live instead of
        // as commands.
        m_model.BeginTimeDrag();
        m_host.SetCurrentTime(MouseTime(event.x), true, false);
        break;
    case TMM_RubberBand:
        m_bandStart = m_bandEnd = MouseTime(event.x);
        break;
    case TMM_MoveKeys:
        m_keyDragStart = kMvUnsetValue;
        m_keyDragOffset = 0.0f;
        // Fills in the pivot's time. On false, the gesture still runs to its release but moves no
        // key and issues no command.
        m_hasPivot = m_host.GetPivotKeyTime(m_keyDragStart);
        if (m_hasPivot)
            m_host.BeginKeyMove();
        break;
    case TMM_MovePreview:
        m_previewStartAtPress = m_model.GetPreviewSettings().GetStart();
        break;
    default:
        break;
    }
}

void MvNewTimelineMouse::Drag(const MvTimelineMouseEvent& event)
{
    switch (m_mode)
    {
    case TMM_Scrub:
        m_host.SetCurrentTime(MouseTime(event.x), true, false);
        m_host.UpdateNow();
        break;
    case TMM_RubberBand:
        m_bandEnd = MouseTime(event.x);
        m_host.RepaintMain();
        break;
    case TMM_MoveKeys:
    {
        // Without a pivot there is nothing to move the keys relative to.
        if (!m_hasPivot)
            break;
        // The pivot is snapped, not the distance. With the pivot at 1.0, a press at 1.02 and the
        // pointer at 1.29, the raw time is 1.27; if that snaps to 1.25, the offset is 0.25.
        // Subtracting the press time keeps the key from jumping to the pointer.
        const float newTime = MvTimeManager::SnapTime(m_keyDragStart + TimeAtX(event.x) - TimeAtX(m_pressX));
        m_keyDragOffset = newTime - m_keyDragStart;
        m_host.MoveKeysFromStart(m_keyDragOffset);
        m_host.RefreshSession();
        break;
    }
    case TMM_MovePreview:
        m_model.SetPreviewStart(
            MvTimeManager::SnapTime(m_previewStartAtPress + TimeAtX(event.x) - TimeAtX(m_pressX)));
        m_host.RepaintMain();
        break;
    default:
        break;
    }
}

void MvNewTimelineMouse::Release()
{
    switch (m_mode)
    {
    case TMM_Scrub:
        m_host.StopPlayback();
        m_model.EndTimeDrag();
        break;
    case TMM_RubberBand:
        if (m_model.HasAnim() && !m_allOwnedByAnalysis)
        {
            // A band may be drawn either way: from 4 back to 2 selects 2 to 4.
            const float low = std::min(m_bandStart, m_bandEnd);
            const float high = std::max(m_bandStart, m_bandEnd);
            m_model.Execute(MvNewTimelineCommands::SelectKeys(low, high));
            m_bandStart = m_bandEnd = kMvUnsetValue;
        }
        else if (m_allOwnedByAnalysis && m_curvesSelected)
            m_host.ShowMessage(MvString("Owned by analysis"),
                               MvString("Nothing selected. All the keys in the visible area are owned by analysis."));
        break;
    case TMM_MoveKeys:
    {
        if (m_hasPivot)
        {
            // Keys dragged away and back to their start leave no command, but the move still has
            // to be ended.
            if (m_keyDragOffset != 0.0f)
            {
                m_host.HandOverKeyMove();
                m_model.Execute(MvNewTimelineCommands::TransformKeys(m_keyDragOffset));
            }
            m_host.EndKeyMove();
        }
        m_hasPivot = false;
        break;
    }
    case TMM_MovePreview:
        // The drag already put the new start into the model, so the command carries the value as
        // it stands.
        m_model.Execute(MvNewTimelineCommands::PreviewStartTime(m_model.GetPreviewSettings().GetStart()));
        break;
    default:
        break;
    }
    m_mode = TMM_None;
    m_host.RepaintAll();
}

void MvNewTimelineMouse::RangeBar(const MvTimelineMouseEvent& event)
{
    const MvRange& extent = m_model.GetExtent();
    if (event.kind == MvTimelineMouseKind::LeftDown && m_mode == TMM_None)
    {
        if (MvContains(m_layout.BarWindow(), event.x, event.y))
            m_mode = TMM_Pan;
        else if (MvContains(m_layout.LeftHandle(), event.x, event.y))
        {
            m_mode = TMM_LeftHandle;
            // Keeps the distance from the pointer to the window's edge. With the edge at 100 and a
            // press at 94 it is 6, so a pointer at 114 puts the edge at 120 instead of making it
            // jump.
            m_handleOffset = m_layout.BarWindow().x - event.x;
        }
        else if (MvContains(m_layout.RightHandle(), event.x, event.y))
        {
            m_mode = TMM_RightHandle;
            m_handleOffset = MvRight(m_layout.BarWindow()) - event.x;
        }
    }
    else if (event.kind == MvTimelineMouseKind::Motion && event.leftIsDown && IsRangeMode(m_mode))
    {
        MvRange visible = m_model.GetVisible();
        const float width = visible.max - visible.min;
        const float at = m_layout.BarTime(event.x, extent);
        if (m_mode == TMM_Pan)
        {
            // Measured from the last event, whose x is stored below even when the window is
            // stopped at an end, so it moves again as soon as the pointer turns back.
            const float dt = at - m_layout.BarTime(m_lastX, extent);
            // Stops at the end without changing the width: with an extent of 0 to 10 and 6 to 9
            // visible, a step of 2 would reach 11, so the result is 7 to 10.
            if (visible.max + dt > extent.max)
            {
                visible.max = extent.max;
                visible.min = visible.max - width;
            }
            else if (visible.min + dt < extent.min)
            {
                visible.min = extent.min;
                visible.max = visible.min + width;
            }
            else
            {
                visible.min += dt;
                visible.max += dt;
            }
        }
        else if (m_mode == TMM_LeftHandle && at < visible.max)
        {
            visible.min = std::max(extent.min, m_layout.BarTime(event.x + m_handleOffset, extent));
            // Keeps at least kMinimumSpan visible: with the end at 2.0, an edge time of 1.998
            // becomes 1.99.
            visible.min = std::min(visible.min, visible.max - MvNewTimelineModel::kMinimumSpan);
        }
        else if (m_mode == TMM_RightHandle && at > visible.min)
        {
            visible.max = std::min(extent.max, m_layout.BarTime(event.x + m_handleOffset, extent));
            visible.max = std::max(visible.max, visible.min + MvNewTimelineModel::kMinimumSpan);
        }
        m_model.TakeVisibleRange(visible.min, visible.max);
        m_host.UpdateFields();
    }
    // Runs for the press and the release too. The press thereby stores the x that the first pan
    // step is measured from.
    if (IsRangeMode(m_mode))
    {
        m_lastX = event.x;
        m_lastY = event.y;
        m_layout.LayRangeBar(m_model.GetVisible(), extent);
        m_host.RepaintAll();
        m_host.UpdateNow();
        m_host.ApplyVisibleRangeToGroup();
    }
    if (event.kind == MvTimelineMouseKind::LeftUp)
    {
        m_mode = TMM_None;
        m_host.RepaintAll();
    }
}

MV_NAMESPACE_END
