/*
 * Creates the module manager with its modules and deletes them together. The manager must come
 * first, because each module's constructor registers through MvModuleManager::Get and would find
 * null without it.
 */
#include "workspace/MvStudioModules.h"

#include "workspace/MvActorConsistencyModule.h"
#include "workspace/MvAnimationFilterModule.h"
#include "workspace/MvAutoWorkspaceModule.h"
#include "workspace/MvEventConsistencyModule.h"
#include "workspace/MvModuleManager.h"
#include "workspace/MvSDKEvaluationModule.h"
#include "workspace/MvWorkspaceUpdaterModule.h"

MV_NAMESPACE_BEGIN

bool MvCreateStudioModules()
{
    MvModuleManager& manager = MvModuleManager::Create();
    // The creation order is also the deletion order, since the manager deletes from the front.
    manager.RegisterModule(new MvEventConsistencyModule);
    manager.RegisterModule(new MvAnimationFilterModule);
    manager.RegisterModule(new MvWorkspaceUpdaterModule);
    manager.RegisterModule(new MvAutoWorkspaceModule);
    manager.RegisterModule(new MvActorConsistencyModule);
    return manager.RegisterModule(new MvSDKEvaluationModule);
}

void MvDestroyStudioModules()
{
    MvModuleManager::Destroy();
}

MV_NAMESPACE_END
