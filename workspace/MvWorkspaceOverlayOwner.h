#pragma once
// What the workspace overlays need of the 3D view that owns them: the
// actor, animation, controller and time it follows, the viewports that
// show workspaces, and its scene update with a redraw.

#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;
class MvAnimController;

class MvWorkspaceOverlayOwner
{
public:
    virtual MvActor* GetOverlayActor() = 0;
    virtual MvAnim* GetOverlayAnim() = 0;
    virtual MvAnimController* GetOverlayAnimController() = 0;
    virtual float GetOverlayTime() = 0;
    // Every viewport takes the workspace copy its overlay now holds.
    virtual void UpdateViewportWorkspacePointers() = 0;
    // Some viewport shows a workspace of that name.
    virtual bool IsWorkspaceShown(const MvName& name) = 0;
    // The face graph pushed to the scene, then every viewport redrawn.
    virtual void UpdateFromFaceGraphAndRedraw() = 0;

protected:
    ~MvWorkspaceOverlayOwner() = default;
};

MV_NAMESPACE_END
