#pragma once
// A viewport-marker element with a camera name. As the background, the
// archive carries it and a workspace drops it once read or written.

#include "runtime/core/MvName.h"
#include "workspace/MvWorkspaceElement.h"

MV_NAMESPACE_BEGIN

class MvArchive;

class MvWorkspaceElementViewport final : public MvWorkspaceElement
{
public:
    MvWorkspaceElementViewport() = default;
    MvWorkspaceElementViewport(const MvWorkspaceElementViewport&) = default;
    MvWorkspaceElementViewport& operator=(const MvWorkspaceElementViewport&) = default;
    ~MvWorkspaceElementViewport() = default;

    const MvName& GetCameraName() const { return m_cameraName; }
    void SetCameraName(const MvName& name) { m_cameraName = name; }

    // The record after the common head.
    void Serialize(MvArchive& archive);

private:
    MvName m_cameraName;
};

MV_NAMESPACE_END
