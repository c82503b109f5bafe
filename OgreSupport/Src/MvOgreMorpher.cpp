/*
 * Drives the poses of a mesh by name through an animation of its own, whose key frames at time 0
 * hold one influence per pose. The constructor builds the tracks, the target table and a hash
 * index over the names, then looks up the address of each influence. Afterwards HookEntity binds
 * an entity's animation state, SetPoseWeight stores weights, and Apply writes them into the key
 * frames and marks the states dirty. Apply fails until HookEntity has succeeded.
 */
#include "OgreSupport/Inc/MvOgreMorpher.h"

#include <Ogre.h>

#include "runtime/core/MvHashTable.h"

MV_NAMESPACE_BEGIN

const char* const MvOgreMorpher::kAnimationName = "_movara_morpher_";

namespace {

// Searches by index because Ogre's lookup by name throws for an unknown animation, while here a
// missing one is a normal case and gives null.
Ogre::Animation* FindAnimation(Ogre::Mesh& mesh, const char* name)
{
    for (unsigned short i = 0; i < mesh.getNumAnimations(); ++i)
    {
        Ogre::Animation* animation = mesh.getAnimation(i);
        if (animation && animation->getName() == name)
            return animation;
    }
    return nullptr;
}

}  // namespace

MvOgreMorpher::MvOgreMorpher(const Ogre::MeshPtr& mesh)
{
    if (!mesh)
        return;
    try
    {
        Build(mesh);
    }
    catch (const Ogre::Exception&)
    {
        // The table stays as far as it was built.
    }
    // Has to follow Build: adding a pose reference can move the elements of a key frame's list,
    // and the addresses taken here would dangle. After an exception it still covers the references
    // made so far.
    ResolveInfluences();
}

void MvOgreMorpher::Build(const Ogre::MeshPtr& mesh)
{
    Ogre::Animation* animation = FindAnimation(*mesh, kAnimationName);
    if (animation)
    {
        // A mesh that was loaded before still carries our tracks; building
        // them again would add track handles that exist.
        animation->destroyAllVertexTracks();
    }
    else
    {
        animation = mesh->createAnimation(kAnimationName, 0.0f);
        animation->setLength(1.0f);
    }
    // Ogre takes track handle 0 as the shared vertices and handle n + 1 as sub-mesh n, so the two
    // layouts need different tracks.
    if (mesh->sharedVertexData)
        BuildShared(*mesh, *animation);
    else
        BuildPerSubMesh(*mesh, *animation);
}

void MvOgreMorpher::BuildShared(Ogre::Mesh& mesh, Ogre::Animation& animation)
{
    Ogre::VertexAnimationTrack* track = animation.createVertexTrack(0, Ogre::VAT_POSE);
    Ogre::VertexPoseKeyFrame* keyFrame = track->createVertexPoseKeyFrame(0.0f);
    const Ogre::PoseList& poses = mesh.getPoseList();
    m_targets.Reserve(static_cast<uint32_t>(poses.size()));
    // The index must have its slots before the first AddTarget, which leaves a name out while the
    // index is empty.
    ReserveIndex(static_cast<uint32_t>(poses.size()));
    for (size_t j = 0; j < poses.size(); ++j)
    {
        // Added before the check of the pose's target, so the name is listed and accepted by
        // SetPoseWeight even when it ends up without references.
        MvOgreMorphTarget& target = AddTarget(MvName(poses[j]->getName().c_str()));
        // A pose of a sub-mesh's own vertices does not fit the shared ones.
        if (poses[j]->getTarget() != 0)
            continue;
        MvOgrePoseReference reference;
        reference.keyFrame = keyFrame;
        reference.poseIndex = static_cast<uint32_t>(j);
        target.references.PushBack(reference);
        // Influence 0 keeps the pose out of sight until Apply writes a weight.
        keyFrame->addPoseReference(static_cast<ushort>(j), 0.0f);
    }
}

