/*
 * Holds the state of the event editor and turns data changes and pointer input into model
 * rebuilds, bar layouts and command lines. A rebuild makes the rows, then the selection, then the
 * layout; while the editor is hidden it is only noted and made up for later. Dragging bars changes
 * the working copies of the selected events, and letting go sends the differences as edit
 * commands. Positions on screen are those of the last full layout plus one shift for the whole
 * model, so that a pan at the same scale need not lay out every bar.
 */
#include "ui/widgets/eventeditor/MvEventEditorCore.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "runtime/animation/MvAnim.h"
#include "session/MvActorDataChangedFlag.h"
#include "session/MvCommandLineValue.h"
#include "ui/widgets/eventeditor/MvEventEditArguments.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kEpsilon = 1.0f / 8388608.0f;  // 2^-23
constexpr float kWheelZoom = 1.5f;

std::string Text(const MvName& name)
{
    return name.GetAsCstr();
}

}  // namespace

MvEventRegions MvComputeEventRegions(int x, int y, int width, int height)
{
    // The order of the assignments matters, as later regions are placed from the edges of earlier
    // ones: the name column hangs on the corner box, and the properties strip on the name column.
    MvEventRegions r;
    r.titleBar = {x, y, width, kMvEventTitleBarHeight};
    r.cornerBox = {x, r.titleBar.Bottom() + 1, 0, kMvEventRulerHeight};
    // Small windows would give the rows a negative height.
    const int rows = std::max(0, height - (kMvEventTitleBarHeight + kMvEventRulerHeight + kMvEventPropertiesHeight));
    r.nameColumn = {x, r.cornerBox.Bottom() + 1, 0, rows};
    r.propertiesStrip = {x, r.nameColumn.Bottom() + 1, width, kMvEventPropertiesHeight};
    r.timeRuler = {r.cornerBox.Right() + 1, r.cornerBox.y, width, kMvEventRulerHeight};
    // The strip lies over the right end of the track area, which has the full width: at x 0 and
    // width 800 it covers 784 to 799. Motion and LeftUp therefore ask about the strip before the
    // track area.
    r.scrollBarStrip = {x + width - 1 - 15, r.nameColumn.y, 16, rows};
    r.trackArea = {r.nameColumn.Right() + 1, r.nameColumn.y, width, rows};
    r.refreshArea = {x, r.timeRuler.y, width, kMvEventRulerHeight + rows};
    return r;
}

MvEventEditorCore::MvEventEditorCore(MvEventEditorServices& services, int lineHeight)
    : m_services(services), m_model(lineHeight)
{
}

MvEventTarget MvEventEditorCore::Target() const
{
    return {m_groupName, m_animName};
}

void MvEventEditorCore::SetActor(MvActor* actor)
{
    m_actor = actor;
}

void MvEventEditorCore::SetAnimation(const MvName& groupName, MvAnim* anim, bool shown)
{
    m_anim = anim;
    m_groupName = Text(groupName);
    m_animName = anim ? Text(anim->GetName()) : std::string(kMvNoAnimSelectedText);
    // Rebuild makes new rows only when there is both an actor and an animation, so the rows of the
    // previous animation have to go here or they would stay when the new one is null.
    m_model.ClearRows();
    m_model.ClearSelection();
    m_scrollOffset = 0;
    if (!shown)
    {
        m_rebuildPending = true;
        return;
    }
    Rebuild(false);
}

void MvEventEditorCore::OnDataChanged(uint32_t flags, bool shown)
{
    if (!(flags & (ADCF_Template | ADCF_Take)))
        return;
    // Done before the check for a hidden editor, because the rebuild made up for later reselects
    // by id and would otherwise bring the old selection back.
    if (flags & (ADCF_NewTake | ADCF_FaceGraph))
        m_model.ClearSelection();
    if (!shown)
    {
        m_rebuildPending = true;
        return;
    }
    Rebuild(true);
}

// The selection is redone after FillBars because its entries point at bars, and before the layout
// because a selected bar in the template view is placed by its working copy. The hover is dropped
// at the end, since it points at an event of the old rows.
void MvEventEditorCore::Rebuild(bool reselect)
{
    if (m_actor && m_anim)
    {
        m_model.BuildRows(m_anim, m_mode);
        m_model.Resolve(m_actor);
        m_model.FillBars(m_anim, m_mode);
    }
    if (reselect)
        m_model.ReselectById(m_mode);
    else
        m_model.RebuildSelection();
    LayoutBars();
    SetScrollOffset(m_scrollOffset);
    m_hover = {};
    m_rebuildPending = false;
}

