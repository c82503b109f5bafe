// The audio view in a real window over a session: espeak-ng speech as a
// spectrogram and as a waveform, the no-audio panels, the current-time line
// moved by repainting two columns of the kept plot, the context menu and
// commands, the change-audio line, zooming, the settings, the options
// dialog's Apply rules, and the pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/fileconf.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/sstream.h>

#include "analysis/audio/MvAudioFile.h"
#include "analysis/audio/testing/MvTestWav.h"
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "console/testing/MvCapturingConsoleView.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvColourMap.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioAudioCache.h"
#include "session/MvStudioSession.h"
#include "session/MvTimeManager.h"
#include "session/MvVMCommandExecutor.h"
#include "session/testing/MvSessionSingletons.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvMenuItem.h"
#include "ui/controls/testing/MvPaintTest.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/audioview/MvAudioWidget.h"
#include "ui/widgets/audioview/MvAudioWidgetOptionsDialog.h"
#include "ui/widgets/framework/MvConfig.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

using namespace KelbruEnt::Mien;

namespace
{

// With the usual 0 .. 2.5 s in view, 800 pixels give 320 pixels a second, so 0.5 s stands at pixel
// 160. The pixel positions expected below depend on this width.
constexpr int kWidth = 800;
constexpr int kHeight = 240;

// Keeps only the texts printed at error level and drops the rest, so a test can count the errors
// one command caused.
class RecordingHost : public MvSessionHost
{
public:
    void Print(MvSessionLevel level, const MvString& text) override
    {
        if (level == CL_Error)
            errors.emplace_back(text.GetData());
    }
    std::vector<std::string> errors;
};

// Speech made once for the whole binary.
const MvTesting::MvSynthesizedSpeech& Speech()
{
    // The function-local static is built at the first call and lives until the program ends. Tests
    // may therefore hold pointers to its samples without owning them.
    static const MvTesting::MvSynthesizedSpeech speech =
        MvTesting::MvSynthesizeSpeech("the quick brown fox jumps over the lazy dog", 0.3, 0.3);
    return speech;
}

void WriteWav(const std::string& path, const std::vector<int16_t>& samples)
{
    // A fatal assertion leaves only the function it stands in: after a failed write the caller
    // still goes on, and the test is marked as failed.
    ASSERT_TRUE(MvWriteTestWav(path, samples));
}

// Builds a complete session with one audio view for each test and takes it down again. Commands go
// to a recording engine, so a test sees the command lines without anything running them, unless it
// installs another executor itself.
class AudioWidgetWindow : public MvPaintTest
{
protected:
    AudioWidgetWindow() : MvPaintTest("Audio view", wxPoint(0, 0), wxSize(kWidth + 40, kHeight + 80)) {}

    void SetUp() override
    {
        MvPaintTest::SetUp();
        // The base class may skip the test. Returning here leaves the session null, which is how
        // TearDown knows that nothing below was started.
        if (IsSkipped())
            return;
        // The order matters: the SDK and the session classes come before the session, and the
        // session gets its mediator and executor and is set in the proxy before the view is built
        // on the same mediator.
        MvSDKStartup(&log, 6);
        MvRegisterSessionClasses();
        MvTimeManager::Startup();
        session = new MvStudioSession(&host);
        session->SetForwarder(&mediator);
        session->SetCommandExecutor(&commands);
        // Nobody is there to answer a question about saving, so it must not be asked.
        session->SetPromptToSave(false);
        MvSessionProxy::SetSession(session);
        MvMenu::InitMenuSystem();
        view = new MvAudioWidget(panel, &mediator);
        view->SetSize(0, 0, kWidth, kHeight);
    }
    void TearDown() override
    {
        // Null after a skipped SetUp: then there is no view to delete and nothing to shut down.
        if (session)
        {
            // Takes things down roughly in the reverse order of SetUp. The view goes first, while
            // the session, the time manager and the audio cache it works with still exist.
            // Deleting it by hand also removes it from its parent's children, so the base class
            // does not delete it a second time.
            view->OnAppShutdown(nullptr);
            delete view;
            MvMenu::ShutdownMenuSystem();
            delete session;
            MvSessionProxy::SetSession(nullptr);
            MvStudioAudioCache::Destroy();
            MvTimeManager::Shutdown();
            MvShutdownSessionSingletons();
            // Runs for each test that was not skipped, also after the one that started an engine
            // and has already destroyed it.
            MvVM::DestroyEngine();
            MvSDKShutdown();
        }
        MvPaintTest::TearDown();
    }

