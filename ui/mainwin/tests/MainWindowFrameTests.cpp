// The main window on a display: the frame built from the pane table, its
// geometry, menus and tool row, the banner, the update-UI and view
// commands, placement, the close order, and its pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/display.h>

#include "app/MvMessageBox.h"
#include "app/MvProductInfo.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioOptions.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "app/tests/MvTempFolder.h"
#include "console/MvConsole.h"
#include "console/MvMessageBoxStyle.h"
#include "console/MvVM.h"
#include "python/MvPython.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvSessionProxy.h"
#include "session/testing/MvSessionSingletons.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvDropButton.h"
#include "ui/controls/MvMenubar.h"
#include "ui/controls/MvNotebook.h"
#include "ui/controls/MvPopupMenu.h"
#include "ui/controls/MvSplitterWindow.h"
#include "ui/controls/MvThemedButtonWindow.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/mainwin/MvEmptyViewPane.h"
#include "ui/mainwin/MvMainWindowCommandIds.h"
#include "ui/mainwin/MvStudioMainWin.h"
#include "ui/widgets/recentfiles/MvMRUListManager.h"

using namespace KelbruEnt::Mien;

namespace {

// The studio log is UTF-16LE; the banner is ASCII.
std::string ReadLog(const std::string& path)
{
    // The loop starts at 2 to pass the two bytes where a UTF-16 file keeps its byte order mark. It
    // then takes the low byte of each pair: 4D 00 6F 00 gives "Mo". A pair with a high byte other
    // than zero becomes '?', and an empty file gives an empty string.
    const std::string bytes = MvTesting::MvTempFolder::Read(path);
    std::string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += bytes[i + 1] == 0 ? bytes[i] : '?';
    return text;
}

// One frame for the whole suite, as in the program: the interpreter, and
// wxPython in it, start once per process. The tests run in their order;
// the last one closes the frame.
class MainWindowFrame : public ::testing::Test
{
protected:
    // When the toolkit cannot start, this returns before anything is created. `frame` and
    // `documents` then stay null, which makes SetUp skip the tests and the teardown return at
    // once.
    static void SetUpTestSuite()
    {
        if (!MvStartGuiToolkit())
            return;
        // The command line state is global to the process, so a copy is kept and TearDownTestSuite
        // puts it back for suites that run later.
        saved = MvStudioApp::GetCommandLineState();
        MvCommandLineState& state = MvStudioApp::GetCommandLineState();
        state.commandLineMode = false;
        state.batchMode = false;
        state.safeMode = false;
        state.renderSystem = "null";
        // Options start from their defaults, so values that an earlier suite in the same process
        // left behind do not reach the frame.
        MvStudioOptions::Values() = MvStudioOptionValues();
        log = new MvTesting::MvCaptureListener();
        documents = new MvTesting::MvTempFolder();
        // The listener must exist before the SDK starts and the folder before InitRun, since each
        // is handed over in these calls. The frame comes after both.
        MvSDKStartup(log, 2);
        MvStudioApp::InitRun(MV_TEST_APP_DIR, documents->Path());
        MvStudioApp::CreateUserFolders();
        frame = new MvStudioMainWin(nullptr, wxID_ANY, wxDefaultPosition, wxSize(1024, 768));
        frame->Show();
        frame->OnShown();
        // Events queued by building and showing the frame are run here, so the first test meets a
        // settled window.
        MvSettleEvents();
        logPath = MvConsole::Instance()->GetLogFilePath().GetData();
    }
    static void TearDownTestSuite()
    {
        // `documents` is set only past the toolkit check, so it tells whether there is anything to
        // take down. `frame` cannot tell that, because the last test clears it.
        if (!documents)
            return;
        // Reached with a frame only if the closing test did not get to its end. The forced close
        // cannot be vetoed, so a modified actor cannot keep the window open.
        if (frame)
            frame->Close(true);
        frame = nullptr;
        // Work the closed frame has put off runs here, while the session singletons and the SDK
        // still exist.
        MvSettleEvents();
        MvShutdownSessionSingletons();
        MvSDKShutdown();
        MvStudioOptions::Values() = MvStudioOptionValues();
        MvStudioApp::GetCommandLineState() = saved;
        // The folder and the listener go last: the SDK was started with the listener, so it has to
        // be shut down before the listener is deleted.
        delete documents;
        documents = nullptr;
        delete log;
        log = nullptr;
    }
    void SetUp() override
    {
        if (!frame)
            GTEST_SKIP() << "no display, or the frame is closed";
    }

