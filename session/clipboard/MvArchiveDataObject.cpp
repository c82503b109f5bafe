/*
 * Answers the toolkit's data-object calls from one format and one block of bytes. On a copy the
 * toolkit asks GetDataSize, allocates that much and has GetDataHere fill it; on a paste SetData
 * replaces the block.
 */
#include "session/clipboard/MvArchiveDataObject.h"

#include <cstring>
#include <limits>

#include <wx/debug.h>

MV_NAMESPACE_BEGIN

MvArchiveDataObject::MvArchiveDataObject(const char* formatName) : m_format(wxString::FromUTF8(formatName)) {}

wxDataFormat MvArchiveDataObject::GetPreferredFormat(Direction) const
{
    return m_format;
}

size_t MvArchiveDataObject::GetFormatCount(Direction) const
{
    return 1;
}

void MvArchiveDataObject::GetAllFormats(wxDataFormat* formats, Direction) const
{
    formats[0] = m_format;
}

size_t MvArchiveDataObject::GetDataSize(const wxDataFormat& format) const
{
    return format == m_format ? m_block.size() : 0;
}

bool MvArchiveDataObject::GetDataHere(const wxDataFormat& format, void* buffer) const
{
    if (format != m_format)
        return false;
    // An empty vector may return a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!m_block.empty())
        std::memcpy(buffer, m_block.data(), m_block.size());
    return true;
}

bool MvArchiveDataObject::SetData(const wxDataFormat& format, size_t length, const void* buffer)
{
    if (format != m_format)
    {
        wxOnAssert(__FILE__, __LINE__, __func__, "format == _dataFormat", "Unsupported format.");
        return false;
    }
    // Archives address at most 32 bits of bytes.
    if (length > std::numeric_limits<uint32_t>::max() || (length && !buffer))
        return false;
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    // With a length of 0 the buffer may be null, and the block becomes empty.
    m_block.assign(bytes, bytes + length);
    return true;
}

MV_NAMESPACE_END
