// The slider played by hand: dragging, zeroing, keying, arrow steps and the
// typed number.

#include <wx/defs.h>

#include <charconv>
#include <cmath>

#include "runtime/actor/MvFaceGraphNode.h"
#include "session/MvSessionProxySliders.h"
#include "workspace/MvWorkspaceElementSlider.h"

MV_NAMESPACE_BEGIN

namespace {

float Clamp01(float value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

bool IsMinusKey(int32_t key)
{
    return key == '-' || key == WXK_NUMPAD_SUBTRACT || key == WXK_SUBTRACT;
}

bool IsPointKey(int32_t key)
{
    return key == '.' || key == WXK_NUMPAD_DECIMAL || key == WXK_DECIMAL;
}

// The digit a key types, or 0 when it types none.
char DigitOf(int32_t key)
{
    // The result is the character, not its number: the 0 key gives '0', which is not zero and so
    // still counts as a digit.
    if (key >= '0' && key <= '9')
        return static_cast<char>(key);
    if (key >= WXK_NUMPAD0 && key <= WXK_NUMPAD9)
        return static_cast<char>('0' + (key - WXK_NUMPAD0));
    return 0;
}

bool IsEnterKey(int32_t key)
{
    return key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
}

// The leading number of a text, 0 when there is none.
float LeadingNumber(const std::string& text)
{
    float value = 0.0f;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // Parsing stops at the first character that does not fit and expects a point in any locale.
    // "-.5" gives -0.5, while an empty text, a lone "-" or a number too large for a float gives 0.
    if (std::from_chars(begin, end, value).ec != std::errc())
        return 0.0f;
    return value;
}

}  // namespace

void MvWorkspaceElementSlider::ZeroFractions(float& x, float& y) const
{
    // The 0 for an unbound axis is only a filler, as SetValue ignores the fraction of an axis
    // without a node.
    x = m_x.node ? ZeroFraction(*m_x.node) : 0.0f;
    y = m_y.node ? ZeroFraction(*m_y.node) : 0.0f;
}

void MvWorkspaceElementSlider::SetFocus(bool focus)
{
    m_focus = focus;
    // A number still being typed is dropped, not applied.
    if (!focus)
    {
        m_entryText.clear();
        m_caret = 0;
        m_entryActive = false;
    }
}

void MvWorkspaceElementSlider::DragTo(int32_t x, int32_t y, MvWorkspaceRefreshFlags& flags)
{
    const MvWorkspaceFraction size = GetSize();
    // Both sizes are divisors below.
    if (size.x == 0.0f || size.y == 0.0f)
        return;
    const MvWorkspaceFraction position = GetPosition();
    const MvWorkspaceFraction local = ScreenToLocal(MvPoint{x, y});
    // The position is the centre, so half the size is taken off to reach the edge. With a centre
    // of 0.5, a size of 0.4 and the mouse at 0.6 this gives 0.75; a flipped size of -0.4 gives
    // 0.25.
    const float fx = (local.x - (position.x - size.x / 2.0f)) / size.x;
    // Turned over so that the fraction grows upward while the local coordinate grows downward.
    const float fy = 1.0f - (local.y - (position.y - size.y / 2.0f)) / size.y;
    // Clamping pins the slider at its end when the mouse is dragged past the rectangle.
    SetValue(Clamp01(fx), Clamp01(fy));
    flags |= WRF_Redraw | WRF_SliderValuesChanged;
}

bool MvWorkspaceElementSlider::OnMouse(const MvWorkspaceMouseEvent& event, MvWorkspaceRefreshFlags& flags,
                                       bool editMode)
{
    if (editMode)
        return MvWorkspaceElement::OnMouse(event, flags, editMode);
    // A rectangle without area has no fractions to play.
    const MvRect& rect = GetWorkspaceRect();
    if (rect.width <= 0 || rect.height <= 0)
        return false;

    switch (event.type)
    {
    case MvWorkspaceMouseEvent::LeftDown:
        m_dragging = true;
        DragTo(event.x, event.y, flags);
        return true;
    case MvWorkspaceMouseEvent::Motion:
        // A motion counts only during a drag that began here and while the button is still
        // reported down.
        if (!m_dragging || !event.leftIsDown)
            return false;
        DragTo(event.x, event.y, flags);
        return true;
    case MvWorkspaceMouseEvent::LeftUp:
        if (m_dragging)
        {
            // The toolkit can deliver the release of a quick drag before its
            // last motions: the value is where the button went up.
            DragTo(event.x, event.y, flags);
            if (m_autoKey)
                CommitKeys(false);
            m_dragging = false;
            flags |= WRF_Redraw | WRF_SliderValuesChanged;
        }
        // Returning false makes the workspace release its capture of this slider.
        return false;
    case MvWorkspaceMouseEvent::RightDown:
        // Taking the press makes the workspace capture this slider, so the release that zeroes it
        // arrives here too.
        return true;
    case MvWorkspaceMouseEvent::RightUp:
    case MvWorkspaceMouseEvent::LeftDoubleClick: {
        float x = 0.0f;
        float y = 0.0f;
        ZeroFractions(x, y);
        SetValue(x, y);
        if (m_autoKey)
        {
            MvSessionProxy::EvaluateAtTime(kMvUnsetTime);
            CommitKeys(false);
        }
        flags |= WRF_Redraw | WRF_SliderValuesChanged;
        return event.type == MvWorkspaceMouseEvent::RightUp;
    }
    case MvWorkspaceMouseEvent::MiddleDown:
        CommitKeys(false);
        // Reads the instance again so that the fractions and the keyed flags match the state after
        // the commit.
        UpdateValue();
        flags |= WRF_Redraw | WRF_SliderValuesChanged;
        return true;
    default:
        return false;
    }
}

void MvWorkspaceElementSlider::ApplyEntry()
{
    const float number = LeadingNumber(m_entryText);
    Axis& axis = m_entryAxis ? m_x : m_y;
    if (axis.node)
    {
        const float range = axis.node->GetMax() - axis.node->GetMin();
        // A number outside the node's range ends at the nearer bound. On a node from 0 to 2, 0.5
        // gives 0.25 and 5 gives 1.
        axis.fraction = Clamp01((number - axis.node->GetMin()) / (range == 0.0f ? 1.0f : range));
    }
    // Both fractions are passed on, so the axis not being typed for keeps its place.
    SetValue(m_x.fraction, m_y.fraction);
}

bool MvWorkspaceElementSlider::OnEntryKey(const MvWorkspaceKeyEvent& event)
{
    const int32_t key = event.key;
    const char digit = DigitOf(key);
    if (digit || IsMinusKey(key) || IsPointKey(key))
    {
        // A digit, minus or point starts an entry by itself, for the x axis when it has a node and
        // otherwise for y.
        if (!m_entryActive)
        {
            m_entryActive = true;
            m_entryAxis = m_x.node != nullptr;
        }
        const size_t caret = static_cast<size_t>(m_caret);
        const auto insert = [&](char c) {
            m_entryText.insert(caret, 1, c);
            ++m_caret;
        };
        if (digit)
            insert(digit);
        else if (IsMinusKey(key))
        {
            // A minus goes in only at the very start and only once, a point only once. A refused
            // character still counts as consumed, so it triggers nothing else.
            if (caret == 0 && m_entryText.find('-') == std::string::npos)
                insert('-');
        }
        else if (m_entryText.find('.') == std::string::npos)
            insert('.');
        return true;
    }
    if (!m_entryActive)
        return false;

    const int32_t length = static_cast<int32_t>(m_entryText.size());
    if (IsEnterKey(key))
    {
        // The number has to move the slider first, because CommitKeys keys the value being shown.
        ApplyEntry();
        if (m_autoKey)
            CommitKeys(false);
        m_entryActive = false;
        return true;
    }
    switch (key)
    {
    case WXK_ESCAPE:
        // Ends the entry without applying the text; the slider stays where it was.
        m_entryActive = false;
        return true;
    case WXK_DELETE:
        if (m_caret < length)
            m_entryText.erase(static_cast<size_t>(m_caret), 1);
        return true;
    case WXK_BACK:
        if (m_caret == 0)
            return false;
        m_entryText.erase(static_cast<size_t>(m_caret - 1), 1);
        --m_caret;
        return true;
    case WXK_LEFT:
        m_caret = m_caret > 0 ? m_caret - 1 : 0;
        return true;
    case WXK_RIGHT:
        m_caret = m_caret < length ? m_caret + 1 : length;
        return true;
    // Up, Down and Space are left to OnKey, so they still step or zero the slider while a number
    // is being typed. Left and Right move the caret instead.
    default:
        return false;
    }
}

bool MvWorkspaceElementSlider::OnArrowKey(const MvWorkspaceKeyEvent& event)
{
    const int32_t key = event.key;
    const bool horizontal = key == WXK_LEFT || key == WXK_RIGHT;
    if (!horizontal && key != WXK_UP && key != WXK_DOWN)
        return false;
    // Ctrl crosses the whole range, Shift a tenth of it, and a plain press a hundredth. Ctrl wins
    // when both are held.
    const float step = event.ctrl ? 1.0f : (event.shift ? 0.1f : 0.01f);
    // +1 for Right and Up, -1 for Left and Down.
    float sign = (key == WXK_RIGHT || key == WXK_UP) ? 1.0f : -1.0f;

    // The remainder keeps the sign of the rotation, so a negative one is lifted into 0 to 359: -90
    // becomes 270.
    int32_t degrees = static_cast<int32_t>(std::lround(GetRotation())) % 360;
    if (degrees < 0)
        degrees += 360;
    const MvWorkspaceFraction size = GetSize();
    const bool flipWidth = size.x < 0.0f;
    const bool flipHeight = size.y < 0.0f;

    // Which fraction the key moves and in which direction, per quarter turn.
    bool moveX = true;
    // The first sector spans the wrap at 360 and includes both 45 and 315. Here the keys match the
    // axes, and a flipped side reverses its own key.
    if (degrees <= 45 || degrees >= 315)
    {
        moveX = horizontal;
        if ((horizontal && flipWidth) || (!horizontal && flipHeight))
            sign = -sign;
    }
    else if (degrees < 135)
    {
        // Around 90 degrees the axes trade keys: Up raises x, while Right lowers y.
        moveX = !horizontal;
        if (horizontal)
            sign = -sign;
        if ((!horizontal && flipWidth) || (horizontal && flipHeight))
            sign = -sign;
    }
    else if (degrees < 225)
    {
        // Around 180 degrees both directions are reversed. A flipped width reverses Right once
        // more, so it raises x again.
        moveX = horizontal;
        sign = -sign;
        if ((horizontal && flipWidth) || (!horizontal && flipHeight))
            sign = -sign;
    }
    else
    {
        // Around 270 degrees the axes trade keys the other way round: Up lowers x and Right raises
        // y.
        moveX = !horizontal;
        if (!horizontal)
            sign = -sign;
        if ((!horizontal && flipWidth) || (horizontal && flipHeight))
            sign = -sign;
    }

    float x = m_x.fraction;
    float y = m_y.fraction;
    if (moveX)
        x = Clamp01(x + sign * step);
    else
        y = Clamp01(y + sign * step);
    SetValue(x, y);
    if (m_autoKey)
        CommitKeys(false);
    return true;
}

bool MvWorkspaceElementSlider::OnKey(const MvWorkspaceKeyEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode)
{
    if (editMode)
        return false;
    // The text of a finished entry stays readable until the next key, which clears it here so that
    // a new number starts empty.
    if (!m_entryActive)
    {
        m_entryText.clear();
        m_caret = 0;
    }

    bool consumed = false;
    // Picks the entry axis by hand, even one without a node; ApplyEntry then changes no fraction.
    if (!m_entryActive && (event.key == 'X' || event.key == 'Y'))
    {
        m_entryActive = true;
        m_entryAxis = event.key == 'X';
        consumed = true;
    }
    else
        consumed = OnEntryKey(event);

    if (!consumed)
    {
        // Reached only without an active entry, since OnEntryKey takes Enter during one.
        if (IsEnterKey(event.key))
        {
            CommitKeys(false);
            UpdateValue();
            consumed = true;
        }
        else if (event.key == WXK_SPACE)
        {
            float x = 0.0f;
            float y = 0.0f;
            ZeroFractions(x, y);
            SetValue(x, y);
            if (m_autoKey)
                CommitKeys(false);
            consumed = true;
        }
        else
            consumed = OnArrowKey(event);
    }
    if (consumed)
        flags |= WRF_Redraw | WRF_SliderValuesChanged;
    return consumed;
}

MV_NAMESPACE_END
