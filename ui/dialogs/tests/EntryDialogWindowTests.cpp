// The wizard and the publishing, re-analyse, about and bone weight dialogs
// on a display over an actor built by console commands and a spoken clip
// synthesised for the test: a picture of each page and dialog, and their
// buttons pressed as a user would, with the boxes answered by script.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/filepicker.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogsTesting.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioOptions.h"
#include "console/MvConsoleVariable.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvUtf8.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/dialogs/MvAboutBox.h"
#include "ui/dialogs/MvAboutBoxText.h"
#include "ui/dialogs/MvBoneWeightDialog.h"
#include "ui/dialogs/MvCreateAnimWizard.h"
#include "ui/dialogs/MvDialogText.h"
#include "ui/dialogs/MvPublishingDialog.h"
#include "ui/dialogs/MvReanalyzeSelectionDialog.h"
#include "ui/dialogs/MvReanalyzeSelectionModel.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;

// Opens the real dialogs on a display, presses their buttons with made-up events and checks pages,
// labels, results and pictures. The fixture starts the GUI toolkit first, then the session and
// actor, and forwards the session to a mediator whose widget supplies the languages. Message boxes
// and prompts are answered by the scripted toolkit, which logs them; tests clear that log after
// opening a wizard and compare it through Boxes. Playback tests use mediators of their own with a
// recording widget on them.
std::string U(const MvWString& text)
{
    const MvString utf8 = MvWideToUtf8(text);
    return std::string(utf8.GetData(), utf8.Length());
}

// Answers the language query as the analysis widget does.
class LanguageWidget : public MvWidget
{
public:
    explicit LanguageWidget(MvWidgetMediator* mediator) : MvWidget(mediator) {}
    void OnQueryLanguageInfo(MvNotificationSender, MvArray<MvLanguageInfo>& languages) override
    {
        // The list is cleared first so that the answer is exactly these three names, a count the
        // wizard's options page is checked against.
        languages.Clear();
        for (const char* name : {"French", "USEnglish", "German"})
        {
            MvLanguageInfo info;
            info.name = MvString(name);
            // French carries the default flag, yet the wizard test expects USEnglish to be chosen,
            // so the page must not simply take the flagged entry.
            info.isDefault = std::string(name) == "French";
            languages.PushBack(info);
        }
    }
};

class EntryDialogWindows : public DialogsFixture
{
protected:
    void SetUp() override
    {
        // The toolkit has to be running before any window is made; without a display the test is
        // skipped, not failed.
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        // The base step installs the scripted prompts, so it comes before anything that could open
        // a box.
        DialogsFixture::SetUp();
        MakeRealisticActor();
        // The build's program folder: the studio's own icons and pictures.
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, temp.Path());
        // Queries from the session now reach the language widget, which is where the wizard's
        // languages come from.
        session->SetForwarder(&sessionMediator);
    }
    void TearDown() override
    {
        // Events still queued may refer to the session or its widgets, so they are handled while
        // both exist.
        wxTheApp->ProcessPendingEvents();
        // The mediator is a member of this class and is destroyed before the base class's members,
        // so the session must not keep a pointer to it.
        session->SetForwarder(nullptr);
        DialogsFixture::TearDown();
    }
    // Declared ahead of the widget that takes its address: members are built in this order and
    // destroyed in reverse, so the mediator outlives the widget.
    MvWidgetMediator sessionMediator;
    LanguageWidget languages{&sessionMediator};
    void Picture(wxWindow& window, const std::string& name)
    {
        // The position is fixed and events are allowed to settle before the capture, so the window
        // is painted when it is compared. A mismatch is recorded, but the test carries on.
        window.Move(10, 10);
        window.Show();
        MvSettleEvents(20);
        const MvScreenshotResult result =
            MvCompareScreenshot(MvCaptureShownWindow(window), MV_REFERENCE_FOLDER, name, MV_FAILURE_FOLDER);
        EXPECT_TRUE(result.matches) << result.message;
    }
    static void Press(wxWindow& window, int id)
    {
        wxWindow* found = window.FindWindow(id);
        // The assertion leaves only this helper, not the calling test, which goes on after the
        // failure is recorded.
        ASSERT_NE(found, nullptr) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        // A real click names its button as the source, so the event does too. Sent to the button,
        // it climbs to its parents like any command event, which lets handlers on the page or
        // dialog see it.
        click.SetEventObject(found);
        found->ProcessWindowEvent(click);
        MvSettleEvents(5);
    }
    // The sample speech: espeak-ng's clip with its transcript beside it.
    std::string SpeakClip(const std::string& stem, const std::string& words)
    {
        const std::string wav = temp.Path() + stem + ".wav";
        // The path and the words are put between single quotes for the shell, so neither may
        // contain one.
        const std::string command = "espeak-ng -w '" + wav + "' '" + words + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0)
            ADD_FAILURE() << "espeak-ng could not speak";
        // The transcript shares the clip's stem, which is how the wizard finds it. Its final
        // newline shows up again in the text page's expected value.
        std::ofstream(temp.Path() + stem + ".txt") << words << "\n";
        return wav;
    }
    Lines Boxes() const
    {
        Lines boxes;
        for (const std::string& call : toolkit.calls)
            if (call.rfind("box ", 0) == 0)
                boxes.push_back(call.substr(4, call.find('|', call.find('|') + 1) - 4));
        return boxes;
    }
    MvPrivateTempDir temp;
};

