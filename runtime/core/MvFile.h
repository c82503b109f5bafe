#pragma once
// A thin file object over a buffered stdio stream. It remembers the path and
// mode it was opened with and, when opened for reading, the length measured
// at open. Only regular files open: a directory, FIFO or device is refused
// at once, without blocking. Positions and lengths are 64-bit.

#include <cstdint>
#include <cstdio>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// Bits of an MvFile mode. Used together: 5 read text, 6 write text,
// 9 read binary, 10 write binary.
enum MvFileModeFlags : int
{
    MFM_Read = 1,    // measure the length at open
    MFM_Write = 2,   // create or truncate
    MFM_Text = 4,    // also the default without MFM_Binary
    MFM_Binary = 8
};

class MvFile
{
public:
    MvFile();
    // Remembers path and mode; does not open.
    MvFile(const MvString& path, int mode);
    ~MvFile();
    MvFile(const MvFile&) = delete;
    MvFile& operator=(const MvFile&) = delete;

    // Closes what is open, remembers path and mode and opens; true when open.
    bool Open(const char* path, int mode);
    bool Open(const MvString& path, int mode) { return Open(path.GetData(), mode); }
    // Opens the remembered path with the remembered mode.
    bool Open();
    // Closes and forgets path, mode and length.
    void Close();

    bool IsOpen() const { return m_file != nullptr; }
    const MvString& GetPath() const { return m_path; }
    int GetMode() const { return m_mode; }

    // Byte counts read or written; 0 on error.
    uint32_t Read(void* buffer, uint32_t count);
    uint32_t Write(const void* data, uint32_t count);
    // The current position; 0 on error.
    uint64_t Tell();
    // Moves to a position from the start.
    void Seek(uint64_t position);
    // The length measured at open (0 when not measured).
    uint64_t Length();

    // True when the path opens for reading in text mode; logs nothing.
    static bool Exists(const char* path);
    static bool Exists(const MvString& path) { return Exists(path.GetData()); }
    // True when the path names a regular file (links followed), found
    // without opening it. Logs nothing.
    static bool IsRegularFile(const char* path);

    // A blocking, close-on-exec descriptor for reading the path when it is a
    // regular file, else -1 (at once, also for a FIFO or a device); for
    // readers that take a descriptor. Logs nothing.
    static int OpenRegularForReading(const char* path);

    // The whole file in a block from MvAlloc, returned with MvFree(block,
    // length). Null and length 0 when the file cannot be opened or does not
    // fit in 32 bits; an empty file gives a 0-byte block.
    static void* ReadWholeFile(const char* path, uint32_t& length);
    static void* ReadWholeFile(const MvString& path, uint32_t& length)
    {
        return ReadWholeFile(path.GetData(), length);
    }

private:
    MvString m_path;
    int m_mode;
    std::FILE* m_file;
    uint64_t m_length;
};

MV_NAMESPACE_END
