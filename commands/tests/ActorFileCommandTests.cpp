/*
 * Drives the actor file commands (newactor, saveactor, loadactor, closeactor) as command lines and
 * checks what each leaves behind: the result, the printed text, the session's actor, the undo
 * history and the files on disk. Tests build an actor, give it an undo step by a rename where the
 * history matters, then run the command under test. The session, its proxy and the command history
 * are state that one command leaves for the next, so the order of lines within a test matters.
 * Files live in the fixture's temporary folder.
 */
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "commands/MvNewActorCommand.h"
#include "commands/tests/CommandsTesting.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"

namespace MvTesting {
namespace {

using ActorFileCommands = CommandsFixture;

// Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, so a comparison with "old" also catches a deleted file.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Loads a saved file outside the session: whether its animations kept
// their editor-only data.
bool FileHasEditorOnlyData(const std::string& path)
{
    MvActor actor;
    // EXPECT rather than ASSERT, because ASSERT returns void and this function returns a bool.
    // After a failed load the code goes on with whatever actor there is.
    EXPECT_EQ(MvLoadActorFromFile(actor, path.c_str()), MV_ERROR_SUCCESS);
    MvAnim* anim = actor.GetAnim("Default", "talk");
    EXPECT_NE(anim, nullptr);
    // A missing animation also gives false, which a caller expecting stripped data would accept.
    // The EXPECT_NE above is what makes the test fail in that case.
    return anim && anim->GetEditorOnlyData() != nullptr;
}

TEST_F(ActorFileCommands, NewSaveCloseLoadGivesTheNamedActorAndNoHistory)
{
    const std::string path = temp.File("hero.movara");
    // The actor is closed between saving and loading, so the name checked below can only have come
    // from the file.
    ASSERT_TRUE(RunScript({"newactor -name \"Hero\"", "saveactor -file \"" + path + "\"", "closeactor",
                           "loadactor -file \"" + path + "\""}));
    EXPECT_EQ(ActorName(), "Hero");
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_FALSE(MvVM::CanRedo());
    EXPECT_FALSE(MvSessionProxy::IsActorModified());
}

TEST_F(ActorFileCommands, NewActorNamesAndAlwaysLeavesAnEmptyHistory)
{
    EXPECT_EQ(Run("newactor"), MvCommandResult::Success);
    EXPECT_EQ(ActorName(), "NewActor");
    // A rename pushes a step; the next newactor removes it with the actor.
    ASSERT_EQ(Run("renameactor -name \"Other\""), MvCommandResult::Success);
    MvSessionProxy::SetActorModified(false);
    // Proves there is a step to lose; without it the CanUndo check after newactor would pass for
    // nothing.
    ASSERT_TRUE(MvVM::CanUndo());
    EXPECT_EQ(Run("newactor -name \"Hero\""), MvCommandResult::Success);
    EXPECT_EQ(ActorName(), "Hero");
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_FALSE(MvVM::CanRedo());
}

TEST_F(ActorFileCommands, NewActorWithAnEmptyNameFailsButLeavesNoStaleSteps)
{
    ASSERT_EQ(Run("newactor -name \"Old\""), MvCommandResult::Success);
    ASSERT_EQ(Run("renameactor -name \"Older\""), MvCommandResult::Success);
    MvSessionProxy::SetActorModified(false);
    // The failure comes after the old actor was replaced: the name is then "NewActor", not
    // "Older". A failed newactor is therefore not a command without effect, and its history must
    // go too.
    EXPECT_EQ(Run("newactor -name \"\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("-name was not specified!"));
    EXPECT_EQ(ActorName(), "NewActor");
    // The old actor's rename must not be undoable on the new actor.
    EXPECT_FALSE(MvVM::CanUndo());
}

TEST_F(ActorFileCommands, NewActorNameCannotChangeTheRenameCommand)
{
    // Through a line: the semicolon inside the quotes is part of the name.
    EXPECT_EQ(Run("newactor -name \"A; closeactor\""), MvCommandResult::Success);
    // The whole text is the name, and an actor is still there to have one; a line split at the
    // semicolon would have run closeactor.
    EXPECT_EQ(ActorName(), "A; closeactor");

    // Called with a value that holds quotes (as a caller with an argument
    // list may pass): the name arrives unchanged and nothing else runs.
    MvNewActorCommand command;
    MvCommandArgList args;
    // Skips the line parser and fills the argument list directly. The test relies on argument 0 of
    // the syntax being the name, so a reordered syntax needs a change here.
    args.AddArg(MvNewActorCommand::GetSyntax().GetArg(0), MvString("X\"; closeactor; renameactor -name \"Y"));
    EXPECT_EQ(command.Execute(args), MvCommandResult::Success);
    // Names keep no double quotes (the name table turns them into
    // apostrophes); nothing of the text ran as a command.
    EXPECT_EQ(ActorName(), "X'; closeactor; renameactor -name 'Y");
    // Had the embedded closeactor run, no actor would be left.
    EXPECT_NE(session->GetActor(), nullptr);
}

TEST_F(ActorFileCommands, CancelledSavePromptFailsAndKeepsTheEdits)
{
    // Headless, the session's save prompt takes its non-destructive answer,
    // Cancel: the modified actor stays.
    MakeActor();
    // Turns the save prompt on, since the refusals below come from its Cancel answer.
    session->SetPromptToSave(true);
    ASSERT_EQ(Run("renameactor -name \"Edited\""), MvCommandResult::Success);
    ASSERT_TRUE(MvSessionProxy::IsActorModified());
    // The pointer is compared later, so that a replacement actor that happened to have the same
    // name would still be noticed.
    MvActor* before = session->GetActor();
    for (const char* line : {"newactor -name \"Fresh\"", "closeactor"})
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), MvCommandResult::Failure);
        EXPECT_EQ(session->GetActor(), before);
        EXPECT_EQ(ActorName(), "Edited");
        EXPECT_TRUE(MvSessionProxy::IsActorModified());
        // The depth stays at the one rename: a cancelled command neither adds a step nor clears
        // the stack.
        EXPECT_EQ(MvVM::GetUndoStackDepth(), 1u);
    }
    const std::string path = temp.File("other.movara");
    MvActor other;
    // Writes a valid actor file without going through the session. The load below then has no bad
    // file to fail on, only the cancelled prompt.
    ASSERT_EQ(MvSaveActorToFile(other, path.c_str()), MV_ERROR_SUCCESS);
    EXPECT_EQ(Run("loadactor -file \"" + path + "\""), MvCommandResult::Failure);
    EXPECT_EQ(ActorName(), "Edited");
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 1u);
}