    static inline MvCommandLineState saved;
    static inline MvTesting::MvCaptureListener* log = nullptr;
    static inline MvTesting::MvTempFolder* documents = nullptr;
    // Not deleted by the tests: the window goes through Close. The pointer must be cleared after a
    // successful close, since SetUp and the teardown take a non-null value for a live frame.
    static inline MvStudioMainWin* frame = nullptr;
    static inline std::string logPath;
};

TEST_F(MainWindowFrame, TabsPanesAndPlacesComeFromThePaneTable)
{
    MvStudioMainWin& window = *frame;
    MvNotebook* notebook = window.GetNotebook();
    std::vector<std::string> tabs;
    for (int i = 0; i < notebook->GetPageCount(); ++i)
        tabs.push_back(notebook->GetPageText(i).ToStdString());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Preview", "Face Graph", "Curves", "Phonemes", "Events", "Mapping",
                                              "Logs"}));
    EXPECT_EQ(notebook->GetSelection(), 0);
    EXPECT_EQ(notebook->GetNotebook()->GetId(), MvMainWindowIds::kNotebook) << "or the frame's own id is elsewhere";

    // Walks the same table the frame is built from, so a new row is checked here without a change
    // to the test. The tab titles above are written out and do need one.
    for (const MvMainWindowPane& row : MvMainWindowPanes())
    {
        SCOPED_TRACE(row.name);
        wxWindow* place = window.FindPlace(row.name);
        ASSERT_NE(place, nullptr);
        // A row without a create function has a placeholder pane with the row's caption, and
        // FindView gives null for it although FindPlace finds the placeholder. "Phonemes" is the
        // exception: its page holds the splitter checked below.
        if (!row.create && std::string(row.name) != "Phonemes")
        {
            auto* pane = dynamic_cast<MvEmptyViewPane*>(place);
            ASSERT_NE(pane, nullptr);
            EXPECT_EQ(pane->GetCaption().ToStdString(), row.caption);
            EXPECT_EQ(window.FindView(row.name), nullptr);
        }
        if (row.place == MvMainWindowPlace::LeftPane)
        {
            // GetPane returns a reference even for an unknown name, so IsOk has to be asked before
            // the other fields mean anything.
            const wxAuiPaneInfo& info = window.GetDockManager().GetPane(row.name);
            ASSERT_TRUE(info.IsOk());
            EXPECT_EQ(info.caption.ToStdString(), row.caption);
            EXPECT_TRUE(info.IsShown());
        }
        if (row.place == MvMainWindowPlace::PhonemesPage)
        {
            // In the page's splitter, so each can be torn off.
            auto* splitter = dynamic_cast<MvSplitterWindow*>(place->GetParent());
            ASSERT_NE(splitter, nullptr);
            EXPECT_EQ(splitter->GetParent(), window.FindPlace("Phonemes"));
            EXPECT_TRUE(splitter->GetTearoff1() && splitter->GetTearoff2());
        }
    }
    // The phoneme bar under the audio view at the option's height.
    notebook->SetSelection(notebook->FindPage("Phonemes"));
    // The page has to be selected and its layout run before the bar counts as shown on screen and
    // its size and position can be compared.
    MvSettleEvents();
    wxWindow* bar = window.FindPlace("Phoneme Bar");
    wxWindow* audio = window.FindPlace("Audio View");
    EXPECT_TRUE(bar->IsShownOnScreen());
    // wxRect::GetBottom is the last row inside the rectangle, hence the + 1 in the next two
    // checks. An audio view at y 0 with height 400 has bottom 399, so with a sash of 5 the bar
    // starts at 405.
    EXPECT_EQ(bar->GetSize().y, MvStudioOptions::GetPhonemeBarHeight());
    // The sash between them.
    EXPECT_EQ(bar->GetPosition().y,
              audio->GetRect().GetBottom() + 1 + dynamic_cast<MvSplitterWindow*>(bar->GetParent())->GetSashSize());
    EXPECT_EQ(bar->GetRect().GetBottom() + 1, bar->GetParent()->GetClientSize().y);
    // Back to the first tab, because the frame is shared and later tests take pictures of it.
    notebook->SetSelection(0);

    const wxAuiPaneInfo& console = window.GetDockManager().GetPane("Command Panel");
    ASSERT_TRUE(console.IsOk());
    EXPECT_TRUE(console.IsDocked());
    EXPECT_EQ(console.best_size.y, 16);
}

TEST_F(MainWindowFrame, ClientAreaRowsMenusAndToolButtons)
{
    MvStudioMainWin& window = *frame;
    const wxSize client = window.GetClientSize();
    // The rows stack from the top: 22 pixels of menu bar, then 27 of tool strip, so the client
    // window starts at 49 and takes the rest of the height.
    EXPECT_EQ(window.GetToolStripRect(), wxRect(0, 22, client.x, 27));
    EXPECT_EQ(window.GetClientWindow()->GetRect(), wxRect(0, 49, client.x, client.y - 49));
    // The menu bar and the quick launch bar share the top row. The quick launch bar keeps a fixed
    // width at the right edge and the menu bar gets what is left.
    EXPECT_EQ(window.GetMenubar()->GetRect(), wxRect(0, 0, client.x - MvStudioMainWin::kQuickLaunchWidth, 22));
    EXPECT_EQ(window.GetQuickLaunchBar()->GetRect(),
              wxRect(client.x - MvStudioMainWin::kQuickLaunchWidth, 0, MvStudioMainWin::kQuickLaunchWidth, 22));
    EXPECT_EQ(window.GetMinSize(), wxSize(1024, 768));

    std::vector<std::string> titles;
    for (int i = 0; i < window.GetMenubar()->GetEntryCount(); ++i)
        titles.push_back(window.GetMenubar()->GetEntry(i).title.ToStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "View", "Actor", "Animation", "Tools", "Help"}));
    ASSERT_NE(window.GetRecentFilesMenu(), nullptr);

    // Each button must start to the right of the one before, so the order of ids in this list is
    // the order on screen.
    int left = 0;
    for (int id : {6000, 6001, 6003, 6015, 6017, 6027, 6028, 6045, 6029, 6046})
    {
        SCOPED_TRACE(id);
        MvThemedButtonWindow* button = window.FindToolButton(id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetSize(), wxSize(id == 6001 ? 30 : 20, 20));
        // Buttons are placed in the frame's coordinates, 3 pixels below the 22 pixel menu row.
        // With a height of 20 that leaves 4 pixels free at the bottom of the 27 pixel strip.
        EXPECT_EQ(button->GetPosition().y, 22 + 3);
        EXPECT_GT(button->GetPosition().x, left);
        left = button->GetPosition().x;
    }
    EXPECT_EQ(window.FindToolButton(6000)->GetPosition().x, 3);
    // Left margin 3, width 20 of the first button and a gap of 2 put the second one at x 25.
    EXPECT_EQ(window.FindToolButton(6001)->GetPosition().x, 3 + 20 + 2);
    // Holds because the tests run in order and none before this one creates an actor.
    EXPECT_EQ(window.GetTitle().ToStdString(), "[No Actor Loaded] - " + MvGetProductName());
}

