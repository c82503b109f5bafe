// The client's answers to the preview queries and frame rendering.
#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvOgrePreviewAnimationRequests.h"
#include "OgreSupport/Inc/MvOgreSkeletalAnimationTreeRequests.h"

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreFrameRenderer.h"
#include "OgreSupport/Inc/MvOgreMorphTargetStates.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainer.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainerInterface.h"
#include "OgreSupport/Inc/MvOgreSkeletonCopy.h"

MV_NAMESPACE_BEGIN

void MvOgreClient::OnGetSkeleton(MvSkeleton& skeleton, bool forceBindPose)
{
    // Before any asset has loaded m_entity can be null; the caller's skeleton is then left as it
    // was passed in.
    if (m_entity)
        MvCopySkeleton(m_entity->getSkeleton(), skeleton, forceBindPose);
}

void MvOgreClient::OnGetMorphTargetStates(MvArray<MvMorphTargetState>& states)
{
    // Unlike OnGetSkeleton, this hands m_entity on without testing it, so the helper also gets the
    // call when there is no entity.
    MvCollectMorphTargetStates(m_entity, states);
}

void MvOgreClient::OnGetRenderAssetAnimationInfo(MvArray<MvRenderAssetAnimationInfo>& info)
{
    // As in the tree queries below, the manager is lent as a raw pointer and the client keeps
    // ownership. LoadRenderAsset fills m_blendManager once it has an entity with a mesh.
    MvAnswerGetRenderAssetAnimationInfo(m_blendManager.get(), info);
}
void MvOgreClient::OnGetPreviewAnimationSettings(MvPreviewAnimationSettings& settings)
{
    MvAnswerGetPreviewAnimationSettings(m_blendManager.get(), settings);
}
void MvOgreClient::OnSetPreviewAnimationSettings(const MvPreviewAnimationSettings& settings, bool& succeeded)
{
    // The helper's return value becomes the caller's flag; the other handlers that change
    // something report their result in the same way.
    succeeded = MvAnswerSetPreviewAnimationSettings(m_blendManager.get(), settings);
}
void MvOgreClient::OnGetSkeletalAnimationTreeAnims(MvArray<MvAnimationTreeEntry>& entries)
{
    MvAnswerGetSkeletalAnimationTreeAnims(m_blendManager.get(), entries);
}
void MvOgreClient::OnGetSkeletalAnimationTreeAnimsContainingTime(float time, MvArray<MvAnimationTreeEntry>& entries)
{
    MvAnswerGetSkeletalAnimationTreeAnimsContainingTime(m_blendManager.get(), time, entries);
}
void MvOgreClient::OnGetSkeletalAnimationTreeAnimsInTimeRange(MvRange range, MvArray<MvAnimationTreeEntry>& entries)
{
    MvAnswerGetSkeletalAnimationTreeAnimsInTimeRange(m_blendManager.get(), range, entries);
}
void MvOgreClient::OnClearSkeletalAnimationTree(bool& succeeded)
{
    succeeded = MvAnswerClearSkeletalAnimationTree(m_blendManager.get());
}
void MvOgreClient::OnAddAnimToSkeletalAnimationTree(const MvAnimationTreeEntry& entry, bool& succeeded)
{
    succeeded = MvAnswerAddAnimToSkeletalAnimationTree(m_blendManager.get(), entry);
}
void MvOgreClient::OnRemoveAnimFromSkeletalAnimationTree(const MvAnimationTreeEntry& entry, bool& succeeded)
{
    succeeded = MvAnswerRemoveAnimFromSkeletalAnimationTree(m_blendManager.get(), entry);
}

bool MvOgreClient::RenderFrameToFile(const MvRenderFrameRequest& request)
{
    // A bundle of borrowed pointers and plain values, filled afresh for each request, so a frame
    // uses the camera manager, bounds and background of this moment.
    MvOgreFrameSource source;
    source.root = MvOgreRenderEngine::GetRoot();
    source.scene = m_sceneManager;
    source.cameras = m_cameraManager.get();
    // LoadRenderAsset sets the centre and size from the entity's world bounds, so they describe
    // the pose at load and do not follow later animation.
    source.assetCentre = Ogre::Vector3(m_assetCentre[0], m_assetCentre[1], m_assetCentre[2]);
    source.assetSize = m_assetSize;
    source.hasSceneBackground = HasSceneBackgroundColour();
    source.sceneBackground = GetSceneBackgroundColour();
    return MvRenderFrameToFile(source, request);
}

void MvOgreClient::OnRenderFrameToFile(const MvRenderFrameRequest& request, bool& succeeded)
{
    succeeded = RenderFrameToFile(request);
}

namespace {

// The first viewport container marked primary, or null.
MvOgreRenderWindowContainer* PrimaryViewport(MvOgreRenderWindowContainerInterface* containers)
{
    // The container is optional: the client can run without viewports, and the two selection
    // handlers below then report failure.
    if (!containers)
        return nullptr;
    for (uint32_t i = 0; i < containers->GetNumViewports(); ++i)
    {
        MvOgreRenderWindowContainer* container = containers->GetViewport(i);
        // Empty slots are skipped, and the search stops at the first primary, so a second one
        // marked primary would not be reached.
        if (container && container->IsPrimary())
            return container;
    }
    return nullptr;
}

}  // namespace

void MvOgreClient::OnSetPrimaryViewportWorkspaceSelection(const MvString& workspaceName, bool& succeeded)
{
    // Set first, so that a missing primary viewport reads as a failure and not as whatever the
    // caller's flag held.
    succeeded = false;
    if (MvOgreRenderWindowContainer* primary = PrimaryViewport(m_viewportContainer.get()))
        succeeded = primary->SelectWorkspaceChoice(MvName(workspaceName));
}

void MvOgreClient::OnSetPrimaryViewportCameraSelection(const MvString& cameraName, bool& succeeded)
{
    succeeded = false;
    // SelectCameraChoice needs somewhere to write a name; this handler passes on only the success
    // flag and drops the name.
    MvName applied;
    if (MvOgreRenderWindowContainer* primary = PrimaryViewport(m_viewportContainer.get()))
        succeeded = primary->SelectCameraChoice(MvName(cameraName), applied);
}

MV_NAMESPACE_END
