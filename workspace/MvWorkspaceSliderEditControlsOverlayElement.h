#pragma once
// The edit controls layer of a workspace slider in a viewport: the ten handle discs of the element, visible only while the overlay is in edit mode and the element is selected. The
// engine's overlay manager makes it by type name through its factory.

#include <OGRE/Overlay/OgreOverlayElementFactory.h>

#include "workspace/MvWorkspaceSliderOverlayElementBase.h"

MV_NAMESPACE_BEGIN

class MvWorkspaceSliderEditControlsOverlayElement : public MvWorkspaceSliderOverlayElementBase
{
public:
    explicit MvWorkspaceSliderEditControlsOverlayElement(const Ogre::String& name);

    static const Ogre::String& TypeName();
    static const MvWorkspaceSliderOverlayKind& Kind();

    void initialise() override { InitialiseKind(); }
    const Ogre::String& getTypeName() const override { return TypeName(); }
    void updatePositionGeometry() override;
    // Handles written at alpha 0 are not drawn at all.
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    bool AreHandlesShown() const { return m_handlesShown; }

protected:
    void BuildVertices(const MvWorkspaceSliderOverlayInputs& inputs, MvWorkspaceOverlayVertexList& out) override;

private:
    bool m_handlesShown = false;
};

class MvWorkspaceSliderEditControlsOverlayElementFactory : public Ogre::OverlayElementFactory
{
public:
    Ogre::OverlayElement* createOverlayElement(const Ogre::String& name) override
    {
        return new MvWorkspaceSliderEditControlsOverlayElement(name);
    }
    const Ogre::String& getTypeName() const override { return MvWorkspaceSliderEditControlsOverlayElement::TypeName(); }
};

MV_NAMESPACE_END
