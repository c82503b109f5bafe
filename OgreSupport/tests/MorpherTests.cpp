/*
 * Drives MvOgreMorpher through its whole cycle on small meshes: construction puts a pose animation
 * on the mesh, HookEntity ties the morpher to an entity, SetPoseWeight stores weights and Apply
 * writes them into the key frames. The tests read the result back from the Ogre tracks instead of
 * trusting the morpher's own table. Table entries and track references are distinct: an entry can
 * have several references, one, or none. The order matters, since the entity takes its animation
 * states from the mesh and so is created after the morpher.
 */
#include "OgreSupport/Inc/MvOgreMorpher.h"
#include "OgreSupport/tests/DriversTesting.h"

namespace MvTesting {
namespace {

using V = std::vector<std::string>;

class MorpherTests : public DriversFixture
{
protected:
    Ogre::Animation* Animation(const Ogre::MeshPtr& mesh) { return mesh->getAnimation(MvOgreMorpher::kAnimationName); }

    // (pose index, influence) of each reference in the track's one key frame.
    std::vector<std::pair<unsigned, float>> References(const Ogre::MeshPtr& mesh, unsigned short handle)
    {
        // The list keeps the track's order, so comparisons also pin the order of the references.
        // Handle 0 is the shared geometry and handle n is sub-mesh n - 1.
        std::vector<std::pair<unsigned, float>> out;
        Ogre::VertexAnimationTrack* track = Animation(mesh)->getVertexTrack(handle);
        EXPECT_EQ(track->getNumKeyFrames(), 1u);
        EXPECT_EQ(track->getAnimationType(), Ogre::VAT_POSE);
        Ogre::VertexPoseKeyFrame* frame = track->getVertexPoseKeyFrame(0);
        EXPECT_EQ(frame->getTime(), 0.0f);
        for (const auto& ref : frame->getPoseReferences())
            out.push_back({ref.poseIndex, ref.influence});
        return out;
    }

    static V Names(const MvOgreMorpher& morpher)
    {
        MvArray<MvName> names;
        // GetMorphTargetNames has to drop this entry, or each comparison of names would fail.
        names.PushBack(MvName("stale"));
        morpher.GetMorphTargetNames(names);
        V out;
        for (const MvName& name : names)
            out.push_back(name.GetAsCstr());
        return out;
    }

    // A morpher hooked to an entity of its mesh.
    std::unique_ptr<MvOgreMorpher> Hooked(const Ogre::MeshPtr& mesh)
    {
        // Built before the entity, which copies the mesh's animation list into its own states when
        // it is created. In the other order the entity would have no state for HookEntity to find.
        auto morpher = std::make_unique<MvOgreMorpher>(mesh);
        entity = scene->createEntity(mesh);
        EXPECT_TRUE(morpher->HookEntity(entity));
        return morpher;
    }

    // Set by Hooked and owned by the scene; null in tests that don't call Hooked.
    Ogre::Entity* entity = nullptr;
};

TEST_F(MorpherTests, SharedGeometryGetsOneTrackAtHandleZeroWithEveryPoseAtInfluenceZero)
{
    // A sub-mesh count of 0 gives a mesh with shared geometry, and the number beside each pose
    // name is its target handle.
    Ogre::MeshPtr mesh = MakeMesh("shared.mesh", 0, {{"open", 0}, {"smile", 0}, {"open", 0}});
    auto morpher = Hooked(mesh);

    Ogre::Animation* animation = Animation(mesh);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getLength(), 1.0f);
    EXPECT_EQ(animation->getNumVertexTracks(), 1u);
    using R = std::vector<std::pair<unsigned, float>>;
    EXPECT_EQ(References(mesh, 0), (R{{0, 0.0f}, {1, 0.0f}, {2, 0.0f}}));
    // Every pose has its own entry; a name used twice gives two.
    EXPECT_EQ(Names(*morpher), (V{"open", "smile", "open"}));
    EXPECT_EQ(morpher->FindMorphTarget(MvName("open")), 0);
    EXPECT_EQ(morpher->FindMorphTarget(MvName("smile")), 1);
    EXPECT_EQ(morpher->FindMorphTarget(MvName("frown")), -1);

