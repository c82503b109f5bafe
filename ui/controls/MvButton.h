#pragma once
// The studio's themed push button: a label, an icon or both, a hover fade
// of 200 ms after the pointer leaves, and toggle, flat and menu-command
// modes. A click sends wxEVT_COMMAND_BUTTON_CLICKED (or
// wxEVT_COMMAND_MENU_SELECTED in menu-command mode) with the button's id.

#include "ui/controls/MvThemedButtonWindow.h"

MV_NAMESPACE_BEGIN

class MvButton : public MvThemedButtonWindow
{
public:
    static constexpr int kFadeTimerId = 19292;

    MvButton() : MvThemedButtonWindow(MvButtonVariant::Push, kFadeTimerId) {}
    MvButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = 0);

    // The default size becomes the toolkit's standard button size; the
    // button paints its whole area.
    virtual bool Create(wxWindow* parent, wxWindowID id, const wxString& label,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = 0);

    void SetIcon(const wxIcon& icon) { StoreIcon(icon, false, true); }
    void SetDisabledIcon(const wxIcon& icon) { StoreIcon(icon, true, true); }
    void SetLabel(const wxString& label) override;

private:
    wxDECLARE_DYNAMIC_CLASS(MvButton);
};

MV_NAMESPACE_END
