// Billboard text without a render system: the glyph quads and bounds of a
// build, lazy rebuilds and colour updates, the material it makes for
// itself, the camera-facing transform and the engine exceptions.

#include <gtest/gtest.h>

#include <vector>

#include <Ogre.h>

#include "DebugViewsTesting.h"
#include "OgreSupport/Inc/MvOgreBillboardText.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"

using namespace KelbruEnt::Mien;

namespace {

// Mirrors the layout of vertex buffer 0: five packed floats, position first and texture
// coordinates after. Vertices() copies raw bytes into it, so field order and size must stay equal
// to the buffer's.
struct Vertex
{
    float x, y, z, s, t;
};

// Two helpers read the built geometry back from the hardware buffers, so the tests check what
// would be drawn and not the text's own bookkeeping.
class BillboardText : public ::testing::Test
{
protected:
    // Asking for the render operation is what triggers a pending build, so calling this helper
    // also brings the text up to date. It must not be used while the device is lost, since the
    // vertex data may then be null.
    std::vector<Vertex> Vertices(MvOgreBillboardText& text)
    {
        Ogre::RenderOperation operation;
        text.getRenderOperation(operation);
        std::vector<Vertex> vertices(operation.vertexData->vertexCount);
        // A blank caption gives a count of 0, and then no buffer is looked up or read.
        if (vertices.empty())
            return vertices;
        auto buffer = operation.vertexData->vertexBufferBinding->getBuffer(0);
        buffer->readData(0, vertices.size() * sizeof(Vertex), vertices.data());
        return vertices;
    }
    // Colours sit in a buffer of their own, number 1, as one packed 32-bit value per vertex. There
    // is no check for an empty text here, so call it for captions that draw something.
    std::vector<Ogre::uint32> Colours(MvOgreBillboardText& text)
    {
        Ogre::RenderOperation operation;
        text.getRenderOperation(operation);
        std::vector<Ogre::uint32> colours(operation.vertexData->vertexCount);
        auto buffer = operation.vertexData->vertexBufferBinding->getBuffer(1);
        buffer->readData(0, colours.size() * sizeof(Ogre::uint32), colours.data());
        return colours;
    }

    // Members are built in this order and destroyed in reverse, so the engine is up before the
    // font is made and outlives it.
    MvHeadlessOgre engine;
    MvTesting::CodeMadeFont font{"Arial"};
    const Ogre::Vector3 unit{1, 1, 1};
};

// The constructor must throw in every row, and the kind, description and source of the exception
// are all compared.
TEST_F(BillboardText, RefusesAnEmptyNameOrCaptionAndAnUnknownFont)
{
    struct Row
    {
        const char* name;
        const char* caption;
        const char* font;
        bool invalidParameters;  // else item not found
        const char* text;
        const char* source;
    } rows[] = {
        {"", "caption", "Arial", true,
         "Trying to create MvOgreBillboardText without name", "MvOgreBillboardText::MvOgreBillboardText"},
        {"label", "", "Arial", true,
         "Trying to create MvOgreBillboardText without caption", "MvOgreBillboardText::MvOgreBillboardText"},
        {"label", "caption", "Courier", false, "Could not find font Courier",
         "MvOgreBillboardText::setFontName"},
    };
    // Reaching the line after the construction means that nothing was thrown, which is the failure
    // being looked for.
    for (const Row& row : rows)
    {
        try
        {
            MvOgreBillboardText text(row.name, row.caption, unit, row.font, 1.0f);
            ADD_FAILURE() << row.text;
        }
        catch (const Ogre::Exception& error)
        {
            // Both kinds are tested on each row, so an exception that is neither, or the wrong one
            // of the two, fails the comparison.
            const bool invalid = dynamic_cast<const Ogre::InvalidParametersException*>(&error) != nullptr;
            const bool notFound = dynamic_cast<const Ogre::ItemIdentityException*>(&error) != nullptr;
            EXPECT_EQ(invalid, row.invalidParameters) << row.text;
            EXPECT_EQ(notFound, !row.invalidParameters) << row.text;
            EXPECT_EQ(error.getDescription(), row.text);
            EXPECT_EQ(error.getSource(), row.source);
        }
    }
    // A font whose load made no material draws nothing: refused the same way.
    struct NoMaterial : Ogre::ManualResourceLoader
    {
        // A manual resource is loaded through its loader, so an empty body lets the load finish
        // while the font still has no material.
        void loadResource(Ogre::Resource*) override {}
    } loader;
    Ogre::FontPtr broken = Ogre::FontManager::getSingleton().create("Broken", Ogre::RGN_DEFAULT, true, &loader);
    broken->setType(Ogre::FT_IMAGE);
    try
    {
        MvOgreBillboardText text("label", "caption", unit, "Broken", 1.0f);
        ADD_FAILURE() << "a font without material";
    }
    catch (const Ogre::ItemIdentityException& error)
    {
        EXPECT_EQ(error.getDescription(), "Could not find font Broken");
    }
    // The manager must let go of the font here, because the font refers to a loader that is a
    // local of this test.
    Ogre::FontManager::getSingleton().remove(broken);
    broken.reset();
    // Nothing is left behind by the refused ones.
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists("labelMaterial"));
}

