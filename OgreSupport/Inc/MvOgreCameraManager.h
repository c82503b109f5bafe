#pragma once
// The render side of the studio's cameras: one engine camera per studio
// camera, hung from a target node and a camera node, kept in step with the
// camera list, attached to bones of the render asset, and its placement
// written back into the studio camera.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <memory>

#include "runtime/core/MvList.h"
#include "runtime/core/MvName.h"
#include "session/MvCameraContainer.h"

namespace Ogre { class Entity; }

MV_NAMESPACE_BEGIN

class MvCamera;
class MvOgreCameraClient;
class MvOgreCameraViews;
class MvOgreClient;
struct MvOgreRenderCamera;

// The name that selects a render window's own default camera.
inline constexpr const char* kMvDefaultCameraName = "<Default>";

class MvOgreCameraManager : public MvCameraContainer
{
public:
    MvOgreCameraManager();
    // Frees the records; the engine objects stay with the scene.
    ~MvOgreCameraManager() override;
    MvOgreCameraManager(const MvOgreCameraManager&) = delete;
    MvOgreCameraManager& operator=(const MvOgreCameraManager&) = delete;

    void SetClient(MvOgreCameraClient* client) { m_client = client; }
    // The 3D client's own manager: follows its scene and render asset and
    // listens to the studio's camera list until destroyed.
    void ConnectToClient(MvOgreClient& client);
    // Stops listening (at the studio's shut-down, before the camera list goes).
    void DisconnectFromClient();
    // The windowed studio's 3D views (none in command-line mode).
    void SetCameraViews(MvOgreCameraViews* views);

    // Null when no render camera has the name.
    MvOgreRenderCamera* FindRenderCamera(const MvName& name);
    uint32_t GetNumRenderCameras() const { return m_records.GetCount(); }
    void DestroyAllRenderCameras();
    // failed is set when a bone attachment failed, else left alone.
    void CreateAllRenderCameras(bool& failed);

    // A render window's navigation of a bone-attached camera: off the bone
    // while the user moves it, back on afterwards.
    void BeginCameraEdit(MvOgreRenderCamera* record, MvCameraViewport* sender);
    void EndCameraEdit(MvOgreRenderCamera* record, MvCameraViewport* sender);

    void OnCameraAdded(const MvName& name, MvCameraViewport* sender, bool defer) override;
    void OnCameraPreRemove(const MvName& name, MvCameraViewport* sender) override;
    void OnCameraPostRemove(const MvName& name, MvCameraViewport* sender) override;
    void OnCameraChanged(const MvName& name, MvCameraViewport* sender) override;
    void OnCameraPropertiesChanged(const MvName& oldName, const MvName& newName, MvCameraViewport* sender) override;

    // Bone attachments, public for the render windows and tests. Each
    // answers false (with a warning) for a missing skeleton or bone.
    bool AttachCameraToBone(MvOgreRenderCamera* record, const MvName& bone, Ogre::Entity* entity,
                            Ogre::Quaternion& offsetRotation, Ogre::Vector3& offsetPosition);
    bool AttachCameraToBoneWithOffset(MvOgreRenderCamera* record, const MvName& bone, Ogre::Entity* entity,
                                      const Ogre::Quaternion& offsetRotation, const Ogre::Vector3& offsetPosition);
    bool DetachCameraFromBone(MvOgreRenderCamera* record, const MvName& bone, Ogre::Entity* entity);

    void SynchronizeCamera(const MvName& name, bool& failed);

private:
    struct Placement
    {
        Ogre::Vector3 targetPosition;
        Ogre::Quaternion targetOrientation;
        Ogre::Vector3 position;
        Ogre::Quaternion orientation;
    };
    enum class BoneCheck
    {
        Attach,
        AttachWithOffset,
        Detach
    };

    // Lens and nodes of a new record; on an engine exception what was made
    // is destroyed again and the exception passed on.
    void BuildRecord(MvOgreRenderCamera& record, const MvName& name, float nearClip, float farClip, float fov,
                     const Placement& placement);
    static void DestroyEngineObjects(Ogre::SceneManager* scene, const MvName& name);
    void DestroyRecord(MvOgreRenderCamera* record);
    static Placement ReadPlacement(const MvOgreRenderCamera& record);
    static void WritePlacementBack(const MvOgreRenderCamera& record, MvCamera& camera);
    void AttachFromView(MvOgreRenderCamera& record, MvCamera& camera, const char* where);
    void CreateFromView(const MvName& name, MvCameraViewport* sender, const Placement* placement, float nearClip,
                        float farClip, const char* where);
    bool FindBone(MvOgreRenderCamera* record, const MvName& bone, Ogre::Entity* entity, BoneCheck check);
    int32_t FindView(MvCameraViewport* key);
    Ogre::SceneManager* GetScene();
    Ogre::Entity* GetEntity();

    class ClientLink;

    MvList<MvOgreRenderCamera*> m_records;
    MvOgreCameraClient* m_client = nullptr;
    std::unique_ptr<ClientLink> m_link;
};

MV_NAMESPACE_END
