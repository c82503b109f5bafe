/*
 * Poses a list of reference bones from the values of a face graph's bone pose nodes. Link turns
 * each pose bone that differs from its reference into a delta tied to a compiled node index.
 * RebuildBasePose applies those deltas with the compiled base values, and BlendBones applies them
 * with one instance's node values. The entries and the base pose are parallel arrays, so index i
 * must mean the same bone in both. Changing a reference bone only sets the out-of-date flag; a
 * caller has to run RebuildBasePose, and Link again if the deltas must follow the new reference.
 */
#include "runtime/actor/MvMasterBoneList.h"

#include <unordered_map>
#include <unordered_set>

#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvNameEntry.h"

MV_NAMESPACE_BEGIN

namespace {

// Written on save. On load, versions 0 and 1 go to SerializeLegacy and later ones through the
// version branches in Serialize.
constexpr uint16_t kListVersion = 7;
// GetRefBoneWeight returns this for an unknown name, so that it can be told from a real weight of
// 0.
constexpr float kUnsetWeight = -2147483648.0f;
// Applied to each component alone, whether position, rotation or scale.
constexpr float kSameBoneTolerance = 0.001f;

// A difference of exactly the tolerance counts as different, and so does a NaN, since both
// comparisons are then false.
bool Within(float a, float b)
{
    const float d = a - b;
    return d < kSameBoneTolerance && d > -kSameBoneTolerance;
}

bool SameTransform(const MvTransform& a, const MvTransform& b)
{
    return Within(a.position.x, b.position.x) && Within(a.position.y, b.position.y) &&
           Within(a.position.z, b.position.z) && Within(a.rotation.w, b.rotation.w) &&
           Within(a.rotation.x, b.rotation.x) && Within(a.rotation.y, b.rotation.y) &&
           Within(a.rotation.z, b.rotation.z) && Within(a.scale.x, b.scale.x) && Within(a.scale.y, b.scale.y) &&
           Within(a.scale.z, b.scale.z);
}

// Into the reference rotation's hemisphere, so blends take the short arc.
MvQuat SameHemisphere(const MvQuat& q, const MvQuat& reference)
{
    const MvQuat d = q - reference;
    const MvQuat s = q + reference;
    // Being nearer to the negated reference means the other hemisphere. For reference (1, 0, 0, 0)
    // and q = (-1, 0, 0, 0), d has squared length 4 and s has 0, so q is negated; both signs stand
    // for the same rotation.
    return d.LengthSquared() > s.LengthSquared() ? q * -1.0f : q;
}

// The rotation from reference to pose, less the identity, so that no change is all zeros and the
// delta can be scaled by a node value. ApplyLink adds the 1 back to w. The conjugate stands in for
// the inverse, which holds for unit quaternions.
MvQuat DeltaRotation(const MvQuat& reference, const MvQuat& pose)
{
    MvQuat delta = reference.Conjugate() * pose;
    delta.w -= 1.0f;
    return delta;
}

// transform += v · delta, as the base pose and the blend apply a link.
void ApplyLink(MvTransform& t, const MvTransform& delta, float v)
{
    t.position = t.position + delta.position * v;
    // A 90 degree turn about x has delta w = -0.293, x = 0.707. At v = 0.5 the factor is (0.854,
    // 0.354, 0, 0), a 45 degree turn of length 0.924, so callers normalise once all links are in.
    // Rotations do not commute, so the order of the links matters.
    t.rotation = t.rotation * MvQuat(1.0f + v * delta.rotation.w, v * delta.rotation.x, v * delta.rotation.y,
                                     v * delta.rotation.z);
    t.scale = t.scale + delta.scale * v;
}

const MvClass* BonePoseClass()
{
    return MvBonePoseNode::StaticClass();
}

// A name's table entry as a hash key; a handle without one reads as the
// empty name, as name comparison treats it.
const MvNameEntry* NameKey(const MvName& name)
{
    // Keying by pointer relies on equal names sharing one table entry.
    return name.GetEntry() ? name.GetEntry() : MvName("").GetEntry();
}

// Serves both loading and saving; the order of the three fields is part of the file format.
void SerializeTransform(MvArchive& archive, MvTransform& t)
{
    archive << t.position << t.rotation << t.scale;
}

}  // namespace

