// The Python shell view in real windows (under xvfb-run) over the real
// interpreter: prompts and block indentation as they appear, output and
// tracebacks in their styles (screenshot), the read-only text before the
// prompt, history, the paste box, the exit refusal, and the frame that
// follows py_enableoutputwindow.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>

#include "app/MvMessageBox.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "python/MvPythonShellOutput.h"
#include "ui/widgets/pythonshell/MvPythonShell.h"
#include "ui/widgets/pythonshell/MvPythonShellFrame.h"
#include "ui/widgets/pythonshell/MvPythonShellTextCtrl.h"
#include "python/tests/PythonTesting.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace {

// wxPython, imported once a display exists, cannot be imported again after
// the interpreter stopped: one interpreter serves every test here.
class PythonOnce : public ::testing::Environment
{
public:
    // Without a display engine stays null and nothing is started. Otherwise both sets of hooks are
    // in place before MvVM::Startup, and Python starts last.
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            return;
        engine = std::make_unique<MvTesting::MvScopedConsoleEngine>();
        MvVM::SetHooks(new MvPythonVMHooks<>());
        MvConsole::Instance()->SetHooks(new MvPythonConsoleHooks());
        MvVM::Startup();
        MvTimeManager::Startup();
        MvPython::Startup(&host);
    }
    // Stops Python first and the engine last, the reverse of the start. A null engine means SetUp
    // stopped early, so there is nothing to shut down.
    void TearDown() override
    {
        if (!engine)
            return;
        MvPython::Shutdown();
        MvTimeManager::Shutdown();
        engine.reset();
    }

    // Dereferences engine, so it may be called only between a successful SetUp and TearDown.
    static MvTesting::MvScopedConsoleEngine& Engine() { return *engine; }

private:
    // MvPython::Startup receives its address, so it is a member that still exists at Shutdown.
    MvTesting::TestPythonHost host;
    static inline std::unique_ptr<MvTesting::MvScopedConsoleEngine> engine;
};

::testing::Environment* const g_python = ::testing::AddGlobalTestEnvironment(new PythonOnce);

// Helpers over the one shared interpreter. Python globals survive from test to test, so a test
// should not count on a name being undefined unless no other test sets it.
class PythonWindowTest : public ::testing::Test
{
protected:
    bool Exec(const std::string& text) { return MvPython::ExecuteScript(MvString(text.c_str())); }
    std::string Eval(const std::string& expression) { return MvTesting::EvalPythonRepr(expression); }
    std::vector<std::string> Texts() const { return PythonOnce::Engine().view.Texts(); }
    // Matches a complete message, not a part of one.
    bool Printed(const std::string& text) const
    {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    void ClearMessages() { PythonOnce::Engine().view.messages.clear(); }
};

class ShellView : public PythonWindowTest
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        frame = new wxFrame(nullptr, wxID_ANY, "shell", wxDefaultPosition, wxSize(520, 260));
        shell = new MvPythonShell(frame, wxID_ANY);
        frame->Show();
        MvSettleEvents();
        MvPython::SetShell(shell);
    }
    // The shell is unregistered before the frame goes, because deleting the frame also deletes the
    // shell that MvPython points to.
    void TearDown() override
    {
        // A skipped test still ends here, with no toolkit to settle.
        if (!frame)
            return;
        MvPython::SetShell(nullptr);
        delete frame;
        MvSettleEvents(2);
    }

    MvPythonShellTextCtrl& Editor() { return *shell->GetEditor(); }
    std::string Text() { return std::string(Editor().GetValue().utf8_str().data()); }
    // Typed at the end, as the keys would insert it.
    void Type(const std::string& text)
    {
        // Writes directly into the control, past the key rules; Key covers those separately.
        Editor().SetInsertionPointEnd();
        Editor().WriteText(wxString::FromUTF8(text.c_str()));
    }
    // With a null event, a key the rules pass on has no native effect, so these tests see only
    // what HandleKey does itself.
    void Key(MvShellKey key, bool control = false, bool shift = false) { Editor().HandleKey(key, control, shift, nullptr); }
    void Line(const std::string& text)
    {
        Type(text);
        Key(MvShellKey::Return);
    }

    wxFrame* frame = nullptr;
    MvPythonShell* shell = nullptr;
};

