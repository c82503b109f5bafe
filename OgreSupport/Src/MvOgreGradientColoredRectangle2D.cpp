/*
 * Gives a screen rectangle a separate colour at each corner, blended across its area. The
 * constructor adds a colour element and a buffer for it to the engine's own rectangle, and
 * SetColours fills that buffer. The constructor writes no colours, so SetColours has to run before
 * the first draw.
 */
#include "OgreSupport/Inc/MvOgreGradientColoredRectangle2D.h"

#include <OgreHardwareBufferManager.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreVertexIndexData.h>

MV_NAMESPACE_BEGIN

MvOgreGradientColoredRectangle2D::MvOgreGradientColoredRectangle2D(bool includeTextureCoordinates)
    : Ogre::Rectangle2D(includeTextureCoordinates, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY)
{
    Ogre::VertexData* data = mRenderOp.vertexData;
    // The engine keeps texture coordinates on source 2 when it has them;
    // the colours then take the next free source.
    if (data->vertexBufferBinding->isBufferBound(kColourSource))
        m_colourSource = data->vertexBufferBinding->getNextIndex();
    Ogre::VertexDeclaration* declaration = data->vertexDeclaration;
    declaration->addElement(m_colourSource, 0, Ogre::VET_COLOUR, Ogre::VES_DIFFUSE, 0);
    // The vertex size comes from the declaration, so the colour element must be added before the
    // buffer is made.
    Ogre::HardwareVertexBufferSharedPtr colours = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        declaration->getVertexSize(m_colourSource), data->vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    data->vertexBufferBinding->setBinding(m_colourSource, colours);
}

MvOgreGradientColoredRectangle2D::~MvOgreGradientColoredRectangle2D() = default;

void MvOgreGradientColoredRectangle2D::SetColours(const Ogre::ColourValue& topLeft, const Ogre::ColourValue& bottomLeft,
                                                  const Ogre::ColourValue& topRight, const Ogre::ColourValue& bottomRight)
{
    Ogre::HardwareVertexBufferSharedPtr colours = mRenderOp.vertexData->vertexBufferBinding->getBuffer(m_colourSource);
    const Ogre::VertexElementType type = Ogre::VertexElement::getBestColourVertexElementType();
    // The order is that of the vertices in Ogre's rectangle, a triangle strip running down the
    // left side and then the right. Each colour is packed into 32 bits in the channel order the
    // render system prefers.
    const uint32_t values[4] = {
        Ogre::VertexElement::convertColourValue(topLeft, type),
        Ogre::VertexElement::convertColourValue(bottomLeft, type),
        Ogre::VertexElement::convertColourValue(topRight, type),
        Ogre::VertexElement::convertColourValue(bottomRight, type),
    };
    // A discarding lock does not keep the old contents, so all four colours are written each time.
    auto* target = static_cast<uint32_t*>(colours->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    for (int i = 0; i < 4; ++i)
        target[i] = values[i];
    colours->unlock();
}

MV_NAMESPACE_END
