// The progress display in command-line mode, byte for byte on the
// launcher's channel: the title line, redraws every fourth update with the
// spinner, a name change redrawing at once, the completion line and the
// silence after it; fractions clamped; the pp_* variables and the audio
// display.

#include <gtest/gtest.h>

#include <cmath>

#include "app/MvStudioApp.h"
#include "console/MvConsoleVariable.h"
#include "runtime/core/MvUtf8.h"
#include "console/MvStudioConsoleVariables.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "ui/mainwin/MvProgressDialogs.h"

using namespace KelbruEnt::Mien;

namespace
{

// Split in two literals because a hex escape takes every hex digit after it: "\x11c" would read
// the c as part of the number. The question mark below is no hex digit and needs no split.
const std::string kCyan = "\x11" "c\x12";
const std::string kDefault = "\x11?\x12";

std::string Frame(const std::string& text) { return "\x02" + text + "\x03"; }
// A count of 0 still gives the two framing bytes, as the first redraw of a line expects.
std::string Backspaces(unsigned n) { return Frame(std::string(n, '\b')); }
// Each character costs a step back, a blank over it and another step back, so Erase(2) frames six
// bytes.
std::string Erase(unsigned n)
{
    std::string triples;
    for (unsigned i = 0; i < n; ++i)
        triples += "\b \b";
    return Frame(triples);
}

class ConsoleProgress : public ::testing::Test
{
protected:
    // The mode and the line's state are shared by all tests; without the reset, a line left by an
    // earlier one could change the backspaces expected here.
    ConsoleProgress()
    {
        MvProgressDialog::SetConsoleMode(true);
        MvConsoleProgressLine::Reset();
    }
    ~ConsoleProgress() override
    {
        // The displays end before the mode is switched back, so they close in the mode they were
        // made in.
        MvDestroyTaskProgressDialog();
        MvDestroyProgressDialog();
        MvProgressDialog::SetConsoleMode(false);
    }
    // Runs the step and returns what it wrote to stdout. Calls must not nest, as the test library
    // allows one stdout capture at a time.
    template <typename Step>
    static std::string Output(Step step)
    {
        ::testing::internal::CaptureStdout();
        step();
        return ::testing::internal::GetCapturedStdout();
    }

