#include "ui/controls/FileTraverser.h"

#include <wx/log.h>

#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

FileTraverser::FileTraverser(const MvArray<MvString>& extensions, MvArray<MvString>* files) : m_files(files)
{
    for (const MvString& extension : extensions)
        m_extensions.PushBack(wxString::FromAscii(extension.GetData()).Lower());
}

bool FileTraverser::IsAscii(const wxString& path)
{
    for (const wxUniChar c : path)
        if (c.GetValue() > 127)
            return false;
    return true;
}

bool FileTraverser::HasWantedExtension(const wxString& path) const
{
    // Only the tail is compared, so long paths cost no more than short ones.
    const size_t length = path.length();
    for (const wxString& extension : m_extensions)
    {
        const size_t tail = extension.length() + 1;
        if (length < tail || path[length - tail] != '.')
            continue;
        if (path.compare(length - extension.length(), extension.length(), extension) == 0 ||
            path.Right(extension.length()).Lower() == extension)
            return true;
    }
    return false;
}

wxDirTraverseResult FileTraverser::OnFile(const wxString& path)
{
    if (!IsAscii(path))
        MvConsoleWarn("The following filename contains non-ASCII characters and will be ignored: %s",
                      path.utf8_str().data());
    else if (m_files && HasWantedExtension(path))
        m_files->PushBack(MvString(path.ToAscii().data()));
    return wxDIR_CONTINUE;
}

wxDirTraverseResult FileTraverser::OnDir(const wxString& path)
{
    if (!IsAscii(path))
    {
        MvConsoleWarn("The following directory contains non-ASCII characters and will be ignored: %s",
                      path.utf8_str().data());
        return wxDIR_IGNORE;
    }
    return wxDIR_CONTINUE;
}

void MvCollectFiles(const MvString& directory, const MvArray<MvString>& extensions, MvArray<MvString>* files,
                    bool recursive)
{
    // The file-name conversion, so that a folder whose own name is not ASCII
    // still opens and its entries are each reported.
    const wxString name(directory.GetData(), *wxConvFileName);
    // The toolkit reports a folder it cannot open through its log; the
    // caller learns it from an empty result.
    wxLogNull quiet;
    wxDir dir(name);
    if (!dir.IsOpened())
        return;
    FileTraverser traverser(extensions, files);
    const int flags = wxDIR_FILES | (recursive ? wxDIR_DIRS : 0) | wxDIR_NO_FOLLOW;
    dir.Traverse(traverser, wxEmptyString, flags);
}

MV_NAMESPACE_END
