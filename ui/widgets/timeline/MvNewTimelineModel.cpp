/*
 * Keeps the timeline's times, ranges and preview settings, and decides how a change of one carries
 * over to the others. A new time is stored first, then left for the session, sent as a command, or
 * neither; a time drag is recorded by one command at its end. SetExtent pulls the visible range
 * in, whereas SetVisibleRange pushes the extent out. VerifyPendingTimeChange only adjusts a
 * proposed range and stores nothing.
 */
#include "ui/widgets/timeline/MvNewTimelineModel.h"

#include <cfloat>
#include <cmath>

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvPhonWordList.h"
#include "session/MvCommandExecutor.h"
#include "ui/widgets/timeline/MvNewTimelineCommands.h"

MV_NAMESPACE_BEGIN

namespace {

bool NearlyEqual(float a, float b)
{
    // The tolerance is absolute. From 2 upwards neighbouring floats lie further apart than this,
    // so there only equal values pass.
    return std::fabs(a - b) <= FLT_EPSILON;
}

// A looping preview far shorter than the visible range would draw more
// marks than there are pixels; past this many the marks stop.
constexpr size_t kMaxLoopMarks = 100000;

}  // namespace

bool MvNewTimelineModel::Execute(const MvString& line) const
{
    return m_commands && m_commands->ExecuteCommand(line);
}

void MvNewTimelineModel::TakeTime(float time, float nextFrameTime)
{
    m_previousTime = m_currentTime;
    m_currentTime = time;
    m_nextFrameTime = nextFrameTime;
}

MvTimelineTimeTell MvNewTimelineModel::SetCurrentTime(float time, float nextFrameTime, bool broadcast)
{
    // Stored before any test, so even an unset time replaces the current one and moves it to the
    // previous time.
    TakeTime(time, nextFrameTime);
    if (MvIsUnset(time))
        return MvTimelineTimeTell::Nothing;
    // No command is issued while dragging; EndTimeDrag sends a single one from the drag's start to
    // its last time.
    if (IsTimeDragRunning() || broadcast)
        return MvTimelineTimeTell::Session;
    if (!IsLoaded())
        return MvTimelineTimeTell::Nothing;
    Execute(MvNewTimelineCommands::CurrentTime(time));
    return MvTimelineTimeTell::Command;
}

void MvNewTimelineModel::EndTimeDrag()
{
    // A drag that ends where it began issues nothing, but the start time is cleared either way.
    if (IsTimeDragRunning() && IsLoaded() && !MvIsUnset(m_currentTime) &&
        !NearlyEqual(m_currentTime, m_dragStartTime))
        Execute(MvNewTimelineCommands::CurrentTimeAfterDrag(m_currentTime, m_dragStartTime));
    m_dragStartTime = kNoTime;
}

float MvNewTimelineModel::ScrubLength(float secondsPerPixel)
{
    return secondsPerPixel > 0.2f ? secondsPerPixel : 0.2f;
}

int32_t MvNewTimelineModel::ScrubRateLevel(float moved, float groupSpan)
{
    const float distance = std::fabs(moved);
    int32_t level = 1;
    // With a span of zero every threshold below would be zero, and the smallest move would reach
    // the top level.
    if (!(groupSpan > 0.0f))
        return level;
    // Each further hundredth of the span raises the level by one, up to 6. For a span of 10 a move
    // of -0.25 passes 0.1 and 0.2 but not 0.3, which gives level 3.
    for (int32_t step = 1; step <= 5; ++step)
        if (distance >= groupSpan * 0.01f * static_cast<float>(step))
            level = step + 1;
    return level;
}

MvRange MvNewTimelineModel::AnimationSpan(const MvAnim& anim)
{
    MvRange span(std::fmin(0.0f, anim.GetStartTime()), anim.GetEndTime());
    const MvPhonWordList& phonemes = anim.GetPhonWordList();
    const uint32_t count = phonemes.GetNumPhonemes();
    if (count > 0)
    {
        // Looking at the first and last phoneme alone relies on the list being in time order.
        span.min = std::fmin(span.min, phonemes.GetPhonemeStartTime(0));
        span.max = std::fmax(span.max, phonemes.GetPhonemeEndTime(static_cast<int32_t>(count - 1)));
    }
    return span;
}

void MvNewTimelineModel::ResetRanges(const MvRange& span)
{
    m_extent = span;
    m_visible = span;
}

bool MvNewTimelineModel::FitRanges(const MvRange& span)
{
    // A view that shows everything goes on showing everything when the animation grows: with
    // extent and view at 0 to 5, a span of 0 to 8 resets both. With the view at 1 to 3 only the
    // extent grows, and the user's zoom stays.
    const bool wholeExtentShown = IsExtentSet() && NearlyEqual(m_visible.min, m_extent.min) &&
                                  NearlyEqual(m_visible.max, m_extent.max);
    const bool spanCovers = span.min <= m_extent.min && span.max >= m_extent.max;
    if (!IsExtentSet() || (wholeExtentShown && spanCovers))
    {
        ResetRanges(span);
        return true;
    }
    m_extent.min = std::fmin(m_extent.min, span.min);
    m_extent.max = std::fmax(m_extent.max, span.max);
    return false;
}