// The toolkit gives the frame the damage of its children too (an editor's
// time columns at every time change): the frame draws its tool strip and
// background only for damage that reaches past its client window.
TEST_F(MainWindowFrame, TheFrameDrawsItselfOnlyForDamagePastItsClientWindow)
{
    const wxRect client = frame->GetClientWindow()->GetRect();
    // The first two cases stay inside the client window, the second with parts near opposite
    // corners. The last one starts 2 pixels above it, so a small overlap with the strip is enough
    // to make the frame draw.
    const struct
    {
        const char* name;
        std::vector<wxRect> damage;
        bool clientOnly;
    } cases[] = {
        {"an editor's column", {wxRect(client.x + 300, client.y + 40, 2, 300)}, true},
        {"two columns far apart",
         {wxRect(client.x + 10, client.y + 5, 2, 50), wxRect(client.GetRight() - 3, client.GetBottom() - 40, 2, 40)},
         true},
        {"the tool strip", {frame->GetToolStripRect()}, false},
        {"a column reaching the tool strip", {wxRect(client.x + 300, client.y - 2, 2, 50)}, false},
    };
    for (const auto& c : cases)
    {
        // The parts are joined into one region, the form in which a paint event reports its
        // damage, so a case with several rectangles is judged as a whole.
        wxRegion damage;
        for (const wxRect& part : c.damage)
            damage.Union(part);
        EXPECT_EQ(frame->IsClientDamageOnly(damage), c.clientOnly) << c.name;
    }
}

TEST_F(MainWindowFrame, TheBannerNamesTheToolkitTheSystemAndTheMode)
{
    const std::string text = ReadLog(logPath);
    size_t at = 0;
    for (const char* line : {"Initializing Movara Studio", "Using Movara SDK version ", "Build Id: ",
                             "Using wxWidgets 3.", "OS Version: Linux ", "Memory: ", "System: ", "User: ",
                             "Command Line Mode: no", "Remote Desktop: ", "Morph target animation preview: yes",
                             "Initializing widgets...", "Movara Studio initialized properly."})
    {
        // Each search starts where the last one hit, so the lines must appear in this order and
        // not just somewhere in the log.
        const size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << text;
        at = found;
    }
    // Searched from the start of the log, since the loop above would not notice a second,
    // contradicting mode line.
    EXPECT_EQ(text.find("Command Line Mode: yes"), std::string::npos);
}

// Counts the paints of a window and all below it.
class PaintCounter
{
public:
    // The windows are collected once, here. Children added to the tree later are not counted.
    explicit PaintCounter(wxWindow* top) { Collect(top); }
    ~PaintCounter()
    {
        // The bound handlers point at this object, so they have to go before it does. The windows
        // must therefore outlive the counter.
        for (wxWindow* window : m_windows)
            window->Unbind(wxEVT_PAINT, &PaintCounter::OnPaint, this);
    }
    int count = 0;

private:
    void Collect(wxWindow* window)
    {
        m_windows.push_back(window);
        window->Bind(wxEVT_PAINT, &PaintCounter::OnPaint, this);
        for (wxWindow* child : window->GetChildren())
            Collect(child);
    }
    void OnPaint(wxPaintEvent& event)
    {
        ++count;
        // Skip passes the event on to the window's own paint handler. Without it the counter would
        // swallow the paint and the views would stay undrawn.
        event.Skip();
    }
    std::vector<wxWindow*> m_windows;
};

