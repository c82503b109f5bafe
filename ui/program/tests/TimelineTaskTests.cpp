// An animator's tasks on the timelines of the real windowed studio, each end
// to end with real X input (the studio driver): drag a phoneme boundary in
// the Phonemes tab and undo and redo it; select, drag and re-slope a curve
// key in the Curves tab, zoom with the wheel and fit; add an event in the
// Events tab and move it by dragging. Each checks the lines the studio log
// shows and the saved actor read back after a reload.
//
// Where to click comes from the program: each view's screen rectangle from
// the studio's Python, the visible time range the three views share
// (MvStudio.getVisibleTimeRange) and the times and values of phonemes, keys
// and events (getPhonemeList, getKeys, getEventTemplate), turned into pixels
// the way the views turn them (a time's column is the fraction of the range
// times the area's width, truncated). As Python sees them:
//   phoneme bar      the window of class "MvPhonemeWidget"
//   curve editor     the window of class "MvCurveWidget", the Curves tab
//   event editor     the Events tab's window itself
//
// A press on the spot of the click just before it is a double click to the
// toolkit, which the views read as something else (the event editor opens
// the event's animation); so a drag that follows a click starts a few pixels
// away, still on what was clicked.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ui/program/testing/MvProgramProcess.h"
#include "ui/program/testing/MvStudioTask.h"
#include "ui/widgets/eventeditor/MvEventEditorCore.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvNumbersIn;
using MvTesting::MvScreenPoint;
using MvTesting::MvScreenRect;
using MvTesting::MvStudioDriver;

namespace {

// Half the distance between a click and the press after it that keeps them
// apart to the toolkit (its double-click distance is 5 pixels), both still
// on a key of the curve editor (7 pixels either way).
constexpr int kPastDoubleClick = 3;

// The number after an argument name in a logged command line, NaN without it.
double Argument(const std::string& line, const std::string& name)
{
    const std::regex pattern(name + R"( (-?\d+(\.\d+)?))");
    std::smatch found;
    return std::regex_search(line, found, pattern) ? std::stod(found[1].str()) : NAN;
}

// The first logged line that starts with the text (the studio log's lines
// start with their time stamp).
std::string LineWith(const std::string& log, const std::string& start)
{
    const size_t at = log.find(": " + start);
    if (at == std::string::npos)
        return {};
    return log.substr(at + 2, log.find('\n', at) - at - 2);
}

// Time group 0's visible range over an area's columns, as the views map it.
struct TimeAxis
{
    double min = 0.0;
    double max = 1.0;
    int left = 0;
    int width = 1;

    int X(double time) const { return left + static_cast<int>(width * ((time - min) / (max - min))); }
    double Time(int x) const { return min + static_cast<double>(x - left) / width * (max - min); }
};

class TimelineTask : public MvTesting::MvStudioTask
{
protected:
    void SelectAnim(const std::string& group, const std::string& anim)
    {
        Command("select -type \"animgroup\" -names \"" + group + "\"");
        Command("select -type \"anim\" -names \"" + anim + "\"");
    }

    TimeAxis Axis(int left, int width)
    {
        const std::vector<double> range = MvNumbersIn(studio.Python("MvStudio.getVisibleTimeRange()"));
        TimeAxis axis;
        if (range.size() == 2)
        {
            axis.min = range[0];
            axis.max = range[1];
        }
        axis.left = left;
        axis.width = width;
        return axis;
    }

    // The first group's first bar, which starts at 0.5: the track area
    // starts below the title bar and the ruler, the group's header and the
    // animation's name line above its first lane. The point is inside the
    // bar, at most 0.3 s past its start, half way to the view's end.
    struct BarPoint
    {
        TimeAxis axis;
        int x = 0;
        int y = 0;
    };
    BarPoint InsideFirstBar(const MvScreenRect& widget)
    {
        const int line = std::stoi(studio.Python(
            "(lambda dc: (dc.SetFont(wx.SystemSettings.GetFont(wx.SYS_DEFAULT_GUI_FONT)), "
            "dc.GetTextExtent('abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ')[1] + 2)[1])(wx.ScreenDC())"));
        const int trackTop = kMvEventTitleBarHeight + 1 + kMvEventRulerHeight + 1;
        BarPoint bar;
        bar.axis = Axis(widget.x, widget.width);
        bar.x = bar.axis.X(0.5 + std::min(0.3, (bar.axis.max - 0.5) / 2));
        bar.y = widget.y + trackTop + kMvEventGroupHeaderHeight + line + kMvEventLaneHeight / 2;
        return bar;
    }

