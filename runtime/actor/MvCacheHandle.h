#pragma once
// A fixed pool of entries handed out as runs of consecutive entries, so
// that steady-state playback allocates nothing. A request the pool cannot
// serve falls back on the general allocator (logged once per pool).

#include <cstdint>
#include <cstring>
#include <new>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

template <typename T>
struct MvCacheHandle
{
    MvCacheHandle() = default;
    // Handles are owned by one event: a copy holds nothing.
    MvCacheHandle(const MvCacheHandle&) {}
    MvCacheHandle& operator=(const MvCacheHandle&) { return *this; }
    ~MvCacheHandle()
    {
        if (entryCount != -1)
            MV_LOG(Logging::Panic) << "The MvCacheHandle object being destroyed is still valid!";
    }

    bool IsValid() const { return entryCount != -1; }
    uint32_t Count() const { return entryCount > 0 ? static_cast<uint32_t>(entryCount) : 0u; }

    int32_t entryCount = -1;
    int32_t poolIndex = -1;
    T* entries = nullptr;
    // Entries the general allocator gave room for (a grown handle keeps
    // spare room); 0 for a pool run.
    uint32_t capacity = 0;
};

template <typename T>
class MvCacheHandleFactory
{
public:
    MvCacheHandleFactory() = default;
    MvCacheHandleFactory(const MvCacheHandleFactory&) = delete;
    MvCacheHandleFactory& operator=(const MvCacheHandleFactory&) = delete;
    ~MvCacheHandleFactory()
    {
        if (AnyInUse())
            MV_LOG(Logging::Panic) << "The MvCacheHandleFactory object being destroyed is still in use!";
        FreePool();
    }

    uint32_t GetPoolLength() const { return m_poolLength; }

    void Init(uint32_t poolLength)
    {
        if (AnyInUse())
        {
            if (poolLength != m_poolLength)
                MV_LOG(Logging::Error) << "Init refused -- the MvCacheHandleFactory object is still in use!";
            return;
        }
        FreePool();
        if (poolLength == 0)
            return;
        m_pool = static_cast<T*>(MvAlloc(poolLength * sizeof(T)));
        for (uint32_t i = 0; i < poolLength; ++i)
            ::new (static_cast<void*>(m_pool + i)) T();
        m_inUse.Reserve(poolLength);
        for (uint32_t i = 0; i < poolLength; ++i)
            m_inUse.PushBack(0);
        m_poolLength = poolLength;
    }

    void Allocate(MvCacheHandle<T>& handle, uint32_t count)
    {
        if (count > 0 && m_poolLength >= count)
        {
            const int32_t found = FindFreeRun(count);
            if (found >= 0)
            {
                const uint32_t first = static_cast<uint32_t>(found);
                for (uint32_t j = first; j < first + count; ++j)
                    m_inUse[j] = 1;
                if (first == m_firstFree)
                    m_firstFree = first + count;
                handle.entryCount = static_cast<int32_t>(count);
                handle.poolIndex = found;
                handle.entries = m_pool + first;
                handle.capacity = 0;
                return;
            }
        }
        handle.entryCount = static_cast<int32_t>(count);
        handle.poolIndex = -1;
        handle.entries = nullptr;
        handle.capacity = count;
        if (count > 0)
        {
            handle.entries = static_cast<T*>(MvAlloc(count * sizeof(T)));
            for (uint32_t i = 0; i < count; ++i)
                ::new (static_cast<void*>(handle.entries + i)) T();
        }
        WarnOfFallback(count);
    }

    // Logged once per pool when a request goes to the general allocator.
    void WarnOfFallback(uint32_t count)
    {
        if (m_poolLength != 0 && !m_warned)
        {
            MV_LOG(Logging::Warning) << "The MvCacheHandleFactory object cannot satisfy a request and is falling back "
                                        "on MvAlloc [pool_length: "
                                     << m_poolLength << ", entry_count: " << count
                                     << ", required_bytes: " << static_cast<uint32_t>(count * sizeof(T)) << "]. "
                                     << "Note this message is only printed once per MvCacheHandleFactory object. "
                                        "Consider increasing the appropriate limit.";
            m_warned = true;
        }
    }

