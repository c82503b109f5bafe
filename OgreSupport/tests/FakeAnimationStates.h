/*
 * Stands in for the engine's animation states wherever code takes the state interfaces. A test
 * fills the set with Add(), hands it to the code under test and then reads the public fields to
 * see what was done. The set owns states and animations through unique_ptr, so the references and
 * raw pointers it gives out stay valid while its vectors grow. Setting failLoop or failLength
 * makes the matching call throw an Ogre exception.
 */
#pragma once
// Test helper: animation states without an engine. A state keeps what it is
// told (mask entries too) and can be told to fail like the engine; the set
// keeps its states ascending by name with a real animation object behind
// each unless told otherwise.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <OgreAnimation.h>
#include <OgreException.h>

#include "OgreSupport/Inc/MvOgreAnimationStateInterface.h"

namespace MvTesting {

using namespace KelbruEnt::Mien;

// Time is kept as given, with no wrapping or clamping to the length, even when loop is on: a state
// of length 1 advanced by 1.5 reads 1.5.
class FakeAnimationState : public MvOgreAnimationStateInterface
{
public:
    FakeAnimationState(std::string name_, float length_) : name(std::move(name_)), length(length_) {}

    const char* GetAnimationName() const override { return name.c_str(); }
    float GetLength() const override
    {
        if (failLength)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "length refused", "FakeAnimationState");
        return length;
    }
    float GetTimePosition() const override { return time; }
    void SetTimePosition(float seconds) override { time = seconds; }
    // Keeps a separate sum of the steps, so a test can tell advancing from jumping:
    // SetTimePosition(2) followed by AddTime(0.5) gives time 2.5 but added 0.5.
    void AddTime(float seconds) override
    {
        added += seconds;
        time += seconds;
    }
    float GetWeight() const override { return weight; }
    void SetWeight(float w) override { weight = w; }
    bool GetEnabled() const override { return enabled; }
    void SetEnabled(bool on) override { enabled = on; }
    bool GetLoop() const override { return loop; }
    void SetLoop(bool on) override
    {
        // The throw comes before the assignment, so a refused call leaves the old loop value.
        if (failLoop)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "loop refused", "FakeAnimationState");
        loop = on;
    }
    // Replaces an earlier mask as a whole. The separate flag lets a mask for 0 bones still count
    // as a mask.
    void CreateBlendMask(uint16_t boneCount, float w) override { mask.assign(boneCount, w); hasMask = true; }
    void DestroyBlendMask() override
    {
        mask.clear();
        hasMask = false;
    }
    bool HasBlendMask() const override { return hasMask; }
    // A bone outside the mask is ignored here and reads as 1.0 below, so without a mask each bone
    // has full weight.
    void SetBlendMaskEntry(uint16_t bone, float w) override
    {
        if (bone < mask.size())
            mask[bone] = w;
    }
    float GetBlendMaskEntry(uint16_t bone) const override { return bone < mask.size() ? mask[bone] : 1.0f; }

    std::string name;
    float length;
    float time = 0.0f;
    float added = 0.0f;
    float weight = 1.0f;
    bool enabled = false;
    bool loop = true;
    bool hasMask = false;
    bool failLoop = false;
    bool failLength = false;
    std::vector<float> mask;
};

class FakeAnimationStateSet : public MvOgreAnimationStateSetInterface
{
public:
    // The insertion point keeps the names ascending. For a repeated name the newer state lands in
    // front and is the one FindState() returns, while FindAnimation() returns the older animation.
    FakeAnimationState& Add(const std::string& name, float length, bool withAnimation = true)
    {
        auto state = std::make_unique<FakeAnimationState>(name, length);
        FakeAnimationState& added = *state;
        auto at = std::lower_bound(states.begin(), states.end(), name,
                                   [](const auto& s, const std::string& key) { return s->name < key; });
        states.insert(at, std::move(state));
        if (withAnimation)
            animations.push_back(std::make_unique<Ogre::Animation>(name, length));
        return added;
    }
    // The name must have been added before, since the lookup result is dereferenced unchecked.
    FakeAnimationState& State(const std::string& name)
    {
        return *static_cast<FakeAnimationState*>(FindState(name.c_str()));
    }

    MvOgreAnimationStateInterface* FindState(const char* name) override
    {
        for (auto& state : states)
            if (state->name == name)
                return state.get();
        return nullptr;
    }
    Ogre::Animation* FindAnimation(const char* name) override
    {
        for (auto& animation : animations)
            if (animation->getName() == name)
                return animation.get();
        return nullptr;
    }
    uint32_t GetNumStates() const override { return static_cast<uint32_t>(states.size()); }
    // The index must be below GetNumStates().
    MvOgreAnimationStateInterface* GetState(uint32_t index) override { return states[index].get(); }
    void Refresh() override { ++refreshes; }

    std::vector<std::unique_ptr<FakeAnimationState>> states;
    std::vector<std::unique_ptr<Ogre::Animation>> animations;
    int refreshes = 0;
};

}  // namespace MvTesting
