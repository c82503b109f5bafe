/*
 * Subscribes on construction and, after each removal, rebinds the manager's nodes before sending
 * the two notifications, so listeners run only once the rebinding is done.
 */
#include "workspace/MvWorkspaceUpdaterModule.h"

#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

MvWorkspaceUpdaterModule::MvWorkspaceUpdaterModule() : MvModule(kMvNoModuleId)
{
    Connect(m_removed, &MvWidgetMessageTranslator::PostRemoveFaceGraphNodeSignal, [] { UpdateAllWorkspaces(); });
}

void MvWorkspaceUpdaterModule::UpdateAllWorkspaces()
{
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    manager.RebindNodes();
    manager.NotifyAllModified();
    manager.NotifyUpdate();
}

MV_NAMESPACE_END
