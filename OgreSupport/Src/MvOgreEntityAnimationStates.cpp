/*
 * Wraps an entity's engine animation states and finds states and animations by name. Collect
 * builds the wrapper list in the order of the engine's name map, and FindState depends on that
 * order for its binary search. The wrappers point at states the engine owns, so Refresh is the
 * call to make after the entity's animations change; it updates the engine's set first and then
 * collects again.
 */
#include "OgreSupport/Inc/MvOgreEntityAnimationStates.h"

#include <algorithm>
#include <cstring>

#include <Ogre.h>

MV_NAMESPACE_BEGIN

const char* MvOgreEngineAnimationState::GetAnimationName() const { return m_state->getAnimationName().c_str(); }
float MvOgreEngineAnimationState::GetLength() const { return m_state->getLength(); }
float MvOgreEngineAnimationState::GetTimePosition() const { return m_state->getTimePosition(); }
void MvOgreEngineAnimationState::SetTimePosition(float seconds) { m_state->setTimePosition(seconds); }
void MvOgreEngineAnimationState::AddTime(float seconds) { m_state->addTime(seconds); }
float MvOgreEngineAnimationState::GetWeight() const { return m_state->getWeight(); }
void MvOgreEngineAnimationState::SetWeight(float weight) { m_state->setWeight(weight); }
bool MvOgreEngineAnimationState::GetEnabled() const { return m_state->getEnabled(); }
// The engine re-lists an enabled state on every call, allocating each time.
void MvOgreEngineAnimationState::SetEnabled(bool enabled)
{
    if (m_state->getEnabled() != enabled)
        m_state->setEnabled(enabled);
}
bool MvOgreEngineAnimationState::GetLoop() const { return m_state->getLoop(); }
void MvOgreEngineAnimationState::SetLoop(bool loop) { m_state->setLoop(loop); }

void MvOgreEngineAnimationState::CreateBlendMask(uint16_t boneCount, float weight)
{
    m_state->createBlendMask(boneCount, weight);
}

void MvOgreEngineAnimationState::DestroyBlendMask() { m_state->destroyBlendMask(); }
bool MvOgreEngineAnimationState::HasBlendMask() const { return m_state->hasBlendMask(); }

// The engine only asserts the mask and its size; a bad handle must not write
// past it.
void MvOgreEngineAnimationState::SetBlendMaskEntry(uint16_t boneHandle, float weight)
{
    const Ogre::AnimationState::BoneBlendMask* mask = m_state->getBlendMask();
    // The last valid handle is one below the size: a mask of 40 takes 0 to 39, and anything else
    // is ignored.
    if (mask && boneHandle < mask->size())
        m_state->setBlendMaskEntry(boneHandle, weight);
}

float MvOgreEngineAnimationState::GetBlendMaskEntry(uint16_t boneHandle) const
{
    const Ogre::AnimationState::BoneBlendMask* mask = m_state->getBlendMask();
    // With no mask, or a handle beyond it, a bone counts as fully weighted.
    return mask && boneHandle < mask->size() ? (*mask)[boneHandle] : 1.0f;
}

MvOgreEntityAnimationStates::MvOgreEntityAnimationStates(Ogre::Entity* entity) : m_entity(entity) { Collect(); }

void MvOgreEntityAnimationStates::Collect()
{
    Ogre::AnimationStateSet* set = m_entity ? m_entity->getAllAnimationStates() : nullptr;
    std::vector<std::unique_ptr<MvOgreEngineAnimationState>> states;
    if (set)
    {
        // The set is a map by name: the order is ascending already. States
        // the entity keeps keep their wrappers.
        for (const auto& named : set->getAnimationStates())
        {
            Ogre::AnimationState* state = named.second;
            // Matching goes by the state's address. The null test is needed because wrappers moved
            // out earlier in the loop leave empty pointers in m_states.
            auto kept = std::find_if(m_states.begin(), m_states.end(),
                                     [&](const auto& wrapper) { return wrapper && wrapper->GetEngineState() == state; });
            states.push_back(kept != m_states.end() ? std::move(*kept)
                                                    : std::make_unique<MvOgreEngineAnimationState>(state));
        }
    }
    // The old list dies with the local vector, and with it the wrappers of states that are gone;
    // pointers from FindState to those must be dropped, while kept ones stay valid.
    m_states.swap(states);
}

void MvOgreEntityAnimationStates::Refresh()
{
    if (m_entity)
        m_entity->refreshAvailableAnimationState();
    Collect();
}

MvOgreAnimationStateInterface* MvOgreEntityAnimationStates::FindState(const char* name)
{
    if (!name)
        return nullptr;
    // lower_bound gives the first name not below the key, so equality is tested afterwards: among
    // idle, run and walk, jump lands on run and yields null.
    auto found = std::lower_bound(m_states.begin(), m_states.end(), name, [](const auto& wrapper, const char* key) {
        return std::strcmp(wrapper->GetAnimationName(), key) < 0;
    });
    return found != m_states.end() && std::strcmp((*found)->GetAnimationName(), name) == 0 ? found->get() : nullptr;
}

Ogre::Animation* MvOgreEntityAnimationStates::FindAnimation(const char* name)
{
    if (!m_entity || !name)
        return nullptr;
    // The skeleton is asked first, so its animation wins over a mesh animation of the same name.
    // hasAnimation comes before getAnimation because the engine throws on an unknown name.
    if (Ogre::SkeletonInstance* skeleton = m_entity->getSkeleton(); skeleton && skeleton->hasAnimation(name))
        return skeleton->getAnimation(name);
    const Ogre::MeshPtr& mesh = m_entity->getMesh();
    if (mesh && mesh->hasAnimation(name))
        return mesh->getAnimation(name);
    return nullptr;
}

MV_NAMESPACE_END
