#pragma once
// The 3D view's answers to the session's skeletal-animation-tree requests
// (the animtree command, Python and the views send them): the session's
// records become the tree's definitions and back. Without a blend manager
// (no render asset) the tree is empty: it clears, lists nothing, and refuses
// additions and removals with the tree's own messages.

#include "OgreSupport/Inc/MvOgreSkeletalAnimBlendManager.h"
#include "runtime/animation/MvRange.h"
#include "session/MvPreviewRecords.h"

MV_NAMESPACE_BEGIN

MvSkeletalAnimationEventDefinition MvToSkeletalAnimationEvent(const MvAnimationTreeEntry& entry);
MvAnimationTreeEntry MvToAnimationTreeEntry(const MvSkeletalAnimationEventDefinition& definition);

bool MvAnswerRenderAssetHasSkeletalAnimationTree(const MvOgreSkeletalAnimBlendManager* manager);
void MvAnswerGetSkeletalAnimationTreeAnims(const MvOgreSkeletalAnimBlendManager* manager,
                                           MvArray<MvAnimationTreeEntry>& entries);
void MvAnswerGetSkeletalAnimationTreeAnimsContainingTime(const MvOgreSkeletalAnimBlendManager* manager, float time,
                                                         MvArray<MvAnimationTreeEntry>& entries);
void MvAnswerGetSkeletalAnimationTreeAnimsInTimeRange(const MvOgreSkeletalAnimBlendManager* manager,
                                                      const MvRange& range, MvArray<MvAnimationTreeEntry>& entries);
bool MvAnswerClearSkeletalAnimationTree(MvOgreSkeletalAnimBlendManager* manager);
bool MvAnswerAddAnimToSkeletalAnimationTree(MvOgreSkeletalAnimBlendManager* manager, const MvAnimationTreeEntry& entry);
bool MvAnswerRemoveAnimFromSkeletalAnimationTree(MvOgreSkeletalAnimBlendManager* manager,
                                                 const MvAnimationTreeEntry& entry);

MV_NAMESPACE_END