void MvEventEditorCore::RebuildIfPending()
{
    // A rebuild ends in a full layout, which also clears m_placePending, so a pending placement
    // needs no step of its own after it.
    if (m_rebuildPending)
        Rebuild(true);
    else if (m_placePending)
        PlaceBars();
}

void MvEventEditorCore::OnVisibleRangeChanged(bool shown)
{
    // The placement waits until the editor is shown again, so range changes while it is hidden
    // cost one layout at most.
    if (!shown)
        m_placePending = true;
    else if (m_rebuildPending)
        Rebuild(true);
    else
        PlaceBars();
}

void MvEventEditorCore::SetClientSize(int width, int height)
{
    RebuildIfPending();
    m_regions = MvComputeEventRegions(0, 0, width, height);
    LayoutBars();
    SetScrollOffset(m_scrollOffset);
}

void MvEventEditorCore::LayoutBars()
{
    const MvEventRect area = m_regions.trackArea;
    // A time far off the view comes at an end of the int range; bars keep
    // it far off but short of the ends, so that widths, shifts and pen
    // widths added to it cannot wrap.
    static constexpr int kFarOff = 1 << 28;
    MvLayoutEventBars(m_model, area.y, m_scrollOffset, m_mode, [this, area](float time) {
        return std::clamp(m_services.TimeToCoord(time, area), -kFarOff, kFarOff);
    });
    m_placePending = false;
    // From here on this is the record PlaceBars measures a pan against: the range and area of this
    // layout, where the start of the range lay, and how far the bars have been shifted since.
    m_laidOut.valid = true;
    m_services.GetTimeRange(m_laidOut.min, m_laidOut.max);
    m_laidOut.area = area;
    m_laidOut.originX = m_services.TimeToCoord(m_laidOut.min, area);
    m_laidOut.shiftX = 0;
    m_laidOut.scrollOffset = m_scrollOffset;
}

void MvEventEditorCore::PlaceBars()
{
    // Far pans lay out again, so shifted positions stay far from overflow.
    constexpr int kMostShift = 1 << 19;
    float min = 0.0f, max = 1.0f;
    m_services.GetTimeRange(min, max);
    const MvEventRect area = m_regions.trackArea;
    const MvEventRect& was = m_laidOut.area;
    const float span = max - min, spanWas = m_laidOut.max - m_laidOut.min;
    // The pixels of a time depend on the range only through its start when
    // the span is the same, within the rounding of the pan's arithmetic: a
    // pan moves both ends of the range, each rounded to its float.
    const float rounding = (std::fabs(min) + std::fabs(max) + std::fabs(m_laidOut.min) + std::fabs(m_laidOut.max)) *
                           (1.0f / 4194304.0f);  // 2^-22
    // Only a pan may be answered with a shift. A change of span or of the track area alters the
    // distances between bars or their widths, and with them the lanes, so it needs a full layout.
    const bool sameScale = m_laidOut.valid && span > 0.0f &&
                           std::fabs(span - spanWas) <= std::max(spanWas * 1e-6f, rounding) &&
                           area.x == was.x && area.y == was.y && area.width == was.width &&
                           area.height == was.height;
    if (sameScale)
    {
        // A time far off the view lies at an end of the int range, so the
        // difference is taken in 64 bits (in int it could wrap to a small
        // shift, or to the smallest int, whose abs stays negative).
        const int64_t wide = int64_t{m_services.TimeToCoord(m_laidOut.min, area)} - m_laidOut.originX;
        if (wide >= -kMostShift && wide <= kMostShift)
        {
            const int shift = static_cast<int>(wide);
            // The shift is measured from the last full layout, not from the last pan, so rounding
            // does not add up. If the old start now lies 300 pixels to the left and 200 of them
            // were applied before, the model moves by -300 - (-200) = -100. Scrolling from 40 to
            // 60 moves it by 40 - 60 = -20, upwards.
            MvShiftEventBars(m_model, shift - m_laidOut.shiftX, m_laidOut.scrollOffset - m_scrollOffset);
            m_laidOut.shiftX = shift;
            m_laidOut.scrollOffset = m_scrollOffset;
            m_placePending = false;
            return;
        }
    }
    LayoutBars();
}

void MvEventEditorCore::SetScrollOffset(int offset)
{
    // Rows 500 high in an area of 300 can scroll by 200 at most; rows that fit give 0. This sets
    // only the number, so the caller has to lay out or place the bars for it to show.
    const int most = std::max(0, m_model.GetTotalHeight() - m_regions.trackArea.height);
    m_scrollOffset = std::clamp(offset, 0, most);
}

