/*
 * Turns the current frame into a target setup: a bone pose node holding the skeleton's bones,
 * linked to a morph target node for each target with a weight. Execute just reads the name and
 * hands over to Redo, which does the first run as well as later ones. Redo captures the skeleton,
 * the weights and the setup's former bones and links in members, and reuses what they already
 * hold, so that a repeat exports the captured frame and not the one then showing. Undo works from
 * the same records, and notes where the nodes it removes stood so that the next Redo can put them
 * back there.
 */
#include "commands/MvExportFrameCommand.h"

#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/MvLinkFn.h"
#include "session/MvMorphTargetState.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvSessionProxyFaceGraphLinks.h"
#include "session/MvSessionProxyPreview.h"
#include "session/MvSkeleton.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvExportFrameCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

const char* const kSetupLinkFn = "linear";
// Appended to the morph target's name when no node drives it yet: "smile" gives a node named
// "smile_morphTarget".
const char* const kNewNodeSuffix = "_morphTarget";

// Derived classes do not match, and null gives false, so the result of a failed lookup can be
// passed straight in.
bool IsExactly(const MvFaceGraphNode* node, const MvClass* nodeClass)
{
    return node && node->GetClassDesc()->IsExactly(nodeClass);
}

MvFaceGraphNode* NodeNamed(const MvName& name)
{
    MvFaceGraphNode* node = nullptr;
    return MvSessionProxy::GetFaceGraphNode(name, node) ? node : nullptr;
}

// Only -1 in both coordinates means that no position was recorded; -1, 40 is still a real place.
bool IsKnown(int32_t x, int32_t y) { return x != -1 || y != -1; }

// Leaves x and y as they were when the node has no position to give, so an earlier record
// survives.
void RecordPosition(const MvName& name, int32_t& x, int32_t& y)
{
    int32_t px = 0, py = 0;
    if (MvSessionProxy::GetFaceGraphNodePosition(name, px, py))
    {
        x = px;
        y = py;
    }
}

}  // namespace

MvExportFrameCommand::MvExportFrameCommand() { m_undoable = true; }

MvCommandSyntax MvExportFrameCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Exports the current frame to a target setup."));
    syntax.AddArg(Arg("-n", "-name", MvCommandArgString, "specifies the name of the target setup"));
    return syntax;
}

MvCommandResult MvExportFrameCommand::Execute(const MvCommandArgList& args)
{
    MvString name;
    if (!GetRequiredString(args, "-name", name))
        return Fail(MvString("invalid arguments: -name must be specified"));
    m_name = MvName(name);
    return Redo();
}

// Matches on the first user property, which holds the morph target's name, and not on the node's
// own name, which may differ. The first match wins, and null means that a node has to be created.
MvFaceGraphNode* MvExportFrameCommand::FindMorphTargetNode(const MvFaceGraph& graph, const MvString& morphTargetName)
{
    const MvClass* morphClass = MvMorphTargetNode::StaticClass();
    for (auto it = graph.Begin(morphClass); it != graph.End(morphClass); ++it)
    {
        MvFaceGraphNode* node = *it;
        if (node->GetNumUserProperties() > 0 && node->GetUserProperty(0).GetStringValue() == morphTargetName)
            return node;
    }
    return nullptr;
}

// Keeps function and parameters of the links from the setup to morph target nodes, one for each
// such node. Links to other kinds of node are not recorded, and since Redo removes recorded links
// only, those stay untouched. It has to run before Redo changes any link.
void MvExportFrameCommand::RecordPreviousLinks(const MvFaceGraphNode& setup)
{
    for (uint32_t i = 0; i < setup.GetNumOutputNodes(); ++i)
    {
        const MvFaceGraphNode* output = setup.GetOutputNode(i);
        if (!IsExactly(output, MvMorphTargetNode::StaticClass()))
            continue;
        for (uint32_t l = 0; l < output->GetNumInputLinks(); ++l)
        {
            const MvFaceGraphNodeLink& link = output->GetInputLink(l);
            if (link.GetSourceName() != m_name)
                continue;
            m_previousLinks.PushBack({output->GetName(), link.GetLinkFnName(), link.GetFunctionParameters()});
            break;
        }
    }
}

