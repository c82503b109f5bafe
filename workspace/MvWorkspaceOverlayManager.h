#pragma once
// The 3D view's workspace overlays: one overlay for every workspace of the
// main list, in the order they were announced, rebuilt on every change and
// bound to the view's actor, animation, controller and time. Registered
// with the workspace manager by the view while the engine has a root.
// Never throws out of a notification: engine failures are console lines.

#include "runtime/core/MvList.h"
#include "workspace/MvWorkspaceContainer.h"
#include "workspace/MvWorkspaceOverlay.h"
#include "workspace/MvWorkspaceOverlayOwner.h"

MV_NAMESPACE_BEGIN

class MvWorkspaceOverlayManager : public MvWorkspaceContainer
{
public:
    MvWorkspaceOverlayManager() = default;
    // Frees the overlay objects; their engine objects go with the engine.
    ~MvWorkspaceOverlayManager() = default;
    MvWorkspaceOverlayManager(const MvWorkspaceOverlayManager&) = delete;
    MvWorkspaceOverlayManager& operator=(const MvWorkspaceOverlayManager&) = delete;

    // Null on the way out.
    void SetOwner(MvWorkspaceOverlayOwner* owner) { m_owner = owner; }
    MvWorkspaceOverlay* FindOverlay(const MvName& workspaceName);
    uint32_t GetNumOverlays() const { return m_overlays.GetCount(); }
    // Tears every overlay's engine objects down (before the engine stops).
    void TeardownAll();

    // The three element kinds, once per engine; before the first build.
    static void RegisterElementFactories();

    void OnWorkspaceAdded(const MvName& name) override;
    void OnWorkspacePreRemove(const MvName& name) override;
    void OnWorkspacePostRemove(const MvName& name) override;
    void OnWorkspaceRenamed(const MvName& oldName, const MvName& newName) override;
    void OnWorkspaceModified(const MvName& name, bool refresh) override;
    void OnWorkspaceValuesChanged() override {}
    void OnWorkspaceUpdate() override;
    void OnWorkspaceModeChanged(int32_t mode) override;
    void OnWorkspaceOptionsChanged(bool autoKey, bool autoSelectCurves) override;
    void OnWorkspacesCleared() override {}

    void SetActor(MvActor* actor);
    void SetAnim(MvAnim* anim);
    void SetAnimController(MvAnimController* controller);
    void SetCurrentTime(float time);
    void SetMode(int32_t mode);
    void SetOptions(bool autoKey, bool autoSelectCurves);
    void UpdateSliderValues();

private:
    void Bind(MvWorkspaceOverlay& overlay);
    void RepointViewports();
    void UpdateAndRedraw();

    MvWorkspaceOverlayOwner* m_owner = nullptr;
    MvList<MvWorkspaceOverlay> m_overlays;
};

MV_NAMESPACE_END
