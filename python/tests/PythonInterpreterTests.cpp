/*
 * Drives the embedded interpreter by each of its entrances: scripts, script files, shell lines,
 * console commands and direct function calls. The checks read either the return value, the console
 * messages or the repr of a Python expression. Code run by Exec and expressions read by Eval share
 * the namespace of __main__, so a name bound by one step is visible to the next. Tests that
 * compare messages over several rows clear them first where an old line could pass for a new one.
 */
#include "PythonTesting.h"

#include <filesystem>

#include <sys/stat.h>

#include "console/MvConsoleVariable.h"

using namespace KelbruEnt::Mien;
using MvTesting::PythonTest;

namespace {

TEST_F(PythonTest, StartupRedirectsOutputAndBuildsTheSearchPath)
{
    // With one object behind both streams, prints and tracebacks reach the same writer. The import
    // is spelled as a call because Eval takes an expression, not a statement.
    EXPECT_EQ(Eval("__import__('sys').stdout is __import__('sys').stderr"), "True");
    // An ordinary Python text stream has no __name__, so this shows that the stream was replaced.
    EXPECT_EQ(Eval("__import__('sys').stdout.__name__"), "'stdout'");
    // The standard library stays importable.
    EXPECT_TRUE(Exec("import json, codeop, inspect"));
    // The folder name is appended directly, so MV_TEST_APP_DIR has to end with a separator.
    const std::string app(MV_TEST_APP_DIR);
    EXPECT_EQ(Eval("'" + app + "python' in __import__('sys').path"), "True");
    // Script folders are appended without their trailing separator, blanks kept.
    EXPECT_EQ(Eval("'" + folder.Path() + "more scripts' in __import__('sys').path"), "True");
    // The list exists but is empty: a script that reads sys.argv[0] gets an IndexError, not an
    // AttributeError.
    EXPECT_EQ(Eval("__import__('sys').argv"), "[]");
}

TEST_F(PythonTest, TheStudioModuleJoinsThePythonSideAndTheProgramsMethods)
{
    EXPECT_TRUE(Exec("import MvStudio, MvAnalysis, MvRandom, MvPhonemes"));
    EXPECT_EQ(Eval("callable(MvStudio.msg) and callable(MvStudio.issueCommand)"), "True");
    EXPECT_EQ(Eval("MvStudio.__doc__"), "'This module provides access to Movara Studio.'");
    EXPECT_EQ(Eval("MvPhonemes.PHONEME_REGISTRY.getById(9).sampa"), "'N'");
    EXPECT_EQ(Eval("MvStudio.issueCommand.__doc__.splitlines()[0]"), "'issueCommand(string) -> bool'");
}

TEST_F(PythonTest, SystemExitIsRefusedAndTheInterpreterStaysUsable)
{
    // sys.exit() works by raising SystemExit, so both scripts take the same path. PyErr_Print
    // would end the process on that exception, so it has to be dealt with before it gets there.
    for (const char* script : {"import sys\nsys.exit()", "raise SystemExit(3)"})
    {
        engine.view.messages.clear();
        EXPECT_FALSE(Exec(script)) << script;
        EXPECT_TRUE(Printed("Ouch! Don't do that in the Python shell, please.")) << script;
        EXPECT_TRUE(Printed("Error executing Python script.")) << script;
    }
    // Shows that no pending exception is left behind to spoil the next script.
    EXPECT_TRUE(Exec("x = 6 * 7"));
    EXPECT_EQ(Eval("x"), "42");
}

TEST_F(PythonTest, FailingScriptsReportAndFail)
{
    // This one fails while compiling and the next while running; both must return false.
    EXPECT_FALSE(Exec("x = = 1"));
    EXPECT_TRUE(Printed("Error executing Python script."));
    EXPECT_FALSE(Exec("raise ValueError('boom')"));
    EXPECT_TRUE(PrintedContaining("boom") && PrintedContaining("ValueError"));
}

TEST_F(PythonTest, RawPythonLinesRunThroughTheCommandEngine)
{
    EXPECT_EQ(MvVM::ExecuteCommand(MvString("[print(6*7)]")), MvCommandResult::Success);
    EXPECT_TRUE(Printed("42"));
    // A Python error counts as Failure, which keeps it apart from the InvalidCommand of an unknown
    // command name.
    EXPECT_EQ(MvVM::ExecuteCommand(MvString("[undefined_name]")), MvCommandResult::Failure);
}

TEST_F(PythonTest, ScriptFilesRunWithCrLfAndSetTheScriptPath)
{
    const std::string lf = folder.Write("lf.py", "a = 1\nif a:\n    b = 2\nprint('lf', b)\n");
    // The name holds both kinds of quote, so a path pasted unescaped into a Python literal would
    // break. The file sets b to 3 where the first sets 2, so the value of b tells which one ran
    // last.
    const std::string crlf = folder.Write("crlf's \"file\".py", "a = 1\r\nif a:\r\n    b = 3\r\nprint('crlf', b)\r\n");
    EXPECT_TRUE(MvPython::ExecuteScriptFile(MvString(lf.c_str())));
    EXPECT_TRUE(MvPython::ExecuteScriptFile(MvString(crlf.c_str())));
    EXPECT_EQ(Eval("b"), "3");
    // The variable holds the path of the last script run, with its quotes unchanged.
    EXPECT_EQ(std::string(MvVM::FindConsoleVariable(MvString("py_scriptpath"))->GetString().GetData()), crlf);
    // Through exec, with the quoted path.
    EXPECT_EQ(MvVM::ExecuteCommand(MvString(("exec -file \"" + lf + "\"").c_str())), MvCommandResult::Success);
    EXPECT_FALSE(MvPython::ExecuteScriptFile(MvString("/nonexistent/x.py")));
    EXPECT_TRUE(Printed("Unable to open Python file: /nonexistent/x.py"));
}

// A folder, a FIFO and a device named like a script are refused at once
// (a FIFO without a writer would block the read for ever), and so is a
// file past the size bound.
TEST_F(PythonTest, ScriptFilesThatAreNotRegularFilesAreRefusedAtOnce)
{
    const std::string dir = folder.Path() + "folder.py";
    std::filesystem::create_directories(dir);
    const std::string fifo = folder.Path() + "fifo.py";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = folder.Path() + "zero.py";
    // The link has a script's name and can be opened, but reading it would not reach an end.
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string huge = folder.Write("huge.py", "print('never')\n");
    // Grows the file to 67108865 bytes, one past the 64 MiB bound, without writing them. The print
    // at its start would give the file away if it were run.
    std::filesystem::resize_file(huge, (std::uintmax_t(64) << 20) + 1);
    for (const std::string& path : {dir, fifo, zero})
    {
        EXPECT_FALSE(MvPython::ExecuteScriptFile(MvString(path.c_str()))) << path;
        EXPECT_TRUE(Printed("Unable to open Python file: " + path)) << path;
    }
    EXPECT_FALSE(MvPython::ExecuteScriptFile(MvString(huge.c_str())));
    EXPECT_TRUE(Printed("Unable to open Python file: " + huge + " (larger than 64 MiB)"));
    EXPECT_FALSE(PrintedContaining("never"));
    // The refusal must also come through the exec command as a failure.
    EXPECT_EQ(MvVM::ExecuteCommand(MvString(("exec -file \"" + dir + "\"").c_str())), MvCommandResult::Failure);
}

TEST_F(PythonTest, ShellLinesAreClassified)
{
    // With run false the line is only classified, not executed.
    struct Row
    {
        const char* line;
        bool run;
        MvShellLineResult result;
    };
    // An open bracket is Incomplete even when running is allowed. Ran means that the line was
    // executed, not that it succeeded: raise SystemExit counts as Ran too.
    const Row rows[] = {
        {"if True:", false, MvShellLineResult::Incomplete},
        {"x = 5", false, MvShellLineResult::Complete},
        {"x = (1,", true, MvShellLineResult::Incomplete},
        {"x = = 1", true, MvShellLineResult::Error},
        {"y = 9", true, MvShellLineResult::Ran},
        {"raise SystemExit", true, MvShellLineResult::Ran},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MvPython::ExecuteShellLine(MvString(row.line), row.run), row.result) << row.line;
    EXPECT_EQ(Eval("y"), "9");
    // Of the lines that name x, one was only classified, one was incomplete and one did not
    // compile, so x must stay unbound.
    EXPECT_EQ(Eval("'x' in dir()"), "False");
}

TEST_F(PythonTest, CommandLineOutputIsColouredButTracebacksAreNotWrappedTwice)
{
    // In this mode the output goes to the process's own stdout, which is why it is captured there
    // and not read from the messages.
    host.commandLineMode = true;
    ::testing::internal::CaptureStdout();
    Exec("print('hi')");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    const auto colour = [](char letter) { return std::string{'\x11', letter, '\x12'}; };
    // print writes its text and its newline separately, and each write is wrapped on its own,
    // hence two coloured pieces.
    EXPECT_EQ(printed, colour('c') + "hi" + colour('?') + colour('c') + "\n" + colour('?'));
    ::testing::internal::CaptureStdout();
    Exec("raise KeyError('k')");
    const std::string traceback = ::testing::internal::GetCapturedStdout();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(traceback.rfind(colour('!'), 0), 0u) << traceback;
    EXPECT_NE(traceback.find("KeyError: 'k'"), std::string::npos);
    // The traceback has its own colour and must not also get the one for normal output.
    EXPECT_EQ(traceback.find(colour('c')), std::string::npos);
}

TEST_F(PythonTest, EscapePathDoublesBackslashesAndDropsATrailingOne)
{
    // The first path has three backslashes: the last is dropped and the other two are doubled.
    // Left in place, a trailing one could escape the closing quote of a Python literal. Slashes
    // and quotes pass unchanged.
    const std::pair<const char*, const char*> rows[] = {
        {"C:\\Program Files\\Movara\\", "C:\\\\Program Files\\\\Movara"},
        {"/usr/lib/", "/usr/lib/"},
        {"a\"b", "a\"b"},
    };
    for (const auto& [in, out] : rows)
    {
        MvString path(in);
        MvPython::EscapePath(path);
        EXPECT_STREQ(path.GetData(), out);
    }
}

TEST_F(PythonTest, DumpStateListsThePathThroughMsg)
{
    MvPython::DumpState();
    EXPECT_TRUE(Printed("Python state dump:"));
    EXPECT_TRUE(PrintedContaining("    '" + std::string(MV_TEST_APP_DIR) + "python'"));
    EXPECT_TRUE(Printed("Python signal manager dump:"));
    EXPECT_TRUE(Printed("Python analysis language manager dump:"));
}

}  // namespace