TEST_F(EntryDialogWindows, WizardAnalysesAnAudioFileWithTheTranscriptBesideIt)
{
    // The dot in the stem is deliberate input: the name page must later offer "take.01", dropping
    // only the last extension.
    const std::string wav = SpeakClip("take.01", "Hello there, this is the studio speaking.");
    MvCreateAnimWizard wizard(nullptr, "Speech");
    // The test's installation has no analysis actors: the options page says so.
    EXPECT_EQ(Boxes(), (Lines{"Analysis Actor Error|Could not find any built-in analysis actors in the installation "
                              "directory. Reinstall the application to fix the problem."}));
    // Building the wizard already logged a box, so the log is emptied to keep the later
    // comparisons to what the pages say.
    toolkit.calls.clear();
    wxWizard& window = *wizard.GetWizard();
    // The page is shown directly instead of running the wizard modally, so control stays with the
    // test between presses.
    window.ShowPage(wizard.type);
    Picture(window, "wizard-type");

    wxButton* next = wxDynamicCast(window.FindWindow(wxID_FORWARD), wxButton);
    ASSERT_NE(next, nullptr);
    Press(window, wxID_FORWARD);
    ASSERT_EQ(window.GetCurrentPage(), wizard.audio);
    // Leaving without a file is refused.
    Press(window, wxID_FORWARD);
    EXPECT_EQ(window.GetCurrentPage(), wizard.audio);
    EXPECT_EQ(Boxes(), (Lines{"Error|You must select an audio file to import before proceeding."}));
    // The picture shows a steady path; the test's own folder changes each run.
    wizard.audio->GetPathBox()->ChangeValue("/home/animator/Audio/Speech/take.01.wav");
    Picture(window, "wizard-audio");
    // The real path has to be back before moving on, because the next page loads the transcript
    // that lies beside it.
    wizard.audio->GetPathBox()->ChangeValue(MvToDialogText(wav));

    Press(window, wxID_FORWARD);
    ASSERT_EQ(window.GetCurrentPage(), wizard.text);
    EXPECT_EQ(MvFromDialogText(wizard.text->GetTextBox()->GetValue()), "Hello there, this is the studio speaking.\n");
    // Only the fixed start of the label is compared, leaving the detected encoding's name open.
    EXPECT_EQ(wizard.text->GetStatus()->GetLabel().rfind("Detected Text Encoding: ", 0), 0u);
    EXPECT_TRUE(wizard.text->GetEncoding()->IsEnabled());
    Picture(window, "wizard-text");
    // The emoticon preview and its revert.
    Press(window, 6368);
    EXPECT_EQ(wizard.text->GetPreview()->GetLabel(), "Revert Text");
    EXPECT_FALSE(wizard.text->GetEncoding()->IsEnabled());
    Press(window, 6368);
    EXPECT_EQ(wizard.text->GetPreview()->GetLabel(), "Preview Emoticons");
    EXPECT_EQ(MvFromDialogText(wizard.text->GetTextBox()->GetValue()), "Hello there, this is the studio speaking.\n");
    EXPECT_TRUE(wizard.text->GetEncoding()->IsEnabled());
    // An edit disables the hint choice.
    wizard.text->GetTextBox()->SetValue("Hello there, this is the studio speaking. Typed.");
    // SetValue raises a text event as typing would, which tells the page of the edit. ChangeValue,
    // used for the path box, raises none.
    EXPECT_FALSE(wizard.text->GetEncoding()->IsEnabled());

    Press(window, wxID_FORWARD);
    ASSERT_EQ(window.GetCurrentPage(), wizard.options);
    EXPECT_GE(wizard.options->GetActors()->GetCount(), 2u);
    // These are the three names from the language widget, having come through the session and its
    // forwarder.
    ASSERT_EQ(wizard.options->GetLanguages()->GetCount(), 3u);
    EXPECT_EQ(wizard.options->GetLanguage(), "USEnglish");
    Picture(window, "wizard-options");

    Press(window, wxID_FORWARD);
    ASSERT_EQ(window.GetCurrentPage(), wizard.name);
    EXPECT_EQ(MvFromDialogText(wizard.name->GetNameBox()->GetValue()), "take.01");
    // The last page reuses the forward button under a new label, so the pointer fetched on the
    // first page still serves.
    EXPECT_EQ(next->GetLabel(), "&Finish");
    Picture(window, "wizard-name");

    // Finish's check passes and the choices are handed over.
    EXPECT_TRUE(wizard.name->LeaveForward());
    // LeaveForward ran the page's check without a press of Finish, so the wizard is still open and
    // its choices can be read, including the edited text.
    const MvAnimWizardChoices choices = wizard.GetChoices();
    EXPECT_EQ(choices.mode, MvAnimWizardMode::AudioFile);
    EXPECT_EQ(choices.audioPath, wav);
    EXPECT_EQ(choices.name, "take.01");
    EXPECT_EQ(choices.group, "Speech");
    EXPECT_EQ(U(choices.text), "Hello there, this is the studio speaking. Typed.");
    const MvCreateAnimOptions options = MvWizardFileOptions(choices);
    EXPECT_TRUE(options.overwriteEdits);
}

