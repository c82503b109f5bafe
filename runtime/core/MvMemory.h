#pragma once
// The runtime allocator: one allocation policy chosen at start-up, with
// optional pools of fixed-size blocks (8 to 128 bytes) for small objects.
// Every free states the block's size; that is how a block finds its pool
// without a header.

#include <cstddef>
#include <cstdint>
#include <new>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum MvAllocationType
{
    MAT_FreeStore = 0,  // global operator new and delete
    MAT_Heap = 1,       // malloc and free
    MAT_Custom = 2      // the policy's three functions
};

using MvUserAllocateFn = void* (*)(uint32_t size);
using MvUserFreeFn = void (*)(void* block, uint32_t size);

struct MvAllocationPolicy
{
    int allocationType;
    bool useMemoryPools;
    MvUserAllocateFn userAllocate;
    MvUserAllocateFn userAllocateDebug;
    MvUserFreeFn userFree;

    constexpr MvAllocationPolicy()
        : allocationType(MAT_FreeStore), useMemoryPools(false), userAllocate(nullptr),
          userAllocateDebug(nullptr), userFree(nullptr)
    {
    }
    constexpr MvAllocationPolicy(int type, bool pools, MvUserAllocateFn allocate,
                                 MvUserAllocateFn allocateDebug, MvUserFreeFn free)
        : allocationType(type), useMemoryPools(pools), userAllocate(allocate),
          userAllocateDebug(allocateDebug), userFree(free)
    {
    }
    MvAllocationPolicy(const MvAllocationPolicy& other) = default;
    MvAllocationPolicy& operator=(const MvAllocationPolicy& other);
};

// Statistics of one fixed-size pool.
struct MvFixedSizeAllocatorStats
{
    uint32_t blockSize;
    uint32_t numBlocksPerChunk;
    uint32_t chunkSize;
    uint32_t numChunks;
    uint32_t numEmptyChunks;
    uint32_t numFullChunks;
    uint32_t numPartialChunks;
    uint32_t avgNumBlocksInUsePerChunk;
    uint32_t totalSize;
};

// Details of one tracked allocation (tracking is compiled out: never filled).
struct MvAllocationDetails
{
    uint32_t number;
    uint32_t size;
    const char* source;
};

class MvMemoryManager
{
public:
    static constexpr int kNumPools = 16;

    static void Startup(const MvAllocationPolicy& policy);
    static void Shutdown();

    static void DumpPoolStats();
    static void DumpStats();
    static void DumpAllocs();
};

void* MvAlloc(uint32_t size);
// Debug builds route here; it takes the same path as MvAlloc.
void* MvAllocDebug(uint32_t size, const char* file, int line);
void MvFree(void* block, uint32_t size);

MvAllocationPolicy MvGetAllocationPolicy();
uint32_t MvGetNumFixedSizeAllocators();
MvFixedSizeAllocatorStats MvGetFixedSizeAllocatorStats(uint32_t index);
void MvCompactMemoryPools();

// Allocation tracking is off (MV_TRACK_MEMORY_STATS 0): these answer 0 / false.
uint32_t MvGetNumCurrentAllocations();
uint32_t MvGetNumCurrentBytesAllocated();
uint32_t MvGetNumPeakAllocations();
uint32_t MvGetNumPeakBytesAllocated();
uint32_t MvGetMinAllocationSize();
uint32_t MvGetMedianAllocationSize();
uint32_t MvGetMaxAllocationSize();
uint32_t MvGetAvgAllocationSize();
uint32_t MvGetFirstAllocation();
uint32_t MvGetNextAllocation(uint32_t allocation);
bool MvGetAllocationDetails(uint32_t allocation, MvAllocationDetails& details);

// Base of every runtime class: its objects live in runtime memory.
class MvUseAllocator
{
public:
    static void* operator new(std::size_t size) { return MvAlloc(static_cast<uint32_t>(size)); }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* block, std::size_t size) { MvFree(block, static_cast<uint32_t>(size)); }
    static void operator delete(void*, void*) noexcept {}
};

MV_NAMESPACE_END
