#pragma once
// A view of the workspaces (the face graph canvas, the workspace toolbars,
// the 3D overlays): it registers with the workspace manager, which calls it
// synchronously, in registration order, for every change of the workspace
// list, mode or options. Never deleted through this interface.

#include <cstdint>

#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvWorkspaceContainer
{
public:
    // A workspace joined the main list, or was read from a file.
    virtual void OnWorkspaceAdded(const MvName& name) = 0;
    // About to leave the main list; it still exists.
    virtual void OnWorkspacePreRemove(const MvName& name) = 0;
    virtual void OnWorkspacePostRemove(const MvName& name) = 0;
    virtual void OnWorkspaceRenamed(const MvName& oldName, const MvName& newName) = 0;
    // The stored contents changed; redraw at once when asked.
    virtual void OnWorkspaceModified(const MvName& name, bool redraw) = 0;
    // Slider values or keys changed.
    virtual void OnWorkspaceValuesChanged() = 0;
    virtual void OnWorkspaceUpdate() = 0;
    virtual void OnWorkspaceModeChanged(int32_t mode) = 0;
    virtual void OnWorkspaceOptionsChanged(bool autoKey, bool autoSelectCurves) = 0;
    // The main list is about to be emptied.
    virtual void OnWorkspacesCleared() = 0;

protected:
    ~MvWorkspaceContainer() = default;
};

MV_NAMESPACE_END
