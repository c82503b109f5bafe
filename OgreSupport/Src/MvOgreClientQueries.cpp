// The client's answers to the preview queries and frame rendering.
#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvOgreSkeletalAnimationTreeRequests.h"

MV_NAMESPACE_BEGIN

void MvOgreClient::OnGetSkeleton(MvSkeleton&, bool) {}
void MvOgreClient::OnGetMorphTargetStates(MvArray<MvMorphTargetState>&) {}
void MvOgreClient::OnGetRenderAssetAnimationInfo(MvArray<MvRenderAssetAnimationInfo>&) {}
void MvOgreClient::OnGetPreviewAnimationSettings(MvPreviewAnimationSettings&) {}
void MvOgreClient::OnSetPreviewAnimationSettings(const MvPreviewAnimationSettings&, bool& succeeded)
{
    succeeded = false;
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
void MvOgreClient::OnRenderFrameToFile(const MvRenderFrameRequest&, bool& succeeded) { succeeded = false; }
void MvOgreClient::OnSetPrimaryViewportWorkspaceSelection(const MvString&, bool& succeeded) { succeeded = false; }
void MvOgreClient::OnSetPrimaryViewportCameraSelection(const MvString&, bool& succeeded) { succeeded = false; }

MV_NAMESPACE_END
