#pragma once
// The transient popup that hosts a themed choice's list. Escape closes it;
// other keys go to the list. The list's selection event is handed on to
// the owning choice (a popup is a top-level window, so command events stop
// here by themselves). While shown it holds the keyboard: the keys came to
// the window with the X input focus and, under the toolkit's grab for the
// popup, reached no window.

#include <memory>

#include <wx/popupwin.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvChoiceDropdown;
class MvPopupKeyboard;

class MvChoicePopupTransientWindow : public wxPopupTransientWindow
{
public:
    MvChoicePopupTransientWindow();
    MvChoicePopupTransientWindow(wxWindow* parent, int style = wxBORDER_NONE);
    ~MvChoicePopupTransientWindow() override;

    void Popup(wxWindow* focus = nullptr) override;
    void Dismiss() override;
    bool HoldsKeyboard() const { return m_keyboard != nullptr; }

    void SetDropdown(MvChoiceDropdown* list) { m_dropdown = list; }
    MvChoiceDropdown* GetDropdown() const { return m_dropdown; }
    void HandleKey(int keyCode, bool shift = false, bool ctrl = false);

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnListSelected(wxCommandEvent& event);

    void OnIdle(wxIdleEvent& event);

    MvChoiceDropdown* m_dropdown = nullptr;
    std::unique_ptr<MvPopupKeyboard> m_keyboard;

    wxDECLARE_DYNAMIC_CLASS(MvChoicePopupTransientWindow);
};

MV_NAMESPACE_END
