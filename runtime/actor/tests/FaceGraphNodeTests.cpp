/*
 * Checks the face graph's nodes one at a time, without a graph: value ranges, typed user
 * properties, the defaults of each node kind, which links a kind takes, and what a copy carries
 * over. Each test starts a MvScopedActorRuntime before it creates nodes or looks up classes, and
 * that runtime outlives the nodes declared after it. Links are built by hand and passed straight
 * to AddInputLink, so a refusal here comes from the receiving node and not from a graph. Nodes
 * made with new or MakeNode belong to the test, which deletes them.
 */
#include "runtime/actor/MvFaceGraphNode.h"

#include <gtest/gtest.h>

#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/tests/ActorTestRuntime.h"

using namespace KelbruEnt::Mien;
using MvTesting::MakeNode;
using MvTesting::MvScopedActorRuntime;

namespace {

// Sets only the type and the name, so the value stays at what the constructor gave it.
MvFaceGraphNodeUserProperty Property(const char* name, int32_t type)
{
    MvFaceGraphNodeUserProperty property(type);
    property.SetName(MvName(name));
    return property;
}

// Not a bone weight node in the exact sense.
class DerivedBoneWeightNode : public MvBoneWeightNode
{
    // The link test needs a source that derives from MvBoneWeightNode without being exactly that
    // class.
    MV_DECLARE_CLASS(DerivedBoneWeightNode)
};
MV_IMPLEMENT_CLASS(DerivedBoneWeightNode, MvBoneWeightNode, 0)

}  // namespace

TEST(FaceGraphNode, RangeSettersClampToZeroAndReportIt)
{
    // Declared first because locals are destroyed in reverse order: the node goes before the
    // runtime.
    MvScopedActorRuntime runtime;
    MvCombinerNode node;
    // A minimum may not lie above zero: 0.25 is stored as 0, and the false return tells the caller
    // that the value was not taken as given.
    EXPECT_FALSE(node.SetMin(0.25f));
    EXPECT_EQ(node.GetMin(), 0.0f);
    EXPECT_TRUE(node.SetMin(-2.0f));
    EXPECT_EQ(node.GetMin(), -2.0f);
    // The mirror rule for the maximum, which may not lie below zero: -0.5 becomes 0.
    EXPECT_FALSE(node.SetMax(-0.5f));
    EXPECT_EQ(node.GetMax(), 0.0f);
    // Zero itself is in range for both setters, so it is taken and reported as true.
    EXPECT_TRUE(node.SetMin(0.0f));
    EXPECT_TRUE(node.SetMax(0.0f));
    // Every ordered comparison with NaN is false, so a setter that tested only for value < 0 would
    // let it through.
    EXPECT_FALSE(node.SetMax(std::nanf("")));
    EXPECT_EQ(node.GetMax(), 0.0f);
}

TEST(FaceGraphNode, UserPropertiesAreUniqueByNameAndTyped)
{
    MvScopedActorRuntime runtime;
    MvCombinerNode node;
    MvFaceGraphNodeUserProperty count = Property("Count", MvFaceGraphNodeUserProperty::UPT_Integer);
    count.SetIntegerValue(4);
    // A setter of the wrong type has no effect that can be read back: the real value stays 0 on an
    // integer property.
    count.SetRealValue(2.5f);  // not a real property
    EXPECT_EQ(count.GetRealValue(), 0.0f);
    // Booleans share the integer's storage, so true overwrites the 4 set above with 1.
    count.SetBoolValue(true);
    EXPECT_EQ(count.GetIntegerValue(), 1);
    node.AddUserProperty(count);

    MvFaceGraphNodeUserProperty other = Property("Count", MvFaceGraphNodeUserProperty::UPT_Real);
    // Adding a name that is already present changes nothing: the first "Count" stays, with its
    // integer type.
    node.AddUserProperty(other);
    ASSERT_EQ(node.GetNumUserProperties(), 1u);
    EXPECT_EQ(node.GetUserProperty(0).GetType(), MvFaceGraphNodeUserProperty::UPT_Integer);
    // Replacing never inserts, so an unknown name leaves the list as it was.
    node.ReplaceUserProperty(Property("Missing", MvFaceGraphNodeUserProperty::UPT_Real));
    EXPECT_EQ(node.GetNumUserProperties(), 1u);
    // With a matching name the whole property is swapped, its type included.
    node.ReplaceUserProperty(other);
    EXPECT_EQ(node.GetUserProperty(0).GetType(), MvFaceGraphNodeUserProperty::UPT_Real);

    MvFaceGraphNodeUserProperty text(MvFaceGraphNodeUserProperty::UPT_String);
    // A string property starts out with one empty string, and setting the value overwrites that
    // entry instead of appending a second.
    ASSERT_EQ(text.GetNumStrings(), 1u);
    EXPECT_STREQ(text.GetStringValue().GetData(), "");
    text.SetStringValue(MvString("jaw"));
    EXPECT_EQ(text.GetNumStrings(), 1u);
    EXPECT_STREQ(text.GetStringValue().GetData(), "jaw");

    MvFaceGraphNodeUserProperty choice(MvFaceGraphNodeUserProperty::UPT_Choice);
    choice.AddChoice(MvString("a"));
    choice.AddChoice(MvString("b"));
    choice.AddChoice(MvString("a"));
    // A choice is stored as an index into the list. "a" stands at 0 and at 2, and the result is 2,
    // so the last match wins.
    choice.SetChoiceValue(MvString("a"));
    EXPECT_EQ(choice.GetIntegerValue(), 2);
    // An unknown choice falls back to index 0, which reads the same as having picked the first
    // entry.
    choice.SetChoiceValue(MvString("c"));
    EXPECT_EQ(choice.GetIntegerValue(), 0);
}