namespace {

TEST_F(PythonTest, FunctionsAreCalledWithTextsAsStringObjects)
{
    // Text that would run code if it were pasted into source.
    const char* hostile = "x\") or __import__('os').system('false') or (\"";
    // Storing the arguments in builtins lets Eval look at exactly what the function received.
    ASSERT_TRUE(Exec("import builtins\ndef keep(*args):\n    builtins.kept = args"));
    MvArray<MvString> args;
    args.PushBack(MvString(hostile));
    args.PushBack(MvString("\xff"));  // no UTF-8, still delivered
    ASSERT_TRUE(MvVM::GetHooks().CallPythonFunction(MvString("__main__"), MvString("keep"), args));
    EXPECT_EQ(Eval("builtins.kept[0] == " + std::string("'x\") or __import__(\\'os\\').system(\\'false\\') or (\"'")),
              "True");
    // The argument that is not valid UTF-8 must arrive as well, not be dropped or make the call
    // fail.
    EXPECT_EQ(Eval("len(builtins.kept)"), "2");

    // A missing function and a missing module are both reported by false.
    EXPECT_FALSE(MvPython::CallFunction(MvString("__main__"), MvString("no_such_function"), args));
    EXPECT_FALSE(MvPython::CallFunction(MvString("no_such_module"), MvString("f"), args));

    // The compression test's question sets its variable to a switch word.
    MvVM::FindConsoleVariable(MvString("po_should_compress_animation"))->SetString(MvString("off"));
    MvArray<MvString> names;
    names.PushBack(MvString("Default"));
    names.PushBack(MvString("talk"));
    ASSERT_TRUE(MvPython::CallFunction(MvString("MvStudio"), MvString("shouldCompressAnimation"), names));
    // The variable was set to off just before, so a true switch can only come from the call.
    EXPECT_TRUE(MvVM::FindConsoleVariable(MvString("po_should_compress_animation"))->GetSwitch());
}

}  // namespace
