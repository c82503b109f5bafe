// Views of the real windowed studio under real X input where a user met a
// fault: Ctrl+click in the curve list after the animation was changed in
// the selector, the timeline's "owned by analysis" box while unattended, and
// the change-phoneme dialog opened with nothing chosen, the node sheet after
// a cell was edited, and the face graph and mapping tabs in a main window
// made smaller than its least size.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenPoint;
using MvTesting::MvScreenRect;
using MvTesting::MvStudioDriver;

constexpr const char* kGroupChoice = "mvFind(cls='MvChoice', item='Greetings')";
constexpr const char* kAnimChoice = "mvFind(cls='MvChoice', item='<New Animation...>')";
// The curve selector's list (its window id).
constexpr const char* kCurveList = "wx.FindWindowById(6102)";
constexpr int kCurveRowHeight = 18;
constexpr const char* kChangePhonemeDialog =
    "[w for w in wx.GetTopLevelWindows() if w.IsShown() and w.GetTitle() == 'Change phoneme']";

std::vector<std::string> QuotedNames(const std::string& text)
{
    std::vector<std::string> names;
    static const std::regex quoted(R"('([^']*)')");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1].str());
    return names;
}

// A press with Ctrl held, which the driver's clicks and drags do not hold.
void WithCtrl(const std::string& pointerActions)
{
    const std::string line = "timeout 30 xdotool keydown ctrl " + pointerActions + " keyup ctrl";
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
}

std::string ArriveAt(MvScreenPoint at)
{
    return "mousemove " + std::to_string(at.x - 2) + " " + std::to_string(at.y) + " mousemove --sync " +
           std::to_string(at.x) + " " + std::to_string(at.y);
}

class ViewFaultTask : public MvTesting::MvStudioTask
{
};

TEST_F(ViewFaultTask, CtrlClickInTheCurveListJoinsAfterTheAnimationChanged)
{
    // The animation changed in the selector, there and back.
    Choose(kGroupChoice, "Greetings");
    ASSERT_TRUE(WaitForPython("'Wave' in " + std::string(kAnimChoice) + ".GetStrings()", "True")) << last;
    Choose(kAnimChoice, "Wave");
    ASSERT_TRUE(WaitForPython("MvStudio.getSelectedAnimation()", "('Greetings', 'Wave')")) << last;
    Choose(kGroupChoice, "hello-speech");
    Choose(kAnimChoice, "Hello");
    ASSERT_TRUE(WaitForPython("MvStudio.getSelectedAnimation()", "('hello-speech', 'Hello')")) << last;

    const std::vector<std::string> curves = QuotedNames(studio.Python("MvStudio.getCurveNames('hello-speech', 'Hello')"));
    ASSERT_GE(curves.size(), 3u);
    ASSERT_TRUE(WaitForPython(std::string(kCurveList) + ".IsShownOnScreen()", "True")) << last;
    const MvScreenRect list = studio.ScreenRect(kCurveList);
    ASSERT_FALSE(list.Empty());
    ASSERT_GE(list.height, 3 * kCurveRowHeight);
    const auto row = [&](int index) {
        return MvScreenPoint{list.x + 30, list.y + index * kCurveRowHeight + kCurveRowHeight / 2};
    };

    studio.MarkLog();
    studio.Click(row(0));
    ASSERT_TRUE(studio.WaitForLog("select -type \"curve\" -names \"" + curves[0] + "\"")) << studio.LogSinceMark();
    // Rows 18 pixels apart: the toolkit's double-click distance keeps the
    // next press a press of its own.
    studio.MarkLog();
    WithCtrl(ArriveAt(row(2)) + " click 1");
    EXPECT_TRUE(studio.WaitForLog("select -type \"curve\" -names \"" + curves[0] + "|" + curves[2] + "\""))
        << studio.LogSinceMark();
    EXPECT_EQ(studio.Quit(), 0);
}