void MvEventEditorCore::Run(const std::vector<std::string>& commands)
{
    for (const std::string& line : MvBracketEventCommands(commands))
        m_services.Execute(line);
}

std::vector<int32_t> MvEventEditorCore::SelectedIds() const
{
    std::vector<int32_t> ids;
    for (const MvEventSelectionEntry& entry : m_model.GetSelection())
        ids.push_back(entry.eventId);
    return ids;
}

MvEventToolStates MvEventEditorCore::GetToolStates() const
{
    MvEventEditorState state;
    state.hasAnimation = m_actor && m_anim;
    state.templateView = m_mode == MvEventViewMode::Template;
    state.hasSelection = !m_model.GetSelection().empty();
    if (m_anim)
    {
        const MvEventTemplate& eventTemplate = m_anim->GetEventTemplate();
        uint32_t count = 0;
        // Only "more than one" is asked, so counting stops at two: with groups of 1, 1 and 5
        // events the third group is not read.
        for (uint32_t g = 0; g < eventTemplate.GetNumGroups() && count < 2; ++g)
            count += eventTemplate.GetGroup(g).GetNumEvents();
        state.severalEvents = count > 1;
        state.firstGroupPicksOne = eventTemplate.GetNumGroups() > 0 && eventTemplate.GetGroup(0).GetNumEvents() > 1;
        // The clipboard is asked only in the template view, as pasting is disabled in the other
        // one.
        state.clipboardHasEvents = state.templateView && m_services.ClipboardHasEvents();
    }
    return MvComputeEventToolStates(state);
}

// ---- tools ----

void MvEventEditorCore::AddEvent(const MvName& eventGroup, const MvName& eventAnim)
{
    if (!m_actor || !m_anim)
        return;
    // Unset, the new event starts at 0.
    const float time = m_currentTime == kMvEventUnsetTime ? 0.0f : m_currentTime;
    Run({MvEventAddCommand(Target(), Text(eventGroup), Text(eventAnim), time, m_pickOne)});
}

void MvEventEditorCore::RemoveSelected()
{
    if (m_mode != MvEventViewMode::Template)
        return;
    // The commands are all built before the first one runs, so the loop does not depend on what
    // running them does to the selection.
    std::vector<std::string> commands;
    for (int32_t id : SelectedIds())
        commands.push_back(MvEventRemoveCommand(Target(), id));
    Run(commands);
}

void MvEventEditorCore::TogglePickOne(bool on)
{
    // The choice is kept even without an animation, because AddEvent passes it along with the next
    // new event.
    m_pickOne = on;
    if (m_anim)
        Run({MvEventGroupChildrenCommand(Target(), on)});
}

void MvEventEditorCore::BakeSelected()
{
    if (m_mode == MvEventViewMode::Template && !m_model.GetSelection().empty())
        Run({MvEventBakeCommand(Target(), SelectedIds())});
}

void MvEventEditorCore::SwitchView()
{
    // The mode changes first, as Rebuild reads it for the rows, the bars and the layout. The
    // selection and the rows belong to the old view and are dropped.
    m_mode = m_mode == MvEventViewMode::Template ? MvEventViewMode::Take : MvEventViewMode::Template;
    m_model.ClearSelection();
    m_model.ClearRows();
    m_scrollOffset = 0;
    Rebuild(false);
}

void MvEventEditorCore::NewTakeOfVisibleRange()
{
    if (!m_anim)
        return;
    m_model.ClearSelection();
    float min = 0.0f, max = 1.0f;
    m_services.GetTimeRange(min, max);
    Run({MvEventPartialTakeOfRangeCommand(Target(), min, max)});
    if (m_mode == MvEventViewMode::Take)
        Rebuild(false);
}

void MvEventEditorCore::NewTakeOfSelection()
{
    if (m_mode == MvEventViewMode::Template && !m_model.GetSelection().empty())
        Run({MvEventPartialTakeOfIdsCommand(Target(), SelectedIds())});
}

void MvEventEditorCore::SelectAll()
{
    m_model.SelectAll(m_mode);
}

// False leaves both outputs untouched. Starts of 2.5 and 1 give an earliest start of 1; if no
// selected entry has a bar with an event, the ids are still filled in and the start stays at
// FLT_MAX.
bool MvEventEditorCore::CollectCopy(std::vector<int32_t>& ids, float& earliestStart) const
{
    if (m_mode != MvEventViewMode::Template || m_model.GetSelection().empty())
        return false;
    ids = SelectedIds();
    earliestStart = FLT_MAX;
    for (const MvEventSelectionEntry& entry : m_model.GetSelection())
        if (entry.barPointer && entry.barPointer->event)
            earliestStart = std::min(earliestStart, entry.barPointer->event->GetStartRange().min);
    return true;
}

