// The phoneme bar's state, hit tests, mouse gestures and boxes.

#include "ui/widgets/phonemebar/MvPhonemeBarEditor.h"

#include <cmath>
#include <cstdlib>

#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvPhonWordList.h"
#include "session/MvCommandExecutor.h"
#include "session/MvTimeManager.h"
#include "ui/controls/MvMenu.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int32_t kTimeGroup = 0;
// The gap between 1.0f and the next float, used as tolerance when a duration is compared with the
// minimum.
constexpr float kFloatEpsilon = 1.1920929e-7f;

// Live list changes during a drag; a missing variable is off.
bool RealtimeUpdate()
{
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("pl_realtimeupdate"));
    return variable && variable->GetBool();
}

}  // namespace

// The host is held by reference and has to outlive the editor. The command executor and the
// mediator may be null: both are tested before use.
MvPhonemeBarEditor::MvPhonemeBarEditor(MvPhonemeBarHost& host, MvCommandExecutor* commands,
                                       MvWidgetMediator* mediator, MvNotificationSender self)
    : m_host(host), m_commands(commands), m_mediator(mediator), m_self(self)
{
    MvInitPhonemeColourTable(m_colours);
}

MvPhonemeBarEditor::~MvPhonemeBarEditor() = default;

// The order matters: the drag ends first, without a notice, so no drag index carries over to the
// new list. Both snapshots are then forgotten, because they describe the old list. The list
// pointer points into the animation, so SetAnim has to be called again before that animation goes
// away.
void MvPhonemeBarEditor::SetAnim(MvAnim* anim)
{
    EndDrag(false);
    m_anim = anim;
    m_list = anim ? &anim->GetPhonWordList() : nullptr;
    m_atUndoPoint.Forget();
    m_announced.Forget();
    m_host.Repaint();
}

// Negative sizes count as zero. The client area is cut in two rows, phonemes above and words
// below; with an odd height such as 41 the split lies at 20.
void MvPhonemeBarEditor::SetClientSize(int width, int height)
{
    m_client.x = 0;
    m_client.y = 0;
    m_client.width = width > 0 ? width : 0;
    m_client.height = height > 0 ? height : 0;
    m_rowSplit = m_client.height / 2;
}

// Hands back the time it replaces, from which a caller can work out the old column for
// CollectBoxesUnder.
float MvPhonemeBarEditor::SetCurrentTime(float time)
{
    const float previous = m_currentTime;
    m_currentTime = time;
    return previous;
}

void MvPhonemeBarEditor::ReadVisibleRange() { MvTimeManager::GetTimeRange(m_visibleMin, m_visibleMax, kTimeGroup); }

void MvPhonemeBarEditor::OnSetFocus()
{
    m_focus = true;
    m_host.Repaint();
}

void MvPhonemeBarEditor::OnKillFocus()
{
    m_focus = false;
    m_host.Repaint();
}

float MvPhonemeBarEditor::TimeAt(int x) const { return MvTimeManager::CoordToTime(x, m_client, kTimeGroup); }

int MvPhonemeBarEditor::XAt(float time) const { return MvTimeManager::TimeToCoord(time, m_client, kTimeGroup); }

// Tells whether the word's phoneme range is in order and ends inside the list. Code that walks the
// words asks this first, since a word that fails it has no phonemes to take times or indices from.
// The word index itself is not checked.
bool MvPhonemeBarEditor::IsWordOnPhonemes(int32_t word) const
{
    return m_list && m_list->GetWordFirstPhoneme(word) <= m_list->GetWordLastPhoneme(word) &&
           m_list->GetWordLastPhoneme(word) < m_list->GetNumPhonemes();
}

