// Mega bone poses: a combiner node that drives a chain of bone pose steps
// through "clamped linear" links, built from whole poses and taken apart
// into whole poses again. Operations of the bonepose command.

#include "commands/MvBonePoseCommand.h"

#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/core/MvFormat.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvSessionProxyFaceGraphLinks.h"

MV_NAMESPACE_BEGIN

using namespace MvCommandHelpers;

namespace {

// The smallest positive normal float: a first time value must lie above it.
constexpr float kFirstPreviousTime = 1.1754944e-38f;
const char* const kStepLinkFn = "clamped linear";
const char* const kUnmegaSuffix = "_unmega";

// The exact class is required, so a node of a derived class is refused. A null node gives false,
// which lets callers pass a failed lookup straight in.
bool IsBonePoseNode(const MvFaceGraphNode* node)
{
    return node && node->GetClassDesc()->IsExactly(MvBonePoseNode::StaticClass());
}

MvString FloatText(float value)
{
    char buffer[kMvFormatBufferSize];
    MvFormatFloat(buffer, value);
    return MvString(buffer);
}

// A child named \"Open\" yields \"Open_unmega\". Deconstruction and its undo both derive names
// here, so they must agree.
MvName UnmegaName(const MvName& child)
{
    return MvName(child.GetAsString() + kUnmegaSuffix);
}

// Takes out every node a failed run added, once each.
void RemoveAdded(const MvArray<MvName>& added)
{
    // Looked up by name each time; a node that is already gone is skipped.
    MvFaceGraphNode* node = nullptr;
    for (const MvName& name : added)
        if (MvSessionProxy::GetFaceGraphNode(name, node))
            MvSessionProxy::RemoveFaceGraphNode(node);
}

// The node of the name removed; false after the error.
bool RemoveNamed(const MvName& name)
{
    MvFaceGraphNode* node = nullptr;
    if (MvSessionProxy::GetFaceGraphNode(name, node) && MvSessionProxy::RemoveFaceGraphNode(node))
        return true;
    MvConsoleError("Could not remove node named %s!", name.GetAsCstr());
    return false;
}

// The caller owns the node until AddFaceGraphNode succeeds and must delete it when that call
// fails.
MvBonePoseNode* NewPoseNode(const MvName& name)
{
    MvBonePoseNode* node = new MvBonePoseNode;
    node->SetName(name);
    return node;
}

}  // namespace

// With m_name \"Mega\" and an entry for \"Open\" the step is \"Mega_Open\". Undo rebuilds the same
// names from the entries instead of storing them.
MvName MvBonePoseCommand::StepNodeName(const MvMegaConstructionEntry& entry) const
{
    return MvName(m_name.GetAsString() + "_" + entry.node.GetAsString());
}

// Reads the argument as pairs of time and node name: \"0.4 Half 1.0 Full\" becomes two entries.
// Only the even length is checked here; RedoConstructMega checks times and nodes against the
// graph.
bool MvBonePoseCommand::ReadMegaConstructionInfo(const MvCommandArgList& args)
{
    MvArray<MvString> elements;
    if (!args.GetStringArray(MvString("-megaconstructioninfo"), elements))
    {
        Fail(MvString("-megaconstructioninfo was not specified!"));
        return false;
    }
    if (elements.Length() % 2 != 0)
    {
        Fail(MvString("-megaconstructioninfo length must be a multiple of 2!"));
        return false;
    }
    // Entries from an earlier read are dropped, so the list matches this argument alone.
    m_megaEntries.Clear();
    for (uint32_t i = 0; i < elements.Length(); i += 2)
    {
        MvMegaConstructionEntry entry;
        entry.time = static_cast<float>(MvReadDouble(elements[i].GetData()));
        entry.node = MvName(elements[i + 1]);
        m_megaEntries.PushBack(entry);
    }
    return true;
}

