/*
 * Drives the console engine from the command line down: script splitting and execution, path
 * lookup, batches with undo and redo, built-in commands, help and dumps. The fixture installs
 * hooks that record session calls, registers an undoable "edit" command and starts the VM. A test
 * then feeds lines to Run() and compares three records: messages in engine.view, session calls in
 * calls, and executed or undone edits in Log(). The records grow through a test, so steps that
 * need a clean one clear it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "TestCommands.h"
#include "console/MvCommandUsage.h"
#include "console/MvConsoleLog.h"
#include "console/MvExecCommand.h"
#include "console/MvStudioCommands.h"
#include "console/MvVM.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;
using MvTesting::Behaviour;
using MvTesting::Log;
using MvTesting::MvViewMessage;

namespace {

// The session's side of a batch, as calls in order, and the folders of the
// application.
class SessionHooks : public MvVMHooks
{
public:
    // The call list belongs to the fixture; the hooks only append to it through the pointer, which
    // lets a test read the session calls in the order they came.
    SessionHooks(std::vector<std::string>* calls, std::vector<std::string> scriptFolders, std::string actorPath)
        : m_calls(calls), m_scriptFolders(std::move(scriptFolders)), m_actorPath(std::move(actorPath))
    {
    }
    void SetNoActorDataChangedMessages(bool hold) override { Add(hold ? "holdActorData" : "releaseActorData"); }
    void ActorInternalDataChanged(uint32_t flags) override
    {
        // The longest result is "actorData 0x" and eight hex digits, 20 characters and the
        // terminator, so 32 bytes are enough.
        char text[32];
        std::snprintf(text, sizeof(text), "actorData 0x%X", flags);
        Add(text);
    }
    void SetNoRefreshMessages(bool hold) override { Add(hold ? "holdRefresh" : "releaseRefresh"); }
    void Refresh() override { Add("refresh"); }
    void HoldPhonemeMappingChanged() override { Add("holdMapping"); }
    void ReleasePhonemeMappingChanged() override { Add("releaseMapping"); }
    void ExitApplication() override { Add("exit"); }
    MvArray<MvString> GetScriptDirectories() override
    {
        MvArray<MvString> folders;
        for (const std::string& folder : m_scriptFolders)
            folders.PushBack(MvString(folder.c_str()));
        return folders;
    }
    MvString GetActorPath() override { return MvString(m_actorPath.c_str()); }
    bool ExecutePythonScriptFile(const MvString& path) override
    {
        Add(std::string("python ") + path.GetData());
        // Success is reported without looking at the path, so a Python script needs no file on
        // disk here.
        return true;
    }

private:
    void Add(const std::string& call) { m_calls->push_back(call); }

    std::vector<std::string>* m_calls;
    std::vector<std::string> m_scriptFolders;
    std::string m_actorPath;
};

class ScriptAndBatchTest : public ::testing::Test
{
protected:
    ScriptAndBatchTest()
    {
        MvVM::SetHooks(new SessionHooks(&calls, {folder.Path() + "scripts1/", folder.Path() + "scripts2/"},
                                        folder.Path() + "actors/face.mva"));
        // The test's "edit" first: the built-ins then fill the rest.
        MvTesting::RegisterTestCommands();
        // Startup can only fill names that are free. Removing these lets the real get, set, print
        // and exec be registered, and leaves "edit" as the one test command that the help and
        // registration-order tests expect.
        for (const char* name : {"get", "set", "print", "exec", "flags", "typed", "badfactory", "notcommand"})
            MvVM::UnregisterCommand(MvString(name));
        // Behaviour() is shared with the test command. With undoable set, each edit that runs
        // leaves an undo entry, and the batch and undo tests count those entries.
        Behaviour().undoable = true;
        MvCommandSyntax edit(MvString("An undoable edit."));
        // The only declared argument, which is why "-nmae" is reported as unknown further down.
        edit.AddArg(MvCommandArgDesc(MvString("-n"), MvString("-name"), MvString(), MvCommandArgString));
        MvVM::RegisterCommand(MvString("edit"), edit, [] { return static_cast<MvObject*>(new MvTesting::TestCommand()); });
        MvVM::Startup();
    }

    MvCommandResult Run(const std::string& line) { return MvVM::ExecuteCommand(MvString(line.c_str())); }

    std::string Script(const std::string& name, const std::string& content) { return folder.Write(name, content); }

    std::vector<std::string> Texts() const { return engine.view.Texts(); }
    bool Printed(const std::string& text) const
    {
        // Texts() returns a new vector on each call, so one copy is kept: begin() and end() must
        // come from the same vector.
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Gives the edits in the order they ran. Runs caused by redo are listed as well, so a test of
    // redo clears Log().runs beforehand.
    std::vector<std::string> EditsRun() const
    {
        std::vector<std::string> texts;
        for (const auto& run : Log().runs)
            texts.push_back(run.text);
        return texts;
    }

    // Declared first and therefore destroyed last: the scripts stay on disk until the engine is
    // gone.
    MvTesting::MvPrivateTempDir folder;
    MvTesting::MvScopedConsoleEngine engine;
    std::vector<std::string> calls;
};

TEST(SplitScript, SplitsLinesCommentsAndPython)
{
    MvTesting::MvScopedCoreRuntime runtime;
    struct Row
    {
        const char* text;
        std::vector<std::string> lines;
    };
    // A newline closes a piece with ';', but a piece ended by the end of the text gets none, so
    // "print -m b" stays bare. Empty pieces vanish: "a;;b" gives "a;" and "b;". Quotes do not
    // protect a ';', so "a;b" is cut inside them. A piece that opens with '[' is kept whole up to
    // its ']', with any ';' or "//" in it, and the rest of its line is dropped. Without a ']' it
    // is dropped at a newline but kept at the end of the text.
    const Row rows[] = {
        {"", {}},
        {"\n  \n\t// only a comment\n", {}},
        {"print -m a // note\nprint -m b", {"print -m a ;", "print -m b"}},
        {"  \tprint -m \"a;b\"\n", {"print -m \"a;", "b\";"}},
        {"a;;b;c\n", {"a;", "b;", "c;"}},
        {"  [x = 1; y = '//'] tail\nnext\n", {"[x = 1; y = '//']", "next;"}},
        {"[no bracket\n", {}},
        {"[open at the end", {"[open at the end"}},
        {"a/b/\n", {"a/b/;"}},
        {"ends with slash/", {"ends with slash"}},
        {"x;[py]\n", {"x;", "[py]"}},
    };
    for (const Row& row : rows)
    {
        MvArray<MvString> lines;
        EXPECT_TRUE(MvExecCommand::SplitScript(MvString(row.text), lines));
        std::vector<std::string> got;
        for (const MvString& line : lines)
            got.push_back(line.GetData());
        EXPECT_EQ(got, row.lines) << row.text;
    }
}

TEST_F(ScriptAndBatchTest, AScriptRunsItsLinesAndStopsAtTheFirstFailure)
{
    const std::string path = Script("run.mvl", "print -message first\nnosuch\nprint -message never\n");
    EXPECT_EQ(Run("exec -file \"" + path + "\""), MvCommandResult::Failure);
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "first"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "never"), 0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Unrecognized Command: nosuch"), texts.end());
    // The exec that failed reports itself after the messages of its script, with a ';' added to
    // the line as it was typed.
    EXPECT_EQ(texts.back(), "Command Failed:  exec -file \"" + path + "\";");
}

TEST_F(ScriptAndBatchTest, CrLfAndCrOnlyScriptsRunEveryLine)
{
    // A lone "\r" has to end a line too. If only "\n" did, the second round would see a single
    // line and "two" would never be printed as a message of its own.
    for (const char* ending : {"\r\n", "\r", "\n"})
    {
        engine.view.messages.clear();
        const std::string path = Script("endings.mvl", std::string("print -m one") + ending + "print -m two" + ending);
        EXPECT_EQ(Run("exec -f " + path), MvCommandResult::Success);
        const std::vector<std::string> texts = Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "one"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "two"), texts.end());
    }
}

TEST_F(ScriptAndBatchTest, BadScriptsFailWithAnErrorAndAnEmptyOneSucceeds)
{
    EXPECT_EQ(Run("exec"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("-file was not specified!"));

    EXPECT_EQ(Run("exec -f missing.mvl"), MvCommandResult::Failure);
    // The message carries the name as typed, because a bare name that is found nowhere is resolved
    // to itself.
    EXPECT_TRUE(Printed("Unable to open script file: missing.mvl"));

    // A file of zero bytes gives no lines, and running none counts as success. It must be told
    // apart from a file that cannot be read, which fails below.
    const std::string empty = Script("empty.mvl", "");
    EXPECT_EQ(Run("exec -f " + empty), MvCommandResult::Success);

    const std::string locked = Script("locked.mvl", "print -m x\n");
    ::chmod(locked.c_str(), 0);
    if (::geteuid() != 0)  // root reads it regardless
    {
        EXPECT_EQ(Run("exec -f " + locked), MvCommandResult::Failure);
        EXPECT_TRUE(Printed("Unable to read script file: " + locked));
    }
}

TEST_F(ScriptAndBatchTest, BareNamesAreFoundInTheScriptFoldersThenBesideTheActor)
{
    // scripts1 is never created, so the search has to pass over a missing folder. found.mvl lies
    // in both scripts2 and actors, and the script folder has to win.
    std::filesystem::create_directories(folder.Path() + "scripts2");
    std::filesystem::create_directories(folder.Path() + "actors");
    folder.Write("scripts2/found.mvl", "print -m \"from scripts2\"\n");
    folder.Write("actors/found.mvl", "print -m \"from actors\"\n");
    folder.Write("actors/beside.mvl", "print -m beside the actor\n");
    EXPECT_EQ(MvExecCommand::ResolvePath(MvString("found.mvl")), (folder.Path() + "scripts2/found.mvl").c_str());
    EXPECT_EQ(MvExecCommand::ResolvePath(MvString("beside.mvl")), (folder.Path() + "actors/beside.mvl").c_str());
    // A name with a folder part is not searched for and comes back unchanged, and so does a bare
    // name that no folder holds.
    EXPECT_EQ(MvExecCommand::ResolvePath(MvString("sub/found.mvl")), "sub/found.mvl");
    EXPECT_EQ(MvExecCommand::ResolvePath(MvString("nowhere.mvl")), "nowhere.mvl");

    EXPECT_EQ(Run("exec -f found.mvl"), MvCommandResult::Success);
    EXPECT_TRUE(Printed("from scripts2"));
    // The Python extension is matched without regard to case, and the path goes to the hook, so no
    // run.PY has to exist. ".pyc" does not count as Python: it is opened as a command script and
    // fails because the file is missing.
    EXPECT_EQ(Run("exec -f run.PY"), MvCommandResult::Success);
    EXPECT_EQ(calls.back(), "python run.PY");
    EXPECT_EQ(Run("exec -f run.pyc"), MvCommandResult::Failure) << "a command script that does not exist";
}

TEST_F(ScriptAndBatchTest, SilentHoldsUnattendedForTheScriptOnly)
{
    const std::string path = Script("unattended.mvl", "get -name g_unattended\n");
    // Each half starts from the opposite value to prove that exec sets the variable itself. A
    // plain exec runs the script with 0 although 1 was set, -silent runs it with 1 although 0 was
    // set, and both put the earlier value back at the end.
    MvVM::FindConsoleVariable(MvString("g_unattended"))->SetString(MvString("1"));
    engine.view.messages.clear();
    EXPECT_EQ(Run("exec -f " + path), MvCommandResult::Success);
    EXPECT_TRUE(Printed("g_unattended value: 0 default: 0"));
    EXPECT_EQ(MvVM::FindConsoleVariable(MvString("g_unattended"))->GetString(), "1");

    MvVM::FindConsoleVariable(MvString("g_unattended"))->SetString(MvString("0"));
    engine.view.messages.clear();
    EXPECT_EQ(Run("exec -silent -f " + path), MvCommandResult::Success);
    EXPECT_TRUE(Printed("g_unattended value: 1 default: 0"));
    EXPECT_EQ(MvVM::FindConsoleVariable(MvString("g_unattended"))->GetInt(), 0);
}

TEST_F(ScriptAndBatchTest, AScriptThatRunsItselfStopsAtTheNestingLimit)
{
    // The script has to contain its own path, so the path is asked for before the file is written.
    const std::string path = folder.File("self.mvl");
    Script("self.mvl", "exec -f " + path + "\n");
    // The innermost exec is refused, and since a script stops at its first failing line, the
    // failure passes up through every level to this call.
    EXPECT_EQ(Run("exec -f " + path), MvCommandResult::Failure);
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Scripts nested too deeply (more than 64 levels): " + path),
              texts.end());
}

TEST_F(ScriptAndBatchTest, BuiltinsPrintAndManageVariables)
{
    const std::string path = Script("builtins.mvl",
                                    "set -name my_var -value 42\n"
                                    "get -name my_var\n"
                                    "set -name my_var -value 43\n"
                                    "warn -message careful\n"
                                    "error -message bad\n"
                                    "dev -message trace\n"
                                    "quit\n");
    EXPECT_EQ(Run("exec -f " + path), MvCommandResult::Success);
    // The first number is the level: 2 for warn, 3 for error, 1 for the echoes. The first set
    // registers my_var with 42 as value and default alike; the second finds it and changes only
    // the value. Nothing appears for dev, quit is the only script line echoed, and the echo of
    // exec comes last because it is written after the script has run.
    const std::vector<MvViewMessage> expected = {
        {0, "Registered new console variable named \"my_var\" with value \"42\"", false},
        {0, "my_var value: 42 default: 42", false},
        {0, "Set console variable \"my_var\" to \"43\"", false},
        {2, "careful", false},
        {3, "bad", false},
        {1, "quit;", false},
        {1, ("exec -f " + path + ";"), false},
    };
    EXPECT_EQ(engine.view.messages, expected);
    // The hook only notes the exit, so the VM keeps running and the rows below can still be
    // executed.
    EXPECT_EQ(calls, (std::vector<std::string>{"exit"}));

    struct Row
    {
        const char* line;
        const char* error;
    };
    const Row failures[] = {
        {"set -name g_productname -value x", "g_productname is declared as read-only!"},
        {"get -name nobody", "nobody is undeclared!"},
        {"get", "-name was not specified!"},
        {"set -name x", "-value was not specified!"},
        {"print", "-message was not specified!"},
        {"dev", "-message was not specified!"},
        {"help undo redo", "too many arguments passed to the help command!"},
    };
    for (const Row& row : failures)
    {
        engine.view.messages.clear();
        EXPECT_EQ(Run(row.line), MvCommandResult::Failure) << row.line;
        // The next line reads messages[0], so an empty view has to end the test here.
        ASSERT_FALSE(engine.view.messages.empty()) << row.line;
        EXPECT_EQ(engine.view.messages[0], (MvViewMessage{3, row.error, false})) << row.line;
    }
}

TEST_F(ScriptAndBatchTest, HelpListsTheVisibleCommandsInRegistrationOrder)
{
    engine.view.messages.clear();
    EXPECT_EQ(Run("help developer"), MvCommandResult::Success) << "a hidden command gives the general list";
    // The word help does not take is named first.
    std::vector<std::string> expected = {"Words left over on the line of help ignored (a missing ';'?): \"developer\"",
                                         "For help on a specific Movara Studio command, issue help <command>.",
                                         "Valid commands are:", "edit"};
    // "edit" was registered before Startup and so leads the list; the rest follows the order of
    // the studio table. Rows without a registered command are skipped, and the four names excluded
    // here are the hidden commands.
    for (uint32_t i = 0; i < kMvNumStudioCommands; ++i)
    {
        const std::string name = MvGetStudioCommandName(i);
        if (MvVM::FindCommand(MvString(name.c_str())) && name != "flushundo" && name != "dev" &&
            name != "developer" && name != "eatmem")
            expected.push_back(name);
    }
    // The echo of a command follows its output, so it closes the list.
    expected.push_back("help developer;");
    EXPECT_EQ(Texts(), expected);

    engine.view.messages.clear();
    EXPECT_EQ(Run("help print"), MvCommandResult::Success);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"print", "Prints a message to the console.\n\n"
                                                          "-m -message  string  the message to print",
                                                 "help print;"}));
    engine.view.messages.clear();
    Run("help help");
    // The heading has index 2 in the list above as well, after the note on the left-over word and
    // the general advice. Finding it there shows that "help help" is answered like a hidden
    // command.
    EXPECT_EQ(Texts()[2], "Valid commands are:") << "help does not offer itself";
}

TEST_F(ScriptAndBatchTest, ExecBatchUsageListsItsTenFlags)
{
    const std::string usage = MvCommandUsage(MvString("execbatch")).GetData();
    EXPECT_EQ(usage.find("Executes the all commands since the batch command as a single unit"), 0u);
    EXPECT_NE(usage.find("\n-an  -addednodes       flag  specifies that the operation added face graph nodes"),
              std::string::npos)
        << usage;
    EXPECT_NE(usage.find("\n-cat -changedanimtree  flag  specifies"), std::string::npos) << usage;
    // Two newlines follow the description and nine separate the ten flag lines, which makes 11.
    // The help text of print has the same shape: one argument, so only the first two.
    EXPECT_EQ(std::count(usage.begin(), usage.end(), '\n'), 11);
    EXPECT_EQ(MvCommandUsage(MvString("exit")), MvCommandUsage(MvString("quit")));
}

TEST_F(ScriptAndBatchTest, TheStudioTableRegistersTheConsolesCommandsInOrder)
{
    std::vector<std::string> registered;
    for (uint32_t i = 0; i < MvVM::GetNumCommands(); ++i)
        registered.push_back(MvVM::GetCommandEntry(i).name.GetData());
    EXPECT_EQ(registered, (std::vector<std::string>{"edit", "developer", "eatmem", "undo", "redo", "flushundo", "exit", "quit", "print", "warn",
                                                    "error", "dev", "exec", "batch", "execbatch", "get", "set",
                                                    "help"}));
    EXPECT_EQ(MvVM::FindCommand(MvString("MvBatchCommand")), nullptr);
    MvVM::Shutdown();
    // Shutdown takes back the commands that Startup registered and leaves those that were
    // registered by someone else.
    EXPECT_EQ(MvVM::GetNumCommands(), 1u) << "only the test's own command stays";
}

TEST_F(ScriptAndBatchTest, ABatchQueuesItsLinesAndRunsThemAsOneUndoStep)
{
    // From here to execBatch a line is only queued, and Success means no more than that. Whether
    // the command itself works shows when the batch runs.
    EXPECT_EQ(Run("batch"), MvCommandResult::Success);
    EXPECT_EQ(Run("edit -name a"), MvCommandResult::Success);
    EXPECT_EQ(Run("print -message queued"), MvCommandResult::Success);
    EXPECT_EQ(Run("edit -name b"), MvCommandResult::Success);
    EXPECT_TRUE(Log().runs.empty()) << "nothing runs before execBatch";
    EXPECT_EQ(Run("execBatch -addedcurves -ec"), MvCommandResult::Success);
    EXPECT_EQ(EditsRun(), (std::vector<std::string>{"edit -name a;", "edit -name b;"}));
    // The holds come first, then the releases, and after them one actorData and one refresh speak
    // for the whole batch. The 0x2 comes from -addedcurves; -ec asks for the refresh but adds no
    // bits.
    EXPECT_EQ(calls, (std::vector<std::string>{"holdActorData", "holdRefresh", "releaseActorData", "releaseRefresh",
                                               "actorData 0x2", "refresh"}));
    // Queued lines are echoed when they are queued and not again when they run, so only the output
    // of print appears between the last of them and execBatch. The echo of execBatch spells the
    // short -ec out as -editedcurves.
    const std::vector<std::string> echoes = {"batch;", "edit -name a;", "print -message queued;", "edit -name b;",
                                             "queued", "execBatch -addedcurves -editedcurves;"};
    EXPECT_EQ(Texts(), echoes);

    // One undo undoes exactly the two edits; the print pushed nothing and an
    // earlier edit outside the batch stays.
    ASSERT_TRUE(MvVM::CanUndo());
    Run("undo");
    EXPECT_EQ(Log().undone, (std::vector<std::string>{"edit -name b;", "edit -name a;"}));
    // Emptied so that the next comparison sees the edits of the redo alone. Undo goes through the
    // edits backwards, redo in their first order.
    Log().runs.clear();
    Run("redo");
    EXPECT_EQ(EditsRun(), (std::vector<std::string>{"edit -name a;", "edit -name b;"}));
}

TEST_F(ScriptAndBatchTest, AQueuedLineIsWarnedAboutOnceWhenItRuns)
{
    // The check belongs to running, not to queuing; doing it in both places would print the
    // warning twice. An unknown argument is ignored, so the edit still runs.
    const std::string warning = "Unknown argument \"-nmae\" of edit ignored (help edit lists its arguments).";
    Run("batch");
    Run("edit -nmae a");
    EXPECT_FALSE(Printed(warning)) << "queued, not run";
    Run("execBatch");
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), warning), 1);
    EXPECT_EQ(EditsRun(), (std::vector<std::string>{"edit -nmae a;"}));
}

TEST_F(ScriptAndBatchTest, BatchUndoLeavesCommandsBeforeTheBatchAlone)
{
    Run("edit -name before");
    Run("batch");
    // print and get leave no undo entry. If undoing the batch took back one entry for each queued
    // line, it would go past "inside" and take "before" as well.
    Run("print -message p");
    Run("get -name g_unattended");
    Run("edit -name inside");
    Run("execBatch");
    Run("undo");
    EXPECT_EQ(Log().undone, (std::vector<std::string>{"edit -name inside;"}));
    engine.view.messages.clear();
    Run("undo -debug");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Undo stack dump:", "----------------", "edit -name before;",
                                                 "----------------"}));
    engine.view.messages.clear();
    Run("redo -d");
    // The undone batch stands on the redo stack as a single entry, not as its separate lines.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Redo stack dump:", "----------------", "execBatch;",
                                                 "----------------"}));
}

TEST_F(ScriptAndBatchTest, NestedBatchesQueueIntoOneAndUniteTheirFlags)
{
    Run("batch");
    Run("edit -name a");
    Run("batch");
    Run("edit -name b");
    // Closes the inner batch only: nothing runs yet, and the outer batch goes on queuing until its
    // own execBatch.
    Run("execBatch -changedmapping -cb");
    Run("execbatch -changedevents");  // another spelling: queued
    EXPECT_TRUE(Log().runs.empty());
    EXPECT_TRUE(MvVM::IsBatchOpen());
    Run("execBatch -ce -cb");
    EXPECT_FALSE(MvVM::IsBatchOpen());
    // The queued lower-case execbatch line runs inside and finds no batch to
    // close, so the whole batch fails.
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "could not execute batch!"), texts.end());
    // Both edits stand before the failing line in the queue, so they have already run when the
    // batch fails.
    EXPECT_EQ(EditsRun(), (std::vector<std::string>{"edit -name a;", "edit -name b;"}));
}

TEST_F(ScriptAndBatchTest, TheCombinedAnnouncementFollowsTheFlags)
{
    struct Row
    {
        const char* flags;
        std::vector<std::string> calls;
    };
    // The actorData and refresh releases come in every row, even in the last, which held nothing.
    // The holds, the announcement and the refresh come only when a flag asks for them, and
    // releaseMapping is always the final call where it occurs. The values are not a plain union of
    // the flags: -changedevents alone gives 0x180, but together with -changedbones the result is
    // 0x4000.
    const Row rows[] = {
        {"-changedmapping", {"holdMapping", "releaseActorData", "releaseRefresh", "releaseMapping"}},
        {"-editedcurves", {"holdRefresh", "releaseActorData", "releaseRefresh", "refresh"}},
        {"-changedbones -changedevents",
         {"holdActorData", "holdRefresh", "releaseActorData", "releaseRefresh", "actorData 0x4000", "refresh"}},
        {"-addedcurves -changedmapping",
         {"holdActorData", "holdRefresh", "holdMapping", "releaseActorData", "releaseRefresh", "actorData 0x2",
          "refresh", "releaseMapping"}},
        {"-changedevents",
         {"holdActorData", "holdRefresh", "releaseActorData", "releaseRefresh", "actorData 0x180", "refresh"}},
        {"-editednodes", {"holdActorData", "holdRefresh", "releaseActorData", "releaseRefresh", "actorData 0x1", "refresh"}},
        {"-cat", {"holdActorData", "holdRefresh", "releaseActorData", "releaseRefresh", "actorData 0x2000", "refresh"}},
        {"-an -cb",
         {"holdActorData", "holdRefresh", "releaseActorData", "releaseRefresh", "actorData 0x61FF", "refresh"}},
        {"", {"releaseActorData", "releaseRefresh"}},
    };
    for (const Row& row : rows)
    {
        Run("batch");
        Run("edit -name x");
        // Cleared after queuing, so that each row compares only what execBatch itself causes.
        calls.clear();
        Run(std::string("execBatch ") + row.flags);
        EXPECT_EQ(calls, row.calls) << row.flags;
    }
}

TEST_F(ScriptAndBatchTest, ABatchThatChangesStateWithoutUndoIsNotPushed)
{
    Run("batch");
    Run("edit -name a");
    // A single line that changes state without being undoable costs the whole batch its undo
    // entry, including the edit before it, which could have been undone alone.
    Run("flushundo");
    Run("execBatch");
    EXPECT_FALSE(MvVM::CanUndo());
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "One or more batched commands are not undoable, therefore undo is disabled for the entire batch."),
              texts.end());
}

TEST_F(ScriptAndBatchTest, BatchInsideARunningBatchIsRefused)
{
    // The aggregate runs "batch" like any line; it must not replace itself.
    Run("batch");
    Run("edit -name a");
    Run("Batch");  // another spelling: queued, runs inside
    EXPECT_EQ(Run("execBatch"), MvCommandResult::Failure);
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "could not begin batch!"), texts.end());
    // A failed execBatch still has to close the batch. If it stayed open, the next edit would only
    // be queued and the last edit run would still be "edit -name a;".
    EXPECT_FALSE(MvVM::IsBatchOpen());
    EXPECT_EQ(Run("edit -name after"), MvCommandResult::Success);
    EXPECT_EQ(EditsRun().back(), "edit -name after;") << "lines run again once the batch is gone";
}

TEST_F(ScriptAndBatchTest, ABatchWithoutExecBatchQueuesEverythingButRawPython)
{
    const std::string path = Script("open.mvl", "batch\nedit -name a\n");
    EXPECT_EQ(Run("exec -f " + path), MvCommandResult::Success);
    // The end of a script does not close a batch it has opened, so lines typed afterwards go on
    // being queued.
    EXPECT_TRUE(MvVM::IsBatchOpen());
    EXPECT_EQ(Run("print -message \"unclosed"), MvCommandResult::Success);
    EXPECT_EQ(Run("[ pass ]"), MvCommandResult::Failure) << "raw Python runs at once (no interpreter here)";
    engine.view.messages.clear();
    MvVM::DumpState();
    const std::vector<std::string> texts = Texts();
    const auto batch = std::find(texts.begin(), texts.end(), "There is an unexecuted batch command in the system:");
    ASSERT_NE(batch, texts.end());
    EXPECT_EQ(*(batch + 1), "Batch command state dump:");
    // The queued lines start at offset 3, after the two headings and one line that is not
    // compared. They appear in queuing order with ';' added, and the open quote is kept as it was
    // typed.
    EXPECT_EQ(*(batch + 3), "edit -name a;");
    EXPECT_EQ(*(batch + 4), "print -message \"unclosed;");
    EXPECT_TRUE(Log().runs.empty());
}

TEST_F(ScriptAndBatchTest, EatMemIsUndoableAndSpamPushesOnePerLine)
{
    EXPECT_EQ(Run("eatmem -size 0"), MvCommandResult::Success);
    EXPECT_EQ(engine.view.messages[0], (MvViewMessage{2, "ate 0 bytes of memory!", false}));
    EXPECT_EQ(Run("eatmem"), MvCommandResult::Failure);
    Run("undo -nr");
    // One undo empties the stack, which shows that the eatmem without -size pushed nothing when it
    // failed.
    EXPECT_FALSE(MvVM::CanUndo());

    EXPECT_EQ(Run("developer -scs 3"), MvCommandResult::Success);
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 3u);
    Run("undo");
    Run("redo");
    // Undo takes one of the three entries off and redo puts it back: 3, 2, 3.
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 3u);
    engine.view.messages.clear();
    Run("undo -debug");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Undo stack dump:", "----------------", "eatMem -size 1024;",
                                                 "eatMem -size 1024;", "eatMem -size 1024;", "----------------"}));
}

TEST_F(ScriptAndBatchTest, DeveloperDumpsInTheirFixedOrder)
{
    EXPECT_EQ(Run("developer"), MvCommandResult::Success);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"developer;"})) << "no option: nothing but the echo";
    engine.view.messages.clear();
    // The options are given in the reverse of the order in which the dumps must appear, so
    // following the command line would fail the comparisons below.
    EXPECT_EQ(Run("developer -dumpvm -dcv -dnt"), MvCommandResult::Success);
    const std::vector<std::string> texts = Texts();
    const auto names = std::find(texts.begin(), texts.end(), "Name table dumped to SDK log file.");
    const auto cvars = std::find(texts.begin(), texts.end(), "----start console variable info----");
    const auto vm = std::find(texts.begin(), texts.end(), "VM state dump:");
    ASSERT_NE(names, texts.end());
    ASSERT_NE(cvars, texts.end());
    ASSERT_NE(vm, texts.end());
    EXPECT_LT(names, cvars);
    EXPECT_LT(cvars, vm);
    // 58 is the size of the studio table without its five rows with flag 4. The start line is
    // offset 0, this count is 1 and the variables take 2 to 59, one message each, so the end line
    // falls on 60.
    EXPECT_EQ(*(cvars + 1), "58 console variables:");
    EXPECT_EQ(*(cvars + 2), "g_productname\n\tdefault value = Movara Studio\n\tvalue = Movara Studio\n\tflags = 1");
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "----end console variable info----") - cvars, 60);
}

TEST_F(ScriptAndBatchTest, MemoryDumpsPrintZerosWithoutStatistics)
{
    EXPECT_EQ(Run("developer -dms -dma"), MvCommandResult::Success);
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(texts[0], "Current allocations: 0 bytes in 0 unique allocations.");
    // With no allocations there is nothing to divide by, and the average is printed as 0.
    EXPECT_EQ(texts[5], "Avg allocation size: 0 bytes.");
}

}  // namespace