// Finds the phoneme edge under the pointer, in the phoneme row. The end is tested before the
// start, so where the two zones of a narrow phoneme overlap, the end wins.
MvPhonemeBarHit MvPhonemeBarEditor::HitTestPhonemeBoundary(int x, int y) const
{
    if (!m_list || !IsPhonemeRow(y))
        return {};
    const auto count = static_cast<int32_t>(m_list->GetNumPhonemes());
    for (int32_t i = 0; i < count; ++i)
    {
        const int s = XAt(m_list->GetPhonemeStartTime(i));
        const int e = XAt(m_list->GetPhonemeEndTime(i));
        // Both zones lie inside the phoneme: the pixel of a shared boundary
        // grabs the end of the earlier one.
        if (x >= e - kBoundaryZone && x <= e)
            return {true, i, true};
        if (x >= s && x <= s + kBoundaryZone)
            return {true, i, false};
    }
    return {};
}

MvPhonemeBarHit MvPhonemeBarEditor::HitTestPhoneme(int x, int y) const
{
    if (!m_list)
        return {};
    const auto count = static_cast<int32_t>(m_list->GetNumPhonemes());
    for (int32_t i = 0; i < count; ++i)
    {
        const int s = XAt(m_list->GetPhonemeStartTime(i));
        const int e = XAt(m_list->GetPhonemeEndTime(i));
        // Silence answers in the word row too, matching Collect, which draws silence outside words
        // down to the bottom. Both ends are inclusive, so on a shared pixel the earlier phoneme is
        // found.
        if (s <= x && x <= e && (IsPhonemeRow(y) || m_list->GetPhoneme(i) == PHONEME_SIL))
            return {true, i, false};
    }
    return {};
}

MvPhonemeBarHit MvPhonemeBarEditor::HitTestWordBoundary(int x, int y) const
{
    if (!m_list || !IsWordRow(y))
        return {};
    const auto count = static_cast<int32_t>(m_list->GetNumWords());
    for (int32_t w = 0; w < count; ++w)
    {
        if (!IsWordOnPhonemes(w))
            continue;
        const int s = XAt(m_list->GetWordStart(w));
        const int e = XAt(m_list->GetWordEnd(w));
        // Unlike the phoneme zones, these reach to both sides of the edge. Where two words of
        // ordinary width meet, the earlier one is tested first and its end is grabbed.
        if (std::abs(x - s) <= kBoundaryZone)
            return {true, w, false};
        if (std::abs(x - e) <= kBoundaryZone)
            return {true, w, true};
    }
    return {};
}

// Both ends are inclusive, so the earlier word wins a shared pixel. Silence in this row is not
// excluded here; SelectAt sees to that by trying phonemes first.
MvPhonemeBarHit MvPhonemeBarEditor::HitTestWord(int x, int y) const
{
    if (!m_list || !IsWordRow(y))
        return {};
    const auto count = static_cast<int32_t>(m_list->GetNumWords());
    for (int32_t w = 0; w < count; ++w)
        if (IsWordOnPhonemes(w) && XAt(m_list->GetWordStart(w)) <= x && x <= XAt(m_list->GetWordEnd(w)))
            return {true, w, false};
    return {};
}

// False if there is no executor or the executor reports failure.
bool MvPhonemeBarEditor::Execute(const char* line)
{
    return m_commands && m_commands->ExecuteCommand(MvString(line));
}

// Marks the state before an edit, for the undo command and for the notices. Both snapshots start
// out equal; a drag with live updates then moves m_announced on while m_atUndoPoint keeps the
// state from before the drag. Call it before the list is changed and Commit after.
void MvPhonemeBarEditor::UndoPoint()
{
    Execute("phonList -p");
    if (m_list)
    {
        m_atUndoPoint.Take(*m_list);
        m_announced.Take(*m_list);
    }
}

