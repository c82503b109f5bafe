#pragma once
// Installed on every labelled bone: an update refreshes the bone's label,
// the bone's destruction removes it. Both go to the skeleton visualisation
// manager, when one exists.

#include <OgreNode.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvOgreBoneVisualizationListener : public Ogre::Node::Listener
{
public:
    ~MvOgreBoneVisualizationListener() override = default;
    void nodeUpdated(const Ogre::Node* node) override;
    void nodeDestroyed(const Ogre::Node* node) override;
    void nodeAttached(const Ogre::Node*) override {}
    void nodeDetached(const Ogre::Node*) override {}
};

MV_NAMESPACE_END
