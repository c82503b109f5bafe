/*
 * Drives exportframe with a fake skeleton preview and checks the bone pose node, the morph target
 * nodes and the links it puts into the session's face graph. The fixture makes an actor and
 * registers the preview as the session's forwarder, so a test decides what is exported by editing
 * the preview's bones and morph targets before the run. Several tests then undo and redo the
 * command, which must bring back earlier bones, links and positions without asking the preview
 * again.
 */
#include "commands/MvExportFrameCommand.h"
#include "commands/tests/CommandsTesting.h"
#include "commands/tests/PreviewSeamTesting.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvSessionProxyFaceGraphLinks.h"

namespace MvTesting {
namespace {

class ExportFrameCommands : public CommandsFixture
{
protected:
    // The order matters: Actor() dereferences the session's actor, so MakeActor has to run before
    // the reference bones are added.
    void SetUp() override
    {
        CommandsFixture::SetUp();
        MakeActor();
        session->SetForwarder(&preview);
        Actor().AddRefBone(MvBone(MvName("jaw"), MakeTransform(0, 0, 0)));
        Actor().AddRefBone(MvBone(MvName("lid"), MakeTransform(0, 1, 0)));
        MvSessionProxy::CompileFaceGraph();
        // Both bones differ from their reference pose, jaw in y (0 against -1) and lid in z (0
        // against 0.5), so both belong in an exported pose.
        preview.bones = {{"jaw", MakeTransform(0, -1, 0)}, {"lid", MakeTransform(0, 1, 0.5f)}};
        // blink is at 0 and so counts as inactive; smile and frown are the two that should get
        // nodes and links.
        preview.morphTargets = {{"smile", 0.75f}, {"blink", 0.0f}, {"frown", 1.0f}};
    }
    MvActor& Actor() { return *session->GetActor(); }
    MvFaceGraph& Graph() { return Actor().GetFaceGraph(); }
    MvFaceGraphNode* Node(const char* name) { return Graph().FindNode(MvName(name)); }
    // The cast is unchecked: the node must exist and be a bone pose node.
    MvBonePoseNode* Pose(const char* name) { return static_cast<MvBonePoseNode*>(Node(name)); }
    // Names are joined in the order the node holds them, so comparing with "jaw lid" checks the
    // order too.
    std::string BoneNames(const char* name)
    {
        std::string text;
        for (const MvBone& bone : Pose(name)->GetBones())
            text += (text.empty() ? "" : " ") + std::string(bone.GetNameAsCstr());
        return text;
    }
    // The link from one node into another as "function m b"; "none" when absent.
    std::string LinkText(const char* from, const char* to)
    {
        MvFaceGraphNode* node = Node(to);
        // A link is stored with the node it leads into, so the search goes through the inputs of
        // `to`. A missing node skips the loop and also gives "none".
        for (uint32_t i = 0; node && i < node->GetNumInputLinks(); ++i)
        {
            const MvFaceGraphNodeLink& link = node->GetInputLink(i);
            if (link.GetSourceName() != MvName(from))
                continue;
            std::string text = link.GetLinkFnName().GetAsCstr();
            // std::to_string writes six decimals, which is why a weight of 0.75 is expected as
            // "0.750000".
            for (float p : link.GetFunctionParameters())
                text += " " + std::to_string(p);
            return text;
        }
        return "none";
    }
    // The node's own name and the morph target it controls are separate; the latter is user
    // property 0. That property is copied out, changed and put back with ReplaceUserProperty,
    // since a change to the copy alone would not reach the node.
    MvFaceGraphNode* AddMorphTarget(const char* node, const char* morphTarget)
    {
        MvMorphTargetNode* target = new MvMorphTargetNode;
        target->SetName(MvName(node));
        MvFaceGraphNodeUserProperty property = target->GetUserProperty(0);
        property.SetStringValue(MvString(morphTarget));
        target->ReplaceUserProperty(property);
        EXPECT_TRUE(MvSessionProxy::AddFaceGraphNode(target));
        return target;
    }
    std::string MorphTargetName(const char* node)
    {
        return Node(node) ? Node(node)->GetUserProperty(0).GetStringValue().GetData() : "<none>";
    }

