#pragma once
// What the main timeline decides, without a window: its current, previous
// and next-frame times and the time drag, the visible range and the extent
// with their pending-change rules, the playback-speed entries, the preview
// strip's settings and the heights that follow from them. Undoable changes
// leave as command lines through the given command engine.

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/animation/MvPreviewAnimationSettings.h"
#include "runtime/animation/MvRange.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvCommandExecutor;

// Where SetCurrentTime sends the new time besides the timeline itself.
enum class MvTimelineTimeTell
{
    Nothing,
    Session,  // the session proxy, evaluating (live, not undoable)
    Command,  // "currentTime -new" ran (undoable)
};

class MvNewTimelineModel
{
public:
    static constexpr float kNoTime = kMvUnsetValue;
    static constexpr int32_t kMainHeight = 30;
    static constexpr int32_t kPreviewMainHeight = 45;
    // The controls row and the range row under the main area.
    static constexpr int32_t kRowsHeight = 40;
    static constexpr float kMinimumSpan = 0.01f;
    static constexpr int32_t kNumSpeeds = 5;
    static constexpr std::array<float, kNumSpeeds> kSpeeds{0.5f, 0.75f, 1.0f, 1.5f, 2.0f};

    // Null runs no command.
    explicit MvNewTimelineModel(MvCommandExecutor* commands = nullptr) : m_commands(commands) {}
    void SetCommandExecutor(MvCommandExecutor* commands) { m_commands = commands; }
    // Runs one line; false without an engine.
    bool Execute(const MvString& line) const;

    // An actor and an animation are loaded: the undoable time commands and
    // the mouse depend on it.
    void SetLoaded(bool hasActor, bool hasAnim)
    {
        m_hasActor = hasActor;
        m_hasAnim = hasAnim;
    }
    bool IsLoaded() const { return m_hasActor && m_hasAnim; }
    bool HasAnim() const { return m_hasAnim; }

    // Times.
    float GetCurrentTime() const { return m_currentTime; }
    float GetPreviousTime() const { return m_previousTime; }
    float GetNextFrameTime() const { return m_nextFrameTime; }
    float GetDragStartTime() const { return m_dragStartTime; }
    bool IsTimeDragRunning() const { return !MvIsUnset(m_dragStartTime); }
    // The time the session announced; nothing is told.
    void TakeTime(float time, float nextFrameTime);
    // The timeline's own change of the current time: takes it, then tells
    // the session in the first way that applies (a drag or a broadcast go
    // live, otherwise a loaded animation gets the undoable command).
    MvTimelineTimeTell SetCurrentTime(float time, float nextFrameTime, bool broadcast);
    void BeginTimeDrag() { m_dragStartTime = m_currentTime; }
    // Issues the drag's undoable command when the time moved, and always
    // forgets the drag's start, so later changes are commands again.
    void EndTimeDrag();

    // The audio snippet a scrub plays: at least 0.2 s, or what a pixel of
    // the ruler covers; the rate rises with the share of the group's span
    // the time moved by (1 to 6).
    static float ScrubLength(float secondsPerPixel);
    static int32_t ScrubRateLevel(float moved, float groupSpan);

    // Ranges.
    const MvRange& GetVisible() const { return m_visible; }
    const MvRange& GetExtent() const { return m_extent; }
    bool IsVisibleSet() const { return IsSet(m_visible); }
    bool IsExtentSet() const { return IsSet(m_extent); }
    static bool IsSet(const MvRange& range) { return !MvIsUnset(range.min) && !MvIsUnset(range.max); }
    // The smaller of 0 and the start, the end, widened by the phonemes.
    static MvRange AnimationSpan(const MvAnim& anim);
    void ResetRanges(const MvRange& span);
    // After the animation's bounds changed: a reset while the whole extent
    // is visible and the span covers it, otherwise the extent grows. True
    // when it reset.
    bool FitRanges(const MvRange& span);
    // True when the visible range had to follow.
    bool SetExtent(float min, float max);
    void SetVisibleRange(float min, float max);
    // Group 0's range as the time manager stored it.
    void TakeVisibleRange(float min, float max) { m_visible.Set(min, max); }
    void VerifyPendingTimeChange(float& min, float& max) const;

    // Playback speed: the largest entry not above the value, the first one
    // below 0.5 (and for a value that is not a number).
    static int32_t SpeedIndexFor(float speed);

    // Preview animation.
    const MvPreviewAnimationSettings& GetPreviewSettings() const { return m_preview; }
    bool IsPreviewShown() const { return m_previewShown; }
    void SetPreviewStart(float start) { m_preview.SetStart(start); }
    // listed: the preview choice has the settings' name; assetLength: that
    // animation's length from the render asset, null when it has none.
    // True when the preview strip is shown.
    bool ApplyPreviewSettings(const MvPreviewAnimationSettings& settings, bool listed, const float* assetLength);
    // The drawn length: one frame when the settings' length is 0.
    float PreviewDrawLength(float frameRate) const;
    // The dashed marks of a looping preview inside the visible range; none
    // for a length of 0 or less, which would never advance.
    static void PreviewLoopMarks(float start, float length, const MvRange& visible, std::vector<float>& marks);

    int32_t GetMainHeight() const { return m_previewShown ? kPreviewMainHeight : kMainHeight; }
    int32_t GetBestHeight() const { return GetMainHeight() + kRowsHeight; }

private:
    MvCommandExecutor* m_commands;
    bool m_hasActor = false;
    bool m_hasAnim = false;
    float m_previousTime = kNoTime;
    float m_currentTime = kNoTime;
    float m_nextFrameTime = kNoTime;
    float m_dragStartTime = kNoTime;
    MvRange m_visible = MvRange::Unset();
    MvRange m_extent = MvRange::Unset();
    bool m_previewShown = false;
    MvPreviewAnimationSettings m_preview;
};

MV_NAMESPACE_END
