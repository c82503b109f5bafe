/*
 * Asks for the text of a reanalysis and lets the user hear the selected range meanwhile. The calls
 * must come in the order Initialize, SetText, Create, ShowModal, because Create copies the preset
 * text into the box. Text returns to m_text only through OnReanalyze. Playback goes in a circle:
 * OnPlay sends a request, the resulting notification reaches the stub widget, and the stub calls
 * SetPlaying, which updates the button. The dialog owns the stub but neither the mediator, the
 * requests' receiver nor the phoneme list, so these must outlive it.
 */
#include "ui/dialogs/MvReanalyzeSelectionDialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/MvFileUtilities.h"
#include "app/MvMessageBox.h"
#include "app/MvStayOnTopSuspension.h"
#include "app/MvStudioOptions.h"
#include "runtime/core/MvUtf8.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/dialogs/MvDialogText.h"
#include "ui/dialogs/MvReanalyzeSelectionModel.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

namespace {

wxString ToText(const MvWString& text) { return MvToDialogText(MvWideToUtf8(text)); }

// Goes through UTF-8, the reverse of ToText, and passes the byte count along so the conversion
// does not depend on a terminator.
MvWString FromText(const wxString& text)
{
    const std::string utf8 = MvFromDialogText(text);
    return MvUtf8ToWide(utf8.data(), static_cast<uint32_t>(utf8.size()));
}

}  // namespace

MvRSDStubWidget::MvRSDStubWidget(MvWidgetMediator* mediator, MvReanalyzeSelectionDialog* dialog)
    : MvWidget(mediator), m_dialog(dialog)
{
}

// The base leaves the mediator.
MvRSDStubWidget::~MvRSDStubWidget() = default;

// The range and loop flag are ignored: playback of any range, from whatever sender, turns the
// button into a stop button.
void MvRSDStubWidget::OnPlayAnimation(MvNotificationSender, float, float, bool)
{
    if (m_dialog)
        m_dialog->SetPlaying(true);
}

void MvRSDStubWidget::OnStopAnimation(MvNotificationSender)
{
    if (m_dialog)
        m_dialog->SetPlaying(false);
}

// Handled like OnStopAnimation, so either notice resets the button. Getting both for one stop only
// sets the same state twice.
void MvRSDStubWidget::OnAnimationStopped(MvNotificationSender)
{
    if (m_dialog)
        m_dialog->SetPlaying(false);
}

// The stub holds a plain pointer back to this dialog. It goes first, while the button and icons
// still exist; by member order the icons would be destroyed before it, and a notice in between
// would reach them.
MvReanalyzeSelectionDialog::~MvReanalyzeSelectionDialog() { m_stub.reset(); }

void MvReanalyzeSelectionDialog::Initialize(MvWidgetMediator* mediator, MvPhonWordList* list,
                                            MvSessionNotifications* requests)
{
    m_mediator = mediator;
    // A null receiver falls back to the mediator, so m_requests is set whenever m_mediator is.
    // OnPlay relies on this and tests only the mediator.
    m_requests = requests ? requests : mediator;
    m_list = list;
    // From here on notifications can arrive, even before Create has made the button; SetPlaying
    // allows for that.
    m_stub = std::make_unique<MvRSDStubWidget>(mediator, this);
}

bool MvReanalyzeSelectionDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                        const wxPoint& position, const wxSize& size, long style)
{
    // The flags are added to those already set. Blocking events keeps the button commands from
    // travelling on to the parent window, and recursive validation includes the controls nested in
    // the static box.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    if (!wxDialog::Create(parent, id, caption, position, size, style))
        return false;
    CreateControls();
    // Fitting replaces the size passed in with what the contents need, and the hints make that the
    // smallest size. Centring comes last because it depends on the final size.
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    CentreOnScreen(wxBOTH);
    return true;
}

