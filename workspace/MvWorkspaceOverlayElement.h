#pragma once
// An element of a workspace overlay in the 3D engine: it knows the overlay
// that made it, whose edit mode and workspace copy it draws from.

#include <OGRE/Overlay/OgreOverlayElement.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvWorkspaceOverlay;

class MvWorkspaceOverlayElement : public Ogre::OverlayElement
{
public:
    explicit MvWorkspaceOverlayElement(const Ogre::String& name) : Ogre::OverlayElement(name) {}

    void SetOverlay(MvWorkspaceOverlay* overlay) { m_overlay = overlay; }
    MvWorkspaceOverlay* GetOverlay() const { return m_overlay; }

private:
    MvWorkspaceOverlay* m_overlay = nullptr;
};

MV_NAMESPACE_END
