/*
 * Exercises the template command, which exports parts of an actor to a file and later syncs them
 * back into an actor that has drifted. Most tests follow the same path: set up state, export,
 * change the actor through the session or its managers, sync, then check what came from the
 * template and what the actor kept. The parts follow different rules: the phoneme mapping is
 * replaced, while the face graph, node groups, cameras and colours are merged by name. A
 * successful export or sync empties the undo stack, and a failed sync leaves it alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "commands/tests/CommandTesting.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/MvLoadSave.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvSessionProxyNodeGroups.h"

namespace MvTesting {
namespace {

class TemplateCommandTest : public CommandFixture
{
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        MakeActor();
        // Export and sync in one test share this path, so a sync reads what the last export wrote.
        file = TempPath("face.mvt");
    }
    MvFaceGraph& Graph() { return session->GetActor()->GetFaceGraph(); }
    // Gives null for a name that is not in the graph, which the tests use to see whether a node is
    // present. It is looked up anew each time because a sync may change the graph.
    MvFaceGraphNode* Node(const char* name) { return Graph().FindNode(MvName(name)); }
    MvPhonemeMap& Map() { return *session->GetPhonemeMap(); }
    bool Template(const std::string& flags) { return Run("template " + flags + " -file \"" + file + "\""); }
    // An undoable step, so that a flush shows.
    void PushUndoStep()
    {
        ASSERT_TRUE(Run("nodegroup -create -group Undoable"));
        ASSERT_TRUE(MvVM::CanUndo());
    }
    // "from -> fn" for every input link of the node, in order.
    std::string Inputs(const char* name)
    {
        std::string text;
        const MvFaceGraphNode* node = Node(name);
        // A missing node gives an empty text, the same as a node without links, because the loop
        // condition tests the pointer first.
        for (uint32_t i = 0; node && i < node->GetNumInputLinks(); ++i)
            text += std::string(node->GetInputLink(i).GetSourceName().GetAsCstr()) + "->" +
                    node->GetInputLink(i).GetLinkFnName().GetAsCstr() + " ";
        return text;
    }
    std::pair<int32_t, int32_t> Position(const char* name)
    {
        // The start values make a position that was never written show up as -1, -1.
        int32_t x = -1, y = -1;
        MvSessionProxy::GetFaceGraphNodePosition(MvName(name), x, y);
        return {x, y};
    }
    bool Selected(const char* name) { return MvSessionProxy::IsFaceGraphNodeSelected(MvName(name)); }
    void AddNode(MvFaceGraphNode* node, const char* name)
    {
        node->SetName(name);
        ASSERT_TRUE(Graph().AddNode(node));
    }

    std::string file;
};

TEST_F(TemplateCommandTest, ExportThenSyncMappingRestoresOnlyTheMappingAndFlushesUndo)
{
    Map().SetMappingAmount(PHONEME_AA, "A", 0.75f);
    ASSERT_TRUE(Template("-export"));
    EXPECT_FALSE(MvVM::CanUndo()) << "an export is not undoable";

    Map().SetMappingAmount(PHONEME_AA, "A", 0.0f);
    // The template has no amount for this pair. After the sync it must read 0 again, which shows
    // that the mapping is replaced as a whole and not merged.
    Map().SetMappingAmount(PHONEME_M, "C", 0.5f);
    AddNode(new MvCombinerNode, "Later");
    PushUndoStep();
    ASSERT_TRUE(Template("-sync -mapping"));
    EXPECT_FLOAT_EQ(Map().GetMappingAmount(PHONEME_AA, MvName("A")), 0.75f);
    EXPECT_FLOAT_EQ(Map().GetMappingAmount(PHONEME_M, MvName("C")), 0.0f);
    EXPECT_NE(Node("Later"), nullptr) << "the face graph was not part of the sync";
    // Flushing the undo stack drops the step but not its effect: the group it created is still
    // there.
    EXPECT_NE(MvFaceGraphNodeGroupManager::FindGroup("Undoable"), nullptr);
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_FALSE(MvVM::CanRedo());
    // The rest-pose check runs whatever was synced.
    EXPECT_TRUE(Printed("The actor does not have a valid rest pose."));
    EXPECT_TRUE(MvSessionProxy::IsActorModified());
}

TEST_F(TemplateCommandTest, FaceGraphSyncMergesNodesLinksAndPositions)
{
    // The template: A with the range 0..1 and operation max, B fed by A
    // through "linear", a bone pose P with one bone fed by C, placed nodes.
    Node("A")->SetInputOperation(MvFaceGraphNode::IO_Max);
    auto* pose = new MvBonePoseNode;
    pose->AddBone(MvBone(MvName("jaw"), MvTransform()));
    AddNode(pose, "P");
    // Link takes the receiving node first and the source second, so C feeds P, and Inputs reports
    // it as "C->linear ".
    Graph().Link("P", "C", "linear", MvArray<float>());
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodePosition("A", 10, 20));
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodePosition("P", 30, 40));
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodePosition("C", 50, 60));
    ASSERT_TRUE(Template("-export"));

    // The actor drifts: P goes, A changes, the link A->B changes, and D
    // (unknown to the template) sits between A and B.
    Graph().RemoveNode("P");
    // The export holds a maximum of 1 and the max operation, so both changes here have to be
    // overwritten by the sync.
    Node("A")->SetMax(2.0f);
    Node("A")->SetInputOperation(MvFaceGraphNode::IO_Sum);
    Graph().Unlink("B", "A");
    Graph().Link("B", "A", "negate", MvArray<float>());
    AddNode(new MvCombinerNode, "D");
    Graph().Link("D", "A", "linear", MvArray<float>());
    Graph().Link("B", "D", "linear", MvArray<float>());
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodePosition("A", 5, 5));
    // A node at 0, 0 counts as not placed. C therefore takes the template's position below, while
    // A at 5, 5 keeps its own.
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodePosition("C", 0, 0));
    PushUndoStep();
    // Set in the tests that go on to read the message boxes recorded in host.boxes.
    host.mainWindow = true;

    ASSERT_TRUE(Template("-sync -facegraph"));
    EXPECT_FLOAT_EQ(Node("A")->GetMax(), 1.0f);
    EXPECT_EQ(Node("A")->GetInputOperation(), MvFaceGraphNode::IO_Max);
    EXPECT_TRUE(Node("A")->GetClassDesc()->IsExactly(MvGenericTargetNode::StaticClass()));
    // A feeds B through "negate" before the sync and through "linear" after it. The link from D
    // survives because the template does not know D, and it comes after the template's link.
    EXPECT_EQ(Inputs("B"), "A->linear D->linear ") << "template links replace the actor's between template nodes";
    EXPECT_EQ(Inputs("D"), "A->linear ") << "links touching an actor-only node stay";
    ASSERT_NE(Node("P"), nullptr);
    EXPECT_EQ(static_cast<MvBonePoseNode*>(Node("P"))->GetNumBones(), 0u) << "exported without bones";
    EXPECT_EQ(Inputs("P"), "C->linear ");
    // The five are A, B, C, P and D. The test never compiles the graph after its own changes, so
    // this count shows that the sync did.
    EXPECT_EQ(session->GetActor()->GetCompiledFaceGraph().GetNumNodes(), 5u);

    EXPECT_EQ(Position("A"), std::make_pair(5, 5)) << "a placed actor node keeps its place";
    EXPECT_EQ(Position("C"), std::make_pair(50, 60)) << "an unplaced actor node takes the template's";
    EXPECT_EQ(Position("P"), std::make_pair(30, 40));
    // P was added and placed from the template, so it ends up selected. A kept its own position
    // and does not.
    EXPECT_TRUE(Selected("P"));
    EXPECT_FALSE(Selected("A"));
    EXPECT_TRUE(Printed("Added an empty bone pose node to the face graph (P) from the template."));
    ASSERT_FALSE(host.boxes.empty());
    // Searching backwards from position 0 can only match at the start, so this compares the
    // beginning of the text and leaves the rest open.
    EXPECT_EQ(host.boxes.front().rfind("Warning: Synching to the template resulted in empty bone pose nodes", 0), 0u);
    EXPECT_FALSE(MvVM::CanUndo());

    // Syncs the same file a second time. With the flag even A, which has a place of its own, moves
    // to 10, 20 and becomes selected, while D is unknown to the template and stays unselected.
    ASSERT_TRUE(Template("-sync -facegraph -forcenodepositions"));
    EXPECT_EQ(Position("A"), std::make_pair(10, 20));
    EXPECT_TRUE(Selected("A"));
    EXPECT_TRUE(Selected("C"));
    EXPECT_FALSE(Selected("D"));
}

TEST_F(TemplateCommandTest, PreserveBonesKeepsThePoseAndWarnsOnlyWhenEmpty)
{
    // A rest pose, so that compiling keeps a pose bone that moves the jaw.
    session->GetActor()->AddRefBone(MvBone(MvName("jaw"), MvTransform()));
    MvTransform open;
    // The pose has to differ from the rest pose added above, otherwise compiling would drop the
    // bone and P would be exported empty.
    open.position = MvVec3(0.0f, -1.0f, 0.0f);
    auto* pose = new MvBonePoseNode;
    pose->AddBone(MvBone(MvName("jaw"), open));
    AddNode(pose, "P");
    // This node has no bones to preserve, so it must still draw the warning when P does not.
    AddNode(new MvBonePoseNode, "Empty");
    ASSERT_TRUE(Template("-export -preservebones"));
    Graph().RemoveNode("P");
    Graph().RemoveNode("Empty");

    ASSERT_TRUE(Template("-sync -facegraph -preservebones"));
    ASSERT_NE(Node("P"), nullptr);
    EXPECT_EQ(static_cast<MvBonePoseNode*>(Node("P"))->GetNumBones(), 1u);
    EXPECT_FALSE(Printed("(P) from the template"));
    EXPECT_TRUE(Printed("Added an empty bone pose node to the face graph (Empty) from the template "
                        "(-preservebones was used)."));
}

TEST_F(TemplateCommandTest, GroupsCamerasAndColoursMergeByName)
{
    ASSERT_TRUE(MvSessionProxy::CreateFaceGraphNodeGroup("Mouth", Names({"A"})));
    MvCamera camera;
    camera.SetName("Front");
    camera.SetFov(30.0f);
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(camera, nullptr, true));
    MvColourMap::SetColour("A", MvRgbaColour(255, 0, 0));
    ASSERT_TRUE(Template("-export"));

    // Mouth held A in the template and now holds B and C. The sync must leave A alone in it:
    // members of a group with a known name are replaced, not joined. Eyes is unknown to the
    // template and stays.
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodeGroupNodes("Mouth", Names({"B", "C"})));
    ASSERT_TRUE(MvSessionProxy::CreateFaceGraphNodeGroup("Eyes", Names({"C"})));
    camera.SetFov(60.0f);
    // Front is updated before the same camera object is renamed to Side, so two cameras come from
    // one variable.
    MvCameraManager::Get().UpdateCamera("Front", camera, nullptr);
    camera.SetName("Side");
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(camera, nullptr, true));
    MvColourMap::SetColour("A", MvRgbaColour(0, 0, 255));
    // The template has no colour for B, so its green has to survive while A returns from blue to
    // red.
    MvColourMap::SetColour("B", MvRgbaColour(0, 255, 0));

    ASSERT_TRUE(Template("-sync -nodegroups -cameras -colormap"));
    const MvFaceGraphNodeGroup* mouth = MvFaceGraphNodeGroupManager::FindGroup("Mouth");
    ASSERT_NE(mouth, nullptr);
    EXPECT_EQ(mouth->GetNumNodes(), 1u);
    EXPECT_TRUE(mouth->HasNode("A"));
    EXPECT_NE(MvFaceGraphNodeGroupManager::FindGroup("Eyes"), nullptr);
    EXPECT_FLOAT_EQ(MvCameraManager::Get().FindCamera("Front").GetFov(), 30.0f);
    // FindCamera does not return a pointer that could be tested for null, so the name shows
    // whether Side was found.
    EXPECT_TRUE(MvCameraManager::Get().FindCamera("Side").GetName() == "Side");
    EXPECT_EQ(MvColourMap::GetColour("A").red, 255);
    EXPECT_EQ(MvColourMap::GetColour("B").green, 255);
}

TEST_F(TemplateCommandTest, NoPartFlagSyncsEverythingAndSilenceMappingsWarn)
{
    Map().SetMappingAmount(PHONEME_SIL, "A", 0.5f);
    ASSERT_TRUE(Template("-export"));
    // Damages two separate parts, the mapping and the face graph, so that a sync without part
    // flags has to restore both.
    Map().Clear();
    Graph().RemoveNode("C");
    host.mainWindow = true;

    ASSERT_TRUE(Template("-sync"));
    EXPECT_NE(Node("C"), nullptr);
    EXPECT_FLOAT_EQ(Map().GetMappingAmount(PHONEME_SIL, MvName("A")), 0.5f);
    // The warning does not stop the value from being stored: the 0.5 is synced as it stands and
    // printed with six decimals.
    EXPECT_TRUE(Printed("Found a non-zero mapping to the silence phoneme in the template mapping: target A amount "
                        "0.500000. Please ensure your content does not map any targets to the silence phoneme."));
    EXPECT_TRUE(Printed("Synching to the template resulted in non-zero mappings to the silence phoneme."));
    EXPECT_EQ(host.boxes.back(), "Warning: Synching to the template resulted in non-zero mappings to the silence "
                                 "phoneme. Please check the Logs tab for more details.");
}

TEST_F(TemplateCommandTest, UnreadableFilesAndBadArgumentsChangeNothing)
{
    // An archive of another object (code 15), bytes that are no archive, no file.
    MvFaceGraph other;
    // Writes a bare face graph to the path used for templates: a readable archive, but of the
    // wrong kind of object.
    ASSERT_EQ(MvSaveToFile(other, file.c_str()), MV_ERROR_SUCCESS);
    const std::string junk = TempPath("junk.mvt");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the command opens the file.
    std::ofstream(junk) << "this is not a template";
    PushUndoStep();
    const uint32_t nodes = Graph().GetNumNodes();
    // Built from the engine's own error text, so the check follows that wording. The other two
    // files are only checked for the common beginning.
    const std::string wrongType = std::string("Failed to load template file: ") + MvGetErrorString(15);
    // The elements of the list must share one type, which is why the messages are wrapped in
    // std::string.
    for (const auto& [path, message] : {std::pair{file, wrongType},
                                        std::pair{junk, std::string("Failed to load template file: ")},
                                        std::pair{TempPath("missing.mvt"), std::string("Failed to load template file: ")}})
    {
        EXPECT_FALSE(Run("template -sync -file \"" + path + "\"")) << path;
        EXPECT_TRUE(Printed(message)) << path;
        EXPECT_EQ(Graph().GetNumNodes(), nodes);
        EXPECT_TRUE(MvVM::CanUndo()) << "a failed sync keeps the undo stack";
    }

    EXPECT_FALSE(Run("template -sync"));
    EXPECT_TRUE(Printed("-file must be specified!"));
    EXPECT_FALSE(Run("template -file \"" + file + "\"")) << "neither -export nor -sync";
    EXPECT_FALSE(Run("template -export -file \"/nonexistent-folder/x.mvt\""));
    // Closing the actor comes last because Graph() and Node() go through the session's actor.
    ASSERT_TRUE(session->CloseActor());
    EXPECT_FALSE(Template("-sync"));
    EXPECT_TRUE(Printed("no actor is loaded!"));
}

}  // namespace
}  // namespace MvTesting