void MvMasterBoneList::Clear()
{
    m_entries.Clear();
    m_basePose.Clear();
    // An empty base pose already matches an empty list, so there is nothing to rebuild.
    m_basePoseOutOfDate = false;
}

// The flag travels with the arrays, since it describes the base pose being handed over.
void MvMasterBoneList::Swap(MvMasterBoneList& other)
{
    const bool outOfDate = m_basePoseOutOfDate;
    m_basePoseOutOfDate = other.m_basePoseOutOfDate;
    other.m_basePoseOutOfDate = outOfDate;
    m_entries.Swap(other.m_entries);
    m_basePose.Swap(other.m_basePose);
}

MvArray<MvBone> MvMasterBoneList::GetRefBones() const
{
    MvArray<MvBone> bones;
    bones.Reserve(m_entries.Length());
    for (const MvMasterBoneListEntry& entry : m_entries)
        bones.PushBack(entry.refBone);
    return bones;
}

// Returns the first match, or -1 when no bone has the name.
int32_t MvMasterBoneList::FindRefBoneIndex(const MvName& name) const
{
    for (uint32_t i = 0; i < m_entries.Length(); ++i)
        if (m_entries[i].refBone.GetName() == name)
            return static_cast<int32_t>(i);
    return -1;
}

float MvMasterBoneList::GetRefBoneWeight(const MvName& name) const
{
    const int32_t index = FindRefBoneIndex(name);
    return index < 0 ? kUnsetWeight : m_basePose[static_cast<uint32_t>(index)].weight;
}

// An unknown name is ignored. The base pose is not marked out of date, because RebuildBasePose
// rewrites transforms only and leaves weights alone.
void MvMasterBoneList::SetRefBoneWeight(const MvName& name, float weight)
{
    const int32_t index = FindRefBoneIndex(name);
    if (index >= 0)
        m_basePose[static_cast<uint32_t>(index)].weight = weight;
}

// Adds a bone, or replaces the reference transform of every entry with its name. A replaced entry
// keeps its weight and its links, whose deltas still refer to the former transform until Link runs
// again.
void MvMasterBoneList::AddRefBone(const MvBone& bone)
{
    MvBone copy(bone);
    MvTransform transform = copy.GetTransform();
    transform.rotation.Normalize();
    copy.SetTransform(transform);
    bool found = false;
    for (uint32_t i = 0; i < m_entries.Length(); ++i)
    {
        if (m_entries[i].refBone.GetName() != copy.GetName())
            continue;
        m_entries[i].refBone = copy;
        // The bare reference transform, without any link applied; RebuildBasePose adds those.
        m_basePose[i].transform = transform;
        found = true;
    }
    if (!found)
    {
        MvMasterBoneListEntry entry;
        entry.refBone = copy;
        m_entries.PushBack(entry);
        // Pushed together with the entry to keep the arrays parallel. A new bone starts at full
        // weight.
        m_basePose.PushBack(MvWeightedTransform(transform, 1.0f));
    }
    m_basePoseOutOfDate = true;
}

// Stores the rotation as given, without the normalising step of AddRefBone. The index must be in
// range.
void MvMasterBoneList::SetRefBoneTransform(uint32_t index, const MvTransform& transform)
{
    m_entries[index].refBone.SetTransform(transform);
    m_basePose[index].transform = transform;
    m_basePoseOutOfDate = true;
}

// Both arrays lose the same index, or every later weight and transform would belong to the wrong
// bone.
void MvMasterBoneList::RemoveRefBone(uint32_t index)
{
    m_entries.Remove(index);
    m_basePose.Remove(index);
    m_basePoseOutOfDate = true;
}

// Drops the reference bones that no bone pose names. Link strips pose bones equal to their
// reference, so pruning after Link also drops bones that were posed only at rest.
void MvMasterBoneList::PruneRefBones(const MvFaceGraph& graph)
{
    const MvClass* poseClass = BonePoseClass();
    bool anyBones = false;
    for (auto it = graph.Begin(poseClass); it != graph.End(poseClass); ++it)
        anyBones = anyBones || static_cast<const MvBonePoseNode*>(*it)->GetNumBones() > 0;
    // With no pose bones at all, every reference bone would look unused and the list would be
    // emptied; it is kept whole instead.
    if (!anyBones)
        return;
    // The names the poses hold, gathered once.
    std::unordered_set<const MvNameEntry*> used;
    for (auto it = graph.Begin(poseClass); it != graph.End(poseClass); ++it)
    {
        const MvBonePoseNode* node = static_cast<const MvBonePoseNode*>(*it);
        for (uint32_t b = 0; b < node->GetNumBones(); ++b)
            used.insert(NameKey(node->GetBone(b).GetName()));
    }
    // The index moves on only when the entry stays, since a removal puts another entry in its
    // place.
    for (uint32_t i = 0; i < m_entries.Length();)
    {
        if (used.count(NameKey(m_entries[i].refBone.GetName())) > 0)
            ++i;
        else
            RemoveRefBone(i);
    }
}