TEST_F(MainWindowFrame, TheEndOfACommandRepaintsNoView)
{
    // The engine lets the main window take its states after every command
    // (a time change on each playhead drag): that must not repaint the views.
    MvStudioMainWin& window = *frame;
    PaintCounter views(window.GetNotebook());
    // What the tests before left to paint goes first.
    for (int round = 0; round == 0 || (views.count > 0 && round < 50); ++round)
    {
        // The count is reset in each round, so the loop ends at the first round without a paint.
        // Counts of 4, 1 and 0 take three rounds; after 50 rounds it gives up and the assertion
        // below fails.
        views.count = 0;
        // Update paints what is already marked as damaged at once, and settling then handles
        // paints that come in through the event queue. Both are needed before a zero count means
        // anything.
        window.Update();
        MvSettleEvents();
    }
    ASSERT_EQ(views.count, 0) << "the views repaint by themselves";
    for (int i = 0; i < 3; ++i)
        MvSessionProxy::UpdateMainWindow();
    window.Update();
    MvSettleEvents();
    // A zero would also come from a counter that is not connected, which is why a forced Refresh
    // follows and has to be counted.
    EXPECT_EQ(views.count, 0);
    // The counter does see a repaint.
    window.GetNotebook()->Refresh();
    window.Update();
    MvSettleEvents();
    EXPECT_GT(views.count, 0);
}

TEST_F(MainWindowFrame, MatchesItsPictureWithoutAndWithAnActor)
{
    MvStudioMainWin& window = *frame;
    // The reference pictures have a fixed size, so the window is brought to it whatever earlier
    // tests did.
    window.SetSize(wxSize(1024, 768));
    MvSettleEvents();
    const MvScreenshotResult empty = MvCompareScreenshot(MvCaptureShownWindow(window), MV_REFERENCE_FOLDER,
                                                         "main-window-no-actor", MV_FAILURE_FOLDER);
    EXPECT_TRUE(empty.matches) << empty.message;

    // The order matters: the actor has to exist before its group, the group before the animation
    // in it, and both before they can be selected. The actor stays loaded when the test ends.
    for (const char* line : {"newactor -name \"Face\"", "animgroup -create -group \"Speech\"",
                             "anim -add -group \"Speech\" -name \"Hello\"",
                             "select -type \"animgroup\" -names \"Speech\"", "select -type \"anim\" -names \"Hello\""})
        EXPECT_EQ(MvVM::ExecuteCommand(MvString(line)), MvCommandResult::Success) << line;
    EXPECT_TRUE(window.GetUiState().animSelected);
    window.UpdateTitle();
    MvSettleEvents();
    const MvScreenshotResult actor = MvCompareScreenshot(MvCaptureShownWindow(window), MV_REFERENCE_FOLDER,
                                                         "main-window-actor", MV_FAILURE_FOLDER);
    EXPECT_TRUE(actor.matches) << actor.message;
}

TEST_F(MainWindowFrame, MenusShowTheirRowsGreyedWhereNothingCanRun)
{
    MvStudioMainWin& window = *frame;
    {
        // Without an actor, whatever the tests before left.
        MvTesting::MvScriptedPromptToolkit prompts;
        // "No" drops the changes of an actor left by an earlier test, so PromptToSaveChanges
        // returns true and the actor can be closed without writing a file.
        prompts.answer = MBR_No;
        MvScopedPromptToolkit scoped(&prompts);
        ASSERT_TRUE(window.GetSession().PromptToSaveChanges());
        MvVM::ExecuteCommand(MvString("closeActor"));
        ASSERT_FALSE(window.GetUiState().actorLoaded);
    }
    MvSettleEvents();
    for (const char* title : {"File", "View", "Tools"})
    {
        SCOPED_TRACE(title);
        MvMenubar* bar = window.GetMenubar();
        const int index = bar->IndexOf(title);
        ASSERT_GE(index, 0);
        // The entry's rectangle is in the menu bar's coordinates, so its bottom left corner is
        // converted to screen coordinates to open the menu right under its title.
        const wxRect rect = bar->GetEntry(index).rect;
        MvMenu* menu = bar->GetEntry(index).menu;
        ASSERT_EQ(MvMenu::Popup(menu, &window, bar->ClientToScreen(rect.GetBottomLeft())), menu);
        MvPopupMenu* popup = menu->GetPopup();
        ASSERT_NE(popup, nullptr);
        MvSettleEvents();
        const wxSize size = popup->GetClientSize();
        // The frame's colour follows whether the popup is active yet, which
        // the display decides in its own time: the rows inside are compared.
        const wxImage picture = MvRenderToImage(size.x, size.y, [&](wxDC& dc) { popup->PaintTo(dc); })
                                    .GetSubImage(wxRect(1, 1, size.x - 2, size.y - 2));
        // Closed before the comparison, so no popup is left open when the next title is opened.
        MvMenu::CloseAllMenus();
        const MvScreenshotResult result = MvCompareScreenshot(
            picture, MV_REFERENCE_FOLDER, std::string("main-window-menu-") + title, MV_FAILURE_FOLDER);
        EXPECT_TRUE(result.matches) << result.message;
    }
}

