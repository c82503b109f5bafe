#pragma once
// Mixes, per bone and per frame, the face graph's bone transforms with the
// render asset's own skeletal animations: the tree's scheduled entries over
// the preview animation over the rest animation. The skeleton blends
// cumulatively and every state has a per-bone mask: our bones animation
// takes the bone's face-graph weight w, the others 1 - w ("movara" mode) or
// 1 ("normal" mode).
//
// Per frame, in this order: BeginFrame; SetMovaraTransform and
// SetMovaraTransformWeight for each bone of the master bone list; Update;
// EndFrame. The engine applies the states when it next draws.

#include <cstdint>
#include <memory>

#include <OgrePrerequisites.h>

#include "OgreSupport/Inc/MvOgreAnimationStateInterface.h"
#include "OgreSupport/Inc/MvOgreOwned.h"
#include "OgreSupport/Inc/MvOgreSkeletalAnimationTree.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvTransform.h"
#include "session/MvRenderAssetAnimationInfo.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvOgreMovaraBoneController;

class MvOgreSkeletalAnimBlendManager
{
public:
    static const char* const kBonesAnimationName;
    static const char* const kRestAnimationName;
    enum BlendMode : int32_t
    {
        kBlendMovara = 0,
        kBlendNormal = 1
    };

    // Makes our bones animation on the entity's skeleton with one controller
    // per master-list bone the skeleton has (missingBones is set for any it
    // lacks) and a mask on every state. The states are the entity's own
    // unless given (tests give a fake, which must outlive the manager).
    MvOgreSkeletalAnimBlendManager(Ogre::Entity* entity, const MvArray<MvName>& boneNames, bool& missingBones,
                                   MvOgreAnimationStateSetInterface* states = nullptr);
    ~MvOgreSkeletalAnimBlendManager();
    MvOgreSkeletalAnimBlendManager(const MvOgreSkeletalAnimBlendManager&) = delete;

    // The names of the actor's master bone list in its order (none without an actor).
    static MvArray<MvName> MasterBoneNames(const MvActor* actor);
    MvOgreSkeletalAnimBlendManager& operator=(const MvOgreSkeletalAnimBlendManager&) = delete;

    // Preview animation. The setters answer true on success.
    void SetBlendMode(int32_t mode) { m_blendMode = mode; }
    int32_t GetBlendMode() const { return m_blendMode; }
    bool SetPreviewAnimation(const char* name);
    Ogre::Animation* GetPreviewAnimation() const { return m_previewAnimation; }
    MvOgreAnimationStateInterface* GetPreviewState() const { return m_previewState; }
    bool SetPreviewAnimationStart(float seconds);
    bool SetPreviewAnimationBlendIn(float seconds);
    bool SetPreviewAnimationBlendOut(float seconds);
    bool SetPreviewAnimationLoop(bool loop);
    float GetPreviewAnimationStart() const { return m_previewStart; }
    float GetPreviewAnimationBlendIn() const { return m_previewBlendIn; }
    float GetPreviewAnimationBlendOut() const { return m_previewBlendOut; }
    bool GetPreviewAnimationLoop() const { return m_previewLoop; }
    float GetPreviewAnimationLength() const;
    bool IsPreviewAnimationActive() const;
    float GetPreviewAnimationTime() const;

    // The skeletal animation tree. Each query empties the out array first.
    void GetSkeletalAnimationTreeAnims(MvArray<MvSkeletalAnimationEventDefinition>& out) const;
    void GetSkeletalAnimationTreeAnimsContainingTime(float t, MvArray<MvSkeletalAnimationEventDefinition>& out) const;
    void GetSkeletalAnimationTreeAnimsInTimeRange(float a, float b,
                                                  MvArray<MvSkeletalAnimationEventDefinition>& out) const;
    void ClearSkeletalAnimationTree();
    bool AddAnimToSkeletalAnimationTree(const MvSkeletalAnimationEventDefinition& definition);
    bool RemoveAnimFromSkeletalAnimationTree(const MvSkeletalAnimationEventDefinition& definition);
    // Adds every entry again, so that lengths of 0 follow a new frame rate.
    void RebuildSkeletalAnimationTree();
    const MvOgreSkeletalAnimationTree& GetTree() const { return m_tree; }

    // The asset's animations less our own, ascending by name.
    void GetAnimationInfo(MvArray<MvRenderAssetAnimationInfo>& out) const;

    void SetCurrentStudioTime(float seconds);
    float GetCurrentStudioTime() const { return m_currentTime; }

    // Per frame. Bone indexes are those of the master bone list; others, and
    // bones the skeleton lacks, are ignored.
    void BeginFrame();
    void SetMovaraTransform(uint32_t boneIndex, const MvTransform& transform);
    void SetMovaraTransformWeight(uint32_t boneIndex, float weight);
    void Update();
    void EndFrame();

    uint32_t GetNumControllers() const { return m_controllers.Length(); }
    // Null for a bone the skeleton lacks.
    const MvOgreMovaraBoneController* GetController(uint32_t boneIndex) const { return m_controllers[boneIndex]; }
    MvOgreAnimationStateInterface* GetBonesState() const { return m_bonesState; }
    MvOgreAnimationStateInterface* GetRestState() const { return m_restState; }
    uint16_t GetBoneCount() const { return m_boneCount; }

    // Stops the preview: disabled, not looping, weight 0; the settings reset
    // (the blend mode stays).
    void _disablePreviewAnimation();

private:
    bool HasPreview() const { return m_previewAnimation || m_previewState; }
    void Construct(const MvArray<MvName>& boneNames, bool& missingBones);
    float FrameLength() const;

    Ogre::Entity* m_entity;
    // Before the tree: its entries hold states of this set.
    std::unique_ptr<MvOgreAnimationStateSetInterface> m_ownStates;
    MvOgreAnimationStateSetInterface* m_states;
    MvOgreSkeletalAnimationTree m_tree;
    int32_t m_blendMode = kBlendMovara;
    Ogre::Animation* m_previewAnimation = nullptr;
    MvOgreAnimationStateInterface* m_previewState = nullptr;
    uint16_t m_boneCount = 0;
    float m_previewStart = 0.0f;
    float m_previewBlendIn = 0.0f;
    float m_previewBlendOut = 0.0f;
    bool m_previewLoop = false;
    float m_currentTime = 0.0f;
    Ogre::Animation* m_bonesAnimation = nullptr;
    MvOgreAnimationStateInterface* m_bonesState = nullptr;
    MvOgreAnimationStateInterface* m_restState = nullptr;
    MvArray<MvOgreMovaraBoneController*> m_controllers;
};

// Makes the entity's manager for the actor's master bone list (an earlier
// one goes first: the new one remakes the bones animation its controllers
// hold tracks of); true when the skeleton lacks a bone of the list.
bool MvMakeSkeletalAnimBlendManager(MvOgreOwned<MvOgreSkeletalAnimBlendManager>& manager, Ogre::Entity* entity,
                                    const MvActor* actor);
// The same after the master bone list changed, keeping the scheduled
// animations and the preview with its settings.
void MvRemakeSkeletalAnimBlendManager(MvOgreOwned<MvOgreSkeletalAnimBlendManager>& manager, Ogre::Entity* entity,
                                      const MvActor* actor);

MV_NAMESPACE_END
