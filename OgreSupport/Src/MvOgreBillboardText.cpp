/*
 * Draws a caption as textured glyph quads that turn to face the camera and can be kept from
 * shrinking below a minimum pixel height. The setters mostly just raise a dirty flag; the vertex
 * buffers are brought up to date when the object is queued or asked for its render operation.
 * Geometry and colours have separate flags and buffers, so a new colour does not lay out the text
 * again. While the render device is lost the flags stay raised and the work is tried again later.
 * The camera passed to _notifyCurrentCamera supplies the orientation and the pixel scale for the
 * world transform.
 */
#include "OgreSupport/Inc/MvOgreBillboardText.h"

#include <algorithm>
#include <cmath>

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreFont.h>
#include <OgreFontManager.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreNode.h>
#include <OgreRenderQueue.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

#include "OgreSupport/Inc/MvOgreRenderEngine.h"


MV_NAMESPACE_BEGIN

namespace {

// Position and texture coordinates are interleaved in one buffer and the colour has its own, which
// lets UpdateColours overwrite it without touching the layout.
constexpr unsigned short kPositionBinding = 0;
constexpr unsigned short kColourBinding = 1;
const Ogre::String kMovableType = "MvOgreBillboardText";

}  // namespace

MvOgreBillboardText::MvOgreBillboardText(const Ogre::String& name, const Ogre::String& caption,
                                         const Ogre::Vector3& scale, const Ogre::String& fontName,
                                         Ogre::Real characterHeight, const Ogre::ColourValue& colour)
    : Ogre::MovableObject(name),
      m_caption(caption),
      m_colour(colour),
      m_characterHeight(characterHeight),
      m_scale(scale)
{
    if (name.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Trying to create MvOgreBillboardText without name",
                    "MvOgreBillboardText::MvOgreBillboardText");
    if (caption.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Trying to create MvOgreBillboardText without caption",
                    "MvOgreBillboardText::MvOgreBillboardText");
    // BuildGeometry deletes the previous vertex data first, so the pointer has to be null before
    // the first build.
    m_renderOperation.vertexData = nullptr;
    m_renderOperation.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    m_renderOperation.useIndexes = false;
    // The font comes before the geometry, because the layout measures glyphs through m_font.
    setFontName(fontName);
    BuildGeometry();
    // The camera's wireframe or point mode does not apply to text, nor do
    // the scene's shadows.
    setPolygonModeOverrideable(false);
    setCastShadows(false);
}

// The vertex data and the cloned material belong to this object. The material manager holds a
// reference to the clone as well, so it has to be removed there by hand; the font is left alone.
MvOgreBillboardText::~MvOgreBillboardText()
{
    delete m_renderOperation.vertexData;
    if (m_material)
        Ogre::MaterialManager::getSingleton().remove(m_material);
}

const Ogre::String& MvOgreBillboardText::getMovableType() const { return kMovableType; }

// Switches to the named font and gives this object its own copy of the font's material, named
// after the object. Throws when the font cannot be found or has no material after loading. Asking
// again for the font in use changes nothing.
void MvOgreBillboardText::setFontName(const Ogre::String& fontName)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    const Ogre::String materialName = mName + "Material";
    // Another object's material of this name goes; our own stays in use.
    const Ogre::ResourcePtr stale = materials.getResourceByName(materialName, Ogre::RGN_AUTODETECT);
    if (stale && stale != m_material)
        materials.remove(stale);
    if (fontName == m_fontName && m_material && m_font)
        return;
    m_fontName = fontName;
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(fontName, Ogre::RGN_AUTODETECT);
    if (!font)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Could not find font " + fontName,
                    "MvOgreBillboardText::setFontName");
    font->load();
    // A font that failed to load has no material to draw with: as good as none.
    if (!font->getMaterial())
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Could not find font " + fontName,
                    "MvOgreBillboardText::setFontName");
    m_font = font.get();
    // The old clone has to leave the manager before the new one is made, since both carry the same
    // name.
    if (m_material)
    {
        materials.remove(m_material);
        m_material.reset();
    }
    // The font's material is shared by whatever else uses the font; the depth and lighting
    // settings below must reach this text alone.
    m_material = m_font->getMaterial()->clone(materialName);
    if (!m_material->isLoaded())
        m_material->load();
    // A fresh clone starts with the font's settings, so the always-on-top state is applied to it
    // again. On top means no depth check but depth writes; otherwise it is the reverse.
    m_material->setDepthCheckEnabled(!m_alwaysOnTop);
    m_material->setDepthBias(1.0f, 1.0f);
    m_material->setDepthWriteEnabled(m_alwaysOnTop);
    m_material->setLightingEnabled(false);
    // Glyph widths and texture coordinates both depend on the font.
    m_geometryDirty = true;
}

