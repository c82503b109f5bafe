#pragma once
// An owning pointer whose deleter comes from where the object was made, so
// a class can own parts whose definitions it never sees.

#include <memory>
#include <utility>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

template <typename T>
using MvOgreOwned = std::unique_ptr<T, void (*)(T*)>;

template <typename T>
MvOgreOwned<T> MvOgreNone()
{
    return MvOgreOwned<T>(nullptr, [](T*) {});
}

template <typename T, typename... Args>
MvOgreOwned<T> MvOgreMakeOwned(Args&&... args)
{
    return MvOgreOwned<T>(new T(std::forward<Args>(args)...), [](T* object) { delete object; });
}

MV_NAMESPACE_END