TEST_F(EntryDialogWindows, WizardMakesAnEmptyAnimationAfterTheNameChecks)
{
    MvCreateAnimWizard wizard(nullptr, "Default");
    toolkit.calls.clear();
    wxWizard& window = *wizard.GetWizard();
    window.ShowPage(wizard.type);
    MvSettleEvents(5);
    // Mode 1 needs no audio, so the type page leads straight to the name page, and Back returns to
    // the type page without visiting the skipped ones.
    wizard.type->GetModes()->SetSelection(1);
    Press(window, wxID_FORWARD);
    ASSERT_EQ(window.GetCurrentPage(), wizard.name);
    Press(window, wxID_BACKWARD);
    ASSERT_EQ(window.GetCurrentPage(), wizard.type);
    Press(window, wxID_FORWARD);
    ASSERT_EQ(window.GetCurrentPage(), wizard.name);
    // With no audio file there is nothing to derive a name from, so the box starts empty.
    EXPECT_TRUE(wizard.name->GetNameBox()->GetValue().empty());

    Press(window, wxID_FORWARD);  // Finish with no name
    EXPECT_EQ(window.GetCurrentPage(), wizard.name);
    wizard.name->GetNameBox()->ChangeValue("say \"hi\"");
    Press(window, wxID_FORWARD);
    EXPECT_EQ(window.GetCurrentPage(), wizard.name);
    wizard.name->GetNameBox()->ChangeValue("talk");
    // The name "talk" already exists in Default, which brings up the overwrite question. No keeps
    // the wizard on the page; the later Yes lets it leave.
    toolkit.answer = MBR_No;
    Press(window, wxID_FORWARD);
    EXPECT_EQ(window.GetCurrentPage(), wizard.name);
    // The log was not cleared between attempts, so this one comparison covers all three refusals
    // in order. The quotes in the refused name are shown as question marks.
    EXPECT_EQ(Boxes(), (Lines{"Name this Animation|Please type a name for this animation.",
                              "Name this Animation|The name \"say ?hi?\" cannot be used: it holds a double quote, a "
                              "semicolon or a control character.",
                              "Confirm Animation Overwrite|" + MvWizardOverwriteQuestion("talk", "Default")}));
    Picture(window, "wizard-empty-name");
    toolkit.answer = MBR_Yes;
    EXPECT_TRUE(wizard.name->LeaveForward());

    MvProxyCreateAnimWizardSession proxy;
    const MvAnimWizardFinish finish = MvFinishCreateAnimWizard(wizard.GetChoices(), "Autodetect", proxy, &engine);
    // Overwriting removes the old animation before adding the new one; in the other order the
    // removal would hit the animation just made.
    EXPECT_EQ(engine.lines, (Lines{"anim -remove -group \"Default\" -name \"talk\"", "anim -add -group \"Default\" -name \"talk\""}));
    EXPECT_TRUE(finish.created);
}

