// An animator's tasks in the editors of the real windowed studio, each end
// to end with real X input (the studio driver): select and move a node of
// the face graph, change a weight of the phoneme mapping, drag a slider of
// a workspace in the Preview, undo a curve key's drag, and create an
// animation from a recording and its transcript with the wizard. Each
// checks the lines the studio log shows and what is saved (or the value
// the studio holds), asked of the studio's own Python.
//
// Where the views are, as the studio's Python sees them (wxPython knows
// only the toolkit's classes; the class names are the toolkit's class info):
//   curve editor          the window of class "MvCurveWidget", the Curves tab;
//                         its snap toggles ids 6126 (values) and 6127 (times)
//   face graph canvas     the Face Graph tab's child of class "wxWindow"
//   mapping grid          the wx.grid.Grid named "MvMappingWidget"
//   3D view               the Preview tab's window of class "wxControl"
//   workspace choice      id 6312 (the Preview's workspace tool bar)
//   auto-key button       id 6318 (the main workspace tool bar)
//   menu bar              class "MvMenubar"; a menu is a wx.PopupWindow

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "ui/program/testing/MvProgramProcess.h"
#include "ui/program/testing/MvStudioTask.h"

namespace fs = std::filesystem;
using MvTesting::MvNumbersIn;
using MvTesting::MvScreenPoint;
using MvTesting::MvScreenRect;
using MvTesting::MvStudioDriver;

namespace {

// The Python helpers the tasks share, defined once in the channel's names.
constexpr const char* kHelpers = R"PY(
import re
import wx.grid

def mvRectText(x, y, width, height):
    return '%d %d %d %d' % (x, y, width, height)

def mvCanvas():
    for child in mvTab('Face Graph').GetChildren():
        if child.GetClassName() == 'wxWindow':
            return child
    return None

def mvNodePosition(path, name):
    MvStudio.issueCommand('actorxml -file "%s"' % path)
    with open(path) as f:
        found = re.search(r'<node name="%s"[^>]* x="(-?\d+)" y="(-?\d+)"' % re.escape(name), f.read())
    return '%s %s' % found.groups() if found else 'none'

def mvGrid():
    return mvFind(name='MvMappingWidget')

def mvCellRect(row, column):
    grid = mvGrid()
    cell = grid.CellToRect(row, column)
    at = grid.GetGridWindow().ClientToScreen(grid.CalcScrolledPosition(cell.GetTopLeft()))
    return mvRectText(at.x, at.y, cell.width, cell.height)

def mvRowOf(label):
    grid = mvGrid()
    return [grid.GetRowLabelValue(r) for r in range(grid.GetNumberRows())].index(label)

def mvColumnOf(label):
    grid = mvGrid()
    return [grid.GetColLabelValue(c) for c in range(grid.GetNumberCols())].index(label)

def mvWeights(track):
    return sorted((p, round(a, 4)) for (p, t, a) in MvStudio.getPhonemeMap() if t == track)

def mvShownPopups():
    return [w for w in mvWindows() if isinstance(w, wx.PopupWindow) and w.IsShown()]

def mvMenuTitleRect(title):
    # The menu bar lays its titles out from x 8, each its text's width in
    # the GUI font and 20 more.
    bar = mvFind(cls='MvMenubar')
    dc = wx.ClientDC(bar)
    dc.SetFont(wx.SystemSettings.GetFont(wx.SYS_DEFAULT_GUI_FONT))
    x = 8
    for each in ['File', 'Edit', 'View', 'Actor', 'Animation', 'Tools', 'Help']:
        width = dc.GetTextExtent(each).x + 20
        if each == title:
            at = bar.ClientToScreen(wx.Point(x, 0))
            return mvRectText(at.x, at.y, width, bar.GetSize().y)
        x += width
    return ''

def mvDialog(title):
    for window in wx.GetTopLevelWindows():
        if window.GetTitle() == title and window.IsShown():
            return window
    return None

def mvInDialog(title, cls, label=None, index=0):
    dialog = mvDialog(title)
    if dialog is None:
        return None
    found = [w for w in mvWindows(dialog) if type(w).__name__ == cls and w.IsShownOnScreen()
             and (label is None or w.GetLabel() == label)]
    return found[index] if len(found) > index else None
)PY";