TEST(FaceGraphNodeKinds, ConstructorsAndAnswersFollowTheKindTable)
{
    MvScopedActorRuntime runtime;
    struct Row
    {
        MvFaceGraphNode* node;
        // One flag serves for three answers, since in this table the minimum, maximum and input
        // operation are either all fixed or all free.
        bool fixed;
        // 0 and 1 are real limits, which the link test below runs into; -1 stands for no limit.
        int32_t maxInputs;
        // Expected property names and default strings, in the order in which the constructor adds
        // them.
        std::vector<std::pair<const char*, const char*>> strings;
    };
    Row rows[] = {
        {new MvCombinerNode(), false, -1, {}},
        {new MvDeltaNode(), true, 1, {}},
        {new MvCurrentTimeNode(), true, 0, {}},
        {new MvGenericTargetNode(), false, -1, {}},
        {new MvMorphTargetNode(), false, -1, {{"Morph Target Name", "<Target Name>"}}},
        {new MvMaterialParameterNode(), false, -1,
         {{"Material", "<Material Name>"}, {"Pass", "<Pass Name>"}, {"Parameter", "<Parameter Name>"}}},
        {new MvBonePoseNode(), false, -1, {}},
        {new MvBoneWeightNode(), true, -1, {{"Bone Name", "<Bone Name>"}}},
        {new FUnrealMovaraNode(), false, -1, {}},
        {new FUnrealMovaraMorphNode(), false, -1, {{"Target Name", "Target"}}},
    };
    for (Row& row : rows)
    {
        // Puts the class name into failure messages, which would otherwise not tell the rows
        // apart.
        SCOPED_TRACE(row.node->GetClassDesc()->GetName().GetAsCstr());
        EXPECT_EQ(row.node->HasFixedMin(), row.fixed);
        EXPECT_EQ(row.node->HasFixedMax(), row.fixed);
        EXPECT_EQ(row.node->HasFixedInputOperation(), row.fixed);
        EXPECT_EQ(row.node->GetMaxNumInputs(), row.maxInputs);
        // Has to be an ASSERT, because the loop below indexes the node's properties up to the
        // row's count.
        ASSERT_EQ(row.node->GetNumUserProperties(), row.strings.size());
        for (uint32_t i = 0; i < row.strings.size(); ++i)
        {
            EXPECT_STREQ(row.node->GetUserProperty(i).GetNameAsCstr(), row.strings[i].first);
            EXPECT_STREQ(row.node->GetUserProperty(i).GetStringValue().GetData(), row.strings[i].second);
        }
        // Comparing for the exact class catches a kind that inherits its parent's Clone and so
        // would return a parent object. The caller owns the clone.
        MvFaceGraphNode* clone = row.node->Clone();
        EXPECT_TRUE(clone->GetClassDesc()->IsExactly(row.node->GetClassDesc()));
        delete clone;
        delete row.node;
    }
    MvBoneWeightNode weight;
    EXPECT_EQ(weight.GetInputOperation(), MvFaceGraphNode::IO_Max);

    // Kept out of the table because its first property is an integer, while the rows compare
    // strings only.
    FUnrealMovaraMaterialParameterNode material;
    ASSERT_EQ(material.GetNumUserProperties(), 2u);
    EXPECT_STREQ(material.GetUserProperty(0).GetNameAsCstr(), "Material Slot Id");
    EXPECT_EQ(material.GetUserProperty(0).GetType(), MvFaceGraphNodeUserProperty::UPT_Integer);
    EXPECT_STREQ(material.GetUserProperty(1).GetStringValue().GetData(), "Param");
    // Adding the default properties during construction does not count as a change;
    // ChangeUserProperty further down does.
    EXPECT_EQ(material.GetChanged(), 0u);
    // This is a copy, so the edit reaches the node only when ChangeUserProperty hands it back.
    MvFaceGraphNodeUserProperty slot = material.GetUserProperty(0);
    slot.SetIntegerValue(3);
    material.ChangeUserProperty(slot);
    EXPECT_EQ(material.GetUserProperty(0).GetIntegerValue(), 3);
    EXPECT_NE(material.GetChanged(), 0u);

    EXPECT_TRUE(FUnrealMovaraMorphNode::StaticClass()->IsKindOf(MvGenericTargetNode::StaticClass()));
    EXPECT_FALSE(FUnrealMovaraMorphNode::StaticClass()->IsKindOf(MvBonePoseNode::StaticClass()));
}

