#pragma once
// "fgcollapse": turns an actor file into a lighter one for playback. Only
// the nodes that drive something outside the graph (bone poses, morph
// targets, material parameters) and the forced nodes are kept, and every
// animation is baked through the full graph into curves on them. Works on
// files only: the session and the undo stacks are not touched.

#include "commands/MvCommandHelpers.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvActor;

class MvCollapseFaceGraphCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvCollapseFaceGraphCommand)
    MV_COMMAND_FACTORY(MvCollapseFaceGraphCommand)

public:
    MvCollapseFaceGraphCommand() = default;
    MvCommandResult Execute(const MvCommandArgList& args) override;
};

// Builds the collapsed form of source into the empty destination; the
// source's face graph is rebuilt from its compiled form on the way.
bool MvCollapseFaceGraph(MvActor& source, MvActor& destination, const MvArray<MvString>& forcedNodes);

// The node is a kind that drives an external target, or it is forced.
bool MvIsCollapseRelevantNode(int32_t compiledType, const MvName& name, const MvArray<MvString>& forcedNodes);

MV_NAMESPACE_END
