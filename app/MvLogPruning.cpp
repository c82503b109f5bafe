#include "app/MvLogPruning.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

MV_NAMESPACE_BEGIN

namespace {

constexpr size_t kStampDigits = 17;
constexpr const char* kRunLogEnding = "-log.txt";

}  // namespace

bool MvIsRunLogName(const std::string& name)
{
    const std::string ending = kRunLogEnding;
    if (name.size() < kStampDigits + 1 + ending.size() || name[kStampDigits] != '-')
        return false;
    for (size_t i = 0; i < kStampDigits; ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    return name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

uint32_t MvPruneOldLogs(const std::string& folder, const std::string& today)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(folder.c_str()), ::closedir);
    if (!directory)
        return 0;
    uint32_t deleted = 0;
    while (const dirent* entry = ::readdir(directory.get()))
    {
        const std::string name = entry->d_name;
        if (!MvIsRunLogName(name) || name.compare(0, today.size(), today) == 0)
            continue;
        const std::string path = folder + name;
        struct stat info;
        // Only plain files: a link or folder named like a log is not ours.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (::unlink(path.c_str()) == 0)
            ++deleted;
    }
    return deleted;
}

MV_NAMESPACE_END
