#pragma once
// "template": writes the loaded actor's set-up into a template file
// (-export), or brings the loaded actor in line with a template file part by
// part (-sync): what the template names replaces the actor's item of that
// name, what only the template has is added, what only the actor has stays.
// Not undoable; a successful sync flushes both undo stacks.

#include "console/MvCommand.h"
#include "console/MvCommandSyntax.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// The parts a sync takes from the template.
struct MvTemplateSyncParts
{
    bool faceGraph = false;
    bool mapping = false;
    bool nodeGroups = false;
    bool cameras = false;
    bool workspaces = false;
    bool colourMap = false;
};

class MvTemplateCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvTemplateCommand)

public:
    MvTemplateCommand() = default;
    static MvCommandSyntax GetSyntax();
    static MvObject* Create() { return new MvTemplateCommand(); }

    MvCommandResult Execute(const MvCommandArgList& args) override;

    // False (with "Failed to load template file: %s") when the file cannot
    // be read; nothing has changed then. Once loaded the sync goes through.
    bool Sync(const MvString& path, const MvTemplateSyncParts& parts, bool preserveBones, bool forceNodePositions);
    // True when the file was written.
    bool Export(const MvString& path, bool preserveBones);
};

MV_NAMESPACE_END