void MvOgreMorpher::BuildPerSubMesh(Ogre::Mesh& mesh, Ogre::Animation& animation)
{
    const Ogre::PoseList& poses = mesh.getPoseList();
    // One target per distinct name, in the order the names first occur.
    uint32_t distinct = 0;
    {
        // A first pass only counts, because ReserveIndex needs the final number of names:
        // AddTarget does not enlarge the index.
        MvHashTable<MvString, bool, 8> seen;
        for (const Ogre::Pose* pose : poses)
            if (seen.Insert(MvString(pose->getName().c_str()), true) != seen.End())
                ++distinct;
    }
    m_targets.Reserve(distinct);
    ReserveIndex(distinct);
    for (const Ogre::Pose* pose : poses)
    {
        const MvName name(pose->getName().c_str());
        if (FindMorphTarget(name) < 0)
            AddTarget(name);
    }

    const unsigned short subMeshCount = mesh.getNumSubMeshes();
    for (unsigned short i = 0; i < subMeshCount; ++i)
    {
        Ogre::VertexData* data = mesh.getSubMesh(i)->vertexData;
        if (!data)
            continue;
        // The flags ask for a layout for skeletal and vertex animation without animated normals.
        // Ogre then keeps positions in a buffer of their own, which pose blending can replace
        // separately.
        data->reorganiseBuffers(data->vertexDeclaration->getAutoOrganisedDeclaration(true, true, false));
    }
    MvArray<Ogre::VertexPoseKeyFrame*> keyFrames(subMeshCount);
    for (unsigned short i = 0; i < subMeshCount; ++i)
    {
        Ogre::VertexAnimationTrack* track =
            animation.createVertexTrack(static_cast<unsigned short>(i + 1), Ogre::VAT_POSE);
        // Sub-meshes without vertex data get a key frame too, so position n in keyFrames stays
        // that of sub-mesh n.
        keyFrames.PushBack(track->createVertexPoseKeyFrame(0.0f));
    }

    for (size_t m = 0; m < poses.size(); ++m)
    {
        const int32_t index = FindMorphTarget(MvName(poses[m]->getName().c_str()));
        const unsigned short target = poses[m]->getTarget();
        // Target 0 is the shared geometry, which this mesh lacks; a target
        // past the sub-meshes has no key frame.
        if (index < 0 || target == 0 || target > keyFrames.Length())
            continue;
        MvOgrePoseReference reference;
        // Pose targets count sub-meshes from 1: target 2 is sub-mesh 1, with its key frame at
        // keyFrames[1].
        reference.keyFrame = keyFrames[target - 1u];
        reference.poseIndex = static_cast<uint32_t>(m);
        m_targets[static_cast<uint32_t>(index)].references.PushBack(reference);
        reference.keyFrame->addPoseReference(static_cast<ushort>(m), 0.0f);
    }
}

// Appends a target and enters it in the index by linear probing. The slot count is a power of two,
// so the mask wraps both the hash and the step past the last slot. A name without an entry pointer
// stays out of the index, and FindMorphTarget finds it by comparing names.
MvOgreMorphTarget& MvOgreMorpher::AddTarget(const MvName& name)
{
    MvOgreMorphTarget& target = m_targets.EmplaceBack();
    target.name = name;
    const int32_t index = static_cast<int32_t>(m_targets.Length() - 1);
    const void* key = name.GetEntry();
    if (!key || m_index.IsEmpty())
        return target;
    const uint32_t mask = m_index.Length() - 1;
    for (uint32_t slot = MvHasher<const void*>::Hash(key) & mask;; slot = (slot + 1) & mask)
    {
        // A repeated name keeps its first target: if targets 0 and 3 share a name, lookups give 0.
        if (m_index[slot].key == key)
            break;
        if (!m_index[slot].key)
        {
            m_index[slot] = IndexSlot{key, index};
            break;
        }
    }
    return target;
}

// Makes an empty index with at least twice as many slots as names. Half of it stays free, so the
// probe loops in AddTarget and LookUp meet a null key and end. Ten names need 20 slots and get 32;
// eight or fewer get 16.
void MvOgreMorpher::ReserveIndex(uint32_t count)
{
    uint32_t size = 16;
    while (size < 2 * count)
        size *= 2;
    MvArray<IndexSlot> slots(size);
    for (uint32_t i = 0; i < size; ++i)
        slots.PushBack(IndexSlot{nullptr, -1});
    m_index.Swap(slots);
}

