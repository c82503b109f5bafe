#include "runtime/core/MvAbsolutePath.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>

MV_NAMESPACE_BEGIN

namespace {

std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        if (slash > start)
            parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// The folder above "folder" as the system has it: taking off the last name
// only when that is a folder and no link (a link's ".." is the parent of
// what it points to); through a link, the resolved folder's parent. False
// where the system has no such folder (a missing name, a file), so the
// ".." has to stay for the system to refuse.
bool GoUp(std::string& folder)
{
    struct stat info;
    if (::lstat(folder.c_str(), &info) != 0)
        return false;
    if (S_ISLNK(info.st_mode))
    {
        char resolved[PATH_MAX];
        if (!::realpath(folder.c_str(), resolved))
            return false;
        struct stat target;
        if (::stat(resolved, &target) != 0 || !S_ISDIR(target.st_mode))
            return false;
        folder = resolved;
    }
    else if (!S_ISDIR(info.st_mode))
        return false;
    const size_t slash = folder.rfind('/');
    folder = slash == 0 ? std::string("/") : folder.substr(0, slash);
    return true;
}

}  // namespace

MvString MvAbsolutePath(const MvString& path)
{
    const std::string given(path.GetData(), path.Length());
    if (given.empty() || given[0] == '/')
        return path;
    std::error_code error;
    const std::filesystem::path working = std::filesystem::current_path(error);
    if (error || working.empty())
        return path;
    // The working folder is the system's own (no links, no ".."); each
    // ".." after it is taken off only as the system would take it.
    std::string result = working.string();
    std::vector<std::string> parts = Components(given);
    size_t kept = 0;
    for (; kept < parts.size(); ++kept)
    {
        const std::string& part = parts[kept];
        if (part == ".")
            continue;
        if (part == "..")
        {
            if (!GoUp(result))
                break;
            continue;
        }
        result += result == "/" ? part : "/" + part;
    }
    // Past a ".." the system would not take, the rest stays as given.
    for (; kept < parts.size(); ++kept)
        result += "/" + parts[kept];
    if (given.back() == '/')
        result += '/';
    return MvString(result.c_str());
}

MV_NAMESPACE_END