// Rebuilds the links of every entry and the bone weight nodes from the graph. It also edits the
// graph, removing pose bones that would have no effect. The compiled graph must carry the same
// node names, because links are stored as its node indices.
void MvMasterBoneList::Link(MvFaceGraph& graph, const MvCompiledFaceGraph& compiled)
{
    // The reference bones of each name, found once: every pose bone is then
    // one look-up instead of a walk over the list.
    const auto key = NameKey;
    // Each name maps to a list because loaded entries are not checked for duplicate names; every
    // entry with the name gets the links.
    std::unordered_map<const MvNameEntry*, MvArray<uint32_t>> entriesOfName;
    entriesOfName.reserve(m_entries.Length());
    for (uint32_t i = 0; i < m_entries.Length(); ++i)
        entriesOfName[key(m_entries[i].refBone.GetName())].PushBack(i);
    auto entriesOf = [&](const MvName& name) -> const MvArray<uint32_t>* {
        const auto found = entriesOfName.find(key(name));
        return found == entriesOfName.end() ? nullptr : &found->second;
    };

    const MvClass* poseClass = BonePoseClass();
    for (auto it = graph.Begin(poseClass); it != graph.End(poseClass); ++it)
    {
        MvBonePoseNode* node = static_cast<MvBonePoseNode*>(*it);
        // Counts down so that removing bone b does not disturb the ones still to be tested; a node
        // without bones skips the loop.
        for (uint32_t b = node->GetNumBones(); b-- > 0;)
        {
            const MvBone& bone = node->GetBone(b);
            const MvArray<uint32_t>* refs = entriesOf(bone.GetName());
            // A pose bone goes if the list has no such name or if it matches the reference. With
            // duplicate names only the first entry is compared.
            if (!refs || SameTransform(bone.GetTransform(), m_entries[(*refs)[0]].refBone.GetTransform()))
                node->RemoveBone(b);
        }
    }
    for (MvMasterBoneListEntry& entry : m_entries)
        LinkBoneWeightNode(entry, compiled);

    // Each entry's links in graph order of the nodes and bone order within
    // a node, sized exactly: count first, then fill.
    MvArray<uint32_t> counts;
    for (uint32_t i = 0; i < m_entries.Length(); ++i)
        counts.PushBack(0);
    for (auto it = graph.Begin(poseClass); it != graph.End(poseClass); ++it)
    {
        const MvBonePoseNode* node = static_cast<const MvBonePoseNode*>(*it);
        for (uint32_t b = 0; b < node->GetNumBones(); ++b)
            if (const MvArray<uint32_t>* refs = entriesOf(node->GetBone(b).GetName()))
                for (uint32_t ref : *refs)
                    ++counts[ref];
    }
    for (uint32_t i = 0; i < m_entries.Length(); ++i)
    {
        // Earlier links are dropped first, so linking again replaces them and does not add to
        // them.
        m_entries[i].links.Clear();
        m_entries[i].links.Reserve(counts[i]);
    }
    for (auto it = graph.Begin(poseClass); it != graph.End(poseClass); ++it)
    {
        const MvBonePoseNode* node = static_cast<const MvBonePoseNode*>(*it);
        const int32_t nodeIndex = compiled.FindNodeIndex(node->GetName());
        for (uint32_t b = 0; b < node->GetNumBones(); ++b)
        {
            const MvBone& bone = node->GetBone(b);
            const MvArray<uint32_t>* refs = entriesOf(bone.GetName());
            if (!refs)
                continue;
            for (uint32_t ref : *refs)
            {
                MvMasterBoneListEntry& entry = m_entries[ref];
                const MvTransform& r = entry.refBone.GetTransform();
                const MvTransform& t = bone.GetTransform();
                MvBoneLink link;
                // Without the hemisphere step, a pose equal to the negated reference would give
                // delta w = -2, and at v = 0.5 the factor 1 + v * w would be 0, a quaternion that
                // cannot be normalised. With it the delta is zero.
                link.delta.rotation = DeltaRotation(r.rotation, SameHemisphere(t.rotation, r.rotation));
                link.delta.position = t.position - r.position;
                // Scale is a difference and not a ratio: from 1 to 2 the delta is 1, and a node
                // value of 0.5 gives 1.5.
                link.delta.scale = t.scale - r.scale;
                link.nodeIndex = nodeIndex;
                entry.links.PushBack(link);
            }
        }
    }

    // Only warns about weight nodes whose bone is not in the list. The first user property holds
    // the bone name, and the placeholder means that it was never set.
    for (uint32_t i = 0; i < compiled.GetNumNodes(); ++i)
    {
        if (compiled.nodes[i].type != CNT_BoneWeight || compiled.userProperties[i].IsEmpty())
            continue;
        const MvString& value = compiled.userProperties[i][0].GetStringValue();
        if (value == MvBoneWeightNode::GetBoneNamePlaceholder() || FindRefBoneIndex(MvName(value)) >= 0)
            continue;
        MV_LOG(Logging::Warning) << "The bone weight node \"" << compiled.names[i].GetAsCstr()
                                 << "\" contains a non-default bone name property value (\"" << value.GetData()
                                 << "\") that does not match a bone name.";
    }
}

