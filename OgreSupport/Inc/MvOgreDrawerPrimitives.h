#pragma once
// The debug views' drawing primitives over the debug drawer: what the frame
// listener (and the tests and benchmarks that draw the views) hand to
// MvDrawDebugViews.

#include "OgreSupport/Inc/MvOgreDebugDrawer.h"
#include "OgreSupport/Inc/MvOgreDebugViews.h"

MV_NAMESPACE_BEGIN

class MvOgreDrawerPrimitives : public MvOgreDebugPrimitives
{
public:
    explicit MvOgreDrawerPrimitives(MvOgreDebugDrawer& drawer) : m_drawer(drawer) {}
    void DrawLine(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::ColourValue& colour) override
    {
        m_drawer.DrawLine(a, b, colour);
    }
    void DrawLineNoDepth(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::ColourValue& colour) override
    {
        m_drawer.DrawLineNoDepth(a, b, colour);
    }
    void DrawCuboid(const Ogre::Vector3* corners, const Ogre::ColourValue& colour, bool filled) override
    {
        m_drawer.DrawCuboid(corners, colour, filled);
    }
    void DrawCuboidNoDepth(const Ogre::Vector3* corners, const Ogre::ColourValue& colour, bool filled) override
    {
        m_drawer.DrawCuboidNoDepth(corners, colour, filled);
    }

private:
    MvOgreDebugDrawer& m_drawer;
};

MV_NAMESPACE_END