TEST_F(EntryDialogWindows, WizardBatchModeEndsOnTheOptionsPage)
{
    MvCreateAnimWizard wizard(nullptr, "Speech");
    toolkit.calls.clear();
    wxWizard& window = *wizard.GetWizard();
    window.ShowPage(wizard.type);
    MvSettleEvents(5);
    wizard.type->GetModes()->SetSelection(2);
    Press(window, wxID_FORWARD);
    ASSERT_EQ(window.GetCurrentPage(), wizard.directory);
    EXPECT_FALSE(wizard.directory->GetGroup()->IsEnabled());
    // Setting a selection from code raises no event, so UpdateControls is called by hand to enable
    // the group box, and again after the check box changes below.
    wizard.directory->GetDestination()->SetSelection(1);
    wizard.directory->UpdateControls();
    EXPECT_TRUE(wizard.directory->GetGroup()->IsEnabled());
    EXPECT_EQ(wizard.directory->GetGroup()->GetValue(), "Speech");
    EXPECT_EQ(wizard.directory->GetGroup()->GetCount(), 3u);
    wizard.directory->GetFolder()->ChangeValue("");
    Press(window, wxID_FORWARD);
    EXPECT_EQ(Boxes(), (Lines{"Error|You must select a folder to analyze before proceeding."}));
    EXPECT_EQ(window.GetCurrentPage(), wizard.directory);
    wizard.directory->GetFolder()->ChangeValue("/home/animator/Audio/Speech");
    wizard.directory->GetUseText()->SetValue(false);
    wizard.directory->UpdateControls();
    EXPECT_FALSE(wizard.directory->GetEncoding()->IsEnabled());
    Picture(window, "wizard-directory");
    Press(window, wxID_FORWARD);
    ASSERT_EQ(window.GetCurrentPage(), wizard.options);
    // A batch has no name page, so the options page is the last one and carries Finish.
    EXPECT_EQ(window.FindWindow(wxID_FORWARD)->GetLabel(), "&Finish");
    const MvAnalyzeDirectoryOptions options = MvWizardDirectoryOptions(wizard.GetChoices(), "Autodetect");
    EXPECT_STREQ(options.group.GetData(), "Speech");
    // The option is the reverse of the check box: clearing "use text" turns noText on.
    EXPECT_TRUE(options.noText);
    EXPECT_TRUE(options.recurse);
}

