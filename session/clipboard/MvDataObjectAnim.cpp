/*
 * Moves an animation into and out of the inherited byte block through the clipboard archive
 * functions, reducing their error codes to true or false.
 */
#include "session/clipboard/MvDataObjectAnim.h"

#include "session/MvClipboardArchive.h"

MV_NAMESPACE_BEGIN

MvDataObjectAnim::MvDataObjectAnim() : MvArchiveDataObject(kMvClipboardFormatAnim) {}

MvDataObjectAnim::MvDataObjectAnim(const MvAnim& anim) : MvArchiveDataObject(kMvClipboardFormatAnim)
{
    // An animation that cannot be archived shows here only as an empty block.
    SetAnim(anim);
}

bool MvDataObjectAnim::SetAnim(const MvAnim& anim)
{
    return MvEncodeClipboardAnim(anim, m_block) == MV_ERROR_SUCCESS;
}

bool MvDataObjectAnim::GetAnim(MvAnim& anim) const
{
    return MvDecodeClipboardAnim(m_block.data(), static_cast<uint32_t>(m_block.size()), anim) == MV_ERROR_SUCCESS;
}

MV_NAMESPACE_END
