/*
 * Checks the memory manager's fixed-size pools, the messages it logs while starting and stopping,
 * and its answers when pools or tracking are off. Requests up to 128 bytes are served by one of 16
 * pools, larger ones by the policy's own function. Most pool tests start the manager through
 * ScopedMemory with a counting policy. The log is created before the manager starts, so that its
 * messages have a receiver.
 */
#include "runtime/core/MvMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "runtime/core/testing/MvCaptureListener.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedLog;

namespace {

int g_customAllocations = 0;
void* CountingAllocate(uint32_t size)
{
    ++g_customAllocations;
    return std::malloc(size);
}
// The size is part of the policy's signature; std::free has no use for it.
void CountingFree(void* block, uint32_t) { std::free(block); }

// Starts the memory manager with a policy for one test.
class ScopedMemory
{
public:
    // Pairing start-up with the destructor means shut-down also happens when an ASSERT leaves the
    // test early.
    explicit ScopedMemory(const MvAllocationPolicy& policy) { MvMemoryManager::Startup(policy); }
    ~ScopedMemory() { MvMemoryManager::Shutdown(); }
};

const MvAllocationPolicy kPooled(MAT_Custom, true, &CountingAllocate, &CountingAllocate, &CountingFree);

}  // namespace

TEST(MemoryPools, SizesMapToThePoolOfTheNextMultipleOfEight)
{
    MvScopedLog log;
    ScopedMemory memory(kPooled);
    ASSERT_EQ(MvGetNumFixedSizeAllocators(), 16u);

    // For sizes from 1 up the pool is (size - 1) / 8 rounded down: 8 gives 0, 9 gives 1, 120 gives
    // 14 and 128 gives 15. Size 0 is served like size 1.
    struct Case { uint32_t size; int pool; } cases[] = {
        {0, 0}, {1, 0}, {8, 0}, {9, 1}, {120, 14}, {128, 15},
    };
    for (const auto& c : cases)
    {
        // The pool has a single chunk here, so the average per chunk is the exact number of blocks
        // in use.
        uint32_t before = MvGetFixedSizeAllocatorStats(c.pool).avgNumBlocksInUsePerChunk;
        void* block = MvAlloc(c.size);
        EXPECT_EQ(MvGetFixedSizeAllocatorStats(c.pool).avgNumBlocksInUsePerChunk, before + 1) << c.size;
        MvFree(block, c.size);
    }

    // Cleared so that earlier calls do not count towards the next check.
    g_customAllocations = 0;
    // One byte more than the largest block, so the request goes to the policy's function, exactly
    // once.
    void* big = MvAlloc(129);
    EXPECT_EQ(g_customAllocations, 1);
    MvFree(big, 129);
}

TEST(MemoryPools, PoolTableFollowsTheChunkRule)
{
    MvScopedLog log;
    ScopedMemory memory(kPooled);
    // Each entry is 4096 / block size rounded down, with a ceiling of 255. For 24 bytes that is
    // 170; for 8 bytes it would be 512, so the ceiling applies.
    const uint32_t blocks[16] = {255, 255, 170, 128, 102, 85, 73, 64, 56, 51, 46, 42, 39, 36, 34, 32};
    for (uint32_t i = 0; i < 16; ++i)
    {
        MvFixedSizeAllocatorStats s = MvGetFixedSizeAllocatorStats(i);
        EXPECT_EQ(s.blockSize, 8 * (i + 1));
        EXPECT_EQ(s.numBlocksPerChunk, blocks[i]);
        // A chunk is exactly as large as its blocks, for example 24 * 170 = 4080 bytes and not
        // 4096.
        EXPECT_EQ(s.chunkSize, s.blockSize * blocks[i]);
        EXPECT_EQ(s.numChunks, 1u);
        EXPECT_EQ(s.numEmptyChunks, 1u);
    }
}

TEST(MemoryPools, GrowsByChunksAndReusesTheLastFreedBlockFirst)
{
    MvScopedLog log;
    ScopedMemory memory(kPooled);
    std::vector<void*> blocks;
    // One more than the 255 blocks of a chunk, which leaves one chunk full and a second one
    // holding a single block.
    for (int i = 0; i < 256; ++i)
        blocks.push_back(MvAlloc(8));
    MvFixedSizeAllocatorStats s = MvGetFixedSizeAllocatorStats(0);
    EXPECT_EQ(s.numChunks, 2u);
    EXPECT_EQ(s.numFullChunks, 1u);
    EXPECT_EQ(s.numPartialChunks, 1u);
    EXPECT_EQ(s.totalSize, 2 * 2040u);

    // Blocks are distinct and do not overlap.
    std::vector<char*> sorted;
    for (void* b : blocks)
        sorted.push_back(static_cast<char*>(b));
    // Sorting puts equal addresses side by side, where adjacent_find can spot them.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());

    MvFree(blocks[10], 8);
    MvFree(blocks[3], 8);
    MvFree(blocks[200], 8);
    // Freed in the order 10, 3, 200 and handed out as 200, 3, 10. Each address comes back to its
    // old owner, so the vector stays valid and the loop below frees every block once.
    EXPECT_EQ(MvAlloc(8), blocks[200]);
    EXPECT_EQ(MvAlloc(8), blocks[3]);
    EXPECT_EQ(MvAlloc(8), blocks[10]);

    for (void* b : blocks)
        MvFree(b, 8);
    // With all blocks returned, compaction must leave one empty chunk, the same state as after
    // start-up.
    MvCompactMemoryPools();
    s = MvGetFixedSizeAllocatorStats(0);
    EXPECT_EQ(s.numChunks, 1u);
    EXPECT_EQ(s.numEmptyChunks, 1u);
}