    // "Default"/"talk" with the given audio (none: no audio path), selected;
    // the visible range is the first seconds.
    void SelectAnim(const std::vector<int16_t>* samples, float visibleEnd = 2.5f)
    {
        ASSERT_TRUE(session->NewActor());
        MvAnim anim;
        anim.SetName("talk");
        anim.CreateEditorOnlyData();
        if (samples)
        {
            // The file lies in the test's private folder, so tests running side by side do not
            // overwrite each other's audio.
            const std::string path = folder.File("line.wav");
            WriteWav(path, *samples);
            // The path is set before the animation is added and selected, because selecting it is
            // what makes the view load the audio.
            anim.GetEditorOnlyData()->SetAudioPathFull(MvString(path.c_str()));
        }
        session->GetActor()->AddAnim("Default", anim);
        // The group is selected first, since the animation is then looked up by its name alone.
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
        // Set after the selection, so the test knows exactly which seconds are in view, whatever
        // selecting the animation did to the range. The last argument is the time group.
        ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, visibleEnd, 0));
    }
    void SelectSpeech() { SelectAnim(&Speech().samples); }

    wxImage Render(int width = kWidth, int height = kHeight)
    {
        // Paints straight into an image through PaintTo and waits for no paint event. The size is
        // passed in, so a test can paint at another size than the window has.
        return MvRenderToImage(width, height, [&](wxDC& dc) { view->PaintTo(dc, wxSize(width, height)); });
    }
    void ExpectPicture(const wxImage& picture, const char* name)
    {
        // A picture that does not match is a non-fatal failure, so a test with several pictures
        // still compares the later ones.
        const MvScreenshotResult result =
            MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, name, MV_FAILURE_FOLDER, {24, 0.01});
        EXPECT_TRUE(result.matches) << result.message;
    }
    void Command(int id)
    {
        // ProcessEvent handles the command before it returns, so the result can be checked on the
        // next line. A menu event the view does not handle travels on to its parent, as in a real
        // window.
        wxCommandEvent event(wxEVT_MENU, id);
        view->GetEventHandler()->ProcessEvent(event);
    }

    MvTesting::MvPrivateTempDir folder;
    MvTesting::MvCaptureListener log;
    // The session and the view are given the addresses of the host, the mediator and the recording
    // engine. These are members, so they are destroyed only after TearDown has deleted both users.
    RecordingHost host;
    MvWidgetMediator mediator;
    MvRecordingCommandEngine commands;
    // Stays null when SetUp returned early; TearDown tests this pointer.
    MvStudioSession* session = nullptr;
    MvAudioWidget* view = nullptr;
};

TEST_F(AudioWidgetWindow, SpeechAsASpectrogramWithTheCurrentTime)
{
    SelectSpeech();
    ASSERT_GE(view->GetAudioId(), 0);
    // The speech has 16000 samples a second, so 40000 samples would last 2.5 s.
    EXPECT_NEAR(view->GetAudioDuration(), Speech().samples.size() / 16000.0, 1e-4);
    // Fetched before anything is painted: the spectrogram has to come from the selection, not from
    // the first paint.
    const MvSpectrogramData* spectrogram = MvStudioAudioCache::Get()->GetSpectrogram(view->GetAudioId());
    ASSERT_NE(spectrogram, nullptr) << "computed when the animation became current, kept in the cache";
    // One row for each full hop of 256 samples, the remainder dropped: 40000 samples would give
    // 156 rows. The 256 columns are half the default window of 512 samples.
    EXPECT_EQ(spectrogram->GetRows(), Speech().samples.size() / 256);
    EXPECT_EQ(spectrogram->GetColumns(), 256u);
    EXPECT_GT(view->GetMaxEnergy(), 0.0);
    // At 1.0 s the line stands at pixel 320 of 800, so the reference picture contains it.
    MvSessionProxy::SetCurrentTime(1.0f, false);
    ExpectPicture(Render(), "spectrogram");
}

TEST_F(AudioWidgetWindow, SpeechAsAWaveform)
{
    SelectSpeech();
    // The view starts with plot type 1, the spectrogram, so the waveform has to be asked for. The
    // command changes the setting that painting reads.
    Command(MvAudioWidget::ID_WaveformPlot);
    EXPECT_EQ(view->GetSettings().GetPlotType(), 0);
    MvSessionProxy::SetCurrentTime(1.0f, false);
    ExpectPicture(Render(), "waveform");
}

TEST_F(AudioWidgetWindow, NoAudioShowsTheLoadIconWithTheExplanation)
{
    SelectAnim(nullptr);
    // The id -1 stands for no audio at all. It differs from an id the cache does not know, which
    // is tested further down.
    EXPECT_EQ(view->GetAudioId(), -1);
    EXPECT_FALSE(view->ShowsAudio());
    ExpectPicture(Render(), "no-audio");
}

TEST_F(AudioWidgetWindow, UnreadableAudioShowsTheLoadIconWithTheExplanation)
{
    // Built by hand, because SelectAnim would write a readable file.
    ASSERT_TRUE(session->NewActor());
    const std::string path = folder.File("broken.wav");
    {
        // The inner block closes the stream, so the bytes are in the file before the selection
        // makes the view open it.
        std::ofstream broken(path, std::ios::binary);
        broken << "RIFF this is not audio at all";
    }
    MvAnim anim;
    anim.SetName("talk");
    anim.CreateEditorOnlyData();
    anim.GetEditorOnlyData()->SetAudioPathFull(MvString(path.c_str()));
    session->GetActor()->AddAnim("Default", anim);
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    // A file that cannot be read ends in the same state as a missing path: id -1 and no audio
    // shown.
    EXPECT_EQ(view->GetAudioId(), -1);
    EXPECT_FALSE(view->ShowsAudio());
    const wxImage unreadable = Render();
    const wxImage none = [&] {
        view->OnAnimChanged(nullptr, MvName("Default"), session->GetSelectedAnim());
        return Render();
    }();
    EXPECT_EQ(MvCompareScreenshot(unreadable, MV_REFERENCE_FOLDER, "no-audio", MV_FAILURE_FOLDER, {24, 0.01}).matches,
              true)
        << "the same panel as for no audio at all";
    EXPECT_TRUE(none.IsOk());
}

