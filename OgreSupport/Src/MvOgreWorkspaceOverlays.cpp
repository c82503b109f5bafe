/*
 * Ties an overlay manager to the global workspace manager for the lifetime of one view, and
 * answers questions about that view through the optional callbacks in m_view. An unset callback
 * gives null, 0, false or no action. Registration needs an Ogre root at construction, and m_active
 * tells the destructor whether it took place.
 */
#include "OgreSupport/Inc/MvOgreWorkspaceOverlays.h"

#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

MvOgreWorkspaceOverlays::MvOgreWorkspaceOverlays(MvOgreWorkspaceOverlayView view) : m_view(std::move(view))
{
    if (!MvOgreRenderEngine::GetRoot())
        return;
    MvWorkspaceOverlayManager::RegisterElementFactories();
    m_manager.SetOwner(this);
    MvWorkspaceManager& workspaces = MvWorkspaceManager::Get();
    workspaces.AddContainer(&m_manager);
    m_active = true;
    // Workspaces that were there before the registration are announced by hand; null slots are
    // skipped.
    for (uint32_t i = 0; i < workspaces.GetNumWorkspaces(); ++i)
        if (const MvWorkspace* workspace = workspaces.GetWorkspace(i))
            m_manager.OnWorkspaceAdded(workspace->GetName());
}

MvOgreWorkspaceOverlays::~MvOgreWorkspaceOverlays()
{
    if (!m_active)
        return;
    // The owner is cleared first, so the manager does not refer to this dying object during the
    // steps below.
    m_manager.SetOwner(nullptr);
    MvWorkspaceManager::Get().RemoveContainer(&m_manager);
    // The root may have gone since construction; the container is unregistered either way.
    if (MvOgreRenderEngine::GetRoot())
        m_manager.TeardownAll();
}

MvActor* MvOgreWorkspaceOverlays::GetOverlayActor()
{
    return m_view.actor ? m_view.actor() : nullptr;
}

MvAnim* MvOgreWorkspaceOverlays::GetOverlayAnim()
{
    return m_view.anim ? m_view.anim() : nullptr;
}

MvAnimController* MvOgreWorkspaceOverlays::GetOverlayAnimController()
{
    return m_view.animController ? m_view.animController() : nullptr;
}

float MvOgreWorkspaceOverlays::GetOverlayTime()
{
    return m_view.time ? m_view.time() : 0.0f;
}

void MvOgreWorkspaceOverlays::UpdateViewportWorkspacePointers()
{
    if (m_view.repointViewports)
        m_view.repointViewports();
}

bool MvOgreWorkspaceOverlays::IsWorkspaceShown(const MvName& name)
{
    return m_view.isShown && m_view.isShown(name);
}

void MvOgreWorkspaceOverlays::UpdateFromFaceGraphAndRedraw()
{
    if (m_view.updateAndRedraw)
        m_view.updateAndRedraw();
}

MV_NAMESPACE_END