// Follows the same probe path as AddTarget. The first free slot proves the key absent, which holds
// because entries are not removed one by one.
int32_t MvOgreMorpher::LookUp(const void* key) const
{
    if (m_index.IsEmpty())
        return -1;
    const uint32_t mask = m_index.Length() - 1;
    for (uint32_t slot = MvHasher<const void*>::Hash(key) & mask;; slot = (slot + 1) & mask)
    {
        if (m_index[slot].key == key)
            return m_index[slot].index;
        if (!m_index[slot].key)
            return -1;
    }
}

void MvOgreMorpher::ResolveInfluences()
{
    for (MvOgreMorphTarget& target : m_targets)
    {
        for (MvOgrePoseReference& reference : target.references)
        {
            // The key frame's list is complete: its elements stay where
            // they are, and writing the influence in place spares the
            // engine's search of the list by pose index in every frame.
            const auto& refs = reference.keyFrame->getPoseReferences();
            for (const Ogre::VertexPoseKeyFrame::PoseRef& ref : refs)
            {
                if (ref.poseIndex == reference.poseIndex)
                {
                    // The address is good only while the key frame and its list stay unchanged;
                    // destroying the vertex tracks, as Build does, ends it.
                    reference.influence = const_cast<float*>(&ref.influence);
                    break;
                }
            }
        }
    }
}

bool MvOgreMorpher::HookEntity(Ogre::Entity* entity)
{
    // Unbound first, so after a failure Apply returns false and does not act for the former
    // entity. getAnimationState throws for an unknown name, which becomes false below.
    m_state = nullptr;
    if (!entity)
        return false;
    try
    {
        Ogre::AnimationState* state = entity->getAnimationState(kAnimationName);
        state->setTimePosition(0.0f);
        state->setEnabled(true);
        m_state = state;
        return true;
    }
    catch (const Ogre::Exception&)
    {
        return false;
    }
}

bool MvOgreMorpher::SetPoseWeight(const MvName& name, float weight)
{
    const int32_t index = FindMorphTarget(name);
    if (index < 0)
        return false;
    // Only stored until Apply; a second call before that replaces the first weight.
    m_targets[static_cast<uint32_t>(index)].pendingWeight = weight;
    return true;
}

bool MvOgreMorpher::Apply()
{
    // Without a bound state nothing would re-apply the key frames.
    if (!m_state)
        return false;
    try
    {
        for (MvOgreMorphTarget& target : m_targets)
        {
            const float weight = target.pendingWeight;
            // Used up by the reading: a target not set again before the next Apply falls back to
            // 0, so callers must repeat the weights they want to keep.
            target.pendingWeight = 0.0f;
            for (const MvOgrePoseReference& reference : target.references)
            {
                if (reference.influence)
                    *reference.influence = weight;
                else
                    reference.keyFrame->updatePoseReference(static_cast<ushort>(reference.poseIndex), weight);
            }
        }
        // Ogre does not notice influences changed in place. The dirty mark makes it evaluate the
        // animation again although the state's time has not moved.
        if (Ogre::AnimationStateSet* set = m_state->getParent())
            set->_notifyDirty();
    }
    catch (const Ogre::Exception&)
    {
        return false;
    }
    return !m_targets.IsEmpty();
}

void MvOgreMorpher::GetMorphTargetNames(MvArray<MvName>& names) const
{
    MvArray<MvName> result(m_targets.Length());
    for (const MvOgreMorphTarget& target : m_targets)
        result.PushBack(target.name);
    names.Swap(result);
}

int32_t MvOgreMorpher::FindMorphTarget(const MvName& name) const
{
    if (name.GetEntry())
        return LookUp(name.GetEntry());
    for (uint32_t i = 0; i < m_targets.Length(); ++i)
        if (m_targets[i].name == name)
            return static_cast<int32_t>(i);
    return -1;
}

MV_NAMESPACE_END
