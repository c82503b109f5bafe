#pragma once
// The 3D client's frame listener: as a frame starts it adds the shown debug
// views of the loaded asset to the debug drawer and builds it; as the
// frame ends it clears the drawer, so each primitive shows for one frame.

#include <OgreFrameListener.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvOgreClient;

class MvOgreFrameListener : public Ogre::FrameListener
{
public:
    explicit MvOgreFrameListener(MvOgreClient* client) : m_client(client) {}
    ~MvOgreFrameListener() override = default;

    // Both answer true: the engine goes on rendering.
    bool frameStarted(const Ogre::FrameEvent& event) override;
    bool frameEnded(const Ogre::FrameEvent& event) override;

private:
    MvOgreClient* m_client;
};

MV_NAMESPACE_END
