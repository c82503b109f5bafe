/*
 * Hands out and takes back raw memory under one process-wide policy, either through the policy's
 * functions or, with pooling on, from sixteen pools of small fixed-size blocks. The requested size
 * picks the route on allocation and again on free, so both calls must agree on it. A pool is a
 * linked list of chunks whose free blocks are chained through their own first byte. Startup
 * settles the policy before building the pools, because chunks come from the policy's allocate
 * function; Shutdown frees the chunks before resetting the policy. Compaction and the statistics
 * walk the same chunk lists.
 */
#include "runtime/core/MvMemory.h"

#include <cstdlib>

#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

void* FreeStoreAllocate(uint32_t size) { return ::operator new(size); }
// The size parameter is there to match MvUserFreeFn; operator delete does not need it.
void FreeStoreFree(void* block, uint32_t) { ::operator delete(block); }
// Unlike operator new, which throws, malloc reports failure by returning null.
void* HeapAllocate(uint32_t size) { return std::malloc(size); }
void HeapFree(void* block, uint32_t) { std::free(block); }

// One array of equal blocks with its bookkeeping kept apart from it. Free blocks form a list by
// index: the first byte of a free block holds the index of the next free one, so the list costs no
// extra memory.
struct Chunk
{
    uint8_t* data;
    uint32_t size;
    // Index of the next block to hand out; it means something only while freeBlocks is above 0.
    uint8_t firstFree;
    uint8_t freeBlocks;
    Chunk* next;
};

struct FixedSizeAllocator
{
    uint32_t blockSize;
    // At most 255, so that block indices and the free count fit in the single bytes used by Chunk.
    uint8_t blocksPerChunk;
    Chunk* chunks;
};

// Matches the largest pool: 16 pools in steps of 8 bytes reach 16 * 8 = 128.
constexpr uint32_t kMaxPooledSize = 128;

// Process-wide state of the memory manager. Before start-up the free store
// is in place so that a stray early allocation does not jump through null.
struct MemoryState
{
    MvAllocationPolicy policy{MAT_FreeStore, false, &FreeStoreAllocate, &FreeStoreAllocate, &FreeStoreFree};
    FixedSizeAllocator pools[MvMemoryManager::kNumPools] = {};
};
// Constant-initialised, so the policy is already usable when constructors of other global objects
// allocate.
constinit MemoryState g_memory;

// Takes both the header and the block array straight from the policy's function, not from MvAlloc,
// so building a chunk cannot recurse into the pools.
Chunk* CreateChunk(uint32_t blockSize, uint8_t blocks)
{
    auto* chunk = static_cast<Chunk*>(g_memory.policy.userAllocate(sizeof(Chunk)));
    chunk->size = blockSize * blocks;
    chunk->data = static_cast<uint8_t*>(g_memory.policy.userAllocate(chunk->size));
    // Links each block to its successor. The last block gets an index one past the end, which is
    // never followed because freeBlocks has reached 0 by then.
    for (uint32_t k = 0; k < blocks; ++k)
        chunk->data[k * blockSize] = static_cast<uint8_t>(k + 1);
    chunk->firstFree = 0;
    chunk->freeBlocks = blocks;
    chunk->next = nullptr;
    return chunk;
}

void DestroyChunk(Chunk* chunk)
{
    // The array goes first because its address and size are read from the header that the next
    // line frees.
    g_memory.policy.userFree(chunk->data, chunk->size);
    g_memory.policy.userFree(chunk, sizeof(Chunk));
}

// The first pool whose blocks hold size bytes; null above 128 bytes or with
// pooling off.
FixedSizeAllocator* PoolFor(uint32_t size)
{
    if (!g_memory.policy.useMemoryPools || size > kMaxPooledSize)
        return nullptr;
    // Rounds up to a multiple of 8: sizes 1 to 8 give index 0, 9 gives 1 and 128 gives 15. Size 0
    // is handled apart because 0 - 1 would wrap around to a huge unsigned value.
    uint32_t index = size == 0 ? 0 : (size - 1) / 8;
    return &g_memory.pools[index];
}

