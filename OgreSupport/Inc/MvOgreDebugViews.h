#pragma once
// The per-frame debug views of the loaded asset: its world bounding box,
// its animated vertex normals and its skeleton, added as throw-away
// primitives at the start of a frame.

#include <OgreColourValue.h>
#include <OgreVector.h>

#include "runtime/core/MvNamespace.h"

namespace Ogre { class Entity; }

MV_NAMESPACE_BEGIN

// What the views draw with: the debug drawer in the studio, a recorder in
// tests.
class MvOgreDebugPrimitives
{
public:
    virtual ~MvOgreDebugPrimitives() = default;
    virtual void DrawLine(const Ogre::Vector3& start, const Ogre::Vector3& end, const Ogre::ColourValue& colour) = 0;
    virtual void DrawLineNoDepth(const Ogre::Vector3& start, const Ogre::Vector3& end,
                                 const Ogre::ColourValue& colour) = 0;
    // Eight corners in the order of the engine's box corners.
    virtual void DrawCuboid(const Ogre::Vector3* corners, const Ogre::ColourValue& colour, bool filled) = 0;
    virtual void DrawCuboidNoDepth(const Ogre::Vector3* corners, const Ogre::ColourValue& colour, bool filled) = 0;
};

struct MvOgreDebugViewSwitches
{
    bool boundingBox = false;
    bool normals = false;
    bool skeleton = false;
};

// Red filled box; normals of length (smallest side / 70) in (0.7, 1, 0);
// per bone a cyan filled box of half size (smallest side / 200) with its
// three axes and a grey line to the parent bone, over the scene. The
// animation is computed on the processor once when normals or skeleton
// are shown. Views whose data is missing draw nothing.
void MvDrawDebugViews(Ogre::Entity& entity, const MvOgreDebugViewSwitches& switches,
                      MvOgreDebugPrimitives& primitives);

MV_NAMESPACE_END
