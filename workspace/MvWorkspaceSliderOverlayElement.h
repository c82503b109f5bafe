#pragma once
// The frame layer of a workspace slider in a viewport: the slider's outline, its two value lines and the knob circle, and the places of its two axis labels. The
// engine's overlay manager makes it by type name through its factory.

#include <OGRE/Overlay/OgreOverlayElementFactory.h>

#include "workspace/MvWorkspaceSliderOverlayElementBase.h"

MV_NAMESPACE_BEGIN

class MvWorkspaceSliderOverlayElement : public MvWorkspaceSliderOverlayElementBase
{
public:
    explicit MvWorkspaceSliderOverlayElement(const Ogre::String& name);

    static const Ogre::String& TypeName();
    static const MvWorkspaceSliderOverlayKind& Kind();

    void initialise() override { InitialiseKind(); }
    const Ogre::String& getTypeName() const override { return TypeName(); }
    void updatePositionGeometry() override;

protected:
    void BuildVertices(const MvWorkspaceSliderOverlayInputs& inputs, MvWorkspaceOverlayVertexList& out) override;
};

class MvWorkspaceSliderOverlayElementFactory : public Ogre::OverlayElementFactory
{
public:
    Ogre::OverlayElement* createOverlayElement(const Ogre::String& name) override
    {
        return new MvWorkspaceSliderOverlayElement(name);
    }
    const Ogre::String& getTypeName() const override { return MvWorkspaceSliderOverlayElement::TypeName(); }
};

MV_NAMESPACE_END
