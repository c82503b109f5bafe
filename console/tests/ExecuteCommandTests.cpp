/*
 * Feeds single command lines to MvVM and checks each outcome: the returned result, the messages in
 * the view, the status line, the undo history, the hooks and the log file. The fixture registers a
 * set of test commands against a scoped engine. A test first sets Behaviour() to decide how those
 * commands act, then calls Run, then reads Log() for what ran or was destroyed and engine for what
 * was shown. Log() and the view pile up over several runs, so the table tests clear what they read
 * before each row. Tests that need callbacks install a hooks object that writes into the test's
 * own locals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestCommands.h"
#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;
using MvTesting::Behaviour;
using MvTesting::Log;
using MvTesting::MvViewMessage;

namespace {

// Copies each token by pointer and length, so a token without characters stays in the list as an
// empty string and can be told from no token at all.
std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> tokens;
    for (const MvString& token : MvVM::TokenizeCommandLine(MvString(line.c_str())))
        tokens.emplace_back(token.GetData(), token.Length());
    return tokens;
}

TEST(TokenizeCommandLine, SplitsAsTheCommandLanguageSays)
{
    struct Row
    {
        const char* line;
        std::vector<std::string> tokens;
    };
    // Spaces and semicolons separate words outside quotes, but a tab does not: "a\tb c" gives two
    // tokens. A closing quote does not end a word, so "ab"cd is the one token abcd. An empty pair
    // of quotes makes a token of its own only where no word has begun: two pairs give two empty
    // tokens, while a"" gives just a. A quote left open runs to the end of the line.
    const Row rows[] = {
        {"", {}},
        {"  ;; ; ", {}},
        {"get -name x", {"get", "-name", "x"}},
        {"get;-name;;x", {"get", "-name", "x"}},
        {"a\tb c", {"a\tb", "c"}},
        {"print -message \"\"", {"print", "-message", ""}},
        {"\"\"\"\"", {"", ""}},
        {"x \"a b;c\" y", {"x", "a b;c", "y"}},
        {"-name\"two words\"", {"-nametwo words"}},
        {"\"ab\"cd", {"abcd"}},
        {"a\"\"", {"a"}},
        {"print \"unclosed a; b", {"print", "unclosed a; b"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Tokens(row.line), row.tokens) << "line: " << row.line;
}

class ExecuteCommandTest : public ::testing::Test
{
protected:
    // The engine member is built before this body runs, so the commands are registered with the
    // engine already in place.
    ExecuteCommandTest() { MvTesting::RegisterTestCommands(); }

    MvCommandResult Run(const std::string& line) { return MvVM::ExecuteCommand(MvString(line.c_str())); }

    // Returns copies in the order of printing, so the result stays usable after the view's
    // messages are cleared and its indexes tell which error came first.
    std::vector<MvViewMessage> Errors() const
    {
        std::vector<MvViewMessage> errors;
        for (const MvViewMessage& message : engine.view.messages)
            if (message.level == MvConsoleLevel::Error)
                errors.push_back(message);
        return errors;
    }

    MvTesting::MvScopedConsoleEngine engine;
};

TEST_F(ExecuteCommandTest, FailedLinesAreReportedWithTheirResultPrefix)
{
    struct Row
    {
        const char* line;
        MvCommandResult result;
        const char* error;  // null: nothing at error level
    };
    // A line of separators alone has no tokens and counts as success, with nothing printed. A name
    // that takes a value, like -name, makes the line fail when it comes last. The error texts are
    // compared whole, including the two spaces after some prefixes.
    const Row rows[] = {
        {"", MvCommandResult::Success, nullptr},
        {" ; ;", MvCommandResult::Success, nullptr},
        {"nosuch -name x", MvCommandResult::InvalidCommand, "Unrecognized Command: nosuch"},
        {"%", MvCommandResult::InvalidCommand, "Unrecognized Command: %"},
        {"get -name", MvCommandResult::ArgumentFailure, "Invalid Arguments: get -name;"},
        {"badfactory", MvCommandResult::InternalError, "Internal Error:  Could not create command!"},
        {"notcommand", MvCommandResult::InternalError, "Internal Error:  Could not create command!"},
        {"[ print(1) ]", MvCommandResult::Failure, "Command Failed:  Raw Python code execution failed"},
    };
    for (const Row& row : rows)
    {
        // Without this, errors of the row before would be counted again and the check for exactly
        // one would fail.
        engine.view.messages.clear();
        EXPECT_EQ(Run(row.line), row.result) << row.line;
        // The result is also kept in the engine, where it must agree with the returned one, for
        // blank lines too.
        EXPECT_EQ(MvVM::GetLastCommandResult(), row.result) << row.line;
        const std::vector<MvViewMessage> errors = Errors();
        if (!row.error)
        {
            EXPECT_TRUE(errors.empty()) << row.line;
            continue;
        }
        // Stops the test here when the count is off, because the next line reads errors[0].
        ASSERT_EQ(errors.size(), 1u) << row.line;
        EXPECT_EQ(errors[0].text, row.error);
        EXPECT_EQ(engine.status.value, row.error);
        EXPECT_EQ(engine.status.foreground, kMvStatusYellow);
        EXPECT_EQ(engine.status.background, kMvStatusRed);
    }
    EXPECT_TRUE(Log().runs.empty()) << "no command may have executed";
}

TEST_F(ExecuteCommandTest, CommandFailureIsReportedWithTheCommandText)
{
    Behaviour().result = MvCommandResult::Failure;
    // Undoable on purpose: the failure must outweigh it, so the command is destroyed at once and
    // does not reach the undo stack.
    Behaviour().undoable = true;
    EXPECT_EQ(Run("get -name \"a b\""), MvCommandResult::Failure);
    // The command gave no reason of its own: the engine gives one first.
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_EQ(Errors()[0].text, "get failed without saying why; \"help get\" lists its arguments.");
    // The reported text keeps the quotes as typed and gains the closing semicolon.
    EXPECT_EQ(Errors()[1].text, "Command Failed:  get -name \"a b\";");
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_EQ(Log().destroyed, 1);
}

TEST_F(ExecuteCommandTest, ArgumentsMatchByExactNameAtTheirFirstOccurrence)
{
    struct Row
    {
        const char* line;
        std::vector<std::pair<std::string, std::string>> args;
    };
    // In "set -name -value -value 5" the first -name takes the word after it, which is -value.
    // That same word is also the first -value, and takes the second -value as its value, so 5 is
    // used by nobody. A semicolon does not start a new command: in "get -name a; get -name b" the
    // first -name wins and one command runs. Arguments are recorded under their long names with
    // -name before -value, even when the line gives them the other way round.
    const Row rows[] = {
        // Command names match in any case, argument names exactly.
        {"GET -Name x", {}},
        {"%get -name x", {{"-name", "x"}}},
        {"get -n short", {{"-name", "short"}}},
        {"set -name -value -value 5", {{"-name", "-value"}, {"-value", "-value"}}},
        {"get -name a; get -name b", {{"-name", "a"}}},
        {"print -message \"\"", {{"-message", ""}}},
        {"set -v 1 -n x", {{"-name", "x"}, {"-value", "1"}}},
        {"flags -beta -alpha -alpha", {{"-alpha", ""}, {"-beta", ""}}},
        {"flags unknown -gamma", {}},
    };
    for (const Row& row : rows)
    {
        // Each row reads runs[0], so runs of earlier rows have to go first.
        Log().runs.clear();
        ASSERT_EQ(Run(row.line), MvCommandResult::Success) << row.line;
        ASSERT_EQ(Log().runs.size(), 1u) << row.line;
        EXPECT_EQ(Log().runs[0].args, row.args) << row.line;
    }
}

TEST_F(ExecuteCommandTest, UnknownNamesAndLeftOverWordsAreNamedInAWarningAndTheCommandStillRuns)
{
    struct Row
    {
        const char* line;
        std::vector<std::string> warnings;
        std::vector<std::pair<std::string, std::string>> args;
    };
    // A word that follows an unknown name counts as that name's value and is not reported: x after
    // -nmae, 3 after -gamma. A known name given twice is a left-over word, not an unknown
    // argument. So is -2, although it begins with a dash. When a line has both kinds of trouble,
    // the unknown names are reported first.
    const Row rows[] = {
        {"get -name x", {}, {{"-name", "x"}}},
        {"flags -hidden", {}, {{"-hidden", ""}}},
        {"get -nmae x", {"Unknown argument \"-nmae\" of get ignored (help get lists its arguments)."}, {}},
        {"GET -Name x", {"Unknown argument \"-Name\" of get ignored (help get lists its arguments)."}, {}},
        {"flags -alpha -gamma -delta",
         {"Unknown arguments \"-gamma\" \"-delta\" of flags ignored (help flags lists its arguments)."},
         {{"-alpha", ""}}},
        // A second command joined to the first by a missing ';'.
        {"get -name a get -name b",
         {"Words left over on the line of get ignored (a missing ';'?): \"get\" \"-name\" \"b\""},
         {{"-name", "a"}}},
        {"get -name a; get -name b",
         {"Words left over on the line of get ignored (a missing ';'?): \"get\" \"-name\" \"b\""},
         {{"-name", "a"}}},
        {"print -message hello world", {"Words left over on the line of print ignored (a missing ';'?): \"world\""},
         {{"-message", "hello"}}},
        {"set -name -value -value 5", {"Words left over on the line of set ignored (a missing ';'?): \"5\""},
         {{"-name", "-value"}, {"-value", "-value"}}},
        {"flags -beta -alpha -alpha", {"Words left over on the line of flags ignored (a missing ';'?): \"-alpha\""},
         {{"-alpha", ""}, {"-beta", ""}}},
        {"typed -float -1.5 -2", {"Words left over on the line of typed ignored (a missing ';'?): \"-2\""},
         {{"-float", "-1.5"}}},
        {"flags unknown -gamma 3",
         {"Unknown argument \"-gamma\" of flags ignored (help flags lists its arguments).",
          "Words left over on the line of flags ignored (a missing ';'?): \"unknown\""},
         {}},
    };
    for (const Row& row : rows)
    {
        Log().runs.clear();
        engine.view.messages.clear();
        ASSERT_EQ(Run(row.line), MvCommandResult::Success) << row.line;
        ASSERT_EQ(Log().runs.size(), 1u) << row.line;
        EXPECT_EQ(Log().runs[0].args, row.args) << row.line;
        // The echo of the successful command lands in the same view, so only messages at warning
        // level are compared.
        std::vector<std::string> warnings;
        for (const MvViewMessage& message : engine.view.messages)
            if (message.level == MvConsoleLevel::Warning)
                warnings.push_back(message.text);
        EXPECT_EQ(warnings, row.warnings) << row.line;
        if (row.warnings.empty())
            continue;
        // Named before the command runs and kept in the status line over the
        // echo.
        EXPECT_EQ(engine.view.messages.front().level, MvConsoleLevel::Warning) << row.line;
        // With two warnings, as in the last row, the later one is what the status line shows at
        // the end.
        EXPECT_EQ(engine.status.value, row.warnings.back()) << row.line;
        EXPECT_EQ(engine.status.background, kMvStatusYellow) << row.line;
    }
}

TEST_F(ExecuteCommandTest, CommandTextGetsOneTrailingSemicolon)
{
    // The three lines cover no semicolon, one and two. One is added only where the text does not
    // already end in one, so "z";; keeps both of its own. The leading % is dropped from the text.
    Run("get -name x");
    Run("get -name y;");
    Run("%get -name \"z\";;");
    ASSERT_EQ(Log().runs.size(), 3u);
    EXPECT_EQ(Log().runs[0].text, "get -name x;");
    EXPECT_EQ(Log().runs[1].text, "get -name y;");
    EXPECT_EQ(Log().runs[2].text, "get -name \"z\";;");
}

TEST_F(ExecuteCommandTest, SuccessEchoesTheCommandTextUnlessEchoIsOff)
{
    Run("get -name x");
    ASSERT_EQ(engine.view.messages.size(), 1u);
    EXPECT_EQ(engine.view.messages[0], (MvViewMessage{MvConsoleLevel::Command, "get -name x;", false}));
    EXPECT_EQ(engine.status.value, "get -name x;");
    EXPECT_EQ(engine.status.foreground, kMvStatusGreen);
    EXPECT_EQ(engine.status.background, kMvDefaultBaseColour1);
    // Both colours are set before the text, and one echo makes exactly these three calls.
    EXPECT_EQ(engine.status.calls, (std::vector<std::string>{"foreground", "background", "value"}));

    engine.view.messages.clear();
    // There are two separate ways to silence the echo: the engine's switch, and the command's own
    // answer. Echo is switched on again before the second run, so that run tests the command's
    // answer alone.
    MvVM::SetEchoEnabled(false);
    Run("get -name y");
    MvVM::SetEchoEnabled(true);
    Behaviour().echoes = false;
    Run("get -name z");
    EXPECT_TRUE(engine.view.messages.empty());
    // Neither silent run touched the status line, which still shows the first echo.
    EXPECT_EQ(engine.status.value, "get -name x;");
}

TEST_F(ExecuteCommandTest, AWarningHoldsTheStatusLineUntilTheNextLine)
{
    Behaviour().warning = "careful";
    Run("get -name x");
    // The view gets both the warning and the echo. Only the status line holds the echo back.
    ASSERT_EQ(engine.view.messages.size(), 2u);
    EXPECT_EQ(engine.view.messages[0], (MvViewMessage{MvConsoleLevel::Warning, "careful", false}));
    EXPECT_EQ(engine.view.messages[1], (MvViewMessage{MvConsoleLevel::Command, "get -name x;", false}));
    EXPECT_EQ(engine.status.value, "careful");
    EXPECT_EQ(engine.status.foreground, kMvStatusBlack);
    EXPECT_EQ(engine.status.background, kMvStatusYellow);

    // With no warning this time, the next echo takes the status line again, so the hold lasts for
    // one line only.
    Behaviour().warning.clear();
    Run("get -name y");
    EXPECT_EQ(engine.status.value, "get -name y;");
}

TEST_F(ExecuteCommandTest, UndoableSuccessIsPushedAndEchoed)
{
    Behaviour().undoable = true;
    Run("set -name a -value 1");
    EXPECT_TRUE(MvVM::CanUndo());
    EXPECT_TRUE(MvVM::WasLastCommandPushedOnUndo());
    // The undo stack now keeps the command alive. One that was not pushed would already have been
    // destroyed.
    EXPECT_EQ(Log().destroyed, 0);
    EXPECT_EQ(engine.view.Texts(), (std::vector<std::string>{"set -name a -value 1;"}));

    MvVM::Undo(false);
    // Undo moves the command to the redo stack without destroying it, so it can be done again.
    EXPECT_EQ(Log().undone, (std::vector<std::string>{"set -name a -value 1;"}));
    EXPECT_TRUE(MvVM::CanRedo());
    EXPECT_EQ(engine.view.Texts().back(), "undo set -name a -value 1;");

    // A new push empties the redo stack.
    Run("set -name b -value 2");
    EXPECT_FALSE(MvVM::CanRedo());
    // The destroyed command is the undone first one, dropped with the redo stack. The second is
    // alive on the undo stack.
    EXPECT_EQ(Log().destroyed, 1);
}

// The history's mark tells a save point exactly: undo and redo come back
// to it, a new command after an undo never does (even where the freed
// command's memory is reused), and only an empty history marks 0.
TEST_F(ExecuteCommandTest, TheUndoHistoryMarkReturnsOnlyToTheSameCommandsDone)
{
    Behaviour().undoable = true;
    EXPECT_EQ(MvVM::GetUndoHistoryMark(), 0u);
    Run("set -name a -value 1");
    const uint64_t saved = MvVM::GetUndoHistoryMark();
    EXPECT_NE(saved, 0u);
    MvVM::Undo(false);
    const uint64_t undone = MvVM::GetUndoHistoryMark();
    EXPECT_NE(undone, saved);
    EXPECT_NE(undone, 0u) << "everything undone is not a fresh history";
    // Redo puts the same command back, so the mark has to equal the saved one and not merely be
    // nonzero.
    MvVM::Redo(false);
    EXPECT_EQ(MvVM::GetUndoHistoryMark(), saved);
    MvVM::Undo(false);
    Run("set -name a -value 2");
    // The undo stack again holds one command, as it did at the save point. A mark taken from the
    // depth of the stack alone would wrongly match here.
    EXPECT_NE(MvVM::GetUndoHistoryMark(), saved);
    MvVM::FlushUndoRedo();
    EXPECT_EQ(MvVM::GetUndoHistoryMark(), 0u);
}

TEST_F(ExecuteCommandTest, WithUndoDisabledAnUndoableCommandIsDestroyedAfterItsEcho)
{
    Behaviour().undoable = true;
    MvVM::SetUndoEnabled(false);
    Run("get -name x");
    EXPECT_FALSE(MvVM::CanUndo());
    // No stack takes the command over, so it is destroyed although it succeeded and is undoable.
    // The echo below still carries its text.
    EXPECT_EQ(Log().destroyed, 1);
    EXPECT_EQ(engine.view.Texts(), (std::vector<std::string>{"get -name x;"}));
}

TEST_F(ExecuteCommandTest, ACommandThatFlushesUndoEmptiesBothStacks)
{
    Behaviour().undoable = true;
    Run("set -name a");
    Run("set -name b");
    // Leaves one command on each stack, so the flush can be seen to empty both.
    MvVM::Undo(false);
    ASSERT_TRUE(MvVM::CanUndo() && MvVM::CanRedo());
    Behaviour().undoable = false;
    Behaviour().flushesUndo = true;
    Run("get -name x");
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_FALSE(MvVM::CanRedo());
    EXPECT_FALSE(MvVM::WasLastCommandPushedOnUndo());
    // One command from the undo stack, one from the redo stack, and the flushing command itself,
    // which is not undoable and so is not kept.
    EXPECT_EQ(Log().destroyed, 3);
}

TEST_F(ExecuteCommandTest, LastCommandFlagsFollowTheLastExecutedCommand)
{
    Behaviour().modifiesState = false;
    Run("get -name x");
    EXPECT_FALSE(MvVM::LastCommandModifiesState());
    // Set to the opposite value before a line that is refused, so an update made too early would
    // show.
    Behaviour().modifiesState = true;
    Run("get -name");  // refused before it runs: the flag stays
    EXPECT_FALSE(MvVM::LastCommandModifiesState());
    // The call hands back the value it stores, so a caller can set the result and return it in one
    // statement.
    EXPECT_EQ(MvVM::SetLastCommandResult(MvCommandResult::InternalError), MvCommandResult::InternalError);
    EXPECT_EQ(MvVM::GetLastCommandResult(), MvCommandResult::InternalError);
}

// Writes what the engine asks for into variables of the test, which can then check them without
// keeping hold of the hooks object. The outcome of a script and the logs folder are chosen by the
// test.
class RecordingHooks : public MvVMHooks
{
public:
    RecordingHooks(std::vector<std::string>* python, int* updates, std::string logs, bool pythonSucceeds)
        : m_python(python), m_updates(updates), m_logs(std::move(logs)), m_pythonSucceeds(pythonSucceeds)
    {
    }
    bool ExecutePythonScript(const MvString& text) override
    {
        m_python->push_back(text.GetData());
        return m_pythonSucceeds;
    }
    void UpdateMainWindow() override { ++*m_updates; }
    MvString GetLogsDirectory() override { return MvString(m_logs.c_str()); }
    // A fixed stamp in front of the name lets the log test know the full file name beforehand.
    MvString GetSessionFileName(const MvString& name) override { return "20261226123456789-" + name; }

private:
    std::vector<std::string>* m_python;
    int* m_updates;
    std::string m_logs;
    bool m_pythonSucceeds;
};

TEST_F(ExecuteCommandTest, RawPythonRunsTheTrimmedTextBetweenTheBrackets)
{
    std::vector<std::string> python;
    int updates = 0;
    MvVM::SetHooks(new RecordingHooks(&python, &updates, "", true));
    // Spaces, tabs and line ends next to the brackets are trimmed. The semicolon inside is left
    // alone, since the text is not split into tokens.
    EXPECT_EQ(Run("[\t x = 1; print(x) \r\n]"), MvCommandResult::Success);
    // Empty brackets still call the script hook, with an empty text, rather than counting as a
    // blank line.
    EXPECT_EQ(Run("[ ]"), MvCommandResult::Success);
    EXPECT_EQ(python, (std::vector<std::string>{"x = 1; print(x)", ""}));
    EXPECT_TRUE(engine.view.messages.empty()) << "raw Python is never echoed";
    // Raw Python does not trigger the main window update, even when it succeeds.
    EXPECT_EQ(updates, 0);

    // Only one bracket: an ordinary line.
    EXPECT_EQ(Run("[get -name x"), MvCommandResult::InvalidCommand);
    EXPECT_EQ(Run("get -name x]"), MvCommandResult::Success);
    EXPECT_EQ(python.size(), 2u);
    // The one update comes from the get line. The unknown command "[get" caused none.
    EXPECT_EQ(updates, 1);
}

TEST_F(ExecuteCommandTest, UpdateMainWindowFollowsEveryLineWhoseArgumentsWereAccepted)
{
    std::vector<std::string> python;
    int updates = 0;
    MvVM::SetHooks(new RecordingHooks(&python, &updates, "", true));
    Run("get -name x");
    // A command that fails has still had its arguments accepted, so this second run must count.
    Behaviour().result = MvCommandResult::Failure;
    Run("get -name x");
    Run("get -name");
    Run("nosuch");
    Run("");
    // The two get lines with a value count. The missing value, the unknown name and the blank line
    // are turned away before that point.
    EXPECT_EQ(updates, 2);
}

// Raw Python that issues three lines of its own, as a script's commands do.
class LineEndHooks : public MvVMHooks
{
public:
    explicit LineEndHooks(int* ends) : m_ends(ends) {}
    bool ExecutePythonScript(const MvString&) override
    {
        // Each call is a full command line nested inside the bracketed one. If nested lines
        // reported their end as well, that case would count four ends instead of one.
        for (int i = 0; i < 3; ++i)
            MvVM::ExecuteCommand(MvString("get -name x"));
        return true;
    }
    void OuterCommandLineEnded() override { ++*m_ends; }

private:
    int* m_ends;
};

TEST_F(ExecuteCommandTest, OnlyTheOutermostLineTellsTheHooksItEnded)
{
    struct Case
    {
        const char* line;
        MvCommandResult result;
    };
    // Lines that are refused or blank are included because the end must be told once whatever the
    // result. Only the bracketed case reaches the script hook, which ignores the text it is given.
    const Case cases[] = {
        {"get -name x", MvCommandResult::Success},      {"get -name", MvCommandResult::ArgumentFailure},
        {"nosuch", MvCommandResult::InvalidCommand},    {"", MvCommandResult::Success},
        {"[ three lines ]", MvCommandResult::Success},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        // A new counter and new hooks for each case, so every case expects exactly one.
        int ends = 0;
        MvVM::SetHooks(new LineEndHooks(&ends));
        EXPECT_EQ(Run(c.line), c.result);
        EXPECT_EQ(ends, 1);
    }
}

// A file that cannot be opened gives an empty list, so a missing log shows up as a failed
// comparison.
std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(ExecuteCommandTest, TheVMLogHoldsEveryLineOfAnExistingCommandExceptExec)
{
    const MvTesting::MvPrivateTempDir folder;
    const std::string logs = folder.Path();
    std::vector<std::string> python;
    int updates = 0;
    MvVM::SetHooks(new RecordingHooks(&python, &updates, logs, true));
    // The hooks are installed first because they supply the folder and the file name of the log.
    MvVM::Startup();

    Run("%get -name x");
    Run("[ print(1) ]");
    Run("");
    Run("nosuch -a");
    // Left out of the log, while EXEC on the next line is kept: the exception holds for the
    // lower-case spelling only, although command names match in any case.
    Run("exec -file s.mvl");
    Run("EXEC -file t.mvl");
    Run("get -name");
    Behaviour().result = MvCommandResult::Failure;
    Run("set -name y;");
    // A name's escape sequence must not replay when the log is printed.
    Run("get -name \"\x1b]0;title\x07\r\"");

    const std::string path = logs + "20261226123456789-vm-log.txt";
    // Lines are logged as typed, without the leading % and without an added semicolon. A refused
    // line and a failed command are both logged. The raw Python, the blank line and the unknown
    // command are not.
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"get -name x", "EXEC -file t.mvl", "get -name", "set -name y;",
                                                         "get -name \"\\x1b]0;title\\x07\\x0d\""}));
    MvVM::Shutdown();
}

TEST_F(ExecuteCommandTest, BuffersExistOnlyBetweenStartupAndShutdown)
{
    // This runs before Startup, so there is no buffer to keep the line in, and the dump has to say
    // so.
    Run("get -name before");
    MvVM::DumpState();
    const std::vector<std::string> before = engine.view.Texts();
    EXPECT_NE(std::find(before.begin(), before.end(), "Raw command string data unavailable (VM is in inconsistent state)!"),
              before.end());

    MvVM::Startup();
    MvTesting::RegisterTestCommands();
    Run("get -name x");
    // Makes the next line fail, so the two buffers differ: the raw one holds the failed line, the
    // other still holds the last line that succeeded.
    Behaviour().result = MvCommandResult::Failure;
    Run("get -name failed");
    engine.view.messages.clear();
    MvVM::DumpState();
    const std::vector<std::string> texts = engine.view.Texts();
    // Guards the fixed indexes below, the highest of which is 7.
    ASSERT_GE(texts.size(), 8u);
    EXPECT_EQ(texts[0], "VM state dump:");
    EXPECT_EQ(texts[1], "--------------");
    EXPECT_EQ(texts[2], "Raw command string (either current command buffer or last executed command buffer):");
    EXPECT_EQ(texts[3], "get -name failed");
    EXPECT_EQ(texts[4], "Last successfully executed command string:");
    EXPECT_EQ(texts[5], "get -name x");
    EXPECT_EQ(texts[6], "--------------");
    EXPECT_EQ(texts[7], "Undo stack dump:");
    // The number is part of the text searched for, so this test has to be updated whenever the
    // count of variables in the dump changes.
    const auto cvars = std::find(texts.begin(), texts.end(), "Cvar dump [58 cvars]:");
    ASSERT_NE(cvars, texts.end());
    EXPECT_EQ(*(cvars + 1), "---------------------");
    EXPECT_EQ(*(cvars + 2), "g_productname");
    EXPECT_EQ(*(cvars + 3), "\tdefault value = Movara Studio");
    EXPECT_EQ(*(cvars + 4), "\tvalue = Movara Studio");
    EXPECT_EQ(*(cvars + 5), "\tflags = 1");
    EXPECT_EQ(texts.back(), "---------------------");
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "g_pizzaurl"), texts.end()) << "hidden variables are left out";
}

TEST_F(ExecuteCommandTest, TheRegistryMatchesNamesWithoutRegardToCase)
{
    const uint32_t count = MvVM::GetNumCommands();
    // The name get is taken whatever its case, so this is refused, and the count checked below has
    // not grown.
    EXPECT_FALSE(MvVM::RegisterCommand(MvString("GeT"), MvCommandSyntax(), nullptr));
    ASSERT_NE(MvVM::FindCommand(MvString("PRINT")), nullptr);
    // The entry keeps the spelling it was registered with, not the one used in the search.
    EXPECT_EQ(MvVM::FindCommand(MvString("PRINT"))->name, "print");
    EXPECT_TRUE(MvVM::UnregisterCommand(MvString("Set")));
    // The call before already removed the command, so a second removal reports false.
    EXPECT_FALSE(MvVM::UnregisterCommand(MvString("set")));
    ASSERT_EQ(MvVM::GetNumCommands(), count - 1);
    EXPECT_EQ(MvVM::GetCommandEntry(0).name, "get");
    EXPECT_EQ(MvVM::GetCommandEntry(1).name, "print");
    EXPECT_EQ(MvVM::GetCommandEntry(1).syntax.GetArg(0).GetLongName(), "-message");
}

}  // namespace
