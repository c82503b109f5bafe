#pragma once
// Follows the render system's device events: between "DeviceLost" and
// "DeviceRestored" the preview sends nothing to the scene.

#include <OgreRenderSystem.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvOgreRenderSystemListener : public Ogre::RenderSystem::Listener
{
public:
    void eventOccurred(const Ogre::String& eventName, const Ogre::NameValuePairList* parameters) override;
};

MV_NAMESPACE_END
