#pragma once
// The transient popup that hosts a themed choice's list. Escape closes it;
// other keys go to the list. The list's selection event is handed on to
// the owning choice (a popup is a top-level window, so command events stop
// here by themselves).

#include <wx/popupwin.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvChoiceDropdown;

class MvChoicePopupTransientWindow : public wxPopupTransientWindow
{
public:
    MvChoicePopupTransientWindow() = default;
    MvChoicePopupTransientWindow(wxWindow* parent, int style = wxBORDER_NONE);

    void SetDropdown(MvChoiceDropdown* list) { m_dropdown = list; }
    MvChoiceDropdown* GetDropdown() const { return m_dropdown; }
    void HandleKey(int keyCode, bool shift = false, bool ctrl = false);

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnListSelected(wxCommandEvent& event);

    MvChoiceDropdown* m_dropdown = nullptr;

    wxDECLARE_DYNAMIC_CLASS(MvChoicePopupTransientWindow);
};

MV_NAMESPACE_END
