// The Logs tab in a real window: the tab set, each message in General and
// in its level's tab, UTF-8 text, plug-in tabs made once per name over the
// application's file and removed again, the SDK page, and a picture of the
// tabs with messages of every level.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>

#include <wx/app.h>
#include <wx/frame.h>

#include "app/MvStudioApp.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/sdk/MvSDK.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "ui/controls/MvAuiManager.h"
#include "ui/controls/MvLogView.h"
#include "ui/controls/MvNotebook.h"
#include "ui/controls/MvPluginLogView.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/console/MvConsoleWidget.h"
#include "ui/widgets/console/MvSDKLogPage.h"

namespace {

using namespace KelbruEnt::Mien;

// Each test gets a new console in a shown frame, with the application's files under a private
// temporary folder. The frame owns the console, so deleting the frame in TearDown destroys both.
class ConsoleWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        MvSDKStartup(&log, 6);
        // The console's constructor asks the application for its log paths, so the run is set up
        // first.
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, folder.Path());
        std::filesystem::create_directories(MvStudioApp::GetLogsDirectory());
        frame = new wxFrame(nullptr, wxID_ANY, "logs", wxPoint(30, 30), wxSize(640, 300));
        console = new MvConsoleWidget(frame);
        frame->Show();
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp. A null frame means SetUp stopped before the
        // SDK was started, so there is nothing to undo.
        if (!frame)
            return;
        // Deleting the frame runs the console's destructor, which also removes it from
        // MvStudioApp. Events still waiting are handled next, and the SDK is shut down last, after
        // the SDK page and its listener are gone.
        delete frame;
        wxTheApp->ProcessPendingEvents();
        MvSDKShutdown();
    }
    static std::string Text(MvLogView* view) { return view->GetTextCtrl()->GetValue().utf8_string(); }
    std::string Text(MvConsoleTab tab) const { return Text(console->GetView(tab)); }
    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        for (int i = 0; i < console->GetNotebook()->GetPageCount(); ++i)
            captions.push_back(console->GetNotebook()->GetPageText(i).utf8_string());
        return captions;
    }

    // The SDK is given a pointer to this listener. As a member it lives until after TearDown, and
    // so past MvSDKShutdown.
    MvTesting::MvCaptureListener log;
    MvTesting::MvPrivateTempDir folder;
    wxFrame* frame = nullptr;
    MvConsoleWidget* console = nullptr;
};

// Matches exactly ten characters, such as "14:05:09: ", which is the width the tests cut off in
// front of a message.
const std::regex kStamped("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]: ");

TEST_F(ConsoleWidget, FiveFixedTabsThenTheSDKPageOnce)
{
    EXPECT_EQ(Captions(), (std::vector<std::string>{"General", "Commands", "Info", "Warnings", "Errors"}));
    MvSDKLogPage* sdk = console->AddSDKPage("/logs/sdk-log.txt");
    // The second path is ignored: the page made first is returned and no further tab appears.
    EXPECT_EQ(console->AddSDKPage("/logs/other.txt"), sdk);
    EXPECT_EQ(Captions().back(), "SDK");
    EXPECT_EQ(Captions().size(), 6u);
    EXPECT_TRUE(sdk->GetListener().IsListening());
    EXPECT_NE(console->GetDockManager()->GetPane(console->GetNotebook()).name, "");
    EXPECT_EQ(console->GetLogPath().utf8_string(),
              MvStudioApp::GetLogsDirectory() + MvStudioApp::GetSessionFileName("studio-log.txt"));
}