TEST_F(MainWindowFrame, TheLoadButtonsArrowListsTheRecentFilesOnceThereAreAny)
{
    MvStudioMainWin& window = *frame;
    // Sends the arrow's event as if it came from the load button and tells whether the recent
    // files menu opened. Open menus are closed before it returns, so calls do not affect one
    // another.
    auto dropDown = [&] {
        wxCommandEvent arrow(MV_EVT_DROP_BUTTON_DROPDOWN, MvMainWindowIds::kOpenActor);
        arrow.SetEventObject(window.FindToolButton(MvMainWindowIds::kOpenActor));
        window.GetEventHandler()->ProcessEvent(arrow);
        MvSettleEvents(2);
        const bool open = MvMenu::IsMenuOpen(window.GetRecentFilesMenu());
        MvMenu::CloseAllMenus();
        return open;
    };
    // The item's state is refreshed by an update-UI event, so the event is applied first and the
    // menu item read after it.
    auto recentEnabled = [&] {
        wxUpdateUIEvent event(MvMainWindowIds::kRecentFilesMenu);
        window.ApplyUpdateUI(event);
        return window.GetMenubar()->FindItem(MvMainWindowIds::kRecentFilesMenu)->IsEnabled();
    };
    ASSERT_EQ(window.GetRecentFiles()->GetCount(), 0);
    {
        // Without recent files the arrow opens the file dialog (cancelled).
        MvTesting::MvScriptedPromptToolkit prompts;
        prompts.text.clear();
        prompts.answer = MBR_No;  // an earlier actor's save prompt
        MvScopedPromptToolkit scoped(&prompts);
        EXPECT_FALSE(dropDown());
        ASSERT_FALSE(prompts.calls.empty());
        // The last call is compared, not the first, because a save prompt for an earlier actor may
        // come before the file dialog.
        EXPECT_EQ(prompts.calls.back(), "file Open Movara Actor|1");
    }
    EXPECT_FALSE(recentEnabled());

    // Puts a path in the list without loading anything; this test does not create the file.
    window.GetRecentFiles()->OnLoadActor(nullptr, MvString((documents->Path() + "face.movara").c_str()));
    ASSERT_EQ(window.GetRecentFiles()->GetCount(), 1);
    EXPECT_TRUE(recentEnabled());
    EXPECT_TRUE(dropDown());
    // Leaves the list empty again, as later tests on this frame count its entries from zero.
    window.GetRecentFiles()->RemoveFile(0);
}

TEST_F(MainWindowFrame, ViewCommandsReachTheQuickLaunchButtonsAndTheHelpKeySaysNoHelp)
{
    MvStudioMainWin& window = *frame;
    std::vector<int> clicked;
    window.GetQuickLaunchBar()->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) { clicked.push_back(event.GetId()); });
    for (int id : {6063, 6068, 6059, 6058})
    {
        wxCommandEvent command(wxEVT_MENU, id);
        window.GetEventHandler()->ProcessEvent(command);
    }
    MvSettleEvents();
    // Each view command clicks the button whose id is 10 higher: 6063 gives 6073, 6068 gives 6078
    // and 6059 gives 6069. The fourth, 6058, adds no click.
    EXPECT_EQ(clicked, (std::vector<int>{6073, 6078, 6069}));

    wxKeyEvent f1(wxEVT_CHAR_HOOK);
    f1.m_keyCode = WXK_F1;
    window.GetEventHandler()->ProcessEvent(f1);
    EXPECT_NE(ReadLog(logPath).find("No help is installed"), std::string::npos);
}

TEST_F(MainWindowFrame, IdleSpacingKeepsItsValueForTextThatIsNoNumber)
{
    MvStudioMainWin& window = *frame;
    EXPECT_EQ(window.GetIdleThrottle().GetSpacing(), 6);
    MvVM::ExecuteCommand(MvString("set -n \"py_idle_signal_max_frequency\" -v \"abc\""));
    // Text that is no number is ignored and the old spacing stays. "0" is a number, so it is taken
    // as a real value and not confused with a failed conversion.
    EXPECT_EQ(window.GetIdleThrottle().GetSpacing(), 6);
    MvVM::ExecuteCommand(MvString("set -n \"py_idle_signal_max_frequency\" -v \"0\""));
    EXPECT_EQ(window.GetIdleThrottle().GetSpacing(), 0);
}

TEST_F(MainWindowFrame, TheIdleSignalReachesPythonAtMostOncePerSpacing)
{
    MvStudioMainWin& window = *frame;
    const std::string heard = documents->Path() + "idle.txt";
    // The Python handler appends one byte per signal, so the size of the file is the number of
    // signals heard. The raw string keeps a backslash in the path from being read as an escape.
    ASSERT_TRUE(MvPython::ExecuteScript(MvString(("import MvStudio\n"
                                                  "def heard_idle():\n"
                                                  "    open(r'" + heard + "', 'a').write('i')\n"
                                                  "MvStudio.connectSignal('idle', heard_idle)\n")
                                                     .c_str())));
    // Returns the total since the handler was connected, not the signals of this call. That is why
    // the second check below expects 3 again and not 0.
    auto idle = [&](int times) {
        for (int i = 0; i < times; ++i)
        {
            wxIdleEvent event;
            window.GetEventHandler()->ProcessEvent(event);
        }
        return MvTesting::MvTempFolder::Read(heard).size();
    };
    ASSERT_TRUE(wxTheApp->IsActive()) << "the signal waits for an active program";
    MvVM::ExecuteCommand(MvString("set -n \"py_idle_signal_max_frequency\" -v \"0\""));
    // With a spacing of 0 no idle event is held back, so three events give three signals.
    EXPECT_EQ(idle(3), 3u);
    // Six seconds apart: none of these, a moment after the last one.
    MvVM::ExecuteCommand(MvString("set -n \"py_idle_signal_max_frequency\" -v \"6\""));
    EXPECT_EQ(idle(3), 3u);
    // The interpreter lives as long as the process, so a handler left connected would go on
    // writing to the file during later tests.
    MvPython::ExecuteScript(MvString("MvStudio.disconnectSignal('idle', heard_idle)\n"));
}

