// The debug views without a render system: the material passes and what a
// frame's bounding box, normals and skeleton add to the drawer.

#include <gtest/gtest.h>

#include <vector>

#include <Ogre.h>

#include "DebugViewsTesting.h"
#include "OgreSupport/Inc/MvOgreDebugPasses.h"
#include "OgreSupport/Inc/MvOgreDebugViews.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"

using namespace KelbruEnt::Mien;

namespace {

// One recorded drawing call. Lines hold two points and cuboids eight. The line calls leave the
// last value out of their brace lists, so filled stays false for them.
struct Primitive
{
    enum Kind { Line, LineNoDepth, Cuboid, CuboidNoDepth } kind;
    std::vector<Ogre::Vector3> points;
    Ogre::ColourValue colour;
    bool filled = false;
};

// Takes the place of the real drawer and appends each call to one list in the order it arrives.
// Tests rely on that order: they find a certain bone's box or axis by its index, so the four
// overrides must keep sharing a single list.
class RecordingPrimitives : public MvOgreDebugPrimitives
{
public:
    void DrawLine(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::ColourValue& colour) override
    {
        primitives.push_back({Primitive::Line, {a, b}, colour});
    }
    void DrawLineNoDepth(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::ColourValue& colour) override
    {
        primitives.push_back({Primitive::LineNoDepth, {a, b}, colour});
    }
    void DrawCuboid(const Ogre::Vector3* corners, const Ogre::ColourValue& colour, bool filled) override
    {
        // The two pointers select the range constructor, which copies eight corners. The record
        // therefore stays valid after the caller's array is gone, but the caller must pass at
        // least eight.
        primitives.push_back({Primitive::Cuboid, {corners, corners + 8}, colour, filled});
    }
    void DrawCuboidNoDepth(const Ogre::Vector3* corners, const Ogre::ColourValue& colour, bool filled) override
    {
        primitives.push_back({Primitive::CuboidNoDepth, {corners, corners + 8}, colour, filled});
    }
    size_t Count(Primitive::Kind kind) const
    {
        size_t count = 0;
        for (const Primitive& primitive : primitives)
            count += primitive.kind == kind;
        return count;
    }

    std::vector<Primitive> primitives;
};

class DebugViews : public ::testing::Test
{
protected:
    // Hangs a new entity on its own child node of the scene root. The node carries position and
    // scale, so the world values expected in the tests are the mesh's own values times scale plus
    // position. An entity made without this helper has no parent node, which the last part of the
    // flat mesh test uses.
    Ogre::Entity* Place(const Ogre::MeshPtr& mesh, const Ogre::Vector3& position = Ogre::Vector3::ZERO,
                        const Ogre::Vector3& scale = Ogre::Vector3::UNIT_SCALE)
    {
        Ogre::Entity* entity = scene->createEntity(mesh);
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(position);
        node->setScale(scale);
        node->attachObject(entity);
        return entity;
    }
    Ogre::MaterialPtr Material(const char* name, int techniques)
    {
        // A new material already has one technique with one pass, so the loop starts at 1. With
        // techniques = 2 it runs once and leaves two techniques of one unnamed pass each.
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, Ogre::RGN_DEFAULT);
        for (int k = 1; k < techniques; ++k)
            material->createTechnique()->createPass();
        return material;
    }
    // Flattens the passes technique by technique into one list. An unnamed pass gives "", so in
    // the expected lists each "" marks where the next technique begins.
    static std::vector<std::string> PassNames(const Ogre::MaterialPtr& material)
    {
        std::vector<std::string> names;
        for (Ogre::Technique* technique : material->getTechniques())
            for (Ogre::Pass* pass : technique->getPasses())
                names.push_back(pass->getName());
        return names;
    }

    // Must stay above scene, whose initialiser calls it: members are initialised in the order of
    // declaration. Each test has its own fixture object and so its own engine member.
    MvHeadlessOgre engine;
    Ogre::SceneManager* scene = engine.CreateSceneManager();
};

