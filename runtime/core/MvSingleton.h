#pragma once
// Holds the single instance of a process-wide manager: construction records
// it, destruction clears it. Nothing is created at load time.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

template <typename T>
class MvSingleton
{
public:
    // The derived part does not exist yet: keep the base pointer and cast
    // only when asked, by which time the instance is complete.
    MvSingleton() { s_instance = this; }
    virtual ~MvSingleton() { s_instance = nullptr; }
    MvSingleton(const MvSingleton&) = delete;
    MvSingleton& operator=(const MvSingleton&) = delete;

    static T* Instance() { return static_cast<T*>(s_instance); }

private:
    static inline MvSingleton* s_instance = nullptr;
};

MV_NAMESPACE_END
