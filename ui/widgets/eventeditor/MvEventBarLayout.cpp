/*
 * Turns the time ranges of events into pixel positions and rectangles, then stacks the overlapping
 * bars of a row into lanes. Each bar is first placed as if it lay in lane 0. The lane sweep runs
 * after that, because it compares the finished rectangles, minimum width included, and not the
 * times. A full layout writes absolute positions into the bars, while a shift changes one offset
 * in the model and leaves the bars as they are.
 */
#include "ui/widgets/eventeditor/MvEventBarLayout.h"

#include <algorithm>
#include <climits>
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
    // Without a source the bar keeps its previous place and only its lane is reset; the lane sweep
    // still counts its old rectangle.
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
    // A duration is a factor on the animation's own times, and both ends count from the latest
    // start. With start 1 to 2, duration 0.5 to 2 and an animation ending at 3, the earliest end
    // is 3 * 0.5 + 2 = 3.5 and the latest 3 * 2 + 2 = 8.
    const float earliestEnd = animEnd * duration.min + start.max;
    const float latestEnd = animEnd * duration.max + start.max;

    MvEventBarPlace& place = bar.laidOut;
    place.minStartX = timeToX(start.min);
    place.maxStartX = timeToX(start.max);
    place.earlyAnimStartX = timeToX(earlyAnimStart);
    place.lateAnimStartX = timeToX(lateAnimStart);
    place.earliestEndX = timeToX(earliestEnd);
    place.latestEndX = timeToX(latestEnd);
    place.minBlendInEndX = timeToX(start.max + blendIn.min);
    place.maxBlendInEndX = timeToX(start.max + blendIn.max);
    place.hasBlendOut = !(blendOut.min < 0.0f || blendOut.max < 0.0f);
    // One negative end is enough to switch the blend-out off. Since -1 can also be a real x,
    // hasBlendOut has to be asked before these two are used.
    if (!place.hasBlendOut)
        place.firstBlendOutStartX = place.secondBlendOutStartX = -1;
    else
    {
        place.firstBlendOutStartX = timeToX(earliestEnd - blendOut.min);
        place.secondBlendOutStartX = timeToX(earliestEnd - blendOut.max);
    }
    bar.reversed = duration.min < 0.0f;

    const int distance = std::abs(place.earliestEndX - place.maxStartX);
    // Both ends move by the same amount, so the gap between them stays. With the latest start at
    // 100 and ends at 104 and 110, the distance is 4, the shift 6, and the ends become 110 and
    // 116. A reversed bar grows to the left instead.
    if (distance < kMvEventMinimumBarWidth)
    {
        const int shift = bar.reversed ? -(kMvEventMinimumBarWidth - distance) : kMvEventMinimumBarWidth - distance;
        place.earliestEndX += shift;
        place.latestEndX += shift;
    }

    const int middle = static_cast<int>((2.0 * laneZeroTop + 13.0) * 0.5);
    const int left = place.Left();
    const int right = place.Right();
    // The width counts both edge pixels: left 100 and right 109 give 10.
    place.rect = {left, middle - 5, right - left + 1, 11};
}

int MvEventLaneZeroTop(const MvEventTrackModel& model, int groupRow, int animRow, int trackTop, int scrollOffset)
{
    // HitTest in the editor core takes the same header height, row offset and line off again to
    // find a lane, so the two must change together.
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
// row's order. The order and its reach of right edges stay with the row.
void AssignLanes(MvEventAnimRow& row, int top)
{
    std::vector<MvEventBar>& bars = row.bars;
    std::vector<uint32_t>& order = row.byLeft;
    order.resize(bars.size());
    for (size_t k = 0; k < bars.size(); ++k)
        order[k] = static_cast<uint32_t>(k);
    // Indices are sorted and the bars stay where they are, so pointers and indices into the row's
    // bars keep their meaning.
    std::stable_sort(order.begin(), order.end(),
                     [&bars](uint32_t a, uint32_t b) { return bars[a].laidOut.rect.x < bars[b].laidOut.rect.x; });
    row.reach.resize(bars.size());
    std::priority_queue<ActiveBar, std::vector<ActiveBar>, std::greater<>> active;
    std::priority_queue<int, std::vector<int>, std::greater<>> freeLanes;
    int lanes = 0;
    int reach = INT_MIN;
    for (size_t i = 0; i < order.size(); ++i)
    {
        MvEventBar& bar = bars[order[i]];
        MvEventRect& rect = bar.laidOut.rect;
        // The running maximum never falls along the order, even where a short bar follows a long
        // one: right edges 50, 20, 70 give 50, 50, 70.
        reach = std::max(reach, rect.Right());
        row.reach[i] = reach;
        // The test is strict, so a bar that ends on the very pixel where the next begins still
        // holds its lane. Bars over 0 to 9, 5 to 14 and 10 to 19 get lanes 0, 1 and 0.
        while (!active.empty() && active.top().right < rect.x)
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
            rect.y = top + kMvEventLaneHeight * bar.lane;
        active.push({rect.Right(), bar.lane});
    }
    row.deepestLane = lanes > 0 ? lanes - 1 : 0;
}

}  // namespace

void MvLayoutEventBars(MvEventTrackModel& model, int trackTop, int scrollOffset, MvEventViewMode mode,
                       const MvEventTimeToX& timeToX)
{
    // The bars are about to get absolute positions, so a shift left from earlier pans would
    // displace them.
    model.SetViewShift(0, 0);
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
            AssignLanes(row, top);
        }
    }
}

void MvShiftEventBars(MvEventTrackModel& model, int dx, int dy)
{
    model.SetViewShift(model.GetViewShiftX() + dx, model.GetViewShiftY() + dy);
}

MV_NAMESPACE_END