TEST_F(AudioWidgetWindow, AudioGoneFromTheCacheShowsTheIconWithoutText)
{
    MvAnim anim;
    anim.SetName("talk");
    anim.CreateEditorOnlyData();
    // The id is set directly and nothing was loaded under it, so the cache has no entry for it.
    // The view keeps the id but shows no audio, and this state has its own picture without the
    // explanation.
    anim.GetEditorOnlyData()->SetAudioId(4711);
    view->OnAnimChanged(nullptr, MvName("Default"), &anim);
    EXPECT_EQ(view->GetAudioId(), 4711);
    EXPECT_FALSE(view->ShowsAudio());
    ExpectPicture(Render(), "no-audio-without-text");
    // The animation is a local that was handed to the view directly, so the view is taken off it
    // before it goes out of scope.
    view->OnAnimChanged(nullptr, MvName(), nullptr);
}

TEST_F(AudioWidgetWindow, WithoutAnAnimationThePanelIsEmpty)
{
    const wxImage picture = Render(64, 64);
    const wxColour base = MvPaletteColour(MvPaletteEntry::BaseColour1);
    // Looks at every ninth pixel each way, 0 to 63, which makes 64 points including the corners.
    // The fatal assertion stops at the first wrong one instead of reporting the whole grid.
    for (int y = 0; y < 64; y += 9)
        for (int x = 0; x < 64; x += 9)
            ASSERT_EQ(wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)), base);
}

TEST_F(AudioWidgetWindow, TheTimeLineMovesByRepaintingTwoColumnsOfTheKeptPlot)
{
    SelectSpeech();
    MvSessionProxy::SetCurrentTime(0.5f, false);
    const int first = view->GetTimeMarker().GetX();
    EXPECT_EQ(first, 160) << "0.5 s of 2.5 s over 800 pixels";
    const wxImage before = Render();
    // Read after the first paint, so that drawing the plot once is already counted and any
    // increase later means it was drawn again.
    const int renders = view->GetPlotRenderCount();
    MvSessionProxy::SetCurrentTime(1.5f, false);
    const int second = view->GetTimeMarker().GetX();
    // 1.5 s x 320 pixels a second.
    EXPECT_EQ(second, 480);
    const wxImage after = Render();
    EXPECT_EQ(view->GetPlotRenderCount(), renders) << "the plot is kept, not drawn again";
    int changedElsewhere = 0;
    int changedAtFirst = 0;
    int changedAtSecond = 0;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
        {
            // The conditional below picks the counter by column: the old line's, the new line's or
            // the one for all other columns, which must stay at 0.
            const bool changed = after.GetRed(x, y) != before.GetRed(x, y) || after.GetGreen(x, y) != before.GetGreen(x, y);
            (x == first ? changedAtFirst : x == second ? changedAtSecond : changedElsewhere) += changed ? 1 : 0;
        }
    EXPECT_EQ(changedElsewhere, 0) << "only the two columns changed";
    // More than 60 of the 240 pixels are enough, here and for the new line; the line need not
    // differ from the plot in every row.
    EXPECT_GT(changedAtFirst, kHeight / 4) << "the old line is gone";
    EXPECT_GT(changedAtSecond, kHeight / 4) << "the new line is drawn";
    // A time far outside the range repaints nothing and draws no line.
    MvSessionProxy::SetCurrentTime(5000.0f, false);
    // At 320 pixels a second this line would stand at pixel 1,600,000. The check is that painting
    // copes with such a position.
    EXPECT_TRUE(Render().IsOk());
}

TEST_F(AudioWidgetWindow, TheContextMenuFollowsThePlotTypeAndTheAnimation)
{
    // The same menu is filled again in each pass. Since the labels must match the whole list each
    // time, filling has to replace the old items rather than add to them.
    MvMenu menu;
    struct Row
    {
        int plotType;
        bool spectralChecked;
        bool waveformChecked;
    };
    SelectSpeech();
    // Type 2 is neither of the two plots the menu offers, so neither item may be checked.
    for (const Row row : {Row{1, true, false}, Row{0, false, true}, Row{2, false, false}})
    {
        view->GetSettings().SetPlotType(row.plotType);
        view->FillContextMenu(menu);
        std::vector<std::string> labels;
        // A separator becomes "-", and an accelerator follows its label after a tab, so one
        // comparison covers order, labels and keys.
        for (const MvMenuItem* item : menu.GetItems())
            labels.push_back(item->IsSeparator() ? "-" : item->GetLabel().ToStdString() +
                                                             (item->GetAccelerator().empty() ? "" : "\t" + item->GetAccelerator().ToStdString()));
        EXPECT_EQ(labels, (std::vector<std::string>{"Load Audio...", "-", "Spectral Plot\tCtrl+T",
                                                    "Waveform Plot\tCtrl+T"}));
        EXPECT_EQ(menu.FindItem(MvAudioWidget::ID_SpectralPlot)->IsChecked(), row.spectralChecked) << row.plotType;
        EXPECT_EQ(menu.FindItem(MvAudioWidget::ID_WaveformPlot)->IsChecked(), row.waveformChecked) << row.plotType;
        EXPECT_TRUE(menu.FindItem(MvAudioWidget::ID_LoadAudio)->IsEnabled());
    }
    view->OnAnimChanged(nullptr, MvName(), nullptr);
    view->FillContextMenu(menu);
    // The item stays in the menu without an animation and is only disabled; FindItem still has to
    // find it.
    EXPECT_FALSE(menu.FindItem(MvAudioWidget::ID_LoadAudio)->IsEnabled()) << "no animation";
}

