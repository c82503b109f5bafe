// What the windowed studio opens for a user or a script where it used to
// open nothing or a stand-in: a script's progress display, a plug-in log's
// tab in the Logs view, the phoneme bar's re-analyse selection dialog and
// the link editor's plot with its two keys.
//
// With MV_TASK_PICTURES set to a folder, each test leaves there a picture
// of what it opened, to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvNumbersIn;
using MvTesting::MvScreenPoint;
using MvTesting::MvScreenRect;

constexpr const char* kHelpers = R"PY(
def mvTop(title):
    for w in wx.GetTopLevelWindows():
        if w.IsShown() and w.GetTitle() == title:
            return w
    return None

def mvShowing(label):
    for w in wx.GetTopLevelWindows():
        if w.IsShown() and w is not main and label in mvLabels(w):
            return w
    return None

def mvLabels(top):
    return sorted(w.GetLabel() for w in mvWindows(top) if w.IsShown() and w.GetLabel())
)PY";

class ReachableTask : public MvTesting::MvStudioTask
{
protected:
    void SetUp() override
    {
        MvStudioTask::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
        {
            ASSERT_EQ(studio.Python(kHelpers), "");
        }
    }

    void Picture(const std::string& window, const std::string& name)
    {
        if (const char* folder = std::getenv("MV_TASK_PICTURES"))
            studio.Python("mvPicture(" + window + ", '" + std::string(folder) + "/" + name + ".png')");
    }

    void QuitCleanly()
    {
        EXPECT_EQ(studio.Quit(), 0);
        EXPECT_EQ(studio.Stderr().find("-CRITICAL"), std::string::npos) << studio.Stderr();
    }
};

TEST_F(ReachableTask, AScriptsProgressDisplayShowsTheTaskDialogUntilItEnds)
{
    // A borderless window whose first row is the script's message.
    const std::string dialog = "mvShowing('Baking visemes')";
    ASSERT_EQ(studio.Python("MvStudio.beginProgressDisplay('Baking visemes', 3)"), "None");
    ASSERT_TRUE(WaitForPython(dialog + " is not None", "True")) << "no progress dialog came up";
    // The rest of the studio waits for the script's display.
    EXPECT_TRUE(WaitForPython("main.IsEnabled()", "False")) << last;
    // The pp_* variables a script sets drive its rows.
    Command("set -name pp_task_name -value \"Reading the audio\"");
    Command("set -name pp_subtask_name -value \"Frame 12\"");
    EXPECT_TRUE(WaitForPython("'Reading the audio' in mvLabels(" + dialog + ") and 'Frame 12' in mvLabels(" +
                                  dialog + ")",
                              "True"))
        << studio.Python("mvLabels(" + dialog + ")");
    Picture(dialog, "progress-display");

    ASSERT_EQ(studio.Python("MvStudio.endProgressDisplay()"), "None");
    EXPECT_TRUE(WaitForPython(dialog + " is None", "True")) << "the dialog stayed";
    EXPECT_TRUE(WaitForPython("main.IsEnabled()", "True")) << "the studio stayed disabled";
    // Ending again, with none open, changes nothing.
    EXPECT_EQ(studio.Python("MvStudio.endProgressDisplay()"), "None");
    QuitCleanly();
}

TEST_F(ReachableTask, APluginLogGetsATabInTheLogsViewThatShowsItsLines)
{
    ASSERT_NE(studio.Python("mvTab('Logs')"), "None");
    ASSERT_EQ(studio.Python("mvLog = MvStudio.createPluginLog('Exporter', False)"), "");
    ASSERT_EQ(studio.Python("MvStudio.writeToPluginLog(mvLog, 'exported 3 curves')"), "None");
    // The console's notebook, found by the General tab it always has.
    const std::string notebook =
        "[w for w in mvWindows(mvTab('Logs')) if hasattr(w, 'GetPageCount') and hasattr(w, 'GetPageText')][0]";
    const std::string pages = "[" + notebook + ".GetPageText(i) for i in range(" + notebook + ".GetPageCount())]";
    ASSERT_TRUE(WaitForPython("'Exporter' in " + pages, "True")) << studio.Python(pages);
    const std::string page = notebook + ".GetPage(" + pages + ".index('Exporter'))";
    EXPECT_TRUE(WaitForPython("'exported 3 curves' in ''.join(w.GetValue() for w in mvWindows(" + page +
                                  ") if isinstance(w, wx.TextCtrl))",
                              "True"))
        << last;
    studio.Python(notebook + ".SetSelection(" + pages + ".index('Exporter'))");
    Picture("mvTab('Logs')", "plugin-log-tab");
    // The file holds the line too, and the tab goes with the log.
    EXPECT_EQ(studio.Python("MvStudio.destroyPluginLog(mvLog)"), "True");
    EXPECT_TRUE(WaitForPython("'Exporter' in " + pages, "False")) << studio.Python(pages);
    QuitCleanly();
}