// Takes a block from the first chunk that has one free and adds a chunk to the pool when all are
// full.
void* AllocateFromPool(FixedSizeAllocator& pool)
{
    Chunk* chunk = pool.chunks;
    Chunk* last = nullptr;
    while (chunk && chunk->freeBlocks == 0)
    {
        // Remembers the tail, so that a new chunk can be appended without a second walk.
        last = chunk;
        chunk = chunk->next;
    }
    if (!chunk)
    {
        chunk = CreateChunk(pool.blockSize, pool.blocksPerChunk);
        if (last)
            last->next = chunk;
        else
            pool.chunks = chunk;
    }
    uint8_t* block = chunk->data + chunk->firstFree * pool.blockSize;
    // The link must be read before the block is handed out, since the caller may overwrite that
    // byte. In a new chunk the first call returns block 0 and moves firstFree to 1.
    chunk->firstFree = block[0];
    --chunk->freeBlocks;
    return block;
}

// Finds the owning chunk by address range, so the cost grows with the number of chunks. Returns
// false when no chunk of this pool contains the pointer.
bool FreeToPool(FixedSizeAllocator& pool, void* pointer)
{
    auto* block = static_cast<uint8_t*>(pointer);
    for (Chunk* chunk = pool.chunks; chunk; chunk = chunk->next)
    {
        if (block >= chunk->data && block < chunk->data + chunk->size)
        {
            // Pushes the block on the front of the free list, which makes it the next one this
            // chunk hands out. The block's first byte is overwritten here.
            block[0] = chunk->firstFree;
            // Turns the address back into an index: with 24-byte blocks, offset 48 gives 48 / 24 =
            // 2.
            chunk->firstFree = static_cast<uint8_t>((block - chunk->data) / pool.blockSize);
            ++chunk->freeBlocks;
            return true;
        }
    }
    return false;
}

}  // namespace

MvAllocationPolicy& MvAllocationPolicy::operator=(const MvAllocationPolicy& other)
{
    if (this != &other)
    {
        allocationType = other.allocationType;
        useMemoryPools = other.useMemoryPools;
        userAllocate = other.userAllocate;
        userAllocateDebug = other.userAllocateDebug;
        userFree = other.userFree;
    }
    return *this;
}

void MvMemoryManager::Startup(const MvAllocationPolicy& policy)
{
    MV_LOG(Logging::Detail) << "Starting up memory manager...";
    Logging::MvLogManager::Indent();
    MV_LOG(Logging::Verbose) << "MV_TRACK_MEMORY_STATS is " << 0 << ".";
    MV_LOG(Logging::Verbose) << "MV_ENABLE_SHORT_STRING_OPTIMIZATION is " << 1 << ".";

    MvAllocationPolicy& current = g_memory.policy;
    // Works on a copy, so the replacements below do not reach the caller's policy object.
    current = policy;
    switch (policy.allocationType)
    {
    // For the two built-in types any functions given in the policy are replaced, so allocation and
    // free belong to the same allocator.
    case MAT_FreeStore:
        current.userAllocate = &FreeStoreAllocate;
        current.userAllocateDebug = &FreeStoreAllocate;
        current.userFree = &FreeStoreFree;
        MV_LOG(Logging::Detail) << "The allocation type is set to MAT_FreeStore.";
        break;
    case MAT_Heap:
        current.userAllocate = &HeapAllocate;
        current.userAllocateDebug = &HeapAllocate;
        current.userFree = &HeapFree;
        MV_LOG(Logging::Detail) << "The allocation type is set to MAT_Heap.";
        break;
    case MAT_Custom:
        MV_LOG(Logging::Detail) << "The allocation type is set to MAT_Custom.";
        break;
    // An unknown type keeps the functions it came with; the null checks below decide whether they
    // stay.
    default:
        MV_LOG(Logging::Error) << "Invalid allocation type specified in the allocation policy!";
        break;
    }

    MV_LOG(Logging::Verbose) << "userAllocate: " << reinterpret_cast<const void*>(current.userAllocate);
    MV_LOG(Logging::Verbose) << "userAllocateDebug: " << reinterpret_cast<const void*>(current.userAllocateDebug);
    MV_LOG(Logging::Verbose) << "userFree: " << reinterpret_cast<const void*>(current.userFree);
    if (!current.userAllocate)
        MV_LOG(Logging::Panic) << "The allocation policy's userAllocate pointer is null!";
    if (!current.userAllocateDebug)
        MV_LOG(Logging::Panic) << "The allocation policy's userAllocateDebug pointer is null!";
    if (!current.userFree)
        MV_LOG(Logging::Panic) << "The allocation policy's userFree pointer is null!";
    // Start-up goes on: rather than jump through null later, the whole
    // policy falls back to the free store (mixing one given function with a
    // fallback could free a block with the wrong allocator).
    if (!current.userAllocate || !current.userAllocateDebug || !current.userFree)
    {
        current.userAllocate = &FreeStoreAllocate;
        current.userAllocateDebug = &FreeStoreAllocate;
        current.userFree = &FreeStoreFree;
    }

    // Must come after the functions are settled, because CreateChunk calls userAllocate.
    if (current.useMemoryPools)
    {
        MV_LOG(Logging::Detail) << "Memory pooling enabled [" << kNumPools << " fixed size allocators].";
        for (int i = 0; i < kNumPools; ++i)
        {
            FixedSizeAllocator& pool = g_memory.pools[i];
            pool.blockSize = static_cast<uint32_t>(8 * (i + 1));
            uint32_t blocks = 4096 / pool.blockSize;
            // Aims at 4096 bytes a chunk, limited by the one-byte counters. Blocks of 8 bytes
            // would give 512 and are cut to 255; 24 bytes give 170 and 128 bytes give 32.
            pool.blocksPerChunk = static_cast<uint8_t>(blocks > 255 ? 255 : blocks);
            pool.chunks = CreateChunk(pool.blockSize, pool.blocksPerChunk);
        }
    }
    else
    {
        MV_LOG(Logging::Detail) << "Memory pooling disabled.";
    }
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Detail) << "Memory manager startup complete.";
}

