/*
 * Keeps one yes or no per clipboard format from the last Refresh, and the lookups read only those.
 * Answers belong to formats by index, so m_offered must stay as long as m_formats.
 */
#include "ui/widgets/timeline/MvCachedClipboardFormats.h"

#include <utility>

#include <wx/clipbrd.h>

MV_NAMESPACE_BEGIN

MvCachedClipboardFormats::MvCachedClipboardFormats(std::vector<std::string> formats, Probe probe)
    : m_formats(std::move(formats)), m_probe(probe ? std::move(probe) : Probe(&AskSystemClipboard)),
      m_offered(m_formats.size(), false)
{
}

void MvCachedClipboardFormats::Refresh()
{
    ++m_refreshes;
    std::vector<bool> offered = m_probe(m_formats);
    // A probe may return fewer or more entries than it was asked about. The missing ones read as
    // not offered, and m_offered[i] in Offers stays in range.
    offered.resize(m_formats.size(), false);
    m_offered = std::move(offered);
}

bool MvCachedClipboardFormats::Offers(const std::string& format) const
{
    for (size_t i = 0; i < m_formats.size(); ++i)
        if (m_formats[i] == format)
            return m_offered[i];
    return false;
}

bool MvCachedClipboardFormats::OffersAny() const
{
    for (bool offered : m_offered)
        if (offered)
            return true;
    return false;
}

std::vector<bool> MvCachedClipboardFormats::AskSystemClipboard(const std::vector<std::string>& formats)
{
    std::vector<bool> offered(formats.size(), false);
    // A failed Open leaves nothing to Close, so this return skips it.
    if (!wxTheClipboard || !wxTheClipboard->Open())
        return offered;
    for (size_t i = 0; i < formats.size(); ++i)
        offered[i] = wxTheClipboard->IsSupported(wxDataFormat(wxString::FromUTF8(formats[i].c_str())));
    wxTheClipboard->Close();
    return offered;
}

MV_NAMESPACE_END
