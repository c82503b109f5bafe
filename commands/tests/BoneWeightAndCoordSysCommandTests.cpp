/*
 * Runs the boneweight and coordsys commands on a small rig and checks the weights, the transforms,
 * the console messages and what undo and redo do. Two stores of transforms matter: the actor's
 * rest bones, which also carry the weights, and the bones of the pose node P in the face graph.
 * Helpers read both through the session's current actor, so a check after a command sees the live
 * state. Tests that need bones call MakeRig first. It empties the undo stack at its end, so later
 * undo steps and stack depths belong to the test's own commands.
 */
#include <cstring>

#include "commands/tests/CommandsTesting.h"
#include "commands/tests/PreviewSeamTesting.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "session/MvSessionProxyFaceGraphEdits.h"

namespace MvTesting {
namespace {

class BoneCommands : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        MakeActor();
    }
    // Dereferences the session's actor unchecked, so no helper built on this may run after
    // closeactor.
    MvActor& Actor() { return *session->GetActor(); }
    float Weight(const char* name) { return Actor().GetRefBoneWeight(MvName(name)); }
    std::vector<float> Weights()
    {
        std::vector<float> weights;
        for (const MvWeightedTransform& element : Actor().GetMasterBoneList().GetBasePose())
            weights.push_back(element.weight);
        return weights;
    }
    // The bone has to be in the list before its weight is set, because the weight is not part of
    // MvBone and is assigned by looking up the name.
    void AddRest(const char* name, const MvTransform& transform, float weight)
    {
        Actor().AddRefBone(MvBone(MvName(name), transform));
        Actor().GetMasterBoneList().SetRefBoneWeight(MvName(name), weight);
    }
    // Rest bones jaw, lid, brow with weights 0.2, 0.4, 1 and a pose P
    // holding jaw and lid.
    void MakeRig()
    {
        AddRest("jaw", MakeTransform(1.5f, -2, 3, MvQuat(0.6f, 0.8f, 0, 0), 2.0f), 0.2f);
        AddRest("lid", MakeTransform(0.1f, 0.2f, 0.3f, MvQuat(0.5f, 0.5f, 0.5f, 0.5f)), 0.4f);
        AddRest("brow", MakeTransform(0, 4, 0), 1.0f);
        MvBonePoseNode* node = new MvBonePoseNode;
        node->SetName(MvName("P"));
        node->AddBone(MvBone(MvName("jaw"), MakeTransform(-1, 7, 3, MvQuat(0, 0, 0.6f, 0.8f), 3.0f)));
        node->AddBone(MvBone(MvName("lid"), MakeTransform(0.3f, 0.1f, 0.7f, MvQuat(0.6f, 0, 0.8f, 0))));
        ASSERT_TRUE(MvSessionProxy::AddFaceGraphNode(node));
        MvSessionProxy::CompileFaceGraph();
        MvVM::FlushUndoRedo();
    }
    // Every bone transform of the rest pose and of P, as bytes.
    std::string TransformBytes()
    {
        // Comparing bytes is stricter than comparing floats: 0 and -0 are equal as floats but
        // differ here. Ten floats a transform make 40 bytes, so the rig's three rest bones and two
        // pose bones give 200. Weights are left out and need their own check.
        std::string bytes;
        auto add = [&bytes](const MvTransform& t) {
            const float values[10] = {t.position.x, t.position.y, t.position.z, t.rotation.w, t.rotation.x,
                                      t.rotation.y, t.rotation.z, t.scale.x,    t.scale.y,    t.scale.z};
            bytes.append(reinterpret_cast<const char*>(values), sizeof(values));
        };
        for (uint32_t i = 0; i < Actor().GetNumRefBones(); ++i)
            add(Actor().GetRefBone(i).GetTransform());
        // Needs MakeRig to have run, since the node found is cast and used without a check.
        auto* pose = static_cast<MvBonePoseNode*>(Actor().GetFaceGraph().FindNode(MvName("P")));
        for (uint32_t i = 0; i < pose->GetNumBones(); ++i)
            add(pose->GetBone(i).GetTransform());
        return bytes;
    }
    // Returns a copy, so the value outlives later commands and undo. The name must belong to a
    // rest bone, as the index found is used unchecked.
    MvTransform RestOf(const char* name)
    {
        return Actor().GetRefBone(static_cast<uint32_t>(Actor().GetMasterBoneList().FindRefBoneIndex(MvName(name))))
            .GetTransform();
    }
};