TEST_F(ViewFaultTask, TheOwnedByAnalysisBoxIsOnlyLoggedWhileUnattended)
{
    // The analysed line's curves are owned by analysis: a band over them
    // selects nothing and says so.
    Command("select -type \"curve\" -names \"" +
            QuotedNames(studio.Python("MvStudio.getCurveNames('hello-speech', 'Hello')")).at(0) + "\"");
    Command("set -name g_unattended -value 1");
    ASSERT_EQ(studio.Python("MvStudio.getConsoleVariableImpl('g_unattended')"), "1");
    const MvScreenRect play = studio.ScreenRect("mvFind(cls='MvButton', tip='Play/Pause')");
    const MvScreenRect timeline = studio.ScreenRect("mvFind(cls='MvButton', tip='Play/Pause').GetParent()");
    ASSERT_FALSE(play.Empty());
    ASSERT_GT(play.y, timeline.y);
    const size_t windows = studio.VisibleWindows().size();

    studio.MarkLog();
    // The band is a Ctrl drag in the time area above the controls.
    const int y = timeline.y + (play.y - timeline.y) / 2;
    const MvScreenPoint from{timeline.x + timeline.width / 5, y};
    const MvScreenPoint to{timeline.x + timeline.width * 4 / 5, y};
    std::string drag = ArriveAt(from) + " mousedown 1";
    for (int step = 1; step <= 8; ++step)
        drag += " mousemove " + std::to_string(from.x + (to.x - from.x) * step / 8) + " " + std::to_string(y);
    WithCtrl(drag + " mouseup 1");
    EXPECT_TRUE(studio.WaitForLog("Nothing selected. All the keys in the visible area are owned by analysis."))
        << studio.LogSinceMark();
    // The channel answers (no modal loop holds it) and no box came up.
    EXPECT_EQ(studio.Python("1 + 1"), "2");
    EXPECT_EQ(studio.VisibleWindows().size(), windows);
    EXPECT_EQ(studio.Quit(), 0);
}

TEST_F(ViewFaultTask, TheChangePhonemeDialogOpensWithNothingChosen)
{
    ASSERT_NE(studio.Python("mvTab('Phonemes')"), "None");
    const MvScreenRect bar = studio.ScreenRect("mvFind(cls='MvPhonemeWidget')");
    ASSERT_FALSE(bar.Empty());
    const std::string phonemes = "MvStudio.getPhonemeList('hello-speech', 'Hello')";
    const std::string before = studio.Python(phonemes);

    // A phoneme of the upper row clicked, then Ctrl+D: "Quick change phoneme".
    studio.Click(bar.At(0.5, 0.25));
    studio.Key("ctrl+d");
    ASSERT_TRUE(WaitForPython("len(" + std::string(kChangePhonemeDialog) + ")", "1")) << last;
    const std::string dialog = std::string(kChangePhonemeDialog) + "[0]";
    EXPECT_EQ(studio.Python("mvFind(top=" + dialog + ", cls='wxListBox').GetSelection()"), "-1");
    EXPECT_EQ(studio.Python("mvFind(top=" + dialog + ", label='OK').IsEnabled()"), "False");

    // Return with nothing chosen changes nothing.
    std::string window;
    for (const std::string& candidate : studio.VisibleWindows())
        if (studio.WindowTitle(candidate) == "Change phoneme")
            window = candidate;
    ASSERT_FALSE(window.empty());
    studio.KeyInWindow(window, "Return");
    EXPECT_TRUE(WaitForPython("len(" + std::string(kChangePhonemeDialog) + ")", "0")) << last;
    EXPECT_EQ(studio.Python(phonemes), before);
    EXPECT_EQ(studio.Quit(), 0);
}

