/*
 * Shows a modal wizard that collects what is needed to create one or many animations, then passes
 * the answers on in one go. The pages are children of the wizard window and keep a reference to
 * the owning MvCreateAnimWizard, through which they ask for the mode and for each other's values.
 * Two wizard events drive them: a forward step first asks the current page's LeaveForward, which
 * may refuse it, and then calls the new page's ArriveForward. After Finish, GetChoices gathers the
 * answers of all the pages while the window still exists, and MvFinishCreateAnimWizard acts on
 * them.
 */
#include "ui/dialogs/MvCreateAnimWizard.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "app/MvChoiceLists.h"
#include "app/MvFileUtilities.h"
#include "app/MvMessageBox.h"
#include "app/MvStayOnTopSuspension.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioOptions.h"
#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "ui/dialogs/MvDialogText.h"

MV_NAMESPACE_BEGIN

namespace {

// Pages bind several handlers by these ids, relying on command events propagating from the control
// to its page. Two controls on the same page must therefore not share an id, or one handler would
// answer for both.
enum Ids
{
    kModesId = 6361,
    kFolderBrowseId = 6362,
    kFolderEncodingId = 6363,
    kDestinationId = 6364,
    kGroupId = 6365,
    kAudioBrowseId = 6366,
    kTextBrowseId = 6367,
    kPreviewId = 6368,
    kTextEncodingId = 6369,
    kLanguageId = 6370,
    kActorId = 6371
};

wxString ToText(const MvWString& text) { return MvToDialogText(MvWideToUtf8(text)); }

// Inverse of ToText, going through UTF-8 in both directions. The length is passed explicitly, so
// the conversion does not depend on a terminator.
MvWString FromText(const wxString& text)
{
    const std::string utf8 = MvFromDialogText(text);
    return MvUtf8ToWide(utf8.data(), static_cast<uint32_t>(utf8.size()));
}

wxArrayString ToTexts(const std::vector<std::string>& names)
{
    wxArrayString texts;
    for (const std::string& name : names)
        texts.Add(MvToDialogText(name));
    return texts;
}

// Replaces the whole list and selects the given name, matching case exactly. A name that is not in
// the list selects the first entry instead, so a stale option value still leaves a usable choice.
void Fill(wxChoice& choice, const std::vector<std::string>& names, const std::string& selected)
{
    choice.Set(ToTexts(names));
    const int found = choice.FindString(MvToDialogText(selected), true);
    choice.SetSelection(found == wxNOT_FOUND ? 0 : found);
}

// Empty when the control is null or nothing is selected, so callers need no check of their own.
std::string Selected(const wxChoice* choice)
{
    return choice && choice->GetSelection() != wxNOT_FOUND ? MvFromDialogText(choice->GetStringSelection())
                                                           : std::string();
}

void Say(const MvAnimWizardCheck& check) { MvMessageBox(check.message, check.caption, MBS_OK | MBS_Centre); }

// The browse rule of the folder and audio pages.
wxString Browsed(const std::string& chosen)
{
    bool nonAscii = false;
    // The helper decides what to keep of the chosen path and raises the flag; the message only
    // informs. Callers get the kept path, which need not equal the chosen one.
    const std::string kept = MvAnimWizardBrowsedPath(chosen, nonAscii);
    if (nonAscii)
        MvMessageBox(kMvWizardNonAsciiPath, "Message", MBS_OK | MBS_Centre);
    return MvToDialogText(kept);
}

// Lays the windows out from left to right; a null entry becomes a stretchable gap. The gap only
// opens when the caller adds the row with wxEXPAND: {box, nullptr, label, choice} then puts the
// label and choice at the right edge. The sizer belongs to whichever sizer it is added to.
wxSizer* Row(std::initializer_list<wxWindow*> windows)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* window : windows)
        if (window)
            row->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        else
            row->AddStretchSpacer();
    return row;
}

}  // namespace

// The page is created as a child of the owner's wizard window, so that window must exist before
// any page is constructed.
MvAnimWizardPageBase::MvAnimWizardPageBase(MvCreateAnimWizard& owner, MvAnimWizardPage kind)
    : wxWizardPage(owner.GetWizard()), m_owner(owner), m_kind(kind)
{
}

