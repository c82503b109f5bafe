/*
 * Runs the renameactor, rename and setname commands as console lines, then reads back the actor,
 * the messages and the undo stack. Renaming the actor or a face graph node can be undone, while
 * rename changes a name wherever it is held and empties the undo history. The refusal tests
 * therefore check the depth of the stack as well as the names. The last part gives the session a
 * recording host, to see that node renames are passed on to the workspace.
 */
#include "commands/tests/CommandsTesting.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"

namespace MvTesting {
namespace {

using RenameCommands = CommandsFixture;

TEST_F(RenameCommands, RenameActorUndoRedo)
{
    MakeActor();
    ASSERT_EQ(Run("renameactor -name \"Hero\""), MvCommandResult::Success);
    EXPECT_EQ(ActorName(), "Hero");
    // One command leaves exactly one undo step. MakeActor itself leaves none, as the next test
    // shows with its depth of 0.
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 1u);
    Run("undo");
    EXPECT_EQ(ActorName(), "Tester");
    Run("redo");
    EXPECT_EQ(ActorName(), "Hero");
}

// The same name is accepted as a success without an undo step, unlike rename, which fails when
// -name equals -to.
TEST_F(RenameCommands, RenameActorToItsOwnNamePushesNothing)
{
    MakeActor();
    EXPECT_EQ(Run("renameactor -name \"Tester\""), MvCommandResult::Success);
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);
}

TEST_F(RenameCommands, RenameActorRefusals)
{
    // A missing -name and an empty one are refused alike, with the same message.
    for (const char* line : {"renameactor", "renameactor -name \"\""})
    {
        SCOPED_TRACE(line);
        MakeActor();
        EXPECT_EQ(Run(line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed("-name was not specified!"));
        EXPECT_EQ(ActorName(), "Tester");
    }
    ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    // No actor: Failure without a message of the command's own.
    EXPECT_EQ(Run("renameactor -name \"X\""), MvCommandResult::Failure);
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);
}

TEST_F(RenameCommands, RenameChangesEveryHolderOfTheNameAndFlushes)
{
    MakeActor();
    MvActor& actor = *session->GetActor();
    // The node takes the same name as the animation talk, so that one name has two holders of
    // different kinds and both must follow the rename.
    auto* node = new MvGenericTargetNode;
    node->SetName("talk");
    actor.GetFaceGraph().AddNode(node);
    // Leaves a step on the undo stack. Without it the CanUndo check below would pass on a stack
    // that had been empty all along.
    ASSERT_EQ(Run("renameactor -name \"Hero\""), MvCommandResult::Success);

    ASSERT_EQ(Run("rename -name \"talk\" -to \"speak\""), MvCommandResult::Success);
    EXPECT_NE(actor.GetAnim("Default", "speak"), nullptr);
    EXPECT_EQ(actor.GetAnim("Default", "talk"), nullptr);
    EXPECT_NE(actor.GetFaceGraph().FindNode("speak"), nullptr);
    EXPECT_NE(actor.GetAnim("Default", "blink"), nullptr);
    // Still two animations: talk was renamed in place, not copied under the new name.
    EXPECT_EQ(actor.GetAnimGroup(0).GetNumAnims(), 2u);
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_TRUE(MvSessionProxy::IsActorModified());
}

TEST_F(RenameCommands, RenameRefusalsLeaveEveryNameAlone)
{
    MakeActor();
    struct Case
    {
        const char* line;
        const char* message;
    };
    const char* const refused =
        "The requested name already exists in the name table or the operation was refused (e.g. trying to rename a "
        "class name or link function name).";
    // The first five rows fail on their arguments, the others with one shared message. "talk" to
    // "blink" is refused because the other animation already has that name.
    const Case cases[] = {
        {"rename -to \"x\"", "-name was not specified!"},
        {"rename -name \"\" -to \"x\"", "-name was not specified!"},
        {"rename -name \"talk\"", "-to was not specified!"},
        {"rename -name \"talk\" -to \"talk\"", "-name is the same as -to!"},
        {"rename -name \"NoSuchNameAnywhere\" -to \"x\"", "name does not exist!"},
        {"rename -name \"talk\" -to \"blink\"", refused},
        {"rename -name \"Default\" -to \"Standard\"", refused},
        {"rename -name \"NewActor\" -to \"OldActor\"", refused},
        {"rename -name \"linear\" -to \"straight\"", refused},
        {"rename -name \"MvActor\" -to \"MvPerson\"", refused},
    };
    // Puts one step on the undo stack, so that the depth of 1 after each row shows that a refused
    // rename does not flush it as a successful one does.
    ASSERT_EQ(Run("renameactor -name \"Hero\""), MvCommandResult::Success);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(c.message));
        MvActor& actor = *session->GetActor();
        EXPECT_NE(actor.GetAnim("Default", "talk"), nullptr);
        EXPECT_NE(actor.GetAnim("Default", "blink"), nullptr);
        EXPECT_EQ(actor.GetAnimGroup(0).GetNumAnims(), 2u);
        EXPECT_EQ(MvVM::GetUndoStackDepth(), 1u);
    }
}

