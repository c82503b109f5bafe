#pragma once
// The camera dialog as the 3D view's camera tool bar opens it: the dialogs
// live above the 3D preview, so the program hands one of these in.

#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvCamera;
class MvCameraViewport;

class MvCameraDialogLauncher
{
public:
    // Modal, over the main window: a new camera when camera is null, else an
    // edit of that copy. On OK the dialog has stored the camera through the
    // camera manager and name is its (new) name; false changes nothing.
    virtual bool ShowCameraDialog(MvCameraViewport* viewport, MvActor* actor, const MvCamera* camera, MvName& name) = 0;

protected:
    ~MvCameraDialogLauncher() = default;
};

MV_NAMESPACE_END
