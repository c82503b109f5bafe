#pragma once
// "fbx": exports one animation of the loaded actor into an FBX file through
// an exporter. Without one (as on this platform) the arguments are still
// checked, then "FBX support is disabled!" and Failure. Not undoable.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

class MvFBXCommandImpl;

class MvFBXCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvFBXCommand)
    MV_COMMAND_FACTORY(MvFBXCommand)

public:
    // Takes ownership of the exporter; null means no FBX support.
    explicit MvFBXCommand(MvFBXCommandImpl* exporter = nullptr);
    ~MvFBXCommand() override;
    MvFBXCommand(const MvFBXCommand&) = delete;
    MvFBXCommand& operator=(const MvFBXCommand&) = delete;

    MvCommandResult Execute(const MvCommandArgList& args) override;

private:
    MvFBXCommandImpl* m_exporter;
};

MV_NAMESPACE_END
