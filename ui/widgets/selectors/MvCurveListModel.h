#pragma once
// The curve list without its window: rows of 18 pixels with a label, a
// selected flag and an owned-by-analysis flag, the anchor row, the drag
// that arms on a single selected row, and what mouse and keys do to them.
// The selection stays local until the window reports it (left release or
// an anchor moved by a key).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvCurveListKey
{
    Home,
    End,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Other,
};

// What a key asks of the window after the model changed.
struct MvCurveListKeyResult
{
    bool anchorChanged = false;
    // Scroll the least amount that shows the anchor.
    bool showAnchor = false;
    // Scroll one unit sideways (-1 left, 1 right) or make row the top one.
    int32_t scrollSideways = 0;
    int32_t topRow = -1;
};

class MvCurveListModel
{
public:
    static constexpr int32_t kRowHeight = 18;

    struct Item
    {
        std::string label;
        bool selected = false;
        bool ownedByAnalysis = true;
    };

    void Clear();
    void AppendItem(const std::string& label, bool ownedByAnalysis);
    int32_t GetCount() const { return static_cast<int32_t>(m_items.size()); }
    const Item& GetItem(int32_t row) const { return m_items[static_cast<size_t>(row)]; }
    const std::string& GetItemText(int32_t row) const { return GetItem(row).label; }
    // First row whose label equals text exactly, -1 when none.
    int32_t FindItem(const std::string& text) const;
    void SetOwnedByAnalysis(int32_t row, bool owned);
    void DeselectAll();
    void SelectItem(int32_t row, bool select);
    bool IsSelected(int32_t row) const;
    std::vector<int32_t> GetSelectedRows() const;
    std::vector<std::string> GetSelectedLabels() const;
    // Deselects all, then selects each listed name the list holds.
    void SelectNames(const std::vector<std::string>& names);

    // The row under a client y with the view scrolled down by scrollY
    // pixels; -1 outside the rows.
    int32_t HitTest(int32_t y, int32_t scrollY) const;

    void LeftDown(int32_t row, bool ctrl, bool shift);
    void LeftUp() { m_dragArmed = false; }
    void RightDown(int32_t row, bool ctrl);
    void CaptureLost() { m_dragArmed = false; }
    // firstVisible and rowsPerPage describe the scrolled view.
    MvCurveListKeyResult KeyDown(MvCurveListKey key, bool shift, bool ctrl, int32_t firstVisible, int32_t rowsPerPage);

    // The selected labels, joined with '|', that the predicate accepts
    // (the ones naming a node a drag can carry).
    std::string DragText(const std::function<bool(const std::string&)>& draggable) const;

    int32_t GetAnchor() const { return m_anchor; }
    bool IsDragArmed() const { return m_dragArmed; }

private:
    std::vector<Item> m_items;
    int32_t m_anchor = -1;
    bool m_dragArmed = false;
};

MV_NAMESPACE_END
