#pragma once
// Archive stores: the byte sources and sinks under an archive. The archive
// takes ownership of its store and destroys it when it closes (GetSize,
// Close, Destroy, then the memory goes back to the allocator).
//
//   MvArchiveStoreFile          a file; writing goes to a temporary file
//                               beside the target, put in its place by Commit
//   MvArchiveStoreFileFast      a file read whole into memory on opening
//   MvArchiveStoreMemory        a growable memory buffer (reader and writer)
//   MvArchiveStoreMemoryNoCopy  a caller's buffer, read in place
//   MvArchiveStoreNull          counts what is written (collecting pass)

#include <cstdint>
#include <cstdio>

#include "runtime/core/MvAtomicFileWriter.h"
#include "runtime/core/MvFile.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvArchiveStoreMemoryNoCopy;

// The free room of a store's own write buffer. The archive appends small
// values there directly, without a virtual call per value; the store counts
// them as written and drains the buffer in its own calls.
struct MvArchiveWriteWindow
{
    uint8_t* next = nullptr;
    uint8_t* end = nullptr;

    // False (nothing copied) when the room is too small.
    bool Append(const void* source, uint32_t count)
    {
        if (count > static_cast<size_t>(end - next))
            return false;
        if (count != 0)
            __builtin_memcpy(next, source, count);
        next += count;
        return true;
    }
};

class MvArchiveStore : public MvUseAllocator
{
public:
    virtual bool OpenRead() = 0;
    virtual bool OpenWrite() = 0;
    virtual bool Close() = 0;
    // True only when all count bytes were transferred.
    virtual bool Read(void* destination, uint32_t count) = 0;
    virtual bool Write(const void* source, uint32_t count) = 0;
    virtual uint32_t Tell() = 0;
    virtual void Seek(uint32_t position) = 0;
    virtual uint32_t Length() = 0;
    virtual ~MvArchiveStore() = default;
    // Runs the destructor in place; the caller frees the memory with GetSize.
    virtual void Destroy() = 0;
    virtual uint32_t GetSize() const = 0;

    // GetSize, Close, Destroy, free: how an archive disposes of its store.
    static void Dispose(MvArchiveStore* store);

    // The reader over this store's bytes when they are all in memory (valid
    // from a successful OpenRead to Close), else null. The archive reads
    // its primitives straight from it, without a virtual call per value.
    virtual MvArchiveStoreMemoryNoCopy* GetInPlaceReader() { return nullptr; }
    // The window over this store's write buffer while it is open for
    // writing, else null (see MvArchiveWriteWindow).
    virtual MvArchiveWriteWindow* GetInPlaceWriter() { return nullptr; }
};

#define MV_ARCHIVE_STORE_LIFETIME(ClassName)                                 \
    void Destroy() override { this->~ClassName(); }                          \
    uint32_t GetSize() const override { return static_cast<uint32_t>(sizeof(ClassName)); }

class MvArchiveStoreFile : public MvArchiveStore
{
public:
    static MvArchiveStoreFile* Create(const char* path);

    explicit MvArchiveStoreFile(const char* path);
    ~MvArchiveStoreFile() override;
    MV_ARCHIVE_STORE_LIFETIME(MvArchiveStoreFile)

    bool OpenRead() override;
    // Creates a temporary file in the target's folder; the target itself is
    // only replaced by Commit.
    bool OpenWrite() override;
    // A written store that was not committed discards its temporary file.
    bool Close() override;
    bool Read(void* destination, uint32_t count) override;
    bool Write(const void* source, uint32_t count) override;
    uint32_t Tell() override;
    void Seek(uint32_t position) override;
    uint32_t Length() override;
    MvArchiveWriteWindow* GetInPlaceWriter() override { return m_writer.IsOpen() ? &m_writeWindow : nullptr; }

    // Writes what is buffered, then puts the temporary file in the target's
    // place (MvAtomicFileWriter::Commit). False (and the target untouched)
    // when any step fails or a write has failed before.
    bool Commit();
    // Where the system's error number of a failed write goes once it is
    // known (MvAtomicFileWriter::GetSystemError): the archive that owns the
    // store may dispose of it before its caller can ask.
    void SetWriteErrorSink(int* sink) { m_errorSink = sink; }

    const MvString& GetPath() const { return m_path; }

protected:
    // Closes and removes an uncommitted temporary file.
    void DiscardTemporary();
    // Hands the buffered bytes to the writer.
    void FlushWriteBuffer();
    void ReleaseWriteBuffer();
    void NoteWriteError();

    MvString m_path;
    MvFile m_file;

    // Writing side. MvFile reports neither write nor close failures, and
    // writes in place: saves go through the atomic writer instead.
    MvAtomicFileWriter m_writer;
    // Archives are written in many small pieces: they are collected here and
    // reach the writer in large blocks.
    uint8_t* m_writeBuffer;
    MvArchiveWriteWindow m_writeWindow;
    int* m_errorSink = nullptr;
};

class MvArchiveStoreFileFast : public MvArchiveStoreFile
{
public:
    static MvArchiveStoreFileFast* Create(const char* path);

