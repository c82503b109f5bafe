#include "ui/controls/MvChoicePopupTransientWindow.h"

#include "ui/controls/MvChoice.h"
#include "ui/controls/MvChoiceDropdown.h"
#include "ui/controls/MvPopupKeyboard.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvChoicePopupTransientWindow, wxPopupTransientWindow);

MvChoicePopupTransientWindow::MvChoicePopupTransientWindow() = default;

MvChoicePopupTransientWindow::MvChoicePopupTransientWindow(wxWindow* parent, int style)
    : wxPopupTransientWindow(parent, style)
{
    Bind(wxEVT_KEY_DOWN, &MvChoicePopupTransientWindow::OnKeyDown, this);
    Bind(MV_EVT_CHOICE_DROPDOWN_SELECTED, &MvChoicePopupTransientWindow::OnListSelected, this);
    Bind(wxEVT_IDLE, &MvChoicePopupTransientWindow::OnIdle, this);
}

MvChoicePopupTransientWindow::~MvChoicePopupTransientWindow() = default;

void MvChoicePopupTransientWindow::Popup(wxWindow* focus)
{
    wxPopupTransientWindow::Popup(focus);
    // Grabbed for the popup's own window: the toolkit's grab sends the
    // keys of the studio's other windows there too.
    if (!m_keyboard)
        m_keyboard = std::make_unique<MvPopupKeyboard>(this, nullptr, [this](wxKeyEvent& key) {
            HandleKey(key.GetKeyCode(), key.ShiftDown(), key.ControlDown());
        });
}

void MvChoicePopupTransientWindow::Dismiss()
{
    m_keyboard.reset();
    wxPopupTransientWindow::Dismiss();
}

void MvChoicePopupTransientWindow::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_keyboard && IsShown())
        m_keyboard->Grab();
}

void MvChoicePopupTransientWindow::HandleKey(int keyCode, bool shift, bool ctrl)
{
    if (keyCode == WXK_ESCAPE)
    {
        Dismiss();
        if (MvChoice* owner = dynamic_cast<MvChoice*>(GetParent()))
            owner->OnListClosed();
        return;
    }
    if (m_dropdown)
        m_dropdown->HandleKey(keyCode, shift, ctrl);
}

void MvChoicePopupTransientWindow::OnKeyDown(wxKeyEvent& event)
{
    HandleKey(event.GetKeyCode(), event.ShiftDown(), event.ControlDown());
}

void MvChoicePopupTransientWindow::OnListSelected(wxCommandEvent& event)
{
    if (GetParent())
        GetParent()->GetEventHandler()->ProcessEvent(event);
}

MV_NAMESPACE_END
