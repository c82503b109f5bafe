/*
 * Keeps the rows of the curve list, their selected and owner flags, the anchor row and the armed
 * drag. Mouse and key calls change the flags through DeselectAll and SelectItem, and the anchor
 * carries over from one call to the next as the fixed end of a shift range and the start of a key
 * move. Nothing here scrolls or repaints: KeyDown returns what the window has to do.
 */
#include "ui/widgets/selectors/MvCurveListModel.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

void MvCurveListModel::Clear()
{
    m_items.clear();
    // The anchor is a row index, so it cannot outlive the rows it points into.
    m_anchor = -1;
    m_dragArmed = false;
}

void MvCurveListModel::AppendItem(const std::string& label, bool ownedByAnalysis)
{
    m_items.push_back({label, false, ownedByAnalysis});
}

int32_t MvCurveListModel::FindItem(const std::string& text) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].label == text)
            return static_cast<int32_t>(i);
    return -1;
}

void MvCurveListModel::SetOwnedByAnalysis(int32_t row, bool owned)
{
    if (row >= 0 && row < GetCount())
        m_items[static_cast<size_t>(row)].ownedByAnalysis = owned;
}

void MvCurveListModel::DeselectAll()
{
    for (Item& item : m_items)
        item.selected = false;
}

void MvCurveListModel::SelectItem(int32_t row, bool select)
{
    // A row outside the list is ignored, which lets SelectNames pass on the -1 of a failed
    // FindItem.
    if (row >= 0 && row < GetCount())
        m_items[static_cast<size_t>(row)].selected = select;
}

bool MvCurveListModel::IsSelected(int32_t row) const
{
    return row >= 0 && row < GetCount() && m_items[static_cast<size_t>(row)].selected;
}

std::vector<int32_t> MvCurveListModel::GetSelectedRows() const
{
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (m_items[static_cast<size_t>(i)].selected)
            rows.push_back(i);
    return rows;
}

std::vector<std::string> MvCurveListModel::GetSelectedLabels() const
{
    std::vector<std::string> labels;
    for (const Item& item : m_items)
        if (item.selected)
            labels.push_back(item.label);
    return labels;
}

void MvCurveListModel::SelectNames(const std::vector<std::string>& names)
{
    if (m_items.empty())
        return;
    DeselectAll();
    for (const std::string& name : names)
        SelectItem(FindItem(name), true);
}

int32_t MvCurveListModel::HitTest(int32_t y, int32_t scrollY) const
{
    const int32_t virtualY = y + scrollY;
    // Tested before the division, which rounds towards zero: -5 / 18 is 0 and would hit the first
    // row. With y 40 and scrollY 18, 58 / 18 gives row 3.
    if (virtualY < 0)
        return -1;
    const int32_t row = virtualY / kRowHeight;
    return row < GetCount() ? row : -1;
}

void MvCurveListModel::LeftDown(int32_t row, bool ctrl, bool shift)
{
    // Runs before the row test, so a plain click below the last row clears the selection; the
    // anchor stays.
    if (!ctrl)
        DeselectAll();
    if (row < 0 || row >= GetCount())
        return;
    if (shift && m_anchor >= 0 && m_anchor < GetCount())
    {
        // The anchor does not move here, so further shift clicks pivot on it: with anchor 2, a
        // click on 5 selects 2 to 5 and a next one on 1 selects 1 to 2.
        for (int32_t i = std::min(m_anchor, row); i <= std::max(m_anchor, row); ++i)
            SelectItem(i, true);
    }
    else
    {
        m_anchor = row;
        // Without ctrl all rows were just deselected, so this selects; with ctrl it toggles the
        // row.
        SelectItem(row, !IsSelected(row));
    }
    if (IsSelected(row) && GetSelectedRows().size() == 1)
        m_dragArmed = true;
}

void MvCurveListModel::RightDown(int32_t row, bool ctrl)
{
    // A right click on a selected row keeps the whole selection, so a menu can act on all of it.
    if (row < 0 || row >= GetCount() || IsSelected(row))
        return;
    if (!ctrl)
        DeselectAll();
    SelectItem(row, true);
}

MvCurveListKeyResult MvCurveListModel::KeyDown(MvCurveListKey key, bool shift, bool ctrl, int32_t firstVisible,
                                               int32_t rowsPerPage)
{
    MvCurveListKeyResult result;
    if (m_items.empty() || key == MvCurveListKey::Other)
        return result;
    if (!shift && !ctrl)
        DeselectAll();
    // Taken before the anchor is forced into the list, so a first Home that moves it from -1 to 0
    // counts as a change.
    const int32_t before = m_anchor;
    if (m_anchor < 0 || m_anchor >= GetCount())
        m_anchor = 0;
    const int32_t last = GetCount() - 1;
    const int32_t page = std::max(1, rowsPerPage);
    // The highest top row that still fills the page, never below 0, as std::clamp needs an upper
    // bound no lower than its lower one.
    const int32_t lastTop = std::max(0, GetCount() - page);
    bool scrolls = true;
    switch (key)
    {
    case MvCurveListKey::End:
        m_anchor = last;
        break;
    case MvCurveListKey::Home:
        m_anchor = 0;
        break;
    case MvCurveListKey::Up:
        if (m_anchor > 0)
            --m_anchor;
        break;
    case MvCurveListKey::Down:
        if (m_anchor < last)
            ++m_anchor;
        break;
    case MvCurveListKey::Left:
    case MvCurveListKey::Right:
        result.scrollSideways = key == MvCurveListKey::Left ? -1 : 1;
        scrolls = false;
        break;
    case MvCurveListKey::PageUp:
    case MvCurveListKey::PageDown:
        // With 10 rows, 4 per page and row 5 on top, PageDown wants 9 and gets 6. The anchor
        // follows the top row, so no separate scroll to it is asked for.
        result.topRow = std::clamp(firstVisible + (key == MvCurveListKey::PageUp ? -page : page), 0, lastTop);
        m_anchor = result.topRow;
        scrolls = false;
        break;
    case MvCurveListKey::Other:
        break;
    }
    // Ctrl moves the anchor and leaves the selection as it is; shift adds the new anchor row to
    // it.
    if (!ctrl)
    {
        SelectItem(m_anchor, true);
        result.showAnchor = scrolls;
    }
    result.anchorChanged = m_anchor != before;
    return result;
}

std::string MvCurveListModel::DragText(const std::function<bool(const std::string&)>& draggable) const
{
    std::string text;
    for (const Item& item : m_items)
        if (item.selected && draggable(item.label))
        {
            if (!text.empty())
                text += '|';
            text += item.label;
        }
    return text;
}

MV_NAMESPACE_END