// Worked out from the current mode on each call instead of being linked once, so a change in the
// mode radio box reroutes the chain at once. Null tells wxWizard that no page comes before this
// one.
wxWizardPage* MvAnimWizardPageBase::GetPrev() const
{
    return m_owner.PageFor(MvAnimWizardPrevPage(m_kind, m_owner.GetMode()));
}

// Null marks the last page of the chain, where wxWizard shows Finish in place of Next.
wxWizardPage* MvAnimWizardPageBase::GetNext() const
{
    return m_owner.PageFor(MvAnimWizardNextPage(m_kind, m_owner.GetMode()));
}

MvAnimWizardPageSelectType::MvAnimWizardPageSelectType(MvCreateAnimWizard& owner)
    : MvAnimWizardPageBase(owner, MvAnimWizardPage::Type)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, "This wizard will create a new animation."), 0, wxALL, 5);
    sizer->AddStretchSpacer();
    // GetMode casts the selected index straight to MvAnimWizardMode, so these labels must stay in
    // the order of that enum's values.
    const wxString modes[] = {"Create an animation from an audio file", "Create an empty (blank) animation",
                              "Create multiple animations from a directory of audio files (batch mode)"};
    m_modes = new wxRadioBox(this, kModesId, "Animation Creation Modes", wxDefaultPosition, wxDefaultSize, 3, modes,
                             1, wxRA_SPECIFY_COLS);
    m_modes->SetSelection(0);
    sizer->Add(m_modes, 0, wxEXPAND | wxALL, 5);
    sizer->AddStretchSpacer();
    SetSizerAndFit(sizer);
}

MvAnimWizardMode MvAnimWizardPageSelectType::GetMode() const
{
    return static_cast<MvAnimWizardMode>(m_modes->GetSelection());
}

// The folder box and the check boxes are tied to members through wxGenericValidator:
// TransferDataToWindow writes the members to the controls and TransferDataFromWindow reads them
// back. The radio box, the group and the encoding have no validator and are read directly.
MvAnimWizardPageSelectDirectory::MvAnimWizardPageSelectDirectory(MvCreateAnimWizard& owner, const std::string& group)
    : MvAnimWizardPageBase(owner, MvAnimWizardPage::Directory),
      m_folder(MvToDialogText(MvStudioOptions::GetAudioDirectory()))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, "Select the directory to analyze."), 0, wxALL, 5);
    sizer->AddStretchSpacer();
    m_folderBox = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(275, -1), 0,
                                 wxGenericValidator(&m_folder));
    sizer->Add(Row({new wxStaticText(this, wxID_ANY, "Directory:"), m_folderBox,
                    new wxButton(this, kFolderBrowseId, "Browse...")}));
    struct Check
    {
        const char* label;
        bool* field;
    };
    // The validator stores the pointer to the member, not the Check itself, so the temporary Check
    // objects may go away once the box is created.
    auto check = [this](const Check& c) {
        return new wxCheckBox(this, wxID_ANY, c.label, wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(c.field));
    };
    for (const Check& c : {Check{"Recurse subdirectories", &m_recurse},
                           Check{"Overwrite existing animations that have been edited", &m_overwriteEdits},
                           Check{"Only analyze new or modified source files", &m_modifiedSourceFilesOnly}})
        sizer->Add(check(c), 0, wxALL, 5);
    // Kept in a member, unlike the other check boxes, because UpdateControls needs its live state
    // to enable the encoding choice.
    m_useTextBox = check({"Use text if available", &m_useText});
    std::vector<std::string> encodings;
    std::string hint;
    MvGetTextEncodingNames(encodings, hint);
    m_encoding = new wxChoice(this, kFolderEncodingId);
    Fill(*m_encoding, encodings, hint);
    sizer->Add(Row({m_useTextBox, nullptr, new wxStaticText(this, wxID_ANY, "Text Encoding Hint:"), m_encoding}), 0,
               wxEXPAND);
    for (const Check& c : {Check{"Skip files with missing text", &m_skipIfMissingText},
                           Check{"Ignore errors for individual files", &m_ignoreErrors}})
        sizer->Add(check(c), 0, wxALL, 5);
    // The index is meaningful: UpdateControls enables the group box for 1, and ReadInto passes the
    // number on as the destination.
    const wxString destinations[] = {"Create animation groups from path name",
                                     "Place all animations in selected animation group"};
    m_destination = new wxRadioBox(this, kDestinationId, "Destination Anim Group", wxDefaultPosition, wxDefaultSize, 2,
                                   destinations, 1, wxRA_SPECIFY_COLS);
    sizer->Add(m_destination, 0, wxEXPAND | wxALL, 5);
    m_groupLabel = new wxStaticText(this, wxID_ANY, "Animation Group:");
    // An editable combo box, so a group name that the actor does not have yet can be typed in.
    m_group = new wxComboBox(this, kGroupId, wxEmptyString, wxDefaultPosition, wxSize(280, -1));
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    // Without a current actor the loop does not run and the list stays empty; the group passed in
    // is still shown through SetValue.
    for (uint32_t g = 0; actor && g < actor->GetNumAnimGroups(); ++g)
        m_group->Append(MvToDialogText(actor->GetAnimGroup(g).GetName().GetAsString()));
    m_group->SetValue(MvToDialogText(group));
    sizer->Add(Row({m_groupLabel, m_group, nullptr}), 0, wxEXPAND);
    SetSizerAndFit(sizer);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, kFolderBrowseId);
    Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) { UpdateControls(); }, kDestinationId);
    // Bound on the box itself since it was created with wxID_ANY and has no fixed id to bind by on
    // the page.
    m_useTextBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateControls(); });
    // Must come before UpdateControls, which reads the check box and not m_useText. The box is
    // created unticked and only gets its default of true in this transfer; in the reverse order
    // the encoding choice would start disabled.
    TransferDataToWindow();
    UpdateControls();
}