// Tells the mediator of a changed list, provided the list is marked modified and differs from the
// given snapshot. The caller picks the baseline: m_atUndoPoint for a whole edit, m_announced for
// one step of a live drag.
void MvPhonemeBarEditor::NotifyPhonemeListChanged(MvPhonemeListSnapshot& since)
{
    if (!m_list || !m_mediator || !m_list->IsModified() || since.Matches(*m_list))
        return;
    // Taken before the mediator is called, so a receiver that leads back here with the same
    // snapshot finds nothing new to announce.
    since.Take(*m_list);
    m_mediator->OnAnimPhonemeListChanged(m_self, m_anim, m_list);
}

void MvPhonemeBarEditor::Commit()
{
    m_host.Repaint();
    NotifyPhonemeListChanged(m_atUndoPoint);
    // Brings the two baselines together again, so a later live update does not repeat what was
    // just announced.
    m_announced = m_atUndoPoint;
}

// Ends any drag; without one it just resets the index. The mode is cleared before the notice goes
// out, so receivers no longer find a drag under way. The comparison is with the state before the
// drag, so live updates sent on the way do not suppress the final notice.
void MvPhonemeBarEditor::EndDrag(bool commit)
{
    const bool dragging = m_dragMode != MvPhonemeDragMode::None;
    m_dragMode = MvPhonemeDragMode::None;
    m_dragIndex = -1;
    // However a drag ends, the other views learn of what it changed, so
    // analysis-owned curves never stay behind the phonemes.
    if (dragging && commit)
        NotifyPhonemeListChanged(m_atUndoPoint);
}

// Selects what lies under the pointer, phonemes before words. A plain click on empty space leaves
// the selection as it is, while a shift click there clears it. The list must not be null, which
// OnLeftDown checks.
void MvPhonemeBarEditor::SelectAt(const MvPhonemeBarMouse& mouse)
{
    const MvPhonemeBarHit phoneme = HitTestPhoneme(mouse.x, mouse.y);
    const MvPhonemeBarHit word = phoneme.found ? MvPhonemeBarHit{} : HitTestWord(mouse.x, mouse.y);
    if (mouse.shift)
    {
        // Read before the clearing below, after which the answer would be lost. It decides between
        // extending the selection and starting a new one.
        const bool hadSelection = m_list->HasSelection();
        m_list->ClearSelection();
        if (phoneme.found)
        {
            if (hadSelection)
                m_list->ExtendSelection(-1, phoneme.index);
            else
                m_list->SetSelection(-1, phoneme.index, true);
        }
        else if (word.found)
        {
            if (hadSelection)
                m_list->ExtendSelection(word.index, -1);
            else
                m_list->SetSelection(word.index, -1, true);
        }
        return;
    }
    if (phoneme.found)
    {
        // Also read before the clearing, to make the click a toggle: clicking a selected phoneme
        // leaves nothing selected, clicking an unselected one leaves it alone selected.
        const bool wasSelected = m_list->IsPhonemeSelected(phoneme.index);
        m_list->ClearSelection();
        m_list->SetSelection(-1, phoneme.index, !wasSelected);
    }
    else if (word.found)
    {
        const bool wasSelected = m_list->IsWordSelected(word.index);
        m_list->ClearSelection();
        m_list->SetSelection(word.index, -1, !wasSelected);
    }
}

void MvPhonemeBarEditor::OnLeftDown(const MvPhonemeBarMouse& mouse)
{
    m_lastX = mouse.x;
    m_lastY = mouse.y;
    m_host.TakeFocus();
    // The capture is taken even without a list; OnLeftUp gives it back in either case.
    if (!m_host.HasCapture())
        m_host.CaptureMouse();
    if (!m_list)
        return;
    // With shift held, no boundary is tried, so a shift click close to an edge selects instead of
    // starting a drag.
    if (!mouse.shift)
    {
        MvPhonemeBarHit hit = HitTestPhonemeBoundary(mouse.x, mouse.y);
        MvPhonemeDragMode mode = MvPhonemeDragMode::PhonemeBoundary;
        if (!hit.found)
        {
            hit = HitTestWordBoundary(mouse.x, mouse.y);
            mode = MvPhonemeDragMode::WordBoundary;
        }
        // The hover test writes the drag index and edge too.
        m_dragIndex = hit.index;
        m_dragEndEdge = hit.endEdge;
        if (hit.found)
        {
            m_dragMode = mode;
            // One undo point is made at the press and none during the moves, so a whole drag is
            // undone in one step.
            UndoPoint();
            m_host.Repaint();
            return;
        }
    }
    SelectAt(mouse);
    m_host.Repaint();
}

