// The main window's own controls as real input finds them on the real
// windowed studio: the tool bars answer the mouse, a dialog opened from a
// menu takes clicks, an added viewport draws, the title says what the
// actor is after a load, an edit and a save, the Tools menu opens the
// face graph's options, a log page first shown reaches its last line, an
// exported animation set keeps the edits unsaved and Sync to Template takes
// every part it offers.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenRect;
using MvTesting::MvStudioDriver;

class MainWindowTask : public MvTesting::MvStudioTask
{
protected:
    // Answers the box of that title with the keys.
    void Answer(const std::string& title, const std::string& keys)
    {
        const std::string window = WindowTitled(title);
        ASSERT_FALSE(window.empty()) << "no window " << title;
        studio.KeyInWindow(window, keys);
    }
    // Types the path into the file chooser of that title and takes it.
    // The chooser passes over a Return while it still reads the typed
    // path's folder, so Return goes to it until it has gone.
    void ChooseFile(const std::string& title, const std::string& path)
    {
        const std::string window = WindowTitled(title);
        ASSERT_FALSE(window.empty()) << "no window " << title;
        studio.KeyInWindow(window, "ctrl+a");
        studio.TypeToFocus(path);
        for (int tries = 0; tries < 100 && Shown(window); ++tries)
        {
            studio.KeyInWindow(window, "Return");
            studio.Python("1");
        }
        ASSERT_FALSE(Shown(window)) << title << " did not take " << path;
    }
    bool Shown(const std::string& window)
    {
        for (const std::string& each : studio.VisibleWindows())
            if (each == window)
                return true;
        return false;
    }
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

// An edit kept only on the undo history is still unsaved after Actor >
// Export Animation Set, which empties the history: the title keeps its "*"
// and quitting says the changes are discarded (the studio forgot them, and
// Close or Quit would not have asked).
TEST_F(MainWindowTask, AnExportedAnimationSetLeavesTheEditsUnsaved)
{
    const std::string title = "main.GetTitle()";
    Command("map -set -phoneme \"AA\" -track \"open\" -value 0.9");
    ASSERT_TRUE(WaitForPython(title, "Hello.movara* - Movara Studio 2015")) << last;
    studio.MarkLog();
    ChooseFromMenu("Actor", 11);  // Export Animation Set
    Answer("Export?", "Return");
    ChooseFile("Export Movara Animation Set", studio.Folder() + "speech.animset");
    ASSERT_TRUE(studio.WaitForLog("animSet -export")) << studio.LogSinceMark();
    ASSERT_EQ(studio.Python("MvStudio.getLastCommandResult()"), "Success");
    EXPECT_EQ(studio.Python("MvStudio.containsUnsavedChanges()"), "True");
    EXPECT_TRUE(WaitForPython(title, "Hello.movara* - Movara Studio 2015")) << last;
    studio.MarkLog();
    EXPECT_EQ(studio.Quit(), 0);
    EXPECT_NE(studio.LogSinceMark().find("discarded"), std::string::npos) << studio.LogSinceMark();
}

// Actor > Sync to Template offers its six parts ticked: OK at once syncs
// them all, and the mapping changed since the export comes back.
TEST_F(MainWindowTask, SyncToTemplateTakesEveryPartOfferedTicked)
{
    const std::string entry = "[e for e in MvStudio.getPhonemeMap() if e[1] == 'open'][0]";
    const std::string before = studio.Python(entry);
    ASSERT_EQ(before.find("Error"), std::string::npos) << before;
    const std::string file = studio.Folder() + "hello.mvt";
    Command("template -export -file \"" + file + "\"");
    const std::string phoneme = studio.Python("MvStudio.getPhonemeRegistry()[" + entry + "[0]][1]");
    Command("map -set -phoneme \"" + phoneme + "\" -track \"open\" -value 0.95");
    ASSERT_NE(studio.Python(entry), before);
    studio.MarkLog();
    ChooseFromMenu("Actor", 6);  // Sync to Template
    Answer("Sync?", "Return");
    ChooseFile("Open Movara Template", file);
    Answer("Choose items to synch", "Return");
    // The actor has no rest pose: the sync says so in a box.
    Answer("Warning", "Return");
    ASSERT_TRUE(studio.WaitForLog("template -sync")) << studio.LogSinceMark();
    EXPECT_NE(studio.LogSinceMark().find("template -sync -file \"" + file + "\" -all"), std::string::npos)
        << studio.LogSinceMark();
    EXPECT_EQ(studio.Python(entry), before);
    EXPECT_EQ(studio.Python("MvStudio.getLastCommandResult()"), "Success");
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
