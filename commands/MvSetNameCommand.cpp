/*
 * Renames a face graph node in the session and makes the workspaces follow. Execute parses the
 * arguments, keeps the kind and both names in members, then calls Redo for the first rename, so
 * first run and redo share one path. Undo makes the same two calls with the names swapped and
 * relies on the members Execute left behind.
 */
#include "commands/MvSetNameCommand.h"

#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvSetNameCommand, MvCommand, 0)

using namespace MvCommandHelpers;

MvSetNameCommand::MvSetNameCommand() { m_undoable = true; }

MvCommandSyntax MvSetNameCommand::GetSyntax()
{
    MvCommandSyntax syntax(
        MvString("Changes the name of an object (currently only face graph nodes are supported)."));
    syntax.AddArg(Arg("-fg", "-facegraphnode", MvCommandArgFlag, "specifies that a face graph node is being renamed"));
    syntax.AddArg(Arg("-ag", "-animgroup", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-a", "-anim", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-ac", "-animcurve", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-p", "-path", MvCommandArgStringArray, "", true));
    syntax.AddArg(Arg("-o", "-old", MvCommandArgString, "the old name"));
    syntax.AddArg(Arg("-n", "-new", MvCommandArgString, "the new name"));
    return syntax;
}

MvCommandResult MvSetNameCommand::Execute(const MvCommandArgList& args)
{
    m_faceGraphNode = args.HasArg(MvString("-facegraphnode"));
    m_animGroup = args.HasArg(MvString("-animgroup"));
    m_anim = args.HasArg(MvString("-anim"));
    m_animCurve = args.HasArg(MvString("-animcurve"));
    // Each flag counts as 0 or 1, so one sum settles both errors: -facegraphnode with -anim gives
    // 2, no flag at all gives 0.
    const int kinds = int(m_faceGraphNode) + int(m_animGroup) + int(m_anim) + int(m_animCurve);
    if (kinds > 1)
        return Fail(MvString("Multiple operations were specified!"));
    if (kinds == 0)
        return Fail(MvString("No operations were specified. Specify one of [-facegraphnode, -animgroup, -anim, "
                             "-animcurve]"));
    if (!GetRequiredString(args, "-old", m_oldName))
        return Fail(MvString("The current name (-old) was not specified."));
    if (!GetRequiredString(args, "-new", m_newName))
        return Fail(MvString("The new name (-new) was not specified."));
    // Absence is only noted here, because a face graph node or an animation group needs no path.
    const bool hasPath = args.GetStringArray(MvString("-path"), m_path);
    if ((m_anim || m_animCurve) && !hasPath)
        return Fail(MvString("The path (-path) was not specified."));
    if (m_anim && m_path.Length() != 1)
        return Fail(MvString("Incorrect path length. Should be -path \"animGroup\""));
    if (m_animCurve && m_path.Length() != 2)
        return Fail(MvString("Incorrect path length. Should be -path \"animGroup|anim\""));
    return Redo();
}

// Workspace sliders follow the renamed node.
MvCommandResult MvSetNameCommand::Redo()
{
    if (!m_faceGraphNode)
        return MvCommandResult::Failure;
    // Renaming an existing node to its own name also ends here, since the new name is already
    // taken.
    if (MvSessionProxy::FaceGraphNodeExists(MvName(m_newName)))
        return Fail(MvString("A node of that name already exists in the face graph."));
    if (!MvSessionProxy::RenameFaceGraphNode(MvName(m_oldName), MvName(m_newName)))
        return MvCommandResult::Failure;
    // Runs only once the graph has accepted the rename, so a refused one leaves the workspaces on
    // the old name, still matching the graph.
    MvSessionProxy::GetHost().ChangeWorkspaceNodeName(m_oldName, m_newName);
    return MvCommandResult::Success;
}

MvCommandResult MvSetNameCommand::Undo()
{
    if (!m_faceGraphNode)
        return MvCommandResult::Failure;
    // The graph again goes first, for the same reason as in Redo.
    if (!MvSessionProxy::RenameFaceGraphNode(MvName(m_newName), MvName(m_oldName)))
        return MvCommandResult::Failure;
    MvSessionProxy::GetHost().ChangeWorkspaceNodeName(m_newName, m_oldName);
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