void MvAnimWizardPageSelectDirectory::UpdateControls()
{
    const bool toGroup = m_destination->GetSelection() == 1;
    m_groupLabel->Enable(toGroup);
    m_group->Enable(toGroup);
    m_encoding->Enable(m_useTextBox->GetValue());
}

void MvAnimWizardPageSelectDirectory::OnBrowse()
{
    // Saves the current ticks first, because the transfer back to the window below rewrites every
    // control that has a validator. Without it, changes made since the last transfer would be
    // lost.
    TransferDataFromWindow();
    m_folder = Browsed(MvSelectAudioFolder());
    TransferDataToWindow();
}

// The members are refreshed before the check, so it judges what the box shows now. A failed check
// is reported and keeps the wizard on this page.
bool MvAnimWizardPageSelectDirectory::LeaveForward()
{
    TransferDataFromWindow();
    const MvAnimWizardCheck check = MvCheckWizardFolder(MvFromDialogText(m_folder));
    if (!check.Passes())
        Say(check);
    return check.Passes();
}

// Mixes two sources: the folder and flags come from the members as of the last transfer, the
// destination, group and hint from the live controls. If the page was never visited, the members
// still hold their initial values, such as recurse being true.
void MvAnimWizardPageSelectDirectory::ReadInto(MvAnimWizardChoices& choices) const
{
    choices.folder = MvFromDialogText(m_folder);
    choices.recurse = m_recurse;
    choices.useText = m_useText;
    choices.skipIfMissingText = m_skipIfMissingText;
    choices.ignoreErrors = m_ignoreErrors;
    choices.overwriteEdits = m_overwriteEdits;
    choices.modifiedSourceFilesOnly = m_modifiedSourceFilesOnly;
    choices.destination = m_destination->GetSelection();
    choices.destinationGroup = MvFromDialogText(m_group->GetValue());
    choices.directoryHint = Selected(m_encoding);
}

MvAnimWizardPageSelectAudio::MvAnimWizardPageSelectAudio(MvCreateAnimWizard& owner)
    : MvAnimWizardPageBase(owner, MvAnimWizardPage::Audio)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, "Select the audio file to analyze."), 0, wxALL, 5);
    sizer->AddStretchSpacer();
    m_pathBox = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(275, -1), 0,
                               wxGenericValidator(&m_audioPath));
    sizer->Add(Row({new wxStaticText(this, wxID_ANY, "Audio filename:"), m_pathBox}));
    sizer->Add(new wxButton(this, kAudioBrowseId, "Browse..."), 0, wxALIGN_RIGHT | wxALL, 5);
    sizer->AddStretchSpacer();
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, kAudioBrowseId);
}

// No transfer from the window is needed first, as on the folder page: the path is the only field
// here and is about to be replaced.
void MvAnimWizardPageSelectAudio::OnBrowse()
{
    m_audioPath = Browsed(MvSelectAudioFile());
    TransferDataToWindow();
}

std::string MvAnimWizardPageSelectAudio::GetAudioPath() const { return MvFromDialogText(m_audioPath); }