// Finds the node that drives the bone's weight by comparing the first user property with the bone
// name. With several matches the last one wins, after a warning.
void MvMasterBoneList::LinkBoneWeightNode(MvMasterBoneListEntry& entry, const MvCompiledFaceGraph& compiled)
{
    const MvName& boneName = entry.refBone.GetName();
    // Cleared first, so that a node which has gone since the last link is not kept.
    entry.boneWeightNodeIndex = -1;
    for (uint32_t i = 0; i < compiled.GetNumNodes(); ++i)
    {
        if (compiled.nodes[i].type != CNT_BoneWeight || compiled.userProperties[i].IsEmpty())
            continue;
        if (!(compiled.userProperties[i][0].GetStringValue() == boneName.GetAsString()))
            continue;
        if (entry.boneWeightNodeIndex >= 0)
            MV_LOG(Logging::Warning) << "The bone \"" << boneName.GetAsCstr()
                                     << "\" is referenced in multiple bone weight nodes. Ignoring previous node named \""
                                     << compiled.names[static_cast<uint32_t>(entry.boneWeightNodeIndex)].GetAsCstr()
                                     << "\" and using node named \"" << compiled.names[i].GetAsCstr() << "\" instead.";
        entry.boneWeightNodeIndex = static_cast<int32_t>(i);
    }
}

// Starts each bone from its reference and adds its links, scaled by the nodes' base values. Link
// must have run on the same compiled graph, or the indices point at other nodes.
void MvMasterBoneList::RebuildBasePose(const MvCompiledFaceGraph& compiled)
{
    for (uint32_t i = 0; i < m_entries.Length(); ++i)
    {
        const MvMasterBoneListEntry& entry = m_entries[i];
        MvTransform t = entry.refBone.GetTransform();
        for (const MvBoneLink& link : entry.links)
        {
            // A link whose node index is out of range counts as 0 and leaves the bone as it is.
            const float v = link.nodeIndex >= 0 && static_cast<uint32_t>(link.nodeIndex) < compiled.baseValues.Length()
                                ? compiled.baseValues[static_cast<uint32_t>(link.nodeIndex)]
                                : 0.0f;
            if (v != 0.0f)
                ApplyLink(t, link.delta, v);
        }
        t.rotation.Normalize();
        // Only the transform is replaced; the weight may have been set through SetRefBoneWeight.
        m_basePose[i].transform = t;
    }
    m_basePoseOutOfDate = false;
}

