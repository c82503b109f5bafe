// Scripts' questions and prompts in real windows: the toolkit and the
// interpreter with the studio module run here, and a helper process (xdotool,
// bounded by timeout) answers each box through the X server as a person
// would. Skipped without a display or without xdotool.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioPython.h"
#include "app/testing/MvStderrCapture.h"
#include "app/tests/MvWindowAnswerScript.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "python/MvPythonLock.h"
#include "python/testing/MvPythonEvalRepr.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

extern char** environ;

using namespace KelbruEnt::Mien;

namespace {

bool g_haveDisplay = false;

bool HaveXdotool()
{
    return std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

// Presses key in the visible window titled title until it is gone, for at
// most 30 seconds. The key is sent to that window alone (keys typed at the
// focus reached the next box too).
class WindowAnswerer
{
public:
    WindowAnswerer(const std::string& title, const std::string& key)
    {
        const char* argv[] = {"timeout", "30", "sh", "-c", MvTesting::kMvAnswerWindowScript, title.c_str(), key.c_str(), nullptr};
        if (posix_spawnp(&m_pid, "timeout", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            m_pid = -1;
    }
    ~WindowAnswerer() { Wait(); }

    // The helper's exit status; 124 when it ran out of time. The toolkit's
    // events are handled meanwhile: a closed box leaves the screen only
    // then, and the helper stops when it is gone.
    int Wait()
    {
        if (m_pid > 0)
        {
            int status = 0;
            while (waitpid(m_pid, &status, WNOHANG) == 0)
            {
                wxYield();
                usleep(20000);
            }
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            m_pid = -1;
            // Whatever the keys left queued is handled before the next box.
            for (int i = 0; i < 25; ++i)
            {
                wxYield();
                usleep(20000);
            }
        }
        return m_status;
    }
    bool Started() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
    int m_status = -2;
};

class WindowedPromptsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!g_haveDisplay)
            return;
        engine = new MvTesting::MvScopedConsoleEngine;
        folder = new MvTesting::MvPrivateTempDir;
        MvVM::Startup();
        MvStudioApp::InitRun(MV_TEST_APP_DIR, folder->Path());
        MvStudioApp::GetCommandLineState() = MvCommandLineState();
        MvStartStudioPython();
    }
    static void TearDownTestSuite()
    {
        if (!engine)
            return;
        MvStopStudioPython();
        delete folder;
        delete engine;
        folder = nullptr;
        engine = nullptr;
    }
    void SetUp() override
    {
        if (!g_haveDisplay)
            GTEST_SKIP() << "no X display (run under xvfb-run)";
        if (!HaveXdotool())
            GTEST_SKIP() << "xdotool is not installed";
    }

    // repr() of a Python expression over the studio module.
    static std::string Eval(const std::string& expression)
    {
        MvPythonLock lock;
        PyObject* globals = PyModule_GetDict(PyImport_AddModule("__main__"));
        PyRun_String("import MvStudio", Py_single_input, globals, globals);
        return MvTesting::EvalPythonRepr(expression);
    }

    static MvTesting::MvScopedConsoleEngine* engine;
    static MvTesting::MvPrivateTempDir* folder;
};

MvTesting::MvScopedConsoleEngine* WindowedPromptsTest::engine = nullptr;
MvTesting::MvPrivateTempDir* WindowedPromptsTest::folder = nullptr;

TEST_F(WindowedPromptsTest, TheToolkitIsUsedOutsideCommandLineMode)
{
    EXPECT_NE(MvGetWindowedPromptToolkit(), nullptr);
}

// A list of two rows (the analysis actors without any installed) laid out
// at the list's own height gave GTK's scroll bar a negative size: a
// critical error at each show.
TEST_F(WindowedPromptsTest, AShortChoiceListShowsWithoutACriticalError)
{
    std::string result;
    const std::string written = MvTesting::MvStderrDuring([&] {
        WindowAnswerer answerer("Change Analysis Actor", "Return");
        ASSERT_TRUE(answerer.Started());
        result = Eval("MvStudio.getSingleChoiceFromUser('Select the analysis actor:', 'Change Analysis Actor', "
                      "['<events only>', '<none>'])");
        EXPECT_EQ(answerer.Wait(), 0) << "the window never showed";
    });
    EXPECT_EQ(result, "'<events only>'");
    EXPECT_EQ(written.find("CRITICAL"), std::string::npos) << written;
}

struct AnsweredPrompt
{
    const char* expression;
    const char* title;
    const char* key;
    const char* result;  // repr()
};

// Return takes a question's default button (Yes) and a prompt's current
// value; Escape cancels.
TEST_F(WindowedPromptsTest, ScriptsPromptsAreAnsweredInWindows)
{
    const AnsweredPrompt prompts[] = {
        {"MvStudio.displayYesNoBox('Go on?')", "Response Required", "Return", "'yes'"},
        {"MvStudio.getSingleChoiceFromUser('Which?', 'Pick one take', ['first', 'second'])", "Pick one take", "Return",
         "'first'"},
        // Texts cross the toolkit intact also under the C locale.
        {"MvStudio.getTextFromUser('Name?', 'Name the take', 'Gr\u00fc\u00dfe')", "Name the take", "Return",
         "'Gr\u00fc\u00dfe'"},
        {"MvStudio.getMultipleChoicesFromUser('Which?', 'Pick the takes', ['a', 'b', 'c'])", "Pick the takes",
         "Escape", "None"},
    };
    for (const AnsweredPrompt& prompt : prompts)
    {
        WindowAnswerer answerer(prompt.title, prompt.key);
        ASSERT_TRUE(answerer.Started());
        EXPECT_EQ(Eval(prompt.expression), prompt.result) << prompt.expression;
        EXPECT_EQ(answerer.Wait(), 0) << prompt.title << ": the window never showed";
    }
}

// A multiple-choice dialog opens with the preselected rows ticked, so OK at
// once takes them (the toolkit's call ticks only what it is given).
TEST_F(WindowedPromptsTest, PreselectedChoicesAreTickedWhenTheDialogOpens)
{
    std::vector<std::string> chosen;
    WindowAnswerer answerer("Choose items to synch", "Return");
    ASSERT_TRUE(answerer.Started());
    chosen = MvGetMultipleChoices("Highlight the items to which to synch.", "Choose items to synch",
                                  {"Face Graph", "Mapping", "Node Groups"}, {0, 2});
    EXPECT_EQ(answerer.Wait(), 0) << "the window never showed";
    EXPECT_EQ(chosen, (std::vector<std::string>{"Face Graph", "Node Groups"}));
}

// In command-line mode the question is refused before any window opens.
TEST_F(WindowedPromptsTest, CommandLineModeOpensNoWindow)
{
    MvStudioApp::GetCommandLineState().commandLineMode = true;
    EXPECT_EQ(Eval("MvStudio.displayMessageBox('logged', 'info')"), "None");
    EXPECT_EQ(engine->view.Texts().back(), "logged");
    MvStudioApp::GetCommandLineState().commandLineMode = false;
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The GUI toolkit with its display (a console application would not
    // open one); without a display the tests skip.
    if (std::getenv("DISPLAY"))
    {
        wxApp::SetInstance(new wxApp());
        g_haveDisplay = wxEntryStart(argc, argv);
    }
    if (g_haveDisplay && wxGetDisplayInfo().type == wxDisplayNone)
        g_haveDisplay = false;
    const int result = RUN_ALL_TESTS();
    if (wxTheApp)
        wxEntryCleanup();
    return result;
}