    // Greetings/Wave selected with one event of hello-speech/Hello added
    // at 0.5, on the Events tab: the editor's place on screen.
    MvScreenRect OneEventAtHalfASecond(const std::string& editor)
    {
        SelectAnim("Greetings", "Wave");
        Command("event -group \"Greetings\" -anim \"Wave\" -add -eventgroup \"hello-speech\" -eventanim \"Hello\" "
                "-minstart 0.500000 -maxstart 0.500000");
        return studio.ScreenRect(editor);
    }

    // Saved, closed and loaded again.
    void SaveAndReload()
    {
        const std::string saved = studio.Folder() + "saved.movara";
        Command("saveactor -file \"" + saved + "\"");
        Command("closeactor");
        ASSERT_EQ(studio.Python("MvStudio.isActorLoaded()"), "False");
        Command("loadactor -file \"" + saved + "\"");
    }

    void QuitCleanly()
    {
        EXPECT_EQ(studio.Quit(), 0);
        EXPECT_EQ(studio.Stderr().find("-CRITICAL"), std::string::npos) << studio.Stderr();
    }
};

TEST_F(TimelineTask, DragsAPhonemeBoundaryThenUndoesAndRedoesIt)
{
    SelectAnim("hello-speech", "Hello");
    ASSERT_NE(studio.Python("mvTab('Phonemes')"), "None");
    const MvScreenRect bar = studio.ScreenRect("mvFind(cls='MvPhonemeWidget')");
    ASSERT_FALSE(bar.Empty());
    const TimeAxis axis = Axis(bar.x, bar.width);
    const std::string phonemes = "MvStudio.getPhonemeList('hello-speech', 'Hello')";
    const std::vector<double> list = MvNumbersIn(studio.Python(phonemes));
    ASSERT_GE(list.size(), 6u);

    // The end of the first phoneme that, like the one after it, is wide
    // enough on screen for its edge to be grabbed and moved inside the next.
    size_t index = 0;
    for (; index + 5 < list.size(); index += 3)
    {
        const int start = axis.X(list[index + 1]);
        const int end = axis.X(list[index + 2]);
        const int nextEnd = axis.X(list[index + 5]);
        if (end - start >= 12 && nextEnd - end >= 24)
            break;
    }
    ASSERT_LT(index + 5, list.size()) << "no phoneme wide enough in the bar";
    const size_t phoneme = index / 3;
    const double before = list[index + 2];
    const int edge = axis.X(before) - 2;
    const int moved = (axis.X(list[index + 5]) - axis.X(before)) / 2;
    // The phoneme row is the upper half of the bar.
    const MvScreenPoint from{edge, bar.y + bar.height / 4};
    const double dragged = axis.Time(edge + moved);

    const std::string end = "'%.5f' % " + phonemes + "[" + std::to_string(phoneme) + "][2]";
    const std::string nextStart = "'%.5f' % " + phonemes + "[" + std::to_string(phoneme + 1) + "][1]";
    const auto fixed = [](double time) {
        char text[32];
        std::snprintf(text, sizeof text, "%.5f", time);
        return std::string(text);
    };

    studio.MarkLog();
    studio.Drag(from, {from.x + moved, from.y});
    EXPECT_TRUE(studio.WaitForLog("phonList -p;")) << studio.LogSinceMark();
    // The boundary is shared: the next phoneme starts where this one ends.
    EXPECT_TRUE(WaitForPython(end, fixed(dragged))) << studio.Python(end) << " for " << dragged;
    EXPECT_EQ(studio.Python(nextStart), fixed(dragged));
    // One drag, one undo step.
    const std::string drag = studio.LogSinceMark();
    EXPECT_EQ(drag.find("phonList -p;"), drag.rfind("phonList -p;")) << drag;

    studio.MarkLog();
    studio.Key("ctrl+z");
    EXPECT_TRUE(studio.WaitForLog("undo phonList -p;")) << studio.LogSinceMark();
    EXPECT_TRUE(WaitForPython(end, fixed(before))) << studio.Python(end);
    EXPECT_EQ(studio.Python(nextStart), fixed(before));

    studio.MarkLog();
    studio.Key("ctrl+y");
    EXPECT_TRUE(studio.WaitForLog("redo phonList -p;")) << studio.LogSinceMark();
    EXPECT_TRUE(WaitForPython(end, fixed(dragged))) << studio.Python(end);

    SaveAndReload();
    EXPECT_EQ(studio.Python(end), fixed(dragged));
    EXPECT_EQ(studio.Python(nextStart), fixed(dragged));
    QuitCleanly();
}

TEST_F(TimelineTask, SelectsDragsAndReslopesACurveKeyThenZoomsAndFits)
{
    // The README actor's user curve: "open" of Greetings/Wave, keyed at
    // 0, 0.5, 1 and 2 s (values 0, 1, 0, 0.25), flat tangents.
    SelectAnim("Greetings", "Wave");
    Command("select -type \"curve\" -names \"open\"");
    const std::string editor = "mvTab('Curves')";
    const MvScreenRect area = CurvePlot(editor);
    ASSERT_FALSE(area.Empty());
    const std::string keys = "MvStudio.getKeys('Greetings', 'Wave', 'open')";
    std::vector<double> key = MvNumbersIn(studio.Python(keys));
    ASSERT_EQ(key.size(), 16u) << studio.Python(keys);

    // Ctrl+R resets the view: the whole time range, and the values of the
    // shown curves' keys with a tenth of their span above and below. The
    // range is put off the keys first, so the reset shows when it came.
    studio.Click({area.x + area.width - 10, area.y + area.height - 10});
    ASSERT_EQ(studio.Python("MvStudio.setVisibleTimeRange(5.0, 6.0)"), "True");
    studio.Key("ctrl+r");
    ASSERT_TRUE(WaitForPython("MvStudio.getVisibleTimeRange()[0] < 5.0", "True"));
    TimeAxis axis = Axis(area.x, area.width);
    double low = 1e30;
    double high = -1e30;
    for (size_t k = 1; k < key.size(); k += 4)
    {
        low = std::min(low, key[k]);
        high = std::max(high, key[k]);
    }
    const double valueMin = low - (high - low) * 0.1;
    const double valueMax = high + (high - low) * 0.1;
    const auto y = [&](double value) {
        return area.y + static_cast<int>(area.height - area.height * ((value - valueMin) / (valueMax - valueMin)));
    };
    const auto at = [&](size_t k) { return MvScreenPoint{axis.X(key[4 * k]), y(key[4 * k + 1])}; };

    // A click on the second key selects it.
    const MvScreenPoint second = at(1);
    studio.MarkLog();
    studio.Click({second.x - kPastDoubleClick, second.y});
    EXPECT_TRUE(studio.WaitForLog("key -select -curveIndex 0 -keyIndex 1;")) << studio.LogSinceMark();
    EXPECT_TRUE(WaitForPython("MvStudio.getSelectedKeys('open')", "(1,)"))
        << studio.Python("MvStudio.getSelectedKeys('open')");

    // Dragged right and down; the release records the move as one command
    // (the editor snaps to its grid lines, so the log says by how much).
    studio.MarkLog();
    const MvScreenPoint grab{second.x + kPastDoubleClick, second.y};
    studio.Drag(grab, {grab.x + 40, grab.y + 60});
    ASSERT_TRUE(studio.WaitForLog("key -transform -fromgui")) << studio.LogSinceMark();
    const std::string move = LineWith(studio.LogSinceMark(), "key -transform -fromgui");
    const double dt = Argument(move, "-time");
    const double dv = Argument(move, "-value");
    EXPECT_GT(dt, 0.0) << move;
    EXPECT_LT(dv, 0.0) << move;
    std::vector<double> after = MvNumbersIn(studio.Python(keys));
    ASSERT_EQ(after.size(), 16u);
    EXPECT_NEAR(after[4], key[4] + dt, 1e-5) << move;
    EXPECT_NEAR(after[5], key[5] + dv, 1e-5) << move;
    for (size_t k : {0u, 2u, 3u})
    {
        EXPECT_EQ(after[4 * k], key[4 * k]) << "key " << k;
        EXPECT_EQ(after[4 * k + 1], key[4 * k + 1]) << "key " << k;
    }
    key = after;

    // The selected key's outgoing handle lies 40 pixels from it along its
    // slope; dragged up, the slope rises.
    const MvScreenPoint moved = at(1);
    const double handleX = axis.X(key[4] + 1.0) - moved.x;
    const double handleY = y(key[5] + key[7]) - moved.y;
    const double length = std::hypot(handleX, handleY);
    ASSERT_GT(length, 0.0);
    const MvScreenPoint handle{moved.x + static_cast<int>(handleX / length * 40),
                               moved.y + static_cast<int>(handleY / length * 40)};
    studio.MarkLog();
    studio.Drag(handle, {handle.x, handle.y - 30});
    ASSERT_TRUE(studio.WaitForLog("key -edit -curveIndex 0 -keyIndex 1")) << studio.LogSinceMark();
    const std::string edit = LineWith(studio.LogSinceMark(), "key -edit -curveIndex 0 -keyIndex 1");
    const double slopeIn = Argument(edit, "-slopeIn");
    const double slopeOut = Argument(edit, "-slopeOut");
    EXPECT_GT(slopeOut, key[7]) << edit;
    EXPECT_NEAR(Argument(edit, "-pso"), key[7], 1e-5) << edit;
    after = MvNumbersIn(studio.Python(keys));
    ASSERT_EQ(after.size(), 16u);
    EXPECT_NEAR(after[6], slopeIn, 1e-5) << edit;
    EXPECT_NEAR(after[7], slopeOut, 1e-5) << edit;
    EXPECT_EQ(after[4], key[4]);
    EXPECT_EQ(after[5], key[5]);
    key = after;

    // The wheel zooms the time axis in around the pointer; the time fit
    // shows every key again.
    const std::string range = "MvStudio.getVisibleTimeRange()";
    const std::string width = "'%.4f' % (lambda r: r[1] - r[0])(" + range + ")";
    const double wide = axis.max - axis.min;
    char wideText[32];
    std::snprintf(wideText, sizeof wideText, "%.4f", wide);
    studio.Wheel(area.Centre(), true);
    ASSERT_TRUE(WaitForPython(width + " != '" + wideText + "'", "True"));
    const std::vector<double> zoomed = MvNumbersIn(studio.Python(range));
    ASSERT_EQ(zoomed.size(), 2u);
    EXPECT_LT(zoomed[1] - zoomed[0], wide);
    EXPECT_GT(zoomed[0], axis.min);
    EXPECT_LT(zoomed[1], axis.max);

    const MvScreenRect fit = studio.ScreenRect("mvFind(tip='Fit curves in time axis', top=" + editor + ")");
    ASSERT_FALSE(fit.Empty());
    studio.Click(fit.Centre());
    ASSERT_TRUE(WaitForPython(range + "[0] <= " + std::to_string(key[0]) + " and " + range +
                                          "[1] >= " + std::to_string(key[12]),
                              "True"))
        << studio.Python(range);

    SaveAndReload();
    after = MvNumbersIn(studio.Python(keys));
    ASSERT_EQ(after.size(), 16u);
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_NEAR(after[i], key[i], 1e-6) << "value " << i << " of " << studio.Python(keys);
    QuitCleanly();
}

TEST_F(TimelineTask, AddsAnEventAndMovesItByDragging)
{
    // Greetings/Wave has no events; the new one starts at the current time
    // and plays hello-speech/Hello.
    SelectAnim("Greetings", "Wave");
    ASSERT_EQ(studio.Python("MvStudio.getEventTemplate('Greetings', 'Wave')"), "()");
    Command("currentTime -new 0.5");
    const std::string editor = "mvTab('Events')";
    const MvScreenRect widget = studio.ScreenRect(editor);
    ASSERT_FALSE(widget.Empty());

    // Add Event opens the animation chooser; the typed name narrows its
    // list and Return chooses.
    const MvScreenRect add = studio.ScreenRect("mvFind(tip='Add an event at the current time', top=" + editor + ")");
    ASSERT_FALSE(add.Empty());
    studio.MarkLog();
    studio.Click(add.Centre());
    const std::string chooser = studio.WaitForWindowTitled("Select Animation");
    ASSERT_FALSE(chooser.empty()) << "the animation chooser did not open";
    studio.KeyInWindow(chooser, "H e l l o");
    ASSERT_TRUE(WaitForPython("[w.GetStrings() for w in mvWindows([t for t in wx.GetTopLevelWindows() if "
                              "t.GetTitle() == 'Select Animation'][0]) if isinstance(w, wx.ListBox)]",
                              "[['hello-speech/Hello']]"));
    studio.KeyInWindow(chooser, "Return");
    EXPECT_TRUE(studio.WaitForLog("event -group \"Greetings\" -anim \"Wave\" -add -eventgroup \"hello-speech\" "
                                  "-eventanim \"Hello\" -minstart 0.500000 -maxstart 0.500000;"))
        << studio.LogSinceMark();
    const std::string start = "MvStudio.getEventTemplate('Greetings', 'Wave')[0][0][2]";
    ASSERT_TRUE(WaitForPython(start, "(0.5, 0.5)")) << studio.Python(start);

    // The one bar runs from its start for the length of Hello.
    const BarPoint bar = InsideFirstBar(widget);
    const TimeAxis& axis = bar.axis;
    const int barX = bar.x;
    const int barY = bar.y;

    // A click selects the bar (no command); a drag on it moves it and the
    // release commits the new start.
    studio.MarkLog();
    studio.Click({barX - kPastDoubleClick, barY});
    const MvScreenPoint grab{barX + kPastDoubleClick, barY};
    const int moved = 48;
    studio.Drag(grab, {grab.x + moved, grab.y});
    ASSERT_TRUE(studio.WaitForLog("event -group \"Greetings\" -anim \"Wave\" -edit -id 0 -minstart "))
        << studio.LogSinceMark();
    const std::string edit = LineWith(studio.LogSinceMark(), "event -group \"Greetings\" -anim \"Wave\" -edit");
    const double minStart = Argument(edit, "-minstart");
    EXPECT_NEAR(minStart, 0.5 + moved * (axis.max - axis.min) / axis.width, 1e-3) << edit;
    EXPECT_NEAR(Argument(edit, "-maxstart"), minStart, 1e-6) << edit;
    EXPECT_EQ(LineWith(studio.LogSinceMark(), "select "), "") << studio.LogSinceMark();
    std::vector<double> saved = MvNumbersIn(studio.Python(start));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_NEAR(saved[0], minStart, 1e-5);
    EXPECT_NEAR(saved[1], minStart, 1e-5);

    SaveAndReload();
    saved = MvNumbersIn(studio.Python(start));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_NEAR(saved[0], minStart, 1e-5);
    EXPECT_EQ(studio.Python("MvStudio.getEventTemplate('Greetings', 'Wave')[0][0][0:2]"),
              "('hello-speech', 'Hello')");
    QuitCleanly();
}

TEST_F(TimelineTask, AnEventBarDraggedOffTheEditorEndsItsMoveAndFreesThePointer)
{
    // A bar dragged past the editor's left edge and let go over the panel
    // beside it: the move is committed, and the editor gives the pointer
    // back, so the next click reaches the control under it.
    const std::string editor = "mvTab('Events')";
    const MvScreenRect widget = OneEventAtHalfASecond(editor);
    ASSERT_FALSE(widget.Empty());
    ASSERT_GT(widget.x, 60) << "no room left of the editor";
    const BarPoint bar = InsideFirstBar(widget);
    const int barX = bar.x;
    const int barY = bar.y;

    studio.Click({barX - kPastDoubleClick, barY});
    studio.MarkLog();
    studio.Drag({barX + kPastDoubleClick, barY}, {widget.x - 40, barY});
    ASSERT_TRUE(studio.WaitForLog("event -group \"Greetings\" -anim \"Wave\" -edit -id 0 -minstart "))
        << studio.LogSinceMark();
    const std::string start = "MvStudio.getEventTemplate('Greetings', 'Wave')[0][0][2]";
    const std::vector<double> moved = MvNumbersIn(studio.Python(start));
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_LT(moved[0], 0.5);
    EXPECT_EQ(studio.Python("wx.Window.GetCapture() is None"), "True");

    studio.MarkLog();
    studio.Key("ctrl+z");
    EXPECT_TRUE(studio.WaitForLog("undo event -group \"Greetings\" -anim \"Wave\" -edit -id 0")) << studio.LogSinceMark();
    EXPECT_TRUE(WaitForPython(start, "(0.5, 0.5)")) << last;

    // The timeline's next-frame button answers the next click.
    const std::string now = studio.Python("'%.4f' % MvStudio.getCurrentTime()");
    const MvScreenRect next = studio.ScreenRect("mvFind(tip='Next Frame')");
    ASSERT_FALSE(next.Empty());
    studio.Click(next.Centre());
    EXPECT_TRUE(WaitForPython("'%.4f' % MvStudio.getCurrentTime() != '" + now + "'", "True")) << now;
    QuitCleanly();
}

TEST_F(TimelineTask, AnEventBarDragCutOffByAPageSwitchShowsTheEventWhereItIs)
{
    // The button held on a bar being moved while the page changes (the
    // editor loses the pointer): nothing is recorded, so back on the page
    // the bar and the panel show the event where it still is.
    const std::string editor = "mvTab('Events')";
    const MvScreenRect widget = OneEventAtHalfASecond(editor);
    ASSERT_FALSE(widget.Empty());
    const BarPoint bar = InsideFirstBar(widget);
    const int barX = bar.x;
    const int barY = bar.y;

    studio.Click({barX - kPastDoubleClick, barY});
    // The picture of the selected bar, once two in a row agree.
    ASSERT_TRUE(WaitForPython("(lambda shot: (globals().__setitem__('mvPrevious', globals().get('mvBefore')), "
                              "globals().__setitem__('mvBefore', shot), mvPrevious is not None and "
                              "mvDiff(mvPrevious, shot) == ([], []))[-1])(mvShot(" + editor + "))",
                              "True"));
    studio.MarkLog();
    const auto xdotool = [&](const std::string& arguments) {
        MvTesting::MvXdotool(arguments);
        // The reply comes once the input has been handled.
        ASSERT_EQ(studio.Python("1"), "1");
    };
    xdotool("mousemove " + std::to_string(barX + kPastDoubleClick) + " " + std::to_string(barY));
    xdotool("mousedown 1");
    for (int step = 1; step <= 6; ++step)
        xdotool("mousemove " + std::to_string(barX + kPastDoubleClick + step * 15) + " " + std::to_string(barY));
    // The drag is under way: the bar has moved on screen.
    EXPECT_NE(studio.Python("mvDiff(mvBefore, mvShot(" + editor + "))"), "([], [])");
    ASSERT_NE(studio.Python("mvTab('Curves')"), "None");
    xdotool("mouseup 1");
    EXPECT_EQ(studio.Python("wx.Window.GetCapture() is None"), "True");
    EXPECT_EQ(studio.Python("MvStudio.getEventTemplate('Greetings', 'Wave')[0][0][2]"), "(0.5, 0.5)");
    EXPECT_EQ(LineWith(studio.LogSinceMark(), "event "), "") << studio.LogSinceMark();

    // Back on the page, with the keyboard focus it had (the editor frames
    // its rows in the focus colour).
    ASSERT_EQ(studio.Python(editor + ".SetFocus()"), "None");
    EXPECT_TRUE(WaitForPython("mvDiff(mvBefore, mvShot(" + editor + "))", "([], [])")) << last;
    QuitCleanly();
}

}  // namespace
