/*
 * Checks the colouring of render vertices by the number of bones that move them. Vertex data is
 * built in code, the function under test reads blend weights from a source and writes packed
 * colours to a separate render object, and the tests read those colours back from the buffer.
 * Lengths that differ, absent weights, null arguments and colours already present are covered too.
 * The vertex data is owned by the tests and deleted while the engine of the fixture is still up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreBoneWeightColours.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "console/testing/MvScopedConsoleEngine.h"

using namespace KelbruEnt::Mien;

namespace {

// Vertex data with positions and, when weights is not empty, four blend
// weights per vertex.
Ogre::VertexData* MakeData(size_t vertices, const std::vector<std::vector<float>>& weights, bool diffuse = false)
{
    // The caller owns the result and must delete it before the engine goes, since its buffers come
    // from the engine's buffer manager.
    auto* data = new Ogre::VertexData();
    data->vertexCount = vertices;
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    data->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    // The position buffer is given its size but no contents, as the tests look at weights and
    // colours alone.
    data->vertexBufferBinding->setBinding(
        0, buffers.createVertexBuffer(3 * sizeof(float), vertices, Ogre::HardwareBuffer::HBU_STATIC));
    // Next free buffer slot. With weights they take 1 and colours 2; without weights the colours
    // take 1.
    unsigned short next = 1;
    if (!weights.empty())
    {
        data->vertexDeclaration->addElement(next, 0, Ogre::VET_FLOAT4, Ogre::VES_BLEND_WEIGHTS);
        auto buffer = buffers.createVertexBuffer(4 * sizeof(float), weights.size(), Ogre::HardwareBuffer::HBU_STATIC);
        // Rows shorter than four are filled up with zeros: {0.5, 0.5} is stored as 0.5, 0.5, 0, 0,
        // and an empty row becomes a vertex that no bone moves.
        std::vector<float> flat;
        for (const auto& vertex : weights)
            for (int i = 0; i < 4; ++i)
                flat.push_back(i < static_cast<int>(vertex.size()) ? vertex[i] : 0.0f);
        buffer->writeData(0, flat.size() * sizeof(float), flat.data());
        data->vertexBufferBinding->setBinding(next++, buffer);
    }
    if (diffuse)
    {
        data->vertexDeclaration->addElement(next, 0, Ogre::VertexElement::getBestColourVertexElementType(),
                                            Ogre::VES_DIFFUSE);
        auto buffer = buffers.createVertexBuffer(4, vertices, Ogre::HardwareBuffer::HBU_STATIC);
        // Starting from 0 makes any later write visible, since none of the colours expected in
        // these tests packs to 0.
        std::vector<uint32_t> zero(vertices, 0u);
        buffer->writeData(0, vertices * 4, zero.data());
        data->vertexBufferBinding->setBinding(next, buffer);
    }
    return data;
}

// Finds the colours through the declaration, whatever slot they are in. Without a colour element
// the result is empty; otherwise it has one entry per vertex of the buffer, which need not be the
// count the data object states.
std::vector<uint32_t> Colours(Ogre::VertexData* data)
{
    const Ogre::VertexElement* diffuse = data->vertexDeclaration->findElementBySemantic(Ogre::VES_DIFFUSE, 0);
    if (!diffuse)
        return {};
    auto buffer = data->vertexBufferBinding->getBuffer(diffuse->getSource());
    std::vector<uint32_t> colours(buffer->getNumVertices());
    buffer->readData(0, colours.size() * 4, colours.data());
    return colours;
}

// Packs a colour with the element type that MakeData uses, so that expected and stored values can
// be compared as plain integers.
uint32_t Packed(const Ogre::ColourValue& colour)
{
    return Ogre::VertexElement::convertColourValue(colour, Ogre::VertexElement::getBestColourVertexElementType());
}

class BoneWeightColours : public ::testing::Test
{
protected:
    // Declared before the engine, so it is there to collect messages from the engine's start to
    // its end.
    MvTesting::MvScopedConsoleEngine console;
    MvHeadlessOgre engine;
};

// Red stands for 0 bones, green for 1, blue for 2, cyan for 3 and white for 4. The last row has
// its two weights in the second and fourth place: the weights that are not 0 are counted, wherever
// they stand.
TEST_F(BoneWeightColours, EachVertexShowsHowManyBonesMoveIt)
{
    Ogre::VertexData* source = MakeData(6, {{}, {1}, {0.5f, 0.5f}, {0.2f, 0.3f, 0.5f}, {0.25f, 0.25f, 0.25f, 0.25f},
                                            {0, 0.5f, 0, 0.5f}});
    Ogre::VertexData* render = MakeData(6, {});
    MvColourVerticesByBoneWeights(render, source);
    EXPECT_EQ(Colours(render), (std::vector<uint32_t>{Packed(Ogre::ColourValue::Red), Packed(Ogre::ColourValue::Green),
                                                      Packed(Ogre::ColourValue::Blue), Packed(Ogre::ColourValue(0, 1, 1)),
                                                      Packed(Ogre::ColourValue::White), Packed(Ogre::ColourValue::Blue)}));
    EXPECT_TRUE(console.view.messages.empty());
    delete render;
    delete source;
}

// The loop must stop at the smaller of the two counts, so 2 vertices are coloured in the first
// half and 3 in the second.
TEST_F(BoneWeightColours, OnlyTheVerticesBothBuffersHoldAreColoured)
{
    // The source is shorter than the render data: reading on would run past its buffer.
    Ogre::VertexData* source = MakeData(2, {{1}, {1, 1}});
    Ogre::VertexData* render = MakeData(4, {});
    MvColourVerticesByBoneWeights(render, source);
    const std::vector<uint32_t> colours = Colours(render);
    // The new colour buffer still covers all 4 render vertices. The values of the last two are
    // left unchecked.
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[0], Packed(Ogre::ColourValue::Green));
    EXPECT_EQ(colours[1], Packed(Ogre::ColourValue::Blue));

    // And the other way round.
    Ogre::VertexData* longSource = MakeData(5, {{1}, {1}, {1}, {1}, {1}});
    Ogre::VertexData* shortRender = MakeData(3, {});
    MvColourVerticesByBoneWeights(shortRender, longSource);
    EXPECT_EQ(Colours(shortRender), std::vector<uint32_t>(3, Packed(Ogre::ColourValue::Green)));
    for (Ogre::VertexData* data : {source, render, longSource, shortRender})
        delete data;
}

// The render data gets its colour element even when there is nothing to count, and no message is
// printed.
TEST_F(BoneWeightColours, WithoutWeightsTheColourElementIsAddedButNotWritten)
{
    Ogre::VertexData* source = MakeData(3, {});
    Ogre::VertexData* render = MakeData(3, {});
    MvColourVerticesByBoneWeights(render, source);
    EXPECT_NE(render->vertexDeclaration->findElementBySemantic(Ogre::VES_DIFFUSE, 0), nullptr);
    EXPECT_TRUE(console.view.messages.empty());
    // A null on either side must be accepted and do nothing.
    MvColourVerticesByBoneWeights(nullptr, source);
    MvColourVerticesByBoneWeights(render, nullptr);
    delete render;
    delete source;
}

// Colours that are already there do not stop the function: it writes over them and says so once.
TEST_F(BoneWeightColours, ExistingColoursAreOverwrittenWithAWarning)
{
    Ogre::VertexData* source = MakeData(2, {{}, {1}});
    // The third argument gives the render data zeroed colours, so red and green can only come from
    // the call.
    Ogre::VertexData* render = MakeData(2, {}, true);
    MvColourVerticesByBoneWeights(render, source);
    EXPECT_EQ(Colours(render), (std::vector<uint32_t>{Packed(Ogre::ColourValue::Red), Packed(Ogre::ColourValue::Green)}));
    ASSERT_EQ(console.view.messages.size(), 1u);
    EXPECT_EQ(console.view.messages[0].text,
              "The render vertex buffer data already contains diffuse vertex color information -- overwriting with "
              "colors for vertex bone weight visualization.");
    delete render;
    delete source;
}

}  // namespace