bool MvAnimWizardPageSelectAudio::LeaveForward()
{
    TransferDataFromWindow();
    const std::string path = GetAudioPath();
    // The disk is only asked about a non-empty path; an empty one reaches the check as not
    // existing, and the check chooses the message.
    const MvAnimWizardCheck check = MvCheckWizardAudio(path, !path.empty() && MvFileExists(path));
    if (!check.Passes())
        Say(check);
    return check.Passes();
}

// The page's data lives in m_state and the controls merely display it. It is built in the
// initializer list, ahead of the controls, because ShowState reads it at the end of the
// constructor. The owner's loader must already be set by then, which holds because the wizard
// initializes it before creating pages.
MvAnimWizardPageSelectText::MvAnimWizardPageSelectText(MvCreateAnimWizard& owner)
    : MvAnimWizardPageBase(owner, MvAnimWizardPage::Text), m_state([&owner] {
          return MvAnimWizardTextPage(owner.loader, [] {
              std::vector<std::string> names;
              std::string hint;
              MvGetTextEncodingNames(names, hint);
              // Only the names are used here; the hint delivered with them is dropped in favour of
              // the default hint from the options.
              return names;
          }(), MvStudioOptions::GetDefaultTextEncodingHint());
      }())
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                "Specify the text to analyze with or leave the box blank for textless analysis."),
               0, wxALL, 5);
    sizer->AddStretchSpacer();
    sizer->Add(new wxStaticText(this, wxID_ANY, "Analysis text:"), 0, wxALL, 5);
    // Has no validator, unlike the other text boxes; its content travels through ReadText and
    // ShowState.
    m_textBox = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(320, 100), wxTE_MULTILINE);
    m_textBox->SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                              MvToDialogText(MvStudioOptions::GetUnicodeFontName())));
    sizer->Add(m_textBox, 0, wxEXPAND | wxALL, 5);
    m_preview = new wxButton(this, kPreviewId, "Preview Emoticons");
    sizer->Add(Row({m_preview, new wxButton(this, kTextBrowseId, "Browse...")}));
    sizer->AddStretchSpacer();
    m_status = new wxStaticText(this, wxID_ANY, wxEmptyString);
    sizer->Add(m_status, 0, wxEXPAND | wxALL, 5);
    m_encoding = new wxChoice(this, kTextEncodingId);
    sizer->Add(Row({new wxStaticText(this, wxID_ANY, "Text Encoding Hint:"), m_encoding}));
    SetSizerAndFit(sizer);
    ShowState();

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, kTextBrowseId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPreview(); }, kPreviewId);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnHintChanged(); }, kTextEncodingId);
    // Typing updates the state and the hint's enabling only. A full ShowState here would rewrite
    // the box on each keystroke and disturb the insertion point.
    m_textBox->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        m_state.EditText(FromText(m_textBox->GetValue()));
        m_encoding->Enable(m_state.IsHintEnabled());
    });
}

// Brings the state up to date with the box. The handlers that go on to change the state call it
// first, so they work on the text the user sees.
void MvAnimWizardPageSelectText::ReadText() { m_state.EditText(FromText(m_textBox->GetValue())); }

void MvAnimWizardPageSelectText::ShowState()
{
    // ChangeValue sends no wxEVT_TEXT, whereas SetValue would, and the handler would then feed the
    // displayed text back into the state as if the user had typed it.
    m_textBox->ChangeValue(ToText(m_state.GetText()));
    m_status->SetLabel(MvToDialogText(m_state.GetStatus()));
    m_preview->SetLabel(m_state.GetPreviewLabel());
    Fill(*m_encoding, m_state.GetEncodings(), m_state.GetHint());
    m_encoding->Enable(m_state.IsHintEnabled());
}

namespace {

// Prints the log lines added since the caller noted the log's size. With 2 lines before an
// operation and 4 after it, indices 2 and 3 are printed. The size must be taken before the
// operation, or its lines are skipped.
void LogNew(const MvAnimWizardTextPage& state, size_t before)
{
    for (size_t i = before; i < state.GetLog().size(); ++i)
        MvConsolePrintText(MvConsoleLevel::Info, MvString(state.GetLog()[i].c_str()));
}

}  // namespace