// Positions, texture coordinates and bounds of one line are worked out by hand. Text starts at x =
// -1 with its top at y = 1, so A covers -1 to 0, the space 0 to 1 and B 1 to 2.
TEST_F(BillboardText, ASpaceLeavesAGapOfTheSpaceWidthBetweenTwoQuads)
{
    MvOgreBillboardText text("label", "A B", unit, "Arial", 1.0f);
    const std::vector<Vertex> v = Vertices(text);
    // Two glyphs of two triangles are 2 x 6 = 12 vertices; the space adds none.
    ASSERT_EQ(v.size(), 12u);
    // Glyphs 0.5 x 1 x 2 = 1 wide; the space as wide as 'A'; lines 2 high.
    const float expected[12][2] = {{-1, 1}, {-1, -1}, {0, 1}, {0, 1}, {-1, -1}, {0, -1},
                                   {1, 1},  {1, -1},  {2, 1}, {2, 1}, {1, -1},  {2, -1}};
    // The corners of a quad come as top left, bottom left, top right, then top right, bottom left,
    // bottom right. The tests below rely on this order when they index 0, 6, 12 or 18 for the top
    // left of a glyph and 8 for a top right.
    for (int k = 0; k < 12; ++k)
    {
        EXPECT_FLOAT_EQ(v[k].x, expected[k][0]) << k;
        EXPECT_FLOAT_EQ(v[k].y, expected[k][1]) << k;
        EXPECT_FLOAT_EQ(v[k].z, -1) << k;
    }
    // 'A' is code 65: cell (1, 4) of a 16 x 16 grid.
    EXPECT_FLOAT_EQ(v[0].s, 1.0f / 16);
    // 65 = 4 x 16 + 1, so the top left corner of the cell is at 1/16 across and 4/16 down. Vertex
    // 5 is the opposite corner, one cell further both ways.
    EXPECT_FLOAT_EQ(v[0].t, 4.0f / 16);
    EXPECT_FLOAT_EQ(v[5].s, 2.0f / 16);
    EXPECT_FLOAT_EQ(v[5].t, 5.0f / 16);
    EXPECT_EQ(text.getBoundingBox().getMinimum(), Ogre::Vector3(-1, -1, -1));
    EXPECT_EQ(text.getBoundingBox().getMaximum(), Ogre::Vector3(2, 1, -1));
    // The radius reaches from the origin to the farthest corner, (2, 1, -1): the root of 4 + 1 +
    // 1.
    EXPECT_FLOAT_EQ(text.getBoundingRadius(), std::sqrt(6.0f));
}

// The first line's top is at 1 + 3v: 1 for alignment 0, 4 for alignment 1 and 2.5 for alignment 2.
// The unknown value 7 behaves as 0.
TEST_F(BillboardText, LinesStackDownwardsFromTheVerticalAlignment)
{
    struct Row
    {
        int vertical;
        float v;
    } rows[] = {{0, 0.0f}, {1, 1.0f}, {2, 0.5f}, {7, 0.0f}};
    for (const Row& row : rows)
    {
        MvOgreBillboardText text("label", "AW\nA", unit, "Arial", 1.0f);
        text.setTextAlignment(0, row.vertical);
        const std::vector<Vertex> v = Vertices(text);
        // Three glyphs make 18 vertices: A at 0, W at 6 and the second line's A at 12. The line
        // break adds none.
        ASSERT_EQ(v.size(), 18u) << row.vertical;
        EXPECT_FLOAT_EQ(v[0].y, 1 + 3 * row.v) << row.vertical;
        // 'W' is twice as wide and follows 'A'.
        EXPECT_FLOAT_EQ(v[6].x, 0.0f);
        EXPECT_FLOAT_EQ(v[8].x, 2.0f);
        // The second line is one line (2h) lower and starts again at -1.
        EXPECT_FLOAT_EQ(v[12].y, 1 + 3 * row.v - 2) << row.vertical;
        EXPECT_FLOAT_EQ(v[12].x, -1.0f);
    }
}

