#pragma once
// The camera dialog's bone list without its window: the actor's reference
// bones in master-list order or sorted by name ignoring case (ascending or
// descending, cycled by the header), one selected row, the hot row the
// keys move, and the row under a point. Rows are 18 pixels high.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvBoneListKey
{
    Home,
    End,
    Up,
    Down,
    PageUp,
    PageDown,
    Left,
    Right,
    Other
};

enum class MvBoneSortMode
{
    Unsorted = 0,
    Ascending = 1,
    Descending = 2
};

class MvBoneListModel
{
public:
    static constexpr int32_t kRowHeight = 18;

    // The bones in master-list order; keeps the selected bone when it is still there.
    void SetBones(std::vector<std::string> bones);
    MvBoneSortMode GetSortMode() const { return m_mode; }
    // The header's click: unsorted, ascending, descending, unsorted...
    void CycleSortMode();

    int32_t GetCount() const { return static_cast<int32_t>(m_rows.size()); }
    const std::string& GetString(int32_t row) const { return m_rows[static_cast<size_t>(row)]; }
    // Exact and case-sensitive; -1 when absent.
    int32_t FindString(const std::string& label) const;
    int32_t GetSelection() const { return m_selected; }
    std::string GetSelectedBone() const { return m_selected < 0 ? std::string() : GetString(m_selected); }
    void SetSelection(int32_t row);
    void DeselectAll() { m_selected = -1; }
    int32_t GetHotRow() const { return m_hot; }

    bool IsEnabled() const { return m_enabled; }
    // Off also clears the selection.
    void Enable(bool enabled);

    // The row at an unscrolled height, -1 at or past the end.
    int32_t HitTest(int32_t unscrolledY) const;
    // A left press: the row under it becomes hot and selected, else none.
    void LeftDown(int32_t unscrolledY);
    // A key with firstVisible the top visible row after any page scroll
    // the window made; true when the hot row changed (the selection event).
    bool Key(MvBoneListKey key, int32_t firstVisible);

private:
    void Fill();

    std::vector<std::string> m_bones;
    std::vector<std::string> m_rows;
    MvBoneSortMode m_mode = MvBoneSortMode::Unsorted;
    int32_t m_selected = -1;
    int32_t m_hot = -1;
    bool m_enabled = true;
};

MV_NAMESPACE_END