MvScreenRect RectOf(const std::string& text)
{
    std::istringstream in(text);
    MvScreenRect rect;
    if (!(in >> rect.x >> rect.y >> rect.width >> rect.height))
        return {};
    return rect;
}

class EditorTask : public MvTesting::MvStudioTask
{
protected:
    bool StartsAtSetUp() const override { return false; }

    void Start()
    {
        StartStudio();
        ASSERT_EQ(studio.Python(kHelpers), "");
    }

    // The saved actor read back: saved, closed and loaded again.
    void SaveAndReload()
    {
        const std::string saved = studio.Folder() + "saved.movara";
        ASSERT_EQ(studio.Python("MvStudio.issueCommand('saveactor -file \"" + saved + "\"')"), "True");
        ASSERT_EQ(studio.Python("MvStudio.issueCommand('closeactor')"), "True");
        ASSERT_EQ(studio.Python("MvStudio.isActorLoaded()"), "False");
        ASSERT_EQ(studio.Python("MvStudio.issueCommand('loadactor -file \"" + saved + "\"')"), "True");
    }

    void QuitCleanly()
    {
        EXPECT_EQ(studio.Quit(), 0);
        EXPECT_EQ(studio.Stderr().find("-CRITICAL"), std::string::npos) << studio.Stderr();
    }

};

TEST_F(EditorTask, SelectsAFaceGraphNodeByClickAndMovesItByDrag)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string xml = studio.Folder() + "actor.xml";
    const std::string position = "mvNodePosition('" + xml + "', 'open')";
    // The README actor was made without a window, so its stored view has
    // the origin at the canvas's corner and zoom 1: a node's graph position
    // is its pixel offset in the canvas.
    std::istringstream before(studio.Python(position));
    int x = 0;
    int y = 0;
    ASSERT_TRUE(before >> x >> y);
    const MvScreenRect canvas = studio.ScreenRect("mvCanvas()");
    ASSERT_FALSE(canvas.Empty());
    // Inside the node's title, clear of its connectors. The drag starts a
    // few pixels from the click, or its press would be the click's double.
    const MvScreenPoint title{canvas.x + x + 40, canvas.y + y + 15};
    const MvScreenPoint grip{title.x + 12, title.y + 8};

    studio.MarkLog();
    studio.Click(title);
    EXPECT_TRUE(studio.WaitForLog("select -type \"node\" -names \"open\"")) << studio.LogSinceMark();
    EXPECT_EQ(studio.Python("MvStudio.getSelectedFaceGraphNodes()"), "['open']");

    // Moving a node is the canvas's own change, not a console command.
    studio.MarkLog();
    studio.Drag(grip, {grip.x + 60, grip.y + 40});
    EXPECT_TRUE(WaitForPython(position, std::to_string(x + 60) + " " + std::to_string(y + 40))) << last;
    EXPECT_EQ(studio.LogSinceMark().find("select "), std::string::npos) << studio.LogSinceMark();
    EXPECT_EQ(studio.Python("MvStudio.getSelectedFaceGraphNodes()"), "['open']");

    ASSERT_NO_FATAL_FAILURE(SaveAndReload());
    EXPECT_EQ(studio.Python(position), std::to_string(x + 60) + " " + std::to_string(y + 40));
    QuitCleanly();
}