// ---- pointer ----

MvEventHit MvEventEditorCore::HitTest(int x, int y) const
{
    MvEventHit hit;
    const int line = m_model.GetLineHeight();
    const int v = y - m_regions.trackArea.y;
    const MvEventAnimRow* found = nullptr;
    int lane = 0;
    for (int i = 0; i < m_model.GetNumGroupRows() && !found; ++i)
    {
        const MvEventGroupRow& group = m_model.GetGroupRow(i);
        const int top = m_model.GetGroupRowTop(i) - m_scrollOffset;
        if (v < top + kMvEventGroupHeaderHeight || v > top + group.GetHeight(line))
            continue;
        const int m = v - (top + kMvEventGroupHeaderHeight);
        const int j = group.FindAnimRowAt(m, line);
        if (j == -1)
            continue;
        // In the line above the lanes the difference is negative and gives 0 or less; the
        // rectangle test further down then turns the point away.
        lane = (m - line - group.GetAnimRowOffset(j, line)) / kMvEventLaneHeight;
        found = &group.animRows[static_cast<size_t>(j)];
    }
    if (!found)
        return hit;
    // Handles reach two pixels past a bar.
    std::vector<uint32_t> near;
    m_model.BarsMeeting(*found, x - 2, x + 2, near);
    for (uint32_t k : near)
    {
        const MvEventBar& bar = found->bars[k];
        if (!bar.event || bar.lane != lane)
            continue;
        const MvEventBarPlace place = m_model.Place(bar);
        const MvEventRect& rect = place.rect;
        const MvEventRect widened{rect.x - 2, rect.y, rect.width + 4, rect.height};
        if (!widened.Contains(x, y))
            continue;
        MvEventBarPart part = MvEventBarPart::None;
        // Where handles coincide the first match wins, so the order decides what a drag does. With
        // equal start times StartMax is found, which moves the bar; with equal ends EndMin is
        // found, and Motion then takes the maximum duration along.
        if (std::abs(x - place.maxStartX) <= 2)
            part = MvEventBarPart::StartMax;
        else if (std::abs(x - place.earliestEndX) <= 2)
            part = MvEventBarPart::EndMin;
        else if (std::abs(x - place.minStartX) <= 2)
            part = MvEventBarPart::StartMin;
        else if (std::abs(x - place.latestEndX) <= 2)
            part = MvEventBarPart::EndMax;
        else if (x >= place.Left() && x <= place.Right())
            part = MvEventBarPart::Body;
        if (part != MvEventBarPart::None)
            return {bar.event, part};
    }
    return hit;
}

MvEventRect MvEventEditorCore::GetBandRect() const
{
    // A band is at least one pixel wide and high, so a click without a drag still meets the bar
    // under it.
    return {std::min(m_cornerA.x, m_cornerB.x), std::min(m_cornerA.y, m_cornerB.y),
            std::max(1, std::abs(m_cornerA.x - m_cornerB.x)), std::max(1, std::abs(m_cornerA.y - m_cornerB.y))};
}

namespace
{

// Far-off times and bars lie at the ends of the int range: spans are
// widened to 64 bits.
struct Span
{
    int64_t left;
    int64_t right;
};

bool Lit(const MvEventBarPlace& place, int x) { return place.Left() <= x && x < place.Right(); }

// A lit bar's whole look: the outline's pen reaches a pixel past the bar.
Span LitLook(const MvEventBarPlace& place)
{
    return {int64_t{std::min(place.Left(), place.maxStartX)} - 1,
            std::max({int64_t{place.Right()}, int64_t{place.earliestEndX}, place.maxStartX + int64_t{6}}) + 1};
}

// Only the part over the rows is drawn; a span off the view changes
// nothing (the toolkit refuses a rectangle whose end overflows).
MvEventRect OverRows(const MvEventRect& rows, const Span& span)
{
    // Leaves a margin of one pixel on each side of the span. A time line at 50 gives 49 up to but
    // not including 52, a width of 3; a look from 99 to 151 gives 98 up to 153, a width of 55.
    const int64_t from = std::max(span.left - 1, int64_t{rows.x});
    const int64_t to = std::min(span.right + 2, int64_t{rows.x} + std::max(0, rows.width));
    if (to <= from)
        return {rows.x, rows.y, 0, rows.height};
    return {static_cast<int>(from), rows.y, static_cast<int>(to - from), rows.height};
}

}  // namespace

