#pragma once
// One row of an owner-drawn menu: its label and the accelerator text shown
// at its right, its icons, command id, flags and the submenu it opens
// (owned by the row).

#include <cstdint>

#include <wx/icon.h>
#include <wx/string.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvMenu;

class MvMenuItem
{
public:
    static constexpr const char* kCheckIconFile = "check.ico";
    static constexpr int kCheckIconSize = 16;

    // Loads the check-mark icon on the first row made while its file exists.
    MvMenuItem();
    virtual ~MvMenuItem();
    MvMenuItem(const MvMenuItem&) = delete;
    MvMenuItem& operator=(const MvMenuItem&) = delete;

    const wxString& GetLabel() const { return m_label; }
    void SetLabel(const wxString& label) { m_label = label; }
    const wxString& GetAccelerator() const { return m_accelerator; }
    void SetAccelerator(const wxString& text) { m_accelerator = text; }
    const wxIcon& GetIcon() const { return m_icon; }
    void SetIcon(const wxIcon& icon) { m_icon = icon; }
    const wxIcon& GetDisabledIcon() const { return m_disabledIcon; }
    void SetDisabledIcon(const wxIcon& icon) { m_disabledIcon = icon; }
    int32_t GetId() const { return m_id; }
    void SetId(int32_t id) { m_id = id; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsSeparator() const { return m_separator; }
    void SetSeparator(bool separator) { m_separator = separator; }
    bool IsCheckable() const { return m_checkable; }
    void SetCheckable(bool checkable) { m_checkable = checkable; }
    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }
    MvMenu* GetSubmenu() const { return m_submenu; }
    // The row owns the submenu from now on.
    void SetSubmenu(MvMenu* submenu) { m_submenu = submenu; }
    // Gives the submenu up without destroying it.
    MvMenu* ReleaseSubmenu();

    // A row that can be chosen: enabled, no separator, no submenu.
    bool IsChoosable() const { return m_enabled && !m_separator && !m_submenu; }
    // A row the arrow keys may land on.
    bool IsSelectable() const { return m_enabled && !m_separator; }

    // Null until "check.ico" was found in the icon folder.
    static const wxIcon& GetCheckIcon();
    // Forgets the icon (the next row made looks for the file again).
    static void ResetCheckIcon();

private:
    wxString m_label;
    wxString m_accelerator;
    wxIcon m_icon;
    wxIcon m_disabledIcon;
    int32_t m_id = -1;
    bool m_enabled = true;
    bool m_separator = false;
    bool m_checkable = false;
    bool m_checked = false;
    MvMenu* m_submenu = nullptr;
};

MV_NAMESPACE_END
