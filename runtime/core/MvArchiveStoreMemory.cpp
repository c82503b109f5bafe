/*
 * Implements the stores whose bytes lie in memory, and the creation of the counting store. The
 * owning store either copies a source for reading or allocates on OpenWrite and grows as it is
 * written; the no-copy store reads a caller's buffer and refuses writing. Both keep the position
 * at or below their length, which the overflow checks depend on.
 */
#include "runtime/core/MvArchiveStore.h"

#include <cstring>

#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

// ---- MvArchiveStoreMemory ----

MvArchiveStoreMemory* MvArchiveStoreMemory::Create(const void* source, uint32_t length)
{
    return new MvArchiveStoreMemory(source, length);
}

// A length without a source allocates nothing yet; it only sets the size that OpenWrite will
// allocate.
MvArchiveStoreMemory::MvArchiveStoreMemory(const void* source, uint32_t length)
    : m_capacity(length), m_dataSize(source ? length : 0), m_data(nullptr), m_position(0)
{
    if (source && length != 0)
    {
        m_data = static_cast<uint8_t*>(MvAlloc(length));
        std::memcpy(m_data, source, length);
    }
}

MvArchiveStoreMemory::~MvArchiveStoreMemory()
{
    FreeData();
}

void MvArchiveStoreMemory::FreeData()
{
    // m_capacity must always be the size m_data was allocated with. It survives the free, so a
    // later OpenWrite starts with the same capacity.
    if (m_data)
        MvFree(m_data, m_capacity);
    m_data = nullptr;
}

// Checks only that there is something to read; the position is not rewound.
bool MvArchiveStoreMemory::OpenRead()
{
    if (!m_data)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreMemory::OpenRead: null memory!";
    }
    if (m_capacity == 0)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreMemory::OpenRead: invalid size!";
    }
    return m_data && m_capacity != 0;
}

bool MvArchiveStoreMemory::OpenWrite()
{
    // Refuses a store that holds a copied source or is already open for writing, as its buffer
    // would be lost.
    if (m_data)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreMemory::OpenWrite: valid memory!";
        return false;
    }
    // Growth works by doubling, which would never get anywhere from 0.
    if (m_capacity == 0)
        m_capacity = 4096;
    m_data = static_cast<uint8_t*>(MvAlloc(m_capacity));
    m_position = 0;
    m_dataSize = 0;
    return true;
}

bool MvArchiveStoreMemory::Close()
{
    FreeData();
    return true;
}

bool MvArchiveStoreMemory::Read(void* destination, uint32_t count)
{
    // The problems are logged one by one and tested together below, so a call with several reports
    // them all, and the refusal does not depend on what logging a panic does.
    if (!m_data)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreMemory::Read: null memory!";
    }
    if (!destination)
    {
        MV_LOG(Logging::Panic) << "MvArchiveStoreMemory::Read: null data!";
    }
    // Subtracting cannot wrap, as the position never exceeds the capacity. Adding could: position
    // 90 plus a count of 4294967280 would wrap to 74 and pass for a capacity of 100.
    if (m_capacity - m_position < count)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreMemory::Read: overflow detected attempting to read " << count
                               << " bytes!";
    }
    if (!m_data || !destination || m_capacity - m_position < count)
        return false;
    std::memcpy(destination, m_data + m_position, count);
    m_position += count;
    return true;
}

