/*
 * Keeps the bones in their given order in m_bones and derives the displayed m_rows from them in
 * Fill, so returning to unsorted needs no second source. Row numbers hold until the next Fill,
 * which finds the selected bone again by name and forgets the hot row.
 */
#include "ui/dialogs/MvBoneListModel.h"

#include <algorithm>

#include "ui/dialogs/MvListSortDirection.h"

MV_NAMESPACE_BEGIN

void MvBoneListModel::SetBones(std::vector<std::string> bones)
{
    m_bones = std::move(bones);
    Fill();
}

void MvBoneListModel::CycleSortMode()
{
    // The modes are numbered 0 to 2, so the remainder leads from Descending back to Unsorted: (2 +
    // 1) % 3 = 0.
    m_mode = static_cast<MvBoneSortMode>((static_cast<int>(m_mode) + 1) % 3);
    Fill();
}

void MvBoneListModel::Fill()
{
    // The name has to be read before m_rows is replaced, because m_selected indexes the old order.
    const std::string selected = GetSelectedBone();
    m_rows = m_bones;
    if (m_mode != MvBoneSortMode::Unsorted)
        MvSortTextsIgnoringCase(m_rows, true);
    if (m_mode == MvBoneSortMode::Descending)
        std::reverse(m_rows.begin(), m_rows.end());
    m_hot = -1;
    m_selected = selected.empty() ? -1 : FindString(selected);
}

int32_t MvBoneListModel::FindString(const std::string& label) const
{
    const auto found = std::find(m_rows.begin(), m_rows.end(), label);
    return found == m_rows.end() ? -1 : static_cast<int32_t>(found - m_rows.begin());
}

void MvBoneListModel::SetSelection(int32_t row)
{
    m_selected = row >= 0 && row < GetCount() ? row : -1;
}

void MvBoneListModel::Enable(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        DeselectAll();
}

int32_t MvBoneListModel::HitTest(int32_t unscrolledY) const
{
    if (unscrolledY < 0)
        return -1;
    const int32_t row = unscrolledY / kRowHeight;
    return row < GetCount() ? row : -1;
}

void MvBoneListModel::LeftDown(int32_t unscrolledY)
{
    DeselectAll();
    const int32_t row = HitTest(unscrolledY);
    if (row < 0)
        return;
    m_hot = row;
    m_selected = row;
}

bool MvBoneListModel::Key(MvBoneListKey key, int32_t firstVisible)
{
    if (m_rows.empty())
        return false;
    // With no hot row yet, before is -1 while the step starts from row 0, so Home on a fresh list
    // counts as a move.
    const int32_t before = m_hot;
    DeselectAll();
    if (m_hot < 0)
        m_hot = 0;
    const int32_t last = GetCount() - 1;
    switch (key)
    {
    case MvBoneListKey::End: m_hot = last; break;
    case MvBoneListKey::Home: m_hot = 0; break;
    case MvBoneListKey::Up: m_hot = std::max(0, m_hot - 1); break;
    case MvBoneListKey::Down: m_hot = std::min(last, m_hot + 1); break;
    case MvBoneListKey::PageUp:
    // The window has already scrolled, so the hot row becomes its top row: with 40 rows and
    // firstVisible 12, row 12.
    case MvBoneListKey::PageDown: m_hot = std::clamp(firstVisible, 0, last); break;
    default: break;
    }
    m_selected = m_hot;
    return m_hot != before;
}

MV_NAMESPACE_END
