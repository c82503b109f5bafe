/*
 * Supplies the handle geometry of a slider and keeps it out of the render queue while it is
 * hidden. The position update goes through the base class's rebuild, for which BuildVertices
 * decides visibility and fills the list, and _updateRenderQueue then acts on the stored decision.
 */
#include "workspace/MvWorkspaceSliderEditControlsOverlayElement.h"

MV_NAMESPACE_BEGIN

MvWorkspaceSliderEditControlsOverlayElement::MvWorkspaceSliderEditControlsOverlayElement(const Ogre::String& name)
    : MvWorkspaceSliderOverlayElementBase(name, Kind())
{
}

const Ogre::String& MvWorkspaceSliderEditControlsOverlayElement::TypeName()
{
    static const Ogre::String name = "WorkspaceSliderEditControlsElement";
    return name;
}

const MvWorkspaceSliderOverlayKind& MvWorkspaceSliderEditControlsOverlayElement::Kind()
{
    // Created on first use, because the constructor already passes it to the base class. Its type
    // name must equal the one from TypeName, under which the factory is registered.
    static const MvWorkspaceSliderOverlayKind kind{
        "WorkspaceSliderEditControlsElement", "MvWorkspaceSliderEditControlsOverlayElement_Material",
        Ogre::RenderOperation::OT_TRIANGLE_LIST, kMvSliderEditControlsVertexCount};
    return kind;
}

void MvWorkspaceSliderEditControlsOverlayElement::updatePositionGeometry()
{
    RebuildGeometry("MvWorkspaceSliderEditControlsOverlayElement::updatePositionGeometry");
}

void MvWorkspaceSliderEditControlsOverlayElement::BuildVertices(const MvWorkspaceSliderOverlayInputs& inputs,
                                                                MvWorkspaceOverlayVertexList& out)
{
    m_handlesShown = inputs.editing && inputs.element.selected;
    MvBuildSliderEditControlsVertices(inputs.element, m_handlesShown, out);
}

void MvWorkspaceSliderEditControlsOverlayElement::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    // The flag dates from the last BuildVertices, so a change of selection or edit mode takes
    // effect only after the geometry is rebuilt.
    if (m_handlesShown)
        MvWorkspaceSliderOverlayElementBase::_updateRenderQueue(queue);
}

MV_NAMESPACE_END
