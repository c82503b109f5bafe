#include "analysis/recognition/MvSpeechEngineFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

MV_NAMESPACE_BEGIN

namespace {

std::string* g_folder = nullptr;
std::string g_folderFailure;

// What the signal handler removes: every path made below the folder, in
// the order made, then the folder. Fixed storage, filled outside the
// handler, so that the handler only calls unlink and rmdir.
constexpr uint32_t kMaxRecordedPaths = 64;
struct RecordedPath
{
    char path[PATH_MAX];
    bool isFolder;
};
RecordedPath g_paths[kMaxRecordedPaths];
char g_folderPath[PATH_MAX];
volatile sig_atomic_t g_pathCount = 0;
volatile sig_atomic_t g_folderRecorded = 0;

constexpr int kCleanupSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction g_previous[sizeof(kCleanupSignals) / sizeof(kCleanupSignals[0])];

void RemoveRecorded()
{
    if (!g_folderRecorded)
        return;
    g_folderRecorded = 0;
    for (sig_atomic_t i = g_pathCount; i-- > 0;)
    {
        if (g_paths[i].isFolder)
            ::rmdir(g_paths[i].path);
        else
            ::unlink(g_paths[i].path);
    }
    ::rmdir(g_folderPath);
}

// Removes the folder, then lets the signal do what it did before: the
// previous handler is put back and the signal raised again, which reaches
// it once this handler returns. A fault
// the processor raised is not raised again: returning runs the faulting
// instruction again, and the previous handler gets the fault with its own
// code and address instead of a raised signal's.
void OnSignal(int signal, siginfo_t* info, void*)
{
    const int saved = errno;
    RemoveRecorded();
    for (size_t i = 0; i < sizeof(kCleanupSignals) / sizeof(kCleanupSignals[0]); ++i)
        if (kCleanupSignals[i] == signal)
            ::sigaction(signal, &g_previous[i], nullptr);
    errno = saved;
    const bool fault = signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
    if (fault && info && info->si_code > 0)
        return;
    ::raise(signal);
}

void InstallSignalHandlers()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (size_t i = 0; i < sizeof(kCleanupSignals) / sizeof(kCleanupSignals[0]); ++i)
    {
        struct sigaction action;
        std::memset(&action, 0, sizeof(action));
        action.sa_sigaction = &OnSignal;
        // Held back while the handler runs, instead of a one-shot handler:
        // a second Ctrl+C right behind the first (a terminal's and its
        // relay by the launcher) met the default action in between and
        // ended the process before the previous handler had it back.
        sigemptyset(&action.sa_mask);
        for (int held : kCleanupSignals)
            sigaddset(&action.sa_mask, held);
        action.sa_flags = SA_SIGINFO;
        ::sigaction(kCleanupSignals[i], &action, &g_previous[i]);
        // A signal the program chose to ignore stays ignored.
        if (g_previous[i].sa_handler == SIG_IGN)
            ::sigaction(kCleanupSignals[i], &g_previous[i], nullptr);
    }
}

void Record(const std::string& path, bool isFolder)
{
    if (g_pathCount >= static_cast<sig_atomic_t>(kMaxRecordedPaths) || path.size() >= PATH_MAX)
        return;
    for (sig_atomic_t i = 0; i < g_pathCount; ++i)
        if (path == g_paths[i].path)
            return;
    std::memcpy(g_paths[g_pathCount].path, path.c_str(), path.size() + 1);
    g_paths[g_pathCount].isFolder = isFolder;
    g_pathCount = g_pathCount + 1;
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

void RemoveTree(const char* path) { ::nftw(path, &RemoveEntry, 16, FTW_DEPTH | FTW_PHYS); }

void RemoveAtExit() { MvSpeechEngineRemoveFolder(); }

std::string TemporaryFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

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
        Record(parent, true);
    }
    return true;
}

bool SafeName(const char* name)
{
    // No way out of the folder.
    return name && *name && name[0] != '/' && std::strstr(name, "..") == nullptr;
}

}  // namespace

uint32_t MvSpeechEngineRemoveStaleFolders()
{
    const std::string base = TemporaryFolder();
    DIR* folder = ::opendir(base.c_str());
    if (!folder)
        return 0;
    const size_t prefixLength = std::strlen(kMvSpeechEngineFolderPrefix);
    uint32_t removed = 0;
    while (const dirent* entry = ::readdir(folder))
    {
        if (std::strncmp(entry->d_name, kMvSpeechEngineFolderPrefix, prefixLength) != 0)
            continue;
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name + prefixLength, &end, 10);
        if (pid <= 0 || !end || *end != '-' || pid == static_cast<long>(::getpid()))
            continue;
        // Only a process that is gone: a running one (even another user's
        // under a reused id) keeps its folder.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        const std::string path = base + "/" + entry->d_name;
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
            continue;
        RemoveTree(path.c_str());
        ++removed;
    }
    ::closedir(folder);
    return removed;
}

const std::string& MvSpeechEngineFolder()
{
    static const std::string empty;
    if (g_folder)
        return *g_folder;
    MvSpeechEngineRemoveStaleFolders();
    std::string pattern = TemporaryFolder() + "/" + kMvSpeechEngineFolderPrefix +
                          std::to_string(static_cast<long>(::getpid())) + "-XXXXXX";
    if (pattern.size() >= PATH_MAX || !::mkdtemp(pattern.data()))
    {
        const char* reason = pattern.size() >= PATH_MAX ? std::strerror(ENAMETOOLONG) : std::strerror(errno);
        g_folderFailure = "The temporary folder " + TemporaryFolder() + " cannot be used (" + reason + ")";
        return empty;
    }
    g_folderFailure.clear();
    static bool registered = false;
    if (!registered)
    {
        std::atexit(&RemoveAtExit);
        registered = true;
    }
    g_pathCount = 0;
    std::memcpy(g_folderPath, pattern.c_str(), pattern.size() + 1);
    g_folderRecorded = 1;
    InstallSignalHandlers();
    g_folder = new std::string(pattern);
    return *g_folder;
}

const std::string& MvSpeechEngineFolderFailure() { return g_folderFailure; }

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
    Record(path, false);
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
    g_folderRecorded = 0;
    RemoveTree(g_folder->c_str());
    g_pathCount = 0;
    delete g_folder;
    g_folder = nullptr;
}

MV_NAMESPACE_END
