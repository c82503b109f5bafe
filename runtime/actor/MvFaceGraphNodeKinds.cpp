/*
 * Implements the concrete node kinds on top of the base node, adding default user properties,
 * stricter link rules and, for poses, a bone list. Each Serialize runs its direct parent's first
 * and then handles its own class version, so the stored order follows the inheritance chain. The
 * properties added in the constructors also matter for cloning: Clone constructs a new node and
 * CopyData fills in only properties which that node already has. The caller of Clone receives a
 * plain pointer to the new object and has to delete it.
 */
#include "runtime/actor/MvFaceGraphNodeKinds.h"

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"

MV_NAMESPACE_BEGIN

#define MV_IMPLEMENT_NODE_KIND(ClassName, BaseName)                   \
    MV_IMPLEMENT_CLASS(ClassName, BaseName, 0)                        \
    MvFaceGraphNode* ClassName::Clone() const                         \
    {                                                                 \
        ClassName* copy = new ClassName();                            \
        CopyData(copy);                                               \
        return copy;                                                  \
    }

MV_IMPLEMENT_NODE_KIND(MvCombinerNode, MvFaceGraphNode)
MV_IMPLEMENT_NODE_KIND(MvDeltaNode, MvFaceGraphNode)
MV_IMPLEMENT_NODE_KIND(MvCurrentTimeNode, MvFaceGraphNode)
MV_IMPLEMENT_NODE_KIND(MvGenericTargetNode, MvFaceGraphNode)
MV_IMPLEMENT_NODE_KIND(MvMorphTargetNode, MvGenericTargetNode)
MV_IMPLEMENT_NODE_KIND(MvMaterialParameterNode, MvFaceGraphNode)
MV_IMPLEMENT_NODE_KIND(MvBonePoseNode, MvFaceGraphNode)
MV_IMPLEMENT_NODE_KIND(MvBoneWeightNode, MvFaceGraphNode)
MV_IMPLEMENT_NODE_KIND(FUnrealMovaraNode, MvGenericTargetNode)
MV_IMPLEMENT_NODE_KIND(FUnrealMovaraMorphNode, FUnrealMovaraNode)
MV_IMPLEMENT_NODE_KIND(FUnrealMovaraMaterialParameterNode, FUnrealMovaraNode)

#undef MV_IMPLEMENT_NODE_KIND

namespace {

MvFaceGraphNodeUserProperty StringProperty(const char* name, const char* value)
{
    // The type has to be given here, because SetStringValue does nothing on a property that is not
    // a string. The constructor has already put in one empty string, which the value then
    // replaces.
    MvFaceGraphNodeUserProperty property(MvFaceGraphNodeUserProperty::UPT_String);
    property.SetName(MvName(name));
    property.SetStringValue(MvString(value));
    return property;
}

}  // namespace

void MvCombinerNode::Serialize(MvArchive& archive)
{
    MvFaceGraphNode::Serialize(archive);
    // The kind has no fields of its own, yet its version is part of the stored layout. Leaving the
    // call out would shift everything read after it.
    archive.SerializeClassVersion("MvCombinerNode");
}

void MvDeltaNode::Serialize(MvArchive& archive)
{
    MvFaceGraphNode::Serialize(archive);
    archive.SerializeClassVersion("MvDeltaNode");
}

bool MvDeltaNode::AddInputLink(const MvFaceGraphNodeLink& link)
{
    // A second link is refused before anything changes, so the range taken from the first one
    // stays.
    if (!m_inputLinks.IsEmpty())
        return false;
    MvFaceGraphNode::AddInputLink(link);
    if (const MvFaceGraphNode* source = link.GetSourceNode())
    {
        // Two values from the source's range differ by at most its width: a source from -1 to 2
        // has width 3, so this node gets -3 to 3. A link without a source node is still accepted,
        // but leaves the range as it was.
        const float range = source->GetMax() - source->GetMin();
        SetMax(range);
        SetMin(-range);
    }
    return true;
}

void MvCurrentTimeNode::Serialize(MvArchive& archive)
{
    MvFaceGraphNode::Serialize(archive);
    archive.SerializeClassVersion("MvCurrentTimeNode");
}

void MvGenericTargetNode::Serialize(MvArchive& archive)
{
    MvFaceGraphNode::Serialize(archive);
    archive.SerializeClassVersion("MvGenericTargetNode");
}

MvMorphTargetNode::MvMorphTargetNode()
{
    AddUserProperty(StringProperty("Morph Target Name", "<Target Name>"));
}