// The layout waits until the text is next drawn, so several changes in between cost one rebuild.
// Unlike the constructor this accepts an empty caption, which ends up as zero vertices.
void MvOgreBillboardText::setCaption(const Ogre::String& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_geometryDirty = true;
}

void MvOgreBillboardText::setTextColour(const Ogre::ColourValue& colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    m_coloursDirty = true;
}

void MvOgreBillboardText::setTextAlignment(int horizontal, int vertical)
{
    bool changed = false;
    if (horizontal != m_horizontalAlignment)
    {
        m_horizontalAlignment = horizontal;
        changed = true;
    }
    if (vertical != m_verticalAlignment)
    {
        m_verticalAlignment = vertical;
        changed = true;
    }
    if (changed)
        m_geometryDirty = true;
}

// Only material state changes here, so neither the geometry nor the colours need an update.
void MvOgreBillboardText::setAlwaysOnTop(bool onTop)
{
    if (onTop == m_alwaysOnTop || !m_material)
        return;
    m_alwaysOnTop = onTop;
    m_material->setDepthBias(1.0f, 1.0f);
    m_material->setDepthCheckEnabled(!onTop);
    m_material->setDepthWriteEnabled(onTop);
}

// The camera is kept because getWorldTransforms is given none; with several viewports it is the
// one notified last.
void MvOgreBillboardText::_notifyCurrentCamera(Ogre::Camera* camera)
{
    Ogre::MovableObject::_notifyCurrentCamera(camera);
    m_camera = camera;
}

void MvOgreBillboardText::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    if (!isVisible())
        return;
    if (m_geometryDirty)
        BuildGeometry();
    if (m_coloursDirty)
        UpdateColours();
    // Nothing to draw: a caption of blanks, or the buffers wait for the device.
    if (!m_renderOperation.vertexData || m_renderOperation.vertexData->vertexCount == 0 || m_geometryDirty)
        return;
    queue->addRenderable(this, getRenderQueueGroup(), 100);
}

// Pending changes are applied here too, so one made after the object was queued is still drawn. A
// hidden text leaves the operation untouched.
void MvOgreBillboardText::getRenderOperation(Ogre::RenderOperation& operation)
{
    if (!isVisible())
        return;
    if (m_geometryDirty)
        BuildGeometry();
    if (m_coloursDirty)
        UpdateColours();
    operation = m_renderOperation;
}

// Places the text at its node but takes the rotation from the camera, so the node's own rotation
// and scale have no effect. Without a parent node the text sits at the world origin. When hidden
// or before a camera is known, the output is not written.
void MvOgreBillboardText::getWorldTransforms(Ogre::Matrix4* transform) const
{
    if (!isVisible() || !m_camera)
        return;
    Ogre::Matrix3 rotation;
    m_camera->getDerivedOrientation().ToRotationMatrix(rotation);
    const Ogre::Vector3 position = mParentNode ? mParentNode->_getDerivedPosition() : Ogre::Vector3::ZERO;
    const Ogre::Vector3 size = m_scale * ScreenGrowth(*m_camera, position);
    Ogre::Matrix3 scale = Ogre::Matrix3::ZERO;
    scale[0][0] = size.x;
    scale[1][1] = size.y;
    scale[2][2] = size.z;
    *transform = Ogre::Matrix4(rotation * scale);
    transform->setTrans(position);
}

