#pragma once
// What an icon choice and its popup are doing, without a window: the
// selection and its tool tip, the five looks, the layout of icon and
// arrow, the popup's size and offset, and the popup's highlighted row and
// release rule. MvIconChoice only paints and forwards.

#include <array>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

enum class MvIconChoiceLook
{
    Initial,
    Normal,
    Hover,
    Open,
    Disabled
};

// faceColor, outlineShadow, outlineHilite, glyphOutline, glyphFill.
std::array<MvPaletteEntry, 5> MvIconChoiceLookColours(MvIconChoiceLook look);

struct MvIconChoiceLayout
{
    wxRect icon;
    wxRect arrow;
};
MvIconChoiceLayout MvLayoutIconChoice(const wxRect& client);

// What the popup's release does.
struct MvIconChoiceRelease
{
    bool send = false;        // MV_EVT_ICON_CHOICE_POPUP_SELECTED with the row
    int row = -1;
    bool normalLook = false;  // the selected row again: the owner's normal look
    bool dismiss = false;
};

class MvIconChoiceState
{
public:
    static constexpr int kRowHeight = 18;

    void AddItem(const wxString& description, const wxString& value);
    int GetCount() const { return static_cast<int>(m_items.size()); }
    // True when the selection changed; an invalid index (compared unsigned)
    // selects nothing.
    bool SetSelection(int index);
    int GetSelection() const { return m_selection; }
    void SetDefaultToolTip(const wxString& text) { m_defaultToolTip = text; }
    // The description of the selected item, else the default tool tip.
    wxString GetToolTip() const;
    // The selected item's value; empty with no selection.
    wxString GetValue() const;

    // widestLabel: the widest label's width in pixels.
    wxSize ComputePopupSize(int widestLabel) const;
    wxPoint GetPopupOffset(int ownerClientWidth, int iconTop) const;

    int GetHighlighted() const { return m_highlighted; }
    void SetHighlighted(int row) { m_highlighted = row; }
    // Motion in the popup; true when the highlight changed (repaint).
    bool OnPopupMotion(const wxPoint& point, const wxSize& popupClient);
    MvIconChoiceRelease OnPopupRelease(const wxPoint& point, const wxSize& popupClient) const;

private:
    struct Item
    {
        wxString description;
        wxString value;
    };
    std::vector<Item> m_items;
    int m_selection = -1;
    int m_highlighted = -1;
    wxString m_defaultToolTip;
};

MV_NAMESPACE_END