// A horizontal alignment of 1 shifts a line by its own width, not by that of the widest one, so
// the two lines start at -3.5 and -1.5.
TEST_F(BillboardText, CentredLinesEachMoveLeftByHalfTheirOwnWidth)
{
    MvOgreBillboardText text("label", "AW A\nA", unit, "Arial", 1.0f);
    text.setTextAlignment(1, 0);
    const std::vector<Vertex> v = Vertices(text);
    ASSERT_EQ(v.size(), 24u);
    // First line: A (1) + W (2) + space (1) + A (1) = 5 wide.
    EXPECT_FLOAT_EQ(v[0].x, -1 - 2.5f);
    // W follows the 1 wide A, at -2.5. The last A follows A, W and the space, 4 in all, at 0.5.
    EXPECT_FLOAT_EQ(v[6].x, -1 - 2.5f + 1);
    EXPECT_FLOAT_EQ(v[12].x, -1 - 2.5f + 4);
    // Second line: one A.
    EXPECT_FLOAT_EQ(v[18].x, -1 - 0.5f);
}

// Geometry and colours have separate dirty flags, and the work waits until the next render
// operation is asked for.
TEST_F(BillboardText, RebuildsOnlyAfterACaptionOrAlignmentChangeAndRecoloursOnlyTheColours)
{
    MvOgreBillboardText text("label", "AB", unit, "Arial", 1.0f, Ogre::ColourValue::White);
    Ogre::RenderOperation first;
    // This first request does the build and clears both flags, which the checks after it depend
    // on.
    text.getRenderOperation(first);
    EXPECT_FALSE(text.isGeometryDirty());
    EXPECT_FALSE(text.areColoursDirty());

    // Setting the values the text already has must not cost a rebuild.
    text.setCaption("AB");
    text.setTextAlignment(0, 0);
    EXPECT_FALSE(text.isGeometryDirty());

    text.setTextColour(Ogre::ColourValue::Red);
    EXPECT_FALSE(text.isGeometryDirty());
    EXPECT_TRUE(text.areColoursDirty());
    const std::vector<Ogre::uint32> colours = Colours(text);
    Ogre::RenderOperation recoloured;
    text.getRenderOperation(recoloured);
    // The same vertex data object as before shows that the recolouring wrote into the existing
    // buffers.
    EXPECT_EQ(recoloured.vertexData, first.vertexData);
    // The packed order of the channels depends on the element type, so the expected value goes
    // through the engine's own conversion.
    const Ogre::uint32 red = Ogre::VertexElement::convertColourValue(
        Ogre::ColourValue::Red, Ogre::VertexElement::getBestColourVertexElementType());
    EXPECT_EQ(colours, std::vector<Ogre::uint32>(12, red));

    // A third glyph needs 18 vertices in place of 12. The new colour buffer must be filled with
    // the colour set earlier, red, not the white given at construction.
    text.setCaption("ABA");
    EXPECT_TRUE(text.isGeometryDirty());
    EXPECT_EQ(Vertices(text).size(), 18u);
    EXPECT_EQ(Colours(text), std::vector<Ogre::uint32>(18, red));
}

// The inner block ends the text's life before the last check, which then finds the material gone
// from the manager.
TEST_F(BillboardText, OwnsAMaterialClonedFromTheFontsAndRemovesItAtTheEnd)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    {
        MvOgreBillboardText text("label", "A", unit, "Arial", 1.0f);
        ASSERT_TRUE(text.getMaterial());
        EXPECT_EQ(text.getMaterial()->getName(), "labelMaterial");
        EXPECT_TRUE(materials.resourceExists("labelMaterial"));
        Ogre::Pass* pass = text.getMaterial()->getTechnique(0)->getPass(0);
        EXPECT_TRUE(pass->getDepthCheckEnabled());
        EXPECT_FALSE(pass->getDepthWriteEnabled());
        EXPECT_FALSE(pass->getLightingEnabled());
        EXPECT_FLOAT_EQ(pass->getDepthBiasConstant(), 1.0f);
        EXPECT_FLOAT_EQ(pass->getDepthBiasSlopeScale(), 1.0f);

        // The pass fetched above is looked at again, so the switch must change the existing
        // material in place. Depth checking goes off and depth writing comes on.
        text.setAlwaysOnTop(true);
        EXPECT_TRUE(text.isAlwaysOnTop());
        EXPECT_FALSE(pass->getDepthCheckEnabled());
        EXPECT_TRUE(pass->getDepthWriteEnabled());
        EXPECT_FALSE(text.getPolygonModeOverrideable());
        EXPECT_FALSE(text.getCastShadows());
        EXPECT_EQ(text.getMovableType(), "MvOgreBillboardText");
        EXPECT_EQ(text.getName(), "label");
        EXPECT_TRUE(text.getLights().empty());
        EXPECT_EQ(text.getSquaredViewDepth(nullptr), 0);
    }
    EXPECT_FALSE(materials.resourceExists("labelMaterial"));
}