    explicit MvArchiveStoreFileFast(const char* path);
    ~MvArchiveStoreFileFast() override;
    MV_ARCHIVE_STORE_LIFETIME(MvArchiveStoreFileFast)

    bool OpenRead() override;
    bool OpenWrite() override;
    bool Close() override;
    bool Read(void* destination, uint32_t count) override;
    bool Write(const void* source, uint32_t count) override;
    uint32_t Tell() override;
    void Seek(uint32_t position) override;
    uint32_t Length() override;
    MvArchiveStoreMemoryNoCopy* GetInPlaceReader() override { return m_reader; }

private:
    void ReleaseBuffer();

    uint8_t* m_buffer;
    uint32_t m_bufferLength;
    MvArchiveStoreMemoryNoCopy* m_reader;
};

class MvArchiveStoreMemory : public MvArchiveStore
{
public:
    // (null, 0): empty, ready for writing; (null, n): the first buffer has n
    // bytes; (data, n): a copy of the n bytes, ready for reading.
    static MvArchiveStoreMemory* Create(const void* source, uint32_t length);

    MvArchiveStoreMemory(const void* source, uint32_t length);
    ~MvArchiveStoreMemory() override;
    MV_ARCHIVE_STORE_LIFETIME(MvArchiveStoreMemory)

    bool OpenRead() override;
    bool OpenWrite() override;
    bool Close() override;
    bool Read(void* destination, uint32_t count) override;
    bool Write(const void* source, uint32_t count) override;
    uint32_t Tell() override { return m_position; }
    void Seek(uint32_t position) override;
    uint32_t Length() override { return m_capacity; }

    const uint8_t* GetMemory() const { return m_data; }
    uint32_t GetDataSize() const { return m_dataSize; }

private:
    void FreeData();

    uint32_t m_capacity;
    uint32_t m_dataSize;  // high-water mark of writing
    uint8_t* m_data;
    uint32_t m_position;
};

class MvArchiveStoreMemoryNoCopy : public MvArchiveStore
{
public:
    // The caller keeps the bytes alive until the archive is closed.
    static MvArchiveStoreMemoryNoCopy* Create(const void* data, uint32_t length);

    MvArchiveStoreMemoryNoCopy(const void* data, uint32_t length);
    ~MvArchiveStoreMemoryNoCopy() override = default;
    MV_ARCHIVE_STORE_LIFETIME(MvArchiveStoreMemoryNoCopy)

    bool OpenRead() override;
    bool OpenWrite() override;
    bool Close() override { return true; }
    bool Read(void* destination, uint32_t count) override;
    bool Write(const void* source, uint32_t count) override;
    uint32_t Tell() override { return m_position; }
    void Seek(uint32_t position) override;
    uint32_t Length() override { return m_length; }
    MvArchiveStoreMemoryNoCopy* GetInPlaceReader() override { return m_data ? this : nullptr; }

    // Read's success path without the virtual call: false, with nothing
    // moved and nothing logged, whenever Read would refuse (Read then says
    // why).
    bool ReadInPlace(void* destination, uint32_t count)
    {
        if (!m_data || !destination || m_length - m_position < count)
            return false;
        __builtin_memcpy(destination, m_data + m_position, count);
        m_position += count;
        return true;
    }

    const uint8_t* GetMemory() const { return m_data; }
    uint32_t GetDataSize() const { return m_dataSize; }

private:
    uint32_t m_length;
    uint32_t m_dataSize;
    const uint8_t* m_data;
    uint32_t m_position;
};

class MvArchiveStoreNull : public MvArchiveStore
{
public:
    static MvArchiveStoreNull* Create();

    MvArchiveStoreNull() : m_bytesWritten(0) { m_window = {m_scratch, m_scratch + sizeof(m_scratch)}; }
    MvArchiveStoreNull(const MvArchiveStoreNull&) = delete;  // the window points into it
    MvArchiveStoreNull& operator=(const MvArchiveStoreNull&) = delete;
    ~MvArchiveStoreNull() override = default;
    MV_ARCHIVE_STORE_LIFETIME(MvArchiveStoreNull)

    bool OpenRead() override { return true; }
    bool OpenWrite() override { return true; }
    bool Close() override { return true; }
    bool Read(void*, uint32_t) override { return true; }
    bool Write(const void*, uint32_t count) override
    {
        m_bytesWritten = GetNumBytesWritten() + count;
        m_window.next = m_scratch;
        return true;
    }
    uint32_t Tell() override { return 0; }
    void Seek(uint32_t) override {}
    uint32_t Length() override { return 0; }
    // Small values land in a scratch buffer that only counts them.
    MvArchiveWriteWindow* GetInPlaceWriter() override { return &m_window; }

    uint32_t GetNumBytesWritten() const
    {
        return m_bytesWritten + static_cast<uint32_t>(m_window.next - m_scratch);
    }

private:
    uint32_t m_bytesWritten;
    MvArchiveWriteWindow m_window;
    uint8_t m_scratch[256];
};

#undef MV_ARCHIVE_STORE_LIFETIME

MV_NAMESPACE_END
