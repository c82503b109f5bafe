#include "runtime/actor/MvResourceManager.h"

MV_NAMESPACE_BEGIN

MvResourceManager::MvResourceManager()
{
    s_instance = this;
}

MvResourceManager::~MvResourceManager()
{
    s_instance = nullptr;
}

MV_NAMESPACE_END
