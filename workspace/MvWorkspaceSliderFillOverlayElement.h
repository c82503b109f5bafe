#pragma once
// The fill layer of a workspace slider in a viewport: two translucent quads, one per axis, between the slider's zero line and its value line. The
// engine's overlay manager makes it by type name through its factory.

#include <OGRE/Overlay/OgreOverlayElementFactory.h>

#include "workspace/MvWorkspaceSliderOverlayElementBase.h"

MV_NAMESPACE_BEGIN

class MvWorkspaceSliderFillOverlayElement : public MvWorkspaceSliderOverlayElementBase
{
public:
    explicit MvWorkspaceSliderFillOverlayElement(const Ogre::String& name);

    static const Ogre::String& TypeName();
    static const MvWorkspaceSliderOverlayKind& Kind();

    void initialise() override { InitialiseKind(); }
    const Ogre::String& getTypeName() const override { return TypeName(); }
    void updatePositionGeometry() override;

protected:
    void BuildVertices(const MvWorkspaceSliderOverlayInputs& inputs, MvWorkspaceOverlayVertexList& out) override;
};

class MvWorkspaceSliderFillOverlayElementFactory : public Ogre::OverlayElementFactory
{
public:
    Ogre::OverlayElement* createOverlayElement(const Ogre::String& name) override
    {
        return new MvWorkspaceSliderFillOverlayElement(name);
    }
    const Ogre::String& getTypeName() const override { return MvWorkspaceSliderFillOverlayElement::TypeName(); }
};

MV_NAMESPACE_END
