#pragma once
// The concrete face-graph node kinds. The three engine-plugin kinds keep
// their class names: files store them.

#include <cstdint>

#include "runtime/actor/MvBone.h"
#include "runtime/actor/MvFaceGraphNode.h"

MV_NAMESPACE_BEGIN

#define MV_FACE_GRAPH_NODE_KIND(ClassName)                                                  \
    MV_DECLARE_CLASS(ClassName)                                                             \
                                                                                            \
public:                                                                                     \
    void Serialize(MvArchive& archive) override;                                            \
    MvFaceGraphNode* Clone() const override;

class MvCombinerNode : public MvFaceGraphNode
{
    MV_FACE_GRAPH_NODE_KIND(MvCombinerNode)
};

// Outputs the change of its one input since the previous evaluation.
class MvDeltaNode : public MvFaceGraphNode
{
    MV_FACE_GRAPH_NODE_KIND(MvDeltaNode)
    bool HasFixedMin() const override { return true; }
    bool HasFixedMax() const override { return true; }
    bool HasFixedInputOperation() const override { return true; }
    // At most one link; takes its range from the source.
    bool AddInputLink(const MvFaceGraphNodeLink& link) override;
    int32_t GetMaxNumInputs() const override { return 1; }
};

// Outputs the evaluation time; takes no input.
class MvCurrentTimeNode : public MvFaceGraphNode
{
    MV_FACE_GRAPH_NODE_KIND(MvCurrentTimeNode)
    bool HasFixedMin() const override { return true; }
    bool HasFixedMax() const override { return true; }
    bool HasFixedInputOperation() const override { return true; }
    bool AddInputLink(const MvFaceGraphNodeLink&) override { return false; }
    int32_t GetMaxNumInputs() const override { return 0; }
};

class MvGenericTargetNode : public MvFaceGraphNode
{
    MV_FACE_GRAPH_NODE_KIND(MvGenericTargetNode)
};

class MvMorphTargetNode : public MvGenericTargetNode
{
    MV_FACE_GRAPH_NODE_KIND(MvMorphTargetNode)
    MvMorphTargetNode();
};

class MvMaterialParameterNode : public MvFaceGraphNode
{
    MV_FACE_GRAPH_NODE_KIND(MvMaterialParameterNode)
    MvMaterialParameterNode();
};

// A pose: bones at transforms other than the rest pose.
class MvBonePoseNode : public MvFaceGraphNode
{
    MV_FACE_GRAPH_NODE_KIND(MvBonePoseNode)
    void CopyData(MvFaceGraphNode* target) const override;

    uint32_t GetNumBones() const { return m_bones.Length(); }
    const MvBone& GetBone(uint32_t index) const { return m_bones[index]; }
    int32_t FindBone(const MvName& name) const { return MvFindBone(m_bones, name); }
    // Appends a copy with its rotation normalised.
    void AddBone(const MvBone& bone);
    void RemoveBone(uint32_t index) { m_bones.Remove(index); }
    // Copies as given, without normalising.
    void SetBones(const MvArray<MvBone>& bones) { m_bones = bones; }
    MvArray<MvBone> GetBones() const { return m_bones; }
    void ClearBones() { m_bones.Clear(); }

private:
    MvArray<MvBone> m_bones;
};

// Names a bone and gives it a weight; takes input only from bone weight nodes.
class MvBoneWeightNode : public MvFaceGraphNode
{
    MV_FACE_GRAPH_NODE_KIND(MvBoneWeightNode)
    MvBoneWeightNode();
    bool HasFixedMin() const override { return true; }
    bool HasFixedMax() const override { return true; }
    bool HasFixedInputOperation() const override { return true; }
    bool AddInputLink(const MvFaceGraphNodeLink& link) override;

    // The untouched default of "Bone Name".
    static const char* GetBoneNamePlaceholder() { return "<Bone Name>"; }
};

// Engine-plugin target nodes.
class FUnrealMovaraNode : public MvGenericTargetNode
{
    MV_FACE_GRAPH_NODE_KIND(FUnrealMovaraNode)
    FUnrealMovaraNode() : m_changed(0) {}
    virtual void ChangeUserProperty(const MvFaceGraphNodeUserProperty& property);
    void SetChanged(uint32_t changed) { m_changed = changed; }
    uint32_t GetChanged() const { return m_changed; }

protected:
    uint32_t m_changed;
};

class FUnrealMovaraMorphNode : public FUnrealMovaraNode
{
    MV_FACE_GRAPH_NODE_KIND(FUnrealMovaraMorphNode)
    FUnrealMovaraMorphNode();
};

class FUnrealMovaraMaterialParameterNode : public FUnrealMovaraNode
{
    MV_FACE_GRAPH_NODE_KIND(FUnrealMovaraMaterialParameterNode)
    FUnrealMovaraMaterialParameterNode();
};

#undef MV_FACE_GRAPH_NODE_KIND

MV_NAMESPACE_END