void MvMorphTargetNode::Serialize(MvArchive& archive)
{
    MvGenericTargetNode::Serialize(archive);
    archive.SerializeClassVersion("MvMorphTargetNode");
}

MvMaterialParameterNode::MvMaterialParameterNode()
{
    AddUserProperty(StringProperty("Material", "<Material Name>"));
    AddUserProperty(StringProperty("Pass", "<Pass Name>"));
    AddUserProperty(StringProperty("Parameter", "<Parameter Name>"));
}

void MvMaterialParameterNode::Serialize(MvArchive& archive)
{
    MvFaceGraphNode::Serialize(archive);
    archive.SerializeClassVersion("MvMaterialParameterNode");
}

void MvBonePoseNode::Serialize(MvArchive& archive)
{
    MvFaceGraphNode::Serialize(archive);
    archive.SerializeClassVersion("MvBonePoseNode");
    archive << m_bones;
}

void MvBonePoseNode::CopyData(MvFaceGraphNode* target) const
{
    // The base copies the shared settings and returns at once on null, which is why null is tested
    // again below. A target of another kind gets the shared settings but no bones.
    MvFaceGraphNode::CopyData(target);
    if (target && target->IsKindOf(MvBonePoseNode::StaticClass()))
        static_cast<MvBonePoseNode*>(target)->m_bones = m_bones;
}

void MvBonePoseNode::AddBone(const MvBone& bone)
{
    // The caller's bone is const, so the rotation is normalised on a copy. Bones read by Serialize
    // do not pass through here and keep the rotation they were stored with.
    MvBone copy(bone);
    MvTransform transform = copy.GetTransform();
    transform.rotation.Normalize();
    copy.SetTransform(transform);
    m_bones.PushBack(copy);
}

MvBoneWeightNode::MvBoneWeightNode()
{
    // The base constructor has already set IO_Sum, so the operation is replaced in the body. The
    // range stays at the base's 0 to 1.
    m_inputOperation = IO_Max;
    AddUserProperty(StringProperty("Bone Name", GetBoneNamePlaceholder()));
}

void MvBoneWeightNode::Serialize(MvArchive& archive)
{
    MvFaceGraphNode::Serialize(archive);
    archive.SerializeClassVersion("MvBoneWeightNode");
}

bool MvBoneWeightNode::AddInputLink(const MvFaceGraphNodeLink& link)
{
    const MvFaceGraphNode* source = link.GetSourceNode();
    // IsExactly also turns away classes derived from this one. A link known only by its source
    // name is refused too, so the source node must be set before the link is added.
    if (!source || !source->GetClassDesc()->IsExactly(MvBoneWeightNode::StaticClass()))
        return false;
    return MvFaceGraphNode::AddInputLink(link);
}

void FUnrealMovaraNode::Serialize(MvArchive& archive)
{
    MvGenericTargetNode::Serialize(archive);
    archive.SerializeClassVersion("FUnrealMovaraNode");
}

void FUnrealMovaraNode::ChangeUserProperty(const MvFaceGraphNodeUserProperty& property)
{
    // The flag goes up whether or not a property of that name was found, and stays up until
    // SetChanged lowers it. It is neither stored nor copied, so a clone starts with 0.
    ReplaceUserProperty(property);
    m_changed = 1;
}

FUnrealMovaraMorphNode::FUnrealMovaraMorphNode()
{
    // MvMorphTargetNode calls its property "Morph Target Name". CopyData matches by name, so
    // copying between the two kinds does not carry the target across.
    AddUserProperty(StringProperty("Target Name", "Target"));
}

void FUnrealMovaraMorphNode::Serialize(MvArchive& archive)
{
    FUnrealMovaraNode::Serialize(archive);
    archive.SerializeClassVersion("FUnrealMovaraMorphNode");
}

FUnrealMovaraMaterialParameterNode::FUnrealMovaraMaterialParameterNode()
{
    // No value is set, so the slot starts at the 0 given by the property's constructor.
    MvFaceGraphNodeUserProperty slot(MvFaceGraphNodeUserProperty::UPT_Integer);
    slot.SetName(MvName("Material Slot Id"));
    AddUserProperty(slot);
    AddUserProperty(StringProperty("Parameter Name", "Param"));
}

void FUnrealMovaraMaterialParameterNode::Serialize(MvArchive& archive)
{
    // Class versions follow one another from MvFaceGraphNode over MvGenericTargetNode and
    // FUnrealMovaraNode down to this class; putting a class in between would change the stored
    // layout.
    FUnrealMovaraNode::Serialize(archive);
    archive.SerializeClassVersion("FUnrealMovaraMaterialParameterNode");
}

MV_NAMESPACE_END