    Ogre::AnimationState* state = entity->getAnimationState(MvOgreMorpher::kAnimationName);
    EXPECT_TRUE(state->getEnabled());
    EXPECT_EQ(state->getTimePosition(), 0.0f);

    // The first entry of a name takes the weight; the second stays at 0.
    EXPECT_TRUE(morpher->SetPoseWeight(MvName("open"), 0.75f));
    EXPECT_TRUE(morpher->SetPoseWeight(MvName("smile"), 0.25f));
    // An unknown name is refused at once, without spoiling the Apply that follows.
    EXPECT_FALSE(morpher->SetPoseWeight(MvName("frown"), 1.0f));
    EXPECT_TRUE(morpher->Apply());
    EXPECT_EQ(References(mesh, 0), (R{{0, 0.75f}, {1, 0.25f}, {2, 0.0f}}));
}

TEST_F(MorpherTests, ManyNamesAreAllFoundAtTheirFirstEntry)
{
    // Each name occurs at i, i + 250 and, below 100, i + 500: p7 is at 7, 257 and 507, and the
    // lookup must answer 7. The table still keeps all 600 entries.
    std::vector<PoseSpec> poses;
    for (int i = 0; i < 600; ++i)
        poses.push_back({"p" + std::to_string(i % 250), 0});
    MvOgreMorpher morpher(MakeMesh("many.mesh", 0, poses));
    ASSERT_EQ(morpher.GetNumMorphTargets(), 600u);
    for (int i = 0; i < 250; ++i)
        EXPECT_EQ(morpher.FindMorphTarget(MvName(("p" + std::to_string(i)).c_str())), i);
    // Names p250 to p299 were never made, so a lookup must miss even in a well-filled table.
    for (int i = 250; i < 300; ++i)
        EXPECT_EQ(morpher.FindMorphTarget(MvName(("p" + std::to_string(i)).c_str())), -1);
    EXPECT_EQ(morpher.FindMorphTarget(MvName("")), -1);
}

TEST_F(MorpherTests, WithSharedGeometryAPoseOfASubMeshsOwnVerticesGetsNoReference)
{
    // Assembled by hand to mix both kinds of geometry: the first sub-mesh uses the shared
    // vertices, the second has its own. Pose target 2 therefore means the second sub-mesh.
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("mixed.mesh", Ogre::RGN_DEFAULT);
    mesh->sharedVertexData = MakeVertices();
    mesh->createSubMesh()->useSharedVertices = true;
    Ogre::SubMesh* own = mesh->createSubMesh();
    own->useSharedVertices = false;
    own->vertexData = MakeVertices();
    mesh->createPose(0, "shared")->addVertex(0, Ogre::Vector3::UNIT_Z);
    mesh->createPose(2, "own")->addVertex(2, Ogre::Vector3::UNIT_Z);
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, 1, 1, 1));
    mesh->load();
    auto morpher = Hooked(mesh);
    EXPECT_EQ(Names(*morpher), (V{"shared", "own"}));
    // The entry remains so that the name can be found and weighted, but the weight has nowhere to
    // go. Apply still succeeds, and the shared track holds pose 0 alone.
    EXPECT_EQ(morpher->GetMorphTarget(1).references.Length(), 0u);
    EXPECT_TRUE(morpher->SetPoseWeight(MvName("own"), 1.0f));
    EXPECT_TRUE(morpher->Apply());
    using R = std::vector<std::pair<unsigned, float>>;
    EXPECT_EQ(References(mesh, 0), (R{{0, 0.0f}}));
}

