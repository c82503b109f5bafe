#pragma once
// A viewport's background as a colour gradient: the engine's full-screen
// rectangle with a colour per corner, in a vertex buffer of its own.

#include <cstdint>

#include <OgreColourValue.h>
#include <OgreRectangle2D.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvOgreGradientColoredRectangle2D : public Ogre::Rectangle2D
{
public:
    // The colours' binding source.
    static constexpr uint16_t kColourSource = 2;

    explicit MvOgreGradientColoredRectangle2D(bool includeTextureCoordinates = false);
    ~MvOgreGradientColoredRectangle2D() override;

    // In parameter order: top-left, bottom-left, top-right, bottom-right
    // (the rectangle's vertex order).
    void SetColours(const Ogre::ColourValue& topLeft, const Ogre::ColourValue& bottomLeft,
                    const Ogre::ColourValue& topRight, const Ogre::ColourValue& bottomRight);

    uint16_t GetColourSource() const { return m_colourSource; }

private:
    uint16_t m_colourSource = kColourSource;
};

MV_NAMESPACE_END