TEST_F(EditorTask, ChangesMappingWeightsByMouseAndKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(studio.Python("mvTab('Mapping')"), "None");
    const std::string before = studio.Python("mvWeights('W')");
    const std::string row = studio.Python("mvRowOf('P')");
    const std::string column = studio.Python("mvColumnOf('W')");
    ASSERT_EQ(studio.Python("mvGrid().GetCellValue(" + row + ", " + column + ")"), "0.000000");

    // A click on the cell, the new weight typed, Return.
    studio.MarkLog();
    studio.Click(RectOf(studio.Python("mvCellRect(" + row + ", " + column + ")")).Centre());
    studio.Type("0.35");
    studio.Key("Return");
    EXPECT_TRUE(studio.WaitForLog("map -set -phoneme \"P\" -track \"W\" -value 0.350000;")) << studio.LogSinceMark();
    EXPECT_EQ(studio.Python("mvGrid().GetCellValue(" + row + ", " + column + ")"), "0.350000");

    // The keyboard alone: Return left the cursor on the next row ("B").
    EXPECT_EQ(studio.Python("mvGrid().GetGridCursorRow(), mvGrid().GetGridCursorCol()"),
              "(" + studio.Python("mvRowOf('B')") + ", " + column + ")");
    studio.MarkLog();
    studio.Type("0.6");
    studio.Key("Return");
    EXPECT_TRUE(studio.WaitForLog("map -set -phoneme \"B\" -track \"W\" -value 0.600000;")) << studio.LogSinceMark();
    const std::string after = studio.Python("mvWeights('W')");
    EXPECT_NE(after, before);
    EXPECT_NE(after.find("0.35)"), std::string::npos) << after;
    EXPECT_NE(after.find("0.6)"), std::string::npos) << after;

    ASSERT_NO_FATAL_FAILURE(SaveAndReload());
    EXPECT_EQ(studio.Python("mvWeights('W')"), after);
    QuitCleanly();
}

TEST_F(EditorTask, DragsAWorkspaceSliderInThePreview)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // The automatic workspace shows a slider for each selected curve; the
    // key goes in at the current time. The keyed curve of Greetings/Wave is
    // the user's (the analysis owns the analysed animation's curves, and
    // those take no keys by hand).
    ASSERT_EQ(studio.Python("MvStudio.issueCommand('select -type \"animgroup\" -names \"Greetings\"')"), "True");
    ASSERT_EQ(studio.Python("MvStudio.issueCommand('select -type \"anim\" -names \"Wave\"')"), "True");
    ASSERT_EQ(studio.Python("MvStudio.issueCommand('select -type \"curve\" -names \"open\"')"), "True");
    ASSERT_EQ(studio.Python("MvStudio.issueCommand('currentTime -new 1.5')"), "True");
    ASSERT_NE(studio.Python("mvTab('Preview')"), "None");

    // The automatic workspace, picked from the list of the Preview's
    // workspace choice (its second row).
    const MvScreenRect choice = studio.ScreenRect("wx.FindWindowById(6312)");
    ASSERT_FALSE(choice.Empty());
    ASSERT_EQ(studio.Python("wx.FindWindowById(6312).GetString(1)"), "<AutoWorkspace>");
    studio.Click(choice.Centre());
    ASSERT_TRUE(WaitForPython("len(mvShownPopups())", "1")) << "the workspace list did not open";
    const MvScreenRect list = studio.ScreenRect("mvShownPopups()[0]");
    const int rows = std::stoi(studio.Python("wx.FindWindowById(6312).GetCount()"));
    ASSERT_GT(rows, 1);
    const int row = (list.height - 2) / rows;
    const MvScreenPoint second{list.x + list.width / 3, list.y + 1 + row + row / 2};
    studio.Move({second.x, second.y - 2});
    studio.Click(second);
    ASSERT_TRUE(WaitForPython("wx.FindWindowById(6312).GetStringSelection()", "<AutoWorkspace>"));
    EXPECT_EQ(studio.Python("len(mvShownPopups())"), "0");

    // Auto-key on, so the slider keys the curve when it is let go.
    const MvScreenRect autoKey = studio.ScreenRect("wx.FindWindowById(6318)");
    ASSERT_FALSE(autoKey.Empty());
    ASSERT_TRUE(WaitForPython("wx.FindWindowById(6318).IsEnabled()", "True"))
        << "the main workspace tool bar stays disabled with an actor loaded";
    studio.Click(autoKey.Centre());

    // The one slider of the automatic workspace: centred at 13.5 % of the
    // view's width and 6 % of its height, 21 % wide (its layout of a single
    // curve), from the slider's low end to three quarters along it.
    const MvScreenRect view = studio.ScreenRect("mvFind(cls='wxControl', top=mvTab('Preview'))");
    ASSERT_FALSE(view.Empty());
    const double left = 0.135 - 0.105;
    const double width = 0.21;
    studio.MarkLog();
    studio.Drag(view.At(left + width * 0.05, 0.06), view.At(left + width * 0.75, 0.06), 10);
    EXPECT_TRUE(studio.WaitForLog("key -curveIndex 0 -insert -time 1.500000 -value 0.7")) << studio.LogSinceMark();
    EXPECT_EQ(studio.LogSinceMark().find("Failed"), std::string::npos) << studio.LogSinceMark();
    // The curve holds the key where the slider was let go.
    const std::string keys = studio.Python("[(round(t, 3), round(v, 1)) for (t, v, i, o) in "
                                           "MvStudio.getKeys('Greetings', 'Wave', 'open') if abs(t - 1.5) < 1e-4]");
    EXPECT_EQ(keys, "[(1.5, 0.7)]");
    QuitCleanly();
}