// Frees whole chunks without looking at their free counts, so pointers to pooled blocks still in
// use become invalid here.
void MvMemoryManager::Shutdown()
{
    MV_LOG(Logging::Detail) << "Shutting down memory manager...";
    Logging::MvLogManager::Indent();
    if (g_memory.policy.useMemoryPools)
    {
        for (FixedSizeAllocator& pool : g_memory.pools)
        {
            Chunk* chunk = pool.chunks;
            while (chunk)
            {
                // Read before the chunk's header is freed.
                Chunk* next = chunk->next;
                DestroyChunk(chunk);
                chunk = next;
            }
            pool = FixedSizeAllocator{};
        }
    }
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Detail) << "Memory manager shutdown complete.";
    // Back to the free store, pools off, as before start-up.
    g_memory.policy = MvAllocationPolicy(MAT_FreeStore, false, &FreeStoreAllocate, &FreeStoreAllocate, &FreeStoreFree);
}

void* MvAlloc(uint32_t size)
{
    if (FixedSizeAllocator* pool = PoolFor(size))
        return AllocateFromPool(*pool);
    return g_memory.policy.userAllocate(size);
}

void* MvAllocDebug(uint32_t size, const char*, int)
{
    return MvAlloc(size);
}

// The size must lead to the same pool as at allocation: 20 and 24 both mean the 24-byte pool,
// while 25 would search another one. A null block is ignored for any size.
void MvFree(void* block, uint32_t size)
{
    if (!block)
        return;
    if (FixedSizeAllocator* pool = PoolFor(size))
    {
        FreeToPool(*pool, block);
        return;
    }
    g_memory.policy.userFree(block, size);
}

// Returns a copy; changing it does not affect the allocator in use.
MvAllocationPolicy MvGetAllocationPolicy()
{
    return g_memory.policy;
}

uint32_t MvGetNumFixedSizeAllocators()
{
    return g_memory.policy.useMemoryPools ? MvMemoryManager::kNumPools : 0;
}

// Counts afresh from the chunk list on each call. With pooling off, or an index past the last
// pool, all fields stay 0.
MvFixedSizeAllocatorStats MvGetFixedSizeAllocatorStats(uint32_t index)
{
    MvFixedSizeAllocatorStats stats{};
    if (!g_memory.policy.useMemoryPools || index >= static_cast<uint32_t>(MvMemoryManager::kNumPools))
        return stats;
    const FixedSizeAllocator& pool = g_memory.pools[index];
    stats.blockSize = pool.blockSize;
    stats.numBlocksPerChunk = pool.blocksPerChunk;
    stats.chunkSize = pool.blockSize * pool.blocksPerChunk;
    uint32_t inUse = 0;
    for (const Chunk* chunk = pool.chunks; chunk; chunk = chunk->next)
    {
        ++stats.numChunks;
        // Empty means that no block is in use, full that none is free.
        if (chunk->freeBlocks == pool.blocksPerChunk)
            ++stats.numEmptyChunks;
        if (chunk->freeBlocks == 0)
            ++stats.numFullChunks;
        inUse += pool.blocksPerChunk - chunk->freeBlocks;
    }
    stats.numPartialChunks = stats.numChunks - stats.numEmptyChunks - stats.numFullChunks;
    // Whole-number division: 400 blocks in use over 3 chunks gives 133. The test avoids dividing
    // by 0.
    stats.avgNumBlocksInUsePerChunk = stats.numChunks ? inUse / stats.numChunks : 0;
    stats.totalSize = stats.chunkSize * stats.numChunks;
    return stats;
}

