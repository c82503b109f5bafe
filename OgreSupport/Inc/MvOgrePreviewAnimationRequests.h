#pragma once
// The 3D view's answers to the session's preview-animation requests (the
// previewanim command and the views send them), applied to the blend
// manager. Without a blend manager (no render asset) nothing applies.

#include "OgreSupport/Inc/MvOgreSkeletalAnimBlendManager.h"
#include "runtime/animation/MvPreviewAnimationSettings.h"

MV_NAMESPACE_BEGIN

// Applies the set fields in the order blend mode, animation, start,
// blend-in, blend-out, loop; when one fails, every previous value is put
// back and the answer is false. The studio time is set again after.
bool MvAnswerSetPreviewAnimationSettings(MvOgreSkeletalAnimBlendManager* manager,
                                         const MvPreviewAnimationSettings& settings);
// Blend mode and animation name always (empty without a preview), the
// start, blends, length and loop with a preview.
void MvAnswerGetPreviewAnimationSettings(const MvOgreSkeletalAnimBlendManager* manager,
                                         MvPreviewAnimationSettings& settings);
void MvAnswerGetRenderAssetAnimationInfo(const MvOgreSkeletalAnimBlendManager* manager,
                                         MvArray<MvRenderAssetAnimationInfo>& info);

MV_NAMESPACE_END
