#pragma once
// The process-wide owner of the studio's modules, in registration order.
// It exists between MvCreateStudioModules and MvDestroyStudioModules; Get
// never creates it.

#include <cstdint>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvModule;

class MvModuleManager
{
public:
    // Null before creation and after destruction.
    static MvModuleManager* Get();
    static MvModuleManager& Create();
    // Deletes every module first.
    static void Destroy();

    // False when the module is null or already registered.
    bool RegisterModule(MvModule* module);
    // The first module with the id, in registration order, or null.
    MvModule* FindModule(int32_t id) const;
    uint32_t GetNumModules() const { return static_cast<uint32_t>(m_modules.size()); }

private:
    struct Entry
    {
        MvModule* module;
        boost::signals2::scoped_connection destroyed;
    };

    MvModuleManager() = default;
    ~MvModuleManager();
    void OnModuleDestroyed(MvModule* module);

    std::vector<Entry> m_modules;  // owned modules
};

MV_NAMESPACE_END