    // Registered by address, so edits made in a test are seen at the next query. It also counts
    // the queries it receives.
    FakeSkeletonPreview preview;
};

TEST_F(ExportFrameCommands, BuildsTheTargetSetupAndUndoTakesItBack)
{
    const uint32_t nodes = Graph().GetNumNodes();
    ASSERT_TRUE(RunScript({"exportframe -name \"S\""}));
    ASSERT_NE(Node("S"), nullptr);
    EXPECT_TRUE(Node("S")->GetClassDesc()->IsExactly(MvBonePoseNode::StaticClass()));
    EXPECT_EQ(BoneNames("S"), "jaw lid");
    for (const char* name : {"smile_morphTarget", "frown_morphTarget"})
    {
        ASSERT_NE(Node(name), nullptr) << name;
        EXPECT_TRUE(Node(name)->GetClassDesc()->IsExactly(MvMorphTargetNode::StaticClass()));
    }
    EXPECT_EQ(MorphTargetName("smile_morphTarget"), "smile");
    // The preview weight becomes the slope and the offset is 0: with S at 1, smile gets 0.75 * 1 +
    // 0 = 0.75, the value the preview showed.
    EXPECT_EQ(LinkText("S", "smile_morphTarget"), "linear 0.750000 0.000000");
    EXPECT_EQ(LinkText("S", "frown_morphTarget"), "linear 1.000000 0.000000");
    EXPECT_EQ(Node("blink_morphTarget"), nullptr);
    // Three more nodes: S, smile_morphTarget and frown_morphTarget.
    EXPECT_EQ(Graph().GetNumNodes(), nodes + 3);

    // Moved by the user, undone, then redone after the preview moved on.
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodePosition(MvName("S"), 40, 60));
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodePosition(MvName("smile_morphTarget"), 5, 6));
    // A single undo removes the whole export, although two nodes were moved after it: the moves
    // are no undo steps of their own.
    ASSERT_TRUE(RunScript({"undo"}));
    EXPECT_EQ(Graph().GetNumNodes(), nodes);
    // With the preview changed, a redo that queried it again would lose the bones and add
    // other_morphTarget. The query counts below must stay at 1 for the same reason.
    preview.bones.clear();
    preview.morphTargets = {{"other", 0.5f}};
    ASSERT_TRUE(RunScript({"redo"}));
    EXPECT_EQ(BoneNames("S"), "jaw lid");
    EXPECT_EQ(LinkText("S", "smile_morphTarget"), "linear 0.750000 0.000000");
    EXPECT_EQ(Node("other_morphTarget"), nullptr);
    EXPECT_EQ(preview.skeletonQueries, 1);
    EXPECT_EQ(preview.morphQueries, 1);
    int32_t x = 0, y = 0;
    // The positions are those set after the export ran, so the undo has to record them before it
    // removes the nodes.
    ASSERT_TRUE(MvSessionProxy::GetFaceGraphNodePosition(MvName("S"), x, y));
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 60);
    ASSERT_TRUE(MvSessionProxy::GetFaceGraphNodePosition(MvName("smile_morphTarget"), x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
}

TEST_F(ExportFrameCommands, ReusesMorphTargetNodesByTheirMorphTargetName)
{
    AddMorphTarget("Grin", "smile");
    ASSERT_EQ(Run("exportframe -name S"), MvCommandResult::Success);
    EXPECT_EQ(LinkText("S", "Grin"), "linear 0.750000 0.000000");
    // Grin already controls smile, so it is linked under its own name and no second node is made
    // for that target.
    EXPECT_EQ(Node("smile_morphTarget"), nullptr);
    EXPECT_EQ(MvExportFrameCommand::FindMorphTargetNode(Graph(), MvString("smile")), Node("Grin"));
    // The morph target's name is matched with its case.
    EXPECT_EQ(MvExportFrameCommand::FindMorphTargetNode(Graph(), MvString("Smile")), nullptr);
    // Undo removes what the command added and leaves Grin, which was there before.
    Run("undo");
    EXPECT_NE(Node("Grin"), nullptr);
    EXPECT_EQ(Node("S"), nullptr);
}

TEST_F(ExportFrameCommands, ExportingOntoAnExistingPoseReplacesItsBonesAndMorphLinks)
{
    AddMorphTarget("Old", "old");
    MvBonePoseNode* setup = new MvBonePoseNode;
    setup->SetName(MvName("S"));
    // This position matches neither the reference pose nor the preview, so the check after undo
    // can't pass by accident. The link values 0.25 and 0.5 below serve the same end.
    setup->AddBone(MvBone(MvName("lid"), MakeTransform(3, 3, 3)));
    ASSERT_TRUE(MvSessionProxy::AddFaceGraphNode(setup));
    MvArray<float> params;
    params.PushBack(0.25f);
    params.PushBack(0.5f);
    ASSERT_TRUE(MvSessionProxy::AddFaceGraphLink(setup, Node("Old"), MvName("linear"), params));
    MvSessionProxy::CompileFaceGraph();

    ASSERT_EQ(Run("exportframe -name S"), MvCommandResult::Success);
    EXPECT_EQ(BoneNames("S"), "jaw lid");
    // The preview has no morph target "old", so the earlier link from S would distort the exported
    // frame and has to go.
    EXPECT_EQ(LinkText("S", "Old"), "none");
    EXPECT_EQ(LinkText("S", "frown_morphTarget"), "linear 1.000000 0.000000");
    Run("undo");
    EXPECT_EQ(BoneNames("S"), "lid");
    EXPECT_EQ(Pose("S")->GetBone(0).GetTransform().position, MvVec3(3, 3, 3));
    EXPECT_EQ(LinkText("S", "Old"), "linear 0.250000 0.500000");
    EXPECT_EQ(Node("frown_morphTarget"), nullptr);
    Run("redo");
    EXPECT_EQ(LinkText("S", "Old"), "none");
    EXPECT_EQ(BoneNames("S"), "jaw lid");
}

TEST_F(ExportFrameCommands, RefusalsChangeNothing)
{
    ASSERT_EQ(Run("graph -addnode -nodetype MvCombinerNode -name C"), MvCommandResult::Success);
    // Holds the name the command would give a new node for frown, but controls another morph
    // target. It therefore can't be reused, and its name is taken.
    AddMorphTarget("frown_morphTarget", "somethingelse");
    // The two nodes above may have left undo entries. With the stack emptied first, a depth of 0
    // after a refusal means that the command pushed nothing.
    MvVM::FlushUndoRedo();
    const uint32_t nodes = Graph().GetNumNodes();
    struct Row
    {
        const char* line;
        const char* message;
    };
    for (const Row& row : {Row{"exportframe", "invalid arguments: -name must be specified"},
                           Row{"exportframe -name C",
                               "Can't export frame: a node named C already exists but is not a bone pose node!"},
                           Row{"exportframe -name S", "Can't create export frame morph target node: a node named "
                                                      "frown_morphTarget already exists!"}})
    {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(Run(row.line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(row.message));
        // In the last row smile comes before frown in the preview, so an equal count also shows
        // that neither S nor a node for smile is left half done.
        EXPECT_EQ(Graph().GetNumNodes(), nodes);
        EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);
    }
}

TEST_F(ExportFrameCommands, AnEmptyPreviewGivesAnEmptySetupAndAWarning)
{
    preview.bones.clear();
    // A morph target at 0 is not active, so it gets no link and doesn't prevent the warning. The
    // command still succeeds and creates S.
    preview.morphTargets = {{"smile", 0.0f}};
    ASSERT_EQ(Run("exportframe -name S"), MvCommandResult::Success);
    EXPECT_TRUE(Printed("The target setup named S will have no effect because it contains no bones and no active "
                        "morph targets!"));
    EXPECT_EQ(Pose("S")->GetNumBones(), 0u);
    EXPECT_EQ(Node("S")->GetNumOutputNodes(), 0u);
}

}  // namespace
}  // namespace MvTesting
