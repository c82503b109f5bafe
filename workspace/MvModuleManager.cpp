/*
 * Keeps the single manager and the list of modules it owns. Registering a module also connects to
 * its Destroyed signal, so a module deleted from anywhere takes its own entry out of the list.
 * Destroying the manager relies on that same path to empty the list.
 */
#include "workspace/MvModuleManager.h"

#include <algorithm>

#include "workspace/MvModule.h"

MV_NAMESPACE_BEGIN

namespace {

MvModuleManager* g_moduleManager = nullptr;

}  // namespace

MvModuleManager* MvModuleManager::Get()
{
    return g_moduleManager;
}

MvModuleManager& MvModuleManager::Create()
{
    if (!g_moduleManager)
        g_moduleManager = new MvModuleManager;
    return *g_moduleManager;
}

void MvModuleManager::Destroy()
{
    // The pointer is cleared only after the delete, so Get still returns the manager while the
    // modules' destructors run.
    delete g_moduleManager;
    g_moduleManager = nullptr;
}

MvModuleManager::~MvModuleManager()
{
    // Each module's destructor removes its own entry.
    while (!m_modules.empty())
        delete m_modules.front().module;
}

bool MvModuleManager::RegisterModule(MvModule* module)
{
    if (!module)
        return false;
    for (const Entry& entry : m_modules)
        if (entry.module == module)
            return false;
    m_modules.push_back(Entry{module, {}});
    m_modules.back().destroyed = module->Destroyed.connect([this](MvModule* gone) { OnModuleDestroyed(gone); });
    return true;
}

MvModule* MvModuleManager::FindModule(int32_t id) const
{
    for (const Entry& entry : m_modules)
        if (entry.module->GetId() == id)
            return entry.module;
    return nullptr;
}

void MvModuleManager::OnModuleDestroyed(MvModule* module)
{
    auto it = std::find_if(m_modules.begin(), m_modules.end(), [module](const Entry& e) { return e.module == module; });
    if (it != m_modules.end())
        m_modules.erase(it);
}

MV_NAMESPACE_END