// Lists the targets that are active in this frame and decides for each whether a node must be
// created. Weights of 0.6, 0 and 0.25 give two entries. On failure nothing has been added to the
// list.
bool MvExportFrameCommand::CaptureMorphTargets(const MvFaceGraph& graph)
{
    MvArray<MvMorphTargetState> states;
    if (!MvSessionProxy::GetMorphTargetStates(states))
        return false;
    for (const MvMorphTargetState& state : states)
    {
        if (state.weight == 0.0f)
            continue;
        MvExportFrameMorphTarget entry;
        entry.morphTargetName = state.name;
        entry.weight = state.weight;
        if (const MvFaceGraphNode* existing = FindMorphTargetNode(graph, state.name))
            entry.nodeName = existing->GetName();
        else
        {
            entry.nodeName = MvName(state.name + kNewNodeSuffix);
            entry.createdNew = true;
        }
        m_morphTargets.PushBack(entry);
    }
    return true;
}

// Creates the nodes marked createdNew; Redo has already checked that their names are free.
void MvExportFrameCommand::AddMorphTargetNodes()
{
    for (const MvExportFrameMorphTarget& entry : m_morphTargets)
    {
        if (!entry.createdNew)
            continue;
        MvMorphTargetNode* node = new MvMorphTargetNode;
        node->SetName(entry.nodeName);
        // A copy of the property is changed, so it has to be handed back to the node to take
        // effect.
        MvFaceGraphNodeUserProperty property = node->GetUserProperty(0);
        property.SetStringValue(entry.morphTargetName);
        node->ReplaceUserProperty(property);
        if (!MvSessionProxy::AddFaceGraphNode(node))
        {
            // The graph did not take the node, so it still belongs to this function.
            delete node;
            continue;
        }
        if (IsKnown(entry.x, entry.y))
            MvSessionProxy::SetFaceGraphNodePosition(entry.nodeName, entry.x, entry.y);
    }
}