TEST_F(AudioWidgetWindow, CtrlTTogglesOnlyTheTwoPlotTypes)
{
    struct Row
    {
        int before;
        int after;
    };
    // The toggle swaps 0 and 1 and leaves any other type, here 2, as it is.
    for (const Row row : {Row{1, 0}, Row{0, 1}, Row{2, 2}})
    {
        view->GetSettings().SetPlotType(row.before);
        Command(MvAudioWidget::ID_TogglePlotType);
        EXPECT_EQ(view->GetSettings().GetPlotType(), row.after) << row.before;
    }
    // The loop ended with type 2, which the toggle cannot leave. The direct command sets type 1
    // from there.
    Command(MvAudioWidget::ID_SpectralPlot);
    EXPECT_EQ(view->GetSettings().GetPlotType(), 1);
}

TEST_F(AudioWidgetWindow, TheViewKeepsItsOwnCommandsAndSpaceTravelsUpToTheMainWindow)
{
    std::vector<int> reached;
    // The handler sits on the view's parent and sees only what the view lets through. Of the
    // commands sent, ID_PlayToggle alone may arrive.
    panel->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { reached.push_back(event.GetId()); });
    // No animation is selected, so the view has to keep ID_ShowWholeExtent and ID_PlayOnce to
    // itself even when they have nothing to work on.
    for (int id : {MvAudioWidget::ID_TogglePlotType, MvAudioWidget::ID_SpectralPlot, MvAudioWidget::ID_WaveformPlot,
                   MvAudioWidget::ID_ShowWholeExtent, MvAudioWidget::ID_PlayOnce, MvAudioWidget::ID_PlayToggle})
        Command(id);
    EXPECT_EQ(reached, (std::vector<int>{MvAudioWidget::ID_PlayToggle}));
}

TEST_F(AudioWidgetWindow, CtrlRShowsTheWholeExtentOnlyWithAnAnimation)
{
    Command(MvAudioWidget::ID_ShowWholeExtent);  // nothing to show, nothing happens
    SelectSpeech();
    // The selection left 0 .. 2.5 s in view; the command replaces this with 0 .. the audio's
    // length.
    Command(MvAudioWidget::ID_ShowWholeExtent);
    float min = 0.0f;
    float max = 0.0f;
    MvTimeManager::GetTimeRange(min, max, 0);
    EXPECT_FLOAT_EQ(min, 0.0f);
    EXPECT_FLOAT_EQ(max, view->GetAudioDuration());
}

TEST_F(AudioWidgetWindow, AWheelStepAtTheLeftEdgeZoomsInToTwoThirds)
{
    SelectAnim(&Speech().samples, 1.0f);
    // The point at pixel 0 keeps its time, so 0 .. 1 s divided by 1.5 becomes 0 .. 0.667 s. Here
    // the last argument 2 zooms in and 1, below, zooms out.
    view->ZoomAroundPoint(wxPoint(0, 10), 1.5f, 2);
    float min = 0.0f;
    float max = 0.0f;
    MvTimeManager::GetTimeRange(min, max, 0);
    EXPECT_FLOAT_EQ(min, 0.0f);
    EXPECT_NEAR(max, 2.0f / 3.0f, 1e-6);
    view->ZoomAroundPoint(wxPoint(400, 10), 1.5f, 1);
    MvTimeManager::GetTimeRange(min, max, 0);
    // 0.667 s x 1.5 is 1 s again. Only the length is compared, because zooming around the middle
    // of the view may also move the start.
    EXPECT_NEAR(max - min, 1.0f, 1e-6);
}

