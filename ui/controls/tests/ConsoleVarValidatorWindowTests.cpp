// The validator on real controls (under xvfb-run): check boxes, list
// boxes, text controls and folder pickers shown from and written back to
// their console variables, through the dialog's own transfers.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/filepicker.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "console/testing/MvScopedConsoleEngine.h"
#include "ui/controls/MvConsoleVarValidator.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"

using namespace KelbruEnt::Mien;

namespace
{

// Drives the validator the way a dialog does: a test registers a variable, gives a control a
// validator naming it, and calls the dialog's TransferDataToWindow and TransferDataFromWindow,
// which visit the child controls. The tests then compare the control's state with the variable's
// text. The fixture holds one console engine and one dialog per test, and the variables registered
// through it share a change counter, which tells a stored value from a refused one.
class ConsoleVarValidatorWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        dialog = new wxDialog(nullptr, wxID_ANY, "validator");
    }
    // Deleting the dialog also deletes its child controls and their validators. The console member
    // is still alive then, because members are destroyed only after TearDown has returned.
    void TearDown() override
    {
        // Now, not at idle time: what it holds goes before the fixture's engine.
        delete dialog;
        wxTheApp->ProcessPendingEvents();
    }
    // The change callback is bound to this fixture object, so the counter adds up the
    // notifications of the variables registered here. A failed assertion leaves only this helper,
    // not the calling test.
    void Register(const char* name, const char* value, int32_t flags = 0)
    {
        ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString(name), MvString(value), flags,
                                                  MvConsoleVariableOnChange(this, &ConsoleVarValidatorWindows::Changed)));
    }
    void Changed(MvConsoleVariable&) { ++changes; }
    std::string Value(const char* name) { return MvVM::FindConsoleVariable(MvString(name))->GetString().GetData(); }
    wxListBox* List()
    {
        const wxString items[] = {"Wav", "Ogg", "Flac"};
        return new wxListBox(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, items, wxLB_MULTIPLE);
    }
    // Copies the selected indices into a vector, so that they can be compared with a braced list
    // and printed on failure.
    static std::vector<int> Selected(wxListBox* list)
    {
        wxArrayInt selections;
        list->GetSelections(selections);
        return std::vector<int>(selections.begin(), selections.end());
    }

    MvTesting::MvScopedConsoleEngine console;
    wxDialog* dialog = nullptr;
    int changes = 0;
};

TEST_F(ConsoleVarValidatorWindows, ACheckBoxShowsZeroAsUncheckedAndStoresOneOrZero)
{
    struct Case
    {
        const char* value;
        bool checked;
    } cases[] = {{"0", false}, {"1", true}, {"7", true}, {"-2", true}, {"off", false}};
    Register("c_flag", "0");
    wxCheckBox* check = new wxCheckBox(dialog, wxID_ANY, "flag", wxDefaultPosition, wxDefaultSize, 0,
                                       MvConsoleVarValidator("c_flag"));
    for (const Case& c : cases)
    {
        // Sets the variable directly, so each pass tests only the way to the window. "7" and "-2"
        // count as checked because they are not zero; "off" holds no number and counts as zero.
        MvVM::FindConsoleVariable(MvString("c_flag"))->AssignString(MvString(c.value));
        ASSERT_TRUE(dialog->TransferDataToWindow());
        EXPECT_EQ(check->GetValue(), c.checked) << c.value;
    }
    check->SetValue(false);
    ASSERT_TRUE(dialog->TransferDataFromWindow());
    EXPECT_EQ(Value("c_flag"), "0");
    check->SetValue(true);
    ASSERT_TRUE(dialog->TransferDataFromWindow());
    EXPECT_EQ(Value("c_flag"), "1");
    // The two changes are the two transfers back from the window; the five direct assignments in
    // the loop above add nothing to the count.
    EXPECT_EQ(changes, 2);
}

TEST_F(ConsoleVarValidatorWindows, AListBoxSelectsTheNamedItemsInAnyCaseAndJoinsItsSelection)
{
    Register("c_kinds", "flac|nothing|OGG");
    wxListBox* list = List();
    list->SetValidator(MvConsoleVarValidator("c_kinds"));
    ASSERT_TRUE(dialog->TransferDataToWindow());
    // "flac" is item 2 and "OGG" is item 1, while "nothing" names no item. The result is in list
    // order, not in the order of the value.
    EXPECT_EQ(Selected(list), (std::vector<int>{1, 2}));
    list->Deselect(2);
    list->SetSelection(0);
    ASSERT_TRUE(dialog->TransferDataFromWindow());
    // The stored text is built from the items' own labels, so the "OGG" registered above comes
    // back as "Ogg".
    EXPECT_EQ(Value("c_kinds"), "Wav|Ogg");
}

