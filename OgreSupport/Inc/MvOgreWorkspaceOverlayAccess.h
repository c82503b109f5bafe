#pragma once
// What a viewport needs of the workspace overlays: the overlay of a
// workspace, which viewport shows it, its mode and the workspace copy it
// draws. Overlays are opaque handles here; null is no overlay.

#include <cstdint>

#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvWorkspace;

class MvOgreWorkspaceOverlayAccess
{
public:
    using Overlay = void*;
    using Owner = const void*;

    virtual Overlay FindOverlay(const MvName& workspace) = 0;
    virtual Owner GetOwner(Overlay overlay) = 0;
    virtual void SetOwner(Overlay overlay, Owner owner) = 0;
    virtual void SetMode(Overlay overlay, int32_t mode) = 0;
    // The workspace the overlay draws; null without one.
    virtual MvWorkspace* GetWorkspace(Overlay overlay) = 0;

protected:
    ~MvOgreWorkspaceOverlayAccess() = default;
};

MV_NAMESPACE_END
