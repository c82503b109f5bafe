#pragma once
// "exportltf": the deprecated export of animations into LTF text files.
// No LTF layout exists any more, so the export of one animation writes
// nothing and answers false: every export fails, after the argument checks
// and, for -all, after selecting the first animation. Hidden from help.

#include "commands/MvCommandHelpers.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvExportLTFCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvExportLTFCommand)
    MV_COMMAND_FACTORY(MvExportLTFCommand)

public:
    MvExportLTFCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;

    // Writes nothing; false.
    bool ExportAnim(const MvString& group, const MvString& anim, const MvArray<MvString>& extraTracks,
                    const MvString& path);

private:
    bool ExportAll(const MvString& folder, const MvArray<MvString>& extraTracks);
};

MV_NAMESPACE_END