TEST_F(ConsoleWidget, EveryMessageShowsInGeneralAndInItsLevelsTab)
{
    struct Row
    {
        int level;
        MvConsoleTab tab;
    };
    const Row rows[] = {{0, MvConsoleTab::Info},     {1, MvConsoleTab::Commands}, {2, MvConsoleTab::Warnings},
                        {3, MvConsoleTab::Errors},   {4, MvConsoleTab::Errors},   {7, MvConsoleTab::Info}};
    std::string general;
    for (const Row& row : rows)
    {
        const std::string text = "message of level " + std::to_string(row.level);
        console->Print(row.level, MvString(text.c_str()));
        general += text + "\n";
        const std::string shown = Text(row.tab);
        // Searched from the end because Info and Errors each receive two of these messages, and
        // the newest one is wanted.
        const size_t at = shown.rfind(text);
        ASSERT_NE(at, std::string::npos) << row.level;
        // The level's tab stamps the line with the time of day.
        EXPECT_TRUE(std::regex_match(shown.substr(at - 10, 10), kStamped)) << shown;
    }
    // General stamps nothing, so its text is the bare messages in the order they were printed, one
    // to a line.
    EXPECT_EQ(Text(MvConsoleTab::General), general);
    const std::string errors = Text(MvConsoleTab::Errors);
    // Levels 3 and 4 share the Errors tab, one line each.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2);
}

TEST_F(ConsoleWidget, HeldMessagesShowOnReleaseAsTheyWouldHaveOneByOne)
{
    const std::pair<int, const char*> messages[] = {{0, "starting"}, {2, "no clientspec"}, {1, "newActor;"},
                                                    {3, "failed"},   {0, "started"}};
    console->HoldLines();
    for (const auto& [level, text] : messages)
        console->Print(level, MvString(text));
    // Holding covers General as well as the level tabs, so nothing shows anywhere yet.
    for (MvConsoleTab tab : {MvConsoleTab::General, MvConsoleTab::Info, MvConsoleTab::Errors})
        EXPECT_EQ(Text(tab), "") << static_cast<int>(tab);
    console->ReleaseLines();
    EXPECT_EQ(Text(MvConsoleTab::General), "starting\nno clientspec\nnewActor;\nfailed\nstarted\n");
    // The lines arrive together but are still counted one by one, so the count is 5 and not 1.
    EXPECT_EQ(console->GetView(MvConsoleTab::General)->GetState().GetAppendCount(), 5);
    // The level tabs each line after its time of day.
    EXPECT_EQ(std::regex_replace(Text(MvConsoleTab::Info), kStamped, ""), "starting\nstarted\n");
    EXPECT_TRUE(std::regex_match(Text(MvConsoleTab::Errors), std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]: failed\n")))
        << Text(MvConsoleTab::Errors);
    // Released, a message shows at once.
    console->Print(2, MvString("later"));
    // The line held earlier and the one printed after the release stand in order, so releasing
    // leaves no line behind.
    EXPECT_EQ(std::regex_replace(Text(MvConsoleTab::Warnings), kStamped, ""), "no clientspec\nlater\n");
}

TEST_F(ConsoleWidget, NarrowMessagesAreDecodedAsUtf8)
{
    console->Print(2, MvString("Stimme f\xC3\xBCr \xE2\x80\x9E" "Gr\xC3\xBC\xC3\x9F" "e\xE2\x80\x9C fehlt"));
    EXPECT_EQ(Text(MvConsoleTab::General), "Stimme für „Grüße“ fehlt\n");
    // A wide message takes the other Print overload and must keep its character too.
    const char16_t wide[] = {u'\x00C5', u's', u'a', 0};
    console->Print(0, MvWString(wide));
    EXPECT_NE(Text(MvConsoleTab::Info).find("Åsa"), std::string::npos);
}

TEST_F(ConsoleWidget, PluginTabsAreMadeOncePerNameAndRemovedAlone)
{
    console->AddSDKPage("/logs/sdk-log.txt");
    MvPluginLogView* first = console->CreatePluginLogView("Exporter", true);
    ASSERT_NE(first, nullptr);
    // The differing timestamps argument does not make a second view; the name decides.
    EXPECT_EQ(console->CreatePluginLogView("Exporter", false), first);
    MvPluginLogView* second = console->CreatePluginLogView("Batch Tools", false);
    MvPluginLogView* third = console->CreatePluginLogView("Lip Check", false);
    EXPECT_EQ(static_cast<MvPluginLog*>(first)->GetPath(),
              MvStudioApp::GetLogsDirectory() + MvStudioApp::GetLaunchTime() + "-Exporter-log.txt");
    first->Log("written");
    EXPECT_TRUE(std::filesystem::exists(static_cast<MvPluginLog*>(first)->GetPath()));
    // Five fixed tabs, the SDK page and three plug-in tabs.
    EXPECT_EQ(Captions().size(), 9u);

    EXPECT_TRUE(console->DestroyPluginLogView(second));
    // The view is already destroyed here, which is allowed because the widget only compares the
    // pointer with those it holds.
    EXPECT_FALSE(console->DestroyPluginLogView(second));
    EXPECT_EQ(console->GetPluginViews(), (std::vector<MvPluginLogView*>{first, third}));
    // Removing the middle plug-in tab leaves the tabs on either side in their order.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"General", "Commands", "Info", "Warnings", "Errors", "SDK",
                                                    "Exporter", "Lip Check"}));
    EXPECT_FALSE(console->DestroyPluginLogView(nullptr));
}

