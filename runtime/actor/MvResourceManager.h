#pragma once
// The process-wide manager of the actors and animation sets that the
// runtime created or loaded. Created by runtime start-up, destroyed by
// runtime shut-down.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvResourceManager
{
public:
    MvResourceManager();
    ~MvResourceManager();
    MvResourceManager(const MvResourceManager&) = delete;
    MvResourceManager& operator=(const MvResourceManager&) = delete;

    static MvResourceManager* Instance() { return s_instance; }

private:
    static inline MvResourceManager* s_instance = nullptr;
};

MV_NAMESPACE_END
