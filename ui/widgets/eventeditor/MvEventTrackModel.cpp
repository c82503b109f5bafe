/*
 * Holds the event tracks as groups of animation rows with bars, and answers layout, hit and
 * selection questions about them. BuildRows makes the rows for an animation's events, and FillBars
 * then replaces the bars; an event without a matching row gets none, so rows must come first. Bar
 * positions are stored unshifted and the scroll-like shift is added on reading, in Place and
 * BarsMeeting. Selection lives twice, as a flag on each bar and as a list of entries with pointers
 * into the bars. Refilling voids those pointers, and ReselectById restores them from the entries'
 * ids.
 */
#include "ui/widgets/eventeditor/MvEventTrackModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"

MV_NAMESPACE_BEGIN

int MvEventAnimRow::GetHeight(int lineHeight) const
{
    // Lanes count from 0, so the extra lane height covers lane 0: a deepest lane of 2 makes three
    // lanes plus one text line.
    return kMvEventLaneHeight * deepestLane + lineHeight + kMvEventLaneHeight;
}

float MvEventAnimRow::GetAnimEndTime() const
{
    // A row whose animation wasn't resolved gets a length of 1.
    return anim ? anim->GetEndTime() : 1.0f;
}

int MvEventGroupRow::GetHeight(int lineHeight) const
{
    int height = kMvEventGroupHeaderHeight;
    if (expanded)
        for (const MvEventAnimRow& row : animRows)
            height += row.GetHeight(lineHeight);
    return height;
}

int MvEventGroupRow::GetAnimRowOffset(int index, int lineHeight) const
{
    // Measured from the top of the first animation row, without the group's header, and regardless
    // of whether the group is expanded. An index past the end gives the height of all rows.
    int offset = 0;
    for (int j = 0; j < index && j < static_cast<int>(animRows.size()); ++j)
        offset += animRows[static_cast<size_t>(j)].GetHeight(lineHeight);
    return offset;
}

int MvEventGroupRow::FindAnimRowAt(int offset, int lineHeight) const
{
    // offset uses the same origin as GetAnimRowOffset. The top pixel of a row belongs to it and
    // the pixel after its last to the next row, so with heights of 40 and 60, offset 40 finds row
    // 1 and offset 100 finds none.
    if (offset < 0)
        return -1;
    int top = 0;
    for (size_t j = 0; j < animRows.size(); ++j)
    {
        const int height = animRows[j].GetHeight(lineHeight);
        if (offset >= top && offset < top + height)
            return static_cast<int>(j);
        top += height;
    }
    return -1;
}

void MvEventTrackModel::AddRow(const MvName& groupName, const MvName& animName)
{
    MvEventGroupRow* group = nullptr;
    for (MvEventGroupRow& row : m_groups)
        if (row.name == groupName)
            group = &row;
    if (!group)
    {
        m_groups.emplace_back();
        // Taken after the insertion, since growing the vector may move the groups.
        group = &m_groups.back();
        group->name = groupName;
    }
    // Many events share a row, so a name already present is left alone; rows keep the order in
    // which their names first appeared.
    for (const MvEventAnimRow& row : group->animRows)
        if (row.name == animName)
            return;
    group->animRows.emplace_back();
    group->animRows.back().name = animName;
}

int MvEventTrackModel::GetGroupRowTop(int index) const
{
    int top = 0;
    // Stops at the last group, so the group count as index gives the bottom of the list, which
    // GetTotalHeight uses.
    for (int i = 0; i < index && i < GetNumGroupRows(); ++i)
        top += m_groups[static_cast<size_t>(i)].GetHeight(m_lineHeight);
    return top;
}

void MvEventTrackModel::ToggleExpanded(int index)
{
    if (index >= 0 && index < GetNumGroupRows())
        m_groups[static_cast<size_t>(index)].expanded = !m_groups[static_cast<size_t>(index)].expanded;
}

int MvEventTrackModel::GetTotalHeight() const
{
    return GetGroupRowTop(GetNumGroupRows());
}

void MvEventTrackModel::Resolve(MvActor* actor)
{
    for (MvEventGroupRow& group : m_groups)
    {
        // A null actor marks every group as not found and clears every animation pointer, so
        // nothing from an earlier actor remains.
        group.found = actor && actor->FindAnimGroup(group.name) != -1;
        for (MvEventAnimRow& row : group.animRows)
            row.anim = actor ? actor->GetAnim(group.name, row.name) : nullptr;
    }
}