// The factor, never below 1, that brings a line up to the minimum pixel height. With a character
// height of 1 and a scale of 1 a line is 2 units high; in an orthographic window 100 units high on
// 500 pixels that is 10 pixels, so a minimum of 15 gives 1.5. A minimum of zero or less turns this
// off.
Ogre::Real MvOgreBillboardText::ScreenGrowth(const Ogre::Camera& camera, const Ogre::Vector3& position) const
{
    const Ogre::Viewport* viewport = camera.getViewport();
    const Ogre::Real line = 2.0f * m_characterHeight * std::abs(m_scale.y);
    if (m_minimumLineHeight <= 0 || !viewport || viewport->getActualHeight() <= 0 || line <= 0)
        return 1.0f;
    // The world height one pixel covers at the text's depth.
    Ogre::Real visible = camera.getOrthoWindowHeight();
    if (camera.getProjectionType() == Ogre::PT_PERSPECTIVE)
    {
        // View space looks down the negative z axis, so the sign is flipped to get a positive
        // distance. A text at or behind the camera keeps its size, which also avoids dividing by
        // zero below.
        const Ogre::Real depth = -(camera.getViewMatrix() * position).z;
        if (depth <= 0)
            return 1.0f;
        visible = 2.0f * depth * Ogre::Math::Tan(camera.getFOVy() * 0.5f);
    }
    const Ogre::Real pixels = line * viewport->getActualHeight() / visible;
    return pixels < m_minimumLineHeight ? m_minimumLineHeight / pixels : 1.0f;
}

bool MvOgreBillboardText::HasGlyph(unsigned char code) const
{
    // The font answers an empty rectangle for a code point it has no glyph for.
    const Ogre::Font::UVRect& rect = m_font->getGlyphTexCoords(code);
    return rect.left != 0 || rect.top != 0 || rect.right != 0 || rect.bottom != 0;
}

// Both the line measuring and the glyph placement use this width, so they agree. A glyph is two
// character heights tall: an aspect ratio of 0.5 at character height 1 advances by 1. Characters
// without a glyph count as blanks.
Ogre::Real MvOgreBillboardText::AdvanceOf(unsigned char code, Ogre::Real spaceWidth) const
{
    if (code == ' ' || !HasGlyph(code))
        return spaceWidth;
    return m_font->getGlyphAspectRatio(code) * m_characterHeight * 2.0f;
}

