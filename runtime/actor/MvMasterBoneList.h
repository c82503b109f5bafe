#pragma once
// The actor's reference (rest) pose: one bone per bone the face graph can
// move, with each bone's links to the bone-pose nodes that contain it (as
// deltas from the rest pose) and the bone-weight node that names it, and
// the base pose the face graph gives the bones at its base values.

#include <cstdint>

#include "runtime/actor/MvBone.h"
#include "runtime/core/MvTransform.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvActorInstance;
class MvArchive;
class MvCompiledFaceGraph;
class MvFaceGraph;

// One bone-pose node's pose of a bone, relative to the reference bone; the
// rotation delta is stored with 1 subtracted from w (identity = zeros).
struct MvBoneLink
{
    int32_t nodeIndex = -1;
    MvTransform delta;
};

struct MvMasterBoneListEntry
{
    int32_t boneWeightNodeIndex = -1;
    MvBone refBone;
    MvArray<MvBoneLink> links;
};

class MvMasterBoneList
{
public:
    MvMasterBoneList() = default;
    MvMasterBoneList(const MvMasterBoneList& other) = default;
    MvMasterBoneList& operator=(const MvMasterBoneList& other) = default;
    virtual ~MvMasterBoneList() = default;

    void Clear();
    void Swap(MvMasterBoneList& other);

    uint32_t GetNumRefBones() const { return m_entries.Length(); }
    const MvBone& GetRefBone(uint32_t index) const { return m_entries[index].refBone; }
    MvArray<MvBone> GetRefBones() const;
    int32_t FindRefBoneIndex(const MvName& name) const;
    MvArray<MvBoneLink>& GetBoneLinks(uint32_t index) { return m_entries[index].links; }
    MvWeightedTransform& GetBasePoseElement(uint32_t index) { return m_basePose[index]; }
    const MvArray<MvWeightedTransform>& GetBasePose() const { return m_basePose; }
    int32_t GetBoneWeightNodeIndex(uint32_t index) const { return m_entries[index].boneWeightNodeIndex; }

    // The unset value -2147483648 for an unknown bone.
    float GetRefBoneWeight(const MvName& name) const;
    void SetRefBoneWeight(const MvName& name, float weight);

    void AddRefBone(const MvBone& bone);
    // Replaces the transform of the bone at the index as given (no
    // normalising), keeping its place and its weight.
    void SetRefBoneTransform(uint32_t index, const MvTransform& transform);
    void RemoveRefBone(uint32_t index);
    void PruneRefBones(const MvFaceGraph& graph);

    void Link(MvFaceGraph& graph, const MvCompiledFaceGraph& compiled);
    void RebuildBasePose(const MvCompiledFaceGraph& compiled);
    void WriteBonePoseNodes(MvFaceGraph& graph, const MvCompiledFaceGraph& compiled) const;
    bool IsBasePoseOutOfDate() const { return m_basePoseOutOfDate; }

    // Both expect the instance's bones sized to this list.
    void CopyBasePose(MvActorInstance& instance) const;
    void BlendBones(MvActorInstance& instance) const;

    void Serialize(MvArchive& archive);

private:
    void LinkBoneWeightNode(MvMasterBoneListEntry& entry, const MvCompiledFaceGraph& compiled);
    void SerializeLegacy(MvArchive& archive, uint16_t version);

    bool m_basePoseOutOfDate = false;
    MvArray<MvMasterBoneListEntry> m_entries;
    MvArray<MvWeightedTransform> m_basePose;
};

MV_NAMESPACE_END
