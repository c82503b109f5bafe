/*
 * Supplies the fill geometry of a slider: the engine's position update goes to the base class's
 * rebuild, and BuildVertices provides the triangles for it.
 */
#include "workspace/MvWorkspaceSliderFillOverlayElement.h"

MV_NAMESPACE_BEGIN

MvWorkspaceSliderFillOverlayElement::MvWorkspaceSliderFillOverlayElement(const Ogre::String& name)
    : MvWorkspaceSliderOverlayElementBase(name, Kind())
{
}

const Ogre::String& MvWorkspaceSliderFillOverlayElement::TypeName()
{
    static const Ogre::String name = "WorkspaceSliderFillElement";
    return name;
}

const MvWorkspaceSliderOverlayKind& MvWorkspaceSliderFillOverlayElement::Kind()
{
    // A function-local static, so it exists by the time the first constructor hands it to the base
    // class. The first string has to match TypeName.
    static const MvWorkspaceSliderOverlayKind kind{"WorkspaceSliderFillElement",
                                                   "MvWorkspaceSliderFillOverlayElement_Material",
                                                   Ogre::RenderOperation::OT_TRIANGLE_LIST, kMvSliderFillVertexCount};
    return kind;
}

void MvWorkspaceSliderFillOverlayElement::updatePositionGeometry()
{
    RebuildGeometry("MvWorkspaceSliderFillOverlayElement::updatePositionGeometry");
}

void MvWorkspaceSliderFillOverlayElement::BuildVertices(const MvWorkspaceSliderOverlayInputs& inputs,
                                                        MvWorkspaceOverlayVertexList& out)
{
    // Only the slider part of the inputs is used, so edit mode and selection do not alter the
    // fill.
    MvBuildSliderFillVertices(inputs.slider, out);
}

MV_NAMESPACE_END
