// The main window's own controls as real input finds them on the real
// windowed studio: the tool bars answer the mouse, a dialog opened from a
// menu takes clicks, an added viewport draws, the title says what the
// actor is after a load, an edit and a save, the Tools menu opens the
// face graph's options, and a log page first shown reaches its last line.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenRect;
using MvTesting::MvStudioDriver;

class MainWindowTask : public MvTesting::MvStudioTask
{
};

TEST_F(MainWindowTask, TheToolBarsAnswerTheMouse)
{
    // The workspace tool bar's mode choice is connected to the actor.
    EXPECT_EQ(studio.Python("wx.FindWindowById(6315).IsEnabled()"), "True");

    // RC shows the 3D view's side strip with its eight buttons in reach.
    const MvScreenRect rc = studio.ScreenRect("wx.FindWindowById(6253)");
    ASSERT_FALSE(rc.Empty());
    studio.Click(rc.Centre());
    ASSERT_TRUE(WaitForPython("wx.FindWindowById(6237).IsShownOnScreen()", "True")) << last;
    for (int id = 6237; id <= 6244; ++id)
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(studio.Python("tuple(wx.FindWindowById(" + std::to_string(id) + ").GetSize())"), "(20, 20)");
    }
    const MvScreenRect strip = studio.ScreenRect("wx.FindWindowById(6237).GetParent()");
    const MvScreenRect options = studio.ScreenRect("wx.FindWindowById(6244)");
    EXPECT_GE(options.y, strip.y);
    EXPECT_LE(options.y + options.height, strip.y + strip.height) << "the last button lies inside the strip";
}

// The dialog opened by a menu row takes the mouse: the menu let go of it
// before the command ran.
TEST_F(MainWindowTask, ADialogChosenFromAMenuTakesClicks)
{
    ChooseFromMenu("Help", 4);  // About
    const std::string dialog = "[w for w in wx.GetTopLevelWindows() if w.IsShown() and w.GetTitle().startswith('About')]";
    ASSERT_TRUE(WaitForPython("len(" + dialog + ")", "1")) << last;
    ASSERT_EQ(studio.Python("len(mvMenus())"), "0") << "the menu stayed open";
    const std::string button = "mvFind(top=" + dialog + "[0], cls='MvButton') or mvFind(top=" + dialog +
                               "[0], cls='Button')";
    const MvScreenRect close = studio.ScreenRect(button);
    ASSERT_FALSE(close.Empty()) << studio.Python("[(type(w).__name__, w.GetLabel()) for w in mvWindows(" + dialog +
                                                 "[0])]");
    studio.Click(close.Centre());
    EXPECT_TRUE(WaitForPython("len(" + dialog + ")", "0")) << "the dialog did not take the click";
}

// Tools > Face Graph Options opens the face graph's options whichever tab
// is shown, and Escape closes them.
TEST_F(MainWindowTask, ToolsOpensTheFaceGraphOptions)
{
    ChooseFromMenu("Tools", 4);  // Face Graph Options
    const std::string dialog =
        "[w for w in wx.GetTopLevelWindows() if w.IsShown() and w.GetTitle() == 'Face Graph Options']";
    ASSERT_TRUE(WaitForPython("len(" + dialog + ")", "1")) << "the row opened nothing: " << last;
    std::string window;
    for (const std::string& each : studio.VisibleWindows())
        if (studio.WindowTitle(each) == "Face Graph Options")
            window = each;
    ASSERT_FALSE(window.empty());
    studio.KeyInWindow(window, "Escape");
    EXPECT_TRUE(WaitForPython("len(" + dialog + ")", "0")) << last;
    EXPECT_EQ(studio.Quit(), 0);
}

// View > Add Viewport: the floating pane's picture is drawn (the engine's
// background gradient at the least), not left black.
TEST_F(MainWindowTask, AnAddedViewportDraws)
{
    ChooseFromMenu("View", 6);  // Add Viewport
    ASSERT_TRUE(studio.WaitForLog("ogre -addviewport"));
    const std::string pane =
        "[w for w in wx.GetTopLevelWindows() if w.IsShown() and w.GetTitle() == 'Viewport']";
    ASSERT_TRUE(WaitForPython("len(" + pane + ")", "1")) << last;
    // Colours of the pane's middle band (below its tool strips), as the X
    // server shows it.
    const std::string colours = "(lambda s, h: mvColours((s[0], s[1], s[2][s[0] * s[1] * (h // 2):"
                                "s[0] * s[1] * (h // 2 + 40)])))(mvShot(" + pane + "[0]), " + pane +
                                "[0].GetScreenRect().height)";
    bool drawn = false;
    for (int i = 0; i < 200 && !drawn; ++i)
    {
        last = studio.Python(colours);
        drawn = last.find("Error") == std::string::npos && std::atoi(last.c_str()) > 8;
    }
    EXPECT_TRUE(drawn) << "distinct colours: " << last;
}