// The camera's rotation turns the text, the node gives just its position, and the scale is the one
// passed to the constructor. The node's scale of 10 must not show in the result.
TEST_F(BillboardText, FacesTheCameraAtItsNodesPositionWithItsOwnScale)
{
    Ogre::SceneManager* scene = engine.CreateSceneManager();
    MvOgreBillboardText text("label", "A", Ogre::Vector3(2, 3, 4), "Arial", 1.0f);
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(5, 6, 7));
    node->setScale(10, 10, 10);
    node->attachObject(&text);
    Ogre::Matrix4 transform = Ogre::Matrix4::IDENTITY;
    // No camera yet: the matrix stays.
    text.getWorldTransforms(&transform);
    EXPECT_EQ(transform, Ogre::Matrix4::IDENTITY);

    Ogre::Camera* camera = scene->createCamera("eye");
    Ogre::SceneNode* eye = scene->getRootSceneNode()->createChildSceneNode();
    eye->attachObject(camera);
    const Ogre::Quaternion turn(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    eye->setOrientation(turn);
    // Rendering would pass the camera in; with nothing drawn, the test does it by hand.
    text._notifyCurrentCamera(camera);
    text.getWorldTransforms(&transform);
    const Ogre::Vector3 moved = transform * Ogre::Vector3(1, 1, 1);
    // A quarter turn about y takes (2, 3, 4) to (4, 3, -2), and the node's position brings it to
    // (9, 9, 5).
    const Ogre::Vector3 expected = turn * Ogre::Vector3(2, 3, 4) + Ogre::Vector3(5, 6, 7);
    EXPECT_TRUE(moved.positionEquals(expected, 1e-4f)) << moved << " " << expected;
    // The text is a local and the node belongs to the scene, so the link is undone while both
    // exist.
    node->detachObject(&text);
}

TEST_F(BillboardText, LongCaptionsMissingGlyphsAndBlankCaptions)
{
    MvOgreBillboardText text("label", std::string(1000, 'A'), unit, "Arial", 1.0f);
    // 1000 glyphs of 6 vertices each; starting at -1 with a width of 1 apiece, the right edge
    // lands at 999.
    EXPECT_EQ(Vertices(text).size(), 6000u);
    EXPECT_FLOAT_EQ(text.getBoundingBox().getMaximum().x, 999.0f);

    // Bytes without a glyph take a space's width and draw nothing.
    text.setCaption("A~\x01\xC8" "A");
    // The caption is written as two literals because the hex escape would otherwise take the final
    // A as one more digit.
    const std::vector<Vertex> v = Vertices(text);
    ASSERT_EQ(v.size(), 12u);
    // The second A starts after one glyph and three blank widths, at x = 3.
    EXPECT_FLOAT_EQ(v[6].x, -1 + 1 + 3);

    // An empty caption is refused by the constructor but accepted here. Line breaks and spaces
    // alone also leave no vertices and a null box.
    for (const char* blank : {"", " ", "\n\n", " \n "})
    {
        text.setCaption(blank);
        EXPECT_TRUE(Vertices(text).empty()) << '"' << blank << '"';
        EXPECT_TRUE(text.getBoundingBox().isNull());
        EXPECT_EQ(text.getBoundingRadius(), 0);
        Ogre::RenderQueue queue;
        // A text without vertices must survive being offered to the render queue.
        text._updateRenderQueue(&queue);
    }
}

// While the device is lost no buffer is touched and the dirty flags stay set, so the next request
// after its return catches up.
TEST_F(BillboardText, WaitsForALostDeviceBeforeBuildingOrRecolouring)
{
    // This flag is static and shared with the other tests, so it has to be false again before the
    // test ends.
    MvOgreRenderEngine::SetDeviceLost(true);
    MvOgreBillboardText text("label", "AB", unit, "Arial", 1.0f);
    Ogre::RenderOperation operation;
    text.getRenderOperation(operation);
    // The operation is untouched by the refused build and keeps the null it was constructed with.
    EXPECT_EQ(operation.vertexData, nullptr);
    EXPECT_TRUE(text.isGeometryDirty());
    MvOgreRenderEngine::SetDeviceLost(false);
    EXPECT_EQ(Vertices(text).size(), 12u);

    MvOgreRenderEngine::SetDeviceLost(true);
    text.setTextColour(Ogre::ColourValue::Blue);
    text.getRenderOperation(operation);
    EXPECT_TRUE(text.areColoursDirty());
    MvOgreRenderEngine::SetDeviceLost(false);
    const Ogre::uint32 blue = Ogre::VertexElement::convertColourValue(
        Ogre::ColourValue::Blue, Ogre::VertexElement::getBestColourVertexElementType());
    EXPECT_EQ(Colours(text), std::vector<Ogre::uint32>(12, blue));
}

}  // namespace