TEST(FaceGraphNodeKinds, KindsRefuseTheLinksTheyCannotTake)
{
    MvScopedActorRuntime runtime;
    MvCombinerNode* combiner = MakeNode<MvCombinerNode>("c", -0.5f, 1.0f);
    MvBoneWeightNode* weight = MakeNode<MvBoneWeightNode>("w");
    DerivedBoneWeightNode derived;
    const MvArray<float> none;
    const MvName linear("linear");

    MvBoneWeightNode target;
    // Bone weight nodes take input only from exactly their own class: the combiner is refused, and
    // so is the derived node, although it is a MvBoneWeightNode by inheritance.
    EXPECT_FALSE(target.AddInputLink(MvFaceGraphNodeLink(combiner->GetName(), combiner, linear, 1, none)));
    EXPECT_FALSE(target.AddInputLink(MvFaceGraphNodeLink(MvName("d"), &derived, linear, 1, none)));
    EXPECT_TRUE(target.AddInputLink(MvFaceGraphNodeLink(weight->GetName(), weight, linear, 1, none)));

    MvDeltaNode delta;
    // Taking the link also sets the delta's range from the width of the source's: 1.0 - (-0.5) =
    // 1.5, giving -1.5 to 1.5.
    EXPECT_TRUE(delta.AddInputLink(MvFaceGraphNodeLink(combiner->GetName(), combiner, linear, 1, none)));
    EXPECT_EQ(delta.GetMax(), 1.5f);
    EXPECT_EQ(delta.GetMin(), -1.5f);
    // The single input is already in use, so a second link is refused.
    EXPECT_FALSE(delta.AddInputLink(MvFaceGraphNodeLink(weight->GetName(), weight, linear, 1, none)));

    MvCurrentTimeNode time;
    EXPECT_FALSE(time.AddInputLink(MvFaceGraphNodeLink(combiner->GetName(), combiner, linear, 1, none)));
    // The target and delta nodes still hold links to these two and are destroyed later, so a
    // node's destructor must not follow its source pointers.
    delete combiner;
    delete weight;
}

