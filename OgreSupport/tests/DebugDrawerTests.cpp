/*
 * Checks the debug drawer at two stages: the vertex and index lists that draw calls collect, and
 * the manual object sections that Build fills from them. There are four sections, lines and
 * triangles, each with and without a depth test, and indices count from zero within their own
 * section. Clear empties the collected lists but leaves the built sections alone until the next
 * Build. The icosphere mesh is tested by itself first. The fixture runs on a headless engine and
 * must load the materials before it makes a drawer.
 */
#include <gtest/gtest.h>

#include <Ogre.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>

#include "OgreSupport/Inc/MvIcoSphere.h"
#include "OgreSupport/Inc/MvOgreDebugDrawer.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"

using namespace KelbruEnt::Mien;
using Drawer = MvOgreDebugDrawer;

namespace {

// The alpha of 0.5 differs from both 1 and kFillAlpha, so a colour check can tell whether a vertex
// was made opaque, took the fill alpha or kept the caller's.
const Ogre::ColourValue kRed(1.0f, 0.0f, 0.0f, 0.5f);
constexpr float kFillAlpha = 0.25f;

std::array<Ogre::Vector3, 8> BoxCorners()
{
    // Each axis has its own half size, so mixed-up axes would show in the positions.
    const Ogre::AxisAlignedBox box(-1, -2, -3, 1, 2, 3);
    const Ogre::AxisAlignedBox::Corners all = box.getAllCorners();  // a copy, not a view
    std::array<Ogre::Vector3, 8> corners;
    std::copy(all.begin(), all.end(), corners.begin());
    return corners;
}

class DebugDrawerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The drawer's materials come with the engine core archive.
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(MvTesting::MvOgreCoreArchivePath(), "Zip",
                                                                       "Bootstrap");
        // Initialising the group parses its material scripts, so it has to come before the drawer
        // is constructed.
        Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup("Bootstrap");
        drawer = std::make_unique<Drawer>(engine.CreateSceneManager(), kFillAlpha);
    }
    void TearDown() override
    {
        // The drawer goes while the engine and the materials' group still exist. Removing the
        // group afterwards lets the next test set it up again under the same name.
        drawer.reset();
        Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup("Bootstrap");
    }

    // Counts what draw calls have collected since the last Clear, whether or not Build has run.
    size_t Vertices(Drawer::Section s) const { return drawer->GetVertices(s).size(); }
    size_t Indices(Drawer::Section s) const { return drawer->GetIndices(s).size(); }
    // Reads the count from the section's render operation, which is what Ogre would draw; it
    // changes with Build, not with a draw call.
    size_t BuiltVertices(int s) const
    {
        return drawer->GetManualObject()->getSections()[static_cast<size_t>(s)]->getRenderOperation()->vertexData
            ->vertexCount;
    }
    size_t BuiltIndices(int s) const
    {
        return drawer->GetManualObject()->getSections()[static_cast<size_t>(s)]->getRenderOperation()->indexData
            ->indexCount;
    }

    // Members are destroyed in reverse order, so the engine outlives the texture manager and the
    // drawer declared after it.
    MvHeadlessOgre engine;
    Ogre::DefaultTextureManager textures;  // the checker material names a texture
    std::unique_ptr<Drawer> drawer;
};

}  // namespace

TEST(IcoSphereTest, LevelsZeroAndOneHaveTheirVertexFaceAndLineCounts)
{
    MvIcoSphere sphere;
    sphere.Create(0);
    // The plain icosahedron: 12 corners, 20 triangles and 30 edges. Line indices are stored as
    // pairs, so the size is a number of lines.
    EXPECT_EQ(sphere.GetVertices().size(), 12u);
    EXPECT_EQ(sphere.GetFaces().size(), 20u);
    EXPECT_EQ(sphere.GetLineIndices().size(), 30u);

    sphere.Create(1);
    // One subdivision adds a midpoint on each of the 30 edges, 12 + 30 = 42, and splits each face
    // into four, 20 * 4 = 80.
    ASSERT_EQ(sphere.GetVertices().size(), 42u);
    EXPECT_EQ(sphere.GetFaces().size(), 80u);
    ASSERT_EQ(sphere.GetLineIndices().size(), 180u);
    // Each pair is stored with the smaller index first, so an edge listed in both directions
    // counts once.
    std::set<std::pair<int, int>> edges;
    for (auto [a, b] : sphere.GetLineIndices())
        edges.insert({std::min(a, b), std::max(a, b)});
    // Each of the 30 old edges becomes two halves and each of the 20 old faces gains three inner
    // edges: 60 + 60 = 120. The 180 listed lines are more than that because some edges are listed
    // more than once.
    EXPECT_EQ(edges.size(), 120u);
    // Every edge of a face is drawn, and none of the icosahedron's long edges stays.
    for (const auto& face : sphere.GetFaces())
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(edges.count({std::min(face[k], face[(k + 1) % 3]), std::max(face[k], face[(k + 1) % 3])}));
    // Midpoints must be pushed out to the unit sphere; the plain midpoint of an icosahedron edge
    // lies only about 0.85 from the centre.
    for (const Ogre::Vector3& v : sphere.GetVertices())
        EXPECT_NEAR(v.length(), 1.0f, 1e-5f);
    // The first midpoint is that of the first face's first edge (0, 11).
    EXPECT_TRUE(sphere.GetVertices()[12].positionEquals(
        (sphere.GetVertices()[0] + sphere.GetVertices()[11]).normalisedCopy(), 1e-5f));
}

