// Tear-off panes in real windows (under xvfb-run): the process-wide lists,
// a sash double click tearing a pane off and its frame's close docking it
// back at the old sash, notebook pages, the frame's shortcuts and state,
// stay-on-top suspended around modal windows through the boxes' seam, and
// the settings-file keys restoring a torn-off pane at its rectangle (or at
// the default place when the rectangle is off every screen).

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sstream.h>
#include <wx/utils.h>

#include "app/MvStayOnTopSuspension.h"
#include "ui/controls/MvFreeFloatingFrame.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvPaintDamage.h"
#include "ui/controls/MvSplitterWindow.h"
#include "ui/controls/MvTearoffSettings.h"
#include "ui/controls/MvTearoffWindow.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"

extern char** environ;

using namespace KelbruEnt::Mien;

namespace
{

bool OnTopStyle(wxWindow* frame)
{
    return (frame->GetWindowStyleFlag() & wxSTAY_ON_TOP) != 0;
}

class Tearoffs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        main = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(50, 50), wxSize(800, 600));
        MvMenu::SetMainWindow(main, nullptr);
        main->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { commands.push_back(event.GetId()); });
        splitter = new MvSplitterWindow(main, wxID_ANY, true, wxDefaultPosition, wxSize(800, 600));
        left = new wxPanel(splitter);
        right = new wxPanel(splitter);
        splitter->SplitVertically(left, right, 300);
        splitter->CreateTearoffs("CurveEditor", "FaceGraph");
        main->Show();
        MvSettleEvents();
    }
    void TearDown() override
    {
        if (!main)
            return;
        MvTearoffWindow::CloseAll();
        MvSettleEvents();
        MvMenu::SetMainWindow(nullptr, nullptr);
        main->Destroy();
        MvSettleEvents();
    }
    MvFreeFloatingFrame* TearOffRight()
    {
        splitter->Unsplit(right);
        MvSettleEvents();
        return splitter->GetTearoff2()->GetFrame();
    }
    static void Command(wxWindow* frame, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
        MvSettleEvents();
    }

    wxFrame* main = nullptr;
    MvSplitterWindow* splitter = nullptr;
    wxPanel* left = nullptr;
    wxPanel* right = nullptr;
    std::vector<int> commands;
};

TEST_F(Tearoffs, SplittersAndTearoffsAreListedWhileTheyLive)
{
    EXPECT_EQ(MvSplitterWindow::GetNumSplitterWindows(), 1);
    EXPECT_EQ(MvSplitterWindow::GetSplitterWindow(0), splitter);
    ASSERT_EQ(MvTearoffWindow::GetNumTearoffWindows(), 2);
    EXPECT_EQ(MvTearoffWindow::GetTearoffWindow(0)->GetName(), "CurveEditor");
    EXPECT_EQ(MvTearoffWindow::GetTearoffWindow(1)->GetWindow(), right);
    EXPECT_EQ(MvTearoffWindow::GetTearoffWindow(2), nullptr);
    MvTearoffWindow::AddManagedTearoffWindow(MvTearoffWindow::GetTearoffWindow(0));
    EXPECT_EQ(MvTearoffWindow::GetNumTearoffWindows(), 2) << "not added twice";
    {
        MvSplitterWindow bare(main, wxID_ANY, false);
        EXPECT_EQ(MvSplitterWindow::GetNumSplitterWindows(), 2);
        EXPECT_EQ(bare.GetTearoff1(), nullptr);
        EXPECT_EQ(bare.GetTearoffWindow2(), nullptr);
        EXPECT_FALSE(bare.IsWindow1TornOff());
    }
    EXPECT_EQ(MvSplitterWindow::GetNumSplitterWindows(), 1);
    main->Destroy();
    main = nullptr;
    MvSettleEvents();
    EXPECT_EQ(MvSplitterWindow::GetNumSplitterWindows(), 0);
    EXPECT_EQ(MvTearoffWindow::GetNumTearoffWindows(), 0);
    // With nothing registered every list operation does nothing.
    MvTearoffWindow::StoreFrameStates();
    MvTearoffWindow::SuspendStayOnTop();
    MvTearoffWindow::RestoreStayOnTop();
    MvTearoffWindow::CloseAll();
    MvMenu::SetMainWindow(nullptr, nullptr);
}