TEST_F(DebugViews, PassesAreAddedOncePerTechniqueAndRemovedOneByOne)
{
    Ogre::MaterialPtr skin = Material("skin", 2);
    Ogre::MaterialPtr eyes = Material("eyes", 1);
    // Two submeshes share "skin"; a third names a material that does not exist.
    Ogre::Entity* entity = Place(MvTesting::MakeBoxMesh("head.mesh", {2, 2, 2}, {"skin", "skin", "eyes", "gone"}, false, 0));
    const std::vector<std::string> before = PassNames(skin);
    // Two names for two techniques: the state that the last part of the test must get back to.
    ASSERT_EQ(before.size(), 2u);

    // The repeated call must add nothing, and neither must the second submesh that uses "skin".
    // The bone weights call comes last, which puts its pass behind the wireframe pass.
    MvSetDebugPass(entity, MvOgreDebugPass::Wireframe, true);
    MvSetDebugPass(entity, MvOgreDebugPass::Wireframe, true);
    MvSetDebugPass(entity, MvOgreDebugPass::BoneWeights, true);
    const std::string wire = kMvWireframePassName;
    const std::string weights = kMvBoneWeightsPassName;
    // "skin" has two techniques, each with its own pass, then wireframe, then weights, which makes
    // six names. "eyes" has one technique and so three.
    EXPECT_EQ(PassNames(skin), (std::vector<std::string>{"", wire, weights, "", wire, weights}));
    EXPECT_EQ(PassNames(eyes), (std::vector<std::string>{"", wire, weights}));

    // Index 0 is the material's own pass; 1 and 2 follow the order of the calls above.
    Ogre::Pass* wirePass = skin->getTechnique(0)->getPass(1);
    EXPECT_EQ(wirePass->getPolygonMode(), Ogre::PM_WIREFRAME);
    EXPECT_EQ(wirePass->getDiffuse(), Ogre::ColourValue(0, 0.6f, 1, 1));
    EXPECT_EQ(wirePass->getCullingMode(), Ogre::CULL_NONE);
    EXPECT_TRUE(wirePass->getDepthWriteEnabled() && wirePass->getDepthCheckEnabled());
    // A larger constant bias brings a pass nearer to the camera in Ogre. With 4 here against 2 for
    // the weights, the wires stay visible on top of the weight colours when both are on.
    EXPECT_FLOAT_EQ(wirePass->getDepthBiasConstant(), 4.0f);
    EXPECT_FLOAT_EQ(wirePass->getDepthBiasSlopeScale(), 0.0f);

    Ogre::Pass* weightPass = skin->getTechnique(0)->getPass(2);
    EXPECT_EQ(weightPass->getPolygonMode(), Ogre::PM_SOLID);
    // Lighting is off and the diffuse colour follows the vertices, so the colours stored per
    // vertex show unshaded.
    EXPECT_EQ(weightPass->getVertexColourTracking(), Ogre::TVC_DIFFUSE);
    EXPECT_EQ(weightPass->getAmbient(), Ogre::ColourValue(0, 0, 0, 1));
    EXPECT_EQ(weightPass->getSpecular(), Ogre::ColourValue(0, 0, 0, 1));
    EXPECT_FALSE(weightPass->getLightingEnabled());
    EXPECT_EQ(weightPass->getCullingMode(), Ogre::CULL_NONE);
    EXPECT_TRUE(weightPass->getDepthWriteEnabled() && weightPass->getDepthCheckEnabled());
    EXPECT_FLOAT_EQ(weightPass->getDepthBiasConstant(), 2.0f);

    // Off takes exactly one pass of that name per technique and leaves the
    // materials as they were.
    skin->getTechnique(1)->createPass()->setName(wire);
    // The second technique now holds "", wire, weights, wire. Removal takes the first match only,
    // which leaves the extra pass at the end, behind the weights.
    MvSetDebugPass(entity, MvOgreDebugPass::Wireframe, false);
    EXPECT_EQ(PassNames(skin), (std::vector<std::string>{"", weights, "", weights, wire}));
    // The extra pass is now at index 2, after "" and weights. It has to go by hand before the list
    // can be compared with the one taken at the start.
    skin->getTechnique(1)->removePass(2);
    MvSetDebugPass(entity, MvOgreDebugPass::BoneWeights, false);
    // Switching off a pass that is already gone must not touch what is left, above all not the
    // unnamed pass of the material itself.
    MvSetDebugPass(entity, MvOgreDebugPass::BoneWeights, false);
    EXPECT_EQ(PassNames(skin), before);
    EXPECT_EQ(PassNames(eyes), (std::vector<std::string>{""}));

    // A null entity is accepted. No expectation follows; returning normally is the check.
    MvSetDebugPass(nullptr, MvOgreDebugPass::Wireframe, true);
}

