#include "OgreSupport/Inc/MvOgreCameraManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreCameraClient.h"
#include "OgreSupport/Inc/MvOgreCameraDetacher.h"
#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvOgreRenderWindow.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainer.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainerInterface.h"
#include "OgreSupport/Inc/MvOgreConversions.h"
#include "OgreSupport/Inc/MvOgreEntityBounds.h"
#include "OgreSupport/Inc/MvOgreMessages.h"
#include "OgreSupport/Inc/MvOgreRenderCamera.h"
#include "console/MvConsoleLog.h"
#include "runtime/core/MvNumeric.h"
#include "session/MvCamera.h"
#include "session/MvCameraManager.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

namespace {

bool IsUnset(const MvVec3& v)
{
    return MvRealEquals(v.x, kMvCameraUnset) && MvRealEquals(v.y, kMvCameraUnset) && MvRealEquals(v.z, kMvCameraUnset);
}

bool IsUnset(const MvQuat& q)
{
    return MvRealEquals(q.w, kMvCameraUnset) && MvRealEquals(q.x, kMvCameraUnset) &&
           MvRealEquals(q.y, kMvCameraUnset) && MvRealEquals(q.z, kMvCameraUnset);
}

bool HasUnsetPlacement(const MvCamera& camera)
{
    return IsUnset(camera.GetPosition()) || IsUnset(camera.GetOrientation()) || IsUnset(camera.GetTargetPosition()) ||
           IsUnset(camera.GetTargetOrientation());
}

bool Shows(MvOgreRenderCamera* shown, const MvName& name)
{
    return shown && shown->camera && shown->camera->getName() == name.GetAsCstr();
}

const char* MeshName(Ogre::Entity* entity)
{
    return entity->getMesh() ? entity->getMesh()->getName().c_str() : "";
}

void ReportSynchronizeFailure(const Ogre::Exception& e)
{
    MvConsoleWarn("Ogre failed to synchronize its cameras with Movara Studio: %s", e.getDescription().c_str());
    MvOgreShowBox("Warnings were generated while loading the rendering asset. Please check the Logs tab for details.",
                  "Generated warnings", false);
}

}  // namespace

// The client as the cameras see it, and its viewport containers as their
// views. A container's key is its MvRenderWindowContainerBase part, the
// sender its camera tool bar passes.
class MvOgreCameraManager::ClientLink final : public MvOgreCameraClient, public MvOgreCameraViews
{
public:
    explicit ClientLink(MvOgreClient& client) : m_client(client) {}
    Ogre::SceneManager* GetCameraSceneManager() override { return m_client.GetSceneManager(); }
    Ogre::Entity* GetCameraRenderEntity() override { return m_client.GetEntity(); }
    MvOgreCameraViews* GetCameraViews() override
    {
        if (m_views)
            return m_views;
        return m_client.GetViewportContainer() ? this : nullptr;
    }

    uint32_t GetNumViews() override { return m_client.GetViewportContainer()->GetNumViewports(); }
    MvCameraViewport* GetViewKey(uint32_t index) override
    {
        return MvCameraViewportKey(Container(index));
    }
    MvOgreRenderCamera* GetShownCamera(uint32_t index) override
    {
        MvOgreRenderWindow* window = Window(index);
        return window ? window->GetCurrentRig() : nullptr;
    }
    void GetViewSize(uint32_t index, int32_t& width, int32_t& height) override
    {
        width = 1;
        height = 1;
        MvOgreRenderWindow* window = Window(index);
        if (Ogre::Viewport* viewport = window ? window->GetViewport() : nullptr)
        {
            width = std::max(viewport->getActualWidth(), 1);
            height = std::max(viewport->getActualHeight(), 1);
        }
    }
    void ShowCamera(uint32_t index, const MvName& name, bool storeInWorkspace) override
    {
        MvName selected;
        if (MvOgreRenderWindow* window = Window(index))
            window->SelectCamera(name, selected, storeInWorkspace);
    }

    MvOgreClient& m_client;
    MvOgreCameraViews* m_views = nullptr;

private:
    MvOgreRenderWindowContainer* Container(uint32_t index)
    {
        return m_client.GetViewportContainer()->GetViewport(index);
    }
    MvOgreRenderWindow* Window(uint32_t index)
    {
        MvOgreRenderWindowContainer* container = Container(index);
        return container ? container->GetRenderWindow() : nullptr;
    }
};

MvOgreCameraManager::MvOgreCameraManager() = default;

