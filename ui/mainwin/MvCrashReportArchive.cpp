/*
 * Reads the file list of a waiting crash report zip, collects extra text files in memory and
 * writes both into a final zip. Open must come first, since it sets the path that Keep reads from
 * and Discard deletes. AddText changes only memory; the waiting zip stays as it is until Keep has
 * put the complete new file in place or Discard removes it.
 */
#include "ui/mainwin/MvCrashReportArchive.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

MV_NAMESPACE_BEGIN

namespace {

// Text that is not valid UTF-8 comes out as an empty string.
wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.c_str());
}

}  // namespace

bool MvCrashReportArchive::Open(const std::string& pendingPath)
{
    // Stored before anything can fail, so Discard can still remove a zip that could not be read.
    m_pendingPath = pendingPath;
    m_files.clear();
    m_added.clear();
    wxFFileInputStream file(FromUtf8(pendingPath));
    if (!file.IsOk())
        return false;
    wxZipInputStream zip(file);
    // The descriptions are the entries' comments, kept in the central
    // directory that the catalogue reads.
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
        m_files.push_back({entry->GetName().ToStdString(wxConvUTF8), entry->GetComment().ToStdString(wxConvUTF8)});
    // A null entry ends the loop both at the end and on an error; only the stream's last error
    // tells them apart. A partly read list is dropped.
    if (zip.GetLastError() != wxSTREAM_EOF)
    {
        m_files.clear();
        return false;
    }
    return true;
}

void MvCrashReportArchive::AddText(const std::string& name, const std::string& text, const std::string& description)
{
    for (Added& added : m_added)
        if (added.file.name == name)
        {
            // The name is already in m_files from the first call, so nothing is listed twice.
            added = {{name, description}, text};
            return;
        }
    m_added.push_back({{name, description}, text});
    m_files.push_back({name, description});
}

bool MvCrashReportArchive::Keep(const std::string& finalPath)
{
    const std::string partPath = finalPath + ".part";
    bool ok = false;
    {
        // The inner block closes and destroys the streams before the file is renamed or removed.
        wxFFileInputStream input(FromUtf8(m_pendingPath));
        wxFFileOutputStream output(FromUtf8(partPath));
        // The access mode is set while the new file is still empty, before any report data goes
        // in.
        if (input.IsOk() && output.IsOk())
        {
            ::chmod(partPath.c_str(), 0600);
            wxZipInputStream zipIn(input);
            wxZipOutputStream zipOut(output);
            ok = true;
            for (std::unique_ptr<wxZipEntry> entry(zipIn.GetNextEntry()); ok && entry; entry.reset(zipIn.GetNextEntry()))
            {
                bool replaced = false;
                // An entry with the name of an added file is left out here, and the added text
                // takes its place below.
                for (const Added& added : m_added)
                    replaced = replaced || added.file.name == entry->GetName().ToStdString(wxConvUTF8);
                if (!replaced)
                    ok = zipOut.CopyEntry(entry.release(), zipIn);
            }
            ok = ok && zipIn.GetLastError() == wxSTREAM_EOF;
            for (const Added& added : m_added)
            {
                if (!ok)
                    break;
                // PutNextEntry takes ownership of the entry, so it is not deleted here.
                auto* entry = new wxZipEntry(FromUtf8(added.file.name));
                entry->SetComment(FromUtf8(added.file.description));
                ok = zipOut.PutNextEntry(entry) && zipOut.WriteAll(added.text.data(), added.text.size());
            }
            // Close stands on the left so that it runs even after a failure. The zip goes first,
            // because closing it writes the central directory into output.
            ok = zipOut.Close() && ok;
            ok = output.Close() && ok;
        }
    }
    // The part file lies beside the final one, so the rename replaces it in one step. On failure
    // the waiting zip remains.
    if (ok && std::rename(partPath.c_str(), finalPath.c_str()) == 0)
    {
        Discard();
        return true;
    }
    std::remove(partPath.c_str());
    return false;
}

void MvCrashReportArchive::Discard()
{
    if (!m_pendingPath.empty())
        std::remove(m_pendingPath.c_str());
}

MV_NAMESPACE_END