// The toolkit gives the splitter the damage of its panes too (an editor's
// time columns, at every time change): its sash and borders are drawn only
// for damage that reaches past the panes.
TEST_F(Tearoffs, ASplitterDrawsItselfOnlyForDamagePastItsPanes)
{
    const wxRect a = left->GetRect();
    const wxRect b = right->GetRect();
    const struct
    {
        const char* name;
        std::vector<wxRect> damage;
        bool panesOnly;
    } cases[] = {
        {"columns in the left pane", {wxRect(a.x + 10, a.y, 2, a.height)}, true},
        {"columns in both panes", {wxRect(a.x + 10, a.y, 2, 50), wxRect(b.x + 5, b.y + 5, 3, 40)}, true},
        {"across the sash", {wxRect(a.GetRight() - 2, a.y, b.x - a.GetRight() + 4, 20)}, false},
        {"the sash alone", {wxRect(a.GetRight() + 1, a.y, std::max(1, b.x - a.GetRight() - 1), 20)}, false},
        {"a pane and the sash", {wxRect(a.x, a.y, 5, 5), wxRect(a.GetRight() + 1, 0, 1, 1)}, false},
    };
    for (const auto& c : cases)
    {
        wxRegion damage;
        for (const wxRect& part : c.damage)
            damage.Union(part);
        EXPECT_EQ(splitter->IsPanesDamageOnly(damage), c.panesOnly) << c.name;
    }
}

// The toolkit reports a paint's damage as the one rectangle around all of
// it: a column in each pane then spans the sash. The splitter's paint sees
// the columns themselves, and so draws nothing of its own.
TEST_F(Tearoffs, ASplitterPaintSeesTheDamageOfBothPanesAsItIs)
{
    MvSettleEvents();
    const wxRect a = left->GetRect();
    const wxRect b = right->GetRect();
    int paints = 0;
    wxRegion damage;
    bool panesOnly = false;
    splitter->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        damage = MvPaintDamage(*splitter);
        panesOnly = splitter->IsPanesDamageOnly(damage);
        event.Skip();
    });
    left->RefreshRect(wxRect(10, 0, 2, 40), false);
    right->RefreshRect(wxRect(5, 0, 3, 40), false);
    main->Update();
    ASSERT_GT(paints, 0) << "the splitter was not painted for its panes' damage";
    EXPECT_EQ(damage.Contains(a.x + 10, a.y + 20), wxInRegion);
    EXPECT_EQ(damage.Contains(b.x + 6, b.y + 20), wxInRegion);
    EXPECT_EQ(damage.Contains(a.GetRight() + 1, a.y + 20), wxOutRegion) << "the sash is not damaged";
    EXPECT_TRUE(panesOnly);
    EXPECT_TRUE(MvDamageOutsideChildren(*splitter, damage).IsEmpty());
}

TEST_F(Tearoffs, ASashDoubleClickTearsThePaneOffAndClosingDocksItBackAtTheOldSash)
{
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    click.SetPosition(wxPoint(300 + splitter->GetSashSize() / 2, 100));
    click.SetEventObject(splitter);
    splitter->GetEventHandler()->ProcessEvent(click);
    MvSettleEvents();
    MvTearoffWindow* tearoff = splitter->GetTearoff2();
    ASSERT_TRUE(tearoff->IsTornOff());
    MvFreeFloatingFrame* frame = tearoff->GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTitle(), "FaceGraph");
    EXPECT_EQ(right->GetParent(), frame);
    EXPECT_EQ(frame->GetParent(), main);
    EXPECT_FALSE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetSavedSashPosition(), 300);
    Command(frame, MvFreeFloatingFrame::kCloseFrame);
    EXPECT_FALSE(tearoff->IsTornOff());
    EXPECT_EQ(tearoff->GetFrame(), nullptr);
    ASSERT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetWindow1(), left);
    EXPECT_EQ(splitter->GetWindow2(), right) << "back on its own side";
    EXPECT_EQ(splitter->GetSashPosition(), 300);
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_VERTICAL);
}