// Runs on each forward arrival, so going back and pressing Next again hands the state the audio
// path anew. The path is read from the audio page at that moment, not remembered here.
void MvAnimWizardPageSelectText::ArriveForward()
{
    const size_t before = m_state.GetLog().size();
    m_state.ArriveFromAudio(m_owner.audio->GetAudioPath());
    LogNew(m_state, before);
    ShowState();
}

void MvAnimWizardPageSelectText::OnBrowse()
{
    ReadText();
    std::string chosen;
    {
        chosen = MvFileSelector("Select a text file", std::string(), std::string(), "txt",
                                "Text files (*.txt)|*.txt|All Files (*.*)|*.*", FSF_Open);
    }
    const size_t before = m_state.GetLog().size();
    m_state.Browse(chosen);
    LogNew(m_state, before);
    ShowState();
}

void MvAnimWizardPageSelectText::OnPreview()
{
    ReadText();
    // The state decides what toggling means; this callback only converts the text. If the
    // conversion reports an error the text is returned unchanged, so a partial result is never
    // shown.
    m_state.TogglePreview([](const MvWString& text) -> MvWString {
        MvWString output;
        return MvAnalysisProcessEmoticons(output, text) == MAE_NoError ? output : text;
    });
    ShowState();
}

void MvAnimWizardPageSelectText::OnHintChanged()
{
    ReadText();
    const size_t before = m_state.GetLog().size();
    // The selection has to be read before ShowState, which refills the choice from the state.
    // Refilling it in code sends no wxEVT_CHOICE, so this handler does not call itself.
    m_state.ChangeHint(Selected(m_encoding));
    LogNew(m_state, before);
    ShowState();
}

// Never refuses, since an empty box is a valid answer meaning analysis without text. The read
// makes sure GetChoices finds the latest text in the state.
bool MvAnimWizardPageSelectText::LeaveForward()
{
    ReadText();
    return true;
}

MvAnimWizardPageSelectOptions::MvAnimWizardPageSelectOptions(MvCreateAnimWizard& owner)
    : MvAnimWizardPageBase(owner, MvAnimWizardPage::Options)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                "Select the language of the audio (and text).\nSelect the analysis actor file that "
                                "will define the generated gesture curves."),
               0, wxALL, 5);
    sizer->AddStretchSpacer();
    MvArray<MvLanguageInfo> infos;
    MvSessionProxy::QueryLanguageInfo(infos);
    std::vector<std::string> names;
    // Runs parallel to names: entry i tells whether language i is flagged as default. Both are
    // filled in the same loop and must stay the same length.
    std::vector<bool> isDefault;
    for (uint32_t i = 0; i < infos.Length(); ++i)
    {
        names.emplace_back(infos[i].name.GetData(), infos[i].name.Length());
        isDefault.push_back(infos[i].isDefault);
    }
    m_languages = new wxChoice(this, kLanguageId);
    // The language is picked from the list, its default flags and the user's option; should the
    // result not be in the list, Fill selects the first entry.
    Fill(*m_languages, names, MvAnimWizardLanguage(names, isDefault, MvStudioOptions::GetDefaultAnalysisLanguage()));
    sizer->Add(Row({new wxStaticText(this, wxID_ANY, "Language:"), m_languages}));
    std::vector<std::string> actors;
    std::string selected;
    MvGetAnalysisActorNames(actors, selected);
    m_actors = new wxChoice(this, kActorId);
    Fill(*m_actors, actors, selected);
    sizer->Add(Row({new wxStaticText(this, wxID_ANY, "Analysis Actor File:"), m_actors}));
    sizer->AddStretchSpacer();
    SetSizerAndFit(sizer);
}

std::string MvAnimWizardPageSelectOptions::GetLanguage() const { return Selected(m_languages); }
std::string MvAnimWizardPageSelectOptions::GetAnalysisActor() const { return Selected(m_actors); }

// The group is fixed at construction and used for the name check on leaving. It is the group the
// wizard was opened for, not the one in the folder page's combo box.
MvAnimWizardPageSelectName::MvAnimWizardPageSelectName(MvCreateAnimWizard& owner, std::string group)
    : MvAnimWizardPageBase(owner, MvAnimWizardPage::Name), m_group(std::move(group))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, "Name the animation."), 0, wxALL, 5);
    sizer->AddStretchSpacer();
    m_nameBox = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, -1), 0,
                               wxGenericValidator(&m_name));
    sizer->Add(Row({new wxStaticText(this, wxID_ANY, "Animation name:"), m_nameBox}));
    sizer->AddStretchSpacer();
    SetSizerAndFit(sizer);
}