TEST_F(EntryDialogWindows, PublishingDialogShowsAndWritesThePublishingVariables)
{
    // The platforms are given in lower case to show that they are matched without regard to case.
    // They are written back in the list's own spelling, as "PC|Big Endian".
    ASSERT_EQ(Run("set -name \"po_target_platform\" -value \"pc|big endian\""), MvCommandResult::Success);
    ASSERT_EQ(Run("set -name \"po_excluded_anim_groups\" -value \"Empty\""), MvCommandResult::Success);
    MvStudioOptions::SetPublishDirectory("/home/animator/Publish/");
    MvPublishingDialog dialog(nullptr);
    // The transfer is called directly because the dialog is not run modally here; it moves the
    // console variables into the controls.
    ASSERT_TRUE(dialog.TransferDataToWindow());
    EXPECT_TRUE(dialog.GetPlatforms()->IsSelected(0));
    EXPECT_TRUE(dialog.GetPlatforms()->IsSelected(3));
    EXPECT_FALSE(dialog.GetPlatforms()->IsSelected(1));
    ASSERT_EQ(dialog.GetGroups()->GetCount(), 3u);
    EXPECT_TRUE(dialog.GetGroups()->IsSelected(2));
    Picture(dialog, "publishing-options");
    // The list allows several selections, so choosing index 1 adds Speech to the Empty already
    // marked at index 2. Both are stored, in list order and joined by a bar.
    dialog.GetGroups()->SetSelection(1);
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_STREQ(MvVM::FindConsoleVariable(MvString("po_target_platform"))->GetString().GetData(), "PC|Big Endian");
    EXPECT_STREQ(MvVM::FindConsoleVariable(MvString("po_excluded_anim_groups"))->GetString().GetData(), "Speech|Empty");
    EXPECT_EQ(MvFromDialogText(dialog.GetFolder()->GetPath()), "/home/animator/Publish/");
}

TEST_F(EntryDialogWindows, PublishingWithoutAnActorSaysSoAndShowsNoDialog)
{
    ASSERT_TRUE(MvSessionProxy::CloseActor());
    // The refusal is one message box and a false return, with no dialog opened that would wait for
    // input.
    EXPECT_FALSE(MvRunPublishingDialog(nullptr));
    EXPECT_EQ(Boxes(), (Lines{"Publish To Game|No actor is loaded: there is nothing to publish."}));
    EXPECT_FALSE(MvRunCreateAnimationWizard(nullptr));
}

class PlaybackWatcher : public MvWidget
{
public:
    explicit PlaybackWatcher(MvWidgetMediator* mediator) : MvWidget(mediator) {}
    void OnPlayAnimation(MvNotificationSender, float start, float end, bool loop) override
    {
        // std::to_string writes six decimals, so 0.25 is recorded as "0.250000". The tests use
        // times that floats hold exactly, which keeps the text comparison exact.
        seen.push_back("play " + std::to_string(start) + " " + std::to_string(end) + (loop ? " loop" : ""));
    }
    void OnStopAnimation(MvNotificationSender) override { seen.push_back("stop"); }
    Lines seen;
};

TEST_F(EntryDialogWindows, ReanalyseDialogPlaysTheSelectionAndLoadsATranscript)
{
    MvWidgetMediator mediator;
    PlaybackWatcher watcher(&mediator);
    MvPhonWordList list;
    list.AppendPhoneme(MvPhoneme(1), 0.0f, 0.25f);
    list.AppendPhoneme(MvPhoneme(2), 0.25f, 0.5f);
    list.AppendPhoneme(MvPhoneme(3), 0.5f, 0.75f);
    // Entries 1 and 2 are marked, 0.25 to 0.5 and 0.5 to 0.75, so the expected play range is 0.25
    // to 0.75.
    list.SetPhonemeSelected(1, true);
    list.SetPhonemeSelected(2, true);
    {
        MvReanalyzeSelectionDialog dialog;
        dialog.Initialize(&mediator, &list);
        // The two are the watcher and the stub that Initialize registers for the dialog. The inner
        // block ends the dialog's life so that the count can be checked again afterwards.
        EXPECT_EQ(mediator.GetNumWidgets(), 2u);
        dialog.SetText(MvUtf8ToWide(MvString("hello there")));
        ASSERT_TRUE(dialog.Create(nullptr));
        EXPECT_EQ(dialog.GetTextBox()->GetValue(), "hello there");
        Picture(dialog, "reanalyse-selection");

        // With no session given, requests go to the mediator itself. The same handler starts and
        // stops: the first call plays, and the second finds the dialog playing and sends a stop.
        dialog.OnPlay();
        EXPECT_TRUE(dialog.IsPlaying());
        dialog.OnPlay();
        EXPECT_FALSE(dialog.IsPlaying());
        EXPECT_EQ(watcher.seen, (Lines{"play 0.250000 0.750000", "stop"}));

        std::ofstream(temp.Path() + "line.txt") << "Gr\xC3\xBC\xC3\x9F" "e\nzweite Zeile\n";
        dialog.LoadTextFile(temp.Path() + "line.txt");
        EXPECT_EQ(MvFromDialogText(dialog.GetTextBox()->GetValue()), "Gr\xC3\xBC\xC3\x9F" "e zweite Zeile ");
        dialog.LoadTextFile(temp.Path() + "missing.txt");
        // A file that cannot be read leaves the box as it was, still holding the two lines loaded
        // before.
        EXPECT_EQ(MvFromDialogText(dialog.GetTextBox()->GetValue()), "Gr\xC3\xBC\xC3\x9F" "e zweite Zeile ");
        dialog.Show();
        // Cancel keeps the preset text whatever was typed.
        dialog.GetTextBox()->ChangeValue("edited");
        dialog.OnCancel();
        EXPECT_EQ(U(dialog.GetText()), "hello there");
        dialog.GetTextBox()->ChangeValue("   ");
        dialog.OnReanalyze();
        // Re-analyse takes the box's text through the trimming rule, so three blanks come out as
        // no text at all.
        EXPECT_TRUE(dialog.GetText().IsEmpty());
    }
    EXPECT_EQ(mediator.GetNumWidgets(), 1u);  // the stub left with the dialog
}

