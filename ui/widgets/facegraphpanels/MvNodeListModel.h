#pragma once
// The node list without its window: the rows with their selected flags,
// the keyboard anchor, hit tests, the rows a paint must draw, the mouse
// and key gestures, and the drag text (selected node names joined by '|').
// The window measures text, paints, scrolls and sends the selection event
// the model asks for.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvNodeListItem
{
    std::string text;
    bool selected = false;
};

// What the window does after a gesture.
struct MvNodeListReaction
{
    bool repaint = false;
    bool notify = false;       // send the selection event
    int notifyRow = -1;        // the anchor after a key, else -1 (empty)
    int scrollMode = 0;        // 3 bring the anchor into view, 4 to the top
    int scrollUnits = 0;       // left/right: -1 or +1 units
    int scrollPages = 0;       // page up/down: -1 or +1 pages
};

enum class MvNodeListKey
{
    End,
    Home,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Other
};

class MvNodeListModel
{
public:
    static constexpr int kRowHeight = 18;

    void Clear();
    void Append(const std::string& text, int width);
    int GetCount() const { return static_cast<int>(m_items.size()); }
    const MvNodeListItem& GetItem(int row) const { return m_items[static_cast<size_t>(row)]; }
    bool IsSelected(int row) const;
    int FindString(const std::string& text) const;
    void DeselectAll();
    void SetSelected(int row, bool selected);
    int GetAnchor() const { return m_anchor; }
    int GetWidestText() const { return m_widest; }
    // Virtual size: widest text + 16 by rows x 18.
    int GetVirtualWidth() const { return m_widest + 16; }
    int GetVirtualHeight() const { return GetCount() * kRowHeight; }

    // The row at an unscrolled y, or -1.
    int HitTest(int unscrolledY) const;
    // The rows a paint draws for a view of height h scrolled by s pixels.
    void GetVisibleRows(int scrollY, int viewHeight, int& first, int& last) const;
    std::vector<std::string> GetSelectedTexts() const;

    MvNodeListReaction OnLeftDown(int row, bool ctrl, bool shift);
    // Release: the drag disarms and the selection is always reported.
    MvNodeListReaction OnLeftUp();
    MvNodeListReaction OnRightDown(int row, bool ctrl);
    // The first visible row is where page keys leave the anchor.
    MvNodeListReaction OnKey(MvNodeListKey key, bool ctrl, bool shift, int firstVisibleAfterPage);
    bool IsDragArmed() const { return m_dragArmed; }
    void DisarmDrag() { m_dragArmed = false; }

    // The drag text of the selected rows whose names pass the test (a node
    // that may be dragged), joined by '|'; "" when none passes.
    std::string BuildDragText(const std::function<bool(const std::string&)>& draggable) const;

private:
    std::vector<MvNodeListItem> m_items;
    int m_widest = 0;
    int m_anchor = -1;
    bool m_dragArmed = false;
};

MV_NAMESPACE_END
