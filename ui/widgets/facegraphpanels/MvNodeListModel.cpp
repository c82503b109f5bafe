/*
 * Turns row numbers, keys and modifier flags into changes of one shared state: the items' selected
 * flags, the anchor row and the armed drag. The gesture methods change that state at once and
 * return a reaction that tells the window what to repaint, scroll or report. Rows count from 0,
 * and -1 stands for no row, both as the anchor and as a hit-test result.
 */
#include "ui/widgets/facegraphpanels/MvNodeListModel.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

void MvNodeListModel::Clear()
{
    m_items.clear();
    m_anchor = -1;
    m_widest = 0;
}

void MvNodeListModel::Append(const std::string& text, int width)
{
    m_items.push_back({text, false});
    m_widest = std::max(m_widest, width);
}

bool MvNodeListModel::IsSelected(int row) const
{
    return row >= 0 && row < GetCount() && m_items[static_cast<size_t>(row)].selected;
}

int MvNodeListModel::FindString(const std::string& text) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[static_cast<size_t>(i)].text == text)
            return i;
    return -1;
}

void MvNodeListModel::DeselectAll()
{
    for (MvNodeListItem& item : m_items)
        item.selected = false;
}

void MvNodeListModel::SetSelected(int row, bool selected)
{
    if (row >= 0 && row < GetCount())
        m_items[static_cast<size_t>(row)].selected = selected;
}

int MvNodeListModel::HitTest(int unscrolledY) const
{
    // Division truncates towards zero, so without this test y = -5 would give row 0. From there
    // on, y = 35 is row 1 and y = 36 is row 2.
    if (unscrolledY < 0)
        return -1;
    const int row = unscrolledY / kRowHeight;
    return row < GetCount() ? row : -1;
}

void MvNodeListModel::GetVisibleRows(int scrollY, int viewHeight, int& first, int& last) const
{
    // Rows with i*18 + 18 >= s and i*18 <= h + s.
    first = std::max(0, (scrollY - kRowHeight + kRowHeight - 1) / kRowHeight);
    if (scrollY < kRowHeight)
        first = 0;
    // With 40 pixels shown at scroll 20, first is 19 / 18 = 1 and last is 60 / 18 = 3. An empty
    // list gives last = -1, so a loop from first to last draws nothing.
    last = std::min(GetCount() - 1, (viewHeight + scrollY) / kRowHeight);
}

std::vector<std::string> MvNodeListModel::GetSelectedTexts() const
{
    std::vector<std::string> texts;
    for (const MvNodeListItem& item : m_items)
        if (item.selected)
            texts.push_back(item.text);
    return texts;
}

MvNodeListReaction MvNodeListModel::OnLeftDown(int row, bool ctrl, bool shift)
{
    MvNodeListReaction reaction;
    reaction.repaint = true;
    if (!ctrl)
        DeselectAll();
    if (row < 0 || row >= GetCount())
        return reaction;
    // A shift range leaves the anchor in place, so the next shift-click measures from the same
    // row. With no anchor yet, the click is handled as an unshifted one.
    if (shift && m_anchor >= 0)
    {
        for (int i = std::min(row, m_anchor); i <= std::max(row, m_anchor); ++i)
            SetSelected(i, true);
    }
    else
    {
        m_anchor = row;
        // Without ctrl the row has just been deselected, so this selects it; with ctrl it toggles.
        SetSelected(row, !IsSelected(row));
    }
    if (IsSelected(row) && GetSelectedTexts().size() == 1)
        m_dragArmed = true;
    return reaction;
}

MvNodeListReaction MvNodeListModel::OnLeftUp()
{
    m_dragArmed = false;
    MvNodeListReaction reaction;
    reaction.notify = true;
    return reaction;
}

// A right-click on a selected row changes nothing, so a multiple selection survives it. The anchor
// stays put and no notification is asked for.
MvNodeListReaction MvNodeListModel::OnRightDown(int row, bool ctrl)
{
    MvNodeListReaction reaction;
    if (row < 0 || row >= GetCount() || IsSelected(row))
        return reaction;
    if (!ctrl)
        DeselectAll();
    SetSelected(row, true);
    reaction.repaint = true;
    return reaction;
}

MvNodeListReaction MvNodeListModel::OnKey(MvNodeListKey key, bool ctrl, bool shift, int firstVisibleAfterPage)
{
    MvNodeListReaction reaction;
    reaction.repaint = true;
    if (m_items.empty())
        return reaction;
    if (!shift && !ctrl)
        DeselectAll();
    reaction.scrollMode = 3;
    // With no anchor, counting starts at row 0, so a first Down in a longer list lands on row 1.
    if (m_anchor < 0)
        m_anchor = 0;
    const int old = m_anchor;
    const int last = GetCount() - 1;
    switch (key)
    {
    case MvNodeListKey::End: m_anchor = last; break;
    case MvNodeListKey::Home: m_anchor = 0; break;
    case MvNodeListKey::Up: m_anchor = m_anchor > 0 ? m_anchor - 1 : 0; break;
    case MvNodeListKey::Down: m_anchor = m_anchor < last ? m_anchor + 1 : last; break;
    case MvNodeListKey::Left:
    case MvNodeListKey::Right:
        reaction.scrollUnits = key == MvNodeListKey::Left ? -1 : 1;
        reaction.scrollMode = 0;
        break;
    case MvNodeListKey::PageUp:
    case MvNodeListKey::PageDown:
        reaction.scrollPages = key == MvNodeListKey::PageUp ? -1 : 1;
        reaction.scrollMode = 0;
        // std::clamp needs last >= 0, which the early return for an empty list ensures.
        m_anchor = std::clamp(firstVisibleAfterPage, 0, last);
        break;
    case MvNodeListKey::Other: break;
    }
    // Ctrl moves the anchor without touching the selected flags.
    if (!ctrl)
        SetSelected(m_anchor, true);
    if (m_anchor != old)
    {
        reaction.notify = true;
        reaction.notifyRow = m_anchor;
    }
    return reaction;
}

std::string MvNodeListModel::BuildDragText(const std::function<bool(const std::string&)>& draggable) const
{
    std::string text;
    for (const MvNodeListItem& item : m_items)
    {
        // The test runs for selected rows only and must hold a callable, since an empty
        // std::function throws when called. With a, b and c selected and b refused, the text is
        // "a|c".
        if (!item.selected || !draggable(item.text))
            continue;
        if (!text.empty())
            text += '|';
        text += item.text;
    }
    return text;
}

MV_NAMESPACE_END
