#pragma once
// The rows of the event editor and its selection: one group row per
// animation group its events play, one animation row per animation inside
// it, one bar per event on the row of the animation the event plays. Rows
// appear in the order their first event was met and stay until the
// animation or the view changes; bars are refilled on every data change
// and the selection is carried across by event id.

#include <cstdint>
#include <vector>

#include "runtime/animation/MvChildEvent.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;

// What the editor shows: the authored template or the current take.
enum class MvEventViewMode
{
    Template = 0,
    Take = 1
};

// Row geometry in pixels.
constexpr int kMvEventGroupHeaderHeight = 18;
constexpr int kMvEventLaneHeight = 14;

// A pixel rectangle, edges included: right = x + width - 1.
struct MvEventRect
{
    int x = 0, y = 0, width = 0, height = 0;
    int Right() const { return x + width - 1; }
    int Bottom() const { return y + height - 1; }
    bool Intersects(const MvEventRect& other) const
    {
        return width > 0 && height > 0 && other.width > 0 && other.height > 0 && x <= other.Right() &&
               other.x <= Right() && y <= other.Bottom() && other.y <= Bottom();
    }
    bool Contains(int px, int py) const { return px >= x && px <= Right() && py >= y && py <= Bottom(); }
};

// A bar's pixels: its rectangle in its lane and the x of its times.
struct MvEventBarPlace
{
    MvEventRect rect;
    int minStartX = 0, maxStartX = 0;
    int earlyAnimStartX = 0, lateAnimStartX = 0;
    int earliestEndX = 0, latestEndX = 0;
    int minBlendInEndX = 0, maxBlendInEndX = 0;
    int firstBlendOutStartX = 0, secondBlendOutStartX = 0;  // -1 without a blend-out
    bool hasBlendOut = false;
    // The horizontal span, min and max of the minimum start and latest end.
    int Left() const { return minStartX < latestEndX ? minStartX : latestEndX; }
    int Right() const { return minStartX < latestEndX ? latestEndX : minStartX; }
};

struct MvEventBar
{
    const MvGenericEvent* event = nullptr;
    // The values shown and edited while the bar is selected (template view).
    MvChildEvent workingCopy;
    bool selected = false;
    bool reversed = false;  // the minimum duration scale is negative
    // Where the last layout put the bar; on screen it lies moved by the
    // model's view shift (MvEventTrackModel::Place).
    MvEventBarPlace laidOut;
    int lane = 0;
};

struct MvEventAnimRow
{
    MvName name;
    MvAnim* anim = nullptr;  // null when the actor has no such animation
    std::vector<MvEventBar> bars;
    // Made by the layout: the bars by laid-out left edge, and the rightmost
    // laid-out right edge of each prefix of that order, so that a span of
    // pixels finds its bars by binary search.
    std::vector<uint32_t> byLeft;
    std::vector<int> reach;
    // The deepest lane the layout's lane assignment gave a bar (0 without
    // bars): rows' heights are asked for at every paint and hit test.
    int deepestLane = 0;

    int GetHeight(int lineHeight) const;
    // The row's animation's end time, 1 without one.
    float GetAnimEndTime() const;
};

struct MvEventGroupRow
{
    MvName name;
    bool expanded = true;
    bool found = false;  // the actor has an animation group of this name
    std::vector<MvEventAnimRow> animRows;

    int GetHeight(int lineHeight) const;
    int GetAnimRowOffset(int index, int lineHeight) const;
    // The row whose span holds the offset below the header, or -1.
    int FindAnimRowAt(int offset, int lineHeight) const;
};

struct MvEventSelectionEntry
{
    int groupRow = 0, animRow = 0, bar = 0;
    MvEventBar* barPointer = nullptr;
    int32_t eventId = 0;
};

class MvEventTrackModel
{
public:
    explicit MvEventTrackModel(int lineHeight = 15) : m_lineHeight(lineHeight) {}

    int GetLineHeight() const { return m_lineHeight; }
    void SetLineHeight(int lineHeight) { m_lineHeight = lineHeight; }

    void AddRow(const MvName& groupName, const MvName& animName);
    void ClearRows() { m_groups.clear(); m_selection.clear(); }
    int GetNumGroupRows() const { return static_cast<int>(m_groups.size()); }
    MvEventGroupRow& GetGroupRow(int index) { return m_groups[static_cast<size_t>(index)]; }
    const MvEventGroupRow& GetGroupRow(int index) const { return m_groups[static_cast<size_t>(index)]; }
    int GetGroupRowTop(int index) const;
    void ToggleExpanded(int index);
    int GetTotalHeight() const;
    // Marks each group found or not and finds each row's animation; the
    // failed lookups are not logged.
    void Resolve(MvActor* actor);

    void ClearBars();
    // False when no row matches the event's group and animation.
    bool AddBar(const MvGenericEvent* event);

    // Rows and bars of the animation in the view's order: the template's
    // groups and their events, or the take's events.
    void BuildRows(const MvAnim* anim, MvEventViewMode mode);
    void FillBars(const MvAnim* anim, MvEventViewMode mode);

    // Pans since the last layout move every bar alike: one shift for all.
    void SetViewShift(int dx, int dy) { m_shiftX = dx, m_shiftY = dy; }
    int GetViewShiftX() const { return m_shiftX; }
    int GetViewShiftY() const { return m_shiftY; }
    // Where the bar lies on screen.
    MvEventBarPlace Place(const MvEventBar& bar) const;
    // The indices, in row order, of the row's bars whose horizontal span
    // on screen meets [left, right].
    void BarsMeeting(const MvEventAnimRow& row, int left, int right, std::vector<uint32_t>& found) const;

    const std::vector<MvEventSelectionEntry>& GetSelection() const { return m_selection; }
    void RebuildSelection();
    void ClearSelection();
    // After a refill: the bars of the previously selected event ids are
    // selected again (with fresh working copies in template view).
    void ReselectById(MvEventViewMode mode);
    bool IsSelected(const MvGenericEvent* event) const;
    // Every bar selected; working copies refreshed in template view.
    void SelectAll(MvEventViewMode mode);

private:
    template <typename Visit>
    static void ForEachEvent(const MvAnim* anim, MvEventViewMode mode, Visit visit);

    int m_lineHeight;
    int m_shiftX = 0, m_shiftY = 0;
    std::vector<MvEventGroupRow> m_groups;
    std::vector<MvEventSelectionEntry> m_selection;
};

// The bar's working copy taken from its event (a template event).
void MvRefreshWorkingCopy(MvEventBar& bar);

MV_NAMESPACE_END
