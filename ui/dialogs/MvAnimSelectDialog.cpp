/*
 * Lets the user narrow a list by typing and pick one entry from it. Text changes go through Fill
 * to the model, which supplies the rows and the row to select. Enter, a click or a double click
 * ends in Choose, which turns the model's verdict into OK or Cancel.
 */
#include "ui/dialogs/MvAnimSelectDialog.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

#include "ui/controls/MvButton.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/dialogs/MvAutocompleteTextCtrl.h"
#include "ui/dialogs/MvDialogLists.h"
#include "ui/dialogs/MvDialogText.h"

MV_NAMESPACE_BEGIN

MvAnimSelectDialog::MvAnimSelectDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& position, const wxSize& size, long style,
                                       MvAnimationFilterModule* module)
    : wxDialog(parent, id, title, position, size, style | wxWANTS_CHARS), m_model(module)
{
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* cancel = new MvButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxSize(-1, 20));
    sizer->Add(cancel, 0, wxEXPAND | wxALL, 2);
    m_text = new MvAutocompleteTextCtrl(this, kTextId);
    sizer->Add(m_text, 0, wxEXPAND | wxALL, 2);
    m_list = new wxListBox(this, kListId, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                           wxLB_SINGLE | wxBORDER_SIMPLE);
    m_list->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour1));
    m_list->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour8));
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 2);
    SetSizer(sizer);
    SetAutoLayout(true);
    Layout();
    m_text->SetFocus();

    // EndModal is valid only while the dialog runs modally, so otherwise just the return code is
    // stored.
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (IsModal())
            EndModal(wxID_CANCEL);
        else
            SetReturnCode(wxID_CANCEL);
    });
    m_text->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnTextChanged(); });
    m_text->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { Choose(); });
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { Choose(); });
    // The first row starts selected, so a click on it selects nothing new:
    // a double click or Enter on the list chooses too.
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Choose(); });
    m_list->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
            Choose();
        else
            event.Skip();
    });
    Bind(wxEVT_KEY_DOWN, &MvAnimSelectDialog::OnKey, this);
    // Dividing by the delta gives whole notches: a rotation of 120 with a delta of 120 scrolls by
    // -1, one line up. The zero test also guards the division.
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
        if (event.GetWheelRotation() != 0 && event.GetWheelDelta() != 0)
            m_list->ScrollLines(-event.GetWheelRotation() / event.GetWheelDelta());
        else
            event.Skip();
    });
    // The first fill comes last because it needs the list control.
    Fill(std::string());
}

void MvAnimSelectDialog::Fill(const std::string& text)
{
    if (!m_model.SetFilter(text))
        return;
    // The rows go in before the selection, whose index refers to the new rows.
    MvFillListBox(*m_list, m_model.GetItems());
    m_list->SetSelection(m_model.GetRefillSelection());
}

void MvAnimSelectDialog::OnTextChanged()
{
    Fill(MvFromDialogText(m_text->GetValue()));
}

void MvAnimSelectDialog::Choose()
{
    // With no row selected, wxNOT_FOUND is passed on and the model decides.
    const int code = m_model.Choose(m_list->GetSelection()) ? wxID_OK : wxID_CANCEL;
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

void MvAnimSelectDialog::OnKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_UP:
    case WXK_DOWN:
    {
        // A negative answer leaves the selection alone. SetSelection sends no wxEVT_LISTBOX, so
        // moving with the arrow keys does not choose an entry.
        const int32_t after = m_model.MoveSelection(m_list->GetSelection(),
                                                    event.GetKeyCode() == WXK_UP ? MvListKey::Up : MvListKey::Down);
        if (after >= 0)
            m_list->SetSelection(after);
        return;
    }
    // Page keys scroll the view without moving the selection.
    case WXK_PAGEUP: m_list->ScrollPages(-1); return;
    case WXK_PAGEDOWN: m_list->ScrollPages(1); return;
    default: event.Skip();
    }
}

MV_NAMESPACE_END
