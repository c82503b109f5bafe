#pragma once
// A themed button with a drop-down zone: a release over its right-most 10
// pixels sends MV_EVT_DROP_BUTTON_DROPDOWN, any other click the button's
// click (or menu command). A toggle drop button flips after its handlers
// have run.

#include <wx/event.h>

#include "ui/controls/MvThemedButtonWindow.h"

MV_NAMESPACE_BEGIN

wxDECLARE_EVENT(MV_EVT_DROP_BUTTON_DROPDOWN, wxCommandEvent);

class MvDropButton : public MvThemedButtonWindow
{
public:
    static constexpr int kFadeTimerId = 19293;

    MvDropButton() : MvThemedButtonWindow(MvButtonVariant::Drop, kFadeTimerId) {}
    MvDropButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0);

    // The size goes to the toolkit as given; erasing is suppressed.
    virtual bool Create(wxWindow* parent, wxWindowID id, const wxString& label,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = 0);

    // Stored without a repaint.
    void SetIcon(const wxIcon& icon) { StoreIcon(icon, false, false); }
    void SetDisabledIcon(const wxIcon& icon) { StoreIcon(icon, true, false); }

private:
    wxDECLARE_DYNAMIC_CLASS(MvDropButton);
};

MV_NAMESPACE_END