void MvAnimWizardPageSelectName::ArriveForward()
{
    // Only an audio file gives a name to suggest. In that mode each forward arrival replaces the
    // box's content; in the others a typed name survives going back and forth.
    if (m_owner.GetMode() != MvAnimWizardMode::AudioFile)
        return;
    m_name = MvToDialogText(MvAnimWizardNameFor(m_owner.audio->GetAudioPath()));
    TransferDataToWindow();
}

std::string MvAnimWizardPageSelectName::GetAnimName() const { return MvFromDialogText(m_name); }

// Has three outcomes: a passing check leaves the page, a check that asks about overwriting leaves
// it only on Yes, and any other failure shows its message and stays.
bool MvAnimWizardPageSelectName::LeaveForward()
{
    TransferDataFromWindow();
    const std::string name = GetAnimName();
    MvProxyCreateAnimWizardSession session;
    // An empty name is not looked up; it goes to the check as unused.
    const bool used = !name.empty() && session.AnimExists(m_group, name);
    const MvAnimWizardCheck check = MvCheckWizardName(name, m_group, used);
    if (check.Passes())
        return true;
    if (check.askOverwrite)
        return MvMessageBox(check.message, check.caption, MBS_YesNo | MBS_IconQuestion | MBS_Centre) == MBR_Yes;
    Say(check);
    return false;
}

// The order matters: the wizard window comes first because the pages take it as their parent, and
// the pages come before the sizer calls that use them. The window owns the pages, so the page
// pointers here are never deleted directly.
MvCreateAnimWizard::MvCreateAnimWizard(wxWindow* parent, const std::string& group, MvAnimWizardTextLoader textLoader)
    : loader(std::move(textLoader)), m_group(group)
{
    wxBitmap side;
    const std::string bitmap = MvStudioApp::GetBitmapPath("Wizard.bmp");
    // Without the file the bitmap stays invalid and the wizard simply opens without a side
    // picture.
    if (MvFileExists(bitmap))
        side.LoadFile(MvToDialogText(bitmap), wxBITMAP_TYPE_BMP);
    m_wizard = new wxWizard(parent, wxID_ANY, "Create Animation Wizard", side, wxDefaultPosition,
                            wxDEFAULT_DIALOG_STYLE);
    type = new MvAnimWizardPageSelectType(*this);
    directory = new MvAnimWizardPageSelectDirectory(*this, group);
    audio = new MvAnimWizardPageSelectAudio(*this);
    text = new MvAnimWizardPageSelectText(*this);
    options = new MvAnimWizardPageSelectOptions(*this);
    name = new MvAnimWizardPageSelectName(*this, group);
    // The sizer makes the wizard large enough for the pages added to it. Adding all of them
    // matters because the chain depends on the mode, so following it from the first page would
    // miss those of the other modes.
    for (wxWizardPage* page : std::initializer_list<wxWizardPage*>{directory, audio, text, options, name})
        m_wizard->GetPageAreaSizer()->Add(page);
    m_wizard->GetPageAreaSizer()->Add(type);

    // Here the event carries the page being left. wxWizard sends it for Finish as well as Next, so
    // the last page is checked too; going back skips the check, letting the user leave a page with
    // invalid input.
    m_wizard->Bind(wxEVT_WIZARD_PAGE_CHANGING, [](wxWizardEvent& event) {
        auto* page = dynamic_cast<MvAnimWizardPageBase*>(event.GetPage());
        if (page && event.GetDirection() && !page->LeaveForward())
            event.Veto();
    });
    // A wizard run without a modal loop destroys itself on Finish.
    m_wizard->Bind(wxEVT_DESTROY, &MvCreateAnimWizard::OnWizardDestroyed, this);
    // Here the event carries the page just shown. Going back does not call ArriveForward, so
    // values already entered are not recomputed.
    m_wizard->Bind(wxEVT_WIZARD_PAGE_CHANGED, [](wxWizardEvent& event) {
        auto* page = dynamic_cast<MvAnimWizardPageBase*>(event.GetPage());
        if (page && event.GetDirection())
            page->ArriveForward();
    });
}

