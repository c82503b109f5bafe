// The Python shell's line handling: prompts and block levels, what is
// compiled and run, console commands passed as str objects, the exit
// refusal and the history; then the same over the real interpreter.

#include "StudioTesting.h"

#include "python/MvPythonShellInput.h"
#include "python/MvPythonShellKeys.h"
#include "python/MvPythonShellOutput.h"

using namespace KelbruEnt::Mien;
using MvTesting::StudioPythonTest;

namespace {

// Answers each compile from a queue (default Complete) and records it.
struct RecordingCompile
{
    // Taken from the front, one for each call that only compiles. A call that runs the buffer does
    // not use one up.
    std::vector<MvShellLineResult> answers;
    // Each entry is "run " or "compile ", then the buffer, then every console command in square
    // brackets, so one string shows both what was asked and what was passed beside the source.
    std::vector<std::string> calls;

    MvPythonShellInput::Compile Function()
    {
        // The function keeps a pointer to this object, so the object must outlive the shell input
        // and stay where it is. The tests declare it ahead of the shell for that reason.
        return [this](const std::string& buffer, const std::vector<std::string>& commands, bool run) {
            std::string call = (run ? "run " : "compile ") + buffer;
            for (const std::string& command : commands)
                call += "[" + command + "]";
            calls.push_back(call);
            if (run)
                return MvShellLineResult::Ran;
            // With no answers queued a plain statement is complete at once, so entering it leads
            // to two calls: a compile and then a run.
            if (answers.empty())
                return MvShellLineResult::Complete;
            const MvShellLineResult answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
    }
};

TEST(ShellInput, BlocksCollectBehindContinuationPromptsAndRunOnTheEmptyLine)
{
    RecordingCompile compile;
    // The second line is answered Complete but does not run, because a block stays open until an
    // empty line. That is why Enter reports false for it.
    compile.answers = {MvShellLineResult::Incomplete, MvShellLineResult::Complete};
    MvPythonShellInput shell(compile.Function());
    EXPECT_EQ(shell.PromptText(), ">>> ");
    EXPECT_FALSE(shell.Enter("if x:").ran);
    EXPECT_EQ(shell.PromptText(), "... \t");
    EXPECT_FALSE(shell.Enter("\ty = 1").ran);
    EXPECT_EQ(shell.PromptText(), "... \t");
    // A line with nothing but the indentation counts as empty. It closes the block and runs the
    // buffer without compiling it again, and the tab itself is not added to the source.
    EXPECT_TRUE(shell.Enter("\t").ran);
    EXPECT_EQ(shell.PromptText(), ">>> ");
    EXPECT_EQ(compile.calls, (std::vector<std::string>{"compile if x:\n", "compile if x:\n\ty = 1\n",
                                                       "run if x:\n\ty = 1\n"}));
    // An empty line outside a block runs nothing.
    EXPECT_FALSE(shell.Enter("").ran);
    EXPECT_EQ(compile.calls.size(), 3u);
}

TEST(ShellInput, AnErrorEmptiesTheBlockAndBackspaceClosesALevel)
{
    RecordingCompile compile;
    // The first two answers each open a level, which gives two tabs in the prompt; the third is
    // for the faulty line.
    compile.answers = {MvShellLineResult::Incomplete, MvShellLineResult::Incomplete, MvShellLineResult::Error};
    MvPythonShellInput shell(compile.Function());
    shell.Enter("for i in x:");
    shell.Enter("\tif i:");
    EXPECT_EQ(shell.PromptText(), "... \t\t");
    shell.CloseBlockLevel();
    EXPECT_EQ(shell.GetBlockDepth(), 1);
    shell.Enter("\t= =");
    EXPECT_EQ(shell.PromptText(), ">>> ");
    EXPECT_TRUE(shell.GetBuffer().empty());
    // Closing a level outside any block has to leave the depth at 0 and not take it below.
    shell.CloseBlockLevel();
    EXPECT_EQ(shell.GetBlockDepth(), 0);
}

TEST(ShellInput, ConsoleCommandsStayTextsAndNeverBecomeSource)
{
    struct Row
    {
        const char* typed;
        const char* call;
    };
    // The source only ever holds an index into _MvShellCommands, while the command text travels
    // beside it. Quotes, backslashes, // and even a line break therefore need no escaping and
    // cannot alter the Python code. Leading spaces and the percent sign are removed.
    const Row rows[] = {
        {"%loadactor -file \"C:\\a\\b.fxa\"", "run MvStudio.issueCommand(_MvShellCommands[0])\n[loadactor -file \"C:\\a\\b.fxa\"]"},
        {"  %set -n 'x' -v \"//\"", "run MvStudio.issueCommand(_MvShellCommands[0])\n[set -n 'x' -v \"//\"]"},
        {"%print(\"\\\")\nimport os", "run MvStudio.issueCommand(_MvShellCommands[0])\n[print(\"\\\")\nimport os]"},
    };
    for (const Row& row : rows)
    {
        RecordingCompile compile;
        MvPythonShellInput shell(compile.Function());
        EXPECT_TRUE(shell.Enter(row.typed).ran) << row.typed;
        // An ASSERT, because the next line reads the second entry.
        ASSERT_EQ(compile.calls.size(), 2u) << row.typed;
        EXPECT_EQ(compile.calls[1], row.call) << row.typed;
    }
    // Inside a block the command keeps its indentation.
    RecordingCompile compile;
    // Opens a block, so the second line is compiled but not run and the buffer can still be
    // inspected. The tab has to stay in front of the call, or Python would reject the body of the
    // if.
    compile.answers = {MvShellLineResult::Incomplete};
    MvPythonShellInput shell(compile.Function());
    shell.Enter("if True:");
    shell.Enter("\t%newactor");
    EXPECT_EQ(shell.GetBuffer(), "if True:\n\tMvStudio.issueCommand(_MvShellCommands[0])\n");
}

TEST(ShellInput, ExitAndQuitAreRefusedInEveryForm)
{
    struct Row
    {
        const char* typed;
        bool refused;
    };
    // Case and spaces are ignored, both after the percent sign and inside the quoted argument. A
    // plain line is refused when it starts with the word, so 'exits = 3' is refused too, while
    // 'quit' further along the line is not.
    const Row rows[] = {
        {"%quit", true},
        {"%  Exit -now", true},
        {"exit", true},
        {"quit()", true},
        {"MvStudio.issueCommand(\"exit\")", true},
        {"MvStudio.issueCommand( ' QUIT')", true},
        {"issueCommand('quit')", true},
        {"%qui", false},
        {"%loadactor", false},
        {"exits = 3", true},
        {"x = 'quit'", false},
        {"MvStudio.issueCommand(\"newactor\")", false},
    };
    for (const Row& row : rows)
    {
        RecordingCompile compile;
        MvPythonShellInput shell(compile.Function());
        EXPECT_EQ(shell.Enter(row.typed).refused, row.refused) << row.typed;
        // A refused line must leave no trace: it is neither compiled nor kept in the history.
        EXPECT_EQ(compile.calls.empty(), row.refused) << row.typed;
        EXPECT_EQ(shell.GetHistory().empty(), row.refused) << row.typed;
    }
}

TEST(ShellInput, HistoryWalksOlderAndNewerWithinItsEntries)
{
    RecordingCompile compile;
    MvPythonShellInput shell(compile.Function());
    // When there is nothing to show, ShowHistory returns false and leaves this string as it was.
    std::string shown = "untouched";
    EXPECT_FALSE(shell.ShowHistory(true, shown));
    shell.Enter("a = 1");
    shell.Enter("  b = 2");
    // Leading spaces are dropped before a line is stored.
    EXPECT_EQ(shell.GetHistory(), (std::vector<std::string>{"a = 1", "b = 2"}));
    EXPECT_FALSE(shell.ShowHistory(false, shown));
    EXPECT_EQ(shown, "untouched");
    struct Step
    {
        bool older;
        const char* shown;
    };
    // Two steps back reach the oldest entry and a third stays on it; one step forward returns to
    // the newest and a second stays there. At either end the call still succeeds and repeats the
    // entry.
    for (const Step& step : {Step{true, "b = 2"}, Step{true, "a = 1"}, Step{true, "a = 1"}, Step{false, "b = 2"},
                             Step{false, "b = 2"}})
    {
        ASSERT_TRUE(shell.ShowHistory(step.older, shown));
        EXPECT_EQ(shown, step.shown);
    }
}

class StudioShell : public StudioPythonTest
{
};

TEST_F(StudioShell, TheInterpreterClassifiesLinesAndRunsCommandsAsTheyWereTyped)
{
    const std::vector<std::string> none;
    EXPECT_EQ(MvRunPythonShellBuffer("if x:\n", none, false), MvShellLineResult::Incomplete);
    EXPECT_EQ(MvRunPythonShellBuffer("a = 1\n", none, false), MvShellLineResult::Complete);
    EXPECT_EQ(MvRunPythonShellBuffer("a = 1\n", none, true), MvShellLineResult::Ran);
    // An open bracket counts as unfinished input just like an open block, while a syntax error
    // that no further line could mend is an Error.
    EXPECT_EQ(MvRunPythonShellBuffer("x = (1,\n", none, false), MvShellLineResult::Incomplete);
    EXPECT_EQ(MvRunPythonShellBuffer("x = = 1\n", none, false), MvShellLineResult::Error);
    // The shell and Eval share one namespace, so a name assigned in the shell can be read here.
    EXPECT_EQ(Eval("a"), "1");

    // Quotes and backslashes reach the command engine as typed: the same
    // line set directly gives the same value. (A backslash before a double
    // quote is refused either way: no value can hold a double quote.)
    const std::string line = "set -n \"py_scriptpath\" -v \"it's \\\\ here\"";
    MvPythonShellInput shell(MvRunPythonShellBuffer);
    EXPECT_TRUE(shell.Enter("%" + line).ran);
    // Copied out before the same variable is set again below.
    const std::string viaShell = MvVM::FindConsoleVariable(MvString("py_scriptpath"))->GetString().GetData();
    // The value is changed to something else first, so the direct line has to set it anew for the
    // comparison to mean anything.
    Commands({"set -n \"py_scriptpath\" -v \"other\"", line});
    EXPECT_EQ(viaShell, MvVM::FindConsoleVariable(MvString("py_scriptpath"))->GetString().GetData());
    // Rules out that the two values agree only because neither command took effect.
    EXPECT_NE(viaShell.find("it's"), std::string::npos) << viaShell;

    // A SystemExit typed into the shell never ends the program.
    EXPECT_EQ(MvRunPythonShellBuffer("raise SystemExit(3)\n", none, true), MvShellLineResult::Ran);
    EXPECT_EQ(Eval("a"), "1");
}

TEST(ShellKeys, TheTextBeforeThePromptStaysReadOnlyAndTheKeysDoTheirOwnSteps)
{
    using Key = MvShellKey;
    using Action = MvShellKeyAction;
    // toPromptEnd asks for the caret to be moved to the end of the prompt first, action names the
    // shell's own step, closeLevel ends one block level, and passOn lets the editor handle the key
    // as usual. A row with none of them set means the key does nothing.
    struct Row
    {
        const char* name;
        MvShellKeyPress press;
        bool toPromptEnd;
        Action action;
        bool closeLevel;
        bool passOn;
    };
    // Prompt end at 10; a caret of 4 is in the old output.
    auto at = [](Key key, int64_t caret, bool control = false, bool shift = false) {
        MvShellKeyPress press;
        press.key = key;
        press.caret = caret;
        press.promptEnd = 10;
        press.control = control;
        press.shift = shift;
        return press;
    };
    MvShellKeyPress blankIndented = at(Key::Backspace, 12);
    blankIndented.lineBlank = true;
    blankIndented.blockDepth = 2;
    // The caret is at the prompt end, where Backspace is normally swallowed; with a selection the
    // key must go through to delete it.
    MvShellKeyPress selected = at(Key::Backspace, 10);
    selected.hasSelection = true;
    // Position decides most rows. With the prompt end at 10, Left does nothing at 10 but passes on
    // at 11, and at 4 it only brings the caret back. Typing at 4 moves the caret and is then
    // passed on, so the character lands after the prompt. Ctrl+C is left alone at 4 so that old
    // output can be copied, whereas Ctrl+X and Ctrl+V do nothing there.
    const Row rows[] = {
        {"Home anywhere", at(Key::Home, 14), true, Action::None, false, false},
        {"typing after the prompt", at(Key::Other, 12), false, Action::None, false, true},
        {"typing in the old text goes to the prompt first", at(Key::Other, 4), true, Action::None, false, true},
        {"Ctrl+C copies where the caret is", at(Key::Other, 4, true), false, Action::None, false, true},
        {"Backspace in the old text", at(Key::Backspace, 4), true, Action::None, false, false},
        {"Return in the old text", at(Key::Return, 4), true, Action::None, false, false},
        {"Left in the old text", at(Key::Left, 4), true, Action::None, false, false},
        {"Left at the prompt end", at(Key::Left, 10), false, Action::None, false, false},
        {"Left after it", at(Key::Left, 11), false, Action::None, false, true},
        {"Backspace at the prompt end", at(Key::Backspace, 10), false, Action::None, false, false},
        {"Backspace with a selection", selected, false, Action::None, false, true},
        {"Backspace over an empty indented line", blankIndented, false, Action::None, true, true},
        {"Ctrl+X after the prompt", at(Key::LetterX, 12, true), false, Action::Cut, false, false},
        {"Ctrl+X in the old text", at(Key::LetterX, 4, true), false, Action::None, false, false},
        {"Ctrl+V after the prompt", at(Key::LetterV, 12, true), false, Action::Paste, false, false},
        {"Ctrl+V in the old text", at(Key::LetterV, 4, true), false, Action::None, false, false},
        {"Shift+Insert pastes", at(Key::Insert, 10, false, true), false, Action::Paste, false, false},
        {"Shift+Insert in the old text pastes at the prompt", at(Key::Insert, 4, false, true), true, Action::Paste,
         false, false},
        {"Up", at(Key::Up, 12), false, Action::HistoryOlder, false, false},
        {"Down", at(Key::Down, 12), false, Action::HistoryNewer, false, false},
        {"Return", at(Key::Return, 12), false, Action::Enter, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const MvShellKeyDecision decision = MvDecideShellKey(row.press);
        EXPECT_EQ(decision.toPromptEnd, row.toPromptEnd);
        EXPECT_EQ(decision.action, row.action);
        EXPECT_EQ(decision.closeBlockLevel, row.closeLevel);
        EXPECT_EQ(decision.passOn, row.passOn);
    }
}

TEST(ShellKeys, APasteKeepsItsFirstLineOnly)
{
    // Both \n and \r\n end the first line, and the \r is not kept. Text that starts with a line
    // break keeps nothing but still reports a cut, unlike empty text.
    const struct
    {
        const char* text;
        const char* kept;
        bool cut;
    } rows[] = {
        {"a = 1", "a = 1", false}, {"a = 1\nb = 2", "a = 1", true}, {"a\r\nb", "a", true},
        {"\nb", "", true},        {"", "", false},
    };
    for (const auto& row : rows)
    {
        bool cut = false;
        EXPECT_EQ(MvFirstPastedLine(row.text, cut), row.kept) << row.text;
        EXPECT_EQ(cut, row.cut) << row.text;
    }
}

// Records what the interpreter sends a registered shell view.
class RecordingShell : public MvPythonShellOutput
{
public:
    void AppendOutput(const std::string& text) override { log += text; }
    // Writes a marker into the same log, so the test can see where the style change falls between
    // the pieces of output.
    void SelectErrorStyle() override { log += "<error>"; }
    std::string log;
};

TEST_F(StudioShell, ARegisteredViewReceivesPrintsAndTracebacksInItsErrorStyle)
{
    // This local hides the fixture's own member called view. Its address is registered with
    // MvPython, so it must be unregistered before the function ends.
    RecordingShell view;
    MvPython::SetShell(&view);
    EXPECT_EQ(MvRunPythonShellBuffer("print('caf\\u00e9')\n", {}, true), MvShellLineResult::Ran);
    // An exception raised while running still gives Ran. Error is the answer for source that does
    // not compile.
    EXPECT_EQ(MvRunPythonShellBuffer("1/0\n", {}, true), MvShellLineResult::Ran);
    MvPython::SetShell(nullptr);
    // Searching backwards from position 0 tests for a prefix: the printed line comes first, then
    // the error style, then the traceback.
    EXPECT_EQ(view.log.rfind("caf\xC3\xA9\n<error>Traceback", 0), 0u) << view.log;
    EXPECT_NE(view.log.find("ZeroDivisionError"), std::string::npos) << view.log;
    // Unregistered, nothing more arrives.
    EXPECT_EQ(MvRunPythonShellBuffer("print('later')\n", {}, true), MvShellLineResult::Ran);
    EXPECT_EQ(view.log.find("later"), std::string::npos);
}

}  // namespace