// Serves hovering, boundary drags and the middle button in turn. The time range may change in the
// last part, so the boundary is moved first, with the time read under the range the user was
// looking at.
void MvPhonemeBarEditor::OnMouseMove(const MvPhonemeBarMouse& mouse)
{
    if (m_list)
    {
        if (m_dragMode == MvPhonemeDragMode::None)
        {
            // While no drag runs, every move rewrites the index and edge, which Collect and the
            // drag code below must therefore not take as a sign of a drag; the mode alone tells.
            const MvPhonemeBarHit boundary = HitTestPhonemeBoundary(mouse.x, mouse.y);
            m_dragIndex = boundary.index;
            m_dragEndEdge = boundary.endEdge;
            MvPhonemeBarCursor cursor = MvPhonemeBarCursor::Arrow;
            if (mouse.control)
            {
                // Control stands for the ripple edit, which exists for phoneme edges alone, so
                // over a word edge the cursor stays an arrow.
                if (boundary.found)
                    cursor = boundary.endEdge ? MvPhonemeBarCursor::PointRight : MvPhonemeBarCursor::PointLeft;
            }
            else if (boundary.found || HitTestWordBoundary(mouse.x, mouse.y).found)
                cursor = MvPhonemeBarCursor::SizeHorizontal;
            m_host.ShowCursor(cursor);
        }

        const float t = TimeAt(mouse.x);
        // The index is checked against the list on every move, since the list can become shorter
        // after the drag began.
        const bool validIndex = m_dragIndex >= 0;
        bool moved = false;
        if (m_dragMode == MvPhonemeDragMode::PhonemeBoundary && validIndex &&
            m_dragIndex < static_cast<int32_t>(m_list->GetNumPhonemes()))
        {
            // The key is read anew on each move, so pressing or releasing control in mid-drag
            // switches between ripple and plain edit.
            if (mouse.control)
            {
                if (m_dragEndEdge)
                    m_list->SetPhonemeEndRipple(m_dragIndex, t);
                else
                    m_list->SetPhonemeStartRipple(m_dragIndex, t);
            }
            else if (m_dragEndEdge)
                m_list->SetPhonemeEnd(m_dragIndex, t);
            else
                m_list->SetPhonemeStart(m_dragIndex, t);
            moved = true;
        }
        else if (m_dragMode == MvPhonemeDragMode::WordBoundary && validIndex &&
                 m_dragIndex < static_cast<int32_t>(m_list->GetNumWords()))
        {
            if (m_dragEndEdge)
                m_list->SetWordEnd(m_dragIndex, t, false);
            else
                m_list->SetWordStart(m_dragIndex, t, false);
            moved = true;
        }
        if (moved)
        {
            m_host.Repaint();
            if (RealtimeUpdate())
            {
                // Measured against m_announced, so a move that changes nothing since the last
                // notice sends none. m_atUndoPoint stays untouched for EndDrag.
                NotifyPhonemeListChanged(m_announced);
                m_host.UpdateNow();
            }
        }

        // With both buttons down, the direction of the move zooms around the middle of the bar:
        // left widens the range, right narrows it. The distance moved plays no part.
        if (mouse.middleDown && mouse.leftDown)
        {
            if (mouse.x < m_lastX)
                ZoomAround(m_client.width / 2, kDragZoomFactor, 1);
            else if (mouse.x > m_lastX)
                ZoomAround(m_client.width / 2, kDragZoomFactor, 2);
        }
        else if (mouse.middleDown && !mouse.control)
        {
            // The range moves against the pointer, so the picture follows the hand. If 100 pixels
            // show 0 to 10 s, a move 10 pixels to the right gives d = 1 and a range of -1 to 9 s.
            const float d = TimeAt(mouse.x) - TimeAt(m_lastX);
            float min = m_visibleMin;
            float max = m_visibleMax;
            MvTimeManager::GetTimeRange(min, max, kTimeGroup);
            MvTimeManager::SetTimeRange(min - d, max - d, kTimeGroup);
        }
        else if (mouse.middleDown && mouse.control)
        {
            m_host.ShowCursor(MvPhonemeBarCursor::Arrow);
            if (m_mediator)
                m_mediator->OnTimeChanged(nullptr, TimeAt(mouse.x), true);
        }
    }
    // Stored last, because the zoom and pan above still need the previous position.
    m_lastX = mouse.x;
    m_lastY = mouse.y;
}