// Every name the application gives a log gets its tab, over the file the
// application names for it, inside the Logs folder.
TEST_F(ConsoleWidget, EveryPluginNameGetsATabOverTheApplicationsFile)
{
    // From here the application creates its plug-in logs through this console. The console's
    // destructor takes the registration back, so the test need not.
    MvStudioApp::SetPluginLogViews(console);
    // Parent steps, both kinds of separator, a control character and a colon: each would lead
    // elsewhere or make a bad file name if it were used in the path unchanged.
    const char* names[] = {"Exporter", "../outside", "sub/dir", "..", "a\\b", "tab\tname", "c:name", "x..y"};
    for (const char* name : names)
    {
        SCOPED_TRACE(name);
        MvPluginLog* log = MvStudioApp::CreatePluginLog(name, false);
        // The cast succeeds only when the log is a tab's view, so a plain file log fails here.
        ASSERT_NE(dynamic_cast<MvPluginLogView*>(log), nullptr) << "a file-only log, with no tab";
        EXPECT_EQ(log->GetPath(), MvStudioApp::GetPluginLogPath(name));
        log->Log("line");
        // Normalising resolves any ".." in the path, so a file outside the folder could not pass
        // by its spelling.
        const std::filesystem::path path = std::filesystem::path(log->GetPath()).lexically_normal();
        // The added "x" stands for a file in the Logs folder. Taking its parent gives the folder
        // in the same form as the left side, without a trailing separator.
        EXPECT_EQ(path.parent_path(),
                  std::filesystem::path(MvStudioApp::GetLogsDirectory() + "x").lexically_normal().parent_path());
        EXPECT_TRUE(std::filesystem::exists(path));
        // The tab shows the name exactly as it was given, even where the file cannot carry it.
        EXPECT_EQ(Captions().back(), name);
    }
    // Eight different names give eight tabs, so with the fixed ones there are 13 and no two names
    // shared a view.
    EXPECT_EQ(Captions().size(), 5u + std::size(names));
}

TEST_F(ConsoleWidget, PictureOfTheTabsWithEveryLevel)
{
    console->AddSDKPage("/logs/sdk-log.txt");
    console->CreatePluginLogView("Exporter", false);
    // Levels 0 to 4 and 7 each appear, so all four level tabs have text besides General.
    const std::pair<int, const char*> messages[] = {
        {1, "loadactor -file \"Hero.movara\";"},
        {0, "Loaded actor Hero: 3 animation groups, 4 animations."},
        {1, "select -type \"anim\" -names \"greeting\";"},
        {2, "Audio file greeting.wav is 48000 Hz; resampling to 16000 Hz for analysis."},
        {3, "curve: the curve \"jaw_open\" already exists in Dialogue.greeting"},
        {4, "The face graph could not be compiled: node \"head_turn\" links to itself."},
        {7, "Plug-in message at level 7."},
    };
    for (const auto& [level, text] : messages)
        console->Print(level, MvString(text));
    // The client size is set again just before the capture so that the picture's size does not
    // depend on the frame's borders.
    frame->SetClientSize(wxSize(640, 240));
    // Layout and painting run as events, so they have to be handled before the window is captured.
    MvSettleEvents();
    const MvScreenshotResult result =
        MvCompareScreenshot(MvCaptureShownWindow(*console), MV_REFERENCE_FOLDER, "console-tabs", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
