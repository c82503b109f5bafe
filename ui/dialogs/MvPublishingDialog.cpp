/*
 * Shows the modal publishing options and, after OK, starts the publish. Validators tie the
 * controls to console variables: wx fills the controls from the variables when the dialog opens
 * and writes them back when OK is accepted. The run then reads the output folder from its
 * variable, so it needs nothing from the window, which is already destroyed. The actor is checked
 * before the window opens, and what happens after OK is decided by MvPublishFromDialog, which gets
 * the real publish, the used folder and the options store as callbacks.
 */
#include "ui/dialogs/MvPublishingDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filepicker.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "app/MvMessageBox.h"
#include "app/MvStayOnTopSuspension.h"
#include "app/MvStudioOptions.h"
#include "commands/MvPublishActor.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "session/MvSessionProxy.h"
#include "ui/controls/MvConsoleVarValidator.h"
#include "ui/dialogs/MvDialogText.h"
#include "ui/dialogs/MvPublishingDialogModel.h"

MV_NAMESPACE_BEGIN

namespace {

wxArrayString ToTexts(const std::vector<std::string>& names)
{
    wxArrayString texts;
    for (const std::string& name : names)
        texts.Add(MvToDialogText(name));
    return texts;
}

// A variable that is not registered reads as empty text, the same as one set to nothing;
// MvPublishOutputFolder then falls back to the actor file's folder.
std::string VariableText(const char* name)
{
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(name));
    return variable ? std::string(variable->GetString().GetData(), variable->GetString().Length()) : std::string();
}

}  // namespace

MvPublishingDialog::MvPublishingDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Publishing Options", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    CreateControls();
}

void MvPublishingDialog::CreateControls()
{
    const wxArrayString platforms = ToTexts(MvPublishPlatformChoices());
    const wxArrayString groups = ToTexts(MvPublishGroupChoices(MvSessionProxy::GetCurrentActor()));
    // Must come before the dialog is shown, because the validator fills the folder picker from
    // this variable at that time. A folder left in the variable by an earlier opening is therefore
    // replaced by the user's publish folder.
    MvResetPublishDestination(MvStudioOptions::GetPublishDirectory());

    auto* column = new wxBoxSizer(wxVERTICAL);
    struct Check
    {
        const char* label;
        const char* variable;
    };
    // The validators here are temporaries: wx windows keep their own clone, so nothing has to
    // outlive the constructor call.
    for (const Check& check : {Check{"Remove Mapping", "po_remove_mapping"},
                               Check{"Remove Anim Editor-only Data", "po_remove_anim_editor_only_data"},
                               Check{"Remove Phoneme/Word Lists", "po_remove_phon_word_lists"},
                               Check{"Collapse Face Graph", "po_collapse_face_graph"},
                               Check{"Enable Compression", "po_enable_compression"}})
        column->Add(new wxCheckBox(this, wxID_ANY, check.label, wxDefaultPosition, wxDefaultSize, 0,
                                   MvConsoleVarValidator(check.variable)),
                    0, wxEXPAND | wxTOP, 5);
    column->AddSpacer(10);
    column->Add(new wxStaticText(this, wxID_ANY, "Target Platforms:"), 0, wxEXPAND | wxTOP, 5);
    m_platforms = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, platforms, wxLB_MULTIPLE,
                                MvConsoleVarValidator("po_target_platform"));
    column->Add(m_platforms, 0, wxEXPAND | wxTOP, 5);
    column->AddSpacer(10);
    column->Add(new wxStaticText(this, wxID_ANY, "Select any animation groups to EXCLUDE from the published actor:"),
                0, wxEXPAND | wxTOP, 5);
    m_groups = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, groups, wxLB_MULTIPLE,
                             MvConsoleVarValidator("po_excluded_anim_groups"));
    column->Add(m_groups, 0, wxEXPAND | wxTOP, 5);
    column->AddSpacer(10);
    column->Add(new wxStaticText(this, wxID_ANY, "Output directory: "), 0, wxEXPAND | wxTOP, 5);
    // The folder can be typed as well as browsed to. Existing is not the same as writable, so
    // MvPublishFromDialog still probes the folder after OK.
    m_folder = new wxDirPickerCtrl(this, wxID_ANY, wxEmptyString, "Select destination folder: ", wxDefaultPosition,
                                   wxDefaultSize, wxDIRP_USE_TEXTCTRL | wxDIRP_DIR_MUST_EXIST,
                                   MvConsoleVarValidator("po_destination_dir"));
    column->Add(m_folder, 0, wxEXPAND | wxTOP, 5);
    column->AddSpacer(10);
    column->Add(new wxStaticLine(this), 0, wxEXPAND | wxTOP, 5);
    column->AddSpacer(10);
    // Each list shows all its items, up to eight rows.
    for (wxListBox* list : {m_platforms, m_groups})
    {
        // At least one row keeps an empty list visible, and a longer list scrolls. With a
        // character height of 16, three items give 3 * 26 + 6 = 84 pixels and twelve items give 8
        // * 26 + 6 = 214. This has to precede Fit, which takes the window size from these
        // minimums.
        const int rows = std::max(1, std::min(8, static_cast<int>(list->GetCount())));
        list->SetMinSize(wxSize(-1, rows * (GetCharHeight() + 10) + 6));
    }
    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_RIGHT | wxTOP, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(10);
    row->Add(column, 1, wxEXPAND | wxTOP | wxBOTTOM, 10);
    row->AddSpacer(10);
    SetSizer(row);
    Layout();
    Fit();
}

bool MvPublishingDialog::TransferDataToWindow()
{
    // The validators run first, since setting selections can move a list's view; scrolling before
    // them could be undone. An empty list has no item 0 to scroll to and is skipped.
    const bool done = wxDialog::TransferDataToWindow();
    for (wxListBox* list : {m_platforms, m_groups})
        if (list->GetCount() > 0)
            list->SetFirstItem(0);
    return done;
}

bool MvRunPublishingDialog(wxWindow* parent)
{
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    if (!actor)
    {
        MvMessageBox("No actor is loaded: there is nothing to publish.", kMvPublishCaption, MBS_OK);
        return false;
    }
    // The block ends the suspension first and then destroys the dialog, so both are gone before
    // the publish or a message box starts.
    int answer = wxID_CANCEL;
    {
        MvPublishingDialog dialog(parent);
        MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
        answer = dialog.ShowModal();
    }
    if (answer != wxID_OK)
        return false;
    MvString actorPath;
    MvSessionProxy::GetActorPath(actorPath);
    // The actor was checked above, hence the fixed true. The used folder is passed as a callback
    // because it is asked for after the run has succeeded, not before.
    const MvPublishOutcome outcome = MvPublishFromDialog(
        true, VariableText("po_destination_dir"), std::string(actorPath.GetData(), actorPath.Length()),
        [] { return MvPublishActor(); },
        [] {
            const MvString& used = MvGetLastPublishDirectory();
            return std::string(used.GetData(), used.Length());
        },
        [](const std::string& folder) { MvStudioOptions::SetPublishDirectory(folder); });
    // Both a refusal and a failed run arrive here with a message; success leaves it empty and
    // shows no box.
    if (!outcome.message.empty())
        MvMessageBox(outcome.message, outcome.caption, MBS_OK | MBS_IconError);
    return outcome.succeeded;
}

MV_NAMESPACE_END