TEST_F(DebugDrawerTest, EachPrimitiveAddsItsVerticesAndIndicesToItsSections)
{
    const auto box = BoxCorners();
    const Ogre::Vector3 quad[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    struct Case
    {
        const char* name;
        std::function<void(Drawer&, bool)> draw;
        // The order is lines, lines without depth test, triangles, triangles without depth test.
        // For the cylinder of 6 the outline has two rings of 6 vertices and 18 lines, so 36
        // indices. The solid adds two cap centres, 14 vertices, and uses 4 triangles per segment,
        // 6 * 4 * 3 = 72 indices.
        std::array<size_t, 4> vertices;  // outline and solid, per section, when filled
        std::array<size_t, 4> indices;
    };
    const Case cases[] = {
        {"line", [](Drawer& d, bool) { d.DrawLine({0, 0, 0}, {1, 1, 1}, kRed); }, {2, 0, 0, 0}, {2, 0, 0, 0}},
        {"line over the scene", [](Drawer& d, bool) { d.DrawLineNoDepth({0, 0, 0}, {1, 1, 1}, kRed); },
         {0, 2, 0, 0}, {0, 2, 0, 0}},
        {"quad", [&](Drawer& d, bool f) { d.DrawQuad(quad, kRed, f); }, {4, 0, 4, 0}, {8, 0, 6, 0}},
        {"circle of 8", [](Drawer& d, bool f) { d.DrawCircle({0, 0, 0}, 2, 8, kRed, f); }, {8, 0, 9, 0},
         {16, 0, 24, 0}},
        {"cylinder of 6", [](Drawer& d, bool f) { d.DrawCylinder({0, 0, 0}, 1, 6, 2, kRed, f); }, {12, 0, 14, 0},
         {36, 0, 72, 0}},
        {"cuboid", [&](Drawer& d, bool f) { d.DrawCuboid(box.data(), kRed, f); }, {8, 0, 8, 0}, {24, 0, 36, 0}},
        {"cuboid over the scene", [&](Drawer& d, bool f) { d.DrawCuboidNoDepth(box.data(), kRed, f); },
         {0, 8, 0, 8}, {0, 24, 0, 36}},
        {"sphere", [](Drawer& d, bool f) { d.DrawSphere({0, 0, 0}, 1, kRed, f); }, {42, 0, 42, 0},
         {360, 0, 240, 0}},
        {"tetrahedron", [](Drawer& d, bool f) { d.DrawTetrahedron({0, 0, 0}, 1, kRed, f); }, {4, 0, 4, 0},
         {12, 0, 12, 0}},
    };
    for (const Case& c : cases)
        for (const bool filled : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (filled ? ", filled" : ", outline"));
            // The drawer is shared by all cases, so each starts from empty lists and its counts
            // stand alone.
            drawer->Clear();
            c.draw(*drawer, filled);
            for (int s = 0; s < Drawer::kSectionCount; ++s)
            {
                // Outline counts must be the same with and without fill; the triangle sections
                // stay empty unless the shape is filled.
                const bool solid = s >= Drawer::kTriangles;
                EXPECT_EQ(Vertices(Drawer::Section(s)), solid && !filled ? 0u : c.vertices[s]) << "section " << s;
                EXPECT_EQ(Indices(Drawer::Section(s)), solid && !filled ? 0u : c.indices[s]) << "section " << s;
                // An index is only valid against the vertices of its own section, so each one is
                // checked against that section's size.
                for (uint32_t index : drawer->GetIndices(Drawer::Section(s)))
                    ASSERT_LT(index, Vertices(Drawer::Section(s)));
            }
        }
}