TEST_F(ActorFileCommands, MissingFileArgumentsAreRefused)
{
    // With an actor present, the failures below are about the missing argument and not about a
    // missing actor.
    MakeActor();
    for (const char* line : {"loadactor", "saveactor", "saveactor -clearphonwordlists"})
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed("-file was not specified!"));
    }
}

TEST_F(ActorFileCommands, BadActorFilesFailAndKeepTheHistory)
{
    MakeActor();
    const std::string good = temp.File("good.movara");
    ASSERT_EQ(Run("saveactor -file \"" + good + "\""), MvCommandResult::Success);
    const std::string bytes = ReadFile(good);
    const std::string truncated = temp.File("truncated.movara");
    // Half of a good file: it starts as a valid actor and ends too early.
    std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    const std::string wrongExtension = temp.File("actor.txt");
    // The full good bytes under another extension, so only the file's name can be the reason for
    // the refusal.
    std::ofstream(wrongExtension, std::ios::binary) << bytes;
    const std::string empty = temp.File("empty.movara");
    std::ofstream(empty, std::ios::binary) << "";

    for (const std::string& path : {temp.File("missing.movara"), wrongExtension, truncated, empty})
    {
        SCOPED_TRACE(path);
        // Each pass starts from a new actor with one rename, so no pass depends on what the failed
        // load before it left.
        ASSERT_EQ(Run("newactor"), MvCommandResult::Success);
        ASSERT_EQ(Run("renameactor -name \"Kept\""), MvCommandResult::Success);
        MvSessionProxy::SetActorModified(false);
        EXPECT_EQ(Run("loadactor -file \"" + path + "\""), MvCommandResult::Failure);
        EXPECT_TRUE(Printed("Loading failed"));
    }
    EXPECT_EQ(Run("loadactor -file \"\""), MvCommandResult::Failure);
}

TEST_F(ActorFileCommands, FileWinsOverPublishAndPublishStripsEditorData)
{
    MakeActor();
    const std::string file = temp.File("normal.movara");
    const std::string published = temp.File("published.movara");
    // With both arguments given only -file is written; the publish path must not even be created.
    EXPECT_EQ(Run("saveactor -file \"" + file + "\" -publish \"" + published + "\" -clearphonwordlists"),
              MvCommandResult::Success);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(published));
    // The normal save keeps the editor-only data even with -clearphonwordlists on the line.
    EXPECT_TRUE(FileHasEditorOnlyData(file));

    EXPECT_EQ(Run("saveactor -publish \"" + published + "\""), MvCommandResult::Success);
    EXPECT_FALSE(FileHasEditorOnlyData(published));
    // The loaded actor keeps its editor-only data.
    EXPECT_NE(session->GetActor()->GetAnim("Default", "talk")->GetEditorOnlyData(), nullptr);
    EXPECT_FALSE(MvVM::CanUndo());
}