TEST_F(EditorTask, UndoesACurveKeyDragToExactlyWhereTheKeyWas)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // The README actor's user curve: "open" of Greetings/Wave, keyed at
    // 0, 0.5, 1 and 2 s (values 0, 1, 0, 0.25).
    Command("select -type \"animgroup\" -names \"Greetings\"");
    Command("select -type \"anim\" -names \"Wave\"");
    Command("select -type \"curve\" -names \"open\"");
    const std::string editor = "mvTab('Curves')";
    const MvScreenRect area = CurvePlot(editor);
    ASSERT_FALSE(area.Empty());
    const std::string keys = "MvStudio.getKeys('Greetings', 'Wave', 'open')";
    const std::string before = studio.Python(keys);
    const std::vector<double> key = MvNumbersIn(before);
    ASSERT_EQ(key.size(), 16u) << before;

    // Snapping to the grid lines off (the tool bar's SV and ST toggles), so
    // the key ends where the pointer lets it go, off every line.
    for (const char* id : {"6126", "6127"})
    {
        const MvScreenRect toggle = studio.ScreenRect(std::string("wx.FindWindowById(") + id + ")");
        ASSERT_FALSE(toggle.Empty()) << id;
        studio.Click(toggle.Centre());
    }
    // Ctrl+R shows the whole time range and the keys' values with a tenth
    // of their span above and below; the range is put off the keys first,
    // so the reset shows when it came.
    studio.Click({area.x + area.width - 10, area.y + area.height - 10});
    ASSERT_EQ(studio.Python("MvStudio.setVisibleTimeRange(5.0, 6.0)"), "True");
    studio.Key("ctrl+r");
    ASSERT_TRUE(WaitForPython("MvStudio.getVisibleTimeRange()[0] < 5.0", "True"));
    const std::vector<double> range = MvNumbersIn(studio.Python("MvStudio.getVisibleTimeRange()"));
    ASSERT_EQ(range.size(), 2u);
    // Values 0 to 1 shown from -0.1 to 1.1.
    const MvScreenPoint second{area.x + static_cast<int>(area.width * ((key[4] - range[0]) / (range[1] - range[0]))),
                               area.y + static_cast<int>(area.height - area.height * ((key[5] + 0.1) / 1.2))};

    // Selected by a click, then dragged down and to the right from a few
    // pixels away (a press on the click's spot would be its double).
    studio.MarkLog();
    studio.Click({second.x - 3, second.y});
    ASSERT_TRUE(studio.WaitForLog("key -select -curveIndex 0 -keyIndex 1;")) << studio.LogSinceMark();
    studio.MarkLog();
    studio.Drag({second.x + 3, second.y}, {second.x + 40, second.y + 47});
    ASSERT_TRUE(studio.WaitForLog("key -transform -fromgui")) << studio.LogSinceMark();
    const std::string dragged = studio.Python(keys);
    ASSERT_NE(dragged, before);

    studio.MarkLog();
    studio.Key("ctrl+z");
    EXPECT_TRUE(studio.WaitForLog("undo key -transform -fromgui")) << studio.LogSinceMark();
    EXPECT_TRUE(WaitForPython(keys, before)) << last;
    studio.MarkLog();
    studio.Key("ctrl+y");
    EXPECT_TRUE(studio.WaitForLog("redo key -transform -fromgui")) << studio.LogSinceMark();
    EXPECT_TRUE(WaitForPython(keys, dragged)) << last;
    QuitCleanly();
}