TEST_F(DebugViews, BoundingBoxIsARedFilledCuboidOfTheWorldBox)
{
    Ogre::Entity* entity = Place(MvTesting::MakeBoxMesh("box.mesh", {2, 4, 6}, {"BaseWhite"}, true, 0), {10, 0, 0});
    RecordingPrimitives drawn;
    MvOgreDebugViewSwitches switches;
    // Fresh switches are all off, so nothing may be drawn until one is set.
    MvDrawDebugViews(*entity, switches, drawn);
    EXPECT_TRUE(drawn.primitives.empty());

    switches.boundingBox = true;
    MvDrawDebugViews(*entity, switches, drawn);
    ASSERT_EQ(drawn.primitives.size(), 1u);
    const Primitive& box = drawn.primitives[0];
    EXPECT_EQ(box.kind, Primitive::Cuboid);
    EXPECT_TRUE(box.filled);
    EXPECT_EQ(box.colour, Ogre::ColourValue::Red);
    // Half of {2, 4, 6} is {1, 2, 3}; around (10, 0, 0) that gives x 9 to 11, y -2 to 2 and z -3
    // to 3.
    const auto corners = Ogre::AxisAlignedBox(Ogre::Vector3(9, -2, -3), Ogre::Vector3(11, 2, 3)).getAllCorners();
    // An exact comparison, in Ogre's own corner order. It can hold because MakeBoxMesh sets the
    // bounds without padding.
    EXPECT_EQ(box.points, std::vector<Ogre::Vector3>(corners.begin(), corners.end()));
}

TEST_F(DebugViews, NormalsStartAtTheWorldPositionsWithALengthOfTheSmallestSideOver70)
{
    for (const bool shared : {true, false})
    {
        // Both meshes live in the same engine during this test, so each round needs its own mesh
        // name.
        Ogre::Entity* entity = Place(MvTesting::MakeBoxMesh(shared ? "shared.mesh" : "own.mesh", {7, 14, 21},
                                                            {"BaseWhite", "BaseWhite"}, shared, 0),
                                     {0, 0, 5}, {2, 2, 2});
        RecordingPrimitives drawn;
        MvOgreDebugViewSwitches switches;
        switches.normals = true;
        MvDrawDebugViews(*entity, switches, drawn);
        // Shared vertices are drawn once; own vertices once per submesh.
        ASSERT_EQ(drawn.Count(Primitive::Line), shared ? 8u : 16u);
        const float length = 14.0f / 70.0f;
        for (const Primitive& line : drawn.primitives)
        {
            EXPECT_EQ(line.colour, Ogre::ColourValue(0.7f, 1, 0, 1));
            EXPECT_NEAR(line.points[0].distance(line.points[1]), length, 1e-5f);
            // World corners of the doubled box, normals pointing outwards.
            EXPECT_NEAR(std::abs(line.points[0].x), 7.0f, 1e-5f);
            // Half of 21 is 10.5, doubled 21, measured from the node's z of 5. In the same way x
            // is 3.5 doubled, which is 7.
            EXPECT_NEAR(std::abs(line.points[0].z - 5), 21.0f, 1e-5f);
            // A positive dot product with the direction from the box centre to the vertex means
            // that the line leads away from the centre.
            EXPECT_GT((line.points[1] - line.points[0]).dotProduct(line.points[0] - Ogre::Vector3(0, 0, 5)), 0);
        }
    }
}

