/*
 * Holds the logic of the field apart from any window: events change the value, mode, caret and
 * selection, and most return a reaction that tells the caller what to do. A press leads from Idle
 * to Pressed and the release back; a double click on the text leads to Editing, which Enter,
 * Escape or loss of focus ends. Clicks, drag ticks and committed text pass through SetValue, which
 * keeps the number and its shown text in step. The caller sets the frame rate before events that
 * may step a time.
 */
#include "ui/controls/MvTextSpinState.h"

#include <algorithm>
#include <cmath>

#include <wx/defs.h>

#include "app/MvStudioOptions.h"
#include "session/MvTimeManager.h"
#include "ui/controls/MvControlNumerics.h"

MV_NAMESPACE_BEGIN

wxString MvFormatSpinValue(int valueType, float value)
{
    // The exact comparison is sound because the marker is a power of two, which a float holds
    // without rounding.
    if (value == kMvSpinNoValue)
        return "-";
    switch (valueType)
    {
    case 0:
        return wxString::FromUTF8(MvTimeManager::FormatTime(value, MvStudioOptions::GetTimelineGridFormat()).GetData());
    case 1:
        return wxString::Format("%.4f", value);
    case 2:
        return wxString::Format("%.2f", value);
    case 3:
        // Rounding comes before the cast, which would cut off the fraction: 2.7 shows as 3, not 2.
        return wxString::Format("%d", static_cast<int>(std::round(value)));
    case 4:
        return wxString::Format("%.3f", value);
    default:
        return wxString();
    }
}

float MvParseSpinText(int valueType, const wxString& text)
{
    if (valueType == 0)
        return MvTimeManager::ParseTime(MvString(text.ToStdString(wxConvUTF8).c_str()), MvStudioOptions::GetTimelineGridFormat());
    if (valueType == 4 && text.empty())
        return kMvSpinNoValue;
    return static_cast<float>(MvControls::MvAtof(text.ToStdString(wxConvUTF8)));
}

// At 24 frames a second a click moves a time by 1/24, about 0.042. The rate must not be zero,
// which SetFrameRate ensures by putting 24 in place of any rate that is not positive.
float MvSpinClickStep(int valueType, float frameRate)
{
    if (valueType == 0)
        return 1.0f / frameRate;
    return valueType == 3 ? 1.0f : 0.1f;
}

void MvSpinDragRange(int valueType, float frameRate, float& smallest, float& largest)
{
    if (valueType == 0)
    {
        smallest = 1.0f / frameRate;
        largest = 10.0f / frameRate;
    }
    else if (valueType == 3)
    {
        smallest = 1.0f;
        largest = 10.0f;
    }
    else
    {
        smallest = 0.01f;
        largest = 1.0f;
    }
}

// Beyond the dead zone the step grows in a straight line over 195 pixels. For dy 83, t is 78/195 =
// 0.4, so a range of 1 to 10 gives 4.6 and a range of 0.01 to 1 gives 0.406; dy -83 gives the same
// steps downward.
float MvSpinDragStep(int dy, float smallest, float largest)
{
    const float sign = dy >= 0 ? 1.0f : -1.0f;
    const int d = std::abs(dy);
    if (d <= MvTextSpinState::kDeadZone)
        return 0.0f;
    const int c = std::min(d, int(MvTextSpinState::kRampEnd));
    const float t = float(c - MvTextSpinState::kDeadZone) / float(MvTextSpinState::kRampEnd - MvTextSpinState::kDeadZone);
    return sign * (smallest + (largest - smallest) * t);
}

// The caret goes before the character under the pointer, whichever half is hit. With left 20 and
// extents 6, 12, 18, x 29 is offset 9 and gives index 1, while x 40 gives 3. With no extents the
// result is 0.
int MvSpinHitIndex(int x, int left, const std::vector<int>& extents)
{
    if (x < left)
        return 0;
    const int offset = x - left;
    for (size_t i = 0; i < extents.size(); ++i)
        if (extents[i] > offset)
            return int(i);
    return int(extents.size());
}

