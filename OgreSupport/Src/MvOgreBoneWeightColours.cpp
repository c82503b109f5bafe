/*
 * Paints a mesh's vertices by how many bones influence them. The blend weights are read from one
 * set of vertex data and the colours written to the diffuse element of another, vertex by vertex
 * in the same order; that element is created if absent. Null vertex data is ignored, and without
 * blend weights no colours are written.
 */
#include "OgreSupport/Inc/MvOgreBoneWeightColours.h"

#include <algorithm>
#include <cstring>

#include <Ogre.h>

#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

namespace {

// Indexed by the number of weights above zero: none is red, one green, two blue, three cyan and
// four white.
const Ogre::ColourValue kWeightColours[5] = {
    Ogre::ColourValue(1, 0, 0, 1), Ogre::ColourValue(0, 1, 0, 1), Ogre::ColourValue(0, 0, 1, 1),
    Ogre::ColourValue(0, 1, 1, 1), Ogre::ColourValue(1, 1, 1, 1)};

// Counts weights above zero, whatever their size: the bytes 200, 55, 0, 0 give 2. Types other than
// the byte ones are read as up to four floats, copied out so that the vertex needs no particular
// alignment.
uint32_t CountWeights(const unsigned char* vertex, const Ogre::VertexElement& element)
{
    uint32_t count = 0;
    const Ogre::VertexElementType type = element.getType();
    if (type == Ogre::VET_UBYTE4_NORM || type == Ogre::VET_UBYTE4)
    {
        const unsigned char* bytes = vertex + element.getOffset();
        for (int i = 0; i < 4; ++i)
            count += bytes[i] > 0 ? 1 : 0;
        return count;
    }
    float weights[4] = {0, 0, 0, 0};
    const unsigned short n = std::min<unsigned short>(Ogre::VertexElement::getTypeCount(type), 4);
    std::memcpy(weights, vertex + element.getOffset(), n * sizeof(float));
    for (unsigned short i = 0; i < n; ++i)
        count += weights[i] > 0.0f ? 1 : 0;
    return count;
}

// Float colour elements take as many channels as they have, so a three-float one drops alpha;
// other types get one packed 32-bit value.
void WriteColour(unsigned char* vertex, const Ogre::VertexElement& element, const Ogre::ColourValue& colour)
{
    unsigned char* place = vertex + element.getOffset();
    const Ogre::VertexElementType type = element.getType();
    if (Ogre::VertexElement::getBaseType(type) == Ogre::VET_FLOAT1)
    {
        const float values[4] = {colour.r, colour.g, colour.b, colour.a};
        std::memcpy(place, values, std::min<size_t>(Ogre::VertexElement::getTypeCount(type), 4) * sizeof(float));
        return;
    }
    const uint32_t packed = Ogre::VertexElement::convertColourValue(colour, type);
    std::memcpy(place, &packed, sizeof(packed));
}

}  // namespace

void MvColourVerticesByBoneWeights(Ogre::VertexData* render, Ogre::VertexData* source)
{
    if (!render || !source)
        return;
    Ogre::VertexDeclaration* declaration = render->vertexDeclaration;
    const Ogre::VertexElement* diffuse = declaration->findElementBySemantic(Ogre::VES_DIFFUSE, 0);
    // Remembered now, because further down diffuse is set in either case and could not tell an
    // existing element from an added one.
    const bool hadDiffuse = diffuse != nullptr;
    if (!diffuse)
    {
        // The next free binding leaves the buffers already bound as they are.
        const unsigned short binding = render->vertexBufferBinding->getNextIndex();
        const Ogre::VertexElementType type = Ogre::VertexElement::getBestColourVertexElementType();
        diffuse = &declaration->addElement(binding, 0, type, Ogre::VES_DIFFUSE);
        render->vertexBufferBinding->setBinding(
            binding, Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
                         Ogre::VertexElement::getTypeSize(type), render->vertexCount,
                         Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false));
    }
    const Ogre::VertexElement* weights = source->vertexDeclaration->findElementBySemantic(Ogre::VES_BLEND_WEIGHTS, 0);
    if (!weights)
        return;
    if (hadDiffuse)
        MvConsoleWarn("The render vertex buffer data already contains diffuse vertex color information -- overwriting "
                      "with colors for vertex bone weight visualization.");

    Ogre::HardwareVertexBufferSharedPtr weightBuffer = source->vertexBufferBinding->getBuffer(weights->getSource());
    Ogre::HardwareVertexBufferSharedPtr colourBuffer = render->vertexBufferBinding->getBuffer(diffuse->getSource());
    // Both buffers may differ in length: never step past the shorter one.
    if (source->vertexStart > weightBuffer->getNumVertices() || render->vertexStart > colourBuffer->getNumVertices())
        return;
    // The check above keeps these unsigned subtractions from wrapping around. With 100 vertices on
    // both sides and a weight buffer of 90 read from vertex 10, 80 are coloured.
    const size_t count = std::min({render->vertexCount, source->vertexCount,
                                   weightBuffer->getNumVertices() - source->vertexStart,
                                   colourBuffer->getNumVertices() - render->vertexStart});
    const size_t weightSize = weightBuffer->getVertexSize();
    const size_t colourSize = colourBuffer->getVertexSize();
    const auto* from = static_cast<const unsigned char*>(weightBuffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY)) +
                       source->vertexStart * weightSize;
    // A normal lock keeps the buffer's content: an existing colour element may share its vertices
    // with positions or other data, and only the colour bytes are replaced.
    auto* to = static_cast<unsigned char*>(colourBuffer->lock(Ogre::HardwareBuffer::HBL_NORMAL)) +
               render->vertexStart * colourSize;
    for (size_t i = 0; i < count; ++i)
    {
        const uint32_t used = CountWeights(from, *weights);
        WriteColour(to, *diffuse, kWeightColours[std::min<uint32_t>(used, 4)]);
        // Each pointer advances by its own buffer's stride, since the two vertex layouts can
        // differ in size.
        from += weightSize;
        to += colourSize;
    }
    colourBuffer->unlock();
    weightBuffer->unlock();
}

MV_NAMESPACE_END