// The title names the actor's file and says "*" exactly while it differs
// from the file: not after the load, after an edit, not after the save, and
// quitting right after the save asks nothing.
TEST_F(MainWindowTask, TheTitleFollowsTheActorAndASaveLeavesNothingToAsk)
{
    const std::string title = "main.GetTitle()";
    EXPECT_TRUE(WaitForPython(title, "Hello.movara - Movara Studio 2015")) << last;
    studio.Python("MvStudio.issueCommand('renameActor -name \"Renamed\"')");
    EXPECT_TRUE(WaitForPython(title, "Hello.movara* - Movara Studio 2015")) << last;
    studio.Python("MvStudio.issueCommand('undo')");
    EXPECT_TRUE(WaitForPython(title, "Hello.movara - Movara Studio 2015")) << "undone to the file: " << last;
    studio.Python("MvStudio.issueCommand('redo')");
    EXPECT_TRUE(WaitForPython(title, "Hello.movara* - Movara Studio 2015")) << last;
    // Ctrl+S saves with the focus in a view that takes keys of its own
    // (the 3D view, clicked as a user clicks into the window first).
    studio.MarkLog();
    studio.Click(studio.ScreenRect("MvStudio.getTabWindowInMainWindowNotebook('Preview')").Centre());
    studio.Key("ctrl+s");
    ASSERT_TRUE(studio.WaitForLog("saveActor")) << studio.LogSinceMark();
    EXPECT_TRUE(WaitForPython(title, "Hello.movara - Movara Studio 2015")) << last;
    studio.MarkLog();
    EXPECT_EQ(studio.Quit(), 0);
    EXPECT_EQ(studio.LogSinceMark().find("discarded"), std::string::npos) << studio.LogSinceMark();
}

// The start writes the log before the Logs tab was ever shown, and a page
// gets lines while another page is shown: shown at last, each page is at the
// end of its text, and the wheel turned down over it leaves it there (the
// text stopped lines short of its end, where the bar already was, so
// neither the wheel nor the bar could take it further).
TEST_F(MainWindowTask, ALogPageFirstShownReachesItsLastLine)
{
    const std::string text =
        "[w for w in mvWindows(mvTab('Logs')) if w.IsShownOnScreen() and w.GetClassName() == 'wxTextCtrl'][0]";
    const std::string atEnd = "(lambda t: t.GetScrollPos(wx.VERTICAL) + t.GetScrollThumb(wx.VERTICAL) >= "
                              "t.GetScrollRange(wx.VERTICAL) > t.GetScrollThumb(wx.VERTICAL))(" + text + ")";
    const auto wheelDownAtTheEnd = [&](const char* page) {
        const MvScreenRect shown = studio.ScreenRect(text);
        ASSERT_FALSE(shown.Empty()) << page;
        studio.Wheel(shown.Centre(), false, 5);
        EXPECT_TRUE(WaitForPython(atEnd, "True")) << page << " page stopped short of its end: "
                                                  << studio.Python("(lambda t: (t.GetScrollPos(wx.VERTICAL), "
                                                                   "t.GetScrollThumb(wx.VERTICAL), "
                                                                   "t.GetScrollRange(wx.VERTICAL)))(" + text + ")");
    };
    wheelDownAtTheEnd("the General");
    // Each new variable is announced on the Info page, not shown yet.
    for (int i = 0; i < 60; ++i)
        Command("set -name g_logLine" + std::to_string(i) + " -value 1");
    studio.Python("[w for w in mvWindows(mvTab('Logs')) if w.GetClassName() == 'wxAuiNotebook'][0].SetSelection(2)");
    ASSERT_TRUE(WaitForPython(text + ".GetValue().count('g_logLine') >= 60", "True")) << last;
    wheelDownAtTheEnd("the Info");
    EXPECT_EQ(studio.Quit(), 0);
}

}  // namespace