// Floated for the first time, a pane keeps its size and place; a pane
// with a place and size of its own (from a frame before, or the settings)
// opens there.
TEST_F(Tearoffs, AFirstFloatKeepsThePanesSizeAndPlaceAStoredOneWins)
{
    const wxSize paneSize = right->GetSize();
    const wxPoint paneAt = right->GetScreenPosition();
    ASSERT_GT(paneSize.x, 400);
    MvFreeFloatingFrame* frame = TearOffRight();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetClientSize(), paneSize);
    EXPECT_EQ(frame->GetPosition(), paneAt);
    Command(frame, MvFreeFloatingFrame::kCloseFrame);

    MvTearoffWindow* tearoff = splitter->GetTearoff2();
    tearoff->SetPosition(wxPoint(120, 80));
    tearoff->SetSize(wxSize(640, 200));
    frame = TearOffRight();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetSize(), wxSize(640, 200));
    EXPECT_EQ(frame->GetPosition(), wxPoint(120, 80));
}

TEST_F(Tearoffs, ANewPaneFloatsOnTopUntilF12AndSuspensionRestoresEachFrame)
{
    MvFreeFloatingFrame* frame = TearOffRight();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(OnTopStyle(frame)) << "a new tear-off stays on top";
    splitter->Unsplit(left);  // nothing: the splitter is not split any more
    EXPECT_FALSE(splitter->GetTearoff1()->IsTornOff());
    MvStayOnTopSuspension& boxes = MvGetStayOnTopSuspension();
    EXPECT_EQ(&boxes, &MvTearoffWindow::GetStayOnTopSuspension()) << "the boxes use the panes' suspension";
    {
        MvStayOnTopSuspended modal(boxes);
        EXPECT_FALSE(OnTopStyle(frame));
        EXPECT_FALSE(frame->IsStayOnTop());
    }
    EXPECT_TRUE(OnTopStyle(frame));
    Command(frame, MvFreeFloatingFrame::kToggleStayOnTop);
    EXPECT_FALSE(OnTopStyle(frame));
    MvTearoffWindow::SuspendStayOnTop();
    MvTearoffWindow::RestoreStayOnTop();
    EXPECT_FALSE(OnTopStyle(frame)) << "its own state comes back";
    EXPECT_TRUE(splitter->GetTearoff1()->IsStayOnTop()) << "docked panes are untouched";
}

TEST_F(Tearoffs, APaneNotOnTopOpensAFrameThatSaysSoAndOneF12PutsItOnTop)
{
    splitter->GetTearoff2()->SetStayOnTop(false);
    MvFreeFloatingFrame* frame = TearOffRight();
    EXPECT_FALSE(OnTopStyle(frame));
    EXPECT_FALSE(frame->IsStayOnTop());
    MvTearoffWindow::StoreFrameStates();
    EXPECT_FALSE(splitter->GetTearoff2()->IsStayOnTop()) << "the settings keep what shows";
    Command(frame, MvFreeFloatingFrame::kToggleStayOnTop);
    EXPECT_TRUE(OnTopStyle(frame));
}

TEST_F(Tearoffs, MaximizedAndMinimizedExcludeEachOther)
{
    MvTearoffWindow* tearoff = splitter->GetTearoff1();
    tearoff->SetMinimized(true);
    tearoff->SetMaximized(true);
    EXPECT_TRUE(tearoff->IsMaximized());
    EXPECT_FALSE(tearoff->IsMinimized());
    tearoff->SetMinimized(true);
    EXPECT_FALSE(tearoff->IsMaximized());
    tearoff->SetMinimized(false);
    EXPECT_FALSE(tearoff->IsMinimized());
}

