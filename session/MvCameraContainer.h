#pragma once
// A view that follows the camera list (the 3D view's camera manager, the
// camera toolbar). The viewport is the 3D viewport the change came from, or
// null; it is passed through unchanged.

#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvCameraViewport;

class MvCameraContainer
{
public:
    virtual ~MvCameraContainer() = default;
    // fromUser: the camera dialog, a scene file or a stored actor; false for
    // a template, whose cameras the 3D view frames itself.
    virtual void OnCameraAdded(const MvName& name, MvCameraViewport* viewport, bool fromUser) = 0;
    virtual void OnCameraPreRemove(const MvName& name, MvCameraViewport* viewport) = 0;
    virtual void OnCameraPostRemove(const MvName& name, MvCameraViewport* viewport) = 0;
    virtual void OnCameraChanged(const MvName& name, MvCameraViewport* viewport) = 0;
    virtual void OnCameraPropertiesChanged(const MvName& oldName, const MvName& newName, MvCameraViewport* viewport) = 0;
};

MV_NAMESPACE_END