// A key typed into the console at the current time shows on the face at
// once, and so do Ctrl+Z and Ctrl+Y: the face's node holds what the curve
// gives there. The keys changed and the views were refreshed, but the face
// kept its values from before until the time moved.
TEST_F(EditorTask, TheFaceFollowsAKeyInsertedAtTheCurrentTimeAndItsUndo)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // "open" of Greetings/Wave goes from 0 at 1 s to 0.25 at 2 s: 0.125 at
    // the current time, 1.5 s.
    Command("select -type \"animgroup\" -names \"Greetings\"");
    Command("select -type \"anim\" -names \"Wave\"");
    Command("select -type \"curve\" -names \"open\"");
    Command("currentTime -new 1.5");
    ASSERT_NE(studio.Python("mvTab('Preview')"), "None");
    const std::string face = "[round(v, 3) for (n, v) in MvStudio.getFaceGraphFrame() if n == 'open']";
    ASSERT_TRUE(WaitForPython(face, "[0.125]")) << last;

    ASSERT_NO_FATAL_FAILURE(TypeCommand("key -curveName \"open\" -insert -time 1.5 -value 0.75"));
    EXPECT_EQ(studio.Python(face), "[0.75]");

    studio.MarkLog();
    studio.Key("ctrl+z");
    ASSERT_TRUE(studio.WaitForLog("undo key")) << studio.LogSinceMark();
    EXPECT_EQ(studio.Python(face), "[0.125]");
    studio.MarkLog();
    studio.Key("ctrl+y");
    ASSERT_TRUE(studio.WaitForLog("redo key")) << studio.LogSinceMark();
    EXPECT_EQ(studio.Python(face), "[0.75]");
    QuitCleanly();
}

// A command that deselects and reselects the animation for a moment (a
// curve's smoothing) disables the curve list under the keyboard; the
// toolkit gave the keyboard to no window, and Ctrl+Z did nothing.
TEST_F(EditorTask, KeepsTheKeyboardInTheCurveListThroughASmoothing)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Command("select -type \"animgroup\" -names \"Greetings\"");
    Command("select -type \"anim\" -names \"Wave\"");
    studio.FocusMainWindow();
    const MvScreenRect list = studio.ScreenRect("wx.FindWindowById(6102)");
    ASSERT_FALSE(list.Empty());
    studio.MarkLog();
    studio.Click({list.x + 30, list.y + 8});
    ASSERT_TRUE(studio.WaitForLog("select -type \"curve\"")) << studio.LogSinceMark();
    ASSERT_EQ(studio.Python("wx.Window.FindFocus() is wx.FindWindowById(6102)"), "True");
    Command("smooth -animpath \"Greetings/Wave\" -curves \"open\" -p0val 0.08 -p0slope 0 -p1val 1 -p1slope 0 "
            "-p2val 0.08 -p2slope 0 -length 0.25");
    studio.MarkLog();
    studio.Key("ctrl+z");
    EXPECT_TRUE(studio.WaitForLog("undo smooth")) << studio.LogSinceMark();
    QuitCleanly();
}