TEST_F(DebugDrawerTest, OutlinesAreOpaqueSolidsTakeTheFillAlphaAndTheSphereOutlineKeepsItsOwn)
{
    const auto box = BoxCorners();
    drawer->DrawCuboid(box.data(), kRed, true);
    // The outline drops the caller's alpha of 0.5 and becomes fully opaque.
    for (const Drawer::Vertex& v : drawer->GetVertices(Drawer::kLines))
        EXPECT_EQ(v.colour, Ogre::ColourValue(1, 0, 0, 1));
    for (const Drawer::Vertex& v : drawer->GetVertices(Drawer::kTriangles))
        EXPECT_EQ(v.colour, Ogre::ColourValue(1, 0, 0, kFillAlpha));
    // The corners stay in the caller's order, the solid's six faces as quads.
    for (size_t k = 0; k < 8; ++k)
        EXPECT_EQ(drawer->GetVertices(Drawer::kLines)[k].position, box[k]);
    // The first 12 of the 36 indices are two faces of two triangles each: corners 0 to 3, then
    // corners 4 to 7, each split along the diagonal from its first corner.
    const std::vector<uint32_t> firstFaces(drawer->GetIndices(Drawer::kTriangles).begin(),
                                           drawer->GetIndices(Drawer::kTriangles).begin() + 12);
    EXPECT_EQ(firstFaces, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));

    drawer->Clear();
    drawer->DrawSphere({1, 2, 3}, 2, kRed, false);
    for (const Drawer::Vertex& v : drawer->GetVertices(Drawer::kLines))
    {
        // Unlike the cuboid's outline, the sphere's keeps the alpha of 0.5 it was given.
        EXPECT_EQ(v.colour, kRed);
        EXPECT_NEAR(v.position.distance(Ogre::Vector3(1, 2, 3)), 2.0f, 1e-5f);
    }
}

TEST_F(DebugDrawerTest, LaterPrimitivesIndexIntoTheirOwnVertexRanges)
{
    drawer->DrawSphere({0, 0, 0}, 1, kRed, false);
    drawer->DrawSphere({5, 0, 0}, 1, kRed, false);
    const std::vector<uint32_t>& indices = drawer->GetIndices(Drawer::kLines);
    ASSERT_EQ(indices.size(), 720u);
    // Each sphere adds 42 vertices and 360 indices. The first uses vertices 0 to 41, so the second
    // must start at 42; without that offset it would be drawn on top of the first.
    EXPECT_EQ(*std::min_element(indices.begin() + 360, indices.end()), 42u);
    EXPECT_EQ(*std::max_element(indices.begin(), indices.begin() + 360), 41u);

    // The cylinder's solid: top ring, top centre, bottom ring, bottom centre.
    drawer->Clear();
    drawer->DrawLine({0, 0, 0}, {1, 0, 0}, kRed);
    drawer->DrawCylinder({0, 0, 0}, 1, 3, 2, kRed, true);
    const std::vector<uint32_t>& solid = drawer->GetIndices(Drawer::kTriangles);
    // With 3 segments the top ring is 0 to 2, its centre 3, the bottom ring 4 to 6 and its centre
    // 7. The first segment's 12 indices are the top cap 1 0 3, the bottom cap 5 7 4, and the side
    // as 0 1 5 and 0 5 4. The line drawn before does not shift them, because it went to another
    // section.
    EXPECT_EQ(std::vector<uint32_t>(solid.begin(), solid.begin() + 12),
              (std::vector<uint32_t>{1, 0, 3, 5, 7, 4, 0, 1, 5, 0, 5, 4}));
    // The given position is the cylinder's middle, so a height of 2 puts the caps at y 1 and -1.
    EXPECT_FLOAT_EQ(drawer->GetVertices(Drawer::kTriangles)[3].position.y, 1.0f);
    EXPECT_FLOAT_EQ(drawer->GetVertices(Drawer::kTriangles)[7].position.y, -1.0f);
    // The outline's rings follow the line's two vertices.
    EXPECT_EQ(drawer->GetIndices(Drawer::kLines)[2], 2u);
    EXPECT_FLOAT_EQ(drawer->GetVertices(Drawer::kLines)[2].position.x, 1.0f);

    // A circle of n segments: n lines, and n triangles round its centre.
    drawer->Clear();
    drawer->DrawCircle({0, 1, 0}, 2, 5, kRed, true);
    EXPECT_EQ(Indices(Drawer::kLines), 10u);
    EXPECT_EQ(Vertices(Drawer::kTriangles), 6u);
    EXPECT_EQ(Indices(Drawer::kTriangles), 15u);
    // The centre follows the ring, so with 5 segments it is vertex 5.
    EXPECT_EQ(drawer->GetVertices(Drawer::kTriangles)[5].position, Ogre::Vector3(0, 1, 0));
    // The ring starts on the positive x side of the centre, at 0 + radius 2, and keeps the
    // centre's height of 1.
    EXPECT_TRUE(drawer->GetVertices(Drawer::kLines)[0].position.positionEquals(Ogre::Vector3(2, 1, 0), 1e-5f));
}

