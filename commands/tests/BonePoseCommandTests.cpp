/*
 * Runs bonepose lines against small hand-made rigs and checks bone names and order, transforms,
 * weights, messages and undo depth. BonePoseCommands installs a fake skeleton preview, which
 * supplies the current frame, and MakeRig builds the usual rest pose, poses A and B and combiner C
 * with an empty history. Moved computes the transforms expected from the pose sums, and ExpectSame
 * or ExpectNear compares them with the nodes. BonePoseTransfer writes whole actor files, runs
 * -transfer on them and then reloads them or compares their bytes.
 */
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "commands/tests/CommandsTesting.h"
#include "commands/tests/PreviewSeamTesting.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "session/MvSessionProxyFaceGraphEdits.h"

namespace MvTesting {
namespace {

using Bones = std::vector<MvBone>;

MvBone Bone(const char* name, const MvTransform& transform) { return MvBone(MvName(name), transform); }

// Keeps the array's order, so "a b" and "b a" differ and a check on the text is also a check on
// the order. No bones gives an empty string.
std::string Names(const MvArray<MvBone>& bones)
{
    std::string text;
    for (const MvBone& bone : bones)
        text += (text.empty() ? "" : " ") + std::string(bone.GetNameAsCstr());
    return text;
}

// The result points into the array passed in, so it is good only while that array lives. A missing
// name gives null.
const MvBone* Find(const MvArray<MvBone>& bones, const char* name)
{
    const int32_t index = MvFindBone(bones, MvName(name));
    return index < 0 ? nullptr : &bones[static_cast<uint32_t>(index)];
}

// Exact comparison, for transforms that are copied or come from the same arithmetic as the
// expected value.
void ExpectSame(const MvTransform& actual, const MvTransform& expected)
{
    EXPECT_EQ(actual.position, expected.position);
    EXPECT_EQ(actual.rotation, expected.rotation);
    EXPECT_EQ(actual.scale, expected.scale);
}

// For results that pass through extra arithmetic or a file, where rounding may differ. Each
// component may be off by 1e-5.
void ExpectNear(const MvTransform& actual, const MvTransform& expected)
{
    // Both arrays list position, then rotation with w first, then scale, so the index in a failure
    // message can be read back: component 3 is rotation.w and component 7 is scale.x.
    const float a[10] = {actual.position.x, actual.position.y, actual.position.z, actual.rotation.w,
                         actual.rotation.x, actual.rotation.y, actual.rotation.z, actual.scale.x,
                         actual.scale.y,    actual.scale.z};
    const float e[10] = {expected.position.x, expected.position.y, expected.position.z, expected.rotation.w,
                         expected.rotation.x, expected.rotation.y, expected.rotation.z, expected.scale.x,
                         expected.scale.y,    expected.scale.z};
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(a[i], e[i], 1e-5f) << "component " << i;
}

// to + (pose - from), to * (conj(from) * pose): the step both pose sums take.
MvTransform Moved(const MvTransform& from, const MvTransform& pose, const MvTransform& to)
{
    // With from (1,2,3), pose (2,2,3) and to (1,4,3) the position is (2,4,3). The conjugate is the
    // inverse only for unit quaternions, and the order of the products matters. Swapping the
    // arguments turns the sum into the difference that -subtract is checked against.
    return MvTransform(to.position + (pose.position - from.position),
                       to.rotation * (from.rotation.Conjugate() * pose.rotation),
                       to.scale + (pose.scale - from.scale));
}

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Both have length 1, since 0.36 + 0.64 = 1, with w given first. Their axes differ, so multiplying
// them in the wrong order gives another rotation and the tests notice.
const MvQuat kTurnX(0.6f, 0.8f, 0.0f, 0.0f);
const MvQuat kTurnZ(0.0f, 0.0f, 0.6f, 0.8f);

class BonePoseCommands : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        MakeActor();
        // The preview is a member of the fixture, so it is still there after the test body has
        // ended. It starts with no bones, which the empty-frame test relies on.
        session->SetForwarder(&preview);
    }