// The typed text follows the tab that the continuation prompt supplied, so the body line is
// indented without typing it. The empty line still shows its tab, yet it ends the block, and "ran"
// appears once.
TEST_F(ShellView, ABlockRunsOnceAfterItsEmptyLineWithATabPerOpenLevel)
{
    EXPECT_EQ(Text(), ">>> ");
    Line("if True:");
    EXPECT_EQ(Text(), ">>> if True:\n... \t");
    Line("print('ran')");
    Line("");
    EXPECT_EQ(Text(), ">>> if True:\n... \tprint('ran')\n... \t\nran\n>>> ");
    // An open bracket also continues the entry, and it too is finished by an empty line.
    Line("x = (1,");
    Line("2)");
    Line("");
    Line("print(x)");
    // The last 11 characters are six for "(1, 2)", one newline and four for the prompt.
    EXPECT_EQ(Text().substr(Text().size() - 11), "(1, 2)\n>>> ");
    // Nothing stands behind a fresh prompt outside a block.
    EXPECT_EQ(Editor().GetPromptEnd(), Editor().GetLastPosition());
    EXPECT_FALSE(Editor().IsExecuting());
}

TEST_F(ShellView, ErrorsAndRefusalsLeaveAFreshPromptAndTheProgramRunning)
{
    Line("x = = 1");
    EXPECT_NE(Text().find("SyntaxError"), std::string::npos) << Text();
    EXPECT_EQ(Text().substr(Text().size() - 4), ">>> ");
    // That the test goes on after this line shows that SystemExit did not end the process.
    Line("raise SystemExit(2)");
    EXPECT_EQ(Text().substr(Text().size() - 4), ">>> ");
    // Three routes to the same refusal: a console command behind the percent sign, Python's own
    // exit(), and a command issued from Python.
    for (const char* line : {"%quit", "exit()", "MvStudio.issueCommand('exit')"})
    {
        SCOPED_TRACE(line);
        // Without this, the refusal printed for the previous line would satisfy the check.
        ClearMessages();
        Line(line);
        EXPECT_TRUE(Printed("Ouch! Don't do that in the Python shell, please.")) << ::testing::PrintToString(Texts());
        EXPECT_EQ(Text().substr(Text().size() - 4), ">>> ");
    }
    // A console command reaches the engine as typed.
    Line("%set -n \"py_idle_signal_max_frequency\" -v \"3\"");
    EXPECT_EQ(std::string(MvVM::FindConsoleVariable(MvString("py_idle_signal_max_frequency"))->GetString().GetData()),
              "3");
    // EnterLine sets this for each entered line.
    EXPECT_EQ(std::string(MvVM::FindConsoleVariable(MvString("py_scriptpath"))->GetString().GetData()),
              "PYTHON_SHELL");
}

TEST_F(ShellView, TheOldTextIsReadOnlyAndUpAndDownWalkTheHistory)
{
    Line("a = 1");
    Line("b = 2");
    // A control position serves as a byte offset into the UTF-8 text below; that works because the
    // text is plain ASCII.
    const long promptEnd = Editor().GetPromptEnd();
    // No newer entry exists before the first Up, so the input stays empty.
    Key(MvShellKey::Down);
    EXPECT_EQ(Text().substr(promptEnd), "");
    Key(MvShellKey::Up);
    EXPECT_EQ(Text().substr(promptEnd), "b = 2");
    // The first of these two reaches "a = 1", the oldest line; the second finds nothing older and
    // leaves it shown.
    Key(MvShellKey::Up);
    Key(MvShellKey::Up);
    EXPECT_EQ(Text().substr(promptEnd), "a = 1");
    Key(MvShellKey::Down);
    EXPECT_EQ(Text().substr(promptEnd), "b = 2");
    EXPECT_EQ(Editor().GetInsertionPoint(), promptEnd);

    // Return with the caret in the old output enters the current line.
    Editor().SetInsertionPoint(2);
    // Position 2 lies inside the first prompt, so HandleKey has to enter the line at m_promptEnd,
    // here the recalled "b = 2".
    Key(MvShellKey::Return);
    EXPECT_EQ(Eval("b"), "2");
    Editor().SetInsertionPoint(2);
    Key(MvShellKey::Home);
    EXPECT_EQ(Editor().GetInsertionPoint(), Editor().GetPromptEnd());
    const std::string before = Text();
    Key(MvShellKey::Backspace);
    Key(MvShellKey::Left);
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(Editor().GetInsertionPoint(), Editor().GetPromptEnd());
}

