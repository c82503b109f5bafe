#pragma once
// The binary archive. The archive manager keeps the process-wide table of
// mounted archives from runtime start-up to shut-down.

#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

template <typename T>
class MvArray;

class MvArchive : public MvUseAllocator
{
public:
    // Archive manager start-up and shut-down.
    static void Startup();
    static void Shutdown();
};

MV_NAMESPACE_END
