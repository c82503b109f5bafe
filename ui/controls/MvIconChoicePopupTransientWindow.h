#pragma once
// The icon choice's popup: every item as icon and label, the selected one
// ticked, the row under the pointer highlighted. A release on another row
// sends MV_EVT_ICON_CHOICE_POPUP_SELECTED (integer = row) to the owner.

#include <wx/popupwin.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

wxDECLARE_EVENT(MV_EVT_ICON_CHOICE_POPUP_SELECTED, wxCommandEvent);

class MvIconChoice;

class MvIconChoicePopupTransientWindow : public wxPopupTransientWindow
{
public:
    MvIconChoicePopupTransientWindow() = default;
    MvIconChoicePopupTransientWindow(MvIconChoice* owner, int style = wxBORDER_NONE);

    // Widest label + 32 by 18 a row + 2.
    wxSize ComputeSize() const;
    // Lines the selected row up with the owner's icon.
    wxPoint GetPopupOffset() const;
    void Popup(wxWindow* focus = nullptr) override;
    void Dismiss() override;

    void PaintTo(wxDC& dc);
    void HandleMouse(const wxMouseEvent& event);

private:
    void OnPaint(wxPaintEvent& event);

    MvIconChoice* m_owner = nullptr;

    wxDECLARE_DYNAMIC_CLASS(MvIconChoicePopupTransientWindow);
};

MV_NAMESPACE_END
