/*
 * Registers each module with the manager on construction and emits Destroyed when it is deleted.
 */
#include "workspace/MvModule.h"

#include "workspace/MvModuleManager.h"

MV_NAMESPACE_BEGIN

MvModule::MvModule(int32_t id) : m_id(id)
{
    if (MvModuleManager* manager = MvModuleManager::Get())
        manager->RegisterModule(this);
}

MvModule::~MvModule()
{
    Destroyed(this);
}

MV_NAMESPACE_END
