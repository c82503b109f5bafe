#pragma once
// The process-wide camera list of the loaded actor and the hub that tells
// every registered camera view about each change.

#include <cstdint>

#include "runtime/core/MvList.h"
#include "session/MvCamera.h"
#include "session/MvCameraContainer.h"

MV_NAMESPACE_BEGIN

class MvArchive;

class MvCameraManager
{
public:
    static MvCameraManager& Get();
    static void Destroy();
    static void Startup() {}

    bool AddCamera(const MvCamera& camera, MvCameraViewport* viewport, bool fromUser);
    bool RemoveCamera(const MvName& name, MvCameraViewport* viewport);
    void UpdateCamera(const MvName& name, const MvCamera& camera, MvCameraViewport* viewport);
    bool EditCamera(const MvName& oldName, const MvCamera& camera, MvCameraViewport* viewport);
    // Never null: a shared default camera (null name) when none has the name.
    const MvCamera& FindCamera(const MvName& name);
    uint32_t GetNumCameras() const { return m_cameras.GetCount(); }
    // Null for an index past the end.
    const MvCamera* GetCamera(uint32_t index) const;
    void ClearCameras();

    void AddListener(MvCameraContainer* container) { m_listeners.PushBack(container); }
    void RemoveListener(MvCameraContainer* container);

    // The camera block of the actor's editor-only data: cameras from a
    // render asset are not stored.
    void Serialize(MvArchive& archive);

private:
    MvCameraManager() = default;
    MvCamera* Find(const MvName& name);

    MvList<MvCamera> m_cameras;
    MvList<MvCameraContainer*> m_listeners;  // not owned
};

MV_NAMESPACE_END