// Gives one rectangle around the line and the whole look of each bar lit at x, so a single long
// bar can widen it across the view. A line off the view with no lit bar reaching into it gives a
// width of 0.
MvEventRect MvEventEditorCore::GetTimeLineArea(int x) const
{
    Span span{x, x};
    std::vector<uint32_t> lit;
    for (int i = 0; i < m_model.GetNumGroupRows(); ++i)
        for (const MvEventAnimRow& row : m_model.GetGroupRow(i).animRows)
        {
            m_model.BarsMeeting(row, x, x, lit);
            for (uint32_t k : lit)
            {
                const MvEventBarPlace place = m_model.Place(row.bars[k]);
                if (Lit(place, x))
                {
                    const Span look = LitLook(place);
                    span = {std::min(span.left, look.left), std::max(span.right, look.right)};
                }
            }
        }
    return OverRows(m_regions.refreshArea, span);
}

std::vector<MvEventRect> MvEventEditorCore::GetTimeMoveAreas(int before, int after) const
{
    std::vector<MvEventRect> areas;
    const auto add = [&](const Span& span) {
        const MvEventRect area = OverRows(m_regions.refreshArea, span);
        if (area.width > 0)
            areas.push_back(area);
    };
    add({before, before});
    add({after, after});
    std::vector<uint32_t> met;
    for (int i = 0; i < m_model.GetNumGroupRows(); ++i)
        for (const MvEventAnimRow& row : m_model.GetGroupRow(i).animRows)
        {
            m_model.BarsMeeting(row, std::min(before, after), std::max(before, after), met);
            for (uint32_t k : met)
            {
                const MvEventBarPlace place = m_model.Place(row.bars[k]);
                // A bar is redrawn only when its state flips. For a move from 100 to 120, a bar
                // over 50 to 200 is lit both times and one over 110 to 115 neither time, so both
                // are left out; one over 110 to 200 lights up and is added.
                if (Lit(place, before) != Lit(place, after))
                    add(LitLook(place));
            }
        }
    return areas;
}

void MvEventEditorCore::SelectInRectangle(bool toggle)
{
    const MvEventRect band = GetBandRect();
    m_selectionMade = false;
    for (int i = 0; i < m_model.GetNumGroupRows(); ++i)
        for (MvEventAnimRow& row : m_model.GetGroupRow(i).animRows)
            for (MvEventBar& bar : row.bars)
            {
                const bool inside = m_model.Place(bar).rect.Intersects(band);
                if (toggle)
                    bar.selected = inside ? !bar.selected : bar.selected;
                else
                    bar.selected = inside;
                m_selectionMade = m_selectionMade || bar.selected;
                // Layout reads the working copy of a selected bar, so the copy is renewed together
                // with the flag and the next drag does not start from values of an earlier one.
                if (bar.event && m_mode == MvEventViewMode::Template)
                    MvRefreshWorkingCopy(bar);
            }
    // The selection entries are redone once, after the flags of all bars are set.
    m_model.RebuildSelection();
}

void MvEventEditorCore::LeftDown(const MvEventPointer& p)
{
    m_lastPointer = p;
    if (m_regions.trackArea.Contains(p.x, p.y))
    {
        // What is under the press itself: at a quick pace the toolkit hands
        // over the press before the moves that brought the pointer there,
        // and the hover of the last move lay elsewhere.
        HoverAndCursor(p);
        if (m_mode == MvEventViewMode::Template && m_selectionMade && m_model.IsSelected(m_hover.event))
        {
            // With one bar selected, its minimum start and its two end handles edit that value.
            // The body and StartMax move the bar, and with several bars selected any part moves
            // them all.
            if (m_model.GetSelection().size() == 1 && m_hover.part != MvEventBarPart::Body &&
                m_hover.part != MvEventBarPart::StartMax)
                m_dragMode = MvEventDragMode::HandleEdit;
            else
            {
                m_press = p;
                m_dragMode = MvEventDragMode::MoveBars;
            }
        }
        // This also keeps a pan with the middle button from turning into a rubber band.
        if (m_dragMode == MvEventDragMode::None)
        {
            m_cornerA = m_cornerB = p;
            m_dragMode = MvEventDragMode::RubberBand;
        }
        return;
    }
    if (m_regions.timeRuler.Contains(p.x, p.y))
    {
        m_dragMode = MvEventDragMode::TimeBand;
        // Over every row, scrolled away or not.
        const int bottom = std::max(m_model.GetTotalHeight(), m_regions.trackArea.height) + m_regions.trackArea.y;
        m_cornerA = {p.x, -m_scrollOffset, false};
        m_cornerB = {p.x, bottom, false};
    }
}