// Runs the command with a chosen path in place of the file dialog. An empty path, as after a
// cancelled choice, does nothing. A path with a space or with valid UTF-8 goes into the quoted
// argument unchanged. A lone 0xE9 byte is not UTF-8, and a quote would end the argument early, so
// both give one error and no command.
TEST_F(AudioWidgetWindow, LoadAudioIssuesTheChangeAudioCommandOrAnError)
{
    SelectAnim(nullptr);
    struct Row
    {
        std::string path;
        std::string line;  // empty: no command
        bool error;
    };
    // None of these files has to exist: the recording engine only keeps the line, and nothing is
    // loaded.
    const Row rows[] = {
        {"", "", false},
        {"/speech/new line.wav",
         "anim -group \"Default\" -name \"talk\" -changeaudio -newaudio \"/speech/new line.wav\" -tryupdateall", false},
        {"/speech/\xC3\xA9t\xC3\xA9.wav",
         "anim -group \"Default\" -name \"talk\" -changeaudio -newaudio \"/speech/\xC3\xA9t\xC3\xA9.wav\" -tryupdateall",
         false},
        {"/speech/\xE9t\xE9.wav", "", true},
        {"/speech/a\"b.wav", "", true},
    };
    for (const Row& row : rows)
    {
        // Emptied in each pass, so that the counts below belong to this row alone.
        commands.lines.clear();
        host.errors.clear();
        view->SetAudioFileSelector([&row] { return row.path; });
        Command(MvAudioWidget::ID_LoadAudio);
        EXPECT_EQ(commands.lines, row.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.line})
            << row.path;
        EXPECT_EQ(host.errors.size(), row.error ? 1u : 0u) << row.path;
    }
    // An animation without editor data gets nothing.
    MvAnim bare;
    view->OnAnimChanged(nullptr, MvName("Default"), &bare);
    commands.lines.clear();
    // The path itself is acceptable, so a missing command can only come from the missing editor
    // data.
    view->SetAudioFileSelector([] { return std::string("/speech/a.wav"); });
    view->LoadAudio();
    EXPECT_TRUE(commands.lines.empty());
    view->OnAnimChanged(nullptr, MvName(), nullptr);
}

// Takes the same command through the real engine: the view issues the line, the engine runs it,
// the animation gets its path, and the notification makes the view load the file.
TEST_F(AudioWidgetWindow, LoadAudioThroughTheCommandEngineGivesTheAnimationItsAudio)
{
    MvRegisterStudioCommandClasses();
    MvTesting::MvCapturingConsoleView console;
    MvConsole::Open(MvString("/nonexistent-console-dir/"), MvString("log"), &console);
    // The studio command hooks are set before the engine starts, and the console is already open
    // by then.
    MvVM::SetHooks(new MvStudioCommandHooks);
    MvVM::Startup();
    MvVMCommandExecutor engine;
    // Replaces the fixture's recording engine, which would keep the line without running it.
    session->SetCommandExecutor(&engine);
    SelectAnim(nullptr);
    ASSERT_FALSE(view->ShowsAudio());

    // The name holds two letters outside ASCII in UTF-8. The path has to pass through the quoted
    // command, the animation and the opening of the file byte for byte.
    const std::string path = folder.File("gr\xC3\xBC\xC3\x9F.wav");
    WriteWav(path, Speech().samples);
    view->SetAudioFileSelector([&path] { return path; });
    Command(MvAudioWidget::ID_LoadAudio);
    MvAnim* anim = session->GetSelectedAnim();
    ASSERT_NE(anim, nullptr);
    EXPECT_STREQ(anim->GetEditorOnlyData()->GetAudioPathFull().GetData(), path.c_str());
    EXPECT_TRUE(view->ShowsAudio()) << "the command's notification brought the new audio to the view";
    EXPECT_NEAR(view->GetAudioDuration(), Speech().samples.size() / 16000.0, 1e-4);

    // The executor and the console view are locals. The session gets the fixture's engine back
    // before the virtual machine stops, and the console is closed before its view goes out of
    // scope.
    session->SetCommandExecutor(&commands);
    MvVM::Shutdown();
    MvVM::DestroyEngine();
    MvConsole::Close();
}

TEST_F(AudioWidgetWindow, SettingsAreReadWithoutRecomputingAndRebuildTheColours)
{
    SelectSpeech();
    // Kept as a pointer on purpose: the same address after reading the settings shows that the
    // cache entry was not replaced.
    const MvSpectrogramData* computed = MvStudioAudioCache::Get()->GetSpectrogram(view->GetAudioId());
    // Each value lies outside its range. Reading has to turn them into a window of 512 samples,
    // gamma 0 and a zoom factor of 1.01; a factor of 1 or less would not zoom in.
    wxStringInputStream stream("[AudioWidget]\nWindowLength=0\nColorGamma=-1\nMouseWheelZoomFactor=0\n");
    wxFileConfig file(stream);
    MvConfig config(file);
    view->OnSerializeConfig(nullptr, &config, true);
    EXPECT_EQ(view->GetSettings().GetWindowLength(), 512);
    EXPECT_DOUBLE_EQ(view->GetSettings().GetGamma(), 0.0);
    EXPECT_FLOAT_EQ(view->GetSettings().GetZoomFactor(), 1.01f);
    // With gamma 0 even entry 0 is full, as 0 to the power 0 counts as 1, and 1 x 255 is 255.
    EXPECT_EQ(view->GetColourTable().GetGamma(0), 255) << "the table follows gamma 0";
    EXPECT_EQ(MvStudioAudioCache::Get()->GetSpectrogram(view->GetAudioId()), computed);

    // Empty names and style 0 keep this configuration in memory, so the test neither reads nor
    // writes a user's settings file.
    wxFileConfig out(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, 0);
    MvConfig written(out);
    view->OnSerializeConfig(nullptr, &written, false);
    // The exponent is stored, not the length: 9 stands for 2^9 = 512 samples.
    EXPECT_EQ(out.ReadLong("/AudioWidget/WindowLength", -1), 9);
    EXPECT_EQ(out.ReadLong("/AudioWidget/AudioPlotType", -1), 1);
}