// Gives surplus empty chunks back through the policy's free function. Chunks with blocks in use
// stay where they are, since callers hold addresses inside them.
void MvCompactMemoryPools()
{
    if (!g_memory.policy.useMemoryPools)
        return;
    for (FixedSizeAllocator& pool : g_memory.pools)
    {
        // The first empty chunk of each pool is kept, so a later allocation can be served without
        // creating one at once.
        bool keptEmpty = false;
        // Points at the pointer that leads to the current chunk, so the head and the inner chunks
        // are unlinked in the same way.
        Chunk** link = &pool.chunks;
        while (Chunk* chunk = *link)
        {
            if (chunk->freeBlocks == pool.blocksPerChunk)
            {
                if (!keptEmpty)
                {
                    keptEmpty = true;
                }
                else
                {
                    *link = chunk->next;
                    DestroyChunk(chunk);
                    // The link already leads to the following chunk; advancing it here would skip
                    // that one.
                    continue;
                }
            }
            link = &chunk->next;
        }
    }
}

void MvMemoryManager::DumpPoolStats()
{
    if (!g_memory.policy.useMemoryPools)
    {
        MV_LOG(Logging::Info) << "Unable to dump memory pool stats because memory pools are disabled in the allocation policy.";
        return;
    }
    MV_LOG(Logging::Info) << "Memory pool stats:";
    Logging::MvLogManager::Indent();
    MV_LOG(Logging::Info) << "Fixed size allocators [" << kNumPools << "]:";
    for (uint32_t i = 0; i < static_cast<uint32_t>(kNumPools); ++i)
    {
        MvFixedSizeAllocatorStats s = MvGetFixedSizeAllocatorStats(i);
        MV_LOG(Logging::Info) << "allocator " << i << ":";
        Logging::MvLogManager::Indent();
        MV_LOG(Logging::Info) << "blockSize: " << s.blockSize;
        MV_LOG(Logging::Info) << "numBlocksPerChunk: " << s.numBlocksPerChunk;
        MV_LOG(Logging::Info) << "chunkSize: " << s.chunkSize;
        MV_LOG(Logging::Info) << "numChunks: " << s.numChunks;
        MV_LOG(Logging::Info) << "numEmptyChunks: " << s.numEmptyChunks;
        MV_LOG(Logging::Info) << "numFullChunks: " << s.numFullChunks;
        MV_LOG(Logging::Info) << "numPartialChunks: " << s.numPartialChunks;
        MV_LOG(Logging::Info) << "avgNumBlocksInUsePerChunk: " << s.avgNumBlocksInUsePerChunk;
        MV_LOG(Logging::Info) << "totalSize: " << s.totalSize;
        Logging::MvLogManager::Unindent();
    }
    Logging::MvLogManager::Unindent();
}

void MvMemoryManager::DumpStats()
{
    MV_LOG(Logging::Info) << "Unable to dump memory stats because MV_TRACK_MEMORY_STATS is disabled.";
}

void MvMemoryManager::DumpAllocs()
{
    MV_LOG(Logging::Info) << "Unable to dump memory allocs because MV_TRACK_MEMORY_STATS is disabled.";
}

uint32_t MvGetNumCurrentAllocations() { return 0; }
uint32_t MvGetNumCurrentBytesAllocated() { return 0; }
uint32_t MvGetNumPeakAllocations() { return 0; }
uint32_t MvGetNumPeakBytesAllocated() { return 0; }
uint32_t MvGetMinAllocationSize() { return 0; }
uint32_t MvGetMedianAllocationSize() { return 0; }
uint32_t MvGetMaxAllocationSize() { return 0; }
uint32_t MvGetAvgAllocationSize() { return 0; }
uint32_t MvGetFirstAllocation() { return 0; }
uint32_t MvGetNextAllocation(uint32_t) { return 0; }
// Leaves details untouched.
bool MvGetAllocationDetails(uint32_t, MvAllocationDetails&) { return false; }

MV_NAMESPACE_END