TEST(MemoryPools, DisabledPoolsAnswerZeroAndSayWhy)
{
    MvScopedLog log;
    ScopedMemory memory(MvAllocationPolicy{});
    EXPECT_EQ(MvGetNumFixedSizeAllocators(), 0u);
    // Pool 0 does not exist here, so the query must answer with zeros.
    EXPECT_EQ(MvGetFixedSizeAllocatorStats(0).blockSize, 0u);
    MvMemoryManager::DumpPoolStats();
    EXPECT_TRUE(log.capture.ContainsAtLevel(
        "Unable to dump memory pool stats because memory pools are disabled in the allocation policy.", 4));
    // With pools off, allocation still has to work, and freeing null must be harmless.
    void* block = MvAlloc(16);
    ASSERT_NE(block, nullptr);
    MvFree(block, 16);
    MvFree(nullptr, 16);
}

TEST(MemoryStartup, LogsThePolicy)
{
    struct Case
    {
        MvAllocationPolicy policy;
        const char* line;
        int level;
    } cases[] = {
        {MvAllocationPolicy(MAT_FreeStore, false, nullptr, nullptr, nullptr), "The allocation type is set to MAT_FreeStore.", 5},
        {MvAllocationPolicy(MAT_Heap, false, nullptr, nullptr, nullptr), "The allocation type is set to MAT_Heap.", 5},
        {MvAllocationPolicy(MAT_Custom, false, &CountingAllocate, &CountingAllocate, nullptr), "    The allocation policy's userFree pointer is null!", 1},
        {MvAllocationPolicy(7, false, &CountingAllocate, &CountingAllocate, &CountingFree), "    Invalid allocation type specified in the allocation policy!", 2},
    };
    for (const auto& c : cases)
    {
        // A new log for each policy keeps lines of one row from satisfying the next.
        MvScopedLog log;
        MvMemoryManager::Startup(c.policy);
        bool found = false;
        for (const auto& line : log.capture.lines)
            if (line.text.find(c.line) != std::string::npos && line.level == c.level)
                found = true;
        // The text may be part of a longer line, but the level must match exactly.
        EXPECT_TRUE(found) << c.line;
        MvMemoryManager::Shutdown();
    }

    // An invalid type keeps the policy's own functions.
    MvScopedLog log;
    // Type 7 is reported as invalid, yet the function pointers are not replaced.
    MvMemoryManager::Startup(MvAllocationPolicy(7, false, &CountingAllocate, &CountingAllocate, &CountingFree));
    EXPECT_EQ(MvGetAllocationPolicy().userAllocate, &CountingAllocate);
    MvMemoryManager::Shutdown();
}

TEST(MemoryStartup, TranscriptAtDetailLevel)
{
    MvScopedLog log(5);
    MvMemoryManager::Startup(kPooled);
    MvMemoryManager::Shutdown();
    std::vector<std::string> expected = {
        "Starting up memory manager...",
        "    The allocation type is set to MAT_Custom.",
        "    Memory pooling enabled [16 fixed size allocators].",
        "Memory manager startup complete.",
        "Shutting down memory manager...",
        "Memory manager shutdown complete.",
    };
    // Compares number, order and indentation of the lines, so a message added at level 5 or below
    // has to be added here too.
    EXPECT_EQ(log.capture.Texts(), expected);
}

TEST(MemoryPools, PoolDumpListsEveryAllocator)
{
    // Level 4 keeps the dump but drops the start-up lines, so the dump begins at index 0.
    MvScopedLog log(4);
    ScopedMemory memory(kPooled);
    MvMemoryManager::DumpPoolStats();
    // Two headings plus at least ten lines for each of 16 allocators make 162. The assertion also
    // guards the indexes below.
    ASSERT_GE(log.capture.lines.size(), 2u + 16 * 10);
    EXPECT_EQ(log.capture.lines[0].text, "Memory pool stats:");
    EXPECT_EQ(log.capture.lines[1].text, "    Fixed size allocators [16]:");
    EXPECT_EQ(log.capture.lines[2].text, "    allocator 0:");
    EXPECT_EQ(log.capture.lines[3].text, "        blockSize: 8");
    EXPECT_EQ(log.capture.lines[4].text, "        numBlocksPerChunk: 255");
}

TEST(MemoryStats, TrackingIsOff)
{
    // These queries are made without starting the manager in this test, and must answer zero or
    // false.
    EXPECT_EQ(MvGetNumCurrentAllocations(), 0u);
    EXPECT_EQ(MvGetFirstAllocation(), 0u);
    MvAllocationDetails details{};
    EXPECT_FALSE(MvGetAllocationDetails(0, details));
}