TEST_F(EditorTask, CreatesAnAnimationFromARecordingAndItsTranscriptWithTheWizard)
{
    // A recording of its own, and an analysis actor in the user's folder
    // made the studio's default instead of the one the program ships.
    const std::string speech = studio.Folder() + "speech/";
    fs::create_directories(speech);
    const std::string transcript = "Good morning. The weather is fine today.";
    ASSERT_EQ(MvTesting::MvRunProgram({"espeak-ng", "-w", speech + "Morning.wav", transcript},
                                          {"PATH=/usr/bin:/bin", "PULSE_SERVER=unix:/nonexistent"}),
              0);
    const std::string actors = studio.UserFolder() + "/Analysis Actors/";
    ASSERT_NE(actors, "/Analysis Actors/") << studio.Failure();
    std::error_code error;
    fs::create_directories(actors, error);
    fs::copy_file(actor, actors + "Speaker.movara", error);
    ASSERT_FALSE(error) << error.message();
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(studio.Python("MvStudio.issueCommand('set -name \"g_defaultanalysisactor\" -value \"Speaker\"')"),
              "True");
    ASSERT_EQ(studio.Python("MvStudio.issueCommand('select -type \"animgroup\" -names \"Greetings\"')"), "True");

    // Animation > Create Animation...: the menu's first row.
    const std::string wizard = "'Create Animation Wizard'";
    const MvScreenRect title = RectOf(studio.Python("mvMenuTitleRect('Animation')"));
    ASSERT_FALSE(title.Empty());
    studio.FocusMainWindow();
    studio.Click(title.Centre());
    ASSERT_TRUE(WaitForPython("len(mvShownPopups())", "1")) << "the Animation menu did not open";
    const MvScreenRect menu = studio.ScreenRect("mvShownPopups()[0]");
    // Six rows (the separator is one), a pixel of border above and below.
    const int row = (menu.height - 2) / 6;
    studio.Click({menu.x + 60, menu.y + 1 + row / 2});
    ASSERT_TRUE(WaitForPython("mvDialog(" + wizard + ") is not None", "True")) << "no wizard";

    const auto click = [&](const std::string& cls, const std::string& label) {
        const MvScreenRect rect =
            studio.ScreenRect("mvInDialog(" + wizard + ", '" + cls + "', " + (label.empty() ? "None" : "'" + label + "'") + ")");
        ASSERT_FALSE(rect.Empty()) << cls << " " << label;
        studio.Click(rect.Centre());
    };
    const auto page = [&](const std::string& text) {
        return WaitForPython("mvInDialog(" + wizard + ", 'StaticText', '" + text + "') is not None", "True");
    };
    // The first page: one audio file (the mode already chosen).
    ASSERT_EQ(studio.Python("mvInDialog(" + wizard + ", 'RadioBox').GetSelection()"), "0");
    click("Button", "&Next >");
    ASSERT_TRUE(page("Select the audio file to analyze."));
    click("TextCtrl", "");
    studio.Type(speech + "Morning.wav");
    click("Button", "&Next >");
    // No transcript beside the recording: it is typed in.
    ASSERT_TRUE(page("Analysis text:"));
    EXPECT_EQ(studio.Python("mvInDialog(" + wizard + ", 'TextCtrl').GetValue()"), "");
    click("TextCtrl", "");
    studio.Type(transcript);
    click("Button", "&Next >");
    ASSERT_TRUE(page("Language:"));
    EXPECT_EQ(studio.Python("mvInDialog(" + wizard + ", 'Choice', None, 0).GetStringSelection()"), "USEnglish");
    EXPECT_EQ(studio.Python("mvInDialog(" + wizard + ", 'Choice', None, 1).GetStringSelection()"), "Speaker");
    click("Button", "&Next >");
    ASSERT_TRUE(page("Name the animation."));
    EXPECT_EQ(studio.Python("mvInDialog(" + wizard + ", 'TextCtrl').GetValue()"), "Morning");

    studio.MarkLog();
    click("Button", "&Finish");
    ASSERT_TRUE(WaitForPython("mvDialog(" + wizard + ") is None", "True", 300)) << "the wizard stayed";
    ASSERT_TRUE(WaitForPython("'Morning' in dict(MvStudio.getAnimationNames())['Greetings']", "True", 300));
    // The animation is listed before the analysis has filled it.
    EXPECT_TRUE(WaitForPython("len(MvStudio.getPhonemeList('Greetings', 'Morning')) > 10", "True", 300)) << last;
    EXPECT_EQ(studio.Python("' '.join(w[0] for w in MvStudio.getWordList('Greetings', 'Morning'))"),
              "Good morning The weather is fine today");
    // Finish hands the choices to the session's analysis (no console line):
    // the log shows its run.
    const std::string log = studio.LogSinceMark();
    size_t at = 0;
    const std::vector<std::string> lines{"AnalyzeFile: [BEGIN]", "Animation path: Greetings/Morning",
                                         "Audio path: " + speech + "Morning.wav", "Language: USEnglish",
                                         "Analysis Actor: Speaker", "AnalyzeFile: [END] -> success"};
    for (const std::string& line : lines)
    {
        at = log.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << log;
    }
    QuitCleanly();
}

}  // namespace
