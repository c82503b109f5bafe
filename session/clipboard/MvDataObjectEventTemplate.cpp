/*
 * Moves an event template into and out of the inherited byte block through the clipboard archive
 * functions, reducing their error codes to true or false.
 */
#include "session/clipboard/MvDataObjectEventTemplate.h"

#include "session/MvClipboardArchive.h"

MV_NAMESPACE_BEGIN

MvDataObjectEventTemplate::MvDataObjectEventTemplate() : MvArchiveDataObject(kMvClipboardFormatEventTemplate) {}

MvDataObjectEventTemplate::MvDataObjectEventTemplate(const MvEventTemplate& eventTemplate)
    : MvArchiveDataObject(kMvClipboardFormatEventTemplate)
{
    SetEventTemplate(eventTemplate);
}

bool MvDataObjectEventTemplate::SetEventTemplate(const MvEventTemplate& eventTemplate)
{
    return MvEncodeClipboardEventTemplate(eventTemplate, m_block) == MV_ERROR_SUCCESS;
}

bool MvDataObjectEventTemplate::GetEventTemplate(MvEventTemplate& eventTemplate) const
{
    // A block received through SetData fits the cast to 32 bits, since SetData refuses longer
    // ones.
    return MvDecodeClipboardEventTemplate(m_block.data(), static_cast<uint32_t>(m_block.size()), eventTemplate) ==
           MV_ERROR_SUCCESS;
}

MV_NAMESPACE_END
