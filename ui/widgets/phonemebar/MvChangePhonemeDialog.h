#pragma once
// "Change phoneme": the 65 phoneme symbols of the chosen alphabet in a
// sorted list, the example words of the selected one, OK and Cancel. OK
// (or a double click) ends it once an item is selected; before that OK is
// off, so the bar never receives a phoneme nobody chose.

#include <wx/dialog.h>

#include "ui/widgets/phonemebar/MvChangePhonemeChoices.h"

class wxButton;
class wxListBox;
class wxStaticText;

MV_NAMESPACE_BEGIN

class MvChangePhonemeDialog : public wxDialog
{
public:
    static constexpr int kListId = 6219;
    static constexpr int kOkId = 6220;

    explicit MvChangePhonemeDialog(wxWindow* parent);
    // What creation by class name makes: the dialog without a parent.
    MvChangePhonemeDialog() : MvChangePhonemeDialog(nullptr) {}

    bool HasChoice() const { return m_choices.HasChoice(); }
    int32_t GetChosen() const { return m_choices.GetChosen(); }

    wxListBox* GetList() const { return m_list; }
    wxButton* GetOkButton() const { return m_ok; }
    wxStaticText* GetExample() const { return m_example; }

    // The handlers, public for the tests that select and press.
    void OnPhonemeSelected();
    void OnOK();

private:
    MvChangePhonemeChoices m_choices;
    wxListBox* m_list = nullptr;
    wxStaticText* m_example = nullptr;
    wxButton* m_ok = nullptr;

    wxDECLARE_DYNAMIC_CLASS(MvChangePhonemeDialog);
};

MV_NAMESPACE_END