TEST_F(RenameCommands, SetNameRenamesAFaceGraphNodeWithUndo)
{
    MakeActor();
    MvFaceGraph& graph = session->GetActor()->GetFaceGraph();
    // Jaw is the node to rename; Lip is there to be the name already taken in the last row of the
    // table.
    for (const char* name : {"Jaw", "Lip"})
    {
        auto* node = new MvGenericTargetNode;
        node->SetName(name);
        graph.AddNode(node);
    }
    ASSERT_EQ(Run("setname -facegraphnode -old \"Jaw\" -new \"Chin\""), MvCommandResult::Success);
    EXPECT_NE(graph.FindNode("Chin"), nullptr);
    EXPECT_EQ(graph.FindNode("Jaw"), nullptr);
    Run("undo");
    EXPECT_NE(graph.FindNode("Jaw"), nullptr);
    EXPECT_EQ(graph.FindNode("Chin"), nullptr);

    struct Case
    {
        const char* line;
        const char* message;
    };
    // -fg is accepted as a short form of -facegraphnode, and an empty -new counts as not given.
    // The path must have exactly the length its kind needs: one element for -anim, so
    // "Default|talk" is too long, and two for -animcurve, so "Default" is too short.
    const Case cases[] = {
        {"setname -facegraphnode -anim -old \"Jaw\" -new \"X\"", "Multiple operations were specified!"},
        {"setname -old \"Jaw\" -new \"X\"",
         "No operations were specified. Specify one of [-facegraphnode, -animgroup, -anim, -animcurve]"},
        {"setname -fg -new \"X\"", "The current name (-old) was not specified."},
        {"setname -fg -old \"Jaw\" -new \"\"", "The new name (-new) was not specified."},
        {"setname -anim -old \"a\" -new \"b\"", "The path (-path) was not specified."},
        {"setname -anim -old \"a\" -new \"b\" -path \"Default|talk\"",
         "Incorrect path length. Should be -path \"animGroup\""},
        {"setname -animcurve -old \"a\" -new \"b\" -path \"Default\"",
         "Incorrect path length. Should be -path \"animGroup|anim\""},
        {"setname -fg -old \"Jaw\" -new \"Lip\"", "A node of that name already exists in the face graph."},
    };
    // Taken after the rename and undo above, so the later check compares with the state just
    // before the refusals and not with a fixed number.
    const uint32_t depth = MvVM::GetUndoStackDepth();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(c.message));
    }
    // A one-element path passes the checks, then the kind is not carried out.
    EXPECT_EQ(Run("setname -anim -old \"talk\" -new \"b\" -path \"Default\""), MvCommandResult::Failure);
    EXPECT_EQ(MvVM::GetUndoStackDepth(), depth);
    EXPECT_NE(graph.FindNode("Jaw"), nullptr);
}

}  // namespace
}  // namespace MvTesting

namespace MvTesting {
namespace {

// Records the node renames the workspace sliders are told about.
class WorkspaceHost : public MvSessionHost
{
public:
    // Stores each call as "old>new", which keeps the direction of a rename visible when it is
    // undone.
    void ChangeWorkspaceNodeName(const MvString& oldName, const MvString& newName) override
    {
        renames.push_back(std::string(oldName.GetData()) + ">" + newName.GetData());
    }
    std::vector<std::string> renames;
};

class WorkspaceRenames : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        // The host goes in through the session's constructor, so the base's session is replaced.
        // MakeActor comes after SetSession, so that the actor is made in the new session.
        delete session;
        session = new MvStudioSession(&host);
        session->SetPromptToSave(false);
        MvSessionProxy::SetSession(session);
        MakeActor();
        auto* node = new MvGenericTargetNode;
        node->SetName("Jaw");
        session->GetActor()->GetFaceGraph().AddNode(node);
    }
    WorkspaceHost host;
};

TEST_F(WorkspaceRenames, NodeRenamesReachTheWorkspaceSliders)
{
    ASSERT_EQ(Run("setname -facegraphnode -old \"Jaw\" -new \"Chin\""), MvCommandResult::Success);
    // Undo has to report the rename in reverse, or the sliders would keep the name Chin. It also
    // brings back Jaw, which the next line needs.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    ASSERT_EQ(Run("rename -name \"Jaw\" -to \"Mandible\""), MvCommandResult::Success);
    // The list is exact: setname, its undo and rename each report once, in the order they ran.
    EXPECT_EQ(host.renames, (std::vector<std::string>{"Jaw>Chin", "Chin>Jaw", "Jaw>Mandible"}));
    // A refused rename tells the sliders nothing.
    EXPECT_EQ(Run("setname -facegraphnode -old \"Missing\" -new \"X\""), MvCommandResult::Failure);
    EXPECT_EQ(host.renames.size(), 3u);
}

}  // namespace
}  // namespace MvTesting
