#pragma once
// What the engine-camera manager uses of the 3D client: its scene, the
// loaded render asset and, in the windowed studio, its 3D views.

#include <cstdint>

#include "runtime/core/MvName.h"

namespace Ogre {
class Entity;
class SceneManager;
}

MV_NAMESPACE_BEGIN

class MvCameraViewport;
class MvRenderWindowContainerBase;
struct MvOgreRenderCamera;

// The sender a viewport container's camera edits carry: its
// MvRenderWindowContainerBase part, only ever compared.
inline MvCameraViewport* MvCameraViewportKey(MvRenderWindowContainerBase* container)
{
    return reinterpret_cast<MvCameraViewport*>(container);
}

// The 3D views in their order; each has a render window that shows one
// camera (its own default camera when it shows no studio camera).
class MvOgreCameraViews
{
public:
    virtual uint32_t GetNumViews() = 0;
    // The key camera edits carry as their sender.
    virtual MvCameraViewport* GetViewKey(uint32_t index) = 0;
    // Null when the view has no render window.
    virtual MvOgreRenderCamera* GetShownCamera(uint32_t index) = 0;
    // The render window's first viewport in pixels.
    virtual void GetViewSize(uint32_t index, int32_t& width, int32_t& height) = 0;
    // A name without a render camera shows "<Default>"; storeInWorkspace
    // also writes the name into the view's workspace.
    virtual void ShowCamera(uint32_t index, const MvName& name, bool storeInWorkspace) = 0;

protected:
    ~MvOgreCameraViews() = default;
};

class MvOgreCameraClient
{
public:
    virtual Ogre::SceneManager* GetCameraSceneManager() = 0;
    // Null while no render asset is loaded.
    virtual Ogre::Entity* GetCameraRenderEntity() = 0;
    // Null in command-line mode.
    virtual MvOgreCameraViews* GetCameraViews() = 0;

protected:
    ~MvOgreCameraClient() = default;
};

MV_NAMESPACE_END
