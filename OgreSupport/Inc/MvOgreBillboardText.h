#pragma once
// Text in the 3D scene, always facing the camera that renders it, at the
// position of the node or bone it is attached to, with a fixed size in
// world units (optionally never below a height on screen). One textured quad per glyph of an engine font; positions
// with texture coordinates and colours live in two buffers, so a colour
// change rewrites only the colours. Geometry and colours are rebuilt only
// when they changed, on the next render, and not while the render device
// is lost.

#include <OgreColourValue.h>
#include <OgreMovableObject.h>
#include <OgreRenderable.h>
#include <OgreVector.h>

#include "runtime/core/MvNamespace.h"

namespace Ogre { class Font; }

MV_NAMESPACE_BEGIN

class MvOgreBillboardText : public Ogre::MovableObject, public Ogre::Renderable
{
public:
    // Horizontal: 0 left, anything else centred. Vertical: 0 below,
    // 1 above, 2 centred.
    static constexpr int kAlignLeft = 0;
    static constexpr int kAlignCentre = 1;
    static constexpr int kAlignBelow = 0;
    static constexpr int kAlignAbove = 1;
    static constexpr int kAlignMiddle = 2;

    // Throws the engine's exception for an empty name or caption and for a
    // font the engine does not have.
    MvOgreBillboardText(const Ogre::String& name, const Ogre::String& caption, const Ogre::Vector3& scale,
                        const Ogre::String& fontName, Ogre::Real characterHeight,
                        const Ogre::ColourValue& colour = Ogre::ColourValue::White);
    ~MvOgreBillboardText() override;
    MvOgreBillboardText(const MvOgreBillboardText&) = delete;
    MvOgreBillboardText& operator=(const MvOgreBillboardText&) = delete;

    // Makes the object's own material from the font's.
    void setFontName(const Ogre::String& fontName);
    void setCaption(const Ogre::String& caption);
    void setTextColour(const Ogre::ColourValue& colour);
    void setTextAlignment(int horizontal, int vertical);
    // On top: no depth check, depth writing on.
    void setAlwaysOnTop(bool onTop);
    // The least height of a line on screen, in pixels: where the world size
    // would draw it smaller (a camera far away), the text grows to this
    // height; nearer, the world size holds. 0 (the default): always the
    // world size.
    void setMinimumLineHeight(Ogre::Real pixels) { m_minimumLineHeight = pixels; }
    Ogre::Real getMinimumLineHeight() const { return m_minimumLineHeight; }

    const Ogre::String& getCaption() const { return m_caption; }
    const Ogre::String& getFontName() const { return m_fontName; }
    const Ogre::ColourValue& getTextColour() const { return m_colour; }
    int getHorizontalAlignment() const { return m_horizontalAlignment; }
    int getVerticalAlignment() const { return m_verticalAlignment; }
    bool isAlwaysOnTop() const { return m_alwaysOnTop; }
    // Waiting for the next render.
    bool isGeometryDirty() const { return m_geometryDirty; }
    bool areColoursDirty() const { return m_coloursDirty; }

    // The engine's movable object.
    const Ogre::String& getMovableType() const override;
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return m_bounds; }
    Ogre::Real getBoundingRadius() const override { return m_radius; }
    void _notifyCurrentCamera(Ogre::Camera* camera) override;
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}

    // The engine's renderable.
    const Ogre::MaterialPtr& getMaterial() const override { return m_material; }
    void getRenderOperation(Ogre::RenderOperation& operation) override;
    void getWorldTransforms(Ogre::Matrix4* transform) const override;
    Ogre::Real getSquaredViewDepth(const Ogre::Camera*) const override { return 0; }
    const Ogre::LightList& getLights() const override { return m_lights; }

private:
    void BuildGeometry();
    void UpdateColours();
    bool HasGlyph(unsigned char code) const;
    // Glyph aspect x character height x 2; the space width for bytes
    // without a glyph, which are drawn as blanks.
    Ogre::Real AdvanceOf(unsigned char code, Ogre::Real spaceWidth) const;
    // What the world size is multiplied by in the camera's view to keep the
    // minimum line height.
    Ogre::Real ScreenGrowth(const Ogre::Camera& camera, const Ogre::Vector3& position) const;

    Ogre::String m_caption;
    Ogre::String m_fontName;
    int m_horizontalAlignment = kAlignLeft;
    int m_verticalAlignment = kAlignBelow;
    Ogre::ColourValue m_colour;
    Ogre::Real m_characterHeight;
    // 0: from the font.
    Ogre::Real m_spaceWidth = 0;
    Ogre::Vector3 m_scale;
    Ogre::Real m_minimumLineHeight = 0;
    Ogre::RenderOperation m_renderOperation;
    Ogre::AxisAlignedBox m_bounds;
    Ogre::Real m_radius = 0;
    Ogre::LightList m_lights;
    Ogre::Camera* m_camera = nullptr;
    Ogre::Font* m_font = nullptr;
    Ogre::MaterialPtr m_material;
    bool m_geometryDirty = false;
    bool m_coloursDirty = true;
    bool m_alwaysOnTop = false;
};

MV_NAMESPACE_END
