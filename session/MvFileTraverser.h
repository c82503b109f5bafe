#pragma once
// The files of a folder whose extension is one of a list, from the folder
// alone or from the whole tree below it: the studio's one folder walk, low
// enough for the directory analysis and every layer above it. Names with
// characters outside ASCII are skipped with a console warning (a folder
// together with all it holds); hidden entries are not visited and linked
// folders are never entered, so a link loop cannot trap the walk; folders
// that cannot be read are skipped.

#include <string>
#include <vector>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvFileTraverser
{
public:
    // Extensions without the dot, in any case; found paths are appended to
    // files (not owned).
    MvFileTraverser(const MvArray<MvString>& extensions, MvArray<MvString>* files);

    // Walks below the folder as given (joined to its entries with one '/').
    void Traverse(const std::string& folder, bool recursive);
    // Files of a wanted extension skipped for their names are appended
    // here too (not owned; may be null), in path order.
    void SetIgnoredFiles(MvArray<MvString>* ignored) { m_ignored = ignored; }

    // Every byte is at most 127.
    static bool IsAscii(const std::string& path);
    // The path ends with '.' and one of the extensions, compared without case.
    bool HasWantedExtension(const std::string& path) const;

private:
    void Walk(const std::string& folder, bool ascii, bool recursive);

    std::vector<std::string> m_extensions;  // lower case
    MvArray<MvString>* m_files;
    MvArray<MvString>* m_ignored = nullptr;
    std::vector<std::string> m_found;
    std::vector<std::string> m_skipped;
};

// Appends what the traverser finds below the folder to files (not cleared
// first), in path order, and the files it skipped for their names to
// ignored when given. A folder that cannot be opened adds nothing.
void MvCollectFiles(const MvString& directory, const MvArray<MvString>& extensions, MvArray<MvString>* files,
                    bool recursive, MvArray<MvString>* ignored = nullptr);

MV_NAMESPACE_END