void MvEventTrackModel::ClearBars()
{
    for (MvEventGroupRow& group : m_groups)
        for (MvEventAnimRow& row : group.animRows)
        {
            // byLeft holds indices into bars and reach goes with it, so all three are emptied
            // together.
            row.bars.clear();
            row.byLeft.clear();
            row.reach.clear();
            row.deepestLane = 0;
        }
    // The entries pointed into the old bars; their ids stay for a reselect.
    for (MvEventSelectionEntry& entry : m_selection)
        entry.barPointer = nullptr;
}

bool MvEventTrackModel::AddBar(const MvGenericEvent* event)
{
    if (!event)
        return false;
    for (MvEventGroupRow& group : m_groups)
    {
        if (!(group.name == event->GetGroupName()))
            continue;
        for (MvEventAnimRow& row : group.animRows)
            if (row.name == event->GetAnimName())
            {
                // The insertion may move the row's other bars, which is why selection entries
                // can't keep their pointers across a refill. The bar stores the event's address,
                // so the event must outlive it.
                row.bars.emplace_back();
                row.bars.back().event = event;
                return true;
            }
    }
    return false;
}

MvEventBarPlace MvEventTrackModel::Place(const MvEventBar& bar) const
{
    MvEventBarPlace place = bar.laidOut;
    if (m_shiftX == 0 && m_shiftY == 0)
        return place;
    for (int* x : {&place.minStartX, &place.maxStartX, &place.earlyAnimStartX, &place.lateAnimStartX,
                   &place.earliestEndX, &place.latestEndX, &place.minBlendInEndX, &place.maxBlendInEndX})
        *x += m_shiftX;
    // Without a blend-out these two positions aren't shifted, so read them only when hasBlendOut
    // is set.
    if (place.hasBlendOut)
    {
        place.firstBlendOutStartX += m_shiftX;
        place.secondBlendOutStartX += m_shiftX;
    }
    place.rect.x += m_shiftX;
    place.rect.y += m_shiftY;
    return place;
}

