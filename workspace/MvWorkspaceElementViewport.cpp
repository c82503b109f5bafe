/*
 * Passes the marker's camera name through the archive, after the common head.
 */
#include "workspace/MvWorkspaceElementViewport.h"

#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

void MvWorkspaceElementViewport::Serialize(MvArchive& archive)
{
    archive << m_cameraName;
}

MV_NAMESPACE_END
