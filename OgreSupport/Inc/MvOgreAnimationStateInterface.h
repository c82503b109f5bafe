#pragma once
// What the skeletal animation tree and the blend manager use of the engine's
// animation states, so that they can run on the engine or on a fake: one
// state, and the states of one entity with the animations behind them.

#include <cstdint>

#include <OgrePrerequisites.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvOgreAnimationStateInterface
{
public:
    virtual ~MvOgreAnimationStateInterface() = default;

    virtual const char* GetAnimationName() const = 0;
    virtual float GetLength() const = 0;
    virtual float GetTimePosition() const = 0;
    virtual void SetTimePosition(float seconds) = 0;
    virtual void AddTime(float seconds) = 0;
    virtual float GetWeight() const = 0;
    virtual void SetWeight(float weight) = 0;
    virtual bool GetEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool GetLoop() const = 0;
    virtual void SetLoop(bool loop) = 0;

    // One entry per bone; entries past the mask, or without one, are
    // ignored on setting and read as 1.
    virtual void CreateBlendMask(uint16_t boneCount, float weight) = 0;
    virtual void DestroyBlendMask() = 0;
    virtual bool HasBlendMask() const = 0;
    virtual void SetBlendMaskEntry(uint16_t boneHandle, float weight) = 0;
    virtual float GetBlendMaskEntry(uint16_t boneHandle) const = 0;
};

class MvOgreAnimationStateSetInterface
{
public:
    virtual ~MvOgreAnimationStateSetInterface() = default;

    // The state of that animation, null for none.
    virtual MvOgreAnimationStateInterface* FindState(const char* name) = 0;
    // The skeleton's animation of that name, else the mesh's; null for none.
    virtual Ogre::Animation* FindAnimation(const char* name) = 0;
    // Every state, ascending by name.
    virtual uint32_t GetNumStates() const = 0;
    virtual MvOgreAnimationStateInterface* GetState(uint32_t index) = 0;
    // Takes in states of animations added since (states found before stay valid).
    virtual void Refresh() = 0;
};

MV_NAMESPACE_END
