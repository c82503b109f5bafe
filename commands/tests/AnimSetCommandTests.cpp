#include "commands/tests/CommandsTesting.h"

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

}  // namespace
}  // namespace MvTesting
