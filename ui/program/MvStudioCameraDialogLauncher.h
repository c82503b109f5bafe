#pragma once
// The camera dialog as the 3D view's camera tool bars open it: modal over
// the main window, storing the camera through the camera manager with the
// viewport as the sender.

#include "OgreSupport/Inc/MvCameraDialogLauncher.h"

MV_NAMESPACE_BEGIN

class MvStudioCameraDialogLauncher : public MvCameraDialogLauncher
{
public:
    bool ShowCameraDialog(MvCameraViewport* viewport, MvActor* actor, const MvCamera* camera, MvName& name) override;
};

MV_NAMESPACE_END