void MvEventEditorCore::CommitDrag()
{
    std::vector<std::string> commands;
    for (const MvEventSelectionEntry& entry : m_model.GetSelection())
    {
        if (!entry.barPointer || !entry.barPointer->event)
            continue;
        const std::string arguments = MvBuildEventEditArguments(*entry.barPointer->event, entry.barPointer->workingCopy);
        // A bar let go where it started differs in nothing and gets no command. With three bars
        // selected and one unchanged, two commands are sent.
        if (!arguments.empty())
            commands.push_back(MvEventEditCommand(Target(), entry.eventId, arguments));
    }
    Run(commands);
}

void MvEventEditorCore::LeftUp(const MvEventPointer& p)
{
    // The scroll bar's own clicks; a drag let go over it still ends below.
    const bool inScrollBar = m_regions.scrollBarStrip.Contains(p.x, p.y);
    if (inScrollBar && m_dragMode == MvEventDragMode::None)
        return;
    const bool inTrack = !inScrollBar && m_regions.trackArea.Contains(p.x, p.y);
    const bool barDrag = m_dragMode == MvEventDragMode::MoveBars || m_dragMode == MvEventDragMode::HandleEdit;
    // A move or handle drag ends where the button was let go: the toolkit
    // may fold the last moves into the release.
    if (barDrag && (p.x != m_lastPointer.x || p.y != m_lastPointer.y))
        Motion(p);
    // Let go anywhere, a bar drag ends: left on, it would keep the pointer
    // capture and every later click in the window.
    if (m_dragMode == MvEventDragMode::RubberBand || barDrag || (inTrack && m_dragMode != MvEventDragMode::TimeBand))
    {
        if (m_dragMode == MvEventDragMode::RubberBand)
        {
            m_cornerB = p;
            m_dragMode = MvEventDragMode::None;
            SelectInRectangle(p.ctrl);
        }
        else if (m_mode == MvEventViewMode::Template &&
                 (m_dragMode == MvEventDragMode::MoveBars ||
                  (m_dragMode == MvEventDragMode::HandleEdit && m_model.GetSelection().size() == 1)))
        {
            // The drag ends before the commands run, so whatever they set off finds no drag under
            // way.
            m_dragMode = MvEventDragMode::None;
            CommitDrag();
        }
        else if (barDrag)
            m_dragMode = MvEventDragMode::None;
        return;
    }
    if (m_regions.timeRuler.Contains(p.x, p.y) || m_dragMode == MvEventDragMode::TimeBand)
    {
        if (m_dragMode != MvEventDragMode::TimeBand)
            return;
        // Only x follows the pointer, because LeftDown already stretched the band over the height
        // of all rows.
        m_cornerB.x = p.x;
        SelectInRectangle(p.ctrl);
        m_dragMode = MvEventDragMode::None;
    }
}

void MvEventEditorCore::CaptureLost()
{
    const bool barDrag = m_dragMode == MvEventDragMode::MoveBars || m_dragMode == MvEventDragMode::HandleEdit;
    m_dragMode = MvEventDragMode::None;
    if (!barDrag)
        return;
    // A drag that is broken off sends no command: the working copies are renewed from their
    // events, and the layout puts the bars back. A rubber band cut short leaves the selection as
    // it was.
    for (const MvEventSelectionEntry& entry : m_model.GetSelection())
        if (entry.barPointer && entry.barPointer->event)
            MvRefreshWorkingCopy(*entry.barPointer);
    LayoutBars();
}

void MvEventEditorCore::HoverAndCursor(const MvEventPointer& p)
{
    if (m_mode != MvEventViewMode::Template)
        return;
    m_hover = HitTest(p.x, p.y);
    if (m_model.IsSelected(m_hover.event))
    {
        switch (m_hover.part)
        {
        case MvEventBarPart::StartMin:
        case MvEventBarPart::EndMin:
        case MvEventBarPart::EndMax: m_cursor = MvEventCursor::HorizontalResize; break;
        case MvEventBarPart::StartMax: m_cursor = MvEventCursor::Sizing; break;
        default: m_cursor = MvEventCursor::Arrow; break;
        }
    }
    else if (m_hover.part == MvEventBarPart::None)
        m_cursor = MvEventCursor::Arrow;
}