    // As a member it is built before the constructor's body runs and destroyed after the
    // destructor's body, so it is there while the displays close.
    MvTesting::MvScopedConsoleEngine engine;
};

TEST_F(ConsoleProgress, ATitleLineInCyanAndNothingElseUntilTheFirstUpdate)
{
    std::unique_ptr<MvProgressDialog> dialog;
    const std::string out = Output([&] { dialog = std::make_unique<MvProgressDialog>("Batch processing...", nullptr, false, 0); });
    EXPECT_EQ(out, kCyan + "Batch processing...\n" + kDefault);
    EXPECT_EQ(dialog->GetWindow(), nullptr) << "no window in command-line mode";
}

TEST_F(ConsoleProgress, EveryFourthUpdateRedrawsWithTheNextSpinner)
{
    MvProgressDialog dialog("Work", nullptr, false, 0);
    // Just the first of these four updates draws, at 10.0%; 0.2, 0.3 and 0.4 stay silent and the
    // fifth draws again.
    const std::string first = Output([&] {
        for (const float f : {0.1f, 0.2f, 0.3f, 0.4f})
            dialog.Update(f);
    });
    const std::string line1 = "/ 10.0% Work";
    EXPECT_EQ(first, Backspaces(0) + Frame(line1));
    const std::string fifth = Output([&] { dialog.Update(0.5f); });
    // The redraw first steps back over the 12 characters of the old line.
    EXPECT_EQ(fifth, Backspaces(static_cast<unsigned>(line1.size())) + Frame("- 50.0% Work"));
}

TEST_F(ConsoleProgress, ANameChangeRedrawsAtOnceWithTheTaskRow)
{
    MvProgressDialog dialog("Publish", nullptr, false, 1);
    dialog.Update(0.45f);  // redraw 1
    dialog.SetTaskProgress(0.375f);
    const std::string out = Output([&] { dialog.SetTaskName("Compress"); });
    const unsigned old = static_cast<unsigned>(std::string("/ 45.0% Publish").size());
    // The old line's 15 characters count twice, once to wipe it and once as the usual backspaces
    // of a redraw. The spinner is only at its second sign, so SetTaskProgress drew nothing by
    // itself.
    EXPECT_EQ(out, Erase(old) + Backspaces(old) + Frame("- 45.0% Publish 37.5% Compress"));
}

TEST_F(ConsoleProgress, CompletionPrintsOnceAndLaterUpdatesNothing)
{
    MvProgressDialog dialog("Load", nullptr, false, 0);
    const std::string out = Output([&] { dialog.Update(1.0f); });
    const std::string line = "/ 100.0% Load";
    // The full line is drawn first, then its 13 characters are erased to make room for the
    // completion text.
    EXPECT_EQ(out, Backspaces(0) + Frame(line) + Erase(static_cast<unsigned>(line.size())) + kCyan +
                       "Load 100% complete\n" + kDefault);
    EXPECT_EQ(Output([&] { dialog.Update(0.5f); }), "");
}

// A task that stopped short (a batch at a failure) erases its line and
// prints no completion; the next display starts afresh.
TEST_F(ConsoleProgress, AnUnfinishedDisplayClosesWithoutTheCompletionLine)
{
    MvCreateProgressDialog("Batch processing...", nullptr, true);
    MvUpdateProgressDialog(0.25f);
    const unsigned length = static_cast<unsigned>(std::string("/ 25.0% Batch processing...").size());
    EXPECT_EQ(Output([] { MvDestroyUnfinishedProgressDialog(); }), Erase(length));
    EXPECT_EQ(MvGetProgressDialog(), nullptr);
    MvCreateProgressDialog("Next", nullptr, false);
    // No backspaces and the first spinner sign again: neither the old line's length nor its
    // spinner carried over.
    EXPECT_EQ(Output([] { MvUpdateProgressDialog(0.5f); }), Backspaces(0) + Frame("/ 50.0% Next"));
}

TEST_F(ConsoleProgress, FractionsAreClampedAndNaNCountsAsZero)
{
    MvProgressDialog dialog("Clamp", nullptr, false, 1);
    // NaN compares false with every number, so a plain range check could let it through.
    dialog.Update(std::nanf(""));
    EXPECT_EQ(dialog.GetFractions().overall, 0.0f);
    dialog.SetTaskProgress(7.0f);
    EXPECT_EQ(dialog.GetFractions().taskFraction, 1.0f);
    dialog.SetTaskProgress(-2.0f);
    EXPECT_EQ(dialog.GetFractions().taskFraction, 0.0f);
    // 3.0 is cut to 1.0 and therefore completes the display.
    const std::string out = Output([&] { dialog.Update(3.0f); });
    EXPECT_NE(out.find("Clamp 100% complete"), std::string::npos);
}

TEST_F(ConsoleProgress, APrecedingMessageClearsTheLine)
{
    MvProgressDialog dialog("Go", nullptr, false, 0);
    dialog.Update(0.5f);
    const std::string out = Output([] { MvClearConsoleProgressLine(); });
    const unsigned length = static_cast<unsigned>(std::string("/ 50.0% Go").size());
    // The line has 10 characters: 10 unframed blanks run on past its end, then 20 erasures take
    // back blanks and line together.
    EXPECT_EQ(out, std::string(length, ' ') + Erase(2 * length));
}

TEST_F(ConsoleProgress, TheProgressVariablesDriveTheTaskDisplayOnly)
{
    MvRegisterStudioConsoleVariables();
    MvAttachProgressVariableCallbacks();
    MvConsoleVariable* name = MvVM::FindConsoleVariable(MvString("pp_task_name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(Output([&] { name->SetString(MvString("Nobody listens")); }), "") << "no task display: the variable only";

    // Captured only to keep the title line out of the text compared next.
    Output([] { MvCreateTaskProgressDialog("Task", nullptr, 1); });
    const std::string out = Output([&] { name->SetString(MvString("Step one")); });
    // 0.0% because no update has come yet; the name change alone causes the redraw.
    EXPECT_NE(out.find("Task 0.0% Step one"), std::string::npos) << out;
    EXPECT_EQ(MvGetTaskProgressDialog()->GetFractions().task, "Step one");

    // A second create ends the first with its completion line.
    const std::string again = Output([] { MvCreateTaskProgressDialog("Second", nullptr, 0); });
    EXPECT_NE(again.find("Task 100% complete"), std::string::npos);
    EXPECT_NE(again.find("Second\n"), std::string::npos);
    MvUnregisterStudioConsoleVariables();
}

TEST_F(ConsoleProgress, AudioWorkPrintsNothingInCommandLineMode)
{
    // A copy of the program-wide state, put back at the end so that later tests don't run in
    // command-line mode. The check in between is an EXPECT, which lets the test go on to that line
    // even when it fails.
    MvCommandLineState saved = MvStudioApp::GetCommandLineState();
    MvStudioApp::GetCommandLineState().commandLineMode = true;
    MvStudioAudioProgressDisplayFactory factory;
    std::unique_ptr<MvAudioProgressDisplay> display(factory.Create());
    const std::string out = Output([&] {
        display->Begin(MvUtf8ToWide(MvString("Resampling...")));
        display->Update(0.5f);
        display->End();
    });
    EXPECT_EQ(out, "");
    MvStudioApp::GetCommandLineState() = saved;
}

}  // namespace