TEST_F(AudioWidgetWindow, AudioShorterThanOneHopPaintsTheLowColour)
{
    // 100 samples are less than one hop of 256, so the spectrogram has 100 / 256 = 0 rows. The
    // audio still counts as shown, and painting must not read a row.
    const std::vector<int16_t> blip(100, 12000);
    SelectAnim(&blip, 1.0f);
    ASSERT_TRUE(view->ShowsAudio());
    ASSERT_EQ(MvStudioAudioCache::Get()->GetSpectrogram(view->GetAudioId())->GetRows(), 0u);
    const wxImage picture = Render(200, 150);
    // A point well inside the plot, away from the label column at the left and from the time
    // labels at the upper or lower edge.
    EXPECT_EQ(picture.GetRed(150, 100), 0);
    EXPECT_EQ(picture.GetBlue(150, 100), 0);
}

TEST_F(AudioWidgetWindow, ASpectrogramKeptFromAnotherWindowIsReadByItsOwnBins)
{
    SelectSpeech();
    // Changes only the setting and leaves the cached spectrogram alone. Painting has to take the
    // number of bins from the data: 4096 samples would mean 2048 bins, far past the 256 that
    // exist.
    view->SetWindowLengthExponent(12);  // 4096: the cached one has 256 bins
    // Without this a kept plot could be used again, and the new setting would not be tried.
    view->InvalidatePlot();
    const wxImage picture = Render(300, 100);
    EXPECT_TRUE(picture.IsOk());
    // The other direction: a setting much smaller than the window the cached data was made with.
    view->SetWindowLengthExponent(4);
    view->InvalidatePlot();
    EXPECT_TRUE(Render(300, 100).IsOk());
}

TEST_F(AudioWidgetWindow, LowViewsAndHiddenPagesStillPaint)
{
    SelectSpeech();
    // Small heights leave little or no room for labels, down to a single row of pixels.
    for (int height : {100, 40, 1})
        EXPECT_TRUE(Render(300, height).IsOk()) << height;
    view->Hide();
    // Size and time range change while the view is hidden, so the first paint afterwards must not
    // rely on a plot kept from before.
    view->SetSize(0, 0, 500, 120);
    ASSERT_TRUE(MvTimeManager::SetTimeRange(0.5f, 1.5f, 0));
    view->Show();
    EXPECT_TRUE(Render(500, 120).IsOk());
}

TEST_F(AudioWidgetWindow, TheViewLeavesTimeGroupZeroWhenDestroyed)
{
    SelectSpeech();
    EXPECT_FLOAT_EQ(MvTimeManager::GetMaximumTime(0), view->GetAudioDuration());
    // The pointer is set to a new view at once, because TearDown calls and deletes whatever it
    // holds.
    delete view;
    view = new MvAudioWidget(panel, &mediator);
    // Only the new view (with no audio yet) is asked.
    EXPECT_FLOAT_EQ(MvTimeManager::GetMaximumTime(0), 0.0f);
    // Would fail here if the time group still called the deleted view.
    EXPECT_TRUE(MvTimeManager::SetTimeRange(0.0f, 2.0f, 0));
}

