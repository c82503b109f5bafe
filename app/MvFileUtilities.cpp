/*
 * Checks and reads files, and rewrites paths as text. Opening and existence tests go through
 * MvFile, and the read-only and combined extension tests build on MvFileExists. The path functions
 * change strings without asking whether the path exists, though MvMakeRelativeTo looks up the
 * working folder when given a relative path. No state is kept between calls.
 */
#include "app/MvFileUtilities.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/MvStudioApp.h"
#include "runtime/core/MvFile.h"

MV_NAMESPACE_BEGIN

namespace {

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Text without a dot comes back whole, which is why "txt" and ".txt" both give "txt".
std::string AfterLastDot(const std::string& text)
{
    const size_t dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(dot + 1);
}

std::string TrimBlanks(const std::string& text)
{
    const char* const blanks = " \t\r\n\f\v";
    const size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

}  // namespace

bool MvFileExists(const std::string& path)
{
    // Through the regular-file check: a FIFO or device never blocks here.
    return MvFile::Exists(path.c_str());
}

bool MvReadRegularFile(const std::string& path, size_t maxBytes, std::string& text)
{
    text.clear();
    const int fd = MvFile::OpenRegularForReading(path.c_str());
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && static_cast<uint64_t>(info.st_size) <= maxBytes;
    char buffer[65536];
    // Bounded also when the file grows while it is read.
    while (ok && text.size() <= maxBytes)
    {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
        {
            ok = got == 0;
            break;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    if (text.size() > maxBytes)
        ok = false;
    // A read that fails part-way must not hand the caller half a file.
    if (!ok)
        text.clear();
    return ok;
}

bool MvIsFileReadOnly(const std::string& path)
{
    // The existence test comes first because access also fails for a missing file, which would
    // then count as read-only.
    return MvFileExists(path) && ::access(path.c_str(), W_OK) != 0;
}

bool MvHasExtension(const std::string& path, const std::string& extension)
{
    if (path.size() < extension.size())
        return false;
    return LowerAscii(AfterLastDot(path)) == LowerAscii(AfterLastDot(extension));
}

bool MvFileExistsWithExtension(const std::string& path, const std::string& extension)
{
    return path.size() >= extension.size() && MvFileExists(path) && MvHasExtension(path, extension);
}

void MvParsePathList(const std::string& list, std::vector<std::string>& folders)
{
    size_t start = 0;
    while (start <= list.size())
    {
        size_t end = list.find(';', start);
        if (end == std::string::npos)
            end = list.size();
        std::string entry = TrimBlanks(list.substr(start, end - start));
        // After the last entry end is list.size(), so start passes it and the loop ends; a
        // trailing ';' only yields one more empty entry.
        start = end + 1;
        if (entry.empty())
            continue;
        for (char& c : entry)
            if (c == '\\')
                c = '/';
        if (entry.back() != '/')
            entry += '/';
        std::string collapsed;
        for (const char c : entry)
            if (c != '/' || collapsed.empty() || collapsed.back() != '/')
                collapsed += c;
        // "a\b//c" and "a/b/c/" have both become "a/b/c/" by now, so the second is dropped.
        bool known = false;
        for (const std::string& folder : folders)
            known = known || folder == collapsed;
        if (!known)
            folders.push_back(collapsed);
    }
}

std::string MvMakeAbsolutePath(const std::string& path, const std::string& basePath)
{
    const std::filesystem::path relative(path);
    const std::filesystem::path base(basePath);
    if (!relative.is_relative() || !base.is_absolute())
        return path;
    uint32_t climbs = 0;
    // Each ".." counts, even one that cancels a folder named before it. Against "/a/b.txt",
    // "../../x" has 2 climbs for a depth of 1 and stays as it is, while "../x" becomes "/x".
    for (const std::filesystem::path& part : relative.parent_path())
        climbs += part == "..";
    uint32_t depth = 0;
    for (const std::filesystem::path& part : base.parent_path().relative_path())
        depth += part != "..";
    if (depth < climbs)
        return path;
    return (base.parent_path() / relative).lexically_normal().string();
}

std::string MvMakeRelativeTo(const std::string& path, const std::string& folder)
{
    std::error_code ignored;
    std::filesystem::path absolute(path);
    if (absolute.is_relative())
        absolute = std::filesystem::current_path(ignored) / absolute;
    absolute = absolute.lexically_normal();
    // Works on the text alone and follows no links: "/a/b/c.txt" against "/a/d" gives
    // "../b/c.txt".
    const std::filesystem::path relative = absolute.lexically_relative(std::filesystem::path(folder).lexically_normal());
    return relative.empty() ? absolute.string() : relative.string();
}

std::string MvMakeRelativeToClientSpecRoot(const std::string& path)
{
    return MvMakeRelativeTo(path, MvStudioApp::GetClientSpecRoot());
}

int64_t MvGetAvailableMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    int64_t kilobytes = 0;
    std::string unit;
    // Takes the input three words at a time, so "MemAvailable: 2048 kB" gives 2097152 bytes; this
    // relies on the lines before the wanted one having a unit.
    while (meminfo >> name >> kilobytes >> unit)
        if (name == "MemAvailable:")
            return kilobytes * 1024;
    return -1;
}

std::string MvWithTrailingSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string MvProgramFolderOfProcess()
{
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return "./";
    // readlink adds no terminating zero, so the returned length bounds the text.
    const std::string path(buffer, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

MV_NAMESPACE_END
