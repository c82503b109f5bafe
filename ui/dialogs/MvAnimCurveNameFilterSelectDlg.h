#pragma once
// "Select Node to Drive, or Type New Curve Name": an auto-completing field
// over the sorted, multi-selection list of the actor's node names. After
// OK the caller reads the names: the selected ones, or the typed text.

#include <string>
#include <vector>

#include <wx/dialog.h>

#include "ui/dialogs/MvCurveNameFilter.h"

class wxListBox;

MV_NAMESPACE_BEGIN

class MvActor;
class MvAutocompleteTextCtrl;

class MvAnimCurveNameFilterSelectDlg : public wxDialog
{
public:
    static constexpr int kTextId = 6337;
    static constexpr int kListId = 6338;

    // The actor's nodes are read when the dialog is shown (null: none).
    MvAnimCurveNameFilterSelectDlg(wxWindow* parent, MvActor* actor);

    void InitDialog() override;
    bool Validate() override;

    size_t GetNumResults() const { return m_results.size(); }
    const std::string& GetResult(size_t index) const { return m_results[index]; }

    MvAutocompleteTextCtrl* GetText() const { return m_text; }
    wxListBox* GetList() const { return m_list; }
    // The handlers, public for the tests.
    void OnTextChanged();
    void OnKey(wxKeyEvent& event);

private:
    void Refill();

    MvActor* m_actor;
    MvCurveNameFilter m_filter;
    std::vector<std::string> m_results;
    MvAutocompleteTextCtrl* m_text = nullptr;
    wxListBox* m_list = nullptr;
};

MV_NAMESPACE_END
