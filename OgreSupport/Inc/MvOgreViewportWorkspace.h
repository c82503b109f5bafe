#pragma once
// The workspace a viewport shows over its picture, and the sliders built
// from face graph node names dropped on it: a live preview slider while
// the drag moves, the names written into a nearby slider's free axis or a
// new slider at the drop, and the workspace put back when the drag is
// cancelled. Positions are fractions (0 to 1) of the viewport's area.

#include <functional>

#include "OgreSupport/Inc/MvOgreWorkspaceOverlayAccess.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"
#include "workspace/MvWorkspace.h"

MV_NAMESPACE_BEGIN

class MvOgreViewportWorkspace
{
public:
    // A slider's position must lie closer than this (squared distance).
    static constexpr float kNearSquared = 0.005f;

    // owner identifies this viewport to the overlays; selectCamera brings
    // back a workspace's camera; redraw repaints the viewport.
    MvOgreViewportWorkspace(MvOgreWorkspaceOverlayAccess* overlays, MvOgreWorkspaceOverlayAccess::Owner owner,
                            std::function<void(const MvName&)> selectCamera, std::function<void()> redraw);

    // False, changing nothing, when another viewport shows that overlay.
    bool SelectWorkspace(const MvName& name);
    // Gives the shown overlay up (the viewport goes).
    void ReleaseOverlay();
    const MvName& GetWorkspaceName() const { return m_workspaceName; }
    bool ShowsWorkspace() const { return m_workspaceName != kNoWorkspace; }
    MvOgreWorkspaceOverlayAccess::Overlay GetOverlay() const;
    // The workspace the shown overlay draws, null when none.
    MvWorkspace* GetOverlayWorkspace() const;

    void BeginDropPreview(float x, float y, const MvString& text);
    void MoveDropPreview(float x, float y);
    void CommitDrop(float x, float y, const MvString& text);
    void CancelDropPreview();

    // The first slider in list order near the point with a free axis; -1.
    static int32_t FindSliderNear(const MvWorkspace& workspace, float x, float y);
    // The saved workspace with a node name dropped at the point.
    static MvWorkspace WithDrop(const MvWorkspace& saved, float x, float y, const MvString& text);

private:
    static constexpr const char* kNoWorkspace = "<No Workspace>";

    void Redraw();

    MvOgreWorkspaceOverlayAccess* m_overlays;
    MvOgreWorkspaceOverlayAccess::Owner m_owner;
    std::function<void(const MvName&)> m_selectCamera;
    std::function<void()> m_redraw;
    MvName m_workspaceName;
    MvWorkspace m_saved;
    bool m_hasSaved = false;
};

MV_NAMESPACE_END
