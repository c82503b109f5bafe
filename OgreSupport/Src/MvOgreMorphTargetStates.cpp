/*
 * Reads out which morph targets an entity's enabled animations move at their current time, as a
 * list of names and weights. MvCollectMorphTargetStates walks the enabled animation states and
 * passes the vertex tracks of each matching mesh animation to AddTrack. AddTrack blends the two
 * key frames around the time position, and AddWeight sums the results by pose name. Weights are
 * snapped to 0 and 1 only at the end, once the sums are complete.
 */
#include "OgreSupport/Inc/MvOgreMorphTargetStates.h"

#include <Ogre.h>

#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kEpsilon = 1.1920929e-07f;

void AddWeight(Ogre::Mesh& mesh, unsigned short poseIndex, float weight, MvArray<MvMorphTargetState>& states)
{
    const Ogre::PoseList& poses = mesh.getPoseList();
    // An index past the pose list is dropped, which keeps the access below in range.
    if (poseIndex >= poses.size())
        return;
    const Ogre::String& name = poses[poseIndex]->getName();
    // Equal names share one entry across tracks and animations: 0.25 and 0.5 add up to 0.75,
    // without a clamp.
    for (uint32_t i = 0; i < states.Length(); ++i)
        if (states[i].name == name.c_str())
        {
            states[i].weight += weight;
            return;
        }
    MvMorphTargetState state;
    state.name = MvString(name.c_str());
    state.weight = weight;
    states.PushBack(state);
}

float FindInfluence(const Ogre::VertexPoseKeyFrame::PoseRefList& refs, unsigned short poseIndex, bool& found)
{
    for (const Ogre::VertexPoseKeyFrame::PoseRef& ref : refs)
        if (ref.poseIndex == poseIndex)
        {
            found = true;
            return ref.influence;
        }
    found = false;
    return 0.0f;
}

void AddTrack(Ogre::Mesh& mesh, const Ogre::Animation& animation, Ogre::VertexAnimationTrack& track, float time,
              MvArray<MvMorphTargetState>& states)
{
    // Only pose tracks hold VertexPoseKeyFrame objects, which the static_casts below rely on, and
    // a track without key frames has nothing to blend.
    if (track.getAnimationType() != Ogre::VAT_POSE || track.getNumKeyFrames() == 0)
        return;
    Ogre::KeyFrame* first = nullptr;
    Ogre::KeyFrame* second = nullptr;
    const float t = track.getKeyFramesAtTime(animation._getTimeIndex(time), &first, &second);
    const auto& k1 = static_cast<Ogre::VertexPoseKeyFrame*>(first)->getPoseReferences();
    const auto& k2 = static_cast<Ogre::VertexPoseKeyFrame*>(second)->getPoseReferences();
    for (const Ogre::VertexPoseKeyFrame::PoseRef& ref : k1)
    {
        bool found = false;
        // A pose missing from the second key frame counts as 0 there and fades out: influence 0.8
        // at t = 0.25 gives 0.8 + (0 - 0.8) * 0.25 = 0.6.
        const float w2 = FindInfluence(k2, ref.poseIndex, found);
        const float w1 = ref.influence;
        AddWeight(mesh, ref.poseIndex, w1 + (w2 - w1) * t, states);
    }
    // Poses found only in the second key frame fade in from 0. Those in both were added above and
    // would count twice without the test of found.
    for (const Ogre::VertexPoseKeyFrame::PoseRef& ref : k2)
    {
        bool found = false;
        FindInfluence(k1, ref.poseIndex, found);
        if (!found)
            AddWeight(mesh, ref.poseIndex, ref.influence * t, states);
    }
}

float Snap(float weight)
{
    if (weight - 0.0f > -kEpsilon && weight - 0.0f < kEpsilon)
        return 0.0f;
    if (weight - 1.0f > -kEpsilon && weight - 1.0f < kEpsilon)
        return 1.0f;
    return weight;
}

}  // namespace

void MvCollectMorphTargetStates(Ogre::Entity* entity, MvArray<MvMorphTargetState>& states)
{
    // Cleared before the checks, so an early return leaves an empty list and no stale entries.
    states.Clear();
    if (!entity || !entity->getMesh() || !entity->getAllAnimationStates())
        return;
    Ogre::Mesh& mesh = *entity->getMesh();
    for (Ogre::AnimationState* state : entity->getAllAnimationStates()->getEnabledAnimationStates())
    {
        if (!mesh.hasAnimation(state->getAnimationName()))
            continue;
        const Ogre::Animation* animation = mesh.getAnimation(state->getAnimationName());
        for (const auto& entry : animation->_getVertexTrackList())
        {
            // Caught per track, so an error in one track does not cost the weights of the others.
            try
            {
                AddTrack(mesh, *animation, *entry.second, state->getTimePosition(), states);
            }
            catch (const Ogre::Exception& e)
            {
                MvConsoleError("Ogre error while getting morph target states: %s", e.getDescription().c_str());
            }
        }
    }
    for (uint32_t i = 0; i < states.Length(); ++i)
        states[i].weight = Snap(states[i].weight);
}

MV_NAMESPACE_END