TEST_F(ReachableTask, CtrlQInThePhonemeBarOpensTheReanalyseDialogThatPlaysTheSelection)
{
    Command("select -type \"animgroup\" -names \"hello-speech\"");
    Command("select -type \"anim\" -names \"Hello\"");
    // One phoneme is a shorter stretch than re-analysis takes by default.
    Command("set -name a_audiomin -value 0.01");
    ASSERT_NE(studio.Python("mvTab('Phonemes')"), "None");
    const MvScreenRect bar = studio.ScreenRect("mvFind(cls='MvPhonemeWidget')");
    ASSERT_FALSE(bar.Empty());
    const std::vector<double> range = MvNumbersIn(studio.Python("MvStudio.getVisibleTimeRange()"));
    const std::vector<double> list = MvNumbersIn(studio.Python("MvStudio.getPhonemeList('hello-speech', 'Hello')"));
    ASSERT_EQ(range.size(), 2u);
    ASSERT_GE(list.size(), 6u);
    const auto x = [&](double time) {
        return bar.x + static_cast<int>(bar.width * (time - range[0]) / (range[1] - range[0]));
    };
    // A phoneme after the first, wide enough to be clicked on.
    size_t index = 3;
    while (index + 2 < list.size() && (x(list[index + 2]) - x(list[index + 1]) < 16 || list[index + 2] - list[index + 1] < 0.1))
        index += 3;
    ASSERT_LT(index + 2, list.size()) << "no phoneme wide enough in the bar";
    const double start = list[index + 1];
    const double end = list[index + 2];

    // The phoneme row is the upper half of the bar.
    studio.Click({(x(start) + x(end)) / 2, bar.y + bar.height / 4});
    ASSERT_EQ(studio.Python("mvBefore = MvStudio.getCurrentTime()"), "");
    studio.Key("ctrl+q");
    const std::string dialog = "mvTop('Reanalyze Selection')";
    ASSERT_TRUE(WaitForPython(dialog + " is not None", "True")) << "Ctrl+Q opened no dialog";
    EXPECT_TRUE(WaitForPython("'Browse...' in mvLabels(" + dialog + ") and 'Reanalyze' in mvLabels(" + dialog + ")",
                              "True"))
        << studio.Python("mvLabels(" + dialog + ")");
    Picture(dialog, "reanalyse-dialog");

    // Its play button plays the selected phoneme's stretch.
    const std::string play = "mvFind(tip='Play the current time range', top=" + dialog + ")";
    const MvScreenRect button = studio.ScreenRect(play);
    ASSERT_FALSE(button.Empty());
    studio.MarkLog();
    studio.Click(button.Centre());
    EXPECT_TRUE(WaitForPython("(lambda t: t != mvBefore and " + std::to_string(start - 1e-3) + " <= t <= " +
                                  std::to_string(end + 1e-3) + ")(MvStudio.getCurrentTime())",
                              "True"))
        << "the selection did not play: " << studio.Python("(mvBefore, MvStudio.getCurrentTime())") << " for "
        << start << " to " << end << "\n" << studio.LogSinceMark();

    // Cancel analyses nothing.
    studio.MarkLog();
    const MvScreenRect cancel = studio.ScreenRect("mvFind(label='Cancel', top=" + dialog + ")");
    ASSERT_FALSE(cancel.Empty());
    studio.Click(cancel.Centre());
    EXPECT_TRUE(WaitForPython(dialog + " is None", "True")) << "Cancel left the dialog open";
    EXPECT_EQ(studio.LogSinceMark().find("nalyz"), std::string::npos) << studio.LogSinceMark();
    QuitCleanly();
}

TEST_F(ReachableTask, TheLinkEditorsPlotDrawsTheLinkAndPassesCtrlRAndCtrlAUp)
{
    Command("graph -addnode -nodetype MvCombinerNode -name \"PlotSource\"");
    Command("graph -addnode -nodetype MvCombinerNode -name \"PlotTarget\"");
    Command("graph -link -from \"PlotSource\" -to \"PlotTarget\" -linkfn \"linear\"");
    ASSERT_NE(studio.Python("mvTab('Face Graph')"), "None");
    const std::string canvas = "[w for w in mvTab('Face Graph').GetChildren() if w.GetClassName() == 'wxWindow' "
                               "and w.IsShownOnScreen()][0]";
    const MvScreenRect area = studio.ScreenRect(canvas);
    ASSERT_FALSE(area.Empty());
    // Focus on the canvas, then the link chosen as its own click would.
    studio.Click({area.x + area.width - 10, area.y + area.height - 10});
    Command("select -type \"link\" -node1 \"PlotTarget\" -node2 \"PlotSource\" -nozoom");
    studio.Key("ctrl+e");
    const std::string dialog = "mvTop('Edit link function')";
    ASSERT_TRUE(WaitForPython(dialog + " is not None", "True")) << "Ctrl+E opened no link editor";
    const std::string plot = "mvFind(cls='MvFunctionEditor', top=" + dialog + ")";
    ASSERT_TRUE(WaitForPython(plot + " is not None", "True")) << "the dialog has no plot";
    EXPECT_EQ(studio.Python("len([w for w in mvWindows(" + dialog + ") if w.IsShown() and w.GetSize()[0] >= 250 "
                            "and w.GetSize()[1] >= 250 and w is not " + dialog + "])"),
              "1")
        << "one plot, not two";
    Picture(dialog, "link-editor-plot");

    // Nothing of the studio binds the plot's two commands; they reach the
    // dialog.
    ASSERT_EQ(studio.Python("mvHeard = []\n" + std::string(dialog) +
                            ".Bind(wx.EVT_MENU, lambda e: mvHeard.append(e.GetId()), id=6409, id2=6410)"),
              "");
    studio.Python(plot + ".SetFocus()");
    ASSERT_TRUE(WaitForPython("wx.Window.FindFocus() is " + plot, "True")) << last;
    studio.Key("ctrl+r");
    ASSERT_TRUE(WaitForPython("mvHeard", "[6409]")) << last;
    studio.Key("ctrl+a");
    EXPECT_TRUE(WaitForPython("mvHeard", "[6409, 6410]")) << last;

    const MvScreenRect cancel = studio.ScreenRect("mvFind(label='Cancel', top=" + dialog + ")");
    ASSERT_FALSE(cancel.Empty());
    studio.Click(cancel.Centre());
    EXPECT_TRUE(WaitForPython(dialog + " is None", "True")) << "Cancel left the dialog open";
    QuitCleanly();
}

}  // namespace
