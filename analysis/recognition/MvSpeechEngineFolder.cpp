#include "analysis/recognition/MvSpeechEngineFolder.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

MV_NAMESPACE_BEGIN

namespace {

std::string* g_folder = nullptr;

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

void RemoveAtExit() { MvSpeechEngineRemoveFolder(); }

bool MakeParents(const std::string& path)
{
    // Every '/' after the folder's own path starts a sub-folder.
    const size_t base = g_folder->size() + 1;
    for (size_t i = base; i < path.size(); ++i)
    {
        if (path[i] != '/')
            continue;
        const std::string parent = path.substr(0, i);
        if (::mkdir(parent.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool SafeName(const char* name)
{
    // No way out of the folder.
    return name && *name && name[0] != '/' && std::strstr(name, "..") == nullptr;
}

}  // namespace

const std::string& MvSpeechEngineFolder()
{
    static const std::string empty;
    if (g_folder)
        return *g_folder;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern(tmp && *tmp ? tmp : "/tmp");
    pattern += "/movara-analysis-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return empty;
    static bool registered = false;
    if (!registered)
    {
        std::atexit(&RemoveAtExit);
        registered = true;
    }
    g_folder = new std::string(pattern);
    return *g_folder;
}

std::string MvSpeechEnginePath(const char* name)
{
    return MvSpeechEngineFolder() + "/" + (name ? name : "");
}

bool MvSpeechEngineWriteFile(const char* name, const void* data, uint32_t size)
{
    if (!SafeName(name) || MvSpeechEngineFolder().empty())
        return false;
    const std::string path = MvSpeechEnginePath(name);
    struct stat info;
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) == size)
        return true;
    if (!MakeParents(path))
        return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    uint32_t written = 0;
    while (written < size)
    {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        if (n <= 0)
        {
            if (n < 0 && errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        written += static_cast<uint32_t>(n);
    }
    return ::close(fd) == 0;
}

void MvSpeechEngineRemoveFolder()
{
    if (!g_folder)
        return;
    ::nftw(g_folder->c_str(), &RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    delete g_folder;
    g_folder = nullptr;
}

MV_NAMESPACE_END