TEST_F(MainWindowFrame, PlacementIsRestoredOnScreenAndNotInSafeMode)
{
    MvStudioMainWin& window = *frame;
    const wxRect screen = wxDisplay(0u).GetGeometry();
    struct Case
    {
        const char* name;
        wxRect stored;
        bool safeMode;
        wxRect expected;
    };
    // A result of (10, 20, 1024, 768) means that nothing was applied, since each case starts from
    // that rectangle. On a 1920 by 1080 display the second case is stored at (2420, 1580): its
    // size is kept and its position moves to (0, 0).
    const Case cases[] = {
        {"stored", wxRect(60, 40, 1100, 800), false, wxRect(60, 40, 1100, 800)},
        {"off every screen", wxRect(screen.width + 500, screen.height + 500, 1100, 800), false,
         wxRect(0, 0, 1100, 800)},
        {"safe mode", wxRect(60, 40, 1100, 800), true, wxRect(10, 20, 1024, 768)},
        {"empty rectangle", wxRect(60, 40, 0, 0), false, wxRect(10, 20, 1024, 768)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        window.SetSize(wxRect(10, 20, 1024, 768));
        MvSettleEvents();
        MvStudioApp::GetCommandLineState().safeMode = c.safeMode;
        MvStudioOptions::SetMainWindowRect(c.stored);
        // True asks for the stored rectangle to be applied to the window. Safe mode and the option
        // must be set before this call.
        window.TransferWindowPlacement(true);
        MvSettleEvents();
        EXPECT_EQ(window.GetRect(), c.expected);
    }
    // Safe mode is global state, so it is switched off again for the tests that follow.
    MvStudioApp::GetCommandLineState().safeMode = false;
    window.SetSize(wxRect(0, 0, 1024, 768));
    MvSettleEvents();
}

TEST_F(MainWindowFrame, WritesAPictureOfEveryTab)
{
    MvStudioMainWin& window = *frame;
    // MV_PICTURE_FOLDER keeps them for a look.
    const char* keep = std::getenv("MV_PICTURE_FOLDER");
    // An unset and an empty variable are treated alike: the pictures then go into the suite's own
    // folder.
    const std::string folder = keep && *keep ? std::string(keep) : documents->Path() + "pictures";
    ASSERT_TRUE(window.WriteTabPictures(folder));
    for (const char* tab : {"Preview", "Face Graph", "Curves", "Phonemes", "Events", "Mapping", "Logs"})
    {
        SCOPED_TRACE(tab);
        wxImage picture;
        ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8((folder + "/" + tab + ".png").c_str()), wxBITMAP_TYPE_PNG));
        EXPECT_EQ(picture.GetSize(), window.GetClientSize());
        // A tab that was not drawn would give a picture of one or a few colours. Every seventh
        // pixel in both directions is enough to tell, and more than three colours are asked for.
        std::set<unsigned long> colours;
        for (int y = 0; y < picture.GetHeight(); y += 7)
            for (int x = 0; x < picture.GetWidth(); x += 7)
                colours.insert((picture.GetRed(x, y) << 16) | (picture.GetGreen(x, y) << 8) | picture.GetBlue(x, y));
        EXPECT_GT(colours.size(), 3u);
    }
}

