#include "ui/controls/MvChoicePopupTransientWindow.h"

#include "ui/controls/MvChoice.h"
#include "ui/controls/MvChoiceDropdown.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvChoicePopupTransientWindow, wxPopupTransientWindow);

MvChoicePopupTransientWindow::MvChoicePopupTransientWindow(wxWindow* parent, int style)
    : wxPopupTransientWindow(parent, style)
{
    Bind(wxEVT_KEY_DOWN, &MvChoicePopupTransientWindow::OnKeyDown, this);
    Bind(MV_EVT_CHOICE_DROPDOWN_SELECTED, &MvChoicePopupTransientWindow::OnListSelected, this);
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