    MvActor& Actor() { return *session->GetActor(); }
    MvFaceGraph& Graph() { return Actor().GetFaceGraph(); }
    // Changes the actor directly, so no undo entry is made. The weight is set by name and
    // therefore after the bone exists.
    void AddRest(const char* name, const MvTransform& transform, float weight = 1.0f)
    {
        Actor().AddRefBone(Bone(name, transform));
        Actor().GetMasterBoneList().SetRefBoneWeight(MvName(name), weight);
    }
    void AddPose(const char* name, const Bones& bones)
    {
        MvBonePoseNode* node = new MvBonePoseNode;
        node->SetName(MvName(name));
        for (const MvBone& bone : bones)
            node->AddBone(bone);
        // The node goes to the session as a raw pointer and this helper does not delete it. Being
        // an ASSERT, a refusal ends the helper before the compile.
        ASSERT_TRUE(MvSessionProxy::AddFaceGraphNode(node));
        // Compiling drops a pose bone that equals its rest bone, so a pose set up here should
        // differ from the rest pose in every bone a test means to keep.
        MvSessionProxy::CompileFaceGraph();
    }
    void AddCombiner(const char* name)
    {
        // This runs a real command and so leaves an undo entry, unlike the other two helpers.
        ASSERT_EQ(Run(std::string("graph -addnode -nodetype MvCombinerNode -name ") + name),
                  MvCommandResult::Success);
    }
    // Null stands both for a missing node and for a node of another class. The class is checked
    // before the cast because FindNode returns the base type.
    MvBonePoseNode* Pose(const char* name)
    {
        MvFaceGraphNode* node = Graph().FindNode(MvName(name));
        return node && node->GetClassDesc()->IsExactly(MvBonePoseNode::StaticClass())
                   ? static_cast<MvBonePoseNode*>(node)
                   : nullptr;
    }
    std::string PoseNames(const char* name)
    {
        MvBonePoseNode* node = Pose(name);
        return node ? Names(node->GetBones()) : "<none>";
    }
    MvArray<MvBone> Rest() { return Actor().GetMasterBoneList().GetRefBones(); }
    float Weight(const char* name) { return Actor().GetRefBoneWeight(MvName(name)); }
    // Rest() returns a temporary array that lasts to the end of this expression, long enough to
    // copy the transform out. The bone must exist, as the pointer is not checked.
    MvTransform RestOf(const char* name) { return Find(Rest(), name)->GetTransform(); }

    // Rest bones a, b, c; pose A holds a, pose B holds a and b, C is a combiner.
    void MakeRig()
    {
        // Every pose bone below differs from its rest bone: a moves by 1 in x in A and by 2 in y
        // in B, and b moves by 2 in z in B. No pose holds c, which makes it the bone that pruning
        // takes.
        AddRest("a", MakeTransform(1, 2, 3, kTurnX));
        AddRest("b", MakeTransform(0, 1, 0));
        AddRest("c", MakeTransform(0, 0, 5, kTurnZ));
        AddPose("A", {Bone("a", MakeTransform(2, 2, 3, kTurnZ))});
        AddPose("B", {Bone("a", MakeTransform(1, 4, 3)), Bone("b", MakeTransform(0, 1, 2, kTurnX))});
        AddCombiner("C");
        // Drops the entry left by adding the combiner, so tests can count undo steps from zero.
        MvVM::FlushUndoRedo();
    }

    FakeSkeletonPreview preview;
};