    // Adds count default entries at the end of a handle: in place when the
    // pool has them free right after its run, or its allocator storage has
    // room; otherwise the entries move bitwise (as MvArray moves its
    // elements) into storage of the general allocator with room for as
    // many again, so a handle grown entry by entry moves rarely.
    void Grow(MvCacheHandle<T>& handle, uint32_t count)
    {
        if (count == 0 || handle.entryCount == -1)
            return;
        const uint32_t have = handle.Count();
        if (handle.poolIndex >= 0)
        {
            const uint32_t end = static_cast<uint32_t>(handle.poolIndex) + have;
            bool free = end + count <= m_poolLength;
            for (uint32_t j = end; free && j < end + count; ++j)
                free = !m_inUse[j];
            if (free)
            {
                for (uint32_t j = end; j < end + count; ++j)
                    m_inUse[j] = 1;
                if (m_firstFree == end)
                    m_firstFree = end + count;
                handle.entryCount = static_cast<int32_t>(have + count);
                return;
            }
        }
        else if (have + count <= handle.capacity)
        {
            for (uint32_t i = have; i < have + count; ++i)
                ::new (static_cast<void*>(handle.entries + i)) T();
            handle.entryCount = static_cast<int32_t>(have + count);
            return;
        }
        const uint32_t room = (have + count) * 2;
        T* moved = static_cast<T*>(MvAlloc(room * sizeof(T)));
        if (have)
            std::memcpy(static_cast<void*>(moved), static_cast<const void*>(handle.entries), have * sizeof(T));
        for (uint32_t i = have; i < have + count; ++i)
            ::new (static_cast<void*>(moved + i)) T();
        // What moved out is not destroyed: a pool place is made fresh.
        if (handle.poolIndex >= 0)
        {
            const uint32_t first = static_cast<uint32_t>(handle.poolIndex);
            for (uint32_t i = 0; i < have; ++i)
            {
                ::new (static_cast<void*>(handle.entries + i)) T();
                m_inUse[first + i] = 0;
            }
            if (first < m_firstFree)
                m_firstFree = first;
        }
        else if (handle.entries)
            MvFree(handle.entries, handle.capacity * sizeof(T));
        WarnOfFallback(have + count);
        handle.entryCount = static_cast<int32_t>(have + count);
        handle.poolIndex = -1;
        handle.entries = moved;
        handle.capacity = room;
    }

    void Release(MvCacheHandle<T>& handle)
    {
        if (handle.entryCount == -1)
            return;
        if (handle.poolIndex >= 0)
        {
            const uint32_t first = static_cast<uint32_t>(handle.poolIndex);
            for (uint32_t i = 0; i < static_cast<uint32_t>(handle.entryCount); ++i)
            {
                // A pool entry goes back fresh, as the next user expects.
                handle.entries[i].~T();
                ::new (static_cast<void*>(handle.entries + i)) T();
                m_inUse[first + i] = 0;
            }
            if (first < m_firstFree)
                m_firstFree = first;
        }
        else if (handle.entries)
        {
            for (uint32_t i = 0; i < static_cast<uint32_t>(handle.entryCount); ++i)
                handle.entries[i].~T();
            MvFree(handle.entries, handle.capacity * sizeof(T));
        }
        handle.entryCount = -1;
        handle.poolIndex = -1;
        handle.entries = nullptr;
        handle.capacity = 0;
    }

    bool AnyInUse() const
    {
        for (uint32_t i = 0; i < m_inUse.Length(); ++i)
            if (m_inUse[i])
                return true;
        return false;
    }

private:
    // First fit: the lowest index of count consecutive free entries, or -1.
    // Every entry below the first free one is in use, so the search starts
    // there; runs of entries in use are skipped by a byte search, since the
    // bindings of playing clips make long ones.
    int32_t FindFreeRun(uint32_t count)
    {
        const uint8_t* flags = m_inUse.GetData();
        uint32_t i = m_firstFree;
        while (i < m_poolLength && m_poolLength - i >= count)
        {
            const void* free = std::memchr(flags + i, 0, m_poolLength - i);
            if (!free)
            {
                if (i == m_firstFree)
                    m_firstFree = m_poolLength;
                return -1;
            }
            const uint32_t start = static_cast<uint32_t>(static_cast<const uint8_t*>(free) - flags);
            if (i == m_firstFree)
                m_firstFree = start;
            if (m_poolLength - start < count)
                return -1;
            uint32_t run = 1;
            while (run < count && !flags[start + run])
                ++run;
            if (run == count)
                return static_cast<int32_t>(start);
            i = start + run;
        }
        return -1;
    }

    void FreePool()
    {
        if (m_pool)
        {
            for (uint32_t i = 0; i < m_poolLength; ++i)
                m_pool[i].~T();
            MvFree(m_pool, m_poolLength * sizeof(T));
        }
        m_pool = nullptr;
        m_poolLength = 0;
        m_firstFree = 0;
        m_inUse.Clear();
    }

    MvArray<uint8_t> m_inUse;
    T* m_pool = nullptr;
    uint32_t m_poolLength = 0;
    uint32_t m_firstFree = 0;
    bool m_warned = false;
};

MV_NAMESPACE_END
