#pragma once
// "Select Animation": a Cancel button, an auto-completing field and the
// list of "group/animation" entries of the animation filter module,
// narrowed as the user types. Enter or a click on an entry chooses it; OK
// means both names are set.

#include <wx/dialog.h>

#include "ui/dialogs/MvAnimSelectModel.h"

class wxListBox;

MV_NAMESPACE_BEGIN

class MvAutocompleteTextCtrl;

class MvAnimSelectDialog : public wxDialog
{
public:
    static constexpr int kTextId = 6339;
    static constexpr int kListId = 6340;

    MvAnimSelectDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = "Select Animation",
                       const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(250, 400),
                       long style = wxDEFAULT_DIALOG_STYLE, MvAnimationFilterModule* module = nullptr);

    const MvName& GetAnimGroupName() const { return m_model.GetAnimGroupName(); }
    const MvName& GetAnimName() const { return m_model.GetAnimName(); }

    MvAutocompleteTextCtrl* GetText() const { return m_text; }
    wxListBox* GetList() const { return m_list; }
    // The handlers, public for the tests.
    void OnTextChanged();
    void Choose();
    void OnKey(wxKeyEvent& event);

private:
    void Fill(const std::string& text);

    MvAnimSelectModel m_model;
    MvAutocompleteTextCtrl* m_text = nullptr;
    wxListBox* m_list = nullptr;
};

MV_NAMESPACE_END