TEST_F(DebugViews, BonesAreCyanBoxesWithAxesAndGreyLinksToTheirParents)
{
    Ogre::Entity* entity = Place(MvTesting::MakeBoxMesh("rig.mesh", {2, 4, 8}, {"BaseWhite"}, true, 3), {0, 10, 0});
    RecordingPrimitives drawn;
    MvOgreDebugViewSwitches switches;
    switches.skeleton = true;
    MvDrawDebugViews(*entity, switches, drawn);
    // Per bone a box and three axes; two links.
    ASSERT_EQ(drawn.Count(Primitive::CuboidNoDepth), 3u);
    // Three bones with three axes each make 9 lines. The first bone has no parent, so only two
    // links are added, 11 in all.
    ASSERT_EQ(drawn.Count(Primitive::LineNoDepth), 3u * 3 + 2);
    // The smallest side, 2, over 200 is 0.01. It serves both as half the edge of a bone's box and
    // as the length of its axes.
    const float h = 2.0f / 200.0f;
    // Bone 0 fills indices 0 to 3 with its box and axes and has no link. Bone 1 therefore starts
    // at 4, with axes at 5 to 7 and its link at 8.
    const Primitive& second = drawn.primitives[4];
    ASSERT_EQ(second.kind, Primitive::CuboidNoDepth);
    EXPECT_EQ(second.colour, Ogre::ColourValue(0, 1, 1, 1));
    EXPECT_TRUE(second.filled);
    // The node lifts the skeleton by 10 and bone 1 sits one unit above bone 0, so its centre is
    // (0, 11, 0). Corner 0 is the smallest and corner 4 the largest.
    EXPECT_TRUE(second.points[0].positionEquals(Ogre::Vector3(-h, 11 - h, -h), 1e-5f));
    EXPECT_TRUE(second.points[4].positionEquals(Ogre::Vector3(h, 11 + h, h), 1e-5f));
    const Primitive& xAxis = drawn.primitives[5];
    EXPECT_EQ(xAxis.colour, Ogre::ColourValue::Red);
    EXPECT_TRUE(xAxis.points[1].positionEquals(Ogre::Vector3(h, 11, 0), 1e-5f));
    EXPECT_EQ(drawn.primitives[6].colour, Ogre::ColourValue::Green);
    EXPECT_EQ(drawn.primitives[7].colour, Ogre::ColourValue::Blue);
    const Primitive& link = drawn.primitives[8];
    EXPECT_EQ(link.colour, Ogre::ColourValue(0.8f, 0.8f, 0.8f, 1));
    // A link runs from the parent's position to the bone's own.
    EXPECT_TRUE(link.points[0].positionEquals(Ogre::Vector3(0, 10, 0), 1e-5f));
    EXPECT_TRUE(link.points[1].positionEquals(Ogre::Vector3(0, 11, 0), 1e-5f));
}

TEST_F(DebugViews, FlatMeshesDrawZeroLengthsAndMissingPartsDrawNothing)
{
    // A height of 0 makes the smallest side 0, and with it the length of the normals and the size
    // of the bone boxes.
    Ogre::Entity* flat = Place(MvTesting::MakeBoxMesh("flat.mesh", {3, 0, 3}, {"BaseWhite"}, true, 2));
    RecordingPrimitives drawn;
    MvOgreDebugViewSwitches all;
    all.boundingBox = all.normals = all.skeleton = true;
    MvDrawDebugViews(*flat, all, drawn);
    for (const Primitive& primitive : drawn.primitives)
    {
        // Only normals are recorded as Line here; axes and links of bones come as LineNoDepth.
        if (primitive.kind == Primitive::Line)
        {
            EXPECT_EQ(primitive.points[0], primitive.points[1]);
        }
    }
    // A box of size zero is still drawn, one for each bone.
    EXPECT_EQ(drawn.Count(Primitive::CuboidNoDepth), 2u);

    // No parent node: no box, no normals; no skeleton: no bones.
    Ogre::Entity* loose = scene->createEntity(MvTesting::MakeBoxMesh("loose.mesh", {1, 1, 1}, {"BaseWhite"}, true, 0));
    RecordingPrimitives none;
    // The switches are the same as for the flat mesh, so an empty list can come only from what the
    // entity lacks.
    MvDrawDebugViews(*loose, all, none);
    EXPECT_TRUE(none.primitives.empty());
}

TEST_F(DebugViews, TwoHundredBonesEachGetTheirBoxAndAxes)
{
    Ogre::Entity* entity = Place(MvTesting::MakeBoxMesh("long.mesh", {2, 2, 2}, {"BaseWhite"}, true, 200));
    RecordingPrimitives drawn;
    MvOgreDebugViewSwitches switches;
    // With normals on as well, the vertices of an entity with a long skeleton are read in the same
    // call.
    switches.skeleton = switches.normals = true;
    MvDrawDebugViews(*entity, switches, drawn);
    EXPECT_EQ(drawn.Count(Primitive::CuboidNoDepth), 200u);
    // 600 axes and 199 links, as every bone but the first has a parent. The eight shared vertices
    // add one normal each.
    EXPECT_EQ(drawn.Count(Primitive::LineNoDepth), 200u * 3 + 199);
    EXPECT_EQ(drawn.Count(Primitive::Line), 8u);
}

}  // namespace