TEST_F(ConsoleVarValidatorWindows, AnEmptyListValueKeepsTheSelectionAndNothingSelectedStoresEmpty)
{
    Register("c_kinds", "");
    wxListBox* list = List();
    list->SetValidator(MvConsoleVarValidator("c_kinds"));
    list->SetSelection(1);
    ASSERT_TRUE(dialog->TransferDataToWindow());
    // An empty value does not clear the list: the item selected beforehand stays selected.
    EXPECT_EQ(Selected(list), (std::vector<int>{1}));
    list->DeselectAll();
    // Makes the variable non-empty first; it was registered as "", so otherwise the check below
    // would pass even if nothing were stored.
    MvVM::FindConsoleVariable(MvString("c_kinds"))->AssignString(MvString("Wav"));
    ASSERT_TRUE(dialog->TransferDataFromWindow());
    EXPECT_EQ(Value("c_kinds"), "");
}

TEST_F(ConsoleVarValidatorWindows, TextControlsAndFolderPickersCarryTheText)
{
    Register("c_name", "Bob the actor");
    Register("c_folder", "/tmp/in");
    wxTextCtrl* text = new wxTextCtrl(dialog, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                      MvConsoleVarValidator("c_name"));
    wxDirPickerCtrl* picker = new wxDirPickerCtrl(dialog, wxID_ANY);
    picker->SetValidator(MvConsoleVarValidator("c_folder"));
    ASSERT_TRUE(dialog->TransferDataToWindow());
    EXPECT_EQ(text->GetValue(), "Bob the actor");
    EXPECT_EQ(picker->GetPath(), "/tmp/in");
    text->SetValue("Alice");
    picker->SetPath("/tmp/out");
    ASSERT_TRUE(dialog->TransferDataFromWindow());
    EXPECT_EQ(Value("c_name"), "Alice");
    EXPECT_EQ(Value("c_folder"), "/tmp/out");
}

TEST_F(ConsoleVarValidatorWindows, AMissingVariableFailsValidationAndNeitherTransferTouchesIt)
{
    wxTextCtrl* text = new wxTextCtrl(dialog, wxID_ANY, "kept");
    MvConsoleVarValidator validator("c_none");
    EXPECT_EQ(validator.GetVariable(), nullptr);
    // SetValidator stores a clone, so the local validator stays owned by this test.
    text->SetValidator(validator);
    EXPECT_FALSE(dialog->Validate());
    EXPECT_FALSE(dialog->TransferDataToWindow());
    EXPECT_EQ(text->GetValue(), "kept");
    EXPECT_FALSE(dialog->TransferDataFromWindow());
}

TEST_F(ConsoleVarValidatorWindows, OtherControlsAndAnUnattachedValidatorFailBothTransfers)
{
    Register("c_name", "x");
    MvConsoleVarValidator alone("c_name");
    // Validate needs only the variable, which exists here, and accepts a null parent; the
    // transfers also need a control to read or fill.
    EXPECT_TRUE(alone.Validate(nullptr));
    EXPECT_FALSE(alone.TransferToWindow());
    EXPECT_FALSE(alone.TransferFromWindow());
    wxButton* button = new wxButton(dialog, wxID_ANY, "b");
    button->SetValidator(MvConsoleVarValidator("c_name"));
    EXPECT_FALSE(dialog->TransferDataToWindow());
    EXPECT_FALSE(dialog->TransferDataFromWindow());
}

TEST_F(ConsoleVarValidatorWindows, AReadOnlyVariableRefusesTheValueButTheTransferSucceeds)
{
    Register("c_locked", "1", MvConsoleVariableReadOnly);
    wxCheckBox* check = new wxCheckBox(dialog, wxID_ANY, "locked");
    check->SetValidator(MvConsoleVarValidator("c_locked"));
    ASSERT_TRUE(dialog->TransferDataToWindow());
    check->SetValue(false);
    // The transfer reports success although the variable keeps "1", so a caller cannot learn of
    // the refusal from the return value.
    EXPECT_TRUE(dialog->TransferDataFromWindow());
    EXPECT_EQ(Value("c_locked"), "1");
    EXPECT_EQ(changes, 0);
}

TEST_F(ConsoleVarValidatorWindows, ACloneKeepsTheVariable)
{
    Register("c_name", "x");
    MvConsoleVarValidator validator("c_name");
    // Clone hands over a new object, which the unique_ptr frees. Both validators refer to the same
    // variable object, not to copies of it.
    std::unique_ptr<wxObject> clone(validator.Clone());
    EXPECT_EQ(static_cast<MvConsoleVarValidator*>(clone.get())->GetVariable(), validator.GetVariable());
}

}  // namespace