TEST_F(BoneCommands, WeightOfAllBonesAndItsUndo)
{
    MakeRig();
    ASSERT_TRUE(RunScript({"boneweight -all -weight 0.5"}));
    EXPECT_EQ(Weights(), std::vector<float>({0.5f, 0.5f, 0.5f}));
    // One undo must bring back three different weights, so a single old value for the whole
    // command would not be enough.
    ASSERT_TRUE(RunScript({"undo"}));
    EXPECT_EQ(Weights(), std::vector<float>({0.2f, 0.4f, 1.0f}));
    ASSERT_TRUE(RunScript({"redo"}));
    EXPECT_EQ(Weights(), std::vector<float>({0.5f, 0.5f, 0.5f}));
}

TEST_F(BoneCommands, WeightOfOneBoneTakesAnyFloat)
{
    MakeRig();
    // -name wins over -all.
    ASSERT_EQ(Run("boneweight -name lid -all -weight -3.5"), MvCommandResult::Success);
    // The value is stored as given, with no clamping to 0..1, and the neighbours keep theirs.
    EXPECT_EQ(Weights(), std::vector<float>({0.2f, -3.5f, 1.0f}));
    ASSERT_EQ(Run("boneweight -n jaw -w 7"), MvCommandResult::Success);
    EXPECT_EQ(Weight("jaw"), 7.0f);
    // One undo for each command: the first returns jaw from 7 to 0.2, the second lid from -3.5 to
    // 0.4.
    Run("undo");
    Run("undo");
    EXPECT_EQ(Weights(), std::vector<float>({0.2f, 0.4f, 1.0f}));
}

