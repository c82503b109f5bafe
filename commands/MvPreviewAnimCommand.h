#pragma once
// "previewanim": sets the 3D view's preview skeletal animation (blend
// mode, animation, start, blend-in and blend-out times, loop); undoable, the
// undo applying the settings the 3D view reported before.

#include "commands/MvCommandHelpers.h"
#include "runtime/animation/MvPreviewAnimationSettings.h"

MV_NAMESPACE_BEGIN

class MvPreviewAnimCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvPreviewAnimCommand)
    MV_COMMAND_FACTORY(MvPreviewAnimCommand)

public:
    MvPreviewAnimCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

private:
    static MvCommandResult Apply(const MvPreviewAnimationSettings& settings);

    MvPreviewAnimationSettings m_settings;
    MvPreviewAnimationSettings m_previousSettings;
};

MV_NAMESPACE_END
