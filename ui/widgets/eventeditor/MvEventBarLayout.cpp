#include "ui/widgets/eventeditor/MvEventBarLayout.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <queue>
#include <vector>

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
    bar.hasBlendOut = !(blendOut.min < 0.0f || blendOut.max < 0.0f);
    if (!bar.hasBlendOut)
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

namespace {

// A bar that still covers the sweep position: its right edge and lane.
struct ActiveBar
{
    int right;
    int lane;
    bool operator>(const ActiveBar& other) const { return right > other.right; }
};

// Lanes by a sweep over the left edges: each bar takes the lowest lane that
// no bar still covering its left edge holds. Equal left edges keep the
// row's order.
void AssignLanes(std::vector<MvEventBar>& bars, int top, std::vector<size_t>& order)
{
    order.resize(bars.size());
    for (size_t k = 0; k < bars.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&bars](size_t a, size_t b) { return bars[a].rect.x < bars[b].rect.x; });
    std::priority_queue<ActiveBar, std::vector<ActiveBar>, std::greater<>> active;
    std::priority_queue<int, std::vector<int>, std::greater<>> freeLanes;
    int lanes = 0;
    for (size_t k : order)
    {
        MvEventBar& bar = bars[k];
        while (!active.empty() && active.top().right < bar.rect.x)
        {
            freeLanes.push(active.top().lane);
            active.pop();
        }
        if (freeLanes.empty())
            bar.lane = lanes++;
        else
        {
            bar.lane = freeLanes.top();
            freeLanes.pop();
        }
        if (bar.lane > 0)
            bar.rect.y = top + kMvEventLaneHeight * bar.lane;
        active.push({bar.rect.Right(), bar.lane});
    }
}

}  // namespace

void MvLayoutEventBars(MvEventTrackModel& model, int trackTop, int scrollOffset, MvEventViewMode mode,
                       const MvEventTimeToX& timeToX)
{
    std::vector<size_t> order;
    for (int i = 0; i < model.GetNumGroupRows(); ++i)
    {
        MvEventGroupRow& group = model.GetGroupRow(i);
        for (size_t j = 0; j < group.animRows.size(); ++j)
        {
            MvEventAnimRow& row = group.animRows[j];
            // A collapsed group's rows still lie where they would when expanded:
            // the offsets inside a group do not depend on its own state.
            const int top = MvEventLaneZeroTop(model, i, static_cast<int>(j), trackTop, scrollOffset);
            for (MvEventBar& bar : row.bars)
                MvLayoutEventBar(bar, top, row, mode, timeToX);
            AssignLanes(row.bars, top, order);
        }
    }
}

void MvShiftEventBars(MvEventTrackModel& model, int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    for (int i = 0; i < model.GetNumGroupRows(); ++i)
        for (MvEventAnimRow& row : model.GetGroupRow(i).animRows)
            for (MvEventBar& bar : row.bars)
            {
                for (int* x : {&bar.minStartX, &bar.maxStartX, &bar.earlyAnimStartX, &bar.lateAnimStartX,
                               &bar.earliestEndX, &bar.latestEndX, &bar.minBlendInEndX, &bar.maxBlendInEndX})
                    *x += dx;
                if (bar.hasBlendOut)
                {
                    bar.firstBlendOutStartX += dx;
                    bar.secondBlendOutStartX += dx;
                }
                bar.rect.x += dx;
                bar.rect.y += dy;
            }
}

MV_NAMESPACE_END