// Works in two phases. All entries and names are checked first, so a bad argument leaves the graph
// untouched; then nodes are added, and a later failure takes out those already added. The source
// poses are only read and stay in the graph.
MvCommandResult MvBonePoseCommand::RedoConstructMega(MvActor& actor)
{
    MvFaceGraph& graph = actor.GetFaceGraph();
    float previousTime = kFirstPreviousTime;
    MvString previousName("INITIAL");
    for (const MvMegaConstructionEntry& entry : m_megaEntries)
    {
        const char* name = entry.node.GetAsCstr();
        const MvFaceGraphNode* node = graph.FindNode(entry.node);
        if (!node)
        {
            MvConsoleError("-megaconstructioninfo contains a nonexistent face graph node (%s)!", name);
            return MvCommandResult::Failure;
        }
        if (!IsBonePoseNode(node))
        {
            MvConsoleError("-megaconstructioninfo contains a face graph node that is not a bone pose node (%s)!", name);
            return MvCommandResult::Failure;
        }
        // Written so that a NaN time fails too.
        if (!(entry.time > 0.0f))
        {
            MvConsoleError("-megaconstructioninfo contains an invalid value (%s / %s <= 0.0)", name,
                           FloatText(entry.time).GetData());
            return MvCommandResult::Failure;
        }
        // Times must rise strictly, because each step divides by the gap to the one before. 0.4
        // then 1.0 passes; 0.4 then 0.4 stops at the second entry.
        if (!(entry.time > previousTime))
        {
            MvConsoleError("-megaconstructioninfo contains an invalid chain of time values (they are not strictly "
                           "increasing [%s / %s <= %s / %s])",
                           name, FloatText(entry.time).GetData(), previousName.GetData(),
                           FloatText(previousTime).GetData());
            return MvCommandResult::Failure;
        }
        // A time of exactly 1.0 is allowed. Infinity passes the two tests above and is caught
        // here.
        if (entry.time > 1.0f)
        {
            MvConsoleError("-megaconstructioninfo contains an invalid time value (%s / %s > 1.0)", name,
                           FloatText(entry.time).GetData());
            return MvCommandResult::Failure;
        }
        previousTime = entry.time;
        previousName = entry.node.GetAsString();
    }
    // Undo removes nodes by name, so the combiner and the steps must not take a name that already
    // belongs to another node.
    if (graph.FindNode(m_name))
    {
        MvConsoleError("A node named %s already exists!", m_name.GetAsCstr());
        return MvCommandResult::Failure;
    }
    for (const MvMegaConstructionEntry& entry : m_megaEntries)
    {
        const MvName step = StepNodeName(entry);
        if (graph.FindNode(step))
        {
            MvConsoleError("A node named %s already exists!", step.GetAsCstr());
            return MvCommandResult::Failure;
        }
    }

    // The combiner is added before the steps because each of them is linked to it as soon as it
    // exists.
    MvCombinerNode* mega = new MvCombinerNode;
    mega->SetName(m_name);
    if (!MvSessionProxy::AddFaceGraphNode(mega))
    {
        delete mega;
        MvConsoleError("Could not add node named %s!", m_name.GetAsCstr());
        return MvCommandResult::Failure;
    }
    // Records the names in the order of adding, so that a failure further on can take back exactly
    // these nodes.
    MvArray<MvName> added;
    added.PushBack(m_name);
    const MvLinkFn* linkFn = MvLinkFn::FindLinkFn(MvName(kStepLinkFn));
    const MvArray<MvBone> rest = actor.GetMasterBoneList().GetRefBones();
    float tPrev = 0.0f;
    const MvBonePoseNode* previousPose = nullptr;
    for (const MvMegaConstructionEntry& entry : m_megaEntries)
    {
        const MvName stepName = StepNodeName(entry);
        MvBonePoseNode* step = NewPoseNode(stepName);
        if (!MvSessionProxy::AddFaceGraphNode(step))
        {
            delete step;
            RemoveAdded(added);
            MvConsoleError("Could not add node named %s!", stepName.GetAsCstr());
            return MvCommandResult::Failure;
        }
        added.PushBack(stepName);
        // The step rises from 0 at the previous time value to 1 at its own.
        MvArray<float> params;
        // For times 0.4 and 1.0, the first step gets slope 2.5 from 0, and the second slope 1 /
        // 0.6, about 1.667, from 0.4. At 0.7 the first is full and the second is at 0.5. The
        // checks above keep the divisor greater than zero.
        params.PushBack(1.0f / (entry.time - tPrev));
        params.PushBack(tPrev);
        params.PushBack(linkFn ? linkFn->GetParamDefault(2) : 0.0f);
        params.PushBack(linkFn ? linkFn->GetParamDefault(3) : 1.0f);
        // A missing link function is treated like a failed link. The fallback parameters above
        // only keep the null pointer from being used before this test.
        if (!linkFn || !MvSessionProxy::AddFaceGraphLink(mega, step, MvName(kStepLinkFn), params))
        {
            RemoveAdded(added);
            MvConsoleError("Could not link node named %s to node named %s!", m_name.GetAsCstr(),
                           stepName.GetAsCstr());
            return MvCommandResult::Failure;
        }
        // The first loop found this node and confirmed its class, so the cast holds.
        const MvBonePoseNode* pose = static_cast<const MvBonePoseNode*>(graph.FindNode(entry.node));
        // Each later step holds the change from the previous pose.
        step->SetBones(previousPose ? MvRetargetBonePose(rest, pose->GetBones(), previousPose->GetBones())
                                    : pose->GetBones());
        // This is the source pose, not the new step, so each step holds the change between two
        // neighbouring source poses.
        previousPose = pose;
        tPrev = entry.time;
    }
    // Compiled once, after all nodes and links are in place.
    MvSessionProxy::CompileFaceGraph();
    return MvCommandResult::Success;
}

