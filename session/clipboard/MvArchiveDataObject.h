#pragma once
// A clipboard data object of one format carrying one archive as a block of
// bytes. The two studio formats derive from it; the bytes are made and read
// by the plain functions of MvClipboardArchive.

#include <cstdint>
#include <vector>

#include <wx/dataobj.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvArchiveDataObject : public wxDataObject
{
public:
    explicit MvArchiveDataObject(const char* formatName);
    MvArchiveDataObject(const MvArchiveDataObject& other) = default;
    MvArchiveDataObject& operator=(const MvArchiveDataObject& other) = default;
    ~MvArchiveDataObject() override = default;

    wxDataFormat GetPreferredFormat(Direction dir = Get) const override;
    size_t GetFormatCount(Direction dir = Get) const override;
    void GetAllFormats(wxDataFormat* formats, Direction dir = Get) const override;
    size_t GetDataSize(const wxDataFormat& format) const override;
    bool GetDataHere(const wxDataFormat& format, void* buffer) const override;
    // Another format is reported through the toolkit's assertion handler
    // and leaves the block unchanged.
    bool SetData(const wxDataFormat& format, size_t length, const void* buffer) override;

    const std::vector<uint8_t>& GetBlock() const { return m_block; }

protected:
    std::vector<uint8_t> m_block;

private:
    wxDataFormat m_format;
};

MV_NAMESPACE_END
