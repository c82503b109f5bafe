/*
 * Creates a log file exclusively under the wanted name and, while names turn out to be taken,
 * under random variants of it. CreateNew reports through errno, which both the retry loop and the
 * failure note read.
 */
#include "console/MvRunLogFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

MV_NAMESPACE_BEGIN

namespace {

constexpr int kNameAttempts = 100;
constexpr size_t kRandomChars = 6;

// O_EXCL makes the open fail with EEXIST when the name exists, even as a link. An open interrupted
// by a signal is tried again.
int CreateNew(const std::string& path)
{
    int descriptor;
    do
        descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// The path with random characters after the file name's first "-": a
// name that others cannot guess, and that is still the run's log.
std::string FreeVariant(const std::string& path)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kRandomChars] = {};
    if (::getrandom(bytes, sizeof(bytes), 0) != static_cast<ssize_t>(sizeof(bytes)))
        for (size_t i = 0; i < kRandomChars; ++i)
            bytes[i] = static_cast<unsigned char>(::getpid() * 31 + std::rand() + static_cast<int>(i));
    std::string random;
    // The - 1 leaves out the terminating zero, so 62 characters remain: byte 75 gives index 13,
    // "N".
    for (unsigned char byte : bytes)
        random += kAlphabet[byte % (sizeof(kAlphabet) - 1)];
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // The search starts at the file name, so a dash in a folder is ignored: "/my-logs/a-sdk.txt"
    // is split after "a-". A name without a dash gets the random part in front.
    const size_t dash = path.find('-', nameStart);
    const size_t at = dash == std::string::npos ? nameStart : dash + 1;
    return path.substr(0, at) + random + "-" + path.substr(at);
}

}  // namespace

std::FILE* MvCreateRunLogFile(const std::string& path, std::string& created, std::string& note)
{
    created.clear();
    note.clear();
    int descriptor = CreateNew(path);
    std::string chosen = path;
    // Only a taken name is worth another try; other errors end the loop at once.
    for (int attempt = 0; descriptor < 0 && errno == EEXIST && attempt < kNameAttempts; ++attempt)
    {
        chosen = FreeVariant(path);
        descriptor = CreateNew(chosen);
    }
    if (descriptor < 0)
    {
        note = "Could not create the log file \"" + path + "\": " + std::strerror(errno) + "; this run keeps no such log.";
        return nullptr;
    }
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (!file)
    {
        // The note is built before close and unlink, which could change errno. The empty file just
        // made is then removed.
        note = "Could not create the log file \"" + chosen + "\": " + std::strerror(errno) + "; this run keeps no such log.";
        ::close(descriptor);
        ::unlink(chosen.c_str());
        return nullptr;
    }
    if (chosen != path)
        note = "The log file name \"" + path + "\" was taken (a file or a link is already there), so this run logs to \"" +
               chosen + "\".";
    created = chosen;
    return file;
}

MV_NAMESPACE_END
