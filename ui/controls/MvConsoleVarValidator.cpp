/*
 * Moves a value between a console variable and the control the validator is attached to. The
 * variable is looked up at construction and the pointer is carried into each clone. Both transfers
 * try the supported control kinds in turn by dynamic_cast and stop at the first match, so
 * supporting another kind takes a branch in each. List values go through JoinListValue on the way
 * out and ListItemsNamed on the way in.
 */
#include "ui/controls/MvConsoleVarValidator.h"

#include <wx/checkbox.h>
#include <wx/filepicker.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

namespace {

wxString FromNarrow(const MvString& text) { return wxString(text.GetData(), wxConvLibc); }
// Text the C library cannot convert becomes empty.
MvString ToNarrow(const wxString& text)
{
    const wxCharBuffer narrow = text.mb_str(wxConvLibc);
    return MvString(narrow.data() ? narrow.data() : "");
}

}  // namespace

// A null name is looked up as an empty one, so no MvString is built from a null pointer.
MvConsoleVarValidator::MvConsoleVarValidator(const char* variableName)
    : m_variable(MvVM::FindConsoleVariable(MvString(variableName ? variableName : "")))
{
}

MvConsoleVarValidator::MvConsoleVarValidator(const MvConsoleVarValidator& other)
    : wxValidator(), m_variable(other.m_variable)
{
    // The base part is default-constructed above, so Copy is needed to bring over the validator's
    // own state, such as its window.
    Copy(other);
}

// wxWidgets attaches a clone of the validator given to a control, and the caller of Clone owns the
// new object. Clones share the variable, which this class never deletes.
wxObject* MvConsoleVarValidator::Clone() const { return new MvConsoleVarValidator(*this); }

bool MvConsoleVarValidator::Validate(wxWindow*) { return m_variable != nullptr; }

// Items a and b give "a|b", and no items give an empty string. ListItemsNamed splits with no
// escape character, so an item's text must not contain '|' itself.
wxString MvConsoleVarValidator::JoinListValue(const wxArrayString& texts)
{
    wxString joined;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        if (i > 0)
            joined += '|';
        joined += texts[i];
    }
    return joined;
}

bool MvConsoleVarValidator::TransferToWindow()
{
    if (!m_validatorWindow || !m_variable)
        return false;
    if (wxCheckBox* check = dynamic_cast<wxCheckBox*>(m_validatorWindow))
    {
        // Any value but 0 shows as checked, so a variable holding 2 becomes 1 once the box is
        // written back.
        check->SetValue(m_variable->GetInt() != 0);
        return true;
    }
    if (wxListBox* list = dynamic_cast<wxListBox*>(m_validatorWindow))
    {
        const wxString value = FromNarrow(m_variable->GetString());
        // With items a and b, the value "a|x|b" selects a and b and passes over x; writing the
        // selection back would then store "a|b".
        for (const int item : ListItemsNamed(value, [&](const wxString& token) { return list->FindString(token); }))
            list->SetSelection(item);
        return true;
    }
    if (wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(m_validatorWindow))
    {
        text->SetValue(FromNarrow(m_variable->GetString()));
        return true;
    }
    if (wxDirPickerCtrl* picker = dynamic_cast<wxDirPickerCtrl*>(m_validatorWindow))
    {
        picker->SetPath(FromNarrow(m_variable->GetString()));
        return true;
    }
    return false;
}

bool MvConsoleVarValidator::TransferFromWindow()
{
    if (!m_validatorWindow || !m_variable)
        return false;
    // A read-only variable refuses the value; the transfer still succeeds.
    if (wxCheckBox* check = dynamic_cast<wxCheckBox*>(m_validatorWindow))
    {
        m_variable->SetInt(check->GetValue() ? 1 : 0);
        return true;
    }
    if (wxListBox* list = dynamic_cast<wxListBox*>(m_validatorWindow))
    {
        wxArrayInt selections;
        list->GetSelections(selections);
        wxArrayString texts;
        for (const int item : selections)
            texts.push_back(list->GetString(item));
        // With nothing selected the joined text is empty, and the variable is set to an empty
        // string, not left alone.
        m_variable->SetString(ToNarrow(JoinListValue(texts)));
        return true;
    }
    if (wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(m_validatorWindow))
    {
        m_variable->SetString(ToNarrow(text->GetValue()));
        return true;
    }
    if (wxDirPickerCtrl* picker = dynamic_cast<wxDirPickerCtrl*>(m_validatorWindow))
    {
        m_variable->SetString(ToNarrow(picker->GetPath()));
        return true;
    }
    // The control is of no supported kind, and the variable has not been changed.
    return false;
}

MV_NAMESPACE_END
