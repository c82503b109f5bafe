#pragma once
// Ties a dialog control to a console variable by its name: the dialog's
// transfers show the variable's value in the control and write the
// control's value back (running the variable's change callback, as "set"
// would). Check boxes hold "1" or "0", list boxes the selected items'
// texts joined by '|', text controls and folder pickers the text itself.

#include <vector>

#include <wx/arrstr.h>
#include <wx/validate.h>

#include "console/MvConsoleVariable.h"

MV_NAMESPACE_BEGIN

class MvConsoleVarValidator : public wxValidator
{
public:
    // Looks the variable up once; none with the name leaves it missing.
    explicit MvConsoleVarValidator(const char* variableName);
    MvConsoleVarValidator(const MvConsoleVarValidator& other);
    ~MvConsoleVarValidator() override = default;

    wxObject* Clone() const override;
    // False for a missing variable: the dialog then does not close.
    bool Validate(wxWindow* parent) override;
    // False without a window, for a control of another kind, and for a
    // missing variable (which neither transfer touches).
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

    MvConsoleVariable* GetVariable() const { return m_variable; }

    // The items a list value names, by the list's case-insensitive search
    // (find returns -1 for none); tokens naming no item are left out.
    template <typename Find>
    static std::vector<int> ListItemsNamed(const wxString& value, Find find);
    // The texts joined by '|' with none after the last.
    static wxString JoinListValue(const wxArrayString& texts);

private:
    MvConsoleVariable* m_variable;
};

template <typename Find>
std::vector<int> MvConsoleVarValidator::ListItemsNamed(const wxString& value, Find find)
{
    std::vector<int> items;
    if (value.empty())
        return items;
    for (const wxString& token : wxSplit(value, '|', '\0'))
    {
        const int item = find(token);
        if (item >= 0)
            items.push_back(item);
    }
    return items;
}

MV_NAMESPACE_END