void MvEventTrackModel::BarsMeeting(const MvEventAnimRow& row, int left, int right,
                                    std::vector<uint32_t>& found) const
{
    found.clear();
    // Both ends are inclusive: a bar that only touches left or right counts as meeting the span.
    const auto meets = [&](const MvEventBar& bar) {
        return bar.laidOut.rect.x + m_shiftX <= right && bar.laidOut.rect.Right() + m_shiftX >= left;
    };
    const size_t count = row.bars.size();
    // Bars not laid out since they were added: no order to search.
    if (row.byLeft.size() != count || row.reach.size() != count)
    {
        for (size_t k = 0; k < count; ++k)
            if (meets(row.bars[k]))
                found.push_back(static_cast<uint32_t>(k));
        return;
    }
    // The first bar of the order that reaches left, to the first that
    // starts right of right. The span may be a time's place at an end of
    // the int range: it is taken back by the shift in 64 bits.
    const auto unshifted = [this](int x) {
        // With a shift of 10, a span of 100 to 200 is searched as 90 to 190 in laid-out positions.
        return static_cast<int>(std::clamp<int64_t>(int64_t{x} - m_shiftX, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
    };
    // Both binary searches need sorted input: reach must not decrease along byLeft, and byLeft
    // must follow the bars' left edges. Every entry before from has to end left of the span, or a
    // bar would be missed.
    const size_t from = static_cast<size_t>(
        std::lower_bound(row.reach.begin(), row.reach.end(), unshifted(left)) - row.reach.begin());
    const size_t to = static_cast<size_t>(
        std::upper_bound(row.byLeft.begin(), row.byLeft.end(), unshifted(right),
                         [&row](int x, uint32_t k) { return x < row.bars[k].laidOut.rect.x; }) -
        row.byLeft.begin());
    // The span can fall in a gap. With bars at 0 to 50 and 250 to 300 and a span of 100 to 200,
    // both searches give 1 and nothing is found.
    if (to <= from)
        return;
    // Most of the row in the span: a pass in row order is cheaper than a sort.
    if (to - from > count / 4)
    {
        for (size_t k = 0; k < count; ++k)
            if (meets(row.bars[k]))
                found.push_back(static_cast<uint32_t>(k));
        return;
    }
    // The test is still needed inside the window: a long early bar can open it, and a short bar
    // after that one may end before the span begins.
    for (size_t i = from; i < to; ++i)
        if (meets(row.bars[row.byLeft[i]]))
            found.push_back(row.byLeft[i]);
    // Gives ascending row indices, as the two full passes do, so the order of the result doesn't
    // depend on the path taken.
    std::sort(found.begin(), found.end());
}

template <typename Visit>
void MvEventTrackModel::ForEachEvent(const MvAnim* anim, MvEventViewMode mode, Visit visit)
{
    if (!anim)
        return;
    if (mode == MvEventViewMode::Template)
    {
        // The template's events are visited group by group, while a take is one flat list.
        const MvEventTemplate& eventTemplate = anim->GetEventTemplate();
        for (uint32_t g = 0; g < eventTemplate.GetNumGroups(); ++g)
            for (uint32_t e = 0; e < eventTemplate.GetGroup(g).GetNumEvents(); ++e)
                visit(eventTemplate.GetGroup(g).GetEvent(e));
        return;
    }
    const MvEventList& take = anim->GetEventTake();
    for (uint32_t e = 0; e < take.GetNumEvents(); ++e)
        visit(take.GetEvent(e));
}

void MvEventTrackModel::BuildRows(const MvAnim* anim, MvEventViewMode mode)
{
    // Only adds rows and never removes any, so calls for several animations gather their rows
    // together. Use the same mode for FillBars, or events whose names have no row are dropped.
    ForEachEvent(anim, mode,
                 [this](const MvGenericEvent& event) { AddRow(event.GetGroupName(), event.GetAnimName()); });
}

void MvEventTrackModel::FillBars(const MvAnim* anim, MvEventViewMode mode)
{
    // Cleared even when anim is null, which leaves the rows without bars.
    ClearBars();
    ForEachEvent(anim, mode, [this](const MvGenericEvent& event) { AddBar(&event); });
}

void MvEventTrackModel::RebuildSelection()
{
    // The flags on the bars are the source and the list is derived from them, in group, row and
    // bar order, not in the order of selecting. The stored pointers hold only until a row's bars
    // change.
    m_selection.clear();
    for (size_t i = 0; i < m_groups.size(); ++i)
        for (size_t j = 0; j < m_groups[i].animRows.size(); ++j)
        {
            std::vector<MvEventBar>& bars = m_groups[i].animRows[j].bars;
            for (size_t k = 0; k < bars.size(); ++k)
                if (bars[k].selected)
                    m_selection.push_back({static_cast<int>(i), static_cast<int>(j), static_cast<int>(k), &bars[k],
                                           bars[k].event ? bars[k].event->GetId() : 0});
        }
}

void MvEventTrackModel::ClearSelection()
{
    m_selection.clear();
    for (MvEventGroupRow& group : m_groups)
        for (MvEventAnimRow& row : group.animRows)
            for (MvEventBar& bar : row.bars)
                bar.selected = false;
}

void MvEventTrackModel::ReselectById(MvEventViewMode mode)
{
    // The ids are copied out first because RebuildSelection empties the list. Call this after
    // FillBars and before anything else rebuilds or clears the selection, or the ids are lost.
    std::unordered_set<int32_t> ids;
    for (const MvEventSelectionEntry& entry : m_selection)
        ids.insert(entry.eventId);
    for (MvEventGroupRow& group : m_groups)
        for (MvEventAnimRow& row : group.animRows)
            for (MvEventBar& bar : row.bars)
                if (bar.event && ids.count(bar.event->GetId()))
                {
                    bar.selected = true;
                    if (mode == MvEventViewMode::Template)
                        MvRefreshWorkingCopy(bar);
                }
    // Entries whose event no longer exists drop out here, as no bar was flagged for them.
    RebuildSelection();
}

bool MvEventTrackModel::IsSelected(const MvGenericEvent* event) const
{
    // Without this test a null event would match a selected bar that has no event.
    if (!event)
        return false;
    // Compares addresses, not ids, and skips entries whose pointer ClearBars reset, so nothing
    // counts as selected between a refill and the reselect.
    for (const MvEventSelectionEntry& entry : m_selection)
        if (entry.barPointer && entry.barPointer->event == event)
            return true;
    return false;
}

void MvEventTrackModel::SelectAll(MvEventViewMode mode)
{
    for (MvEventGroupRow& group : m_groups)
        for (MvEventAnimRow& row : group.animRows)
            for (MvEventBar& bar : row.bars)
            {
                // Includes bars in collapsed groups.
                bar.selected = true;
                if (mode == MvEventViewMode::Template)
                    MvRefreshWorkingCopy(bar);
            }
    RebuildSelection();
}

void MvRefreshWorkingCopy(MvEventBar& bar)
{
    // The cast has no runtime check of its own, so the type test must come first. Bars with
    // another event type, or with no event, keep the working copy they had.
    if (bar.event && bar.event->GetEventType() == 1)
        bar.workingCopy = *static_cast<const MvChildEvent*>(bar.event);
}

MV_NAMESPACE_END
