#pragma once
// Link functions turn a link's source value into the value delivered to its
// destination. One instance of each lives in a process-wide registry from
// runtime start-up to shut-down.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvLinkFn
{
public:
    static void Startup();
    static void Shutdown();
};

MV_NAMESPACE_END