MvOgreCameraManager::~MvOgreCameraManager()
{
    if (m_link)
        MvCameraManager::Get().RemoveListener(this);
    for (MvOgreRenderCamera* record : m_records)
        delete record;
}

void MvOgreCameraManager::ConnectToClient(MvOgreClient& client)
{
    if (!m_link)
        MvCameraManager::Get().AddListener(this);
    m_link = std::make_unique<ClientLink>(client);
    m_client = m_link.get();
}

void MvOgreCameraManager::DisconnectFromClient()
{
    if (!m_link)
        return;
    MvCameraManager::Get().RemoveListener(this);
    m_link.reset();
    m_client = nullptr;
}

void MvOgreCameraManager::SetCameraViews(MvOgreCameraViews* views)
{
    if (m_link)
        m_link->m_views = views;
}

Ogre::SceneManager* MvOgreCameraManager::GetScene() { return m_client ? m_client->GetCameraSceneManager() : nullptr; }

Ogre::Entity* MvOgreCameraManager::GetEntity() { return m_client ? m_client->GetCameraRenderEntity() : nullptr; }

MvOgreRenderCamera* MvOgreCameraManager::FindRenderCamera(const MvName& name)
{
    for (MvOgreRenderCamera* record : m_records)
        if (Shows(record, name))
            return record;
    return nullptr;
}

int32_t MvOgreCameraManager::FindView(MvCameraViewport* key)
{
    MvOgreCameraViews* views = m_client ? m_client->GetCameraViews() : nullptr;
    if (!views || !key)
        return -1;
    for (uint32_t i = 0; i < views->GetNumViews(); ++i)
        if (views->GetViewKey(i) == key)
            return static_cast<int32_t>(i);
    return -1;
}

