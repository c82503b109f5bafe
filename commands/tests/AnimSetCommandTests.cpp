#include "commands/tests/CommandsTesting.h"
#include "session/MvSessionVMHooks.h"

namespace MvTesting {
namespace {

class AnimSetCommands : public CommandsFixture
{
protected:
    // An animation-set file of group "Extra" holding "wave", and a fresh
    // actor without that group.
    std::string MakeSetFile()
    {
        MakeActor();
        EXPECT_EQ(Run("animgroup -create -group \"Extra\""), MvCommandResult::Success);
        MvAnim anim;
        anim.SetName("wave");
        session->GetActor()->AddAnim("Extra", anim);
        const std::string path = temp.File("extra.animset");
        EXPECT_EQ(Run("animset -export \"Extra\" -to \"" + path + "\""), MvCommandResult::Success);
        EXPECT_EQ(Run("newactor -name \"Other\""), MvCommandResult::Success);
        return path;
    }
};

TEST_F(AnimSetCommands, MountUnmountImportAndExportFlushTheHistory)
{
    const std::string path = MakeSetFile();
    ASSERT_EQ(Run("renameactor -name \"Edited\""), MvCommandResult::Success);
    EXPECT_EQ(Run("animset -mount \"" + path + "\""), MvCommandResult::Success);
    EXPECT_NE(session->GetActor()->GetAnim("Extra", "wave"), nullptr);
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_EQ(Run("animset -unmount \"Extra\""), MvCommandResult::Success);
    EXPECT_EQ(session->GetActor()->FindAnimGroupByName("Extra"), nullptr);
    // A mount of a missing file fails and the import after it is made.
    EXPECT_EQ(Run("animset -mount \"" + temp.File("missing.animset") + "\" -import \"" + path + "\""),
              MvCommandResult::Success);
    EXPECT_NE(session->GetActor()->GetAnim("Extra", "wave"), nullptr);
    EXPECT_EQ(MvGetNumMountedAnimSets(), 0u);
}

TEST_F(AnimSetCommands, DeclinedUnmountFailsAndKeepsTheHistory)
{
    const std::string path = MakeSetFile();
    ASSERT_EQ(Run("animset -mount \"" + path + "\""), MvCommandResult::Success);
    MvAnim anim;
    anim.SetName("added");
    session->GetActor()->AddAnim("Extra", anim);
    ASSERT_EQ(Run("renameactor -name \"Edited\""), MvCommandResult::Success);
    // Headless, the question is answered No.
    EXPECT_EQ(Run("animset -unmount \"Extra\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("User chose not to continue unmounting because the animation set is modified."));
    EXPECT_EQ(MvGetNumMountedAnimSets(), 1u);
    EXPECT_TRUE(MvVM::CanUndo());
}

TEST_F(AnimSetCommands, RefusalsLeaveTheHistoryAlone)
{
    MakeActor();
    ASSERT_EQ(Run("renameactor -name \"Edited\""), MvCommandResult::Success);
    EXPECT_EQ(Run("animset"), MvCommandResult::Failure);
    EXPECT_EQ(Run("animset -mount \"" + temp.File("missing.animset") + "\" -export \"Default\""),
              MvCommandResult::Failure);
    EXPECT_TRUE(Printed("-to must be specified!"));
    EXPECT_EQ(Run("animset -unmount \"NotMounted\""), MvCommandResult::Failure);
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 1u);
}

// The studio's engine hooks, with the session's part: a flushed history
// tells the session first.
class AnimSetSessionHooks : public AnimSetCommands
{
protected:
    void SetUp() override
    {
        AnimSetCommands::SetUp();
        MvVM::SetHooks(new MvSessionVMHooks);
    }
};

// An edit kept only on the undo history is still an unsaved change after a
// line that empties the history (close and quit ask about it); a saved
// actor stays saved.
TEST_F(AnimSetSessionHooks, UnsavedChangesOutliveTheFlushedHistory)
{
    const std::string set = MakeSetFile();
    const std::string saved = temp.File("Other.movara");
    const std::string lines[] = {
        "animset -export \"Default\" -to \"" + temp.File("default.animset") + "\"",
        "animset -mount \"" + set + "\"",
        "flushundo",
    };
    for (const std::string& line : lines)
    {
        ASSERT_EQ(Run("saveactor -file \"" + saved + "\""), MvCommandResult::Success);
        MvUnmountAllAnimSets();
        ASSERT_FALSE(session->IsModified()) << line;
        ASSERT_EQ(Run("map -set -phoneme \"AA\" -track \"open\" -value 0.5"), MvCommandResult::Success);
        ASSERT_TRUE(session->IsModified()) << line;
        ASSERT_EQ(Run(line), MvCommandResult::Success) << line;
        EXPECT_FALSE(MvVM::CanUndo()) << line;
        EXPECT_TRUE(session->IsModified()) << line;
    }
    ASSERT_EQ(Run("saveactor -file \"" + saved + "\""), MvCommandResult::Success);
    ASSERT_EQ(Run("animset -export \"Default\" -to \"" + temp.File("default.animset") + "\""),
              MvCommandResult::Success);
    EXPECT_FALSE(session->IsModified());
}

}  // namespace
}  // namespace MvTesting
