/*
 * Packs chosen files into a zip from inside a crash handler, and separately rescues zips left
 * waiting with no reporter running. AddFile and AddFilesWithPrefix fill a fixed table; Process
 * deflates the files into a ".part" file and renames it when complete, so a zip it leaves under
 * the requested name is whole. That half works with system calls and static buffers in place of
 * the heap. The other half, MvKeepAbandonedCrashReports, uses strings and containers, and tells a
 * waiting zip from an abandoned one by looking at the running processes.
 */
#include "app/MvCrashReportLocal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>

#include "app/MvProductInfo.h"

MV_NAMESPACE_BEGIN

namespace {

// One report is processed at a time (the handler runs once), so the work
// buffers are shared.
constexpr size_t kChunk = 256 * 1024;
// Static, because buffers of this size could overflow the small stack a signal handler may run on.
unsigned char g_input[kChunk];
unsigned char g_output[kChunk];
unsigned char g_directory[64 * 1024];
alignas(16) unsigned char g_arena[1024 * 1024];
size_t g_arenaUsed = 0;
// The ".part" file being written, empty when none.
char g_unfinishedPart[MvCrashReportLocal::kMaxPath + 8];

// Hands out the arena from front to back in steps of 16 bytes: a request for 20 takes 32. Z_NULL
// on a full arena makes deflateInit2 fail, and Process then gives no report.
voidpf ArenaAlloc(voidpf, uInt items, uInt size)
{
    size_t bytes = static_cast<size_t>(items) * size;
    bytes = (bytes + 15) & ~static_cast<size_t>(15);
    if (g_arenaUsed + bytes > sizeof g_arena)
        return Z_NULL;
    void* block = g_arena + g_arenaUsed;
    g_arenaUsed += bytes;
    return block;
}

// Blocks are not given back one by one; Process empties the whole arena by resetting g_arenaUsed.
void ArenaFree(voidpf, voidpf) {}

bool CopyText(char* out, size_t capacity, const char* text)
{
    const size_t length = std::strlen(text);
    if (length + 1 > capacity)
        return false;
    std::memcpy(out, text, length + 1);
    return true;
}

const char* BaseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Zip numbers are stored low byte first, so they are written byte by byte whatever the machine's
// own order: 0x1234 becomes 34 12.
void Put16(unsigned char* at, uint32_t value)
{
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

void Put32(unsigned char* at, uint32_t value)
{
    Put16(at, value & 0xFFFF);
    Put16(at + 2, value >> 16);
}

// write may take less than asked, so the rest is sent in further calls; an error or a zero ends
// it, which makes the whole report fail.
bool WriteAll(int fd, const void* data, size_t length)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    while (length > 0)
    {
        const ssize_t written = ::write(fd, bytes, length);
        if (written <= 0)
            return false;
        bytes += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

// The zip's MS-DOS time and date of now, in UTC (local time needs the time
// zone files, which a signal handler must not read).
void DosTimeNow(uint32_t& dosTime, uint32_t& dosDate)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const int64_t seconds = now.tv_sec;
    int64_t days = seconds / 86400;
    const int64_t daySeconds = seconds % 86400;
    // Civil date from days since 1970-01-01.
    days += 719468;
    // Years are counted from 1 March, in eras of 400 years or 146097 days, so a leap day falls at
    // the end of its year. Day 0, 1970-01-01, becomes 719468: era 4, year 369 of it, day 306.
    const int64_t era = days / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // mp is the month counted from March, so 10 and 11 are January and February of the next civil
    // year. Day 306 gives mp 10, day 1, month 1, and the year 369 + 1600 + 1 = 1970.
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    // Hours, minutes and seconds take 5, 6 and 5 bits; seconds are halved to fit. 13:45:30 gives
    // 13 << 11 | 45 << 5 | 15 = 28079.
    dosTime = static_cast<uint32_t>((daySeconds / 3600) << 11 | ((daySeconds / 60) % 60) << 5 | (daySeconds % 60) / 2);
    // The year field starts at 1980, so an earlier clock is written as 1980-01-01. 2024-03-01
    // gives 44 << 9 | 3 << 5 | 1 = 22625.
    dosDate = year < 1980 ? (1 << 5 | 1) : static_cast<uint32_t>((year - 1980) << 9 | month << 5 | day);
}

struct Entry
{
    uint32_t crc = 0;
    uint32_t compressed = 0;
    uint32_t size = 0;
    uint32_t offset = 0;
};

}  // namespace

// Drops the blanks: "Movara Studio" gives "MovaraStudioCrashReport".
std::string MvMakeCrashReportName(const std::string& productName)
{
    std::string name;
    for (char c : productName)
        if (c != ' ')
            name += c;
    return name + "CrashReport";
}

const std::string& MvGetCrashReportName()
{
    static const std::string name = MvMakeCrashReportName(MvGetProductName());
    return name;
}

bool MvCrashReportLocal::AddFile(const char* path, const char* description)
{
    if (m_count >= kMaxFiles)
        return false;
    File& file = m_files[m_count];
    if (!CopyText(file.path, sizeof file.path, path) ||
        !CopyText(file.description, sizeof file.description, description))
        return false;
    // Counted only after both texts fit, so a refused file leaves a slot that the next call
    // overwrites.
    ++m_count;
    return true;
}

// Adds the regular files of a folder whose names start with prefix and have a dot after it. The
// folder must end with '/', as names are appended to it directly. Files beyond the table's room
// are left out.
void MvCrashReportLocal::AddFilesWithPrefix(const char* folder, const char* prefix)
{
    // getdents64 instead of opendir, which allocates.
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const size_t prefixLength = std::strlen(prefix);
    const size_t folderLength = std::strlen(folder);
    // The folder's own name starts each description: a report is sent by
    // hand, and the path above names the user's home.
    size_t folderNameAt = folderLength > 0 && folder[folderLength - 1] == '/' ? folderLength - 1 : folderLength;
    // "/home/me/Settings/" stops at the S, so a description reads "Settings/name".
    while (folderNameAt > 0 && folder[folderNameAt - 1] != '/')
        --folderNameAt;
    for (;;)
    {
        const long bytes = ::syscall(SYS_getdents64, fd, g_directory, sizeof g_directory);
        if (bytes <= 0)
            break;
        for (long at = 0; at < bytes;)
        {
            const auto* entry = reinterpret_cast<const dirent64*>(g_directory + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            const char* dot = std::strrchr(name, '.');
            // The last dot may stand right after the prefix but not inside it.
            if (!dot || static_cast<size_t>(dot - name) < prefixLength || std::strncmp(name, prefix, prefixLength) != 0)
                continue;
            struct stat info{};
            if (::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
                continue;
            char path[kMaxPath];
            const size_t nameLength = std::strlen(name);
            if (folderLength + nameLength + 1 > sizeof path)
                continue;
            std::memcpy(path, folder, folderLength);
            std::memcpy(path + folderLength, name, nameLength + 1);
            AddFile(path, path + folderNameAt);
        }
    }
    ::close(fd);
}

bool MvCrashReportLocal::Process(const char* zipPath)
{
    const size_t fileCount = m_count;
    // The list is used up by this call, even when it fails; the entries stay readable through
    // fileCount.
    m_count = 0;
    if (fileCount == 0)
        return false;
    char partPath[kMaxPath + 8];
    if (!CopyText(partPath, kMaxPath, zipPath))
        return false;
    std::memcpy(partPath + std::strlen(partPath), ".part", 6);
    // Noted before the file exists, so DiscardUnfinishedPart can find it at whatever point the
    // work breaks off.
    std::memcpy(g_unfinishedPart, partPath, std::strlen(partPath) + 1);
    const int zip = ::open(partPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (zip < 0)
    {
        g_unfinishedPart[0] = '\0';
        return false;
    }

    g_arenaUsed = 0;
    z_stream stream{};
    stream.zalloc = ArenaAlloc;
    stream.zfree = ArenaFree;
    // Raw deflate, fastest level: the process is dying and logs compress well anyway.
    bool ok = deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    uint32_t dosTime = 0;
    uint32_t dosDate = 0;
    DosTimeNow(dosTime, dosDate);
    Entry entries[kMaxFiles];
    bool written[kMaxFiles] = {};
    uint32_t offset = 0;
    for (size_t i = 0; ok && i < fileCount; ++i)
    {
        const File& file = m_files[i];
        const int source = ::open(file.path, O_RDONLY | O_CLOEXEC);
        // A file that cannot be opened is skipped, as nothing of it is in the archive yet. A
        // failure further on ends the report, since part of an entry may have been written.
        if (source < 0)
            continue;
        const char* name = BaseName(file.path);
        const size_t nameLength = std::strlen(name);
        unsigned char header[30] = {};
        // Checksum and sizes are still unknown; their fields stay zero until the pwrite below
        // fills them in.
        Put32(header, 0x04034b50);
        Put16(header + 4, 20);
        Put16(header + 8, 8);
        Put16(header + 10, dosTime);
        Put16(header + 12, dosDate);
        Put16(header + 26, static_cast<uint32_t>(nameLength));
        Entry& entry = entries[i];
        entry.offset = offset;
        ok = WriteAll(zip, header, sizeof header) && WriteAll(zip, name, nameLength);
        // One stream serves all files. Setting it up anew for each would use up the arena, which
        // gets no block back.
        deflateReset(&stream);
        uLong crc = crc32(0L, Z_NULL, 0);
        uint64_t size = 0;
        uint64_t compressed = 0;
        bool end = false;
        while (ok && !end)
        {
            const ssize_t got = ::read(source, g_input, sizeof g_input);
            if (got < 0)
                ok = false;
            // At the end of the source, Z_FINISH makes deflate write out what it still holds; an
            // empty file comes here at once and gets a valid empty stream.
            const int flush = got <= 0 ? Z_FINISH : Z_NO_FLUSH;
            if (got > 0)
            {
                crc = crc32(crc, g_input, static_cast<uInt>(got));
                size += static_cast<uint64_t>(got);
            }
            stream.next_in = g_input;
            stream.avail_in = got > 0 ? static_cast<uInt>(got) : 0;
            do
            {
                stream.next_out = g_output;
                stream.avail_out = sizeof g_output;
                const int result = deflate(&stream, flush);
                if (result == Z_STREAM_ERROR)
                    ok = false;
                const size_t produced = sizeof g_output - stream.avail_out;
                compressed += produced;
                ok = ok && WriteAll(zip, g_output, produced);
                if (result == Z_STREAM_END)
                    end = true;
            } while (ok && stream.avail_out == 0);
        }
        ::close(source);
        // No zip64: a file or archive of 4 GiB or more ends the report.
        if (size >= UINT32_MAX || offset + 30 + nameLength + compressed >= UINT32_MAX)
            ok = false;
        if (!ok)
            break;
        entry.crc = static_cast<uint32_t>(crc);
        entry.size = static_cast<uint32_t>(size);
        entry.compressed = static_cast<uint32_t>(compressed);
        unsigned char sizes[12];
        Put32(sizes, entry.crc);
        Put32(sizes + 4, entry.compressed);
        Put32(sizes + 8, entry.size);
        // Goes back to byte 14 of this entry's header. pwrite leaves the file position alone, so
        // the next entry is still appended at the end.
        ok = ::pwrite(zip, sizes, sizeof sizes, entry.offset + 14) == static_cast<ssize_t>(sizeof sizes);
        // A first file "log.txt" of 100 compressed bytes puts the next header at 0 + 30 + 7 + 100
        // = 137.
        offset = static_cast<uint32_t>(offset + 30 + nameLength + compressed);
        written[i] = true;
    }
    deflateEnd(&stream);

    const uint32_t directoryOffset = offset;
    uint32_t directorySize = 0;
    uint32_t entryCount = 0;
    for (size_t i = 0; ok && i < fileCount; ++i)
    {
        if (!written[i])
            continue;
        const File& file = m_files[i];
        const Entry& entry = entries[i];
        const char* name = BaseName(file.path);
        const size_t nameLength = std::strlen(name);
        const size_t commentLength = std::strlen(file.description);
        unsigned char header[46] = {};
        Put32(header, 0x02014b50);
        Put16(header + 4, 3 << 8 | 20);  // made on Unix
        Put16(header + 6, 20);
        Put16(header + 10, 8);
        Put16(header + 12, dosTime);
        Put16(header + 14, dosDate);
        Put32(header + 16, entry.crc);
        Put32(header + 20, entry.compressed);
        Put32(header + 24, entry.size);
        Put16(header + 28, static_cast<uint32_t>(nameLength));
        Put16(header + 32, static_cast<uint32_t>(commentLength));
        Put32(header + 38, static_cast<uint32_t>(0100600) << 16);
        Put32(header + 42, entry.offset);
        ok = WriteAll(zip, header, sizeof header) && WriteAll(zip, name, nameLength) &&
             WriteAll(zip, file.description, commentLength);
        directorySize += static_cast<uint32_t>(sizeof header + nameLength + commentLength);
        ++entryCount;
    }
    unsigned char end[22] = {};
    Put32(end, 0x06054b50);
    Put16(end + 8, entryCount);
    Put16(end + 10, entryCount);
    Put32(end + 12, directorySize);
    Put32(end + 16, directoryOffset);
    ok = ok && entryCount > 0 && WriteAll(zip, end, sizeof end);
    // close runs whatever ok says, and its own error counts, because a late write error can appear
    // there.
    ok = ::close(zip) == 0 && ok;
    // Both names lie in one folder, so the rename replaces zipPath in one step and no half-written
    // zip is seen there.
    const bool kept = ok && ::rename(partPath, zipPath) == 0;
    if (!kept)
        ::unlink(partPath);
    g_unfinishedPart[0] = '\0';
    return kept;
}

namespace {

// A file as the kernel knows it, whatever the spelling of its path.
using FileId = std::pair<dev_t, ino_t>;

// A process's argument block, empty when it cannot be read: a process that
// ends while it is read fails the read (ESRCH), which a stream would throw.
std::string ProcessArguments(const std::filesystem::path& cmdline)
{
    std::string text;
    const int descriptor = ::open(cmdline.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    ::close(descriptor);
    return text;
}

// The waiting zips that running reporter processes were given; a relative
// path is taken from the reporter's own working folder.
std::set<FileId> ZipsOfRunningReporters(const std::string& reporterSwitch)
{
    std::set<FileId> zips;
    std::error_code error;
    for (const auto& process : std::filesystem::directory_iterator("/proc", error))
    {
        const std::string name = process.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const std::string text = ProcessArguments(process.path() / "cmdline");
        std::vector<std::string> arguments;
        for (size_t at = 0; at < text.size();)
        {
            const size_t end = std::min(text.find('\0', at), text.size());
            arguments.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        for (size_t i = 0; i + 1 < arguments.size(); ++i)
        {
            if (arguments[i] != reporterSwitch || arguments[i + 1].empty())
                continue;
            const std::string& zip = arguments[i + 1];
            // cwd is a link to the process's working folder, so the kernel resolves a relative
            // path as it would for the reporter.
            const std::string path = zip[0] == '/' ? zip : (process.path() / "cwd" / zip).string();
            struct stat info;
            if (::stat(path.c_str(), &info) == 0)
                zips.insert({info.st_dev, info.st_ino});
        }
    }
    return zips;
}

}  // namespace

// Gives each pending zip its final name once it is old enough and no reporter has it, and returns
// the new paths sorted. A folder that cannot be opened gives an empty list.
std::vector<std::string> MvKeepAbandonedCrashReports(const std::string& folder, const std::string& reporterSwitch)
{
    namespace fs = std::filesystem;
    constexpr const char kPending[] = ".zip.pending";
    constexpr size_t kPendingLength = sizeof kPending - 1;
    std::vector<std::string> kept;
    std::error_code error;
    std::set<FileId> running;
    bool looked = false;
    const time_t now = ::time(nullptr);
    for (const auto& entry : fs::directory_iterator(folder, error))
    {
        const std::string path = entry.path().string();
        struct stat info;
        if (path.size() <= kPendingLength || path.compare(path.size() - kPendingLength, kPendingLength, kPending) != 0 ||
            ::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        // A crash handler starts its reporter just after writing the file:
        // until the reporter shows among the processes, the file is young.
        if (info.st_mtime > now - kMvPendingCrashReportGraceSeconds)
            continue;
        // /proc is walked for the first old enough file and the result kept for the rest.
        if (!looked)
        {
            running = ZipsOfRunningReporters(reporterSwitch);
            looked = true;
        }
        if (running.count({info.st_dev, info.st_ino}))
            continue;
        const std::string final = path.substr(0, path.size() - std::strlen(".pending"));
        // symlink_status sees even a dangling link. When the final name is taken, the pending file
        // is deleted and not returned.
        if (fs::exists(fs::symlink_status(final, error)))
            fs::remove(path, error);
        else if (fs::rename(path, final, error); !error)
            kept.push_back(final);
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

// Removes what a broken-off Process left. The name is cleared only after the rename or unlink, so
// an empty name means there is nothing to remove.
void MvCrashReportLocal::DiscardUnfinishedPart()
{
    if (g_unfinishedPart[0] != '\0')
        ::unlink(g_unfinishedPart);
    g_unfinishedPart[0] = '\0';
}

MV_NAMESPACE_END
