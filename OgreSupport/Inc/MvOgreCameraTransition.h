#pragma once
// The animated move of a viewport's transition camera from the camera it
// showed to the one just selected: an engine animation of the transition
// rig's two nodes, plus the lens values blended by hand, advanced by a
// stopwatch on every tick of the viewport's timer.

#include <cstdint>
#include <string>

#include "OgreSupport/Inc/MvOgreRenderCamera.h"

namespace Ogre {
class Animation;
class AnimationState;
class SceneManager;
}

MV_NAMESPACE_BEGIN

class MvTickClock;

class MvOgreCameraTransition
{
public:
    static constexpr const char* kAnimationSuffix = "_CameraTransitionAnimation";

    // The stopwatch reads the clock given (the steady clock when none is).
    explicit MvOgreCameraTransition(const MvTickClock* clock = nullptr);
    ~MvOgreCameraTransition() { Clear(); }
    MvOgreCameraTransition(const MvOgreCameraTransition&) = delete;
    MvOgreCameraTransition& operator=(const MvOgreCameraTransition&) = delete;

    // Durations of 0 or less, and ones that are not finite, are 0: the
    // transition lands on its target at the first tick.
    static float ClampDuration(float seconds);

    // Starts moving the transition rig from one rig to the other over the
    // duration; a running transition is replaced and the new one starts
    // where the transition camera is now. The animation is named after the
    // window; width and height are the viewport's, in pixels.
    void Begin(const MvOgreRenderCamera& transition, const MvOgreRenderCamera& from, const MvOgreRenderCamera& to, float duration,
               const std::string& windowName, int32_t width, int32_t height, Ogre::SceneManager* scene);
    // One tick: true when the transition has finished, or none runs.
    bool Advance(const MvOgreRenderCamera& transition);
    // True when a transition was active; its engine objects go either way.
    bool End(Ogre::SceneManager* scene);
    // Forgets everything but the stopwatch, without touching the engine.
    void Clear();

    bool IsActive() const { return m_animation && m_state; }
    Ogre::Animation* GetAnimation() const { return m_animation; }
    Ogre::AnimationState* GetAnimationState() const { return m_state; }
    float GetInverseDuration() const { return m_inverseDuration; }
    // The last blend factor, 0 to 1.
    float GetProgress() const { return m_progress; }

private:
    void DestroyEngineObjects(Ogre::SceneManager* scene);

    const MvTickClock* m_clock;
    Ogre::Animation* m_animation = nullptr;
    Ogre::AnimationState* m_state = nullptr;
    float m_inverseDuration = 0.0f;
    float m_fovFrom = 0.0f;
    float m_fovTo = 0.0f;
    float m_nearFrom = 0.0f;
    float m_nearTo = 0.0f;
    float m_farFrom = 0.0f;
    float m_farTo = 0.0f;
    float m_aspectFrom = 0.0f;
    float m_aspectTo = 0.0f;
    int64_t m_stopwatchStart = 0;
    int32_t m_lastReading = 0;
    float m_progress = 0.0f;
};

MV_NAMESPACE_END