void MvTextSpinState::SetValue(float value)
{
    // The marker skips the clamp, which would otherwise pull it up to the minimum and turn an
    // empty field into a number.
    if (value != kMvSpinNoValue)
    {
        if (value < m_minimum)
            value = m_minimum;
        else if (value > m_maximum)
            value = m_maximum;
        // Type 3 takes fractional drag steps, so rounding happens here: 10 plus a step of 4.6 is
        // stored as 15.
        if (m_valueType == 3)
            value = std::round(value);
        else if (m_valueType == 0)
            value = MvTimeManager::SnapTime(value);
    }
    m_value = value;
    m_valueText = MvFormatSpinValue(m_valueType, m_value);
}

void MvTextSpinState::SetTimeNoSnap(float value)
{
    if (m_valueType != 0)
        return;
    // Neither the range nor the snapping applies here, but the next click or drag step goes
    // through SetValue and is clamped and snapped again.
    m_value = value;
    m_valueText = MvFormatSpinValue(m_valueType, m_value);
}

// Selects the whole text, anchor at 0 and caret at the end, so the first typed character replaces
// it. Typing works on a copy; the value stays as it was until Commit.
void MvTextSpinState::StartEditing(MvSpinReaction& reaction)
{
    m_mode = MvSpinMode::Editing;
    m_editText = m_valueText;
    m_anchor = 0;
    m_caret = int(m_editText.length());
    m_caretVisible = true;
    reaction.textFade = MvSpinFade{MvPaletteEntry::BaseColour9, 150};
    reaction.startCaretTimer = true;
    reaction.focus = true;
}

// Leaves the value alone, so calling this without Commit discards what was typed.
void MvTextSpinState::EndEditing(MvSpinReaction& reaction)
{
    m_mode = MvSpinMode::Idle;
    m_editText.clear();
    m_caret = -1;
    m_anchor = -1;
    reaction.textFade = MvSpinFade{MvPaletteEntry::BaseColour8, 300};
    reaction.stopCaretTimer = true;
}

void MvTextSpinState::Commit(MvSpinReaction& reaction)
{
    // The text must be parsed before EndEditing clears it. The event is posted even if the value
    // comes out the same.
    SetValue(MvParseSpinText(m_valueType, m_editText));
    reaction.post = true;
    EndEditing(reaction);
}