// In the program play and stop go to the session, which starts the player
// and passes them on to the views; the button follows what comes back.
TEST_F(EntryDialogWindows, ReanalyseDialogAsksTheSessionToPlayAndFollowsTheViews)
{
    MvWidgetMediator views;
    PlaybackWatcher view(&views);
    MvWidgetMediator elsewhere;
    // This watcher plays the session's part and sits on a separate mediator, so a request sent to
    // it cannot also be seen by the views.
    PlaybackWatcher session(&elsewhere);
    MvPhonWordList list;
    list.AppendPhoneme(MvPhoneme(1), 0.0f, 0.5f);
    list.SetPhonemeSelected(0, true);
    MvReanalyzeSelectionDialog dialog;
    dialog.Initialize(&views, &list, &session);
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.OnPlay();
    EXPECT_EQ(session.seen, (Lines{"play 0.000000 0.500000"}));
    EXPECT_TRUE(view.seen.empty());
    EXPECT_FALSE(dialog.IsPlaying()) << "nothing came back yet";
    // This is the notice coming back by way of the views. Only now does the dialog count as
    // playing; the request alone did not change its state.
    views.OnPlayAnimation(nullptr, 0.0f, 0.5f, false);
    EXPECT_TRUE(dialog.IsPlaying());
    dialog.OnPlay();
    EXPECT_EQ(session.seen, (Lines{"play 0.000000 0.500000", "stop"}));
    // The report that playback ended is a different notification from the request to stop, and it
    // is what sets the dialog back to not playing.
    views.OnAnimationStopped(nullptr);
    EXPECT_FALSE(dialog.IsPlaying());
}

// Opened from the phoneme bar, the dialog stands in the middle of the
// screen, not of the bar it came from.
TEST_F(EntryDialogWindows, ReanalyseDialogIsCentredOnTheScreen)
{
    // The parent is small and in the corner, with its middle near 150, 60, so a dialog centred on
    // it would miss the screen's centre by far more than the tolerance.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bar", wxPoint(0, 0), wxSize(300, 120));
    MvWidgetMediator views;
    MvPhonWordList list;
    MvReanalyzeSelectionDialog dialog;
    dialog.Initialize(&views, &list);
    ASSERT_TRUE(dialog.Create(frame));
    const wxRect screen = wxDisplay(static_cast<unsigned>(0)).GetGeometry();
    const wxRect rect = dialog.GetRect();
    // Two pixels are allowed because halving whole sizes rounds down.
    EXPECT_NEAR(rect.x + rect.width / 2, screen.x + screen.width / 2, 2);
    EXPECT_NEAR(rect.y + rect.height / 2, screen.y + screen.height / 2, 2);
    dialog.Destroy();
    frame->Destroy();
}