// In the main window of 1024 pixels the node sheet is a few pixels narrower
// than its columns: a value cell clicked, then edited and committed with
// Return, leaves the sheet at its left edge with the row names whole.
TEST_F(ViewFaultTask, TheNodeSheetShowsItsNamesWholeAfterAnEdit)
{
    ASSERT_NE(studio.Python("mvTab('Face Graph')"), "None");
    Command("select -type \"node\" -names \"open\"");
    studio.Python("import wx.grid");
    const std::string sheet = "mvFind(name='MvNodePropertiesWidget')";
    ASSERT_TRUE(WaitForPython(sheet + ".GetCellValue(0, 1)", "open")) << last;
    const MvScreenRect minimum = studio.ScreenRect(
        "(lambda s: (lambda r, o: '%d %d %d %d' % (o.x + r.x, o.y + r.y, r.width, r.height))(s.CellToRect(1, 1), "
        "s.GetGridWindow().ClientToScreen(s.CalcScrolledPosition(0, 0))))(" + sheet + ")");
    ASSERT_FALSE(minimum.Empty()) << last;
    const std::string state = "(" + sheet + ".IsCellEditControlShown(), " + sheet + ".GetViewStart()[0])";
    studio.Click(minimum.Centre());
    EXPECT_TRUE(WaitForPython(state, "(False, 0)")) << "a value cell made current: " << last;
    // A click on the current cell opens its editor.
    studio.Click(minimum.Centre());
    ASSERT_TRUE(WaitForPython(sheet + ".IsCellEditControlShown()", "True")) << last;
    studio.Key("ctrl+a");
    studio.Type("-0.5");
    studio.Key("Return");
    ASSERT_TRUE(WaitForPython(sheet + ".GetCellValue(1, 1)", "-0.50")) << last;
    EXPECT_TRUE(WaitForPython(state, "(False, 0)")) << "after the edit: " << last;
    EXPECT_EQ(studio.Quit(), 0);
}

// Without a window manager the main window can be made smaller than its
// least size: the face graph tab's sheets and the mapping tab's grid, too
// small for their scroll bars, are hidden (GTK complained of every bar it
// could not lay out) and come back when there is room again.
TEST_F(ViewFaultTask, TheFaceGraphSheetsHideBelowTheLeastWindowSize)
{
    ASSERT_NE(studio.Python("mvTab('Face Graph')"), "None");
    std::string window;
    for (const std::string& candidate : studio.VisibleWindows())
        if (studio.WindowTitle(candidate).find("Movara Studio") != std::string::npos)
            window = candidate;
    ASSERT_FALSE(window.empty());
    const std::string shown = "[w.IsShown() for w in mvWindows(mvTab('Face Graph')) if w.GetName() in "
                              "('MvNodePropertiesWidget', 'MvNodeLinkPropertiesWidget')]";
    const std::string gridShown = "[w.IsShown() for w in mvWindows(mvTab('Mapping')) if w.GetName() == "
                                  "'MvMappingWidget']";
    const auto resize = [&](const std::string& size) {
        const std::string line = "timeout 30 xdotool windowsize " + window + " " + size;
        ASSERT_EQ(std::system(line.c_str()), 0) << line;
    };
    const auto criticals = [&] {
        const std::string text = studio.Stderr();
        size_t count = 0;
        for (size_t at = text.find("Gtk-CRITICAL"); at != std::string::npos; at = text.find("Gtk-CRITICAL", at + 1))
            ++count;
        return count;
    };
    const size_t before = criticals();
    for (const char* size : {"300 200", "320 240"})
    {
        resize(size);
        const std::string tuple = "(" + std::regex_replace(std::string(size), std::regex(" "), ", ") + ")";
        ASSERT_TRUE(WaitForPython("tuple(main.GetSize())", tuple)) << last;
        EXPECT_TRUE(WaitForPython(shown, "[False, False, False]")) << size << " " << last;
        EXPECT_TRUE(WaitForPython(gridShown, "[False]")) << size << " " << last;
        EXPECT_EQ(criticals(), before) << size << "\n" << studio.Stderr();
    }
    resize("1024 768");
    ASSERT_TRUE(WaitForPython("tuple(main.GetSize())", "(1024, 768)")) << last;
    EXPECT_TRUE(WaitForPython(shown, "[True, True, True]")) << last;
    EXPECT_TRUE(WaitForPython(gridShown, "[True]")) << last;
    EXPECT_EQ(studio.Quit(), 0);
}

}  // namespace
