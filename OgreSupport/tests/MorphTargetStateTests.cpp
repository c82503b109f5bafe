/*
 * Builds meshes with pose animations, sets their playback state on an entity and checks the names
 * and weights that MvCollectMorphTargetStates reads back. Each table row goes through MakeEntity,
 * which turns the plain Anim and Key data into Ogre tracks and key frames. The results are
 * compared by position, so the order of the expected pairs matters as well as their values.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreMorphTargetStates.h"
#include "SceneCamTesting.h"
#include "console/testing/MvScopedConsoleEngine.h"

using namespace KelbruEnt::Mien;
using namespace SceneCamTesting;

namespace {

struct Key
{
    float time;
    // The index follows the order of the createPose calls in MakeEntity: 0 is jaw_open, 1 smile, 2
    // blink.
    std::vector<std::pair<unsigned short, float>> poses;  // pose index, influence
};

struct Anim
{
    const char* name;
    std::vector<Key> keys;
    float timePosition;
    bool enabled;
};

struct Row
{
    const char* what;
    std::vector<Anim> animations;
    std::vector<std::pair<std::string, float>> expected;
};

// A mesh with the poses jaw_open, smile and blink and the given pose animations.
Ogre::Entity* MakeEntity(Ogre::SceneManager* scene, const std::vector<Anim>& animations)
{
    Ogre::MeshPtr mesh = MakeBoxMesh("poses.mesh", Ogre::AxisAlignedBox(-1, -1, -1, 1, 1, 1), false);
    for (const char* pose : {"jaw_open", "smile", "blink"})
        mesh->createPose(1, pose)->addVertex(0, Ogre::Vector3(0, 0.1f, 0));
    for (const Anim& anim : animations)
    {
        // The length of 10 makes time positions easy to read: 3.0 between keys at 0 and 10 is 30
        // %, so 0.2 to 0.6 gives 0.2 + 0.3 * 0.4 = 0.32.
        Ogre::Animation* animation = mesh->createAnimation(anim.name, 10.0f);
        // Handle 1 stands for the first sub-mesh, as 0 is the shared geometry; it matches the
        // target 1 given to createPose.
        Ogre::VertexAnimationTrack* track = animation->createVertexTrack(1, Ogre::VAT_POSE);
        for (const Key& key : anim.keys)
        {
            Ogre::VertexPoseKeyFrame* frame = track->createVertexPoseKeyFrame(key.time);
            for (const auto& [index, influence] : key.poses)
                frame->addPoseReference(index, influence);
        }
    }
    Ogre::Entity* entity = scene->createEntity("poses", mesh);
    for (const Anim& anim : animations)
    {
        Ogre::AnimationState* state = entity->getAnimationState(anim.name);
        state->setEnabled(anim.enabled);
        state->setTimePosition(anim.timePosition);
    }
    return entity;
}

TEST(MorphTargetStates, InfluencesAreInterpolatedAddedUpAndSnapped)
{
    // A weight that snaps to 0 keeps its entry, as smile does in the fourth row, while a disabled
    // animation leaves no entry at all.
    const Row rows[] = {
        {"30 % into a key interval from 0.2 to 0.6; an index past the poses is skipped",
         {{"talk", {{0, {{0, 0.2f}, {7, 1.0f}}}, {10, {{0, 0.6f}}}}, 3.0f, true}},
         {{"jaw_open", 0.32f}}},
        {"a pose only in the later key frame grows from 0",
         {{"talk", {{0, {}}, {10, {{1, 0.5f}}}}, 4.0f, true}},
         {{"smile", 0.2f}}},
        {"two playing animations driving one pose add up",
         {{"_movara_morpher_", {{0, {{0, 0.5f}}}}, 0.0f, true}, {"talk", {{0, {{0, 0.25f}, {2, 0.5f}}}}, 0.0f, true}},
         {{"jaw_open", 0.75f}, {"blink", 0.5f}}},
        {"weights within epsilon of 0 and 1 snap; one whole epsilon below 1 does not",
         {{"talk", {{0, {{0, 0.99999994f}, {1, 1e-7f}, {2, 0.9999999f}}}}, 0.0f, true}},
         {{"jaw_open", 1.0f}, {"smile", 0.0f}, {"blink", 0.9999999f}}},
        {"an animation that does not play adds nothing",
         {{"talk", {{0, {{0, 0.5f}}}}, 0.0f, false}},
         {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        MvTesting::MvScopedConsoleEngine console;
        // Started anew for each row, because MakeEntity uses the same mesh and entity names every
        // time.
        MvHeadlessOgre engine;
        Ogre::Entity* entity = MakeEntity(engine.CreateSceneManager(), row.animations);
        MvArray<MvMorphTargetState> states;
        // A leftover entry shows that the call replaces the list's content instead of appending to
        // it.
        states.PushBack(MvMorphTargetState{MvString("stale"), 1.0f});
        MvCollectMorphTargetStates(entity, states);
        // Must stop the test on a mismatch, since the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(states.Length(), row.expected.size());
        for (uint32_t i = 0; i < states.Length(); ++i)
        {
            EXPECT_STREQ(states[i].name.GetData(), row.expected[i].first.c_str());
            EXPECT_FLOAT_EQ(states[i].weight, row.expected[i].second);
            // EXPECT_FLOAT_EQ accepts a distance of 4 units in the last place, and 0.9999999f is
            // just 2 away from 1. Without the exact comparison a wrongly snapped or unsnapped
            // weight would pass.
            if (row.expected[i].second == 0.0f || row.expected[i].second == 1.0f ||
                row.expected[i].second == 0.9999999f)
            {
                EXPECT_EQ(states[i].weight, row.expected[i].second) << "exact";
            }
        }
    }
}

TEST(MorphTargetStates, NoEntityGivesAnEmptyList)
{
    MvArray<MvMorphTargetState> states;
    states.PushBack(MvMorphTargetState{MvString("stale"), 1.0f});
    MvCollectMorphTargetStates(nullptr, states);
    EXPECT_EQ(states.Length(), 0u);
}

}  // namespace