TEST_F(DebugDrawerTest, BuildFillsTheSectionsAndClearStartsTheNextFrameAtZero)
{
    // The four sections exist as soon as the drawer is constructed, before the first Build.
    ASSERT_EQ(drawer->GetManualObject()->getSections().size(), 4u);
    const char* materials[4] = {"debug_draw", "debug_draw_no_depth_test", "debug_draw", "debug_draw_no_depth_test"};
    for (int s = 0; s < 4; ++s)
    {
        EXPECT_EQ(drawer->GetManualObject()->getSections()[static_cast<size_t>(s)]->getMaterialName(), materials[s]);
        EXPECT_EQ(drawer->GetManualObject()->getSections()[static_cast<size_t>(s)]->getRenderOperation()->operationType,
                  s < 2 ? Ogre::RenderOperation::OT_LINE_LIST : Ogre::RenderOperation::OT_TRIANGLE_LIST);
    }

    // A frame with nothing in it leaves every section empty.
    drawer->Build();
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(BuiltVertices(s), 0u) << s;

    drawer->DrawTetrahedron({0, 0, 0}, 1, kRed, true);
    drawer->DrawLineNoDepth({0, 0, 0}, {0, 1, 0}, kRed);
    drawer->Build();
    // The filled tetrahedron gives section 0 its outline and section 2 its solid; the line without
    // depth test goes to section 1, and section 3 stays empty.
    EXPECT_EQ(BuiltVertices(0), 4u);
    EXPECT_EQ(BuiltIndices(0), 12u);
    EXPECT_EQ(BuiltVertices(1), 2u);
    EXPECT_EQ(BuiltIndices(2), 12u);
    EXPECT_EQ(BuiltVertices(3), 0u);

    // Clear keeps what was built; the next frame's indices start at 0 again.
    drawer->Clear();
    EXPECT_EQ(BuiltVertices(0), 4u);
    drawer->DrawLine({0, 0, 0}, {1, 0, 0}, kRed);
    EXPECT_EQ(drawer->GetIndices(Drawer::kLines), (std::vector<uint32_t>{0, 1}));
    drawer->Build();
    // Build replaces a section's contents: the new line's 2 vertices are all that is left, not 4 +
    // 2.
    EXPECT_EQ(BuiltVertices(0), 2u);
}

TEST_F(DebugDrawerTest, IsTheOneSingletonWhileItLivesAndLeavesNothingInTheScene)
{
    Ogre::SceneManager* scene = engine.CreateSceneManager();
    // The fixture's drawer has to go before another is made, since only one may hold the singleton
    // at a time. TearDown then resets an already empty pointer, which does nothing.
    drawer.reset();
    EXPECT_EQ(Drawer::getSingletonPtr(), nullptr);
    {
        Drawer second(scene, 0.5f);
        EXPECT_EQ(Drawer::getSingletonPtr(), &second);
        EXPECT_EQ(&Drawer::getSingleton(), &second);
        // Stops the test if the node is absent, because getSceneNode on the next line throws for
        // an unknown name.
        ASSERT_TRUE(scene->hasSceneNode("debug_object"));
        EXPECT_EQ(scene->getSceneNode("debug_object")->getParentSceneNode(), scene->getRootSceneNode());
        EXPECT_TRUE(scene->getManualObject("debug_object")->isAttached());
    }
    EXPECT_EQ(Drawer::getSingletonPtr(), nullptr);
    EXPECT_FALSE(scene->hasSceneNode("debug_object"));
    EXPECT_FALSE(scene->hasManualObject("debug_object"));

    // A scene cleared under a living drawer does not break its end.
    {
        Drawer third(scene, 0.5f);
        // clearScene destroys the scene's nodes and movable objects, so the drawer's destructor
        // runs when its own node and manual object are already gone. It must still release the
        // singleton.
        scene->clearScene();
    }
    EXPECT_EQ(Drawer::getSingletonPtr(), nullptr);
}
