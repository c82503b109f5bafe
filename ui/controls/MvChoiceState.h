#pragma once
// What a themed drop-down choice and its list are doing, without a window:
// the items and selection, the wheel and key rules, whether a press opens
// the list, where the popup goes on the monitor, where the selected text
// is drawn; and for the list the selected flags, the current row and its
// click, motion and key rules. MvChoice and MvChoiceDropdown only paint
// and forward.

#include <cstdint>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

constexpr int kMvChoiceRowHeight = 18;
constexpr int kMvChoiceMaxListHeight = 400;

// The two parts of an item text: before and after its first tab.
struct MvChoiceTextParts
{
    wxString left;
    wxString right;
};
MvChoiceTextParts MvSplitChoiceText(const wxString& text);

// What the control does after a wheel step or a key.
struct MvChoiceReaction
{
    bool dismiss = false;
    bool send = false;  // repaint, update at once and send the selection event
};

class MvChoiceState
{
public:
    unsigned int GetCount() const { return static_cast<unsigned int>(m_items.size()); }
    // Empty for any index that names no item.
    wxString GetString(int n) const;
    void SetString(int n, const wxString& text);
    // Ignored with no items; any other index is kept (an index that names
    // no item paints no text).
    void SetSelection(int n);
    int GetSelection() const { return m_selection; }
    bool HasValidSelection() const { return m_selection >= 0 && m_selection < int(m_items.size()); }
    void Clear();
    // Keeps the selection on the item it named, or on a valid item when
    // that one went.
    void Delete(unsigned int n);
    int Append(const wxString& text);
    int Insert(const wxString& text, unsigned int position);
    int FindString(const wxString& text) const;
    const std::vector<wxString>& GetItems() const { return m_items; }

    // The list's height in pixels for the current items.
    int ListHeight() const;
    // A press on the control: false when it closed the open list (the
    // press that closes the list does not reopen it).
    bool OnPress(bool popupShown);
    void OnOpened() { m_listOpen = true; }
    void OnClosed() { m_listOpen = false; }
    bool IsListOpen() const { return m_listOpen; }
    // The pointer entered: true when the face fades to the hover colour.
    bool OnEnter(bool popupShown, bool hasCapture);
    MvChoiceReaction OnWheel(int rotation);
    MvChoiceReaction OnKey(int keyCode);

private:
    std::vector<wxString> m_items;
    int m_selection = -1;
    bool m_listOpen = false;
};

// Where the popup goes: p below the control of height h; the popup's size;
// the monitor's work area. Opens above when there is no room below, and is
// kept on the monitor.
wxRect MvPlaceChoicePopup(wxPoint p, int controlHeight, const wxSize& popupSize, const wxRect& monitor,
                          bool rightToLeft);
// The monitor rectangle nearest to the point among the given ones; false
// with none.
bool MvNearestMonitor(const std::vector<wxRect>& monitors, const wxPoint& point, wxRect& nearest);

// Where the control draws its selected text: the left part, then either
// the right part right-aligned or "..." when the left part is too wide.
// The right part keeps this gap from the left one, else it is not drawn.
inline constexpr int kChoiceTextGap = 6;
struct MvChoiceTextLayout
{
    wxPoint left;
    bool ellipsis = false;
    wxPoint ellipsisAt;
    bool drawRight = false;
    wxPoint right;
    wxRect clip;
};
MvChoiceTextLayout MvLayoutChoiceText(const wxRect& control, int leftWidth, int rightWidth, bool hasRight,
                                      int textHeight);

// The list's rows: selected flags and the current row.
enum class MvDropdownScroll
{
    None,
    Left,
    Right,
    PageUp,
    PageDown
};

struct MvDropdownKeyReaction
{
    bool send = false;     // send the current row
    bool dismiss = false;
    MvDropdownScroll scroll = MvDropdownScroll::None;
    bool currentToFirstVisible = false;  // after the scroll
    bool select = false;   // select the current row with the scroll mode
    int scrollMode = 3;
    bool repaint = false;
};

class MvChoiceDropdownState
{
public:
    static constexpr int kScrollToTop = 3;
    static constexpr int kScrollIntoView = 4;

    void AddItem(const wxString& text);
    void Clear();
    int GetCount() const { return static_cast<int>(m_items.size()); }
    wxString GetItem(int index) const;
    int FindItem(const wxString& text) const;
    void DeselectAll();
    // Sets the flag and makes the row current; false for no such row.
    bool Select(int index, bool selected);
    bool IsSelected(int index) const;
    int GetCurrent() const { return m_current; }
    void SetCurrent(int current) { m_current = current; }
    // The row at a virtual y, -1 when there is none.
    int RowAt(int virtualY) const;
    // A press or a motion inside the view over the row (-1 for none):
    // true when the list repaints.
    bool OnPoint(int row);
    MvDropdownKeyReaction OnKey(int keyCode, bool shift, bool ctrl);
    // The first and last row that meet the visible band [top, top + height).
    void VisibleRows(int top, int height, int& first, int& last) const;

private:
    struct Item
    {
        wxString label;
        bool selected = false;
    };
    std::vector<Item> m_items;
    int m_current = -1;
};

MV_NAMESPACE_END
