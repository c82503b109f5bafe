// The generated test head and the engine core archive, read back the way
// the studio reads them: through resource locations of a headless engine.

#include <gtest/gtest.h>

#include <Ogre.h>

#include <map>
#include <set>
#include <string>

#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;
namespace L = MvTestHeadLayout;

namespace {

// Reads one generated head three ways: its mesh, poses, materials and skeleton through a headless
// engine, its actor file through the runtime alone, and apart from the head the engine's own
// material archive. The fixture loads the mesh afresh for each of its tests, and the tests then
// look up poses by name and compare rest positions and offsets with the numbers in
// MvTestHeadLayout. The actor and archive tests need no fixture and start what they use
// themselves.
class TestHeadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(MvTesting::MvTestAssetFolder(), "FileSystem", "TestHead");
        // Initialising the group parses the material scripts found in the folder, so it comes
        // after the location is added and before the mesh, whose submeshes refer to those
        // materials by name.
        groups.initialiseResourceGroup("TestHead");
        mesh = Ogre::MeshManager::getSingleton().load("MvTestHead.mesh", "TestHead");
    }

    bool InMouthBox(const Ogre::Vector3& p) const
    {
        // Both limits are inclusive: a point lying exactly on a face of the box counts as inside.
        for (int axis = 0; axis < 3; ++axis)
            if (p[axis] < L::kMouthBoxMin[axis] || p[axis] > L::kMouthBoxMax[axis])
                return false;
        return true;
    }

    Ogre::Vector3 RestPosition(size_t index) const
    {
        // Valid only for a mesh with shared geometry, and index must be below its vertex count,
        // since nothing here checks either.
        const Ogre::VertexData& data = *mesh->sharedVertexData;
        const Ogre::VertexElement* element = data.vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
        Ogre::HardwareVertexBufferSharedPtr buffer = data.vertexBufferBinding->getBuffer(element->getSource());
        Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
        // Steps over whole vertices, not over positions alone: with a 32-byte vertex, index 3
        // starts at byte 96. The element then adds its own offset within the vertex.
        const unsigned char* vertex = static_cast<const unsigned char*>(lock.pData) + index * buffer->getVertexSize();
        float* position = nullptr;
        // The cast only satisfies the signature; nothing is written through the pointer. The three
        // floats are copied into the result before the guard unlocks the buffer.
        element->baseVertexPointerToElement(const_cast<unsigned char*>(vertex), &position);
        return Ogre::Vector3(position[0], position[1], position[2]);
    }

    const Ogre::Pose* FindPose(const std::string& name) const
    {
        // The pose returned still belongs to the mesh, and a name that is not in the list gives
        // null, which the callers assert on before use.
        for (const Ogre::Pose* pose : mesh->getPoseList())
            if (pose->getName() == name)
                return pose;
        return nullptr;
    }

    // Declared before the mesh so that it is destroyed after it: the mesh pointer must let go
    // while the engine still stands.
    MvHeadlessOgre engine;
    Ogre::MeshPtr mesh;
};

}  // namespace

TEST_F(TestHeadTest, MeshHasTheThreePosesOnTheSharedGeometryAndItsFeatureMaterials)
{
    ASSERT_TRUE(mesh);
    ASSERT_NE(mesh->sharedVertexData, nullptr);
    ASSERT_EQ(mesh->getPoseList().size(), 3u);
    for (const char* name : L::kPoseNames)
    {
        const Ogre::Pose* pose = FindPose(name);
        ASSERT_NE(pose, nullptr) << name;
        // Target 0 is the shared geometry; a submesh's own geometry would be its index plus one.
        EXPECT_EQ(pose->getTarget(), 0) << name;
        EXPECT_FALSE(pose->getVertexOffsets().empty()) << name;
    }
    // A set, so two submeshes with the same material count once: the comparison below checks which
    // materials are used, not how many submeshes there are.
    std::set<std::string> materials;
    for (const Ogre::SubMesh* sub : mesh->getSubMeshes())
    {
        // The poses move the shared vertices only, so a submesh with vertices of its own would
        // stay still when the jaw opens.
        EXPECT_TRUE(sub->useSharedVertices);
        EXPECT_GT(sub->indexData->indexCount, 0u);
        materials.insert(sub->getMaterialName());
    }
    EXPECT_EQ(materials, (std::set<std::string>{"MvTestHead/Skin", "MvTestHead/Eyes", "MvTestHead/Mouth"}));
    // The scripts beside the mesh define every material it names.
    for (const std::string& name : materials)
        EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(name, "TestHead")) << name;
}

TEST_F(TestHeadTest, JawOpenDropsTheLowerMouthInsideTheMouthBoxAndLeavesTheUpperHeadAlone)
{
    const Ogre::Pose* jaw = FindPose("jaw_open");
    ASSERT_NE(jaw, nullptr);
    int movedInBox = 0;
    float largestDrop = 0.0f;
    for (const auto& [index, offset] : jaw->getVertexOffsets())
    {
        const Ogre::Vector3 rest = RestPosition(index);
        // A moved vertex must rest below the mouth line, give or take 0.01; one higher up would
        // mean that the pose pulls at the upper head.
        EXPECT_LT(rest.y, L::kMouthY * L::kRadiusY + 0.01f) << "index " << index;
        EXPECT_LE(offset.y, 0.0f);
        // Counts a vertex only if it is in the box both at rest and fully dropped, so the render
        // test can look for the change inside that box.
        if (InMouthBox(rest) && InMouthBox(rest + offset))
            ++movedInBox;
        // Drops are negative in y, hence the sign: offsets of -0.1 and -0.3 leave 0.3 here.
        largestDrop = std::max(largestDrop, -offset.y);
    }
    EXPECT_GT(movedInBox, 50);
    EXPECT_NEAR(largestDrop, L::kJawDrop, 0.01f);
    // The bounds hold the open jaw.
    EXPECT_LE(mesh->getBounds().getMinimum().y, -L::kRadiusY - L::kJawDrop + 0.01f);
}

