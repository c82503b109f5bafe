#include "ui/widgets/eventeditor/MvEventBarLayout.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/animation/MvAnim.h"

MV_NAMESPACE_BEGIN

namespace {

// Far-off times map to the ends of the integer range; kept within a
// million pixels of the view, the bar arithmetic cannot overflow.
constexpr int kFarOff = 1 << 20;

}  // namespace

void MvLayoutEventBar(MvEventBar& bar, int laneZeroTop, const MvEventAnimRow& row, MvEventViewMode mode,
                      const MvEventTimeToX& unclampedTimeToX)
{
    const auto timeToX = [&unclampedTimeToX](float time) {
        return std::clamp(unclampedTimeToX(time), -kFarOff, kFarOff);
    };
    bar.lane = 0;
    const MvGenericEvent* source =
        bar.selected && mode == MvEventViewMode::Template ? &bar.workingCopy : bar.event;
    if (!source)
        return;
    const MvRange start = source->GetStartRange();
    const MvRange blendIn = source->GetBlendInRange();
    const MvRange duration = source->GetDurationRange();
    const MvRange blendOut = source->GetBlendOutRange();
    const float animStart = row.anim ? row.anim->GetStartTime() : 0.0f;
    const float animEnd = row.anim ? row.anim->GetEndTime() : 1.0f;

    const float earlyAnimStart = animStart * duration.max + start.min;
    const float lateAnimStart = animStart * duration.max + start.max;
    const float earliestEnd = animEnd * duration.min + start.max;
    const float latestEnd = animEnd * duration.max + start.max;

    bar.minStartX = timeToX(start.min);
    bar.maxStartX = timeToX(start.max);
    bar.earlyAnimStartX = timeToX(earlyAnimStart);
    bar.lateAnimStartX = timeToX(lateAnimStart);
    bar.earliestEndX = timeToX(earliestEnd);
    bar.latestEndX = timeToX(latestEnd);
    bar.minBlendInEndX = timeToX(start.max + blendIn.min);
    bar.maxBlendInEndX = timeToX(start.max + blendIn.max);
    if (blendOut.min < 0.0f || blendOut.max < 0.0f)
        bar.firstBlendOutStartX = bar.secondBlendOutStartX = -1;
    else
    {
        bar.firstBlendOutStartX = timeToX(earliestEnd - blendOut.min);
        bar.secondBlendOutStartX = timeToX(earliestEnd - blendOut.max);
    }
    bar.reversed = duration.min < 0.0f;

    const int distance = std::abs(bar.earliestEndX - bar.maxStartX);
    if (distance < kMvEventMinimumBarWidth)
    {
        const int shift = bar.reversed ? -(kMvEventMinimumBarWidth - distance) : kMvEventMinimumBarWidth - distance;
        bar.earliestEndX += shift;
        bar.latestEndX += shift;
    }

    const int middle = static_cast<int>((2.0 * laneZeroTop + 13.0) * 0.5);
    const int left = std::min(bar.minStartX, bar.latestEndX);
    const int right = std::max(bar.minStartX, bar.latestEndX);
    bar.rect = {left, middle - 5, right - left + 1, 11};
}

int MvEventLaneZeroTop(const MvEventTrackModel& model, int groupRow, int animRow, int trackTop, int scrollOffset)
{
    const int line = model.GetLineHeight();
    return trackTop - scrollOffset + model.GetGroupRowTop(groupRow) + kMvEventGroupHeaderHeight +
           model.GetGroupRow(groupRow).GetAnimRowOffset(animRow, line) + line;
}

void MvLayoutEventBars(MvEventTrackModel& model, int trackTop, int scrollOffset, MvEventViewMode mode,
                       const MvEventTimeToX& timeToX)
{
    std::vector<MvEventBar*> ordered;
    for (int i = 0; i < model.GetNumGroupRows(); ++i)
    {
        MvEventGroupRow& group = model.GetGroupRow(i);
        for (size_t j = 0; j < group.animRows.size(); ++j)
        {
            MvEventAnimRow& row = group.animRows[j];
            // A collapsed group's rows still lie where they would when expanded:
            // the offsets inside a group do not depend on its own state.
            const int top = MvEventLaneZeroTop(model, i, static_cast<int>(j), trackTop, scrollOffset);
            ordered.clear();
            for (MvEventBar& bar : row.bars)
            {
                MvLayoutEventBar(bar, top, row, mode, timeToX);
                // After every bar whose left edge is smaller or equal.
                const auto at = std::upper_bound(ordered.begin(), ordered.end(), bar.rect.x,
                                                 [](int x, const MvEventBar* other) { return x < other->rect.x; });
                ordered.insert(at, &bar);
            }
            for (int pass = 0; pass < 2; ++pass)
                for (size_t q = 0; q < ordered.size(); ++q)
                    for (size_t p = q + 1; p < ordered.size(); ++p)
                        if (ordered[q]->rect.Intersects(ordered[p]->rect))
                        {
                            ordered[p]->lane = ordered[q]->lane + 1;
                            ordered[p]->rect.y = top + kMvEventLaneHeight * ordered[p]->lane;
                        }
        }
    }
}

MV_NAMESPACE_END