TEST(FaceGraphNodeKinds, BonePoseNormalisesOnlyWhenAdding)
{
    MvScopedActorRuntime runtime;
    MvBonePoseNode pose;
    // AddBone scales the rotation to unit length: (0, 0, 0, 2) becomes (0, 0, 0, 1), while the
    // unit rotation of "lip" stays as it is.
    pose.AddBone(MvBone(MvName("jaw"), MvTransform(MvVec3(), MvQuat(0, 0, 0, 2), MvVec3())));
    pose.AddBone(MvBone(MvName("lip"), MvTransform(MvVec3(), MvQuat(0, 1, 0, 0), MvVec3())));
    EXPECT_EQ(pose.GetBone(0).GetTransform().rotation, MvQuat(0, 0, 0, 1));
    EXPECT_EQ(pose.GetBone(1).GetTransform().rotation, MvQuat(0, 1, 0, 0));
    EXPECT_EQ(pose.FindBone(MvName("lip")), 1);
    EXPECT_EQ(pose.FindBone(MvName("brow")), -1);

    MvArray<MvBone> raw;
    raw.PushBack(MvBone(MvName("jaw"), MvTransform(MvVec3(), MvQuat(0, 0, 0, 2), MvVec3())));
    // SetBones replaces the whole list and takes the rotations unchanged, so the length of 2
    // survives here.
    pose.SetBones(raw);
    EXPECT_EQ(pose.GetBone(0).GetTransform().rotation, MvQuat(0, 0, 0, 2));

    MvBonePoseNode copy;
    pose.CopyData(&copy);
    EXPECT_EQ(copy.GetNumBones(), 1u);
    MvCombinerNode combiner;
    pose.CopyData(&combiner);  // node part only
    EXPECT_EQ(combiner.GetName(), pose.GetName());
}

TEST(FaceGraphNode, CopyDataCopiesOnlyPropertiesBothKindsHave)
{
    MvScopedActorRuntime runtime;
    MvMorphTargetNode* morph = MakeNode<MvMorphTargetNode>("m", -1.0f, 2.0f);
    // The property is edited as a copy and must be put back with ReplaceUserProperty.
    MvFaceGraphNodeUserProperty name = morph->GetUserProperty(0);
    name.SetStringValue(MvString("smile"));
    morph->ReplaceUserProperty(name);
    morph->SetInputOperation(MvFaceGraphNode::IO_Multiply);

    FUnrealMovaraMorphNode unreal;
    // Name, range and input operation are carried across kinds, but user properties are matched by
    // name. The source has "Morph Target Name" and the destination "Target Name", so the default
    // "Target" stays.
    morph->CopyData(&unreal);
    EXPECT_STREQ(unreal.GetNameAsCstr(), "m");
    EXPECT_EQ(unreal.GetMin(), -1.0f);
    EXPECT_EQ(unreal.GetMax(), 2.0f);
    EXPECT_EQ(unreal.GetInputOperation(), MvFaceGraphNode::IO_Multiply);
    ASSERT_EQ(unreal.GetNumUserProperties(), 1u);
    EXPECT_STREQ(unreal.GetUserProperty(0).GetStringValue().GetData(), "Target");

    MvMorphTargetNode other;
    morph->CopyData(&other);
    EXPECT_STREQ(other.GetUserProperty(0).GetStringValue().GetData(), "smile");
    delete morph;
}

TEST(FaceGraphNodeLink, AccessorsFollowTheFunctionRegistry)
{
    MvScopedActorRuntime runtime;
    MvFaceGraphNodeLink link;
    // Without a link function the type is -1, and the first parameter still reads as 1.
    EXPECT_EQ(link.GetLinkFnType(), -1);
    EXPECT_EQ(link.GetFirstParameter(), 1.0f);
    link.SetFirstParameter(0.5f);
    EXPECT_EQ(link.GetFunctionParameters().Length(), 1u);
    // The type is looked up by name in the function registry, so the numbers expected here depend
    // on how the functions are registered.
    link.SetLinkFnName(MvName("clamped linear"));
    EXPECT_EQ(link.GetLinkFnType(), 10);
    // An unknown name resets the type to -1 instead of leaving the previous function in force.
    link.SetLinkFnName(MvName("nothing"));
    EXPECT_EQ(link.GetLinkFnType(), -1);
    link.SetLinkFn(MvLinkFn::FindLinkFn(MvName("cubic")));
    EXPECT_EQ(link.GetLinkFnType(), 3);
    EXPECT_STREQ(link.GetLinkFnName().GetAsCstr(), "cubic");

    MvCombinerNode* source = MakeNode<MvCombinerNode>("src");
    link.SetNode(source);
    EXPECT_EQ(link.GetSourceNode(), source);
    // Null does not clear the source pointer, yet the source name reads as empty, so the pointer
    // and the name need not agree.
    link.SetNode(nullptr);
    EXPECT_EQ(link.GetSourceNode(), source);
    EXPECT_EQ(link.GetSourceName(), MvName());
    delete source;
}
