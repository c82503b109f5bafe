#pragma once
// "coordsys" (deprecated): converts every bone of the loaded actor, the rest
// pose and every bone pose node, from an animation package's coordinate
// system. Each conversion is its own inverse, so Undo converts once more.

#include "commands/MvCommandHelpers.h"
#include "console/MvCommand.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActor;

class MvCoordSysCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvCoordSysCommand)
    MV_COMMAND_FACTORY(MvCoordSysCommand)

public:
    MvCoordSysCommand();

    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Redo() override;
    MvCommandResult Undo() override { return Redo(); }

    // Maya and XSI mirror along x; Max exchanges y and z.
    static void ConvertFromMaya(MvActor& actor);
    static void ConvertFromMax(MvActor& actor);
    static void ConvertFromXsi(MvActor& actor);

private:
    MvString m_package;
};

MV_NAMESPACE_END