TEST_F(ShellView, APasteKeepsItsFirstLineAndSaysSo)
{
    // Records message boxes in calls, so the test can check the warning without a user to answer
    // it.
    MvTesting::MvScriptedPromptToolkit prompts;
    MvScopedPromptToolkit scoped(&prompts);
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the data object, so the test does not delete it.
    wxTheClipboard->SetData(new wxTextDataObject("p1 = 5\np2 = 6"));
    wxTheClipboard->Close();
    Key(MvShellKey::LetterV, true);
    EXPECT_EQ(Text(), ">>> p1 = 5");
    ASSERT_EQ(prompts.calls.size(), 1u);
    // "box Warning|" is 12 characters: the kind of prompt, a space, the title and the separator.
    EXPECT_EQ(prompts.calls[0].substr(0, 12), "box Warning|");
    EXPECT_NE(prompts.calls[0].find(MvPythonShellTextCtrl::kPasteWarning), std::string::npos);
    Key(MvShellKey::Return);
    EXPECT_EQ(Eval("p1"), "5");
    // The second clipboard line was dropped, not queued to run later.
    EXPECT_EQ(Eval("'p2' in globals()"), "False");

    // One line pastes without a box; in the old text it pastes at the prompt.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("c = 7"));
    wxTheClipboard->Close();
    Editor().SetInsertionPoint(1);
    // Shift+Insert takes the same path as Ctrl+V. The caret stood at 1, inside the first prompt,
    // and moves to the current prompt before the text is written.
    Key(MvShellKey::Insert, false, true);
    EXPECT_EQ(Text().substr(Editor().GetPromptEnd()), "c = 7");
    // Still the one box from the first paste.
    EXPECT_EQ(prompts.calls.size(), 1u);
}

TEST_F(ShellView, PromptsInputOutputAndErrorsInTheirStyles)
{
    Line("for name in ('Hello', 'there'):");
    Line("print(name)");
    Line("");
    Line("1 / 0");
    // Left unentered, so the picture also shows typed input at the last prompt, beside the loop's
    // output and the traceback of the division.
    Type("MvStudio");
    frame->Refresh();
    const wxImage picture = MvCaptureShownWindow(*frame);
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "python_shell_styles", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

TEST(ShellFramePlacement, BesideTheMainWindowWhereThereIsRoom)
{
    const wxRect display(0, 0, 1600, 1200);
    // The gap on the right is 1599 - 1023 = 576, at least 400 but under the preferred 640, so the
    // width becomes 576. The height is the smaller of 640 and 768.
    EXPECT_EQ(MvPlacePythonShellFrame(wxRect(0, 0, 1024, 768), display), wxRect(1024, 0, 576, 640));
    // Moved 300 to the right, the main window leaves 1599 - 1323 = 276, too narrow. Below it 1199
    // - 767 = 432 are free, enough for the full height of 320, and the width follows the main
    // window's 1024.
    EXPECT_EQ(MvPlacePythonShellFrame(wxRect(300, 0, 1024, 768), display), wxRect(300, 768, 1024, 320));
    // Only 200 are left on the right and 100 below, both under their minimum, so the default size
    // comes back.
    EXPECT_EQ(MvPlacePythonShellFrame(wxRect(0, 0, 1400, 1100), display).GetSize(), wxSize(640, 320));
}

class ShellFrame : public PythonWindowTest
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
    }
    MvConsoleVariable& Switch() { return *MvVM::FindConsoleVariable(MvString("py_enableoutputwindow")); }
};

TEST_F(ShellFrame, ShowsWhileTheOutputWindowSwitchIsOnAndHidesWhenClosed)
{
    // Set before the frame exists, because its constructor already follows the switch.
    Switch().SetInt(0);
    // With no main window the constructor skips the placement and keeps the default size.
    auto* frame = new MvPythonShellFrame(nullptr);
    EXPECT_FALSE(frame->IsShown());
    // The shell has two base classes, so the pointer is converted to the registered output base
    // before comparing.
    EXPECT_EQ(MvPython::GetShell(), static_cast<MvPythonShellOutput*>(frame->GetShell()));
    Switch().SetInt(1);
    EXPECT_TRUE(frame->IsShown());
    // Runs outside the editor, so the text can reach it only through the registered shell.
    EXPECT_TRUE(Exec("print('to the shell')"));
    EXPECT_NE(frame->GetShell()->GetEditor()->GetValue().Find("to the shell"), wxNOT_FOUND);
    // The user's close hides it and turns the switch off.
    frame->Close();
    EXPECT_FALSE(frame->IsShown());
    EXPECT_EQ(Switch().GetInt(), 0);
    // Destroy() on a frame defers the deletion; settling the events lets the destructor run before
    // the next check.
    frame->Destroy();
    MvSettleEvents(2);
    EXPECT_EQ(MvPython::GetShell(), nullptr);
    // The destructor replaced the switch's callback, so this change no longer reaches the deleted
    // frame.
    Switch().SetInt(1);
}

}  // namespace