TEST_F(MainWindowFrame, UpdateUIGreysWhatCannotRunAndFollowsTheSession)
{
    MvStudioMainWin& window = *frame;
    // Returns the event itself, so a test can tell an id the frame decided on (GetSetEnabled) from
    // one it left alone, and ApplyUpdateUI has brought the menu item up to date as well.
    auto decide = [&](int id) {
        wxUpdateUIEvent event(id);
        window.ApplyUpdateUI(event);
        return event;
    };
    // The view options stay available once their view is in the window.
    for (const auto& [id, view] : {std::pair{6055, "Phoneme Bar"}, {6056, "Audio View"}, {6057, "Face Graph"}})
    {
        SCOPED_TRACE(id);
        const wxUpdateUIEvent event = decide(id);
        const bool shown = window.FindView(view) != nullptr;
        // While the view is missing the frame answers and greys the item. Once it is there the
        // frame leaves the event alone and the item is enabled.
        EXPECT_EQ(event.GetSetEnabled(), !shown);
        EXPECT_EQ(window.GetMenubar()->FindItem(id)->IsEnabled(), shown);
    }
    // Commands that need nothing stay as they are, enabled.
    for (int id : {6000, 6001, 6019, 6024, 6047, 6049, 6050, 6051, 6052, 5006})
    {
        SCOPED_TRACE(id);
        const wxUpdateUIEvent event = decide(id);
        // Passes when the frame left the event alone or enabled it, and fails only when it
        // disabled the command.
        EXPECT_FALSE(event.GetSetEnabled() && !event.GetEnabled());
        // Not every id here needs to have a menu item, so the menu is checked just where one is
        // found.
        if (MvMenuItem* item = window.GetMenubar()->FindItem(id))
        {
            EXPECT_TRUE(item->IsEnabled());
        }
    }
    // Without an actor what needs one is greyed, in the menu too.
    {
        MvTesting::MvScriptedPromptToolkit prompts;
        prompts.answer = MBR_No;
        MvScopedPromptToolkit scoped(&prompts);
        ASSERT_TRUE(window.GetSession().PromptToSaveChanges());
        MvVM::ExecuteCommand(MvString("closeActor"));
    }
    for (int id : {6002, 6013, 6025, 6027, 6029, 6036, 6045, 6046})
    {
        SCOPED_TRACE(id);
        const wxUpdateUIEvent event = decide(id);
        // Both checks are needed: a new event reports "not enabled" by itself, so GetEnabled alone
        // would not show that the frame greyed the command.
        EXPECT_TRUE(event.GetSetEnabled());
        EXPECT_FALSE(event.GetEnabled());
        if (MvMenuItem* item = window.GetMenubar()->FindItem(id))
        {
            EXPECT_FALSE(item->IsEnabled());
        }
    }
    // The pane items carry the panes' state.
    const wxUpdateUIEvent curve = decide(6021);
    EXPECT_TRUE(curve.GetSetChecked());
    EXPECT_TRUE(curve.GetChecked());
    EXPECT_TRUE(window.GetMenubar()->FindItem(6021)->IsChecked());
    // An empty recent-files list greys its submenu.
    EXPECT_FALSE(decide(6048).GetEnabled());
    // Ids of other windows are left to them, the notebook's among them.
    EXPECT_FALSE(decide(6359).GetSetEnabled());
    // Update-UI events travel up from child windows to the frame. If it answered for the
    // notebook's id, the whole notebook could be disabled with all its tabs, which the checks
    // after settling would show.
    EXPECT_FALSE(decide(MvMainWindowIds::kNotebook).GetSetEnabled());
    MvSettleEvents();
    EXPECT_TRUE(window.GetNotebook()->GetNotebook()->IsEnabled());
    EXPECT_TRUE(window.GetNotebook()->IsEnabled());

    MvTesting::MvScriptedPromptToolkit prompts;
    prompts.answer = MBR_No;
    MvScopedPromptToolkit scoped(&prompts);
    ASSERT_EQ(MvVM::ExecuteCommand(MvString("newactor -name \"Face\"")), MvCommandResult::Success);
    MvMainWindowUiState state = window.GetUiState();
    EXPECT_TRUE(state.actorLoaded);
    EXPECT_FALSE(state.animSelected);
    window.UpdateTitle();
    // Position 0 means that the title begins with the actor's name, where the title without an
    // actor has its bracketed text.
    EXPECT_EQ(window.GetTitle().ToStdString().find("Face"), 0u) << window.GetTitle();
}

TEST_F(MainWindowFrame, MenuCommandsAndToolButtonsRunTheirLinesThroughTheSessionsEngine)
{
    MvStudioMainWin& window = *frame;
    // The command goes in through the frame's event handler, the way a menu choice arrives, so the
    // routing by id is tested too.
    auto send = [&](int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(&window);
        window.GetEventHandler()->ProcessEvent(command);
    };
    MvTesting::MvScriptedPromptToolkit prompts;
    prompts.answer = MBR_No;
    prompts.text = "/tmp/x y.movara";
    MvScopedPromptToolkit scoped(&prompts);
    // The real engine is kept and put back right after the loop. The recording one is a local
    // object, so the session must not hold on to it past this test.
    MvCommandExecutor* engine = window.GetSession().GetCommandExecutor();
    MvRecordingCommandEngine recording;
    window.GetSession().SetCommandExecutor(&recording);
    // The ids 6014 and 6015 both run "undo", and 6016 and 6017 both run "redo". The last one asks
    // for a file first, and the scripted answer has a space in it, so the quotes around the path
    // are tested as well.
    for (int id : {6014, 6015, 6016, 6017, 6024, 6001})
        send(id);
    window.GetSession().SetCommandExecutor(engine);
    EXPECT_EQ(recording.lines, (std::vector<std::string>{"undo", "undo", "redo", "redo", "ogre -addviewport",
                                                         "loadActor -file \"/tmp/x y.movara\""}));

    // A recent file that is gone leaves the list.
    ASSERT_TRUE(window.GetSession().PromptToSaveChanges());
    MvVM::ExecuteCommand(MvString("closeActor"));
    window.GetRecentFiles()->OnLoadActor(nullptr, MvString((documents->Path() + "gone.movara").c_str()));
    ASSERT_EQ(window.GetRecentFiles()->GetCount(), 1);
    send(MvMainWindowIds::kFirstRecentFile);
    EXPECT_EQ(window.GetRecentFiles()->GetCount(), 0);
}