void MvOgreCameraManager::BuildRecord(MvOgreRenderCamera& record, const MvName& name, float nearClip, float farClip,
                                      float fov, const Placement& placement)
{
    Ogre::SceneManager* scene = GetScene();
    const std::string text = name.GetAsCstr();
    try
    {
        record.camera = scene->createCamera(text);
        record.camera->setNearClipDistance(nearClip);
        record.camera->setFarClipDistance(farClip);
        record.camera->setAutoAspectRatio(false);
        record.camera->setFOVy(Ogre::Degree(fov));

        record.targetNode = scene->getRootSceneNode()->createChildSceneNode(
            text + kMvCameraTargetNodeSuffix, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
        record.targetNode->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
        record.targetNode->setPosition(placement.targetPosition);
        record.targetNode->setOrientation(placement.targetOrientation);

        record.cameraNode = record.targetNode->createChildSceneNode(text + kMvCameraNodeSuffix, Ogre::Vector3::ZERO,
                                                                     Ogre::Quaternion::IDENTITY);
        record.cameraNode->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
        record.cameraNode->attachObject(record.camera);
        record.cameraNode->setPosition(placement.position);
        record.cameraNode->setOrientation(placement.orientation);
    }
    catch (const Ogre::Exception&)
    {
        // Leave nothing behind that a later creation under this name would meet.
        DestroyRecord(&record);
        throw;
    }
}

void MvOgreCameraManager::DestroyRecord(MvOgreRenderCamera* record)
{
    Ogre::SceneManager* scene = GetScene();
    if (scene)
    {
        if (record->camera)
            scene->destroyCamera(record->camera);
        if (record->targetNode)
            scene->destroySceneNode(record->targetNode);
        if (record->cameraNode)
            scene->destroySceneNode(record->cameraNode);
    }
    record->camera = nullptr;
    record->targetNode = nullptr;
    record->cameraNode = nullptr;
}

MvOgreCameraManager::Placement MvOgreCameraManager::ReadPlacement(const MvOgreRenderCamera& record)
{
    Placement placement{Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO,
                        Ogre::Quaternion::IDENTITY};
    if (record.targetNode)
    {
        placement.targetPosition = record.targetNode->getPosition();
        placement.targetOrientation = record.targetNode->getOrientation();
    }
    if (record.cameraNode)
    {
        placement.position = record.cameraNode->getPosition();
        placement.orientation = record.cameraNode->getOrientation();
    }
    return placement;
}

void MvOgreCameraManager::WritePlacementBack(const MvOgreRenderCamera& record, MvCamera& camera)
{
    const Placement placement = ReadPlacement(record);
    camera.SetPosition(FromOgreVector3(placement.position));
    camera.SetOrientation(FromOgreQuaternion(placement.orientation));
    camera.SetTargetPosition(FromOgreVector3(placement.targetPosition));
    camera.SetTargetOrientation(FromOgreQuaternion(placement.targetOrientation));
}

void MvOgreCameraManager::SynchronizeCamera(const MvName& name, bool& failed)
{
    Ogre::SceneManager* scene = GetScene();
    if (!scene)
        return;
    MvCameraManager& cameras = MvCameraManager::Get();
    MvOgreRenderCamera* record = new MvOgreRenderCamera;
    try
    {
        Ogre::Entity* entity = GetEntity();
        MvCamera camera = cameras.FindCamera(name);
        const Ogre::AxisAlignedBox box = GetEntityWorldBoundingBox(entity);
        if (HasUnsetPlacement(camera) && entity && box.isFinite())
        {
            const Ogre::Vector3 half = box.getHalfSize();
            const float mean = (half.x + half.y + half.z) / 3.0f;
            camera.SetPosition(MvVec3(0.0f, 0.0f, 5.0f * mean));
            camera.SetOrientation(FromOgreQuaternion(Ogre::Quaternion::IDENTITY));
            camera.SetTargetPosition(FromOgreVector3(box.getCenter()));
            camera.SetTargetOrientation(FromOgreQuaternion(Ogre::Quaternion::IDENTITY));
            cameras.UpdateCamera(name, camera, nullptr);
        }
        const Placement placement{ToOgreVector3(camera.GetTargetPosition()),
                                  ToOgreQuaternion(camera.GetTargetOrientation()), ToOgreVector3(camera.GetPosition()),
                                  ToOgreQuaternion(camera.GetOrientation())};
        BuildRecord(*record, name, camera.GetNearClip(), camera.GetFarClip(), camera.GetFov(), placement);
        if (camera.IsAttachedToBone() &&
            !AttachCameraToBoneWithOffset(record, camera.GetBoneName(), entity,
                                          ToOgreQuaternion(camera.GetBoneOrientation()),
                                          ToOgreVector3(camera.GetBonePosition())))
        {
            failed = true;
            MvConsoleError("MvOgreCameraManager::OnCameraAdded(): camera attachment failed attaching camera \"%s\" to "
                           "bone \"%s\"!",
                           name.GetAsCstr(), camera.GetBoneName().GetAsCstr());
            camera.SetAttachedToBone(false);
            camera.SetBoneName(MvName());
            cameras.UpdateCamera(name, camera, nullptr);
        }
        if (camera.UsesFixedAspectRatio())
        {
            record->fixedAspectRatio = true;
            record->aspectRatio = camera.GetAspectWidth() / camera.GetAspectHeight();
        }
        m_records.PushBack(record);
    }
    catch (const Ogre::Exception& e)
    {
        ReportSynchronizeFailure(e);
        DestroyRecord(record);
        delete record;
    }
}

void MvOgreCameraManager::CreateAllRenderCameras(bool& failed)
{
    // Names first: framing a camera updates the list it is read from.
    std::vector<MvName> names;
    MvCameraManager& cameras = MvCameraManager::Get();
    for (uint32_t i = 0; i < cameras.GetNumCameras(); ++i)
        names.push_back(cameras.GetCamera(i)->GetName());
    for (const MvName& name : names)
        SynchronizeCamera(name, failed);
}

void MvOgreCameraManager::DestroyAllRenderCameras()
{
    MvOgreCameraViews* views = m_client ? m_client->GetCameraViews() : nullptr;
    // Off the list first: a view that looks cameras up meanwhile finds none
    // that is half destroyed.
    MvList<MvOgreRenderCamera*> records;
    records.Swap(m_records);
    for (MvOgreRenderCamera* record : records)
    {
        if (views && record->camera)
        {
            const MvName name(record->camera->getName().c_str());
            for (uint32_t i = 0; i < views->GetNumViews(); ++i)
                if (Shows(views->GetShownCamera(i), name))
                    views->ShowCamera(i, MvName(kMvDefaultCameraName), false);
        }
        DestroyRecord(record);
        delete record;
    }
}

void MvOgreCameraManager::AttachFromView(MvOgreRenderCamera& record, MvCamera& camera, const char* where)
{
    if (!camera.IsAttachedToBone())
        return;
    Ogre::Quaternion rotation;
    Ogre::Vector3 position;
    if (AttachCameraToBone(&record, camera.GetBoneName(), GetEntity(), rotation, position))
    {
        camera.SetBoneOrientation(FromOgreQuaternion(rotation));
        camera.SetBonePosition(FromOgreVector3(position));
        return;
    }
    MvConsoleError("MvOgreCameraManager::%s(): camera attachment failed attaching camera \"%s\" to bone \"%s\"!", where,
                   camera.GetName().GetAsCstr(), camera.GetBoneName().GetAsCstr());
    camera.SetAttachedToBone(false);
    camera.SetBoneName(MvName());
}

void MvOgreCameraManager::CreateFromView(const MvName& name, MvCameraViewport* sender, const Placement* placement,
                                         float nearClip, float farClip, const char* where)
{
    MvOgreCameraViews* views = m_client->GetCameraViews();
    const int32_t index = FindView(sender);
    MvCamera camera = MvCameraManager::Get().FindCamera(name);
    Placement from{ToOgreVector3(camera.GetTargetPosition()), ToOgreQuaternion(camera.GetTargetOrientation()),
                   ToOgreVector3(camera.GetPosition()), ToOgreQuaternion(camera.GetOrientation())};
    if (placement)
        from = *placement;
    MvOgreRenderCamera* record = new MvOgreRenderCamera;
    try
    {
        BuildRecord(*record, name, nearClip, farClip, camera.GetFov(), from);
        AttachFromView(*record, camera, where);
        WritePlacementBack(*record, camera);
        int32_t width = 0;
        int32_t height = 0;
        views->GetViewSize(static_cast<uint32_t>(index), width, height);
        camera.SetAspectWidth(static_cast<float>(width));
        camera.SetAspectHeight(static_cast<float>(height));
        if (camera.UsesFixedAspectRatio() && height > 0)
        {
            record->fixedAspectRatio = true;
            record->aspectRatio = static_cast<float>(width) / static_cast<float>(height);
        }
    }
    catch (const Ogre::Exception&)
    {
        DestroyRecord(record);
        delete record;
        throw;
    }
    m_records.PushBack(record);
    MvCameraManager::Get().UpdateCamera(name, camera, sender);
}

void MvOgreCameraManager::OnCameraAdded(const MvName& name, MvCameraViewport* sender, bool defer)
{
    if (!m_client)
        return;
    MvOgreCameraViews* views = m_client->GetCameraViews();
    if (!sender || !views)
    {
        if (!defer)
        {
            bool failed = false;
            SynchronizeCamera(name, failed);
        }
        return;
    }
    const int32_t index = FindView(sender);
    if (index < 0 || !GetScene())
        return;
    MvOgreRenderCamera* shown = views->GetShownCamera(static_cast<uint32_t>(index));
    if (!shown || !shown->camera)
        return;
    // The new camera starts where the user is looking from.
    const Placement placement = ReadPlacement(*shown);
    try
    {
        CreateFromView(name, sender, &placement, shown->camera->getNearClipDistance(),
                       shown->camera->getFarClipDistance(), "OnCameraAdded");
    }
    catch (const Ogre::Exception& e)
    {
        ReportSynchronizeFailure(e);
    }
}

void MvOgreCameraManager::OnCameraPreRemove(const MvName& name, MvCameraViewport*)
{
    MvOgreCameraViews* views = m_client ? m_client->GetCameraViews() : nullptr;
    if (!views)
        return;
    for (uint32_t i = 0; i < views->GetNumViews(); ++i)
        if (Shows(views->GetShownCamera(i), name))
            views->ShowCamera(i, MvName(kMvDefaultCameraName), true);
}

void MvOgreCameraManager::OnCameraPostRemove(const MvName& name, MvCameraViewport*)
{
    for (auto it = m_records.Begin(); it != m_records.End(); ++it)
    {
        if (!Shows(*it, name))
            continue;
        DestroyRecord(*it);
        delete *it;
        m_records.Erase(it);
        return;
    }
}

void MvOgreCameraManager::OnCameraChanged(const MvName&, MvCameraViewport*) {}

void MvOgreCameraManager::OnCameraPropertiesChanged(const MvName& oldName, const MvName& newName,
                                                    MvCameraViewport* sender)
{
    if (!m_client)
        return;
    MvOgreCameraViews* views = m_client->GetCameraViews();
    std::vector<uint32_t> showing;
    if (views)
        for (uint32_t i = 0; i < views->GetNumViews(); ++i)
            if (Shows(views->GetShownCamera(i), oldName))
            {
                showing.push_back(i);
                views->ShowCamera(i, MvName(kMvDefaultCameraName), true);
            }

    Placement placement{};
    bool hadRecord = false;
    for (auto it = m_records.Begin(); it != m_records.End(); ++it)
    {
        if (!Shows(*it, oldName))
            continue;
        placement = ReadPlacement(**it);
        hadRecord = true;
        DestroyRecord(*it);
        delete *it;
        m_records.Erase(it);
        break;
    }

    try
    {
        const MvCamera& edited = MvCameraManager::Get().FindCamera(newName);
        if (FindView(sender) >= 0 && GetScene())
            CreateFromView(newName, sender, hadRecord ? &placement : nullptr, edited.GetNearClip(),
                           edited.GetFarClip(), "OnCameraPropertiesChanged");
        else if (hadRecord)
        {
            // An edit from a script or another view: the camera stays
            // renderable under its new name, from its stored values.
            bool failed = false;
            SynchronizeCamera(newName, failed);
        }
    }
    catch (const Ogre::Exception& e)
    {
        ReportSynchronizeFailure(e);
    }

    if (oldName != newName)
    {
        MvWorkspaceManager& workspaces = MvWorkspaceManager::Get();
        for (uint32_t i = 0; i < workspaces.GetNumWorkspaces(); ++i)
        {
            MvWorkspace* workspace = workspaces.GetWorkspace(i);
            if (!workspace || workspace->GetCameraName() != oldName)
                continue;
            MvWorkspace copy = *workspace;
            copy.SetCameraName(newName);
            workspaces.ModifyWorkspace(copy.GetName(), copy);
        }
    }
    for (uint32_t index : showing)
        views->ShowCamera(index, newName, true);
}

void MvOgreCameraManager::BeginCameraEdit(MvOgreRenderCamera* record, MvCameraViewport*)
{
    if (!record || !record->camera)
        return;
    const MvCamera& camera = MvCameraManager::Get().FindCamera(MvName(record->camera->getName().c_str()));
    if (camera.IsAttachedToBone())
        DetachCameraFromBone(record, camera.GetBoneName(), GetEntity());
}

void MvOgreCameraManager::EndCameraEdit(MvOgreRenderCamera* record, MvCameraViewport* sender)
{
    if (!record || !record->camera)
        return;
    const MvName name(record->camera->getName().c_str());
    MvCamera camera = MvCameraManager::Get().FindCamera(name);
    AttachFromView(*record, camera, "EndCameraEdit");
    WritePlacementBack(*record, camera);
    MvCameraManager::Get().UpdateCamera(name, camera, sender);
}

bool MvOgreCameraManager::FindBone(MvOgreRenderCamera* record, const MvName& bone, Ogre::Entity* entity,
                                   BoneCheck check)
{
    if (!record || !record->camera || bone == MvName() || !entity)
        return false;
    const char* camera = record->camera->getName().c_str();
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    if (!skeleton)
    {
        if (check == BoneCheck::Attach)
            MvConsoleWarn("Attempting to attach a camera [%s] to a bone [%s] but the mesh [%s] does not contain a "
                          "skeleton.",
                          camera, bone.GetAsCstr(), MeshName(entity));
        else if (check == BoneCheck::AttachWithOffset)
            MvConsoleWarn("Attempting to attach a camera [%s] to a bone [%s] with offset but the mesh [%s] does not "
                          "contain a skeleton.",
                          camera, bone.GetAsCstr(), MeshName(entity));
        else
            MvConsoleWarn("Attempting to detach a camera [%s] from a bone [%s] but the mesh [%s] does not contain a "
                          "skeleton.",
                          camera, bone.GetAsCstr(), MeshName(entity));
        return false;
    }
    bool found = false;
    try
    {
        found = skeleton->hasBone(bone.GetAsCstr());
    }
    catch (const Ogre::Exception&)
    {
        found = false;
    }
    if (found)
        return true;
    if (check == BoneCheck::Attach)
        MvConsoleWarn("Attempting to attach a camera [%s] to a bone but the skeleton for the mesh [%s] does not "
                      "contain the specified bone [%s].",
                      camera, MeshName(entity), bone.GetAsCstr());
    else if (check == BoneCheck::AttachWithOffset)
        MvConsoleWarn("Attempting to attach a camera [%s] to a bone with offset but the skeleton for the mesh [%s] "
                      "does not contain the specified bone [%s].",
                      camera, MeshName(entity), bone.GetAsCstr());
    else
        MvConsoleWarn("Attempting to detach a camera [%s] from a bone but the skeleton for the mesh [%s] does not "
                      "contain the specified bone [%s].",
                      camera, MeshName(entity), bone.GetAsCstr());
    return false;
}

bool MvOgreCameraManager::AttachCameraToBone(MvOgreRenderCamera* record, const MvName& bone, Ogre::Entity* entity,
                                             Ogre::Quaternion& offsetRotation, Ogre::Vector3& offsetPosition)
{
    if (!FindBone(record, bone, entity, BoneCheck::Attach))
        return false;
    try
    {
        Ogre::Vector3 worldPosition = record->camera->getDerivedPosition();
        Ogre::Quaternion worldOrientation = record->camera->getDerivedOrientation();
        MvOgreCameraDetacher detacher(record);
        Ogre::Bone* target = entity->getSkeleton()->getBone(bone.GetAsCstr());
        // Into the entity's space (its node's whole transform, so that a
        // moved or scaled entity keeps the camera where it was), then
        // relative to the bone.
        if (Ogre::SceneNode* parent = entity->getParentSceneNode())
        {
            worldPosition = parent->convertWorldToLocalPosition(worldPosition);
            worldOrientation = parent->convertWorldToLocalOrientation(worldOrientation);
        }
        offsetRotation = target->_getDerivedOrientation().Inverse() * worldOrientation;
        Ogre::Affine3 boneTransform;
        boneTransform.makeInverseTransform(target->_getDerivedPosition(), target->_getDerivedScale(),
                                           target->_getDerivedOrientation());
        offsetPosition = boneTransform * worldPosition;
        entity->attachObjectToBone(bone.GetAsCstr(), record->camera, offsetRotation, offsetPosition);
        detacher.Commit();
        record->attachedToBone = true;
        return true;
    }
    catch (const Ogre::Exception& e)
    {
        MvOgreReportErrorWithBox("Ogre failed to attach camera to bone: %s", e);
        return false;
    }
}

bool MvOgreCameraManager::AttachCameraToBoneWithOffset(MvOgreRenderCamera* record, const MvName& bone,
                                                       Ogre::Entity* entity, const Ogre::Quaternion& offsetRotation,
                                                       const Ogre::Vector3& offsetPosition)
{
    if (!FindBone(record, bone, entity, BoneCheck::AttachWithOffset))
        return false;
    try
    {
        MvOgreCameraDetacher detacher(record);
        entity->attachObjectToBone(bone.GetAsCstr(), record->camera, offsetRotation, offsetPosition);
        detacher.Commit();
        record->attachedToBone = true;
        return true;
    }
    catch (const Ogre::Exception& e)
    {
        MvOgreReportErrorWithBox("Ogre failed to attach camera to bone: %s", e);
        return false;
    }
}

bool MvOgreCameraManager::DetachCameraFromBone(MvOgreRenderCamera* record, const MvName& bone, Ogre::Entity* entity)
{
    if (!FindBone(record, bone, entity, BoneCheck::Detach))
        return false;
    if (!record->targetNode || !record->cameraNode)
        return false;
    try
    {
        const Ogre::Vector3 worldPosition = record->camera->getDerivedPosition();
        const Ogre::Quaternion worldOrientation = record->camera->getDerivedOrientation();
        Ogre::Bone* source = entity->getSkeleton()->getBone(bone.GetAsCstr());
        Ogre::Vector3 bonePosition = source->_getDerivedPosition();
        Ogre::Quaternion boneOrientation = source->_getDerivedOrientation();
        entity->detachObjectFromBone(record->camera);
        if (Ogre::SceneNode* parent = entity->getParentSceneNode())
        {
            bonePosition = parent->convertLocalToWorldPosition(bonePosition);
            boneOrientation = parent->convertLocalToWorldOrientation(boneOrientation);
        }
        // The target node takes the bone's place; the camera node keeps the
        // camera where it was in the world.
        record->targetNode->setPosition(bonePosition);
        record->targetNode->setOrientation(boneOrientation);
        const Ogre::Vector3 localPosition = record->targetNode->convertWorldToLocalPosition(worldPosition);
        const Ogre::Quaternion localOrientation = record->targetNode->convertWorldToLocalOrientation(worldOrientation);
        record->cameraNode->attachObject(record->camera);
        record->cameraNode->setPosition(localPosition);
        record->cameraNode->setOrientation(localOrientation);
        return true;
    }
    catch (const Ogre::Exception& e)
    {
        MvOgreReportErrorWithBox("Ogre failed to detach camera from bone: %s", e);
        return false;
    }
}

MV_NAMESPACE_END
