#include "workspace/MvWorkspaceSliderEditControlsOverlayElement.h"

#include "workspace/MvWorkspaceElementSlider.h"
#include "workspace/MvWorkspaceOverlay.h"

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
    static const MvWorkspaceSliderOverlayKind kind{
        "WorkspaceSliderEditControlsElement", "MvWorkspaceSliderEditControlsOverlayElement_Material",
        Ogre::RenderOperation::OT_TRIANGLE_LIST, kMvSliderEditControlsVertexCount};
    return kind;
}

void MvWorkspaceSliderEditControlsOverlayElement::updatePositionGeometry()
{
    RebuildGeometry("MvWorkspaceSliderEditControlsOverlayElement::updatePositionGeometry");
}

void MvWorkspaceSliderEditControlsOverlayElement::BuildVertices(MvWorkspaceOverlayVertexList& out)
{
    MvWorkspaceElementDrawInfo element;
    GetSlider()->MvWorkspaceElement::GetDrawInfo(element);
    const bool editing = GetOverlay() && GetOverlay()->IsEditMode();
    m_handlesShown = editing && element.selected;
    MvBuildSliderEditControlsVertices(element, m_handlesShown, out);
}

void MvWorkspaceSliderEditControlsOverlayElement::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    if (m_handlesShown)
        MvWorkspaceSliderOverlayElementBase::_updateRenderQueue(queue);
}

MV_NAMESPACE_END
