#pragma once
// The animation states of one engine entity behind the state interfaces.
// The wrappers are made when the set is made or refreshed, never per frame.

#include <memory>
#include <vector>

#include "OgreSupport/Inc/MvOgreAnimationStateInterface.h"

MV_NAMESPACE_BEGIN

class MvOgreEngineAnimationState : public MvOgreAnimationStateInterface
{
public:
    explicit MvOgreEngineAnimationState(Ogre::AnimationState* state) : m_state(state) {}

    Ogre::AnimationState* GetEngineState() const { return m_state; }

    const char* GetAnimationName() const override;
    float GetLength() const override;
    float GetTimePosition() const override;
    void SetTimePosition(float seconds) override;
    void AddTime(float seconds) override;
    float GetWeight() const override;
    void SetWeight(float weight) override;
    bool GetEnabled() const override;
    void SetEnabled(bool enabled) override;
    bool GetLoop() const override;
    void SetLoop(bool loop) override;
    void CreateBlendMask(uint16_t boneCount, float weight) override;
    void DestroyBlendMask() override;
    bool HasBlendMask() const override;
    void SetBlendMaskEntry(uint16_t boneHandle, float weight) override;
    float GetBlendMaskEntry(uint16_t boneHandle) const override;

private:
    Ogre::AnimationState* m_state;
};

class MvOgreEntityAnimationStates : public MvOgreAnimationStateSetInterface
{
public:
    // The entity is not owned; null gives an empty set.
    explicit MvOgreEntityAnimationStates(Ogre::Entity* entity);

    Ogre::Entity* GetEntity() const { return m_entity; }

    MvOgreAnimationStateInterface* FindState(const char* name) override;
    Ogre::Animation* FindAnimation(const char* name) override;
    uint32_t GetNumStates() const override { return static_cast<uint32_t>(m_states.size()); }
    MvOgreAnimationStateInterface* GetState(uint32_t index) override { return m_states[index].get(); }
    // Also has the entity take in the animations added to its mesh and skeleton.
    void Refresh() override;

private:
    void Collect();

    Ogre::Entity* m_entity;
    std::vector<std::unique_ptr<MvOgreEngineAnimationState>> m_states;  // ascending by name
};

MV_NAMESPACE_END