// Escape presses Cancel; its Cancel has an id of its own, and the toolkit's
// Escape looks for a wxID_CANCEL button.
TEST_F(EntryDialogWindows, EscapePressesTheReanalyseDialogsCancel)
{
    MvWidgetMediator views;
    MvPhonWordList list;
    list.AppendPhoneme(MvPhoneme(1), 0.0f, 0.5f);
    list.SetPhonemeSelected(0, true);
    MvReanalyzeSelectionDialog dialog;
    dialog.Initialize(&views, &list);
    ASSERT_TRUE(dialog.Create(nullptr));
    bool cancelled = false;
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        cancelled = true;
        // This handler was bound last and so runs first; Skip passes the press on to the dialog's
        // own Cancel handling.
        event.Skip();
    }, kMvReanalyzeCancelId);
    // The toolkit looks at this event before the focused control gets the key, which is where a
    // dialog deals with Escape.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(escape);
    EXPECT_TRUE(cancelled);
}

TEST_F(EntryDialogWindows, AboutBoxShowsTheProductAndTheBuildId)
{
    MvAboutBox dialog(nullptr);
    EXPECT_EQ(MvFromDialogText(dialog.GetTitle()), MvGetAboutBoxText().caption);
    Picture(dialog, "about-box");
}

TEST_F(EntryDialogWindows, BoneWeightGridSetsAllToWholeNumbersOnly)
{
    MvBoneWeightDialog dialog(nullptr, "Select Bone Weights");
    std::vector<MvBoneWeightPair> pairs = MvActorBoneWeights(actor);
    pairs[1].weight = 0.25f;
    dialog.SetBoneWeights(pairs);
    wxGrid& grid = *dialog.GetGrid();
    ASSERT_EQ(grid.GetNumberRows(), 5);
    EXPECT_TRUE(grid.IsReadOnly(0, 0));
    EXPECT_EQ(grid.GetColLabelValue(0), "Bone Name");
    Picture(dialog, "bone-weights");

    toolkit.text = "0.5";
    dialog.OnSetAll();
    // The prompt's "0.5" is not a whole number, so Set All changes nothing and the cell keeps 0.25
    // in its six-decimal form.
    EXPECT_EQ(grid.GetCellValue(1, 1), "0.250000");
    toolkit.text = "1";
    dialog.OnSetAll();
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(grid.GetCellValue(row, 1), "1") << row;
    // Tab while a weight is being edited keeps the typed value.
    dialog.Show();
    MvSettleEvents(5);
    grid.SetGridCursor(3, 1);
    grid.EnableCellEditControl();
    ASSERT_TRUE(grid.IsCellEditControlEnabled());
    wxGridCellEditor* editor = grid.GetCellEditor(3, 1);
    wxTextCtrl* field = wxDynamicCast(editor->GetControl(), wxTextCtrl);
    ASSERT_NE(field, nullptr);
    field->ChangeValue("0.75");
    // GetCellEditor hands out a counted reference, which has to be released here; the grid holds
    // its own.
    editor->DecRef();
    wxNavigationKeyEvent tab;
    tab.SetDirection(true);
    // The handler must close the open editor and store its value before the focus moves, or the
    // typed 0.75 would be lost.
    dialog.OnNavigationKey(tab);
    EXPECT_FALSE(grid.IsCellEditControlEnabled());
    EXPECT_EQ(grid.GetCellValue(3, 1), "0.75");
    grid.SetCellValue(2, 1, "heavy");
    const std::vector<MvBoneWeightPair> read = dialog.GetBoneWeights();
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[0].name, "Root");
    EXPECT_FLOAT_EQ(read[0].weight, 1.0f);
    // Reading turns each cell's text into a number: "heavy" becomes 0, row 3 gives the value kept
    // by Tab, and row 0 still has the 1 from Set All.
    EXPECT_FLOAT_EQ(read[2].weight, 0.0f);
    EXPECT_FLOAT_EQ(read[3].weight, 0.75f);
}

}  // namespace
}  // namespace MvTesting