TEST_F(BonePoseCommands, AddBoneToTheRestPoseNormalisesItsRotation)
{
    struct Row
    {
        const char* rotation;
        MvQuat expected;
    };
    // 2|0|0|0 has length 2 and becomes the identity; 0|0|3|4 has length 5 and becomes 0, 0, 0.6,
    // 0.8. 1e39 is beyond the largest float, about 3.4e38, so like nan it gives no usable length.
    const Row rows[] = {
        {"2|0|0|0", MvQuat(1, 0, 0, 0)},
        {"0|0|3|4", MvQuat(0, 0, 0.6f, 0.8f)},
        // No direction to keep: the identity, not NaNs.
        {"0|0|0|0", MvQuat(1, 0, 0, 0)},
        {"1e39|0|0|0", MvQuat(1, 0, 0, 0)},
        {"nan|0|0|0", MvQuat(1, 0, 0, 0)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.rotation);
        // The eleven fields are the name, three for position, four for rotation with w first, and
        // three for scale.
        ASSERT_TRUE(RunScript({std::string("bonepose -addbone \"jaw|0.5|0|0|") + row.rotation +
                               "|1|1|1\" -restpose"}));
        ASSERT_EQ(Actor().GetNumRefBones(), 1u);
        const MvTransform jaw = RestOf("jaw");
        EXPECT_EQ(jaw.rotation, row.expected);
        EXPECT_EQ(jaw.position, MvVec3(0.5f, 0, 0));
        EXPECT_EQ(jaw.scale, MvVec3(1, 1, 1));
        EXPECT_EQ(Weight("jaw"), 1.0f);
        // Needed before the next row, which adds a bone of the same name. A second jaw would be
        // refused, as the two lines after the loop show.
        ASSERT_TRUE(RunScript({"undo"}));
        EXPECT_EQ(Actor().GetNumRefBones(), 0u);
    }
    EXPECT_EQ(Run("bonepose -addbone \"jaw|0|0|0|1|0|0|0|1|1|1\" -restpose"), MvCommandResult::Success);
    EXPECT_EQ(Run("bonepose -addbone \"jaw|0|0|0|1|0|0|0|1|1|1\" -restpose"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("-addbone bone jaw already exists in the rest pose!"));
}

TEST_F(BonePoseCommands, AddBoneToAPoseNeedsARestBoneAndNoBoneOfThatName)
{
    MakeRig();
    // c is in the rest pose but not in A, so it can be added. Below, x fails for want of a rest
    // bone and a because A already has it.
    ASSERT_EQ(Run("bonepose -addbone \"c|0|0|1|1|0|0|0|1|1|1\" -name A"), MvCommandResult::Success);
    EXPECT_EQ(PoseNames("A"), "a c");
    EXPECT_EQ(Run("bonepose -addbone \"x|0|0|1|1|0|0|0|1|1|1\" -name A"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("-addbone bone x is not in the rest pose!"));
    EXPECT_EQ(Run("bonepose -addbone \"a|0|0|1|1|0|0|0|1|1|1\" -name A"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("-addbone bone a already exists in the bone pose node A!"));
    // One undo takes c out again, so the two refused lines after it added nothing to the history.
    Run("undo");
    EXPECT_EQ(PoseNames("A"), "a");
}

TEST_F(BonePoseCommands, BadInputFailsWithItsMessageAndChangesNothing)
{
    MakeRig();
    struct Row
    {
        const char* line;
        const char* message;
    };
    // Several -mci rows sit on an edge. 0.3 after 0.3 fails because times must rise strictly, and
    // 1.0001 is just past the upper limit. 1e-39 is greater than zero, so it does not get the
    // message of the 0 row, but it fails against the starting time, and both numbers print as
    // 0.000000. Other rows use C, which exists but is a combiner, against Z, which does not exist.
    const Row rows[] = {
        {"bonepose -addbone \"jaw|0|0|0|1|0|0|0|1|1\" -restpose", "-addbone must contain exactly 11 parameters"},
        {"bonepose -addbone \"jaw|0|0|0|1|0|0|0|1|1|1|1\" -restpose", "-addbone must contain exactly 11 parameters"},
        {"bonepose -addbone \"jaw|0|0|0|1|0|0|0|1|1|1\" -name A -restpose",
         "invalid arguments: both -name and -restpose were specified with -addbone"},
        {"bonepose -removebones \"a\" -name A -restpose",
         "invalid arguments: both -name and -restpose were specified with -removebones"},
        {"bonepose -replacewithcurrentframe -name A -restpose",
         "invalid arguments: both -name and -restpose were specified with -replacewithcurrentframe"},
        {"bonepose -addbone \"jaw|0|0|0|1|0|0|0|1|1|1\"",
         "invalid arguments: -name or -restpose must be specified with -addbone"},
        {"bonepose -name A", "invalid arguments: -constructmega, -deconstructmega, -transfer, -add, -subtract, "
                             "-addbone, -removebones, or -replacewithcurrentframe must be specified!"},
        {"bonepose -add R -rhs B", "invalid arguments: -lhs must be specified with -add!"},
        {"bonepose -subtract R -lhs A", "invalid arguments: -rhs must be specified with -subtract!"},
        {"bonepose -add R -lhs C -rhs B", "-lhs node C is not a bone pose node!"},
        {"bonepose -add R -lhs A -rhs Z", "-rhs node Z does not exist!"},
        {"bonepose -add B -lhs A -rhs B", "A node named B already exists!"},
        {"bonepose -removebones \"a|z\" -name B", "-removebones bone z does not exist in bone pose node B!"},
        {"bonepose -removebones \"z\" -restpose", "-removebones bone z does not exist in the rest pose!"},
        {"bonepose -removebones \"a\" -name C", "-name node C is not a bone pose node!"},
        {"bonepose -transfer -destination \"x.movara\"",
         "invalid arguments: -source must be specified with -transfer!"},
        {"bonepose -constructmega M", "-megaconstructioninfo was not specified!"},
        {"bonepose -constructmega M -mci \"0.5|A|1\"", "-megaconstructioninfo length must be a multiple of 2!"},
        {"bonepose -constructmega M -mci \"0.3|A|0.3|B\"",
         "-megaconstructioninfo contains an invalid chain of time values (they are not strictly increasing [B / "
         "0.300000 <= A / 0.300000])"},
        {"bonepose -constructmega M -mci \"0|A\"", "-megaconstructioninfo contains an invalid value (A / 0.000000 <= 0.0)"},
        {"bonepose -constructmega M -mci \"1.0001|A\"",
         "-megaconstructioninfo contains an invalid time value (A / 1.000100 > 1.0)"},
        {"bonepose -constructmega M -mci \"1e-39|A\"", "are not strictly increasing [A / 0.000000 <= INITIAL / 0.000000]"},
        {"bonepose -constructmega M -mci \"0.5|Z\"", "-megaconstructioninfo contains a nonexistent face graph node (Z)!"},
        {"bonepose -constructmega M -mci \"0.5|C\"",
         "-megaconstructioninfo contains a face graph node that is not a bone pose node (C)!"},
        {"bonepose -constructmega A -mci \"0.5|B\"", "A node named A already exists!"},
        {"bonepose -deconstructmega Z", "A node named Z does not exist!"},
        {"bonepose -deconstructmega C", "cannot deconstruct mega structure with no children!"},
    };
    const uint32_t nodes = Graph().GetNumNodes();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(Run(row.line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(row.message));
        // MakeRig has flushed the history, so a depth of zero means that no refused line left an
        // entry.
        EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);
        EXPECT_EQ(Graph().GetNumNodes(), nodes);
        EXPECT_EQ(Names(Rest()), "a b c");
        EXPECT_EQ(PoseNames("A"), "a");
        // Matters most for the list "a|z": a is in B and z is not, and a must still be there after
        // the failure.
        EXPECT_EQ(PoseNames("B"), "a b");
    }
}

TEST_F(BonePoseCommands, AddAndSubtractFollowThePoseSums)
{
    AddRest("a", MakeTransform(1, 2, 3, kTurnX));
    AddRest("b", MakeTransform(0, 1, 0));
    AddRest("c", MakeTransform(0, 0, 5, kTurnZ));
    // The positions are chosen so that the results can be worked out by hand, and the rotations so
    // that the order of multiplication shows.
    const MvTransform lhsA = MakeTransform(2, 2, 3, kTurnZ);
    const MvTransform rhsA = MakeTransform(1, 4, 3, MvQuat(), 2.0f);
    const MvTransform rhsB = MakeTransform(0, 1, 2, kTurnX);
    const MvTransform same = MakeTransform(0, 3, 5, kTurnZ);
    // c is the same in both sides; d is in no rest pose.
    AddPose("L", {Bone("a", lhsA), Bone("c", same)});
    AddPose("R", {Bone("a", rhsA), Bone("b", rhsB), Bone("c", same)});
    // Put straight on the node once AddPose has finished, so the compile in there does not touch
    // it.
    Pose("L")->AddBone(Bone("d", MakeTransform(9, 9, 9)));

    // Sum comes first and Diff second, each with its own undo entry: the single undo below removes
    // Diff and leaves Sum.
    ASSERT_TRUE(RunScript({"bonepose -add \"Sum\" -lhs L -rhs R", "bonepose -subtract \"Diff\" -lhs L -rhs R"}));
    // Sum: a and c moved onto rhs, rhs's b as it is; d has no rest bone.
    const MvArray<MvBone> sum = Pose("Sum")->GetBones();
    // The bones of lhs come first in their own order, followed by those found only in rhs. c is
    // equal in both sides yet stays, since it is moved twice: (0,3,5) plus its offset (0,3,0) from
    // rest gives (0,6,5).
    EXPECT_EQ(Names(sum), "a c b");
    // In position this is rhs (1,4,3) plus the offset of lhs from rest, (2,2,3) - (1,2,3), which
    // makes (2,4,3).
    ExpectSame(Find(sum, "a")->GetTransform(), Moved(RestOf("a"), lhsA, rhsA));
    ExpectSame(Find(sum, "b")->GetTransform(), rhsB);
    // Diff: a is rest + (lhs - rhs); rhs's b is rest + (rest - rhs); c ends
    // on its rest bone and compiling drops it.
    const MvArray<MvBone> diff = Pose("Diff")->GetBones();
    EXPECT_EQ(Names(diff), "a b");
    // In position this is rest (1,2,3) plus lhs (2,2,3) minus rhs (1,4,3), which makes (2,0,3).
    ExpectSame(Find(diff, "a")->GetTransform(), Moved(rhsA, lhsA, RestOf("a")));
    // lhs has no b, so its rest bone stands in for it: (0,1,0) + (0,1,0) - (0,1,2) gives (0,1,-2).
    ExpectSame(Find(diff, "b")->GetTransform(), Moved(rhsB, RestOf("b"), RestOf("b")));
    // The new pose is a result by itself and is not linked to the poses it was made from.
    EXPECT_EQ(Pose("Sum")->GetNumInputLinks(), 0u);

    Run("undo");
    EXPECT_EQ(Pose("Diff"), nullptr);
    EXPECT_NE(Pose("Sum"), nullptr);
    Run("redo");
    EXPECT_EQ(PoseNames("Diff"), "a b");
}

TEST_F(BonePoseCommands, RemovingBonesFromAPoseAndUndoingIt)
{
    MakeRig();
    // Written in capitals here and in small letters in later tests; both remove every bone.
    ASSERT_EQ(Run("bonepose -removebones \"ALL\" -name B"), MvCommandResult::Success);
    EXPECT_EQ(PoseNames("B"), "");
    Run("undo");
    EXPECT_EQ(PoseNames("B"), "a b");

    // Copied before the removal, while a is still the first bone of B.
    const MvTransform before = Pose("B")->GetBone(0).GetTransform();
    // A name given twice is no error. The first mention removes the bone, the second prints a
    // notice, and the command succeeds.
    ASSERT_EQ(Run("bonepose -removebones \"a|a\" -name B"), MvCommandResult::Success);
    EXPECT_EQ(PoseNames("B"), "b");
    EXPECT_TRUE(Printed("-removebones bone a is a duplicate and has already been removed"));
    Run("undo");
    // Undo appends the bone instead of putting it back at its old index, so "a b" has become "b
    // a". The transform is therefore looked for at index 1.
    EXPECT_EQ(PoseNames("B"), "b a");
    ExpectSame(Pose("B")->GetBone(1).GetTransform(), before);
}

TEST_F(BonePoseCommands, UndoingARestPoseRemovalBringsBackBonesWeightsAndPoseBones)
{
    MakeRig();
    // Two weights that differ from each other and from the default of 1 show that undo restores
    // each bone's own weight.
    Actor().GetMasterBoneList().SetRefBoneWeight(MvName("a"), 0.5f);
    Actor().GetMasterBoneList().SetRefBoneWeight(MvName("b"), 0.25f);
    // Taking bones out of the rest pose also takes them out of every pose that holds them, so undo
    // has to bring back both.
    ASSERT_TRUE(RunScript({"bonepose -removebones \"all\" -restpose"}));
    EXPECT_EQ(Actor().GetNumRefBones(), 0u);
    EXPECT_EQ(PoseNames("A"), "");
    EXPECT_EQ(PoseNames("B"), "");
    ASSERT_TRUE(RunScript({"undo"}));
    EXPECT_EQ(Names(Rest()), "a b c");
    EXPECT_EQ(Weight("a"), 0.5f);
    EXPECT_EQ(Weight("b"), 0.25f);
    EXPECT_EQ(Weight("c"), 1.0f);
    EXPECT_EQ(PoseNames("A"), "a");
    EXPECT_EQ(PoseNames("B"), "a b");
    ASSERT_TRUE(RunScript({"redo"}));
    EXPECT_EQ(Actor().GetNumRefBones(), 0u);

    // Undoes the redo, so the shorter list below starts from the full rest pose again.
    Run("undo");
    ASSERT_EQ(Run("bonepose -removebones \"b|a|b\" -restpose"), MvCommandResult::Success);
    EXPECT_EQ(Names(Rest()), "c");
    Run("undo");
    // c was left in place, and b and a are appended behind it in the order in which the list named
    // them. The repeated b does not come back twice.
    EXPECT_EQ(Names(Rest()), "c b a");
    EXPECT_EQ(Weight("a"), 0.5f);
    EXPECT_EQ(Weight("b"), 0.25f);
    // Each bone goes back in the order the list first named it.
    EXPECT_EQ(PoseNames("B"), "b a");
}

TEST_F(BonePoseCommands, ReplacingTheRestPoseWithTheCurrentFrameAndUndoingIt)
{
    MakeRig();
    // Set away from 1 because the replacement gives the new rest bones a weight of 1, and undo
    // must then bring 0.5 back.
    Actor().GetMasterBoneList().SetRefBoneWeight(MvName("a"), 0.5f);
    const MvTransform restA = RestOf("a");
    // The frame shares a with the old rest pose, lacks b and c, and brings in z, so the
    // replacement has to update, remove and add.
    preview.bones = {{"a", MakeTransform(7, 0, 0)}, {"z", MakeTransform(0, 7, 0)}};
    ASSERT_TRUE(RunScript({"bonepose -replacewithcurrentframe -restpose"}));
    EXPECT_EQ(Names(Rest()), "a z");
    ExpectSame(RestOf("a"), MakeTransform(7, 0, 0));
    EXPECT_EQ(Weight("a"), 1.0f);
    // B loses b, which the new rest pose lacks, and keeps a, whose pose (1,4,3) still differs from
    // the new rest (7,0,0).
    EXPECT_EQ(PoseNames("B"), "a");

    ASSERT_TRUE(RunScript({"undo"}));
    EXPECT_EQ(Names(Rest()), "a b c");
    ExpectSame(RestOf("a"), restA);
    EXPECT_EQ(Weight("a"), 0.5f);
    EXPECT_EQ(PoseNames("A"), "a");
    EXPECT_EQ(PoseNames("B"), "a b");

    // The preview has moved on: redo repeats the first application.
    preview.bones = {{"q", MakeTransform(1, 1, 1)}};
    ASSERT_TRUE(RunScript({"redo"}));
    EXPECT_EQ(Names(Rest()), "a z");
    // One query across the command, the undo and the redo: the frame is stored the first time, so
    // redo gives "a z" and not the q now in the preview.
    EXPECT_EQ(preview.skeletonQueries, 1);
}

TEST_F(BonePoseCommands, ReplacingWithAnEmptyFrameFailsAndKeepsThePose)
{
    MakeRig();
    // The preview has no bones yet, and an empty frame counts as a failure for the rest pose and
    // for a node alike.
    EXPECT_EQ(Run("bonepose -replacewithcurrentframe -restpose"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("-replacewithcurrentframe for -restpose: GetSkeleton failed!"));
    EXPECT_EQ(Run("bonepose -replacewithcurrentframe -name B"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("-replacewithcurrentframe for node B: GetSkeleton failed!"));
    EXPECT_EQ(Names(Rest()), "a b c");
    EXPECT_EQ(PoseNames("B"), "a b");
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);

    preview.bones = {{"c", MakeTransform(0, 0, 1)}, {"a", MakeTransform(3, 3, 3)}};
    ASSERT_EQ(Run("bonepose -replacewithcurrentframe -name B"), MvCommandResult::Success);
    // The pose takes over the bones of the frame in the frame's order, so b is gone and c comes
    // first.
    EXPECT_EQ(PoseNames("B"), "c a");
    Run("undo");
    EXPECT_EQ(PoseNames("B"), "a b");
}

TEST_F(BonePoseCommands, PruneKeepsBonesThatPosesHoldAndFlushesUndo)
{
    MakeRig();
    // Gives the rest pose a bone that no pose holds and puts one entry on the history, so the
    // depth of zero below shows the flush.
    ASSERT_EQ(Run("bonepose -addbone \"d|0|0|0|1|0|0|0|1|1|1\" -restpose"), MvCommandResult::Success);
    ASSERT_EQ(Run("bonepose -prunerestpose"), MvCommandResult::Success);
    // Neither A nor B holds c or d, so both are pruned.
    EXPECT_EQ(Names(Rest()), "a b");
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);

    ASSERT_TRUE(RunScript({"bonepose -removebones \"all\" -name A", "bonepose -removebones \"all\" -name B",
                           "bonepose -prunerestpose"}));
    // Once no pose holds any bone, pruning succeeds but leaves the rest pose as it is instead of
    // emptying it.
    EXPECT_EQ(Names(Rest()), "a b");
}

TEST_F(BonePoseCommands, MegaConstructionLinksEachStepAndDeconstructionGivesThePosesBack)
{
    MakeRig();
    // Copied now because these are the values that taking the structure apart must give back at
    // the end.
    const MvArray<MvBone> poseA = Pose("A")->GetBones();
    const MvArray<MvBone> poseB = Pose("B")->GetBones();
    ASSERT_TRUE(RunScript({"bonepose -constructmega \"Jaw\" -mci \"0.25|A|1.0|B\""}));
    MvFaceGraphNode* jaw = Graph().FindNode(MvName("Jaw"));
    ASSERT_NE(jaw, nullptr);
    EXPECT_TRUE(jaw->GetClassDesc()->IsExactly(MvCombinerNode::StaticClass()));
    struct Step
    {
        const char* name;
        float m;
        float clampx;
    };
    // The slope is one over the length of the step. A runs from 0 to 0.25 and gets 4, B from 0.25
    // to 1.0 and gets 1 / 0.75. Each link thus rises from 0 to 1 over its own stretch, and B's
    // begins where A's ends.
    for (const Step& step : {Step{"Jaw_A", 1.0f / 0.25f, 0.0f}, Step{"Jaw_B", 1.0f / 0.75f, 0.25f}})
    {
        SCOPED_TRACE(step.name);
        MvBonePoseNode* node = Pose(step.name);
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(node->GetNumInputLinks(), 1u);
        const MvFaceGraphNodeLink& link = node->GetInputLink(0);
        EXPECT_EQ(link.GetSourceName(), MvName("Jaw"));
        EXPECT_STREQ(link.GetLinkFnName().GetAsCstr(), "clamped linear");
        const MvArray<float>& p = link.GetFunctionParameters();
        // Asserted, since the four parameters are indexed right after.
        ASSERT_EQ(p.Length(), 4u);
        EXPECT_EQ(p[0], step.m);
        EXPECT_EQ(p[1], step.clampx);
        EXPECT_EQ(p[2], 0.0f);
        EXPECT_EQ(p[3], 1.0f);
    }
    EXPECT_EQ(PoseNames("Jaw_A"), "a");
    // The second step holds rest + (B - A); B's b has no A bone and stays.
    const MvArray<MvBone> stepB = Pose("Jaw_B")->GetBones();
    EXPECT_EQ(Names(stepB), "a b");
    // In position this is rest (1,2,3) plus B (1,4,3) minus A (2,2,3), which makes (0,4,3).
    ExpectSame(Find(stepB, "a")->GetTransform(),
               Moved(Find(poseA, "a")->GetTransform(), Find(poseB, "a")->GetTransform(), RestOf("a")));

    ASSERT_TRUE(RunScript({"bonepose -deconstructmega \"Jaw\""}));
    // The poses come back as new nodes whose names end in _unmega, without links to Jaw.
    const MvArray<MvBone> unA = Pose("Jaw_A_unmega")->GetBones();
    const MvArray<MvBone> unB = Pose("Jaw_B_unmega")->GetBones();
    EXPECT_EQ(Names(unA), "a");
    EXPECT_EQ(Names(unB), "a b");
    // Compared with a tolerance because the steps are summed up again. For B's a, (2,2,3) +
    // ((0,4,3) - (1,2,3)) gives the original (1,4,3), while the rotations go through several
    // products.
    ExpectNear(Find(unA, "a")->GetTransform(), Find(poseA, "a")->GetTransform());
    for (const char* bone : {"a", "b"})
        ExpectNear(Find(unB, bone)->GetTransform(), Find(poseB, bone)->GetTransform());
    EXPECT_EQ(Pose("Jaw_A_unmega")->GetNumInputLinks(), 0u);

    ASSERT_TRUE(RunScript({"undo"}));
    EXPECT_EQ(Pose("Jaw_A_unmega"), nullptr);
    EXPECT_EQ(Pose("Jaw_B_unmega"), nullptr);
    // The combiner and both step nodes belong to one entry, so this second undo removes three
    // nodes together.
    ASSERT_TRUE(RunScript({"undo"}));
    for (const char* name : {"Jaw", "Jaw_A", "Jaw_B"})
        EXPECT_EQ(Graph().FindNode(MvName(name)), nullptr) << name;
}

TEST_F(BonePoseCommands, AFailedMegaRunLeavesTheGraphAsItWas)
{
    MakeRig();
    const uint32_t nodes = Graph().GetNumNodes();
    // The times are valid, so the run gets past the argument checks and fails when the second step
    // also wants the name Jaw_A. Jaw and the first step must then be taken out again, which the
    // node count shows.
    EXPECT_EQ(Run("bonepose -constructmega \"Jaw\" -mci \"0.5|A|1|A\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("Could not add node named Jaw_A!"));
    EXPECT_EQ(Graph().GetNumNodes(), nodes);
    EXPECT_EQ(Graph().FindNode(MvName("Jaw")), nullptr);

    ASSERT_EQ(Run("bonepose -constructmega \"Jaw\" -mci \"0.5|A|1|B\""), MvCommandResult::Success);
    // Makes C a child of Jaw. C is a combiner, so the structure can no longer be taken apart as a
    // chain of poses.
    ASSERT_EQ(Run("graph -link -from Jaw -to C -linkfn linear"), MvCommandResult::Success);
    // Counted after the successful build, so the last check shows that the refused run added no
    // _unmega node.
    const uint32_t built = Graph().GetNumNodes();
    EXPECT_EQ(Run("bonepose -deconstructmega \"Jaw\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("mega structure contains a face graph node that is not a bone pose node (C)!"));
    EXPECT_EQ(Graph().GetNumNodes(), built);
}

// Actor files for the transfer: rest bones and bone pose nodes, saved the
// way the studio saves them (compiled).
class BonePoseTransfer : public BonePoseCommands
{
protected:
    std::string WriteActor(const std::string& file, const Bones& rest, const std::map<std::string, Bones>& poses,
                           const char* combiner = nullptr)
    {
        // A separate actor, so writing a file does not disturb the one in the session.
        MvActor actor;
        for (const MvBone& bone : rest)
            actor.AddRefBone(bone);
        // A std::map is walked in key order, so the nodes are added by name and not in the order a
        // test lists them.
        for (const auto& [name, bones] : poses)
        {
            MvBonePoseNode* node = new MvBonePoseNode;
            node->SetName(MvName(name.c_str()));
            for (const MvBone& bone : bones)
                node->AddBone(bone);
            actor.GetFaceGraph().AddNode(node);
        }
        // An extra node of another class, for a destination where the name of a source pose is
        // already taken.
        if (combiner)
        {
            MvCombinerNode* node = new MvCombinerNode;
            node->SetName(MvName(combiner));
            actor.GetFaceGraph().AddNode(node);
        }
        actor.CompileFaceGraph();
        const std::string path = temp.File(file);
        EXPECT_EQ(MvSaveActorToFile(actor, path.c_str()), MV_ERROR_SUCCESS);
        return path;
    }
    static std::unique_ptr<MvActor> Load(const std::string& path)
    {
        auto actor = std::make_unique<MvActor>();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a failed load the caller still gets an actor.
        EXPECT_EQ(MvLoadActorFromFile(*actor, path.c_str()), MV_ERROR_SUCCESS);
        actor->DecompileFaceGraph();
        return actor;
    }
    // Casts without looking at the class, so pass only names of bone pose nodes. A missing node
    // and a pose without bones both give an empty array.
    static MvArray<MvBone> PoseIn(MvActor& actor, const char* name)
    {
        MvFaceGraphNode* node = actor.GetFaceGraph().FindNode(MvName(name));
        return node ? static_cast<MvBonePoseNode*>(node)->GetBones() : MvArray<MvBone>();
    }
    std::string Transfer(const std::string& source, const std::string& destination)
    {
        return "bonepose -transfer -source \"" + source + "\" -destination \"" + destination + "\"";
    }

    // Open holds both bones and Wide only b, so a destination without b receives part of one pose
    // and nothing of the other.
    std::string MakeSource()
    {
        return WriteActor("source.movara", {Bone("a", MakeTransform(1, 0, 0, kTurnX)), Bone("b", MakeTransform(0, 1, 0))},
                          {{"Open", {Bone("a", MakeTransform(2, 0, 0, kTurnZ)), Bone("b", MakeTransform(0, 3, 0))}},
                           {"Wide", {Bone("b", MakeTransform(0, 1, 4))}}});
    }
};

TEST_F(BonePoseTransfer, PosesMoveOntoTheDestinationRestPose)
{
    const std::string source = MakeSource();
    // The destination lacks b and has a bone c no pose uses.
    const std::string destination =
        WriteActor("destination.movara", {Bone("a", MakeTransform(5, 5, 5)), Bone("c", MakeTransform(0, 0, 1))}, {});
    const uint32_t depth = MvVM::GetUndoStackDepth();
    ASSERT_TRUE(RunScript({Transfer(source, destination)}));
    EXPECT_TRUE(Printed("added destination bone pose Open"));
    // The transfer works on files: the history stays at the same depth, and the session's own
    // graph gets no node Open.
    EXPECT_EQ(MvVM::GetUndoStackDepth(), depth);
    EXPECT_EQ(Graph().FindNode(MvName("Open")), nullptr);

    std::unique_ptr<MvActor> src = Load(source);
    std::unique_ptr<MvActor> dst = Load(destination);
    // c was in the destination file but no pose holds it, so the transfer has pruned it from the
    // rest pose.
    EXPECT_EQ(Names(dst->GetMasterBoneList().GetRefBones()), "a");
    const MvArray<MvBone> open = PoseIn(*dst, "Open");
    ASSERT_EQ(Names(open), "a");
    const MvTransform& srcRest = src->GetRefBone(0).GetTransform();
    // In position this is the destination's rest (5,5,5) plus the source's offset (2,0,0) -
    // (1,0,0), which makes (6,5,5). The tolerance allows for the trip through the files.
    ExpectNear(open[0].GetTransform(),
               Moved(srcRest, PoseIn(*src, "Open")[0].GetTransform(), dst->GetRefBone(0).GetTransform()));
    // Wide holds only b, which the destination lacks.
    EXPECT_EQ(Names(PoseIn(*dst, "Wide")), "");
}

TEST_F(BonePoseTransfer, RefusedTransfersLeaveTheDestinationFileAlone)
{
    const std::string source = MakeSource();
    const std::string taken =
        WriteActor("taken.movara", {Bone("a", MakeTransform(5, 5, 5))}, {}, "Open");
    const std::string readOnly = WriteActor("readonly.movara", {Bone("a", MakeTransform(5, 5, 5))}, {});
    // Mode 0444 leaves read permission for everyone and write permission for no one.
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    const std::string noBones = WriteActor("nobones.movara", {}, {});
    struct Row
    {
        std::string source;
        std::string destination;
        std::string message;
    };
    // In the first row the clash is with a combiner, so any node of that name blocks the transfer,
    // not just a pose. source.txt is not written by this test, yet the complaint is about its
    // extension, so the name is checked before the file is loaded.
    const Row rows[] = {
        {source, taken, "the destination actor face graph already contains a node named Open which is a bone pose "
                        "in the source actor!"},
        {source, readOnly, "destination actor file " + readOnly + " is read only!"},
        {source, noBones, "the destination actor file " + noBones + " does not contain any bones in its rest pose!"},
        {noBones, taken, "the source actor file " + noBones + " does not contain any bones in its rest pose!"},
        {temp.File("source.txt"), taken, "source file " + temp.File("source.txt") + " is not a .movara file!"},
        {source, temp.File("missing.movara"), "could not load destination actor file"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.message);
        const std::string before = ReadFile(row.destination);
        EXPECT_EQ(Run(Transfer(row.source, row.destination)), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(row.message));
        // Compares bytes, so a destination saved again with other contents would show. For the
        // file that does not exist both reads are empty, and the check says that the failed run
        // wrote nothing into it.
        EXPECT_EQ(ReadFile(row.destination), before);
    }
}

TEST_F(BonePoseTransfer, TheFirstOperationArgumentWins)
{
    MakeRig();
    const std::string source = MakeSource();
    const std::string destination = WriteActor("destination.movara", {Bone("a", MakeTransform(5, 5, 5))}, {});
    const std::string before = ReadFile(destination);
    // substr(9) cuts off "bonepose " with its space, eight letters and one blank, so -transfer and
    // its arguments follow -add on a single line.
    ASSERT_EQ(Run("bonepose -add R -lhs A -rhs B " + Transfer(source, destination).substr(9)),
              MvCommandResult::Success);
    EXPECT_NE(Pose("R"), nullptr);
    EXPECT_EQ(ReadFile(destination), before);
    // The same two-operation line the other way round: now the transfer runs and -removebones is
    // passed over, so A keeps its bone while the file changes.
    ASSERT_EQ(Run(Transfer(source, destination) + " -removebones \"all\" -name A"), MvCommandResult::Success);
    EXPECT_EQ(PoseNames("A"), "a");
    EXPECT_NE(ReadFile(destination), before);
}

}  // namespace
}  // namespace MvTesting