void MvEventEditorCore::Motion(const MvEventPointer& p)
{
    m_lastPointer = p;
    if (m_regions.scrollBarStrip.Contains(p.x, p.y))
        return;
    const MvEventRect area = m_regions.trackArea;
    // A pan, a rubber band and a move of bars go on outside the track area. A handle edit is not
    // in this list, so its moves count only inside it.
    const bool trackDrag = m_dragMode == MvEventDragMode::Pan || m_dragMode == MvEventDragMode::RubberBand ||
                           m_dragMode == MvEventDragMode::MoveBars || area.Contains(p.x, p.y);
    if (trackDrag && m_dragMode != MvEventDragMode::TimeBand)
    {
        switch (m_dragMode)
        {
        case MvEventDragMode::RubberBand: m_cornerB = p; return;
        case MvEventDragMode::Pan:
        {
            if (p.ctrl)
            {
                m_services.BroadcastTime(m_services.CoordToTime(p.x, area));
                return;
            }
            // Both positions are converted with the same range, before it changes. At 100 pixels
            // to a second, a drag of 50 pixels to the right gives 0.5, and the range 2 to 12
            // becomes 1.5 to 11.5, so the bars follow the pointer.
            const float dt = m_services.CoordToTime(p.x, area) - m_services.CoordToTime(m_pan.x, area);
            if (dt != 0.0f)
            {
                float min = 0.0f, max = 1.0f;
                m_services.GetTimeRange(min, max);
                m_services.SetTimeRange(min - dt, max - dt);
            }
            SetScrollOffset(m_scrollOffset + (m_pan.y - p.y));
            m_pan = p;
            // A purely vertical drag changes no time range, so the bars have to be placed from
            // here.
            PlaceBars();
            return;
        }
        case MvEventDragMode::MoveBars:
        {
            if (m_mode != MvEventViewMode::Template)
                return;
            float min = 0.0f, max = 1.0f;
            m_services.GetTimeRange(min, max);
            // Turns a distance in pixels into a length of time: the distance is converted as a
            // position in an area starting at 0, and the start of the range is taken off. With the
            // range 2 to 12 over 1000 pixels, 100 pixels give 3 - 2 = 1.
            const float d = m_services.CoordToTime(p.x - m_press.x, {0, 0, area.width, area.height}) - min;
            for (const MvEventSelectionEntry& entry : m_model.GetSelection())
            {
                if (!entry.barPointer || !entry.barPointer->event)
                    continue;
                // Relative to the committed start, so the move never drifts.
                const MvRange start = entry.barPointer->event->GetStartRange();
                entry.barPointer->workingCopy.SetStartRange(m_services.SnapTime(start.min + d),
                                                            m_services.SnapTime(start.max + d));
            }
            LayoutBars();
            return;
        }
        case MvEventDragMode::HandleEdit:
        {
            if (m_mode != MvEventViewMode::Template || m_model.GetSelection().size() != 1)
                break;
            const MvEventSelectionEntry& entry = m_model.GetSelection()[0];
            if (!entry.barPointer || !entry.barPointer->event || entry.barPointer->event->GetEventType() != 1)
                return;
            const float t = m_services.CoordToTime(p.x, area);
            // The cast relies on the type test above. Each move starts afresh from the committed
            // event, so earlier steps of the same drag leave nothing behind.
            MvChildEvent working = *static_cast<const MvChildEvent*>(entry.barPointer->event);
            const MvRange start = working.GetStartRange();
            const MvRange duration = working.GetDurationRange();
            const MvEventAnimRow& row = m_model.GetGroupRow(entry.groupRow).animRows[static_cast<size_t>(entry.animRow)];
            const float end = row.GetAnimEndTime();
            // The part is the one found at the press, since a move that edits a handle returns
            // before HoverAndCursor looks again.
            switch (m_hover.part)
            {
            case MvEventBarPart::StartMin:
                // The minimum start stops at the maximum: with 1 to 2 and the pointer at 2.4 the
                // range becomes 2 to 2.
                working.SetStartRange(m_services.SnapTime(std::min(start.max, t)), start.max);
                break;
            case MvEventBarPart::EndMin:
            case MvEventBarPart::EndMax:
            {
                // An animation without length gives no duration scale.
                if (!(end > 0.0f))
                    break;
                // The layout's formula solved for the duration: with the latest start at 2 and an
                // animation ending at 3, a pointer at 5 gives (5 - 2) / 3 = 1.
                const float r = (t - start.max) / end;
                if (m_hover.part == MvEventBarPart::EndMin)
                {
                    float dMax = duration.max;
                    // Equal ends stay equal, and the minimum pushes the maximum ahead of it.
                    // Duration 1 to 1 dragged to 0.8 gives 0.8 to 0.8, 1 to 2 dragged to 1.5 gives
                    // 1.5 to 2, and 1 to 2 dragged to 2.5 gives 2.5 to 2.5.
                    if (std::fabs(duration.min - duration.max) < kEpsilon || r >= dMax)
                        dMax = r;
                    working.SetDurationRange(r, dMax);
                }
                else
                    working.SetDurationRange(duration.min, std::max(r, duration.min));
                break;
            }
            default: break;
            }
            entry.barPointer->workingCopy = working;
            LayoutBars();
            return;
        }
        default: break;
        }
        HoverAndCursor(p);
        return;
    }
    if (m_dragMode == MvEventDragMode::TimeBand)
        m_cornerB.x = p.x;
}