// Zooms so that the time under x keeps its place. With a range of 0 to 10 s, x at 2.5 s and a
// factor of 2, f is 0.25: direction 1 gives -2.5 to 17.5 s, direction 2 gives 1.25 to 6.25 s.
// Other directions do nothing, and the result is not clamped here.
void MvPhonemeBarEditor::ZoomAround(int x, float factor, int direction)
{
    if (direction != 1 && direction != 2)
        return;
    float min = m_visibleMin;
    float max = m_visibleMax;
    MvTimeManager::GetTimeRange(min, max, kTimeGroup);
    const float r = max - min;
    // Turns away empty, reversed and NaN ranges before the division by r.
    if (!(r > 0.0f))
        return;
    const float t = TimeAt(x);
    const float f = (t - min) / r;
    const float widened = direction == 1 ? r * factor : r / factor;
    MvTimeManager::SetTimeRange(t - widened * f, t + widened * (1.0f - f), kTimeGroup);
}

void MvPhonemeBarEditor::OnLeftUp()
{
    if (m_host.HasCapture())
        m_host.ReleaseMouse();
    EndDrag(true);
    m_host.Repaint();
}

void MvPhonemeBarEditor::OnLeftUp(const MvPhonemeBarMouse& mouse)
{
    // The button can come up at a place no move has reported yet. The drag is carried there first,
    // so the edge ends up where the button was released.
    if (m_dragMode != MvPhonemeDragMode::None && (mouse.x != m_lastX || mouse.y != m_lastY))
    {
        MvPhonemeBarMouse held = mouse;
        held.leftDown = true;
        // Cleared so that the replayed move cannot zoom or pan the view.
        held.middleDown = false;
        OnMouseMove(held);
    }
    OnLeftUp();
}

void MvPhonemeBarEditor::OnMiddleDown()
{
    m_host.TakeFocus();
    if (!m_host.HasCapture())
        m_host.CaptureMouse();
    m_host.Repaint();
}

void MvPhonemeBarEditor::OnMiddleUp()
{
    if (m_host.HasCapture())
        m_host.ReleaseMouse();
}

// The capture is already gone, so nothing is released; the drag still ends with a notice, as on a
// normal button release.
void MvPhonemeBarEditor::OnCaptureLost()
{
    EndDrag(true);
    m_host.Repaint();
}

void MvPhonemeBarEditor::OnLeftDoubleClick(const MvPhonemeBarMouse& mouse)
{
    m_host.TakeFocus();
    // The first click of the pair may have toggled the selection off. Pressing again selects what
    // is under the pointer, so there is something to play.
    if (m_list && !m_list->HasSelection())
        OnLeftDown(mouse);
    OnPlaySelection();
}

void MvPhonemeBarEditor::OnRightUp(const MvPhonemeBarMouse& mouse)
{
    // An open drag is closed and announced before the menu appears, so that no menu command edits
    // the list in the middle of a drag.
    EndDrag(true);
    m_host.TakeFocus();
    m_host.Repaint();
    if (!m_list)
        return;
    m_host.ShowContextMenu(BuildContextMenu(mouse.x, mouse.y));
}

