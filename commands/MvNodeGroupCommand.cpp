/*
 * Turns one console line into a single operation on a named node group and carries it out through
 * the session proxy. Execute reads the options, notes which nodes the group holds, settles on an
 * operation and ends in Redo, so the first run and a later redo take the same path. Undo switches
 * on the same stored operation and reverses it from the lists Execute kept. Those stored members
 * are the only link between the three, so they must be complete before Redo runs.
 */
#include "commands/MvNodeGroupCommand.h"

#include "console/MvVM.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyNodeGroups.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvNodeGroupCommand, MvCommand, 0)

namespace {

MvCommandArgDesc Arg(const char* shortName, const char* longName, MvCommandArgType type, const char* description)
{
    return MvCommandArgDesc(MvString(shortName), MvString(longName), MvString(description), type, false);
}

// Prints the message and yields Failure in one step, so that a caller can leave with a single
// return statement.
MvCommandResult Fail(const char* message)
{
    MvVM::PrintError(MvString(message), true);
    return MvCommandResult::Failure;
}

MvCommandResult Result(bool succeeded)
{
    return succeeded ? MvCommandResult::Success : MvCommandResult::Failure;
}

}  // namespace

MvNodeGroupCommand::MvNodeGroupCommand()
{
    m_undoable = true;
}

MvCommandSyntax MvNodeGroupCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Manages face graph node groups."));
    syntax.AddArg(Arg("-c", "-create", MvCommandArgFlag, "puts the command into create mode"));
    syntax.AddArg(Arg("-e", "-edit", MvCommandArgFlag, "puts the command into edit mode (required for -add and -remove)"));
    syntax.AddArg(Arg("-r", "-remove", MvCommandArgFlag, "puts the command into the remove sub-mode; used in conjunction with -edit"));
    syntax.AddArg(Arg("-a", "-add", MvCommandArgFlag, "puts the command into the add sub-mode; used in conjunction with -edit"));
    syntax.AddArg(Arg("-g", "-group", MvCommandArgString, "(required) the name of the node group"));
    syntax.AddArg(Arg("-n", "-nodes", MvCommandArgStringArray, "a list of node names to add to or remove from the group"));
    return syntax;
}

MvCommandResult MvNodeGroupCommand::Execute(const MvCommandArgList& args)
{
    MvString group;
    if (!args.GetString(MvString("-group"), group))
        return Fail("-group must be specified");
    m_group = MvName(group);
    // Read before anything changes: the add branch filters against this list, and Undo rebuilds a
    // replaced or deleted group from it.
    MvSessionProxy::GetFaceGraphNodeGroupNodes(m_group, m_previousNodes);
    MvArray<MvString> nodes;
    args.GetStringArray(MvString("-nodes"), nodes);
    for (const MvString& node : nodes)
        m_nodes.PushBack(MvName(node));

    // The order of the tests decides between options given together: -create wins over -edit, and
    // -add with names wins over -remove. With -edit, names and neither sub-mode, the names replace
    // the group's whole content. With -edit -add but no names, the chain falls through to "No
    // action specified."
    if (args.HasArg(MvString("-create")))
        m_operation = OP_CreateGroup;
    else if (!args.HasArg(MvString("-edit")))
        return Fail("-edit or -create must be specified.");
    else if (args.HasArg(MvString("-add")) && !m_nodes.IsEmpty())
    {
        m_operation = OP_AddNodes;
        // Undo must not take out names the group held before.
        MvArray<MvName> added;
        // Keeps names that are new to the group, each once. If the group holds A and B and -nodes
        // lists B, C, C, only C is left, and Undo then removes C and leaves B in place.
        for (const MvName& node : m_nodes)
            if (m_previousNodes.Find(node) < 0 && added.Find(node) < 0)
                added.PushBack(node);
        m_nodes = added;
    }
    else if (args.HasArg(MvString("-remove")) && !m_nodes.IsEmpty())
        m_operation = OP_RemoveNodes;
    else if (args.HasArg(MvString("-remove")))
    {
        // Reached by -edit -remove without names, which deletes the group itself instead of taking
        // nodes out of it.
        m_operation = OP_DeleteGroup;
        MvString selected;
        if (!MvSessionProxy::GetSelectedFaceGraphNodeGroup(selected))
            return Fail("could not get selected group!");
        // Remembered here because Redo moves the selection away from the group, after which Undo
        // could no longer tell that it had been selected.
        m_wasSelected = MvName(selected) == m_group;
    }
    else if (m_nodes.IsEmpty())
        return Fail("No action specified.");
    else
        m_operation = OP_ReplaceNodes;
    return Redo();
}

MvCommandResult MvNodeGroupCommand::Redo()
{
    switch (m_operation)
    {
    case OP_CreateGroup:
        return Result(MvSessionProxy::CreateFaceGraphNodeGroup(m_group, m_nodes));
    case OP_AddNodes:
        return Result(MvSessionProxy::AddNodesToFaceGraphNodeGroup(m_group, m_nodes));
    case OP_RemoveNodes:
        return Result(MvSessionProxy::RemoveNodesFromFaceGraphNodeGroup(m_group, m_nodes));
    case OP_ReplaceNodes:
        return Result(MvSessionProxy::SetFaceGraphNodeGroupNodes(m_group, m_nodes));
    case OP_DeleteGroup:
        // The selection moves to the all-nodes group before the removal, so it does not name a
        // group that is gone. If the move fails, the group is left as it was.
        if (m_wasSelected &&
            !MvSessionProxy::SetSelectedFaceGraphNodeGroup(MvName(MvFaceGraphNodeGroupManager::GetAllNodesGroupName())))
            return Fail("could not set node group selection!");
        return Result(MvSessionProxy::RemoveFaceGraphNodeGroup(m_group));
    }
    return MvCommandResult::Failure;
}

MvCommandResult MvNodeGroupCommand::Undo()
{
    switch (m_operation)
    {
    case OP_CreateGroup:
        return Result(MvSessionProxy::RemoveFaceGraphNodeGroup(m_group));
    case OP_AddNodes:
        return Result(MvSessionProxy::RemoveNodesFromFaceGraphNodeGroup(m_group, m_nodes));
    case OP_RemoveNodes:
        return Result(MvSessionProxy::AddNodesToFaceGraphNodeGroup(m_group, m_nodes));
    case OP_ReplaceNodes:
        return Result(MvSessionProxy::SetFaceGraphNodeGroupNodes(m_group, m_previousNodes));
    case OP_DeleteGroup:
        // The group has to exist again before it can be selected, so it is created first, with the
        // nodes it held when Execute ran.
        if (!MvSessionProxy::CreateFaceGraphNodeGroup(m_group, m_previousNodes))
            return MvCommandResult::Failure;
        if (m_wasSelected && !MvSessionProxy::SetSelectedFaceGraphNodeGroup(m_group))
            return Fail("could not set node group selection!");
        return MvCommandResult::Success;
    }
    return MvCommandResult::Failure;
}

MV_NAMESPACE_END
