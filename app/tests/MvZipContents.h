#pragma once
// Test helper: the entries of a zip, read with the toolkit's own zip
// reader, so the writer is checked against an independent one.

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <map>
#include <memory>
#include <string>

namespace MvTesting {

// Name to contents ("<unreadable>" when the data or its check sum is
// wrong); empty when the file is not a readable zip.
inline std::map<std::string, std::string> ReadZip(const std::string& path)
{
    std::map<std::string, std::string> entries;
    wxFFileInputStream file(wxString::FromUTF8(path.c_str()));
    if (!file.IsOk())
        return entries;
    wxZipInputStream zip(file);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        std::string& out = entries[entry->GetName().ToStdString()];
        char buffer[65536];
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0)
            out.append(buffer, zip.LastRead());
        if (zip.GetLastError() != wxSTREAM_EOF)
            out = "<unreadable>";
    }
    return entries;
}

}  // namespace MvTesting
