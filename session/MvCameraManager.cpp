/*
 * Keeps the list of cameras and passes each change on to the registered views and to the session.
 * Cameras are looked up by name, and AddCamera refuses a name already in the list. The list is
 * changed before the views are told, so that they can look up the new state; a removal also tells
 * them beforehand. Cameras from a render asset share the list but are left out when saving.
 */
#include "session/MvCameraManager.h"

#include "runtime/core/MvArchive.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

MvCameraManager* g_cameraManager = nullptr;
MvCamera* g_defaultCamera = nullptr;

}  // namespace

MvCameraManager& MvCameraManager::Get()
{
    if (!g_cameraManager)
        g_cameraManager = new MvCameraManager;
    return *g_cameraManager;
}

// Clearing both pointers lets a later Get or FindCamera create a new object. References handed out
// earlier are invalid from here on.
void MvCameraManager::Destroy()
{
    delete g_cameraManager;
    g_cameraManager = nullptr;
    delete g_defaultCamera;
    g_defaultCamera = nullptr;
}

MvCamera* MvCameraManager::Find(const MvName& name)
{
    for (MvCamera& camera : m_cameras)
        if (camera.GetName() == name)
            return &camera;
    return nullptr;
}

bool MvCameraManager::AddCamera(const MvCamera& camera, MvCameraViewport* viewport, bool fromUser)
{
    if (Find(camera.GetName()))
        return false;
    m_cameras.PushBack(camera);
    const MvName name = camera.GetName();
    for (MvCameraContainer* listener : m_listeners)
        listener->OnCameraAdded(name, viewport, fromUser);
    MvSessionProxy::ActorInternalDataChanged(ADCF_Cameras);
    // A render asset's camera is not saved with the actor, so adding it leaves nothing to save.
    if (!camera.IsFromRenderAsset())
        MvSessionProxy::SetActorModified(true);
    return true;
}

bool MvCameraManager::RemoveCamera(const MvName& name, MvCameraViewport* viewport)
{
    auto it = m_cameras.Begin();
    while (it != m_cameras.End() && (*it).GetName() != name)
        ++it;
    if (it == m_cameras.End())
        return false;
    // Both values are copied because the erase destroys the camera, and the name passed in may be
    // that camera's own.
    const MvName removed = (*it).GetName();
    const bool fromRenderAsset = (*it).IsFromRenderAsset();
    // During this call the camera can still be looked up; in the call after the erase it is gone.
    for (MvCameraContainer* listener : m_listeners)
        listener->OnCameraPreRemove(removed, viewport);
    m_cameras.Erase(it);
    for (MvCameraContainer* listener : m_listeners)
        listener->OnCameraPostRemove(removed, viewport);
    MvSessionProxy::ActorInternalDataChanged(ADCF_Cameras);
    if (!fromRenderAsset)
        MvSessionProxy::SetActorModified(true);
    return true;
}

void MvCameraManager::UpdateCamera(const MvName& name, const MvCamera& camera, MvCameraViewport* viewport)
{
    MvCamera* stored = Find(name);
    if (!stored)
        return;
    *stored = camera;
    // The assignment may have brought the flag along. Once cleared, a camera that came from a
    // render asset is saved like any other.
    stored->SetFromRenderAsset(false);
    for (MvCameraContainer* listener : m_listeners)
        listener->OnCameraChanged(name, viewport);
    MvSessionProxy::SetActorModified(true);
}

bool MvCameraManager::EditCamera(const MvName& oldName, const MvCamera& camera, MvCameraViewport* viewport)
{
    MvCamera* stored = Find(oldName);
    if (!stored)
        return false;
    // The caller's name may be the stored camera's own: keep a copy.
    const MvName previous = oldName;
    *stored = camera;
    stored->SetFromRenderAsset(false);
    // The list already holds the new name here, so views get the previous one too, to find what
    // they stored under it.
    for (MvCameraContainer* listener : m_listeners)
        listener->OnCameraPropertiesChanged(previous, camera.GetName(), viewport);
    MvSessionProxy::SetActorModified(true);
    return true;
}

const MvCamera& MvCameraManager::FindCamera(const MvName& name)
{
    if (const MvCamera* camera = Find(name))
        return *camera;
    // An unknown name gives one shared default camera, kept until Destroy, so the reference is
    // valid but does not show that the lookup failed.
    if (!g_defaultCamera)
        g_defaultCamera = new MvCamera;
    return *g_defaultCamera;
}

const MvCamera* MvCameraManager::GetCamera(uint32_t index) const
{
    uint32_t at = 0;
    // Counts along the list, so an index at or past its end gives null.
    for (const MvCamera& camera : m_cameras)
        if (at++ == index)
            return &camera;
    return nullptr;
}

void MvCameraManager::ClearCameras()
{
    while (m_cameras.GetCount() > 0)
    {
        // Copied because RemoveCamera destroys the camera that owns the name. Going through
        // RemoveCamera lets the views hear of each camera.
        const MvName first = (*m_cameras.Begin()).GetName();
        RemoveCamera(first, nullptr);
    }
}

void MvCameraManager::RemoveListener(MvCameraContainer* container)
{
    // An unregistered container is ignored. The list holds plain pointers, so a container must be
    // removed before it is destroyed.
    auto it = m_listeners.Find(container);
    if (it != m_listeners.End())
        m_listeners.Erase(it);
}

void MvCameraManager::Serialize(MvArchive& archive)
{
    archive.SerializeClassVersion("MvCameraManager", true, 0);
    if (archive.IsSaving())
    {
        uint32_t count = 0;
        // The count must match what the next loop writes: with five cameras, two of them from a
        // render asset, it is 3.
        for (const MvCamera& camera : m_cameras)
            count += camera.IsFromRenderAsset() ? 0 : 1;
        archive << count;
        for (MvCamera& camera : m_cameras)
            if (!camera.IsFromRenderAsset())
                archive << static_cast<MvObject&>(camera);
        return;
    }

    // Loading replaces the whole list, including cameras from a render asset.
    ClearCameras();
    if (archive.GetSDKVersion() < 1700)
    {
        // Archives below 1700 hold a 16-bit value before the count; it is read only to get past
        // it.
        uint16_t legacy = 0;
        archive << legacy;
    }
    uint32_t count = 0;
    archive << count;
    // A camera takes at least its name, a class version and its flags.
    if (!archive.CheckCount(count, 16))
        count = 0;
    for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
    {
        // The camera is added first and then read in place, as the element just before the end.
        m_cameras.PushBack(MvCamera());
        archive << static_cast<MvObject&>(*--m_cameras.End());
    }
    // Views are told only after the last camera is read, so they find the complete list.
    for (const MvCamera& camera : m_cameras)
        for (MvCameraContainer* listener : m_listeners)
            listener->OnCameraAdded(camera.GetName(), nullptr, true);
    MvSessionProxy::ActorInternalDataChanged(ADCF_Cameras);
}

MV_NAMESPACE_END
