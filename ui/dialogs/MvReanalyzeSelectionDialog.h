#pragma once
// "Reanalyze Selection": the text a selected stretch of an animation is
// analysed again with, loadable from a transcript file, with a button that
// plays and stops the selected range. A small widget registered with the
// mediator keeps the button in step with playback started anywhere.

#include <memory>

#include <wx/dialog.h>
#include <wx/icon.h>

#include "runtime/core/MvString.h"
#include "ui/widgets/framework/MvWidget.h"

class wxTextCtrl;
class wxButton;

MV_NAMESPACE_BEGIN

class MvButton;
class MvPhonWordList;
class MvReanalyzeSelectionDialog;
class MvWidgetMediator;

class MvRSDStubWidget : public MvWidget
{
public:
    MvRSDStubWidget(MvWidgetMediator* mediator, MvReanalyzeSelectionDialog* dialog);
    ~MvRSDStubWidget() override;
    void OnPlayAnimation(MvNotificationSender sender, float startTime, float endTime, bool loop) override;
    void OnStopAnimation(MvNotificationSender sender) override;
    void OnAnimationStopped(MvNotificationSender sender) override;

private:
    MvReanalyzeSelectionDialog* m_dialog;
};

class MvReanalyzeSelectionDialog : public wxDialog
{
public:
    MvReanalyzeSelectionDialog() = default;
    ~MvReanalyzeSelectionDialog() override;

    // Play and stop go to the requests' receiver (the session, which
    // passes them on to the views); the mediator when there is none.
    void Initialize(MvWidgetMediator* mediator, MvPhonWordList* list, MvSessionNotifications* requests = nullptr);
    void SetText(const MvWString& text) { m_text = text; }
    bool Create(wxWindow* parent, wxWindowID id = 10005, const wxString& caption = "Reanalyze Selection",
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    const MvWString& GetText() const { return m_text; }

    void SetPlaying(bool playing);
    bool IsPlaying() const { return m_playing; }

    wxTextCtrl* GetTextBox() const { return m_textBox; }
    MvButton* GetPlayButton() const { return m_play; }
    // The handlers, public for the tests; Browse takes the chosen file.
    void OnBrowse();
    void LoadTextFile(const std::string& path);
    void OnPlay();
    void OnReanalyze();
    void OnCancel();

private:
    void CreateControls();

    MvWidgetMediator* m_mediator = nullptr;
    MvSessionNotifications* m_requests = nullptr;
    MvPhonWordList* m_list = nullptr;
    std::unique_ptr<MvRSDStubWidget> m_stub;
    bool m_playing = false;
    MvWString m_text;
    wxTextCtrl* m_textBox = nullptr;
    MvButton* m_play = nullptr;
    wxIcon m_playIcon;
    wxIcon m_playDisabledIcon;
    wxIcon m_stopIcon;
    wxIcon m_stopDisabledIcon;
};

// Shows the dialog over parent with the preset text, playing through the
// bound session; true with the text to analyse after Reanalyze.
bool MvAskReanalyzeText(wxWindow* parent, MvWidgetMediator* mediator, MvPhonWordList* list, MvWString& text);

MV_NAMESPACE_END