void MvPhonemeBarEditor::OnMouseWheel(const MvPhonemeBarMouse& mouse, int rotation)
{
    // The pointer's column stays fixed; a negative rotation widens the range.
    ZoomAround(mouse.x, kWheelZoomFactor, rotation < 0 ? 1 : 2);
}

// Gives the times from the earliest start to the latest end of the selected phonemes. Gaps count:
// runs at 0.2 to 0.4 s and 0.9 to 1.1 s give 0.2 to 1.1 s. On false, start and end keep their
// values.
bool MvPhonemeBarEditor::GetSelectionSpan(float& start, float& end) const
{
    int32_t first = 0;
    int32_t last = 0;
    if (!GetSelectionIndexRange(first, last))
        return false;
    start = m_list->GetPhonemeStartTime(first);
    end = m_list->GetPhonemeEndTime(first);
    for (int32_t i = first; i <= last; ++i)
        if (m_list->IsPhonemeSelected(i))
        {
            start = std::fmin(start, m_list->GetPhonemeStartTime(i));
            end = std::fmax(end, m_list->GetPhonemeEndTime(i));
        }
    return true;
}

// Gives the first and last selected index; phonemes between them need not be selected. Without a
// list the outputs stay untouched, but with an empty selection both become -1, so a caller that
// goes on after false has to set them itself.
bool MvPhonemeBarEditor::GetSelectionIndexRange(int32_t& first, int32_t& last) const
{
    if (!m_list)
        return false;
    first = -1;
    last = -1;
    const auto count = static_cast<int32_t>(m_list->GetNumPhonemes());
    for (int32_t i = 0; i < count; ++i)
        if (m_list->IsPhonemeSelected(i))
        {
            if (first < 0)
                first = i;
            last = i;
        }
    return first >= 0;
}

// False, with x untouched, while no current time is set or the time is NaN.
bool MvPhonemeBarEditor::GetCurrentX(int& x) const
{
    if (m_currentTime == kMvNoTime || std::isnan(m_currentTime))
        return false;
    x = XAt(m_currentTime);
    return true;
}

// The tolerance is there because a duration worked out from float times can land just above the
// minimum.
bool MvPhonemeBarEditor::IsAtMinimumWhileDragging(int32_t phoneme) const
{
    return m_list && m_dragMode != MvPhonemeDragMode::None &&
           m_list->GetPhonemeDuration(phoneme) <= m_list->GetMinPhonemeDuration() + kFloatEpsilon;
}

void MvPhonemeBarEditor::CollectBoxes(std::vector<MvPhonemeBarBox>& boxes) const
{
    Collect(false, 0, 0, boxes);
}

void MvPhonemeBarEditor::CollectBoxesUnder(int oldX, int newX, std::vector<MvPhonemeBarBox>& boxes) const
{
    Collect(true, oldX, newX, boxes);
}