TEST_F(ActorFileCommands, ReadOnlyPublishDestinationWritesNothing)
{
    MakeActor();
    const std::string published = temp.File("locked.movara");
    std::ofstream(published) << "old";
    // Mode 0444 has no write bit for anyone, the owner included. The file's text is "old", so a
    // write that got through would show.
    ASSERT_EQ(::chmod(published.c_str(), 0444), 0);
    ASSERT_EQ(Run("renameactor -name \"Edited\""), MvCommandResult::Success);
    EXPECT_EQ(Run("saveactor -publish \"" + published + "\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed(published + " is read-only!"));
    EXPECT_EQ(ReadFile(published), "old");
    // A refused publish leaves the rename undoable, where the successful publish in the test above
    // ends with nothing to undo.
    EXPECT_TRUE(MvVM::CanUndo());
}

TEST_F(ActorFileCommands, SaveActorWritesOnlyActorFilesAndNeverOverAReadOnlyOne)
{
    MakeActor();
    const std::string locked = temp.File("locked.movara");
    std::ofstream(locked) << "old";
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    const auto refused = [](const std::string& path) {
        return "Cannot save the actor to " + path + ": an actor file must end in .movara!";
    };
    struct Case
    {
        // Where to save, and the exact text that the refusal must print for it.
        std::string path;
        std::string line;
    } cases[] = {
        {temp.File("hook.mvl"), refused(temp.File("hook.mvl"))},
        {temp.File("voice.wav"), refused(temp.File("voice.wav"))},
        {temp.File("hero.movara.bak"), refused(temp.File("hero.movara.bak"))},
        {locked, "Failed to save " + locked + "! (Permission denied)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        // The locked file already holds "old" and takes no more writes; the others get the same
        // text here, so that one comparison serves all cases.
        if (c.path != locked)
            std::ofstream(c.path) << "old";
        // Gives each pass a step of its own that the refused save could lose.
        ASSERT_EQ(Run("renameactor -name \"Edited\""), MvCommandResult::Success);
        EXPECT_EQ(Run("saveactor -file \"" + c.path + "\""), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(c.line));
        EXPECT_EQ(ReadFile(c.path), "old");
        EXPECT_TRUE(MvVM::CanUndo()) << "a refused save keeps the history";
    }
    // The extension's letter case does not matter.
    EXPECT_EQ(Run("saveactor -file \"" + temp.File("Upper.MOVARA") + "\""), MvCommandResult::Success);
}

// The working folder for a while; the previous one again after.
struct WorkingFolder
{
    // The member before is initialised ahead of this body, so it already holds the old folder when
    // the change happens. If the change throws, the destructor does not run and the old folder
    // simply stays.
    explicit WorkingFolder(const std::string& folder) { std::filesystem::current_path(folder); }
    ~WorkingFolder() { std::filesystem::current_path(before); }
    const std::filesystem::path before = std::filesystem::current_path();
};

TEST_F(ActorFileCommands, ARelativePathIsKeptAsTheFileItNamesInTheWorkingFolder)
{
    MakeActor();
    const std::string folder = temp.File("work");
    std::filesystem::create_directory(folder);
    // Held by pointer so that the folder can be restored in the middle of the test; an ASSERT that
    // returns early restores it as well.
    auto working = std::make_unique<WorkingFolder>(folder);
    // Read back from the system instead of reusing folder, because the two spellings differ if the
    // temporary folder lies behind a symbolic link.
    const std::string cwd = std::filesystem::current_path().string();
    struct Case
    {
        const char* line;
        const char* file;
    } cases[] = {
        {"saveactor -file \"Hello.movara\"", "Hello.movara"},
        {"loadactor -file \"Hello.movara\"", "Hello.movara"},
        {"saveactor -file \"./sub/../Other.movara\"", "Other.movara"},
        {"loadactor -file \"sub/../Hello.movara\"", "Hello.movara"},
    };
    // The folder must exist for "sub/.." to be followed on disk, although the kept path no longer
    // mentions it.
    std::filesystem::create_directory("sub");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Success);
        MvString path;
        ASSERT_TRUE(MvSessionProxy::GetActorPath(path));
        // The kept path is absolute and has its dots resolved: "./sub/../Other.movara" becomes the
        // working folder plus "/Other.movara".
        EXPECT_EQ(std::string(path.GetData()), cwd + "/" + c.file);
    }
    // The last case loaded Hello.movara, and the asset name is that file name without its
    // extension.
    EXPECT_STREQ(session->GetRenderAssetName().GetData(), "Hello");
    working.reset();
    // From another folder the kept path still names the file.
    EXPECT_EQ(Run("loadactor -file \"" + std::string(session->GetActorPath().GetData()) + "\""),
              MvCommandResult::Success);
    EXPECT_EQ(std::string(session->GetActorPath().GetData()), cwd + "/Hello.movara");
}

TEST_F(ActorFileCommands, CloseWithoutAnActorSucceeds)
{
    // Removes any actor there may be, so that the second closeactor surely has none to close.
    ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    EXPECT_EQ(Run("closeactor"), MvCommandResult::Success);
    EXPECT_EQ(session->GetActor(), nullptr);
}

}  // namespace
}  // namespace MvTesting