// Checks and captures come first, edits after, so an error in any of the checks leaves the graph
// as it was.
MvCommandResult MvExportFrameCommand::Redo()
{
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    if (!actor)
    {
        MvConsoleError("no actor loaded!");
        return MvCommandResult::Failure;
    }
    const MvFaceGraph& graph = actor->GetFaceGraph();
    MvFaceGraphNode* existing = NodeNamed(m_name);
    if (existing && !IsExactly(existing, MvBonePoseNode::StaticClass()))
    {
        MvConsoleError("Can't export frame: a node named %s already exists but is not a bone pose node!",
                       m_name.GetAsCstr());
        return MvCommandResult::Failure;
    }
    // Decided anew on each run, as Undo reads it to choose between removing the setup and
    // restoring it.
    m_created = existing == nullptr;
    if (existing && m_previousLinks.IsEmpty())
        RecordPreviousLinks(*existing);
    if (m_morphTargets.IsEmpty() && !CaptureMorphTargets(graph))
    {
        MvConsoleError("Failed to get morph target states!");
        return MvCommandResult::Failure;
    }
    // A flag rather than a test for an empty list, so a skeleton without bones is also captured
    // just once.
    if (!m_skeletonCaptured)
    {
        MvSkeleton skeleton;
        if (!MvSessionProxy::GetSkeleton(skeleton, false))
        {
            MvConsoleError("Failed to get skeleton state!");
            return MvCommandResult::Failure;
        }
        for (uint32_t i = 0; i < skeleton.GetNumBones(); ++i)
            if (const MvSkeletonBone* bone = skeleton.GetBone(i))
                m_skeleton.PushBack(MvBone(bone->GetName(), bone->GetTransform()));
        m_skeletonCaptured = true;
    }
    for (const MvExportFrameMorphTarget& entry : m_morphTargets)
    {
        // A node of any kind blocks the name. Testing all entries here keeps the command from
        // stopping halfway with some nodes already added.
        if (entry.createdNew && NodeNamed(entry.nodeName))
        {
            MvConsoleError("Can't create export frame morph target node: a node named %s already exists!",
                           entry.nodeName.GetAsCstr());
            return MvCommandResult::Failure;
        }
    }

    // The first change to the graph. The setup is added before the morph target nodes, so if it is
    // refused there is nothing to take back.
    MvBonePoseNode* setup = nullptr;
    if (m_created)
    {
        setup = new MvBonePoseNode;
        setup->SetName(m_name);
        if (!MvSessionProxy::AddFaceGraphNode(setup))
        {
            delete setup;
            MvConsoleError("Could not add node named %s!", m_name.GetAsCstr());
            return MvCommandResult::Failure;
        }
        if (IsKnown(m_x, m_y))
            MvSessionProxy::SetFaceGraphNodePosition(m_name, m_x, m_y);
    }
    else
    {
        setup = static_cast<MvBonePoseNode*>(existing);
        // Recorded on the first run alone, before the bones are cleared; later runs must not
        // replace what Undo puts back.
        if (!m_previousBonesRecorded)
        {
            m_previousBones = setup->GetBones();
            m_previousBonesRecorded = true;
        }
    }
    setup->ClearBones();
    for (const MvBone& bone : m_skeleton)
        setup->AddBone(bone);
    // The former links go before new ones are made. A target that was linked before and is active
    // in this frame would otherwise be linked twice.
    for (const MvGraphLinkRecord& link : m_previousLinks)
        MvSessionProxy::RemoveFaceGraphLink(setup, NodeNamed(link.otherNode));

    AddMorphTargetNodes();
    const MvLinkFn* linear = MvLinkFn::FindLinkFn(MvName(kSetupLinkFn));
    for (const MvExportFrameMorphTarget& entry : m_morphTargets)
    {
        // The frame's weight is the link function's first parameter. The second takes that
        // function's default, or 0 if the function is not found.
        MvArray<float> params;
        params.PushBack(entry.weight);
        params.PushBack(linear ? linear->GetParamDefault(1) : 0.0f);
        // A refused link is reported by the proxy; the others still count.
        MvSessionProxy::AddFaceGraphLink(setup, NodeNamed(entry.nodeName), MvName(kSetupLinkFn), params);
    }
    // Compiled once, after all the nodes and links are in place.
    MvSessionProxy::CompileFaceGraph();

    if (setup->GetNumBones() == 0 && m_morphTargets.IsEmpty())
        MvConsoleWarn("The target setup named %s will have no effect because it contains no bones and no active "
                      "morph targets!",
                      m_name.GetAsCstr());
    return MvCommandResult::Success;
}

// Removes created morph target nodes first, then either removes the setup or gives it back its
// former bones and links, depending on m_created.
MvCommandResult MvExportFrameCommand::Undo()
{
    if (!MvSessionProxy::GetCurrentActor())
    {
        MvConsoleError("no actor loaded!");
        return MvCommandResult::Failure;
    }
    for (MvExportFrameMorphTarget& entry : m_morphTargets)
    {
        if (!entry.createdNew)
            continue;
        // The position can only be read while the node exists, so it is recorded before the
        // removal.
        RecordPosition(entry.nodeName, entry.x, entry.y);
        if (MvFaceGraphNode* node = NodeNamed(entry.nodeName))
            MvSessionProxy::RemoveFaceGraphNode(node);
    }
    MvFaceGraphNode* setupNode = NodeNamed(m_name);
    if (m_created)
    {
        RecordPosition(m_name, m_x, m_y);
        if (setupNode)
            MvSessionProxy::RemoveFaceGraphNode(setupNode);
    }
    else if (IsExactly(setupNode, MvBonePoseNode::StaticClass()))
    {
        MvBonePoseNode* setup = static_cast<MvBonePoseNode*>(setupNode);
        // Bones, then links. Links made by Redo are removed before the former ones return, because
        // both may lead to the same node and the restored link would be lost in the other order.
        // Nodes removed above are no longer found and are skipped.
        setup->SetBones(m_previousBones);
        for (const MvExportFrameMorphTarget& entry : m_morphTargets)
            if (MvFaceGraphNode* node = NodeNamed(entry.nodeName))
                MvSessionProxy::RemoveFaceGraphLink(setup, node);
        for (const MvGraphLinkRecord& link : m_previousLinks)
            MvSessionProxy::AddFaceGraphLink(setup, NodeNamed(link.otherNode), link.linkFnName, link.params);
    }
    MvSessionProxy::FaceGraphChanged();
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
