#pragma once
// "setname": renames one object; face-graph nodes only for now (the other
// kinds pass the checks and then fail). Undoable.

#include "commands/MvCommandHelpers.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvSetNameCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvSetNameCommand)
    MV_COMMAND_FACTORY(MvSetNameCommand)

public:
    MvSetNameCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

private:
    bool m_faceGraphNode = false;
    bool m_animGroup = false;
    bool m_anim = false;
    bool m_animCurve = false;
    MvString m_oldName;
    MvString m_newName;
    MvArray<MvString> m_path;
};

MV_NAMESPACE_END