void MvReanalyzeSelectionDialog::CreateControls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);
    // The icons are loaded before the button exists because SetPlaying, at the end of this method,
    // hands them to it.
    MvLoadIconPair(MvGetIconFolder(), "play", 16, m_playIcon, m_playDisabledIcon);
    MvLoadIconPair(MvGetIconFolder(), "stop", 16, m_stopIcon, m_stopDisabledIcon);

    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, 5105, "Reanalyze parameters"), wxVERTICAL);
    main->Add(box, 1, wxEXPAND | wxALL, 5);
    box->Add(new wxStaticText(box->GetStaticBox(), 5105, "Animation text"), 0, wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    box->Add(row, 0, 0, 5);
    m_textBox = new wxTextCtrl(box->GetStaticBox(), kMvReanalyzeTextId, wxEmptyString, wxDefaultPosition,
                               wxSize(300, 100), wxTE_MULTILINE);
    m_textBox->SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                              MvToDialogText(MvStudioOptions::GetUnicodeFontName())));
    // The preset is read just this once. SetText after Create changes m_text but not what the box
    // shows.
    if (!m_text.IsEmpty())
        m_textBox->SetValue(ToText(m_text));
    row->Add(m_textBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    row->Add(column, 0, 0, 5);
    column->Add(new wxButton(box->GetStaticBox(), kMvReanalyzeBrowseId, "Browse..."), 0, wxALL, 5);
    m_play = new MvButton(box->GetStaticBox(), kMvReanalyzePlayId, ">", wxDefaultPosition, wxSize(20, 20), 0);
    m_play->SetToolTip("Play the current time range");
    column->Add(m_play, 0, wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    main->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    buttons->Add(new wxButton(this, kMvReanalyzeOkId, "Reanalyze"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, kMvReanalyzeCancelId, "Cancel"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Bound on the dialog and told apart by id: command events climb from the buttons, including
    // those inside the static box, up to this window.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, kMvReanalyzeBrowseId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPlay(); }, kMvReanalyzePlayId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnReanalyze(); }, kMvReanalyzeOkId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, kMvReanalyzeCancelId);
    // The toolkit's Escape looks for a wxID_CANCEL button.
    SetEscapeId(kMvReanalyzeCancelId);
    // Gives the button its first icons, so it must follow both the icon loading and the creation
    // of the button.
    SetPlaying(false);
}

void MvReanalyzeSelectionDialog::SetPlaying(bool playing)
{
    // Recorded before the button test, so a notice that comes without a button still updates the
    // state and draws nothing.
    m_playing = playing;
    if (!m_play)
        return;
    // The icon shows what a press will do next: stop while playing, play otherwise.
    m_play->SetIcon(playing ? m_stopIcon : m_playIcon);
    m_play->SetDisabledIcon(playing ? m_stopDisabledIcon : m_playDisabledIcon);
    m_play->Refresh(true);
}

void MvReanalyzeSelectionDialog::OnBrowse()
{
    // The studio's file prompt suspends the torn-off panes' stay-on-top.
    const std::string chosen = MvFileSelector("Select a text file", std::string(), std::string(), "txt",
                                              "Text files (*.txt)|*.txt|All Files (*.*)|*.*", FSF_Open);
    if (!chosen.empty())
        LoadTextFile(chosen);
}

void MvReanalyzeSelectionDialog::LoadTextFile(const std::string& path)
{
    MvWString text;
    // The file is read into a local text, so a missing or unusable file leaves what the user has
    // typed in the box.
    if (!m_textBox || !MvFileExists(path) || !MvReanalyzeTextFromFile(path, text))
        return;
    m_textBox->SetValue(ToText(text));
}

void MvReanalyzeSelectionDialog::OnPlay()
{
    if (!m_mediator || !m_list)
        return;
    // The range is worked out at each press. With m_playing false and one selected phoneme from
    // 1.0 to 1.4, the receiver is asked to play 1.0 to 1.4 without looping; with m_playing true it
    // is asked to stop. m_playing is not changed here, as the button waits for the notification to
    // come back through the stub.
    const MvReanalyzePlayRequest request = MvReanalyzePlayRange(m_list, m_playing);
    if (request.kind == MvReanalyzePlayRequest::Stop)
        m_requests->OnStopAnimation(nullptr);
    else if (request.kind == MvReanalyzePlayRequest::Play)
        m_requests->OnPlayAnimation(nullptr, request.start, request.end, false);
}

void MvReanalyzeSelectionDialog::OnReanalyze()
{
    // Stored before the modal loop ends, so the caller can read it with GetText as soon as
    // ShowModal returns.
    if (m_textBox)
        m_text = MvReanalyzeFinalText(FromText(m_textBox->GetValue()));
    // EndModal is valid only inside a modal loop. A direct call on a dialog not shown modally
    // still stores the text.
    if (IsModal())
        EndModal(wxID_OK);
}

// Edits in the box are dropped: m_text keeps the preset.
void MvReanalyzeSelectionDialog::OnCancel()
{
    if (IsModal())
        EndModal(wxID_CANCEL);
}

bool MvAskReanalyzeText(wxWindow* parent, MvWidgetMediator* mediator, MvPhonWordList* list, MvWString& text)
{
    MvReanalyzeSelectionDialog dialog;
    // With no session the requests go to the mediator instead. SetText has to stand between this
    // and Create to reach the box.
    dialog.Initialize(mediator, list, MvSessionProxy::GetSession());
    dialog.SetText(text);
    dialog.Create(parent);
    MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
    // On any answer but OK the caller's text is left untouched.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    text = dialog.GetText();
    return true;
}

MV_NAMESPACE_END