TEST_F(Tearoffs, TheFramesShortcutsAndTheMainWindowsCommands)
{
    int count = 0;
    const wxAcceleratorEntry* shortcuts = MvFreeFloatingFrame::GetShortcuts(count);
    struct Expected
    {
        int flags;
        int key;
        int id;
    };
    const std::vector<Expected> expected = {
        {wxACCEL_NORMAL, WXK_F10, 6402}, {wxACCEL_ALT, WXK_RETURN, 6401},
        {wxACCEL_NORMAL, WXK_F11, 6401}, {wxACCEL_ALT | wxACCEL_SHIFT, WXK_RETURN, 6401},
        {wxACCEL_CTRL, 'N', 6403},       {wxACCEL_CTRL, 'O', 6404},
        {wxACCEL_CTRL, 'S', 6405},       {wxACCEL_CTRL, 'Z', 6406},
        {wxACCEL_CTRL, 'Y', 6407},       {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', 6407},
        {wxACCEL_NORMAL, WXK_F12, 6408},
    };
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    for (int i = 0; i < count; ++i)
    {
        EXPECT_EQ(shortcuts[i].GetFlags(), expected[static_cast<size_t>(i)].flags) << i;
        EXPECT_EQ(shortcuts[i].GetKeyCode(), expected[static_cast<size_t>(i)].key) << i;
        EXPECT_EQ(shortcuts[i].GetCommand(), expected[static_cast<size_t>(i)].id) << i;
    }
    MvFreeFloatingFrame* frame = TearOffRight();
    for (int id = 6403; id <= 6407; ++id)
        Command(frame, id);
    EXPECT_EQ(commands, (std::vector<int>{6403, 6404, 6405, 6406, 6407}));
    Command(frame, MvFreeFloatingFrame::kToggleFullScreen);
    EXPECT_TRUE(frame->IsFullScreenOn());
    Command(frame, MvFreeFloatingFrame::kToggleFullScreen);
    EXPECT_FALSE(frame->IsFullScreenOn());
}

TEST_F(Tearoffs, ANotebookPageTearsOffAndComesBackAsTheLastPage)
{
    wxNotebook* notebook = new wxNotebook(main, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    wxPanel* page = new wxPanel(notebook);
    notebook->AddPage(new wxPanel(notebook), "Other");
    notebook->AddPage(page, "Log");
    MvSettleEvents();
    MvTearoffWindow tearoff(notebook, page, "Log");
    tearoff.TearOff();
    MvSettleEvents();
    EXPECT_EQ(notebook->GetPageCount(), 1u);
    ASSERT_NE(tearoff.GetFrame(), nullptr);
    EXPECT_EQ(page->GetParent(), tearoff.GetFrame());
    tearoff.Close();
    MvSettleEvents();
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    EXPECT_EQ(notebook->GetPage(1), page);
    EXPECT_EQ(notebook->GetPageText(1), "Log");
    EXPECT_EQ(tearoff.GetFrame(), nullptr);
}

std::unique_ptr<wxFileConfig> Settings(const char* text)
{
    wxStringInputStream stream(text);
    return std::make_unique<wxFileConfig>(stream);
}

TEST_F(Tearoffs, TheKeysOfEachPaneAreWrittenInTheirOrder)
{
    MvFreeFloatingFrame* frame = TearOffRight();
    frame->SetSize(200, 150, 320, 240);
    MvSettleEvents();
    auto settings = Settings("");
    MvTearoffSettingsSections sections;
    sections.WriteTearoffs(*settings);
    EXPECT_TRUE(settings->ReadBool("/FaceGraph/IsTorn", false));
    EXPECT_EQ(settings->ReadLong("/FaceGraph/Left", 0), frame->GetPosition().x);
    EXPECT_EQ(settings->ReadLong("/FaceGraph/Top", 0), frame->GetPosition().y);
    EXPECT_EQ(settings->ReadLong("/FaceGraph/Width", 0), 320);
    EXPECT_EQ(settings->ReadLong("/FaceGraph/Height", 0), 240);
    EXPECT_TRUE(settings->ReadBool("/FaceGraph/AlwaysOnTop", false));
    EXPECT_FALSE(settings->ReadBool("/FaceGraph/Minimized", true));
    EXPECT_FALSE(settings->ReadBool("/FaceGraph/Maximized", true));
    EXPECT_FALSE(settings->ReadBool("/CurveEditor/IsTorn", true));
    EXPECT_EQ(settings->ReadLong("/CurveEditor/Width", 0), -1);
}

TEST_F(Tearoffs, APaneStoredTornOffFloatsAtItsRectangleAgain)
{
    auto settings = Settings("[FaceGraph]\nIsTorn=1\nTop=180\nLeft=260\nWidth=330\nHeight=250\nAlwaysOnTop=0\n");
    MvTearoffSettingsSections sections;
    sections.ReadTearoffs(*settings);
    MvSettleEvents(20);
    MvTearoffWindow* tearoff = splitter->GetTearoff2();
    ASSERT_TRUE(tearoff->IsTornOff());
    EXPECT_FALSE(splitter->IsSplit()) << "torn off through its splitter";
    MvFreeFloatingFrame* frame = tearoff->GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetPosition(), wxPoint(260, 180));
    EXPECT_EQ(frame->GetSize(), wxSize(330, 250));
    EXPECT_FALSE(OnTopStyle(frame));
    EXPECT_FALSE(splitter->GetTearoff1()->IsTornOff());
}

TEST_F(Tearoffs, ARectangleOffTheScreenIsBroughtOntoIt)
{
    const std::vector<MvMonitorArea> screen = {{wxRect(0, 0, 1600, 1200), wxRect(0, 0, 1600, 1200)}};
    struct Case
    {
        const char* name;
        wxPoint position;
        wxSize size;
        std::vector<MvMonitorArea> monitors;
        wxRect placed;
    };
    const Case cases[] = {
        {"on the screen", wxPoint(100, 100), wxSize(300, 200), screen, wxRect(100, 100, 300, 200)},
        {"a corner on the screen", wxPoint(1590, 1190), wxSize(300, 200), screen, wxRect(1300, 1000, 300, 200)},
        {"off to the right", wxPoint(4000, 100), wxSize(300, 200), screen, wxRect(1300, 100, 300, 200)},
        {"off above and to the left", wxPoint(-900, -900), wxSize(300, 200), screen, wxRect(0, 0, 300, 200)},
        {"larger than the screen", wxPoint(50, 50), wxSize(2000, 1300), screen, wxRect(0, 0, 1600, 1200)},
        {"no size stored", wxPoint(4000, 100), wxSize(-1, -1), screen, wxRect(1599, 100, -1, -1)},
        {"no position stored", wxDefaultPosition, wxSize(300, 200), screen, wxRect(wxDefaultPosition, wxSize(300, 200))},
        {"no monitor known", wxPoint(100, 100), wxSize(300, 200), {}, wxRect(wxDefaultPosition, wxSize(300, 200))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MvKeepFrameOnScreen(c.position, c.size, c.monitors), c.placed) << c.name;
    auto settings = Settings("[FaceGraph]\nIsTorn=1\nTop=-5000\nLeft=9000\nWidth=330\nHeight=250\n");
    MvReadTearoffSettings(*settings, screen);
    MvSettleEvents(20);
    MvFreeFloatingFrame* frame = splitter->GetTearoff2()->GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(wxRect(0, 0, 1600, 1200).Contains(frame->GetScreenRect())) << "the whole frame can be seen";
    EXPECT_EQ(frame->GetSize(), wxSize(330, 250));
}

bool HaveXdotool()
{
    return std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

TEST_F(Tearoffs, APersonPressesF10InTheFloatingFrame)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "no xdotool";
    splitter->GetTearoff2()->SetPosition(wxPoint(900, 100));
    splitter->GetTearoff2()->SetSize(wxSize(300, 200));
    MvFreeFloatingFrame* frame = TearOffRight();
    ASSERT_NE(frame, nullptr);
    MvSettleEvents(20);
    const wxPoint inside = frame->ClientToScreen(wxPoint(50, 50));
    const std::string line = "xdotool mousemove " + std::to_string(inside.x) + " " + std::to_string(inside.y) +
                             " click 1 sleep 0.3 key F10";
    const char* argv[] = {"timeout", "30", "sh", "-c", line.c_str(), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawnp(&pid, "timeout", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0)
        MvSettleEvents(1);
    MvSettleEvents(30);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(splitter->GetTearoff2()->IsTornOff());
    EXPECT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetWindow2(), right);
}

}  // namespace
