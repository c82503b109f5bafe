// A view's context menu as real input finds it on the real windowed
// studio: a right click opens the curve editor's menu without a window
// manager having given the main window the focus, and its row runs; the
// face graph canvas's menu closes when a row of its submenu is chosen.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ui/program/testing/MvStudioTask.h"
#include "ui/widgets/curveeditor/MvCurveLayout.h"

namespace {

using KelbruEnt::Mien::MvCurveLayout;
using MvTesting::MvScreenPoint;
using MvTesting::MvScreenRect;
using MvTesting::MvStudioDriver;

class ContextMenuTask : public MvTesting::MvStudioTask
{
};

// No window manager, and nothing has given the main window the X focus:
// the focus follows the pointer into the popup, and the menu stays open
// for the click on its row.
TEST_F(ContextMenuTask, TheCurveEditorsMenuOpensAndRunsARowWithoutTheFocus)
{
    Command("select -type \"animgroup\" -names \"Greetings\"");
    Command("select -type \"anim\" -names \"Wave\"");
    Command("select -type \"curve\" -names \"open\"");
    Command("key -select -curveIndex 0 -keyIndex 1");
    ASSERT_TRUE(WaitForPython("MvStudio.getSelectedKeys('open')", "(1,)")) << last;
    const MvScreenRect widget = studio.ScreenRect("mvTab('Curves')");
    ASSERT_FALSE(widget.Empty());
    ASSERT_EQ(studio.Python("mvFind(cls='MvCurveWidget') is mvTab('Curves')"), "True");

    // Far from every key: the menu has Cut, Copy and Paste only.
    const MvScreenPoint at{widget.x + widget.width - 40,
                           widget.y + MvCurveLayout::kToolbarHeight + (widget.height - MvCurveLayout::kToolbarHeight) / 2};
    studio.MarkLog();
    studio.Click(at, 3);
    ASSERT_TRUE(WaitForPython("len(mvMenus())", "1")) << "the menu did not open: " << last;
    EXPECT_EQ(studio.Python("mvMenus()[0].IsShownOnScreen()"), "True");

    // The pointer goes to the row and the menu is still there.
    const MvScreenRect cut = studio.ScreenRect("mvMenuRow(0)");
    ASSERT_FALSE(cut.Empty());
    studio.Move(cut.At(0.3, 0.5));
    ASSERT_EQ(studio.Python("len(mvMenus())"), "1") << "the menu closed when the pointer came in";
    studio.Click(cut.At(0.3, 0.5));
    ASSERT_TRUE(studio.WaitForLog("key -removeSelection")) << studio.LogSinceMark();
    EXPECT_TRUE(WaitForPython("len(mvMenus())", "0")) << last;
    EXPECT_TRUE(WaitForPython("len(MvStudio.getKeys('Greetings', 'Wave', 'open'))", "3")) << last;
    EXPECT_EQ(studio.Quit(), 0);
}

// The canvas's menu is one of the open menus: choosing Add node > a type
// closes it before the name prompt, which then takes the typed name, and
// nothing is left open over the canvas afterwards.
TEST_F(ContextMenuTask, TheFaceGraphsMenuClosesWhenASubmenuRowIsChosen)
{
    const std::string canvas = "[w for w in mvTab('Face Graph').GetChildren() if w.GetClassName() == 'wxWindow'][0]";
    const MvScreenRect area = studio.ScreenRect(canvas);
    ASSERT_FALSE(area.Empty());
    // The README actor's stored view puts a node's graph position at its
    // pixel offset in the canvas: its first two rows of nodes end at 168
    // and start again at 201, and no link runs between them.
    const MvScreenPoint gap{area.x + 520, area.y + 185};
    // Given the X focus, as a window manager gives it.
    studio.FocusMainWindow();
    studio.Click(gap, 3);
    ASSERT_TRUE(WaitForPython("len(mvMenus())", "1")) << "the menu did not open: " << last;
    const MvScreenRect add = studio.ScreenRect("mvMenuRow(0)");
    studio.Move(add.At(0.3, 0.5));
    ASSERT_TRUE(WaitForPython("len(mvMenus())", "2")) << "the submenu did not open: " << last;
    const MvScreenRect combiner = studio.ScreenRect("mvMenuRow(0)");
    ASSERT_FALSE(combiner.Empty());
    studio.Move(combiner.At(0.3, 0.5));
    studio.Click(combiner.At(0.3, 0.5));
    const std::string prompt =
        "[w for w in wx.GetTopLevelWindows() if w.IsShown() and w.GetTitle() == 'Name New Node']";
    ASSERT_TRUE(WaitForPython("len(" + prompt + ")", "1")) << last;
    EXPECT_EQ(studio.Python("len(mvMenus())"), "0") << "a menu stayed open over the prompt";

    studio.MarkLog();
    std::string window;
    for (const std::string& each : studio.VisibleWindows())
        if (studio.WindowTitle(each) == "Name New Node")
            window = each;
    ASSERT_FALSE(window.empty());
    studio.KeyInWindow(window, "n e w N o d e Return");
    ASSERT_TRUE(studio.WaitForLog("graph -addnode -nodetype \"MvCombinerNode\" -name \"newNode\""))
        << studio.LogSinceMark();
    EXPECT_TRUE(WaitForPython("'newNode' in MvStudio.getFaceGraphNodeNames()", "True")) << last;
    EXPECT_EQ(studio.Python("len(mvMenus())"), "0") << "the menu came back after the prompt";
    EXPECT_EQ(studio.Quit(), 0);
}

// No window manager: the keyboard follows the pointer, and a menu opened
// under it took the keyboard from the main window and closed at once. A
// right click in the middle of each view, the pointer left where the menu
// opens; a row of the audio view's menu runs, Escape closes the phoneme
// bar's.
TEST_F(ContextMenuTask, TheAudioViewsAndPhonemeBarsMenusStayOpenUnderThePointer)
{
    const std::string audio = "mvFind(cls='MvAudioWidget')";
    ASSERT_NE(studio.Python("mvTab('Phonemes')"), "None");
    const MvScreenRect view = studio.ScreenRect(audio);
    ASSERT_FALSE(view.Empty());
    ASSERT_EQ(studio.Python("globals().__setitem__('mvBefore', mvShot(" + audio + "))"), "None");
    studio.Click(view.Centre(), 3);
    ASSERT_TRUE(WaitForPython("len(mvMenus())", "1")) << "the audio view's menu did not open: " << last;
    EXPECT_TRUE(WaitForPython("mvMenus()[0].IsShownOnScreen()", "True")) << last;
    // Load Audio..., a separator, Spectral Plot, Waveform Plot.
    const MvScreenRect waveform = studio.ScreenRect("mvMenuRow(3)");
    ASSERT_FALSE(waveform.Empty());
    studio.Move(waveform.At(0.3, 0.5));
    studio.Click(waveform.At(0.3, 0.5));
    EXPECT_TRUE(WaitForPython("len(mvMenus())", "0")) << last;
    EXPECT_TRUE(WaitForPython("mvDiff(mvBefore, mvShot(" + audio + ")) != ([], [])", "True"))
        << "the waveform was not drawn";

    const MvScreenRect bar = studio.ScreenRect("mvFind(cls='MvPhonemeWidget')");
    ASSERT_FALSE(bar.Empty());
    studio.Click(bar.Centre(), 3);
    ASSERT_TRUE(WaitForPython("len(mvMenus())", "1")) << "the phoneme bar's menu did not open: " << last;
    studio.Key("Escape");
    EXPECT_TRUE(WaitForPython("len(mvMenus())", "0")) << last;
    EXPECT_EQ(studio.Quit(), 0);
}

// A click outside a menu closes it and acts where it lands, after the menu
// has gone: by then its release has come, and the audio view, which takes
// the mouse on a press, kept it and swallowed the next click. The main
// window has the keyboard, as a window manager gives it.
TEST_F(ContextMenuTask, TheClickThatClosesAMenuLeavesThePointerFree)
{
    ASSERT_NE(studio.Python("mvTab('Phonemes')"), "None");
    studio.FocusMainWindow();
    const MvScreenRect bar = studio.ScreenRect("mvFind(cls='MvPhonemeWidget')");
    const MvScreenRect audio = studio.ScreenRect("mvFind(cls='MvAudioWidget')");
    ASSERT_FALSE(bar.Empty());
    ASSERT_FALSE(audio.Empty());
    studio.Click(bar.Centre(), 3);
    ASSERT_TRUE(WaitForPython("len(mvMenus())", "1")) << "the phoneme bar's menu did not open: " << last;
    // Outside the menu the menu takes the mouse, so that the click reaches
    // it and is passed on.
    studio.Move(audio.At(0.2, 0.3));
    ASSERT_TRUE(WaitForPython("wx.Window.GetCapture() is not None", "True")) << last;
    studio.Click(audio.At(0.2, 0.3));
    EXPECT_TRUE(WaitForPython("len(mvMenus())", "0")) << last;
    EXPECT_TRUE(WaitForPython("wx.Window.GetCapture() is None", "True")) << "a window kept the mouse";

    // The next click opens the View menu.
    const MvScreenRect view = studio.ScreenRect("mvMenuTitle('View')");
    ASSERT_FALSE(view.Empty());
    studio.Click(view.Centre());
    EXPECT_TRUE(WaitForPython("len(mvMenus())", "1")) << "the click on the menu bar was lost";
    EXPECT_EQ(studio.Quit(), 0);
}

}  // namespace
