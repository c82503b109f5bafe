// The client's answers to the preview queries and frame rendering.
#include "OgreSupport/Inc/MvOgreClient.h"

MV_NAMESPACE_BEGIN

void MvOgreClient::OnGetSkeleton(MvSkeleton&, bool) {}
void MvOgreClient::OnGetMorphTargetStates(MvArray<MvMorphTargetState>&) {}
void MvOgreClient::OnGetRenderAssetAnimationInfo(MvArray<MvRenderAssetAnimationInfo>&) {}
void MvOgreClient::OnGetPreviewAnimationSettings(MvPreviewAnimationSettings&) {}
void MvOgreClient::OnSetPreviewAnimationSettings(const MvPreviewAnimationSettings&, bool& succeeded)
{
    succeeded = false;
}
void MvOgreClient::OnGetSkeletalAnimationTreeAnims(MvArray<MvAnimationTreeEntry>&) {}
void MvOgreClient::OnGetSkeletalAnimationTreeAnimsContainingTime(float, MvArray<MvAnimationTreeEntry>&) {}
void MvOgreClient::OnGetSkeletalAnimationTreeAnimsInTimeRange(MvRange, MvArray<MvAnimationTreeEntry>&) {}
void MvOgreClient::OnClearSkeletalAnimationTree(bool& succeeded) { succeeded = false; }
void MvOgreClient::OnAddAnimToSkeletalAnimationTree(const MvAnimationTreeEntry&, bool& succeeded) { succeeded = false; }
void MvOgreClient::OnRemoveAnimFromSkeletalAnimationTree(const MvAnimationTreeEntry&, bool& succeeded)
{
    succeeded = false;
}
void MvOgreClient::OnRenderFrameToFile(const MvRenderFrameRequest&, bool& succeeded) { succeeded = false; }
void MvOgreClient::OnSetPrimaryViewportWorkspaceSelection(const MvString&, bool& succeeded) { succeeded = false; }
void MvOgreClient::OnSetPrimaryViewportCameraSelection(const MvString&, bool& succeeded) { succeeded = false; }

MV_NAMESPACE_END
