/*
 * Carries a user task test from start to end: SetUp gets the actor and starts the studio, the
 * helpers ask the studio's Python where something is on screen and send real input there, and
 * TearDown judges stderr. Input is followed by a wait on what the studio reports, not by a fixed
 * pause. The helpers that assert return void, so a failed assertion ends that helper alone, and a
 * caller that must stop has to check HasFatalFailure.
 */
#include "ui/program/testing/MvStudioTask.h"

#include <chrono>
#include <iostream>
#include <regex>
#include <thread>

#include "ui/widgets/curveeditor/MvCurveLayout.h"

namespace MvTesting {

// Picks numbers out of any text: "(1.5, -2e-05)" gives 1.5 and -0.00002. A minus directly before a
// digit is always taken as a sign, so "3-5" gives 3 and -5.
std::vector<double> MvNumbersIn(const std::string& text)
{
    std::vector<double> numbers;
    static const std::regex number(R"(-?\d+(\.\d+)?(e-?\d+)?)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stod(it->str()));
    return numbers;
}

void MvStudioTask::SetUp()
{
    const std::string why = MvStudioDriver::WhyUnavailable();
    if (!why.empty())
        GTEST_SKIP() << why;
    actor = studio.HelloActor();
    ASSERT_FALSE(actor.empty()) << studio.Failure();
    if (StartsAtSetUp())
        StartStudio();
}

void MvStudioTask::StartStudio()
{
    studio.SetWindowManager(WindowManager());
    ASSERT_TRUE(studio.Start(actor)) << studio.Failure();
}

void MvStudioTask::TearDown()
{
    if (IsSkipped())
        return;
    const std::string errors = studio.Stderr();
    // GLib puts its log domain before the level, as in "Gtk-CRITICAL", so this matches a critical
    // from any domain, while warnings pass.
    EXPECT_EQ(errors.find("-CRITICAL", stderrCheckedFrom), std::string::npos) << errors;
    if (HasFailure())
        std::cout << studio.Failure() << std::endl;
}

// The reply is compared as text, so a true expression must be expected as "True". The limit is
// checked only between requests, and one slow request can overrun it.
bool MvStudioTask::WaitForPython(const std::string& expression, const std::string& expected, int limitSeconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    while (std::chrono::steady_clock::now() < end)
    {
        last = studio.Python(expression);
        if (last == expected)
            return true;
        // An exception's text is not final: the expression may fail now and work once a window
        // exists, so it is asked again. A missing reply has already used up its own limit.
        if (!studio.Running() || last == "Error: no reply")
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void MvStudioTask::Command(const std::string& line)
{
    // The line is pasted into a single-quoted Python literal: double quotes pass through, but a
    // single quote would end the literal and a backslash would start an escape.
    ASSERT_EQ(studio.Python("MvStudio.issueCommand('" + line + "')"), "True") << line;
}

void MvStudioTask::TypeCommand(const std::string& line)
{
    const MvScreenRect input = studio.ScreenRect("mvFind(cls='MvCommandLine')");
    ASSERT_FALSE(input.Empty());
    // Marked before typing, so the same command logged earlier cannot satisfy the wait below.
    studio.MarkLog();
    studio.Click(input.Centre());
    studio.Type(line);
    studio.Key("Return");
    ASSERT_TRUE(studio.WaitForLog(line + ";")) << studio.LogSinceMark();
}

MvScreenRect MvStudioTask::SettledRect(const std::string& windowExpression)
{
    MvScreenRect before = studio.ScreenRect(windowExpression);
    for (int reads = 0; reads < 200 && studio.Running(); ++reads)
    {
        const MvScreenRect now = studio.ScreenRect(windowExpression);
        // Two equal empty reads do not count as settled. Reads of empty, (10,10), (40,30), (40,30)
        // with one size return at the fourth.
        if (!now.Empty() && now.x == before.x && now.y == before.y && now.width == before.width &&
            now.height == before.height)
            return now;
        before = now;
    }
    return {};
}

MvScreenRect MvStudioTask::CurvePlot(const std::string& editor)
{
    const MvScreenRect widget = studio.ScreenRect(editor);
    // The first curve widget shown must be this very editor, which rules out one hidden on another
    // tab.
    if (widget.Empty() || studio.Python("mvFind(cls='MvCurveWidget') is " + editor) != "True")
        return {};
    const int toolbar = KelbruEnt::Mien::MvCurveLayout::kToolbarHeight;
    return {widget.x, widget.y + toolbar, widget.width, widget.height - toolbar};
}

void MvStudioTask::Choose(const std::string& choice, const std::string& item)
{
    SCOPED_TRACE(item);
    const MvScreenRect box = studio.ScreenRect(choice);
    ASSERT_FALSE(box.Empty()) << choice;
    studio.Click(box.Centre());
    const std::string row = "mvChoiceRow(" + choice + ", '" + item + "')";
    ASSERT_TRUE(WaitForPython(row + " is not None", "True")) << "the list did not open: " << last;
    studio.Click(studio.ScreenRect(row).Centre());
    // Waiting for the list to close keeps the next click from landing on it.
    ASSERT_TRUE(WaitForPython(row + " is None", "True")) << "the list stayed open";
}

void MvStudioTask::ChooseFromMenu(const std::string& title, int row)
{
    SCOPED_TRACE(title + " row " + std::to_string(row));
    const MvScreenRect place = studio.ScreenRect("mvMenuTitle('" + title + "')");
    ASSERT_FALSE(place.Empty());
    studio.FocusMainWindow();
    studio.Click(place.Centre());
    const std::string rowRect = "mvMenuRow(" + std::to_string(row) + ")";
    ASSERT_TRUE(WaitForPython(rowRect + " is not None", "True")) << "the menu did not open";
    // A row at (10,50), 200 wide and 20 high, is clicked at (70,60). Nothing here waits for the
    // menu to close or the command to finish.
    studio.Click(studio.ScreenRect(rowRect).At(0.3, 0.5));
}

std::string MvStudioTask::WindowTitled(const std::string& title, int limitSeconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    while (std::chrono::steady_clock::now() < end && studio.Running())
    {
        for (const std::string& window : studio.VisibleWindows())
            if (studio.WindowTitle(window) == title)
                return window;
        // The reply is ignored: the round trip paces the loop by the studio's main thread.
        studio.Python("1");
    }
    return {};
}

void MvStudioTaskUnderEachWindowManager::SetUp()
{
    MvStudioTask::SetUp();
    // A skip or failed assertion in the base SetUp returns only from that function, so it must be
    // checked here.
    if (IsSkipped() || HasFatalFailure())
        return;
    if (GetParam() == MvWindowManager::Openbox)
        stderrCheckedFrom = studio.Stderr().size();
    if (m_helpers)
    {
        // Statements reply with an empty string, so an exception in the helpers fails here with
        // its text.
        ASSERT_EQ(studio.Python(m_helpers), "");
    }
}

std::string MvWindowManagerParamName(const ::testing::TestParamInfo<MvWindowManager>& info)
{
    return MvWindowManagerName(info.param);
}

}  // namespace MvTesting