TEST_F(MorpherTests, WeightsLastOneFrameAndPassUnclamped)
{
    Ogre::MeshPtr mesh = MakeMesh("frames.mesh", 0, {{"a", 0}, {"b", 0}});
    auto morpher = Hooked(mesh);
    using R = std::vector<std::pair<unsigned, float>>;
    struct Frame
    {
        std::vector<std::pair<const char*, float>> weights;
        R expected;
    };
    // The frames run in order on one morpher, so each also checks that nothing is left from the
    // one before. In the second, a falls from 1.5 to 0 because it was not set again. In the last,
    // a is set twice and the later 0.3 wins; the weights are not summed to 0.5.
    const Frame frames[] = {
        {{{"a", 1.5f}, {"b", -0.5f}}, {{0, 1.5f}, {1, -0.5f}}},
        {{{"b", 0.5f}}, {{0, 0.0f}, {1, 0.5f}}},
        {{}, {{0, 0.0f}, {1, 0.0f}}},
        {{{"a", 0.2f}, {"a", 0.3f}}, {{0, 0.3f}, {1, 0.0f}}},
    };
    for (const Frame& frame : frames)
    {
        for (const auto& [name, weight] : frame.weights)
            EXPECT_TRUE(morpher->SetPoseWeight(MvName(name), weight));
        Ogre::AnimationStateSet* set = entity->getAllAnimationStates();
        // Ogre compares this number to decide whether an entity's animation must be computed
        // again. Time position stays at 0, so without a change here new influences would not be
        // shown.
        const unsigned long before = set->getDirtyFrameNumber();
        EXPECT_TRUE(morpher->Apply());
        EXPECT_NE(set->getDirtyFrameNumber(), before);
        EXPECT_EQ(References(mesh, 0), frame.expected);
        // Apply clears the pending weight after use, which is why a weight lasts a single frame.
        EXPECT_EQ(morpher->GetMorphTarget(0).pendingWeight, 0.0f);
    }
}

TEST_F(MorpherTests, PerSubMeshPosesShareOneEntryPerNameAcrossSubMeshes)
{
    // "jaw" on all three sub-meshes, "blink" on the second; one pose aimed at
    // shared geometry the mesh lacks and one past the last sub-mesh.
    Ogre::MeshPtr mesh = MakeMesh("parts.mesh", 3,
                                  {{"jaw", 1}, {"blink", 2}, {"jaw", 2}, {"shared", 0}, {"jaw", 3}, {"beyond", 4}});
    auto morpher = Hooked(mesh);

    Ogre::Animation* animation = Animation(mesh);
    EXPECT_EQ(animation->getNumVertexTracks(), 3u);
    EXPECT_FALSE(animation->hasVertexTrack(0));
    EXPECT_EQ(Names(*morpher), (V{"jaw", "blink", "shared", "beyond"}));
    struct Expect
    {
        const char* name;
        size_t references;
    };
    // The three jaw poses share one entry with a reference per sub-mesh. The poses shared and
    // beyond have no track to go to, so their entries stay empty.
    for (const Expect& e : {Expect{"jaw", 3}, Expect{"blink", 1}, Expect{"shared", 0}, Expect{"beyond", 0}})
    {
        const int32_t index = morpher->FindMorphTarget(MvName(e.name));
        ASSERT_GE(index, 0) << e.name;
        EXPECT_EQ(morpher->GetMorphTarget(static_cast<uint32_t>(index)).references.Length(), e.references) << e.name;
    }

    EXPECT_TRUE(morpher->SetPoseWeight(MvName("jaw"), 0.5f));
    EXPECT_TRUE(morpher->SetPoseWeight(MvName("shared"), 1.0f));
    EXPECT_TRUE(morpher->SetPoseWeight(MvName("beyond"), 1.0f));
    EXPECT_TRUE(morpher->Apply());
    using R = std::vector<std::pair<unsigned, float>>;
    // References carry the mesh's pose index, not the table index: jaw is entry 0 but poses 0, 2
    // and 4. One weight of 0.5 reaches all three tracks, while blink, pose 1, stays at 0.
    EXPECT_EQ(References(mesh, 1), (R{{0, 0.5f}}));
    EXPECT_EQ(References(mesh, 2), (R{{1, 0.0f}, {2, 0.5f}}));
    EXPECT_EQ(References(mesh, 3), (R{{4, 0.5f}}));
}

