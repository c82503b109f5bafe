#pragma once
// The files of a folder whose extension is one of a list, from the folder
// alone or from the whole tree below it. Names with characters outside
// ASCII are skipped with a console warning (a folder together with all it
// holds); hidden entries are not visited and symbolic links are never
// followed, so a link loop cannot trap the walk.

#include <wx/dir.h>
#include <wx/string.h>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class FileTraverser : public wxDirTraverser
{
public:
    // Extensions without the dot, in any case; found paths are appended to
    // files (not owned).
    FileTraverser(const MvArray<MvString>& extensions, MvArray<MvString>* files);
    ~FileTraverser() override = default;

    wxDirTraverseResult OnFile(const wxString& path) override;
    wxDirTraverseResult OnDir(const wxString& path) override;

    // Every character is at most 127.
    static bool IsAscii(const wxString& path);
    // The lower-cased path ends with '.' and one of the extensions.
    bool HasWantedExtension(const wxString& path) const;

private:
    MvArray<wxString> m_extensions;
    MvArray<MvString>* m_files;
};

// Appends what the traverser finds below the folder to files (not cleared
// first). A folder that cannot be opened adds nothing.
void MvCollectFiles(const MvString& directory, const MvArray<MvString>& extensions, MvArray<MvString>* files,
                    bool recursive);

MV_NAMESPACE_END
