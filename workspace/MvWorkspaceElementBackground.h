#pragma once
// A picture element. The archive still carries it, but a workspace drops
// its backgrounds as soon as it has read or written them, so it is never
// shown, hit-tested or edited.

#include <cstdint>
#include <vector>

#include "workspace/MvWorkspaceElement.h"

MV_NAMESPACE_BEGIN

class MvArchive;

class MvWorkspaceElementBackground final : public MvWorkspaceElement
{
public:
    MvWorkspaceElementBackground() = default;
    MvWorkspaceElementBackground(const MvWorkspaceElementBackground&) = default;
    MvWorkspaceElementBackground& operator=(const MvWorkspaceElementBackground&) = default;
    ~MvWorkspaceElementBackground() = default;

    int32_t GetPictureWidth() const { return m_width; }
    int32_t GetPictureHeight() const { return m_height; }
    // Three bytes per pixel (red, green, blue), rows from the top.
    const std::vector<uint8_t>& GetPixels() const { return m_pixels; }
    void SetPicture(int32_t width, int32_t height, std::vector<uint8_t> pixels);

    // The record after the common head. A stored size that is negative,
    // overflows, or needs more bytes than the archive has left is an
    // archive error and allocates nothing.
    void Serialize(MvArchive& archive);

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::vector<uint8_t> m_pixels;
};

MV_NAMESPACE_END