// A wizard run without a modal loop destroys itself on Finish.
void MvCreateAnimWizard::OnWizardDestroyed(wxWindowDestroyEvent& event)
{
    // Destroy events of child windows propagate up to this handler too, so only the wizard's own
    // event may clear the pointers. Once they are null, the destructor, PageFor and GetMode no
    // longer touch deleted windows.
    if (event.GetEventObject() == m_wizard)
    {
        m_wizard = nullptr;
        type = nullptr;
        directory = nullptr;
        audio = nullptr;
        text = nullptr;
        options = nullptr;
        name = nullptr;
    }
    event.Skip();
}

// A null window means it has already destroyed itself. Otherwise the handler is unbound first,
// since the later destroy event would call into an object that no longer exists.
MvCreateAnimWizard::~MvCreateAnimWizard()
{
    if (!m_wizard)
        return;
    // The toolkit deletes the window later, after this object is gone.
    m_wizard->Unbind(wxEVT_DESTROY, &MvCreateAnimWizard::OnWizardDestroyed, this);
    m_wizard->Destroy();
}

wxWizardPage* MvCreateAnimWizard::PageFor(MvAnimWizardPage kind) const
{
    switch (kind)
    {
    case MvAnimWizardPage::Type:
        return type;
    case MvAnimWizardPage::Directory:
        return directory;
    case MvAnimWizardPage::Audio:
        return audio;
    case MvAnimWizardPage::Text:
        return text;
    case MvAnimWizardPage::Options:
        return options;
    case MvAnimWizardPage::Name:
        return name;
    // A kind without a page gives null, which GetPrev and GetNext pass on as the end of the chain.
    default:
        return nullptr;
    }
}

// The page pointer is null while the type page is still being constructed and after the window is
// destroyed; the audio file mode stands in then.
MvAnimWizardMode MvCreateAnimWizard::GetMode() const { return type ? type->GetMode() : MvAnimWizardMode::AudioFile; }

// Collects every page's values whatever the mode, leaving it to the receiver to use those that
// matter for choices.mode. It dereferences the page pointers, so it may only be called while the
// wizard window exists.
MvAnimWizardChoices MvCreateAnimWizard::GetChoices() const
{
    MvAnimWizardChoices choices;
    choices.mode = GetMode();
    choices.group = m_group;
    directory->ReadInto(choices);
    choices.audioPath = audio->GetAudioPath();
    choices.text = text->GetState().GetText();
    choices.textHint = text->GetState().GetHint();
    choices.language = options->GetLanguage();
    choices.analysisActor = options->GetAnalysisActor();
    choices.name = name->GetAnimName();
    return choices;
}

bool MvCreateAnimWizard::Run()
{
    // Held for the whole modal run and released on return, whether by Finish or Cancel.
    MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
    return m_wizard->RunWizard(type);
}

// The result tells whether the wizard was finished, not whether something was created: a failed
// creation shows its message, if there is one, and still returns true. Cancel returns false before
// anything is handed over.
bool MvRunCreateAnimationWizardInGroup(wxWindow* parent, const std::string& group)
{
    MvCreateAnimWizard wizard(parent, group);
    if (!wizard.Run())
        return false;
    MvProxyCreateAnimWizardSession session;
    MvStudioSession* studio = MvSessionProxy::GetSession();
    const MvAnimWizardFinish finish = MvFinishCreateAnimWizard(
        wizard.GetChoices(), MvStudioOptions::GetDefaultTextEncodingHint(), session,
        studio ? studio->GetCommandExecutor() : nullptr);
    if (!finish.created && !finish.message.empty())
        MvMessageBox(finish.message, finish.caption, MBS_OK | MBS_IconError);
    return true;
}

bool MvRunCreateAnimationWizard(wxWindow* parent)
{
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    if (!MvSessionProxy::GetSession() || !actor)
        return false;
    // Stays in force when no group is selected or when the actor has no group of the selected
    // name, where FindAnimGroup gives a negative index.
    std::string group = "Default";
    MvString selected;
    if (MvSessionProxy::GetSelectedAnimGroup(selected))
    {
        const int32_t index = actor->FindAnimGroup(MvName(selected));
        if (index >= 0)
        {
            // The name is taken from the group found in the actor rather than from the selection
            // string, so the wizard gets it as the actor spells it.
            const MvString& own = actor->GetAnimGroup(static_cast<uint32_t>(index)).GetName().GetAsString();
            group.assign(own.GetData(), own.Length());
        }
    }
    return MvRunCreateAnimationWizardInGroup(parent, group);
}

MV_NAMESPACE_END