// One walk for both uses: every visible box, or only those whose [x0, x1)
// holds one of the two columns (current then means under the new one).
void MvPhonemeBarEditor::Collect(bool underColumns, int oldX, int newX, std::vector<MvPhonemeBarBox>& boxes) const
{
    boxes.clear();
    if (!m_list)
        return;
    int currentX = 0;
    const bool hasCurrent = underColumns ? true : GetCurrentX(currentX);
    if (underColumns)
        currentX = newX;
    const auto count = static_cast<int32_t>(m_list->GetNumPhonemes());
    const auto words = static_cast<int32_t>(m_list->GetNumWords());
    const int top = m_client.y;
    // The last pixel row inside the client area, so y1 is inclusive for boxes that reach it: a
    // height of 41 gives 40.
    const int bottom = m_client.y + m_client.height - 1;
    float visibleMin = m_visibleMin;
    float visibleMax = m_visibleMax;
    MvTimeManager::GetTimeRange(visibleMin, visibleMax, kTimeGroup);

    // Which phonemes belong to a word, in one pass over the words.
    std::vector<uint8_t> inWord(static_cast<size_t>(count), 0);
    // The check also keeps k below count, and with it the writes into inWord within bounds.
    for (int32_t w = 0; w < words; ++w)
        if (IsWordOnPhonemes(w))
            for (uint32_t k = m_list->GetWordFirstPhoneme(w); k <= m_list->GetWordLastPhoneme(w); ++k)
                inWord[k] = 1;

    auto wanted = [&](int x0, int x1) {
        // The right edge is exclusive, so a box of 10..20 is wanted for column 10 but not for 20,
        // and two neighbours do not both claim their shared column. A box of zero width is never
        // wanted here.
        return !underColumns || (x0 <= oldX && oldX < x1) || (x0 <= newX && newX < x1);
    };
    // A full paint leaves out a box that the next one of its row covers
    // whole: zoomed out, most phonemes share their column with the next,
    // and the picture is the same.
    bool pending = false;
    auto emit = [&](const MvPhonemeBarBox& box) {
        if (pending)
        {
            const MvPhonemeBarBox& last = boxes.back();
            // Just the box emitted last is compared. A box at 5..5 followed by one at 5..8 in the
            // same row is dropped; one that sticks out on any side stays.
            const bool covered = box.x0 <= last.x0 && box.x1 >= last.x1 && box.y0 <= last.y0 && box.y1 >= last.y1;
            if (covered)
                boxes.pop_back();
        }
        boxes.push_back(box);
        pending = !underColumns;
    };
    for (int32_t i = 0; i < count; ++i)
    {
        const float start = m_list->GetPhonemeStartTime(i);
        const float end = m_list->GetPhonemeEndTime(i);
        // Skips instead of stopping, so the walk does not rely on the phonemes being sorted by
        // time.
        if (end < visibleMin || start > visibleMax)
            continue;
        const int x0 = XAt(start);
        const int x1 = XAt(end);
        if (!wanted(x0, x1))
            continue;
        // Phonemes inside a word stop at the row split, since the word's box takes the lower row.
        const bool fills = !inWord[static_cast<size_t>(i)] &&
                           (m_list->GetPhoneme(i) == PHONEME_SIL || m_flags.ungroupedPhonsFillBar);
        // True if the next phoneme starts in the column where this one ends and is not beyond the
        // visible range, so that the two boxes meet.
        const bool sharesRight = i + 1 < count && m_list->GetPhonemeStartTime(i + 1) <= visibleMax &&
                                 XAt(m_list->GetPhonemeStartTime(i + 1)) == x1;
        emit({false, i, x0, top, x1, fills ? bottom : m_rowSplit, hasCurrent && x0 <= currentX && currentX < x1,
              sharesRight});
    }
    // Keeps the first word from being compared with the last phoneme, which belongs to the other
    // row.
    pending = false;
    for (int32_t w = 0; w < words; ++w)
    {
        if (!IsWordOnPhonemes(w))
            continue;
        const float start = m_list->GetWordStart(w);
        const float end = m_list->GetWordEnd(w);
        if (end < visibleMin || start > visibleMax)
            continue;
        const int x0 = XAt(start);
        const int x1 = XAt(end);
        if (!wanted(x0, x1))
            continue;
        // The next word must pass the same check as this one, or its start time would not be
        // usable.
        const bool sharesRight = w + 1 < words && IsWordOnPhonemes(w + 1) && m_list->GetWordStart(w + 1) <= visibleMax &&
                                 XAt(m_list->GetWordStart(w + 1)) == x1;
        emit({true, w, x0, m_rowSplit, x1, bottom, hasCurrent && x0 <= currentX && currentX < x1, sharesRight});
    }
}

MV_NAMESPACE_END
