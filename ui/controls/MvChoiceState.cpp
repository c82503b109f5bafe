#include "ui/controls/MvChoiceState.h"

#include <algorithm>
#include <limits>

#include <wx/defs.h>

#include "ui/controls/MvControlNumerics.h"

MV_NAMESPACE_BEGIN

MvChoiceTextParts MvSplitChoiceText(const wxString& text)
{
    const int tab = text.Find('\t');
    if (tab == wxNOT_FOUND)
        return {text, wxString()};
    return {text.Left(tab), text.Mid(tab + 1)};
}

wxString MvChoiceState::GetString(int n) const
{
    if (n < 0 || n >= int(m_items.size()))
        return wxString();
    return m_items[n];
}

void MvChoiceState::SetString(int n, const wxString& text)
{
    if (n >= 0 && n < int(m_items.size()))
        m_items[n] = text;
}

void MvChoiceState::SetSelection(int n)
{
    if (!m_items.empty())
        m_selection = n;
}

void MvChoiceState::Clear()
{
    m_items.clear();
    m_selection = -1;
}

void MvChoiceState::Delete(unsigned int n)
{
    if (n >= m_items.size())
        return;
    m_items.erase(m_items.begin() + n);
    const int count = int(m_items.size());
    if (m_selection > int(n))
        --m_selection;
    if (m_selection >= count)
        m_selection = count - 1;
}

int MvChoiceState::Append(const wxString& text)
{
    m_items.push_back(text);
    return int(m_items.size()) - 1;
}

int MvChoiceState::Insert(const wxString& text, unsigned int position)
{
    position = std::min<unsigned int>(position, GetCount());
    m_items.insert(m_items.begin() + position, text);
    return int(position);
}

int MvChoiceState::FindString(const wxString& text) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == text)
            return int(i);
    return wxNOT_FOUND;
}

int MvChoiceState::ListHeight() const
{
    const int64_t height = int64_t(kMvChoiceRowHeight) * int64_t(m_items.size()) + 2;
    return int(std::min<int64_t>(height, kMvChoiceMaxListHeight));
}

bool MvChoiceState::OnPress(bool popupShown)
{
    if (m_listOpen && !popupShown)
    {
        m_listOpen = false;
        return false;
    }
    return true;
}

bool MvChoiceState::OnEnter(bool popupShown, bool hasCapture)
{
    if (m_listOpen && !popupShown)
        m_listOpen = false;
    return !hasCapture;
}

MvChoiceReaction MvChoiceState::OnWheel(int rotation)
{
    MvChoiceReaction reaction;
    if (rotation == 0)
        return reaction;
    if (m_listOpen)
    {
        reaction.dismiss = true;
        m_listOpen = false;
    }
    const int count = int(m_items.size());
    if (count == 0)
        return reaction;
    const int moved = m_selection + (rotation > 0 ? -1 : 1);
    const int clamped = MvControls::MvClamp(0, moved, count - 1);
    m_selection = clamped;
    reaction.send = clamped == moved;
    return reaction;
}

MvChoiceReaction MvChoiceState::OnKey(int keyCode)
{
    const int count = int(m_items.size());
    switch (keyCode)
    {
    case WXK_END:
        if (count > 0)
            m_selection = count - 1;
        break;
    case WXK_HOME:
        if (count > 0)
            m_selection = 0;
        break;
    case WXK_UP:
        // A selection past the end steps back onto the last item.
        if (m_selection > 0)
            m_selection = std::min(m_selection, count) - 1;
        break;
    case WXK_DOWN:
        if (m_selection < count - 1)
            ++m_selection;
        break;
    default:
        break;
    }
    MvChoiceReaction reaction;
    reaction.send = true;
    return reaction;
}

wxRect MvPlaceChoicePopup(wxPoint p, int controlHeight, const wxSize& popupSize, const wxRect& monitor,
                          bool rightToLeft)
{
    const int left = monitor.x;
    const int top = monitor.y;
    const int right = monitor.x + monitor.width;
    const int bottom = monitor.y + monitor.height;
    int width = popupSize.x;
    int height = popupSize.y;
    if (p.y + height > bottom)
        p.y -= controlHeight + height;
    if (rightToLeft)
        p.x -= width;
    if (p.x + width > right)
        p.x = right - width;
    if (p.y < top)
    {
        p.y = top;
        if (top + height > bottom)
            height = monitor.height;
    }
    if (p.x < left)
    {
        p.x = left;
        if (left + width > right)
            width = monitor.width;
    }
    return wxRect(p.x, p.y, width, height);
}