TEST_F(BoneCommands, WeightRefusals)
{
    MakeRig();
    EXPECT_EQ(Run("boneweight -name nose -weight 0.5"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("The bone named nose does not exist!"));
    EXPECT_EQ(Run("boneweight"), MvCommandResult::Failure);
    // A bare command reports each missing option and then the summary line.
    for (const char* message : {"-name or -all was not specified!", "-weight was not specified!",
                                "invalid arguments: -name or -all and -weight must be specified!"})
        EXPECT_TRUE(Printed(message)) << message;
    EXPECT_EQ(Run("boneweight -all"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("-weight was not specified!"));
    // Refused commands must leave neither a changed weight nor an undo entry.
    EXPECT_EQ(Weights(), std::vector<float>({0.2f, 0.4f, 1.0f}));
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);

    // No reference bones: success, and nothing to change either way.
    Run("bonepose -removebones \"all\" -restpose");
    // Drops whatever the removal left to undo, so that the undo below cannot bring the bones back.
    MvVM::FlushUndoRedo();
    ASSERT_EQ(Run("boneweight -all -weight 0.5"), MvCommandResult::Success);
    EXPECT_EQ(Run("undo"), MvCommandResult::Success);
}

// Each conversion is its own inverse. It only flips signs or swaps components, which loses no
// precision, so a second run must restore the exact bits and not merely close values.
TEST_F(BoneCommands, CoordSysTwiceGivesBackTheSameBitsAndKeepsWeights)
{
    MakeRig();
    const std::string original = TransformBytes();
    for (const char* package : {"maya", "MAYA", "max", "MAX", "xsi", "XSI"})
    {
        SCOPED_TRACE(package);
        const std::string line = std::string("coordsys -sourcepackage ") + package;
        ASSERT_TRUE(RunScript({line}));
        EXPECT_NE(TransformBytes(), original);
        EXPECT_EQ(Weights(), std::vector<float>({0.2f, 0.4f, 1.0f}));
        ASSERT_TRUE(RunScript({line}));
        EXPECT_EQ(TransformBytes(), original);
        // Undo converts back as well.
        ASSERT_TRUE(RunScript({"undo"}));
        EXPECT_NE(TransformBytes(), original);
        EXPECT_EQ(Weights(), std::vector<float>({0.2f, 0.4f, 1.0f}));
        ASSERT_TRUE(RunScript({"undo"}));
        EXPECT_EQ(TransformBytes(), original);
    }
}

// The maya conversion negates x of the position and the second quaternion component; the max
// conversion swaps y with z and the last two quaternion components.
TEST_F(BoneCommands, CoordSysMirrorsOrExchangesAndLeavesTheScale)
{
    MakeRig();
    ASSERT_EQ(Run("coordsys -sp maya"), MvCommandResult::Success);
    EXPECT_TRUE(Printed("Converting from Maya coordinate system..."));
    EXPECT_TRUE(Printed("Conversion complete."));
    const MvTransform mirrored = RestOf("jaw");
    EXPECT_EQ(mirrored.position, MvVec3(-1.5f, -2, 3));
    EXPECT_EQ(mirrored.rotation, MvQuat(0.6f, -0.8f, 0, 0));
    EXPECT_EQ(mirrored.scale, MvVec3(2, 2, 2));
    EXPECT_EQ(Actor().GetRefBone(0).GetName(), MvName("jaw"));
    // Back to the unconverted rig; otherwise the max result would be built on the mirrored one.
    Run("undo");

    ASSERT_EQ(Run("coordsys -sp max"), MvCommandResult::Success);
    const MvTransform exchanged = RestOf("jaw");
    EXPECT_EQ(exchanged.position, MvVec3(1.5f, 3, -2));
    // The last two components of this rotation are both 0, so swapping them shows nothing. The jaw
    // of P below, going from (0, 0, 0.6, 0.8) to (0, 0, 0.8, 0.6), is what proves the exchange.
    EXPECT_EQ(exchanged.rotation, MvQuat(0.6f, 0.8f, 0, 0));
    const MvTransform& pose =
        static_cast<MvBonePoseNode*>(Actor().GetFaceGraph().FindNode(MvName("P")))->GetBone(0).GetTransform();
    EXPECT_EQ(pose.position, MvVec3(-1, 3, 7));
    EXPECT_EQ(pose.rotation, MvQuat(0, 0, 0.8f, 0.6f));
    EXPECT_EQ(pose.scale, MvVec3(3, 3, 3));
}

TEST_F(BoneCommands, CoordSysRefusals)
{
    MakeRig();
    const std::string original = TransformBytes();
    // Mixed case is refused, although the all-lower and all-upper spellings are accepted above.
    EXPECT_EQ(Run("coordsys -sourcepackage Maya"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("ERROR: invalid source package (must be maya, max, or xsi)!"));
    EXPECT_EQ(Run("coordsys"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("ERROR: invalid arguments (must specify -sourcepackage)!"));
    // Has to come before closeactor, because TransformBytes reads the open actor.
    EXPECT_EQ(TransformBytes(), original);
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);
    ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    EXPECT_EQ(Run("coordsys -sourcepackage maya"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("ERROR: no actor loaded!"));
}

// MakeRig is left out on purpose: an open actor with no bones is a success, unlike having no actor
// at all.
TEST_F(BoneCommands, CoordSysOnAnActorWithoutBones)
{
    ASSERT_EQ(Run("coordsys -sourcepackage xsi"), MvCommandResult::Success);
    EXPECT_EQ(Actor().GetNumRefBones(), 0u);
}

}  // namespace
}  // namespace MvTesting
