/*
 * Sees to it that morph targets have a face graph node driving them. A target already driven is
 * skipped, one whose name is taken gets a warning, and for the rest a node is added and announced
 * to the mediator if there is one.
 */
#include "OgreSupport/Inc/MvOgreMorphTargetNodeAdder.h"

#include "console/MvConsoleLog.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

namespace {

// A node counts by the target named in its first user property, not by its own name, so a renamed
// node still drives its target.
bool IsDriven(const MvFaceGraph& faceGraph, const MvName& target)
{
    for (uint32_t i = 0; i < faceGraph.GetNumNodes(); ++i)
    {
        const MvFaceGraphNode* node = faceGraph.GetNode(i);
        if (node->IsKindOf(MvMorphTargetNode::StaticClass()) && node->GetNumUserProperties() > 0 &&
            node->GetUserProperty(0).GetStringValue() == target.GetAsString())
            return true;
    }
    return false;
}

}  // namespace

bool MvAddMissingMorphTargetNodes(MvFaceGraph& faceGraph, const MvArray<MvName>& morphTargets,
                                  MvWidgetMediator* mediator, bool& warnings)
{
    bool added = false;
    for (uint32_t i = 0; i < morphTargets.Length(); ++i)
    {
        const MvName& target = morphTargets[i];
        if (IsDriven(faceGraph, target))
            continue;
        // Checked after IsDriven, so a node found here does not drive this target.
        if (faceGraph.FindNode(target))
        {
            MvConsoleWarn("Warning: morph target node %s could not be added to the Face Graph because a non-morph "
                          "target node with the same name already exists.",
                          target.GetAsCstr());
            // The flag is only ever set here, so the caller must give it a starting value.
            warnings = true;
            continue;
        }
        // The face graph canvas gives the node its layout record when it first meets it.
        MvMorphTargetNode* node = new MvMorphTargetNode;
        node->SetName(target);
        // This is a copy: the change reaches the node only through ReplaceUserProperty.
        MvFaceGraphNodeUserProperty property = node->GetUserProperty(0);
        property.SetStringValue(target.GetAsString());
        node->ReplaceUserProperty(property);
        // A node the graph refuses is still owned here and must be deleted.
        if (!faceGraph.AddNode(node))
        {
            delete node;
            continue;
        }
        if (mediator)
            mediator->OnAddFaceGraphNode(nullptr, node);
        MvConsoleMsg("Added morph target node %s to the Face Graph.", target.GetAsCstr());
        added = true;
    }
    return added;
}

MV_NAMESPACE_END