bool MvNearestMonitor(const std::vector<wxRect>& monitors, const wxPoint& point, wxRect& nearest)
{
    int64_t best = std::numeric_limits<int64_t>::max();
    for (const wxRect& monitor : monitors)
    {
        const int64_t dx = point.x < monitor.x ? monitor.x - point.x
                                               : (point.x > monitor.GetRight() ? point.x - monitor.GetRight() : 0);
        const int64_t dy = point.y < monitor.y ? monitor.y - point.y
                                               : (point.y > monitor.GetBottom() ? point.y - monitor.GetBottom() : 0);
        const int64_t distance = dx * dx + dy * dy;
        if (distance < best)
        {
            best = distance;
            nearest = monitor;
        }
    }
    return best != std::numeric_limits<int64_t>::max();
}

MvChoiceTextLayout MvLayoutChoiceText(const wxRect& control, int leftWidth, int rightWidth, bool hasRight,
                                      int textHeight)
{
    MvChoiceTextLayout layout;
    const int y = (control.GetBottom() - control.GetTop()) / 2 - textHeight / 2;
    layout.clip = wxRect(control.GetLeft(), control.GetTop(), control.width - 25, control.height);
    layout.left = wxPoint(control.GetLeft() + 4, y);
    if (control.width - 23 < leftWidth)
    {
        layout.ellipsis = true;
        layout.ellipsisAt = wxPoint(control.GetRight() - 23, y);
    }
    else if (hasRight && control.GetRight() - rightWidth - 23 >= layout.left.x + leftWidth + kChoiceTextGap)
    {
        // A right part that would run into the left one is left out: the
        // list shows the whole row.
        layout.drawRight = true;
        layout.right = wxPoint(control.GetRight() - rightWidth - 23, y);
    }
    return layout;
}

void MvChoiceDropdownState::AddItem(const wxString& text) { m_items.push_back({text, false}); }

void MvChoiceDropdownState::Clear()
{
    m_items.clear();
    m_current = -1;
}

wxString MvChoiceDropdownState::GetItem(int index) const
{
    if (index < 0 || index >= GetCount())
        return wxString();
    return m_items[index].label;
}

int MvChoiceDropdownState::FindItem(const wxString& text) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[i].label == text)
            return i;
    return -1;
}

void MvChoiceDropdownState::DeselectAll()
{
    for (Item& item : m_items)
        item.selected = false;
}

bool MvChoiceDropdownState::Select(int index, bool selected)
{
    if (index < 0 || index >= GetCount())
        return false;
    m_items[index].selected = selected;
    m_current = index;
    return true;
}

bool MvChoiceDropdownState::IsSelected(int index) const
{
    return index >= 0 && index < GetCount() && m_items[index].selected;
}

int MvChoiceDropdownState::RowAt(int virtualY) const
{
    if (virtualY < 0)
        return -1;
    const unsigned row = static_cast<unsigned>(virtualY) / unsigned(kMvChoiceRowHeight);
    return row < m_items.size() ? int(row) : -1;
}

bool MvChoiceDropdownState::OnPoint(int row)
{
    DeselectAll();
    if (row < 0 || row >= GetCount())
        return false;
    Select(row, true);
    return true;
}

MvDropdownKeyReaction MvChoiceDropdownState::OnKey(int keyCode, bool shift, bool ctrl)
{
    MvDropdownKeyReaction reaction;
    const int count = GetCount();
    if (count == 0)
        return reaction;
    if (!shift && !ctrl)
        DeselectAll();
    switch (keyCode)
    {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        reaction.send = m_current >= 0;
        reaction.dismiss = true;
        break;
    case WXK_END:
        m_current = count - 1;
        break;
    case WXK_HOME:
        m_current = 0;
        break;
    case WXK_LEFT:
        reaction.scroll = MvDropdownScroll::Left;
        reaction.scrollMode = 0;
        break;
    case WXK_UP:
        if (m_current > 0)
            m_current = std::min(m_current, count) - 1;
        break;
    case WXK_RIGHT:
        reaction.scroll = MvDropdownScroll::Right;
        reaction.scrollMode = 0;
        break;
    case WXK_DOWN:
        if (m_current < count - 1)
            ++m_current;
        break;
    case WXK_PAGEUP:
        reaction.scroll = MvDropdownScroll::PageUp;
        reaction.scrollMode = 0;
        reaction.currentToFirstVisible = true;
        break;
    case WXK_PAGEDOWN:
        reaction.scroll = MvDropdownScroll::PageDown;
        reaction.scrollMode = 0;
        reaction.currentToFirstVisible = true;
        break;
    default:
        break;
    }
    reaction.select = !ctrl;
    reaction.repaint = true;
    return reaction;
}

void MvChoiceDropdownState::VisibleRows(int top, int height, int& first, int& last) const
{
    first = std::max(0, top / kMvChoiceRowHeight);
    last = std::min(GetCount() - 1, (top + std::max(height, 1) - 1) / kMvChoiceRowHeight);
}

MV_NAMESPACE_END
