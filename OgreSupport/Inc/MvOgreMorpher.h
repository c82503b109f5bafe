#pragma once
// Drives the render mesh's poses from the face graph: the poses are bound
// once, at load, into the key frames of our own pose animation, and every
// frame the weights handed over by name are written into those key frames.
// A pose not given a weight in a frame shows with influence 0.

#include <cstdint>

#include <OgrePrerequisites.h>

namespace Ogre { class VertexPoseKeyFrame; }

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

// One pose as bound into a key frame: the key frame, the pose's index in the
// mesh's pose list, and the influence slot of that pose in the key frame.
struct MvOgrePoseReference
{
    Ogre::VertexPoseKeyFrame* keyFrame = nullptr;
    uint32_t poseIndex = 0;
    float* influence = nullptr;
};

// One morph target: a pose name, its weight for the coming Apply, and every
// pose of that name it drives.
struct MvOgreMorphTarget
{
    MvName name;
    float pendingWeight = 0.0f;
    MvArray<MvOgrePoseReference> references;
};

class MvOgreMorpher
{
public:
    // The name of the pose animation the morpher keeps on the mesh.
    static const char* const kAnimationName;

    // Builds the animation, its tracks and key frames and the name table.
    // Engine failures stop the building quietly; the table is then partial.
    explicit MvOgreMorpher(const Ogre::MeshPtr& mesh);
    MvOgreMorpher(const MvOgreMorpher&) = delete;
    MvOgreMorpher& operator=(const MvOgreMorpher&) = delete;

    // Binds to the entity's state of the pose animation; false when the
    // engine refuses (the morpher then applies nothing).
    bool HookEntity(Ogre::Entity* entity);
    // Sets the weight of the first target of that name for the next Apply;
    // false when there is none.
    bool SetPoseWeight(const MvName& name, float weight);
    // Writes every pending weight into the key frames and zeroes it. False
    // when the table is empty, before a successful hook, or on an engine
    // failure.
    bool Apply();

    void GetMorphTargetNames(MvArray<MvName>& names) const;
    // The first target of that name, -1 for none.
    int32_t FindMorphTarget(const MvName& name) const;

    uint32_t GetNumMorphTargets() const { return m_targets.Length(); }
    const MvOgreMorphTarget& GetMorphTarget(uint32_t index) const { return m_targets[index]; }

private:
    void Build(const Ogre::MeshPtr& mesh);
    void BuildShared(Ogre::Mesh& mesh, Ogre::Animation& animation);
    void BuildPerSubMesh(Ogre::Mesh& mesh, Ogre::Animation& animation);
    // Appends a target and indexes its name when it is the first of it.
    MvOgreMorphTarget& AddTarget(const MvName& name);
    // Room for the names of count poses, at most half full.
    void ReserveIndex(uint32_t count);
    int32_t LookUp(const void* key) const;
    // The key frames never change after the build: the influence slots can
    // be resolved once.
    void ResolveInfluences();

    MvArray<MvOgreMorphTarget> m_targets;
    // Name entry -> index of the first target with that name: open
    // addressing over a power-of-two table, so that a look-up costs the same
    // however many targets there are.
    struct IndexSlot
    {
        const void* key;
        int32_t index;
    };
    MvArray<IndexSlot> m_index;
    Ogre::AnimationState* m_state = nullptr;
};

MV_NAMESPACE_END