void MvEventEditorCore::MiddleDown(const MvEventPointer& p)
{
    if (m_regions.trackArea.Contains(p.x, p.y) || m_regions.timeRuler.Contains(p.x, p.y))
    {
        m_dragMode = MvEventDragMode::Pan;
        // The anchor from which the first move of the pan is measured; Motion then sets it anew
        // with each step.
        m_pan = p;
    }
}

void MvEventEditorCore::MiddleUp(const MvEventPointer&)
{
    if (m_dragMode == MvEventDragMode::Pan)
        m_dragMode = MvEventDragMode::None;
}

void MvEventEditorCore::Wheel(const MvEventPointer& p, int rotation)
{
    if (!m_actor || !m_anim || !m_regions.trackArea.Contains(p.x, p.y))
        return;
    float min = 0.0f, max = 1.0f;
    m_services.GetTimeRange(min, max);
    const float width = max - min;
    // The division below needs a width above 0, and the negated test also turns away a width that
    // is not a number.
    if (!(width > 0.0f))
        return;
    const float t = m_services.CoordToTime(p.x, m_regions.trackArea);
    const float f = (t - min) / width;
    const float wider = rotation < 0 ? width * kWheelZoom : width / kWheelZoom;
    // The time under the pointer keeps its place in the view. With the range 0 to 10, the pointer
    // at 4 and a negative rotation, the width becomes 15 and f is 0.4, which gives -2 to 13, with
    // 4 again at 40 percent.
    m_services.SetTimeRange(t - wider * f, t + wider * (1.0f - f));
}

void MvEventEditorCore::LeftDoubleClick(const MvEventPointer& p)
{
    const int v = p.y - m_regions.trackArea.y;
    for (int i = 0; i < m_model.GetNumGroupRows(); ++i)
    {
        const int top = m_model.GetGroupRowTop(i) - m_scrollOffset;
        if (v >= top && v <= top + kMvEventGroupHeaderHeight)
        {
            m_model.ToggleExpanded(i);
            // Collapsing makes the rows shorter, so the offset is limited again before the layout
            // uses it.
            SetScrollOffset(m_scrollOffset);
            LayoutBars();
            return;
        }
    }
    // Asks HitTest directly and not HoverAndCursor, which does nothing in the take view; a double
    // click works in both views.
    m_hover = HitTest(p.x, p.y);
    if (!m_hover.event)
        return;
    const MvName group = m_hover.event->GetGroupName();
    const MvName anim = m_hover.event->GetAnimName();
    MvString selectGroup("select -type \"animgroup\" -names");
    MvString selectAnim("select -type \"anim\" -names");
    if (m_services.HasAnim(group, anim))
    {
        // Both names are quoted before anything is executed, so a name that cannot be quoted ends
        // here without leaving a batch open.
        if (!MvAppendQuotedValue(selectGroup, MvString(group.GetAsCstr())) ||
            !MvAppendQuotedValue(selectAnim, MvString(anim.GetAsCstr())))
            return;
        m_services.Execute("batch");
        m_services.Execute(selectGroup.GetData());
        m_services.Execute(selectAnim.GetData());
        m_services.Execute("execBatch");
        return;
    }
    if (!m_services.AskCreateMissingAnimation())
        return;
    MvString createGroup("animGroup -create -group");
    MvString addAnim("anim -add -group");
    if (!MvAppendQuotedValue(createGroup, MvString(group.GetAsCstr())) ||
        !MvAppendQuotedValue(addAnim, MvString(group.GetAsCstr())))
        return;
    addAnim += " -name";
    if (!MvAppendQuotedValue(addAnim, MvString(anim.GetAsCstr())))
        return;
    const bool groupMissing = !m_services.HasAnimGroup(group);
    // A missing group is created in the same batch as the animation, and before it, because the
    // animation is added to that group. When the group exists, the one command runs without a
    // batch.
    if (groupMissing)
    {
        m_services.Execute("batch");
        m_services.Execute(createGroup.GetData());
    }
    m_services.Execute(addAnim.GetData());
    if (groupMissing)
        m_services.Execute("execBatch");
}

MV_NAMESPACE_END
