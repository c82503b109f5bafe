/*
 * Holds a packed RGB picture and stores it as width, height and raw bytes. Loading checks the
 * sizes against the archive before allocating, then hands the pixels to SetPicture, which accepts
 * only a matching buffer.
 */
#include "workspace/MvWorkspaceElementBackground.h"

#include <utility>

#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

void MvWorkspaceElementBackground::SetPicture(int32_t width, int32_t height, std::vector<uint8_t> pixels)
{
    // A 2 by 2 picture needs exactly 12 bytes; a mismatch or a zero side leaves an empty picture.
    const bool fits = width > 0 && height > 0 &&
                      pixels.size() == static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3u;
    m_width = fits ? width : 0;
    m_height = fits ? height : 0;
    m_pixels = fits ? std::move(pixels) : std::vector<uint8_t>();
}

void MvWorkspaceElementBackground::Serialize(MvArchive& archive)
{
    if (archive.IsSaving())
    {
        int32_t width = m_width;
        int32_t height = m_height;
        archive << width << height;
        if (!m_pixels.empty())
            archive.SerializeBytes(m_pixels.data(), static_cast<uint32_t>(m_pixels.size()));
        return;
    }

    int32_t width = 0;
    int32_t height = 0;
    archive << width << height;
    if (archive.HasError())
        return;
    if (width < 0 || height < 0)
    {
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        return;
    }
    // Widening first keeps the product exact: even two largest 32-bit sizes times three fit in 64
    // bits.
    const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3u;
    if (bytes > archive.GetBytesLeft())
    {
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        return;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(bytes));
    if (bytes > 0 && !archive.SerializeBytes(pixels.data(), static_cast<uint32_t>(bytes)))
    {
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        return;
    }
    // Reached only after a complete read, so a failed load keeps the previous picture.
    SetPicture(width, height, std::move(pixels));
}

MV_NAMESPACE_END