TEST_F(MorpherTests, PerSubMeshBuffersAreReorganisedForVertexAnimation)
{
    Ogre::MeshPtr mesh = MakeMesh("organised.mesh", 2, {{"a", 1}});
    Ogre::VertexData* before = mesh->getSubMesh(0)->vertexData;
    // Holding the old buffer keeps it alive, so a new one can't get the same address and make the
    // comparison fail by chance.
    const Ogre::HardwareVertexBufferSharedPtr oldBuffer = before->vertexBufferBinding->getBuffer(0);
    MvOgreMorpher morpher(mesh);
    // New buffers are written even when the layout stays the same.
    EXPECT_NE(mesh->getSubMesh(0)->vertexData->vertexBufferBinding->getBuffer(0), oldBuffer);
    EXPECT_EQ(mesh->getSubMesh(0)->vertexData->vertexCount, 3u);
}

TEST_F(MorpherTests, AMeshWithoutPosesGivesAnEmptyTableAndApplyAnswersFalse)
{
    // 0 covers shared geometry, 2 covers sub-meshes with their own vertices.
    for (unsigned short subMeshes : {0, 2})
    {
        Ogre::MeshPtr mesh = MakeMesh("bare" + std::to_string(subMeshes) + ".mesh", subMeshes, {});
        auto morpher = Hooked(mesh);
        EXPECT_EQ(morpher->GetNumMorphTargets(), 0u);
        EXPECT_EQ(Names(*morpher), V{});
        Ogre::AnimationStateSet* set = entity->getAllAnimationStates();
        const unsigned long before = set->getDirtyFrameNumber();
        EXPECT_FALSE(morpher->Apply());
        // The state is marked as changed even though there is no weight to write and the answer is
        // false.
        EXPECT_NE(set->getDirtyFrameNumber(), before);
    }
}

TEST_F(MorpherTests, TheSameMeshBuiltAgainReusesItsAnimationAndKeepsAFullTable)
{
    for (unsigned short subMeshes : {0, 2})
    {
        Ogre::MeshPtr mesh =
            MakeMesh("again" + std::to_string(subMeshes) + ".mesh", subMeshes, {{"a", 1}, {"b", static_cast<unsigned short>(subMeshes ? 2 : 0)}});
        { MvOgreMorpher first(mesh); }
        // The first morpher is already destroyed, but its animation stays on the mesh. The second
        // one must fill its table from that animation's existing key frames.
        auto second = Hooked(mesh);
        EXPECT_EQ(mesh->getNumAnimations(), 1u);
        EXPECT_EQ(Names(*second), (V{"a", "b"}));
        EXPECT_EQ(Animation(mesh)->getNumVertexTracks(), subMeshes ? 2u : 1u);
        EXPECT_TRUE(second->SetPoseWeight(MvName("b"), 0.5f));
        EXPECT_TRUE(second->Apply());
        using R = std::vector<std::pair<unsigned, float>>;
        // With shared geometry, pose a aims at a sub-mesh that has no vertices of its own and gets
        // no reference. Either way the checked track holds just b, pose index 1.
        if (subMeshes)
            EXPECT_EQ(References(mesh, 2), (R{{1, 0.5f}}));
        else
            EXPECT_EQ(References(mesh, 0), (R{{1, 0.5f}}));
    }
}

TEST_F(MorpherTests, ApplyWithoutASuccessfulHookAnswersFalse)
{
    Ogre::MeshPtr mesh = MakeMesh("unhooked.mesh", 0, {{"a", 0}});
    MvOgreMorpher morpher(mesh);
    EXPECT_FALSE(morpher.Apply());

    // An entity of another mesh has no state of the morpher's animation.
    Ogre::Entity* other = scene->createEntity(MakeMesh("other.mesh", 0, {}));
    // The other mesh never went through a morpher, so the entity lacks the animation state that
    // the hook looks up.
    EXPECT_FALSE(morpher.HookEntity(other));
    EXPECT_FALSE(morpher.HookEntity(nullptr));
    // Setting a weight needs the table alone, so it works without a hook; Apply is the step that
    // needs one.
    EXPECT_TRUE(morpher.SetPoseWeight(MvName("a"), 1.0f));
    EXPECT_FALSE(morpher.Apply());
}

TEST_F(MorpherTests, ANullMeshGivesAnEmptyMorpher)
{
    MvOgreMorpher morpher{Ogre::MeshPtr()};
    EXPECT_EQ(morpher.GetNumMorphTargets(), 0u);
    EXPECT_FALSE(morpher.Apply());
}

}  // namespace
}  // namespace MvTesting