// Adds one unlinked whole pose for each child of the combiner and leaves the combiner and its
// steps as they are. As with construction, everything is checked before the first node is added.
MvCommandResult MvBonePoseCommand::RedoDeconstructMega(MvActor& actor)
{
    MvFaceGraph& graph = actor.GetFaceGraph();
    MvFaceGraphNode* mega = graph.FindNode(m_name);
    if (!mega)
    {
        MvConsoleError("A node named %s does not exist!", m_name.GetAsCstr());
        return MvCommandResult::Failure;
    }
    if (mega->GetNumOutputNodes() == 0)
    {
        MvConsoleError("cannot deconstruct mega structure with no children!");
        return MvCommandResult::Failure;
    }
    MvArray<const MvBonePoseNode*> children;
    // The output order is taken as the order of the chain, since each child is rebuilt on top of
    // the one before it.
    for (uint32_t i = 0; i < mega->GetNumOutputNodes(); ++i)
    {
        const MvName& name = mega->GetOutputNode(i)->GetName();
        const MvFaceGraphNode* child = graph.FindNode(name);
        if (!IsBonePoseNode(child))
        {
            MvConsoleError("mega structure contains a face graph node that is not a bone pose node (%s)!",
                           name.GetAsCstr());
            return MvCommandResult::Failure;
        }
        children.PushBack(static_cast<const MvBonePoseNode*>(child));
    }
    // All new names are tested before any node is added, so a clash with the last child does not
    // leave the earlier ones half done.
    for (const MvBonePoseNode* child : children)
    {
        const MvName unmega = UnmegaName(child->GetName());
        if (graph.FindNode(unmega))
        {
            MvConsoleError("A node named %s already exists!", unmega.GetAsCstr());
            return MvCommandResult::Failure;
        }
    }

    const MvArray<MvBone> rest = actor.GetMasterBoneList().GetRefBones();
    MvArray<MvName> added;
    const MvBonePoseNode* previous = nullptr;
    for (const MvBonePoseNode* child : children)
    {
        const MvName unmegaName = UnmegaName(child->GetName());
        MvBonePoseNode* unmega = NewPoseNode(unmegaName);
        if (!MvSessionProxy::AddFaceGraphNode(unmega))
        {
            delete unmega;
            RemoveAdded(added);
            MvConsoleError("Could not add node named %s!", unmegaName.GetAsCstr());
            return MvCommandResult::Failure;
        }
        added.PushBack(unmegaName);
        // Each later whole pose is the previous whole pose plus this step.
        unmega->SetBones(previous ? MvRebaseBonePose(rest, child->GetBones(), previous->GetBones())
                                  : child->GetBones());
        // The rebuilt whole pose is carried on, not the child, so the changes add up: the third
        // result is step three on top of the second result, which already contains steps one and
        // two.
        previous = unmega;
    }
    MvSessionProxy::CompileFaceGraph();
    return MvCommandResult::Success;
}

// Removes the combiner and then each step, found by name through m_megaEntries, so the entries
// must still be those of the construction. The first node that cannot be removed ends the undo
// with a failure.
MvCommandResult MvBonePoseCommand::UndoConstructMega()
{
    if (!RemoveNamed(m_name))
        return MvCommandResult::Failure;
    for (const MvMegaConstructionEntry& entry : m_megaEntries)
        if (!RemoveNamed(StepNodeName(entry)))
            return MvCommandResult::Failure;
    MvSessionProxy::CompileFaceGraph();
    return MvCommandResult::Success;
}

// The names to remove are derived from the combiner's current children, so it must still exist
// with the same children as when it was taken apart.
MvCommandResult MvBonePoseCommand::UndoDeconstructMega()
{
    MvFaceGraphNode* mega = nullptr;
    if (!MvSessionProxy::GetFaceGraphNode(m_name, mega))
    {
        MvConsoleError("A node named %s does not exist!", m_name.GetAsCstr());
        return MvCommandResult::Failure;
    }
    // The nodes removed here were never linked to the combiner, so its outputs keep their indices
    // during the loop.
    for (uint32_t i = 0; i < mega->GetNumOutputNodes(); ++i)
        if (!RemoveNamed(UnmegaName(mega->GetOutputNode(i)->GetName())))
            return MvCommandResult::Failure;
    MvSessionProxy::CompileFaceGraph();
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