// Undoes Link: turns each delta back into a full transform and adds it to the pose node it came
// from. Pose bones that Link removed have no link and do not come back.
void MvMasterBoneList::WriteBonePoseNodes(MvFaceGraph& graph, const MvCompiledFaceGraph& compiled) const
{
    for (const MvMasterBoneListEntry& entry : m_entries)
    {
        const MvTransform& r = entry.refBone.GetTransform();
        for (const MvBoneLink& link : entry.links)
        {
            if (link.nodeIndex < 0 || static_cast<uint32_t>(link.nodeIndex) >= compiled.names.Length())
                continue;
            MvFaceGraphNode* node = graph.FindNode(compiled.names[static_cast<uint32_t>(link.nodeIndex)]);
            // The kind check is what makes the cast to MvBonePoseNode below valid.
            if (!node || !node->IsKindOf(BonePoseClass()))
                continue;
            const MvQuat& d = link.delta.rotation;
            // The 1 that DeltaRotation took from w goes back before the product, so r *
            // (conjugate(r) * pose) gives the pose rotation again for a unit r.
            MvTransform t(r.position + link.delta.position, r.rotation * MvQuat(d.w + 1.0f, d.x, d.y, d.z),
                          r.scale + link.delta.scale);
            static_cast<MvBonePoseNode*>(node)->AddBone(MvBone(entry.refBone.GetName(), t));
        }
    }
}

// Copies weights as well as transforms, up to the shorter of the two arrays. BlendBones leaves
// bones without a dirty node untouched, so those keep the transform set here.
void MvMasterBoneList::CopyBasePose(MvActorInstance& instance) const
{
    MvArray<MvWeightedTransform>& bones = instance.GetBones();
    for (uint32_t i = 0; i < bones.Length() && i < m_basePose.Length(); ++i)
        bones[i] = m_basePose[i];
}

// Recomputes the transforms of bones with at least one dirty node, and takes weights from their
// nodes. Reads the instance's node values and dirty set, so both must be up to date first.
void MvMasterBoneList::BlendBones(MvActorInstance& instance) const
{
    MvArray<MvWeightedTransform>& bones = instance.GetBones();
    const MvInstanceRegisters& registers = instance.GetRegisters();
    const uint32_t numNodes = registers.numNodes;
    for (uint32_t i = 0; i < m_entries.Length() && i < bones.Length(); ++i)
    {
        const MvMasterBoneListEntry& entry = m_entries[i];
        bool dirty = false;
        for (const MvBoneLink& link : entry.links)
            dirty = dirty || (link.nodeIndex >= 0 && static_cast<uint32_t>(link.nodeIndex) < numNodes &&
                              registers.dirty.Test(static_cast<uint32_t>(link.nodeIndex)));
        if (dirty)
        {
            // Begins again from the reference bone with all its links, not just the dirty ones.
            // Starting from the base pose or the last result would apply deltas twice.
            MvTransform t = entry.refBone.GetTransform();
            for (const MvBoneLink& link : entry.links)
            {
                if (link.nodeIndex < 0 || static_cast<uint32_t>(link.nodeIndex) >= numNodes)
                    continue;
                const float v = registers.nodeValues[static_cast<uint32_t>(link.nodeIndex)];
                if (v != 0.0f)
                    ApplyLink(t, link.delta, v);
            }
            t.rotation.Normalize();
            bones[i].transform = t;
        }
        // Done whether or not the bone was dirty. A bone without a weight node keeps the weight it
        // has.
        if (entry.boneWeightNodeIndex >= 0 && static_cast<uint32_t>(entry.boneWeightNodeIndex) < numNodes)
            bones[i].weight = registers.nodeValues[static_cast<uint32_t>(entry.boneWeightNodeIndex)];
    }
}

