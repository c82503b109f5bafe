#pragma once
// "Create Animation Wizard": the toolkit's wizard with six pages whose chain
// depends on the mode (an audio file with its text, an empty animation, a
// folder of audio files). The pages only collect choices; Finish hands them
// to the session or the command engine (MvCreateAnimWizardModel).

#include <memory>
#include <string>

#include <wx/wizard.h>

#include "ui/dialogs/MvCreateAnimWizardModel.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

MV_NAMESPACE_BEGIN

class MvCreateAnimWizard;

// What every page shares: its place in the chain and the wizard it is in.
class MvAnimWizardPageBase : public wxWizardPage
{
public:
    MvAnimWizardPageBase(MvCreateAnimWizard& owner, MvAnimWizardPage kind);
    wxWizardPage* GetPrev() const override;
    wxWizardPage* GetNext() const override;
    MvAnimWizardPage GetKind() const { return m_kind; }
    // Leaving forward (Next or Finish): false stays on the page.
    virtual bool LeaveForward() { return true; }
    virtual void ArriveForward() {}

protected:
    MvCreateAnimWizard& m_owner;

private:
    MvAnimWizardPage m_kind;
};

class MvAnimWizardPageSelectType : public MvAnimWizardPageBase
{
public:
    explicit MvAnimWizardPageSelectType(MvCreateAnimWizard& owner);
    MvAnimWizardMode GetMode() const;
    wxRadioBox* GetModes() const { return m_modes; }

private:
    wxRadioBox* m_modes = nullptr;
};

class MvAnimWizardPageSelectDirectory : public MvAnimWizardPageBase
{
public:
    MvAnimWizardPageSelectDirectory(MvCreateAnimWizard& owner, const std::string& group);
    bool LeaveForward() override;
    void OnBrowse();
    void ReadInto(MvAnimWizardChoices& choices) const;
    wxTextCtrl* GetFolder() const { return m_folderBox; }
    wxRadioBox* GetDestination() const { return m_destination; }
    wxComboBox* GetGroup() const { return m_group; }
    wxCheckBox* GetUseText() const { return m_useTextBox; }
    wxChoice* GetEncoding() const { return m_encoding; }
    void UpdateControls();

private:
    wxChoice* m_encoding = nullptr;
    wxRadioBox* m_destination = nullptr;
    wxComboBox* m_group = nullptr;
    wxStaticText* m_groupLabel = nullptr;
    wxTextCtrl* m_folderBox = nullptr;
    wxCheckBox* m_useTextBox = nullptr;
    wxString m_folder;
    bool m_recurse = true;
    bool m_useText = true;
    bool m_skipIfMissingText = false;
    bool m_ignoreErrors = false;
    bool m_overwriteEdits = false;
    bool m_modifiedSourceFilesOnly = false;
};

class MvAnimWizardPageSelectAudio : public MvAnimWizardPageBase
{
public:
    explicit MvAnimWizardPageSelectAudio(MvCreateAnimWizard& owner);
    bool LeaveForward() override;
    void OnBrowse();
    std::string GetAudioPath() const;
    wxTextCtrl* GetPathBox() const { return m_pathBox; }

private:
    wxString m_audioPath;
    wxTextCtrl* m_pathBox = nullptr;
};

class MvAnimWizardPageSelectText : public MvAnimWizardPageBase
{
public:
    explicit MvAnimWizardPageSelectText(MvCreateAnimWizard& owner);
    void ArriveForward() override;
    bool LeaveForward() override;
    void OnBrowse();
    void OnPreview();
    void OnHintChanged();
    MvAnimWizardTextPage& GetState() { return m_state; }
    wxTextCtrl* GetTextBox() const { return m_textBox; }
    wxChoice* GetEncoding() const { return m_encoding; }
    wxButton* GetPreview() const { return m_preview; }
    wxStaticText* GetStatus() const { return m_status; }
    // Reads the box into the state, then shows the state.
    void ReadText();
    void ShowState();

private:
    MvAnimWizardTextPage m_state;
    wxTextCtrl* m_textBox = nullptr;
    wxChoice* m_encoding = nullptr;
    wxButton* m_preview = nullptr;
    wxStaticText* m_status = nullptr;
};

class MvAnimWizardPageSelectOptions : public MvAnimWizardPageBase
{
public:
    explicit MvAnimWizardPageSelectOptions(MvCreateAnimWizard& owner);
    std::string GetLanguage() const;
    std::string GetAnalysisActor() const;
    wxChoice* GetLanguages() const { return m_languages; }
    wxChoice* GetActors() const { return m_actors; }

private:
    wxChoice* m_languages = nullptr;
    wxChoice* m_actors = nullptr;
};

class MvAnimWizardPageSelectName : public MvAnimWizardPageBase
{
public:
    MvAnimWizardPageSelectName(MvCreateAnimWizard& owner, std::string group);
    void ArriveForward() override;
    bool LeaveForward() override;
    std::string GetAnimName() const;
    wxTextCtrl* GetNameBox() const { return m_nameBox; }

private:
    std::string m_group;
    wxString m_name;
    wxTextCtrl* m_nameBox = nullptr;
};

// The wizard and its pages for one run.
class MvCreateAnimWizard
{
public:
    MvCreateAnimWizard(wxWindow* parent, const std::string& group,
                       MvAnimWizardTextLoader loader = MvLoadWizardText);
    ~MvCreateAnimWizard();

    wxWizard* GetWizard() const { return m_wizard; }
    wxWizardPage* PageFor(MvAnimWizardPage kind) const;
    MvAnimWizardMode GetMode() const;
    MvAnimWizardChoices GetChoices() const;
    const std::string& GetGroup() const { return m_group; }

    // Runs it modally; true when Finish was pressed.
    bool Run();

    MvAnimWizardPageSelectType* type = nullptr;
    MvAnimWizardPageSelectDirectory* directory = nullptr;
    MvAnimWizardPageSelectAudio* audio = nullptr;
    MvAnimWizardPageSelectText* text = nullptr;
    MvAnimWizardPageSelectOptions* options = nullptr;
    MvAnimWizardPageSelectName* name = nullptr;
    MvAnimWizardTextLoader loader;

private:
    void OnWizardDestroyed(wxWindowDestroyEvent& event);

    std::string m_group;
    wxWizard* m_wizard = nullptr;
};

// The session's selected group ("Default" when it names none); false and
// nothing shown without a session or a loaded actor.
bool MvRunCreateAnimationWizard(wxWindow* parent);
bool MvRunCreateAnimationWizardInGroup(wxWindow* parent, const std::string& group);

MV_NAMESPACE_END