// Lays the caption out anew and recomputes the bounds and the radius. On a lost device it returns
// with the dirty flag still set, which is what makes a later call try again.
void MvOgreBillboardText::BuildGeometry()
{
    if (MvOgreRenderEngine::IsDeviceLost())
        return;
    delete m_renderOperation.vertexData;
    m_renderOperation.vertexData = nullptr;
    // The new colour buffer starts without content, so it has to be filled even if the colour did
    // not change.
    m_coloursDirty = true;

    // Two triangles per character is the upper limit; blanks and line breaks use none, and
    // vertexCount is later set to what was really written.
    const size_t capacity = 6 * m_caption.size();
    Ogre::VertexData* data = new Ogre::VertexData();
    m_renderOperation.vertexData = data;
    data->vertexStart = 0;
    data->vertexCount = 0;
    m_bounds.setNull();
    m_radius = 0;
    // An empty caption counts as built, without asking for buffers of zero length.
    if (capacity == 0)
    {
        m_geometryDirty = false;
        return;
    }

    Ogre::VertexDeclaration* declaration = data->vertexDeclaration;
    size_t offset = 0;
    declaration->addElement(kPositionBinding, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    offset += Ogre::VertexElement::getTypeSize(Ogre::VET_FLOAT3);
    declaration->addElement(kPositionBinding, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    declaration->addElement(kColourBinding, 0, Ogre::VertexElement::getBestColourVertexElementType(),
                            Ogre::VES_DIFFUSE);
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::HardwareVertexBufferSharedPtr positions =
        buffers.createVertexBuffer(declaration->getVertexSize(kPositionBinding), capacity,
                                   Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE, false);
    Ogre::HardwareVertexBufferSharedPtr colours =
        buffers.createVertexBuffer(declaration->getVertexSize(kColourBinding), capacity,
                                   Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE, false);
    data->vertexBufferBinding->setBinding(kPositionBinding, positions);
    data->vertexBufferBinding->setBinding(kColourBinding, colours);

    const Ogre::Real h = m_characterHeight;
    // A space width of zero means automatic: as wide as the letter A.
    const Ogre::Real spaceWidth =
        m_spaceWidth != 0 ? m_spaceWidth : m_font->getGlyphAspectRatio('A') * h * 2.0f;
    const Ogre::Real v = m_verticalAlignment == kAlignAbove ? h : m_verticalAlignment == kAlignMiddle ? h / 2 : 0;
    Ogre::Real left = -1;
    Ogre::Real top = 1 + v;
    // The first line is raised by the line breaks below it. With h = 1, one break and kAlignAbove,
    // top is 1 + 1 + 2 = 4, so the lines span 4 to 2 and 2 to 0.
    top += 2 * v * static_cast<Ogre::Real>(std::count(m_caption.begin(), m_caption.end(), '\n'));

    float* out = static_cast<float*>(positions->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    size_t written = 0;
    Ogre::Vector3 minimum(0, 0, 0);
    Ogre::Vector3 maximum(0, 0, 0);
    Ogre::Real largestSquared = 0;
    bool newLine = true;
    Ogre::Real lineWidth = 0;
    for (size_t index = 0; index < m_caption.size(); ++index)
    {
        const unsigned char code = static_cast<unsigned char>(m_caption[index]);
        // The whole line is measured at its first character, because a line that is not
        // left-aligned is shifted by half its width before any glyph is placed. An empty line
        // measures zero.
        if (newLine)
        {
            lineWidth = 0;
            for (size_t next = index; next < m_caption.size() && m_caption[next] != '\n'; ++next)
                lineWidth += AdvanceOf(static_cast<unsigned char>(m_caption[next]), spaceWidth);
            newLine = false;
        }
        if (code == '\n')
        {
            left = -1;
            top -= 2 * h;
            newLine = true;
            continue;
        }
        if (code == ' ' || !HasGlyph(code))
        {
            left += spaceWidth;
            continue;
        }
        const Ogre::Real g = AdvanceOf(code, spaceWidth);
        const Ogre::Font::UVRect& uv = m_font->getGlyphTexCoords(code);
        // A line of width 4 spans -1 to 3 when left-aligned and -3 to 1 otherwise.
        const Ogre::Real x0 = m_horizontalAlignment == kAlignLeft ? left : left - lineWidth / 2;
        // Without an index buffer the two corners on the diagonal are written twice. Both
        // triangles run counter-clockwise, the front side for Ogre's default culling.
        const Ogre::Real corners[6][4] = {
            {x0, top, uv.left, uv.top},         {x0, top - 2 * h, uv.left, uv.bottom},
            {x0 + g, top, uv.right, uv.top},    {x0 + g, top, uv.right, uv.top},
            {x0, top - 2 * h, uv.left, uv.bottom}, {x0 + g, top - 2 * h, uv.right, uv.bottom},
        };
        for (const auto& corner : corners)
        {
            const Ogre::Vector3 position(corner[0], corner[1], -1);
            *out++ = position.x;
            *out++ = position.y;
            *out++ = position.z;
            *out++ = corner[2];
            *out++ = corner[3];
            // The first vertex seeds the box; starting from the zero vectors would always pull the
            // origin into the bounds.
            if (written == 0)
            {
                minimum = maximum = position;
            }
            else
            {
                minimum.makeFloor(position);
                maximum.makeCeil(position);
            }
            largestSquared = std::max(largestSquared, position.squaredLength());
            ++written;
        }
        left += g;
    }
    positions->unlock();
    // The count must be set before UpdateColours runs, which fills just that many entries. With no
    // glyph written the bounds stay null.
    data->vertexCount = written;
    if (written > 0)
        m_bounds.setExtents(minimum, maximum);
    m_radius = Ogre::Math::Sqrt(largestSquared);
    m_geometryDirty = false;
    if (m_coloursDirty)
        UpdateColours();
}

// Writes one packed colour per vertex in use, in the byte order the render system prefers. If the
// device is lost the flag stays set for a later attempt.
void MvOgreBillboardText::UpdateColours()
{
    if (MvOgreRenderEngine::IsDeviceLost() || !m_renderOperation.vertexData)
        return;
    Ogre::VertexData* data = m_renderOperation.vertexData;
    if (data->vertexCount > 0)
    {
        const Ogre::uint32 packed =
            Ogre::VertexElement::convertColourValue(m_colour, Ogre::VertexElement::getBestColourVertexElementType());
        const Ogre::HardwareVertexBufferSharedPtr& colours = data->vertexBufferBinding->getBuffer(kColourBinding);
        Ogre::uint32* out = static_cast<Ogre::uint32*>(colours->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        std::fill(out, out + data->vertexCount, packed);
        colours->unlock();
    }
    m_coloursDirty = false;
}

MV_NAMESPACE_END