bool MvArchiveStoreMemory::Write(const void* source, uint32_t count)
{
    if (!m_data)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreMemory::Write: null memory!";
    }
    if (!source)
    {
        MV_LOG(Logging::Panic) << "MvArchiveStoreMemory::Write: null data!";
    }
    if (!m_data || !source)
        return false;
    if (m_capacity - m_position < count)
    {
        // Doubling in 64 bits: a 32-bit capacity would wrap and never fit.
        const uint64_t needed = static_cast<uint64_t>(m_position) + count;
        if (needed > 0xFFFFFFFFu)
            return false;
        uint64_t capacity = m_capacity;
        // With capacity 4096, position 4000 and 10000 bytes to write, 14000 are needed: 8192 is
        // too small, so 16384 is taken.
        while (capacity < needed)
            capacity *= 2;
        // From 2147483648 the next doubling is 4294967296, one too many for 32 bits. The clamped
        // value still fits the write, because needed was checked against the same limit.
        if (capacity > 0xFFFFFFFFu)
            capacity = 0xFFFFFFFFu;
        auto* grown = static_cast<uint8_t*>(MvAlloc(static_cast<uint32_t>(capacity)));
        std::memcpy(grown, m_data, m_dataSize);
        MvFree(m_data, m_capacity);
        m_data = grown;
        m_capacity = static_cast<uint32_t>(capacity);
    }
    std::memcpy(m_data + m_position, source, count);
    m_position += count;
    // Rewriting earlier bytes does not shrink the data: after 100 bytes, Seek(20) and a write of
    // 4, the position is 24 and the size stays 100.
    if (m_position > m_dataSize)
        m_dataSize = m_position;
    return true;
}

void MvArchiveStoreMemory::Seek(uint32_t position)
{
    // The end itself is refused: with capacity 100, Seek(99) works while Seek(100) logs and leaves
    // the position unchanged.
    if (position >= m_capacity)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreMemory::Seek: invalid seek offset [" << position << " ]!";
        return;
    }
    m_position = position;
}

// ---- MvArchiveStoreMemoryNoCopy ----

MvArchiveStoreMemoryNoCopy* MvArchiveStoreMemoryNoCopy::Create(const void* data, uint32_t length)
{
    return new MvArchiveStoreMemoryNoCopy(data, length);
}

// Null data forces the length to 0, and a zero length forces the data to null, so the two always
// agree. m_dataSize may use m_length because that member is declared, and so initialized, first.
MvArchiveStoreMemoryNoCopy::MvArchiveStoreMemoryNoCopy(const void* data, uint32_t length)
    : m_length(data ? length : 0), m_dataSize(m_length),
      m_data(data && length ? static_cast<const uint8_t*>(data) : nullptr), m_position(0)
{
}

bool MvArchiveStoreMemoryNoCopy::OpenRead()
{
    if (!m_data)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreMemoryNoCopy::OpenRead: null memory!";
    }
    if (m_length == 0)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreMemoryNoCopy::OpenRead: invalid size!";
    }
    return m_data && m_length != 0;
}

bool MvArchiveStoreMemoryNoCopy::OpenWrite()
{
    MV_LOG(Logging::Panic) << "Attempt to open MvArchiveStoreMemoryNoCopy for writing!";
    return false;
}

// The logging counterpart of ReadInPlace: both refuse under the same conditions and leave the
// position unmoved, so the archive can try that one first and come here for the reason.
bool MvArchiveStoreMemoryNoCopy::Read(void* destination, uint32_t count)
{
    if (!m_data)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreMemoryNoCopy::Read: null memory!";
    }
    if (!destination)
    {
        MV_LOG(Logging::Panic) << "MvArchiveStoreMemoryNoCopy::Read: null data!";
    }
    if (m_length - m_position < count)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreMemoryNoCopy::Read: overflow detected attempting to read "
                               << count << " bytes!";
    }
    if (!m_data || !destination || m_length - m_position < count)
        return false;
    std::memcpy(destination, m_data + m_position, count);
    m_position += count;
    return true;
}

bool MvArchiveStoreMemoryNoCopy::Write(const void*, uint32_t)
{
    MV_LOG(Logging::Panic) << "Attempt to write to MvArchiveStoreMemoryNoCopy!";
    return false;
}

void MvArchiveStoreMemoryNoCopy::Seek(uint32_t position)
{
    // As in the owning store, only reading can bring the position to the very end; there a read of
    // 0 bytes still succeeds.
    if (position >= m_length)
    {
        MV_LOG(Logging::Error) << "MvArchiveStoreMemoryNoCopy::Seek: invalid seek offset [" << position << " ]!";
        return;
    }
    m_position = position;
}

// ---- MvArchiveStoreNull ----

MvArchiveStoreNull* MvArchiveStoreNull::Create()
{
    return new MvArchiveStoreNull();
}

MV_NAMESPACE_END
