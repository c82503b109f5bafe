#pragma once
// The fixture of the user-task tests: the studio driver with the README
// job's analysed actor (skipped where the driver cannot run), the waits on
// what the studio's Python answers, the menu bar's and the themed choices'
// rows chosen by mouse, and the check every task ends with (no toolkit
// complaint on stderr; the driver's account of a failure).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/program/testing/MvStudioDriver.h"

namespace MvTesting {

// The numbers in a reply of the studio's Python, in order.
std::vector<double> MvNumbersIn(const std::string& text);

class MvStudioTask : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // False for a fixture that starts the studio itself (StartStudio).
    virtual bool StartsAtSetUp() const { return true; }
    // Who manages the windows of the studio StartStudio starts (a table of
    // both gives a parameterised fixture).
    virtual MvWindowManager WindowManager() const { return MvWindowManager::None; }
    void StartStudio();

    // Waits until the Python expression gives the text; `last` holds the
    // last answer. The limit only stops a hang.
    bool WaitForPython(const std::string& expression, const std::string& expected, int limitSeconds = 120);
    // Runs a console command through the studio's Python; it must succeed.
    void Command(const std::string& line);
    // Types a console command into the console's command input with the
    // keyboard and presses Return; the studio's log must show it ran.
    void TypeCommand(const std::string& line);
    // Opens the themed choice (a Python expression) with the mouse and
    // clicks the item's row in its list.
    void Choose(const std::string& choice, const std::string& item);
    // Opens a menu of the menu bar by its title and clicks its row
    // (separators count).
    void ChooseFromMenu(const std::string& title, int row);
    // Where the window (a Python expression, as ScreenRect takes) is once
    // it has stopped moving: the same in two reads in a row (a dialog just
    // shown may still be laid out or placed). Empty when it never shows.
    MvScreenRect SettledRect(const std::string& windowExpression);
    // The studio's visible X window of that title (a box, the toolkit's
    // file chooser: no wx window Python can list); empty when none came.
    std::string WindowTitled(const std::string& title, int limitSeconds = 60);
    // The curve editor shown on its tab (a Python expression): its plot
    // below the tool bar on screen, empty when the editor is not there.
    MvScreenRect CurvePlot(const std::string& editor);

    MvStudioDriver studio;
    std::string actor;
    std::string last;
    // Where the end's check of stderr for toolkit complaints begins (0: the
    // whole run); a test whose subject comes after the start may begin it
    // there, when the start's own lines are another test's subject.
    size_t stderrCheckedFrom = 0;
};

// The task fixture run with no window manager and under openbox: give it
// ::testing::Values(MvWindowManager::None, MvWindowManager::Openbox) and
// MvWindowManagerParamName. A window manager's start of the studio and its
// complaints are the start-up's own tests' subject: under one, stderr is
// checked from after the start.
class MvStudioTaskUnderEachWindowManager : public MvStudioTask, public ::testing::WithParamInterface<MvWindowManager>
{
protected:
    // Python the task's steps call, defined in the studio once it has started.
    explicit MvStudioTaskUnderEachWindowManager(const char* helpers = nullptr) : m_helpers(helpers) {}

    MvWindowManager WindowManager() const override { return GetParam(); }
    void SetUp() override;

private:
    const char* m_helpers;
};

std::string MvWindowManagerParamName(const ::testing::TestParamInfo<MvWindowManager>& info);

}  // namespace MvTesting