bool MvNewTimelineModel::SetExtent(float min, float max)
{
    if (!(max > min))
        max = min + 1.0f;
    m_extent.Set(min, max);
    if (!IsVisibleSet())
        return false;
    bool changed = false;
    if (m_visible.min < m_extent.min)
    {
        // A view wholly before the new extent would end up reversed, so it gets a length of 1: a
        // view of 2 to 4 under an extent of 5 to 9 becomes 5 to 6. The other end is handled
        // likewise.
        m_visible.min = m_extent.min;
        if (m_visible.max < m_visible.min)
            m_visible.max = m_visible.min + 1.0f;
        changed = true;
    }
    if (m_visible.max > m_extent.max)
    {
        m_visible.max = m_extent.max;
        if (m_visible.min > m_visible.max)
            m_visible.min = m_visible.max - 1.0f;
        changed = true;
    }
    return changed;
}

void MvNewTimelineModel::SetVisibleRange(float min, float max)
{
    if (!(max > min))
        max = min + 1.0f;
    // A reversed or empty range has already become 1 long; this widens one that is in order but
    // too narrow.
    max = std::fmax(max, min + kMinimumSpan);
    m_visible.Set(min, max);
    if (!IsExtentSet())
    {
        m_extent = m_visible;
        return;
    }
    m_extent.min = std::fmin(m_extent.min, min);
    m_extent.max = std::fmax(m_extent.max, max);
}

void MvNewTimelineModel::VerifyPendingTimeChange(float& min, float& max) const
{
    if (max - min < kMinimumSpan)
        max = min + kMinimumSpan;
    // Without an extent there is nothing to keep the range in.
    if (!IsExtentSet())
        return;
    const float emin = m_extent.min;
    const float emax = m_extent.max;
    const float vmin = IsVisibleSet() ? m_visible.min : emin;
    const float vmax = IsVisibleSet() ? m_visible.max : emax;
    // A range pushed past one end stops there, and its other end does not follow inwards. With an
    // extent of 0 to 10 and a view of 1 to 4, a proposed -1 to 2 becomes 0 to 4, while -1 to 5
    // becomes 0 to 5. The branches for the extent's end mirror this.
    if (min < emin && max > emax)
    {
        min = emin;
        max = emax;
    }
    else if (min < emin && max < vmax)
    {
        min = emin;
        max = vmax;
    }
    else if (min < emin && max > vmax)
        min = emin;
    else if (max > emax && min > vmin)
    {
        min = vmin;
        max = emax;
    }
    else if (max > emax && min < vmin)
        max = emax;
}

int32_t MvNewTimelineModel::SpeedIndexFor(float speed)
{
    // Gives the last entry not above speed, which is the closest one below only while kSpeeds
    // ascends. A speed under every entry gives index 0.
    int32_t index = 0;
    for (int32_t i = 0; i < kNumSpeeds; ++i)
        if (kSpeeds[static_cast<size_t>(i)] <= speed)
            index = i;
    return index;
}

bool MvNewTimelineModel::ApplyPreviewSettings(const MvPreviewAnimationSettings& settings, bool listed,
                                              const float* assetLength)
{
    m_preview = settings;
    if (!settings.GetAnimName().IsEmpty() && listed)
    {
        m_previewShown = true;
        // The asset's own length replaces the one in the settings; a null pointer leaves that one
        // standing.
        if (assetLength)
            m_preview.SetLength(*assetLength);
        return true;
    }
    m_previewShown = false;
    m_preview = MvPreviewAnimationSettings();
    return false;
}

float MvNewTimelineModel::PreviewDrawLength(float frameRate) const
{
    const float length = m_preview.GetLength();
    if (length != 0.0f)
        return length;
    // A preview without a length is drawn one frame long, 1/30 at a rate of 30. Without a usable
    // rate it is 0, for which PreviewLoopMarks gives no marks.
    return frameRate > 0.0f ? 1.0f / frameRate : 0.0f;
}

void MvNewTimelineModel::PreviewLoopMarks(float start, float length, const MvRange& visible,
                                          std::vector<float>& marks)
{
    marks.clear();
    if (!(length > 0.0f) || !IsSet(visible))
        return;
    float t = start + length;
    // Jumps to the first loop end after visible.min instead of stepping there from start. With
    // start 1, length 2 and a view of 4 to 10, fmod gives 1 and t is 5, so the marks are 5, 7 and
    // 9.
    if (start <= visible.min)
        t = visible.min + length - std::fmod(visible.min - start, length);
    while (t < visible.max && marks.size() < kMaxLoopMarks)
    {
        marks.push_back(t);
        const float next = t + length;
        // A length below the float step at t would stand still.
        if (!(next > t))
            break;
        t = next;
    }
}

MV_NAMESPACE_END
