/*
 * Leaves marker files behind when the program crashes and reads back the counter among them. The
 * writer builds each path in one stack buffer, writes the two flags, then replaces the counter
 * with its old value plus one. Texts are built by hand, as a signal handler must not allocate.
 */
#include "app/MvCrashMarkers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

MV_NAMESPACE_BEGIN

namespace {

constexpr size_t kPathLength = 4096;

// The folder must end with '/', since the two parts are joined without one. nameLength + 1 copies
// the end of string too; a result over kPathLength is refused and out stays as it was.
bool JoinPath(char* out, const char* folder, const char* name)
{
    const size_t folderLength = std::strlen(folder);
    const size_t nameLength = std::strlen(name);
    if (folderLength + nameLength + 1 > kPathLength)
        return false;
    std::memcpy(out, folder, folderLength);
    std::memcpy(out + folderLength, name, nameLength + 1);
    return true;
}

void WriteAll(int fd, const char* bytes, size_t length)
{
    while (length > 0)
    {
        const ssize_t written = ::write(fd, bytes, length);
        if (written <= 0)
            return;
        bytes += written;
        length -= static_cast<size_t>(written);
    }
}

void WriteFile(const char* path, const char* bytes, size_t length)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    WriteAll(fd, bytes, length);
    ::close(fd);
}

}  // namespace

uint64_t MvParseCrashCounter(const char* text, size_t length)
{
    size_t at = 0;
    while (at < length && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    uint64_t value = 0;
    for (; at < length && text[at] >= '0' && text[at] <= '9'; ++at)
    {
        const uint64_t digit = static_cast<uint64_t>(text[at] - '0');
        // Tested before the multiplication, so value * 10 + digit cannot wrap.
        if (value > (UINT64_MAX - 1 - digit) / 10)
            return UINT64_MAX - 1;  // leaves room for the next crash
        value = value * 10 + digit;
    }
    return value;
}

uint64_t MvReadCrashCounter(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    // Room to spare for the 20 digits of the largest uint64_t.
    char text[64];
    const ssize_t length = ::read(fd, text, sizeof text);
    ::close(fd);
    return length > 0 ? MvParseCrashCounter(text, static_cast<size_t>(length)) : 0;
}

uint64_t MvWriteCrashMarkers(const char* settingsFolder)
{
    char path[kPathLength];
    if (JoinPath(path, settingsFolder, kMvCrashRecoveryMarker))
        WriteFile(path, "\n", 1);
    if (JoinPath(path, settingsFolder, kMvRenderSystemOverrideMarker))
        WriteFile(path, "\n", 1);
    if (!JoinPath(path, settingsFolder, kMvCrashCounterFile))
        return 0;
    // Read before WriteFile truncates the file; a missing counter starts at 1.
    const uint64_t count = MvReadCrashCounter(path) + 1;
    char text[32];
    size_t length = 0;
    char digits[24];
    size_t digitCount = 0;
    uint64_t rest = count;
    do
    {
        // The lowest digit comes first, so 107 is stored as 7, 0, 1 and the loop below turns it
        // round.
        digits[digitCount++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    while (digitCount > 0)
        text[length++] = digits[--digitCount];
    text[length++] = '\n';
    WriteFile(path, text, length);
    return count;
}

MV_NAMESPACE_END