// Saves in the current layout and loads older ones. A load builds local arrays and swaps them in
// at the end, so an archive error on the way leaves the list unchanged, except for versions 0 and
// 1, which clear it first.
void MvMasterBoneList::Serialize(MvArchive& archive)
{
    const uint16_t version = archive.SerializeClassVersion("MvMasterBoneList", true, kListVersion);
    if (archive.IsLoading() && version <= 1)
    {
        SerializeLegacy(archive, version);
        return;
    }
    uint32_t count = m_entries.Length();
    archive << count;
    if (archive.IsSaving())
    {
        for (uint32_t i = 0; i < count; ++i)
        {
            MvMasterBoneListEntry& entry = m_entries[i];
            // An index of -1 is stored as 0xFFFFFFFF and becomes -1 again when cast back on load.
            uint32_t weightNode = static_cast<uint32_t>(entry.boneWeightNodeIndex);
            archive << weightNode;
            entry.refBone.Serialize(archive);
            SerializeTransform(archive, m_basePose[i].transform);
            archive << m_basePose[i].weight;
            uint32_t links = entry.links.Length();
            archive << links;
            for (MvBoneLink& link : entry.links)
            {
                uint32_t node = static_cast<uint32_t>(link.nodeIndex);
                archive << node;
                SerializeTransform(archive, link.delta);
            }
        }
        return;
    }

    MvArray<MvMasterBoneListEntry> entries;
    MvArray<MvWeightedTransform> basePose;
    // The least an entry takes: bone name index, class version and transform.
    if (count > 0 && !archive.CheckCount(count, 44))
        return;
    entries.Reserve(count);
    basePose.Reserve(count);
    for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
    {
        MvMasterBoneListEntry entry;
        // Version 2 stores no base transform; its entries keep this default until a rebuild.
        MvWeightedTransform pose(MvTransform(), 1.0f);
        if (archive.GetSDKVersion() < 1700)
        {
            uint16_t legacy = 0;
            archive << legacy;
        }
        if (version >= 6)
        {
            uint32_t weightNode = 0;
            archive << weightNode;
            entry.boneWeightNodeIndex = static_cast<int32_t>(weightNode);
        }
        entry.refBone.Serialize(archive);
        if (version >= 3)
            SerializeTransform(archive, pose.transform);
        if (version < 5)
        {
            // Fields that older layouts hold but nothing uses now must still be read, or
            // everything after them would be read from the wrong place.
            MvQuat discarded;
            archive << discarded;
        }
        if (version < 7)
        {
            int32_t discarded = 0;
            archive << discarded;
        }
        archive << pose.weight;
        uint32_t links = 0;
        archive << links;
        if (links > 0 && !archive.CheckCount(links, 4))
            break;
        entry.links.Reserve(links);
        for (uint32_t l = 0; l < links && !archive.HasError(); ++l)
        {
            MvBoneLink link;
            uint32_t node = 0;
            archive << node;
            link.nodeIndex = static_cast<int32_t>(node);
            if (version >= 5)
            {
                SerializeTransform(archive, link.delta);
            }
            else
            {
                // Before version 5 a link held a whole bone. Its rotation is still the full pose
                // rotation here and becomes a delta in the loop after the reading.
                MvBone bone;
                bone.Serialize(archive);
                link.delta = bone.GetTransform();
            }
            entry.links.PushBack(link);
        }
        entries.PushBack(entry);
        basePose.PushBack(pose);
    }
    if (archive.HasError())
        return;
    const bool outOfDate = version < 3;
    for (MvMasterBoneListEntry& entry : entries)
    {
        const MvQuat& r = entry.refBone.GetTransform().rotation;
        for (MvBoneLink& link : entry.links)
        {
            // The hemisphere step has to come before the delta, which is taken from its result.
            // Version 3 goes through both steps, version 4 only the second, and version 5 on
            // neither.
            if (version < 4)
                link.delta.rotation = SameHemisphere(link.delta.rotation, r);
            if (version < 5)
                link.delta.rotation = DeltaRotation(r, link.delta.rotation);
        }
    }
    m_entries.Swap(entries);
    m_basePose.Swap(basePose);
    m_basePoseOutOfDate = outOfDate;
}

// Loads versions 0 and 1, which hold no links, so Link must run before poses have any effect. It
// fills the members directly: a failed count check leaves the list empty.
void MvMasterBoneList::SerializeLegacy(MvArchive& archive, uint16_t version)
{
    Clear();
    uint32_t count = 0;
    archive << count;
    if (count > 0 && !archive.CheckCount(count, 40))
        return;
    for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
    {
        MvWeightedTransform pose(MvTransform(), 1.0f);
        MvMasterBoneListEntry entry;
        entry.refBone.Serialize(archive);
        int32_t discarded = 0;
        archive << discarded;
        // Version 0 has no weight and keeps the 1.0 given above.
        if (version == 1)
            archive << pose.weight;
        m_entries.PushBack(entry);
        m_basePose.PushBack(pose);
    }
    // No base transforms were read, so the pose must be rebuilt before use.
    m_basePoseOutOfDate = true;
}

MV_NAMESPACE_END