// The blocks run in order on the same event, and a later one sees the mode an earlier one set: a
// press in Idle first becomes Pressed and then steps the value in the same call.
MvSpinReaction MvTextSpinState::OnMouse(MvSpinMouse mouse, const wxPoint& point, bool hasCapture,
                                        const wxRect& spin, const wxRect& text, int caretIndex)
{
    MvSpinReaction reaction;
    const bool press = mouse == MvSpinMouse::LeftDown;
    const bool doubleClick = mouse == MvSpinMouse::LeftDoubleClick;
    if (press && !hasCapture)
        reaction.capture = true;
    if (mouse == MvSpinMouse::Enter || mouse == MvSpinMouse::Leave)
    {
        m_hover = mouse == MvSpinMouse::Enter;
        reaction.repaint = true;
    }
    // The second of two fast clicks arrives as a double click, after the first release went back
    // to Idle. On the arrows it must count as a press, or every other fast click would be lost.
    if (m_mode == MvSpinMode::Idle && (press || (doubleClick && spin.Contains(point))))
    {
        m_mode = MvSpinMode::Pressed;
        reaction.focus = true;
        reaction.repaint = true;
    }
    if (m_mode == MvSpinMode::Editing)
    {
        // The caret stays within the typed text, whatever the hit found.
        const int index = std::clamp(caretIndex, 0, int(m_editText.length()));
        if (press)
        {
            // A press drops the selection by putting the anchor on the caret; dragging then moves
            // only the caret, so the selection spans the two. A release without movement clears
            // the anchor.
            m_caret = index;
            m_anchor = m_caret;
        }
        else if (mouse == MvSpinMouse::Dragging)
            m_caret = index;
        else if (mouse == MvSpinMouse::LeftUp && m_anchor == m_caret)
            m_anchor = -1;
        reaction.repaint = true;
    }
    else if (m_mode == MvSpinMode::Pressed)
    {
        if ((press || doubleClick) && spin.Contains(point))
        {
            // The upper half steps up: in a box 18 high at y 0, rows 0 to 8 add and rows 9 to 17
            // subtract.
            const float direction = point.y < spin.y + spin.height * 0.5f ? 1.0f : -1.0f;
            // A field with no value keeps it: floats near the marker are 128 apart, so adding a
            // small step gives the same number.
            SetValue(m_value + direction * MvSpinClickStep(m_valueType, m_frameRate));
            reaction.post = true;
        }
        else if (mouse == MvSpinMouse::Dragging && !m_dragging)
        {
            // The origin is where the first motion was seen, not the press. Later motion changes
            // nothing here, as the timer's ticks do the stepping.
            reaction.spinFade = MvSpinFade{MvPaletteEntry::BaseColour6, 150};
            m_dragOrigin = point;
            m_dragging = true;
            reaction.startDragTimer = true;
        }
        else if (mouse == MvSpinMouse::LeftUp && m_dragging)
        {
            reaction.spinFade = MvSpinFade{MvPaletteEntry::BaseColour5, 350};
            m_dragging = false;
            reaction.stopDragTimer = true;
        }
        reaction.repaint = true;
    }
    if (doubleClick && text.Contains(point) && m_mode != MvSpinMode::Editing)
    {
        StartEditing(reaction);
        reaction.repaint = true;
    }
    // Must follow the block above, which ends a drag only while the mode is still Pressed.
    if (mouse == MvSpinMouse::LeftUp && m_mode == MvSpinMode::Pressed)
    {
        m_mode = MvSpinMode::Idle;
        reaction.repaint = true;
    }
    if (mouse == MvSpinMouse::LeftUp && hasCapture)
        reaction.release = true;
    return reaction;
}

MvSpinReaction MvTextSpinState::OnDragTick(const wxPoint& pointer)
{
    MvSpinReaction reaction;
    float smallest = 0.0f;
    float largest = 0.0f;
    MvSpinDragRange(m_valueType, m_frameRate, smallest, largest);
    // Screen y grows downward, so origin minus pointer is positive above the origin and raises the
    // value.
    const float step = MvSpinDragStep(m_dragOrigin.y - pointer.y, smallest, largest);
    if (step == 0.0f)
        return reaction;
    const float before = m_value;
    SetValue(m_value + step);
    reaction.repaint = true;
    // At a limit, or when snapping undoes the step, the value stays and no event is posted.
    reaction.post = m_value != before;
    return reaction;
}

// Callers check HasSelection first; an anchor of -1 would turn into a huge unsigned position in
// the erase.
void MvTextSpinState::DeleteSelection()
{
    const int start = std::min(m_anchor, m_caret);
    const int end = std::max(m_anchor, m_caret);
    m_editText.erase(size_t(start), size_t(end - start));
    m_caret = start;
    m_anchor = -1;
}

void MvTextSpinState::Insert(wxChar character)
{
    if (HasSelection())
        DeleteSelection();
    m_editText.insert(size_t(m_caret), 1, character);
    ++m_caret;
    m_anchor = -1;
}