// Adds the options dialog to the fixture. The dialog is driven by events sent by hand, without a
// modal loop.
class AudioOptionsDialog : public AudioWidgetWindow
{
protected:
    std::unique_ptr<MvAudioWidgetOptionsDialog> Open()
    {
        // The caller owns the dialog. As a local of the test it is gone before TearDown deletes
        // the view it was opened on.
        return std::make_unique<MvAudioWidgetOptionsDialog>(view, MvAudioWidget::kOptionsDialogId,
                                                            "Audio View Options", wxDefaultPosition,
                                                            wxSize(400, 300), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    }
    template <typename T>
    T* Control(wxWindow& dialog, int id)
    {
        // FindWindow also searches the notebook pages. A control of another type gives null, so a
        // wrong id or type shows at the first use.
        return dynamic_cast<T*>(dialog.FindWindow(id));
    }
    void Click(wxWindow& dialog, int id)
    {
        // Sent to the button itself and from there up to the dialog. The event is delivered even
        // when the button is disabled, so a test that cares about this has to check IsEnabled.
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialog.FindWindow(id));
        dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    }
    void Changed(wxWindow& dialog, wxEventType type, int id)
    {
        // Setting a control's value from code sends no event in wxWidgets. This plays the user's
        // part and lets the dialog notice the change.
        wxCommandEvent event(type, id);
        event.SetEventObject(dialog.FindWindow(id));
        dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(AudioOptionsDialog, ShowsTheViewsValues)
{
    view->GetSettings().SetGamma(1.95);
    view->GetSettings().SetWindowLengthExponent(11);
    const auto dialog = Open();
    EXPECT_EQ(dialog->GetId(), 10005);
    EXPECT_EQ(dialog->GetTitle(), "Audio View Options");
    // The slider holds gamma x -100, so 1.95 becomes -195. The zoom slider holds the factor x 100,
    // so the default 1.5 becomes 150, and exponent 11 is shown as 2^11 = 2048.
    EXPECT_EQ(Control<wxSlider>(*dialog, MvAudioWidgetOptionsDialog::ID_GammaSlider)->GetValue(), -195);
    EXPECT_EQ(Control<wxSlider>(*dialog, MvAudioWidgetOptionsDialog::ID_ZoomSlider)->GetValue(), 150);
    EXPECT_EQ(Control<wxChoice>(*dialog, MvAudioWidgetOptionsDialog::ID_WindowLengthChoice)->GetStringSelection(),
              "2048");
    EXPECT_EQ(Control<wxChoice>(*dialog, MvAudioWidgetOptionsDialog::ID_WindowFunctionChoice)->GetStringSelection(),
              "WT_Blackman");
    EXPECT_FALSE(dialog->GetApplyButton()->IsEnabled());
}

TEST_F(AudioOptionsDialog, ApplyRecomputesOnlyForTheWindowAndRebuildsOnlyForTheColours)
{
    SelectSpeech();
    const int id = view->GetAudioId();
    const auto dialog = Open();

    // The window function: a new spectrogram, the same colours.
    const MvSpectrogramData* before = MvStudioAudioCache::Get()->GetSpectrogram(id);
    // The number is copied, because the recomputation may replace the spectrogram the pointer
    // leads to.
    const double energyBefore = before->GetMaxEnergy();
    Control<wxChoice>(*dialog, MvAudioWidgetOptionsDialog::ID_WindowFunctionChoice)->SetSelection(5);
    Changed(*dialog, wxEVT_CHOICE, MvAudioWidgetOptionsDialog::ID_WindowFunctionChoice);
    EXPECT_TRUE(dialog->GetApplyButton()->IsEnabled());
    // Remembered before Apply, to show that changing the window function leaves the colour table
    // alone.
    const int gammaEntry = view->GetColourTable().GetGamma(100);
    Click(*dialog, MvAudioWidgetOptionsDialog::ID_Apply);
    EXPECT_FALSE(dialog->GetApplyButton()->IsEnabled());
    EXPECT_EQ(view->GetSettings().GetWindowFunction(), 5);
    EXPECT_NE(MvStudioAudioCache::Get()->GetSpectrogram(id)->GetMaxEnergy(), energyBefore)
        << "the rectangle window gives other energies";
    EXPECT_EQ(view->GetColourTable().GetGamma(100), gammaEntry);

    // The gamma: new colours, the same spectrogram.
    const MvSpectrogramData* kept = MvStudioAudioCache::Get()->GetSpectrogram(id);
    // -100 stands for gamma 1, which makes the table linear: entry 100 is 100.
    Control<wxSlider>(*dialog, MvAudioWidgetOptionsDialog::ID_GammaSlider)->SetValue(-100);
    Changed(*dialog, wxEVT_SLIDER, MvAudioWidgetOptionsDialog::ID_GammaSlider);
    Click(*dialog, MvAudioWidgetOptionsDialog::ID_Apply);
    EXPECT_DOUBLE_EQ(view->GetSettings().GetGamma(), 1.0);
    EXPECT_EQ(view->GetColourTable().GetGamma(100), 100);
    // The same address means that a change of colours alone did not compute a new spectrogram.
    EXPECT_EQ(MvStudioAudioCache::Get()->GetSpectrogram(id), kept);

    // The window length: 1024 samples, 512 bins.
    Control<wxChoice>(*dialog, MvAudioWidgetOptionsDialog::ID_WindowLengthChoice)->SetSelection(6);
    Click(*dialog, MvAudioWidgetOptionsDialog::ID_Apply);
    EXPECT_EQ(view->GetSettings().GetWindowLength(), 1024);
    EXPECT_EQ(MvStudioAudioCache::Get()->GetSpectrogram(id)->GetColumns(), 512u);
}

TEST_F(AudioOptionsDialog, RestoreDefaultsTouchesOnlyTheDialog)
{
    // Values other than the defaults, 2^13 = 8192 samples and gamma 4, so that writing the
    // defaults back to the view would show.
    view->GetSettings().SetWindowLengthExponent(13);
    view->GetSettings().SetGamma(4.0);
    const auto dialog = Open();
    Click(*dialog, MvAudioWidgetOptionsDialog::ID_RestoreDefaults);
    EXPECT_TRUE(dialog->GetApplyButton()->IsEnabled());
    EXPECT_EQ(Control<wxSlider>(*dialog, MvAudioWidgetOptionsDialog::ID_GammaSlider)->GetValue(), -195);
    // Entry 5 is the default of 512 samples, and -195 above is the default gamma of 1.95.
    EXPECT_EQ(Control<wxChoice>(*dialog, MvAudioWidgetOptionsDialog::ID_WindowLengthChoice)->GetSelection(), 5);
    EXPECT_EQ(view->GetSettings().GetWindowLength(), 8192) << "cancelled: the view keeps its values";
    EXPECT_DOUBLE_EQ(view->GetSettings().GetGamma(), 4.0);
}

TEST_F(AudioOptionsDialog, APickedColourNeedsApplyAndACancelledPickStillKeepsTheCustomColours)
{
    // The custom colours belong to the colour map and not to the dialog, so they are written
    // without Apply.
    MvRgbaColour* custom = MvColourMap::GetCustomColours();
    ASSERT_NE(custom, nullptr);
    const auto dialog = Open();
    struct Row
    {
        int answer;
        wxColour chosen;
        MvColour expected;  // the high energy colour afterwards
    };
    // The cancelled pick offers red, but the dialog keeps the colour it had. The confirmed one is
    // taken over.
    const Row rows[] = {
        {wxID_CANCEL, wxColour(255, 0, 0), MvColour(uint8_t(246), uint8_t(250), uint8_t(254))},
        {wxID_OK, wxColour(0, 200, 40), MvColour(uint8_t(0), uint8_t(200), uint8_t(40))},
    };
    auto* list = Control<wxListBox>(*dialog, MvAudioWidgetOptionsDialog::ID_SpectralColourList);
    // Entry 1 of the list is the high energy colour, the one checked below.
    list->SetSelection(1);
    Changed(*dialog, wxEVT_LISTBOX, MvAudioWidgetOptionsDialog::ID_SpectralColourList);
    int index = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.answer);
        // Disabled by hand in each pass, so that finding it enabled afterwards is the work of this
        // pick, the cancelled one included.
        dialog->GetApplyButton()->Disable();
        // Replaces the system's colour dialog. It runs inside Click, while the row and the index
        // it refers to are still those of this pass.
        dialog->SetColourPicker([&](wxWindow*, wxColourData& data) {
            EXPECT_TRUE(data.GetChooseFull());
            data.SetColour(row.chosen);
            // Each pass writes its own slot with its own blue, 30 and then 31, so a value left by
            // the first pass cannot satisfy the second.
            data.SetCustomColour(index, wxColour(10, 20, 30 + index));
            return row.answer;
        });
        Click(*dialog, MvAudioWidgetOptionsDialog::ID_ChangeSpectralColour);
        EXPECT_TRUE(dialog->GetApplyButton()->IsEnabled());
        EXPECT_EQ(dialog->GetValues().colours[size_t(MvAudioViewColour::HighEnergy)], row.expected);
        EXPECT_EQ(custom[index], MvRgbaColour(10, 20, uint8_t(30 + index)));
        ++index;
    }
    EXPECT_EQ(view->GetSettings().GetColour(MvAudioViewColour::HighEnergy),
              MvColour(uint8_t(246), uint8_t(250), uint8_t(254)))
        << "not before Apply";
    Click(*dialog, MvAudioWidgetOptionsDialog::ID_Apply);
    EXPECT_EQ(view->GetSettings().GetColour(MvAudioViewColour::HighEnergy), rows[1].expected);