// Yes in the save prompt of File > Close Actor saves the actor before the
// close goes on: the close asks once, and the file holds the change.
TEST_F(MainWindowFrame, YesInTheSavePromptSavesBeforeTheCloseGoesOnAndAsksOnce)
{
    MvStudioMainWin& window = *frame;
    MvTesting::MvScriptedPromptToolkit prompts;
    prompts.answer = MBR_No;
    MvScopedPromptToolkit scoped(&prompts);
    const std::string path = documents->Path() + "Face.movara";
    ASSERT_EQ(MvVM::ExecuteCommand(MvString("newactor -name \"Face\"")), MvCommandResult::Success);
    // Saving once gives the actor a file, so a later "Yes" can write there without asking for a
    // path.
    ASSERT_EQ(MvVM::ExecuteCommand(MvString(("saveactor -file \"" + path + "\"").c_str())), MvCommandResult::Success);
    // Changes the actor in memory and not in the file, so the file still holds the name "Face"
    // until the save prompt is answered.
    ASSERT_EQ(MvVM::ExecuteCommand(MvString("renameActor -name \"Saved Face\"")), MvCommandResult::Success);
    ASSERT_TRUE(window.GetSession().IsModified());

    // Prompts from the setup are dropped, so the count below covers the close alone.
    prompts.calls.clear();
    prompts.answer = MBR_Yes;
    wxCommandEvent close(wxEVT_MENU, MvMainWindowIds::kCloseActor);
    close.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(close);
    MvSettleEvents();
    // One call means one save prompt, with no second question and no file dialog.
    ASSERT_EQ(prompts.calls.size(), 1u) << prompts.calls.back();
    EXPECT_NE(prompts.calls[0].find("Do you want to save the changes to Saved Face?"), std::string::npos);
    EXPECT_EQ(window.GetSession().GetActor(), nullptr);

    // Loading the file again shows what is on disk. The new name can come back only if the save
    // ran before the actor was closed.
    ASSERT_EQ(MvVM::ExecuteCommand(MvString(("loadactor -file \"" + path + "\"").c_str())), MvCommandResult::Success);
    ASSERT_NE(window.GetSession().GetActor(), nullptr);
    EXPECT_STREQ(window.GetSession().GetActor()->GetNameAsCstr(), "Saved Face");
    EXPECT_FALSE(window.GetSession().IsModified());
    EXPECT_EQ(MvVM::ExecuteCommand(MvString("closeActor")), MvCommandResult::Success);
}

TEST_F(MainWindowFrame, ACancelledSavePromptKeepsEverythingAndAFinishedCloseDoesNotRunAgain)
{
    MvTesting::MvScriptedPromptToolkit prompts;
    MvScopedPromptToolkit scoped(&prompts);
    MvStudioMainWin& window = *frame;
    if (!window.GetSession().GetActor())
    {
        ASSERT_EQ(MvVM::ExecuteCommand(MvString("newactor -name \"Face\"")), MvCommandResult::Success);
    }
    // Marks the session as modified whether or not the actor was just created, so the closes below
    // have something to ask about.
    window.GetSession().SetModified(true);

    // "quit" closes once the command has returned; the cancelled prompt
    // keeps the frame and the engine.
    prompts.answer = MBR_Cancel;
    EXPECT_EQ(MvVM::ExecuteCommand(MvString("quit")), MvCommandResult::Success);
    // No prompt yet: the command has returned and the close is still waiting in the event queue.
    // Settling runs it, and the first prompt appears.
    EXPECT_TRUE(prompts.calls.empty());
    MvSettleEvents();
    EXPECT_FALSE(window.IsClosing());
    ASSERT_EQ(prompts.calls.size(), 1u);
    // Here the close is asked for directly, so its veto comes back as false and the second prompt
    // is counted at once.
    EXPECT_FALSE(window.Close());
    ASSERT_EQ(prompts.calls.size(), 2u);
    EXPECT_NE(prompts.calls[0].find("Do you want to save the changes to Face?"), std::string::npos);
    // The engine still takes commands after two cancelled closes, so a cancelled prompt must come
    // before anything is shut down.
    EXPECT_EQ(MvVM::ExecuteCommand(MvString("set -n \"g_unattended\" -v \"0\"")), MvCommandResult::Success);

    prompts.answer = MBR_No;
    const std::string optionsFile = MvStudioOptions::GetSettingsFilePath();
    // With "No" the close goes through. This is the third prompt, after the one from "quit" and
    // the one from the cancelled Close.
    EXPECT_TRUE(window.Close());
    EXPECT_TRUE(window.IsClosing());
    EXPECT_EQ(prompts.calls.size(), 3u);
    // A second close finds the flag first: no prompt on a stopped engine.
    window.Close();
    EXPECT_EQ(prompts.calls.size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(optionsFile)) << optionsFile;
    const std::string options = MvTesting::MvTempFolder::Read(optionsFile);
    // The close has written the settings file, with the main window's section in it.
    EXPECT_NE(options.find("[MainWnd]"), std::string::npos) << options;
    // Tells the teardown that there is no frame left to close, and makes SetUp skip any test that
    // would run after this one.
    frame = nullptr;
    MvSettleEvents();
}

}  // namespace