TEST_F(TestHeadTest, SkeletonRunsRootHeadJawWithOneAnimationAndWeightsSumToOne)
{
    ASSERT_TRUE(mesh->hasSkeleton());
    EXPECT_EQ(mesh->getSkeletonName(), "MvTestHead.skeleton");
    Ogre::SkeletonPtr skeleton = mesh->getSkeleton();
    ASSERT_TRUE(skeleton);
    ASSERT_EQ(skeleton->getNumBones(), 3u);
    EXPECT_EQ(skeleton->getBone("head")->getParent(), skeleton->getBone("root"));
    EXPECT_EQ(skeleton->getBone("jaw")->getParent(), skeleton->getBone("head"));
    ASSERT_EQ(skeleton->getNumAnimations(), 1u);
    EXPECT_EQ(skeleton->getAnimation(0)->getName(), L::kAnimationName);
    EXPECT_FLOAT_EQ(skeleton->getAnimation(0)->getLength(), L::kAnimationLength);

    // A vertex may have several assignments, one for each bone that pulls it. Weights of 0.7 for
    // the head and 0.3 for the jaw add up to 1.0 under the same key.
    std::map<unsigned int, float> weightSums;
    std::set<unsigned short> bones;
    for (const auto& [vertex, assignment] : mesh->getBoneAssignments())
    {
        weightSums[vertex] += assignment.weight;
        bones.insert(assignment.boneIndex);
    }
    // One key for each weighted vertex, so a smaller size means that some vertex has no bone at
    // all, which the sums below could not show.
    EXPECT_EQ(weightSums.size(), mesh->sharedVertexData->vertexCount);
    for (const auto& [vertex, sum] : weightSums)
        ASSERT_NEAR(sum, 1.0f, 1e-4f) << "vertex " << vertex;
    // Equality also rules out the root: it carries the other bones but must hold no weight itself.
    EXPECT_EQ(bones, (std::set<unsigned short>{skeleton->getBone("head")->getHandle(),
                                                skeleton->getBone("jaw")->getHandle()}));
}

TEST(TestHeadActorTest, MorphTargetNodesNameTheMeshPosesAndTheRenderAssetIsTheHead)
{
    MvSDKStartup(nullptr, 0);
    {
        // The inner block destroys the actor before the SDK is shut down.
        MvActor actor;
        ASSERT_EQ(MvLoadFromFile(actor, MvTesting::MvTestAssetActorPath().c_str()), MV_ERROR_SUCCESS);
        EXPECT_STREQ(actor.GetNameAsCstr(), L::kBaseName);
        actor.DecompileFaceGraph();
        std::map<std::string, std::string> targets;
        MvFaceGraph& graph = actor.GetFaceGraph();
        for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
        {
            MvFaceGraphNode* node = graph.GetNode(i);
            // An exact class match, so nodes of a class derived from the morph-target node are
            // left out of the map.
            if (node->GetClassDesc()->IsExactly(MvMorphTargetNode::StaticClass()))
                targets[node->GetNameAsCstr()] = node->GetUserProperty(0).GetStringValue().GetData();
        }
        EXPECT_EQ(targets, (std::map<std::string, std::string>{
                               {"jaw_open", "jaw_open"}, {"smile", "smile"}, {"blink", "blink"}}));
        // The mouth shapes the phoneme mapping names are there to drive them.
        EXPECT_NE(graph.FindNode(MvName("open")), nullptr);
        EXPECT_GT(actor.GetPhonemeMap().GetNumMappingEntries(), 0u);
        EXPECT_TRUE(actor.GetEditorDataBlock().IsEmpty());  // the render asset is the file's base name
    }
    MvSDKShutdown();
}

TEST(OgreCoreArchiveTest, BootstrapGroupDefinesTheMaterialsThePreviewNames)
{
    // Declared before the texture manager, which registers with the engine's resource groups and
    // so must be made after the engine and destroyed before it.
    MvHeadlessOgre engine;
    // The checker material names a texture: textures that never load.
    Ogre::DefaultTextureManager textures;
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(MvTesting::MvOgreCoreArchivePath(), "Zip", "Bootstrap");
    groups.initialiseResourceGroup("Bootstrap");
    for (const char* name : {"Background", "checker_material", "shadowCaster", "debug_draw",
                             "debug_draw_no_depth_test"})
        EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(name, "Bootstrap")) << name;
    // Asks only whether the archive holds the file; the image is not loaded. The group comes first
    // here, while the material manager takes the name first.
    EXPECT_TRUE(groups.resourceExists("Bootstrap", "checker.png"));
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // The depth check is what sets the two debug materials apart: without it lines show through
    // the geometry in front of them.
    EXPECT_FALSE(materials.getByName("debug_draw_no_depth_test")->getTechnique(0)->getPass(0)->getDepthCheckEnabled());
    EXPECT_TRUE(materials.getByName("debug_draw")->getTechnique(0)->getPass(0)->getDepthCheckEnabled());
    EXPECT_FALSE(materials.getByName("Background")->getTechnique(0)->getPass(0)->getLightingEnabled());
    groups.destroyResourceGroup("Bootstrap");
}