MvSpinReaction MvTextSpinState::OnKey(int keyCode, bool shift, bool ctrl, bool caretTimerRunning)
{
    MvSpinReaction reaction;
    if (m_mode != MvSpinMode::Editing)
        return reaction;  // consumed and ignored
    m_caret = std::clamp(m_caret, 0, int(m_editText.length()));
    // Keypad codes are mapped to plain characters first, so the tests below need only one form.
    if (keyCode >= WXK_NUMPAD0 && keyCode <= WXK_NUMPAD9)
        keyCode = '0' + (keyCode - WXK_NUMPAD0);
    else if (keyCode == WXK_NUMPAD_SUBTRACT)
        keyCode = '-';
    else if (keyCode == WXK_NUMPAD_DECIMAL)
        keyCode = '.';

    const int selectionStart = HasSelection() ? std::min(m_anchor, m_caret) : m_caret;
    // A minus is accepted only where it would become the first character, which includes replacing
    // a selection that starts at 0.
    const bool accepted = (keyCode >= '0' && keyCode <= '9') || keyCode == '.' || (keyCode == '-' && selectionStart == 0);
    if (accepted)
        Insert(static_cast<wxChar>(keyCode));
    else
    {
        bool deleted = false;
        if (HasSelection() && (keyCode == WXK_BACK || keyCode == WXK_DELETE))
        {
            DeleteSelection();
            deleted = true;
        }
        // Shift sets the anchor before the caret moves: from caret 2, Shift+Left leaves anchor 2
        // and caret 1, selecting one character. An existing selection keeps its anchor.
        if (shift && !HasSelection())
            m_anchor = m_caret;
        else if (!shift && !ctrl)
            m_anchor = -1;
        const int length = int(m_editText.length());
        // After a selection was deleted the key is already used up; passing 0 keeps Delete or
        // Backspace from removing one more character.
        switch (deleted ? 0 : keyCode)
        {
        case WXK_ESCAPE:
            EndEditing(reaction);
            break;
        case WXK_LEFT:
            m_caret = std::max(0, m_caret - 1);
            break;
        case WXK_RIGHT:
            m_caret = std::min(length, m_caret + 1);
            break;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            Commit(reaction);
            break;
        case WXK_DELETE:
            if (m_caret < length)
                m_editText.erase(size_t(m_caret), 1);
            break;
        case WXK_HOME:
            m_caret = 0;
            break;
        case WXK_END:
            m_caret = length;
            break;
        case WXK_BACK:
            if (m_caret > 0)
            {
                m_editText.erase(size_t(m_caret - 1), 1);
                --m_caret;
            }
            break;
        default:
            break;
        }
    }
    // Restarts the blink with the caret shown. It is skipped when the key ended the edit, because
    // a start is applied after a stop and would set the timer going again.
    if (caretTimerRunning && !reaction.stopCaretTimer)
    {
        reaction.startCaretTimer = true;
        m_caretVisible = true;
    }
    reaction.repaint = true;
    return reaction;
}

MvSpinReaction MvTextSpinState::OnKillFocus()
{
    MvSpinReaction reaction;
    if (m_mode == MvSpinMode::Editing)
    {
        // Leaving the field acts like Escape: the typed text is dropped, the old value stays and
        // nothing is posted.
        EndEditing(reaction);
        reaction.repaint = true;
    }
    return reaction;
}

void MvTextSpinState::OnCaptureLost()
{
    m_hover = false;
    m_mode = MvSpinMode::Idle;
    // A drag whose release will never come stops here.
    m_dragging = false;
}

MvSpinReaction MvTextSpinState::OnEnable(bool enable)
{
    MvSpinReaction reaction;
    if (enable)
    {
        reaction.textFade = MvSpinFade{MvPaletteEntry::BaseColour8, 0};
        reaction.spinFade = MvSpinFade{MvPaletteEntry::BaseColour5, 0};
        return reaction;
    }
    // Disabling ends an edit or a drag without a commit or an event, so the field keeps its last
    // value.
    m_hover = false;
    m_caretVisible = false;
    m_mode = MvSpinMode::Idle;
    m_dragging = false;
    reaction.stopCaretTimer = true;
    reaction.stopDragTimer = true;
    reaction.textFade = MvSpinFade{MvPaletteEntry::BaseColour3, 0};
    reaction.spinFade = MvSpinFade{MvPaletteEntry::BaseColour3, 0};
    return reaction;
}

MV_NAMESPACE_END
