/*
 * Collects the files below a folder whose extension is wanted, leaving out names that are not
 * ASCII. MvCollectFiles builds a traverser for one call; Traverse runs Walk, which classifies each
 * directory entry with KindOf and calls itself for the subfolders. Walk only fills m_found and
 * m_skipped; Traverse sorts them once the whole tree is done and then appends them to the caller's
 * arrays. SetIgnoredFiles therefore has to come before Traverse.
 */
#include "session/MvFileTraverser.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "console/MvConsoleLog.h"
#include "session/MvBatchAnalysisSteps.h"

MV_NAMESPACE_BEGIN

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

struct DirCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};

enum class EntryKind
{
    File,
    Folder,
    Other
};

// Linked folders count as neither, so the walk never enters them; a link
// to a regular file is a file.
EntryKind KindOf(const std::string& path, unsigned char type)
{
    if (type == DT_REG)
        return EntryKind::File;
    if (type == DT_DIR)
        return EntryKind::Folder;
    struct stat info;
    // Some file systems leave the type unknown in the directory entry. lstat does not follow
    // links, so a link gets past these tests and is judged by its target at the end.
    if (type == DT_UNKNOWN)
    {
        if (::lstat(path.c_str(), &info) != 0)
            return EntryKind::Other;
        if (S_ISDIR(info.st_mode))
            return EntryKind::Folder;
        if (S_ISREG(info.st_mode))
            return EntryKind::File;
        if (!S_ISLNK(info.st_mode))
            return EntryKind::Other;
    }
    else if (type != DT_LNK)
        return EntryKind::Other;
    // stat follows the link: one to a folder fails S_ISREG and a dangling one fails the call, so
    // both end up as Other.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? EntryKind::File : EntryKind::Other;
}

}  // namespace

MvFileTraverser::MvFileTraverser(const MvArray<MvString>& extensions, MvArray<MvString>* files) : m_files(files)
{
    for (const MvString& extension : extensions)
    {
        std::string lower(extension.GetData(), extension.Length());
        // Folded once here, so HasWantedExtension has to fold only the path's characters.
        std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
        m_extensions.push_back(lower);
    }
}

bool MvFileTraverser::IsAscii(const std::string& path)
{
    // Without the cast a byte such as 0xC3 would be negative where char is signed and would pass
    // as ASCII.
    return std::all_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) <= 127; });
}

bool MvFileTraverser::HasWantedExtension(const std::string& path) const
{
    // Only the tail is compared, so long paths cost no more than short ones.
    const size_t length = path.size();
    for (const std::string& extension : m_extensions)
    {
        // The extension plus its dot. For "wav" the tail is 4: "a.wav" has length 5 and a dot at
        // index 1, so it goes on to the comparison, while "wav" is too short.
        const size_t tail = extension.size() + 1;
        if (length < tail || path[length - tail] != '.')
            continue;
        if (std::equal(extension.begin(), extension.end(), path.end() - static_cast<std::ptrdiff_t>(extension.size()),
                       [](char wanted, char c) { return wanted == Lower(c); }))
            return true;
    }
    return false;
}

void MvFileTraverser::Traverse(const std::string& folder, bool recursive)
{
    m_found.clear();
    m_skipped.clear();
    Walk(folder, IsAscii(folder), recursive);
    // readdir promises no order, so the full paths are sorted by byte: "a.wav" comes before
    // "a/b.wav" because '.' is below '/'. Entries already in the caller's arrays keep their
    // places.
    std::sort(m_found.begin(), m_found.end());
    std::sort(m_skipped.begin(), m_skipped.end());
    if (m_files)
        for (const std::string& path : m_found)
            m_files->PushBack(MvString(path.c_str()));
    if (m_ignored)
        for (const std::string& path : m_skipped)
            m_ignored->PushBack(MvString(path.c_str()));
    m_found.clear();
    m_skipped.clear();
}

void MvFileTraverser::Walk(const std::string& folder, bool ascii, bool recursive)
{
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir)
        return;
    const std::string prefix = !folder.empty() && folder.back() == '/' ? folder : folder + "/";
    std::vector<std::string> folders;
    while (const dirent* entry = ::readdir(dir.get()))
    {
        if (entry->d_name[0] == '.')
            continue;  // hidden, and the folder itself and its parent
        std::string path = prefix + entry->d_name;
        const EntryKind kind = KindOf(path, entry->d_type);
        // The parent's result is handed down, so only the new name is scanned. If the starting
        // folder is itself not ASCII, no file below it is accepted.
        const bool asciiPath = ascii && IsAscii(entry->d_name);
        if (kind == EntryKind::File)
        {
            if (!asciiPath)
            {
                MvConsoleWarn("The following filename contains non-ASCII characters and will be ignored: %s",
                              MvBatchPrintableName(MvString(path.c_str())).GetData());
                if (HasWantedExtension(path))
                    m_skipped.push_back(std::move(path));
            }
            else if (HasWantedExtension(path))
                m_found.push_back(std::move(path));
        }
        else if (kind == EntryKind::Folder && recursive)
        {
            if (!asciiPath)
                MvConsoleWarn("The following directory contains non-ASCII characters and will be ignored: %s",
                              MvBatchPrintableName(MvString(path.c_str())).GetData());
            else
                folders.push_back(std::move(path));
        }
    }
    // Closed before descending: a deep tree would otherwise hold one
    // descriptor per level and run out of them.
    dir.reset();
    // Only ASCII folders were queued, and only in a recursive walk, so both flags are true here.
    for (const std::string& sub : folders)
        Walk(sub, true, true);
}

void MvCollectFiles(const MvString& directory, const MvArray<MvString>& extensions, MvArray<MvString>* files,
                    bool recursive, MvArray<MvString>* ignored)
{
    MvFileTraverser traverser(extensions, files);
    traverser.SetIgnoredFiles(ignored);
    traverser.Traverse(std::string(directory.GetData(), directory.Length()), recursive);
}

MV_NAMESPACE_END
