#pragma once
// "nodegroup": creates, fills, empties and deletes the user's named groups
// of face-graph nodes; every change is undoable. Works on names only and
// never touches the face graph.

#include "console/MvCommand.h"
#include "console/MvCommandSyntax.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvNodeGroupCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvNodeGroupCommand)

public:
    enum Operation
    {
        OP_CreateGroup,
        OP_DeleteGroup,
        OP_AddNodes,
        OP_RemoveNodes,
        OP_ReplaceNodes
    };

    MvNodeGroupCommand();
    static MvCommandSyntax GetSyntax();
    static MvObject* Create() { return new MvNodeGroupCommand(); }

    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

private:
    MvName m_group;
    Operation m_operation = OP_ReplaceNodes;
    MvArray<MvName> m_nodes;
    MvArray<MvName> m_previousNodes;
    bool m_wasSelected = false;
};

MV_NAMESPACE_END