    // Without a selection nothing is picked, but Apply is enabled.
    dialog->GetApplyButton()->Disable();
    bool asked = false;
    dialog->SetColourPicker([&](wxWindow*, wxColourData&) {
        asked = true;
        return wxID_OK;
    });
    // The list of waveform colours was never given a selection, so the picker must not be called.
    Click(*dialog, MvAudioWidgetOptionsDialog::ID_ChangeWaveformColour);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(dialog->GetApplyButton()->IsEnabled());
}

TEST_F(AudioOptionsDialog, IsKnownToTheToolkitByName)
{
    EXPECT_EQ(wxString(wxClassInfo::FindClass("MvAudioWidgetOptionsDialog")->GetBaseClassName1()), "wxDialog");
    EXPECT_EQ(wxString(wxClassInfo::FindClass("MvAudioWidget")->GetBaseClassName1()), "wxWindow");
    // Not dynamic means that the class information cannot create an object by name. The dialog can
    // be created that way, as the next lines show.
    EXPECT_FALSE(wxClassInfo::FindClass("MvAudioWidget")->IsDynamic()) << "a view needs its parent";
    std::unique_ptr<wxObject> empty(wxClassInfo::FindClass("MvAudioWidgetOptionsDialog")->CreateObject());
    EXPECT_NE(dynamic_cast<MvAudioWidgetOptionsDialog*>(empty.get()), nullptr);
}

TEST_F(AudioOptionsDialog, MatchesItsPicture)
{
    const auto dialog = Open();
    // The capture reads a window that is on screen, so the dialog has to be shown, though not
    // modally.
    dialog->Show();
    ExpectPicture(MvCaptureShownWindow(*dialog), "options-dialog");
    for (wxWindow* child : dialog->GetChildren())
        if (auto* notebook = dynamic_cast<wxNotebook*>(child))
        {
            EXPECT_EQ(notebook->GetPageText(1), "Waveform");
            // Brings the third page to the front; it is the one the second picture shows.
            notebook->SetSelection(2);
        }
    ExpectPicture(MvCaptureShownWindow(*dialog), "options-dialog-spectral");
    dialog->Hide();
}

}  // namespace
