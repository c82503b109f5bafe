/*
 * Animates a transition rig from one camera's pose and lens to another's over a given time. Begin
 * builds an Ogre animation with one track for the target node and one for the camera node, and
 * records the lens values at both ends. Advance then moves the animation by the clock time since
 * the last call and interpolates the lens, and End destroys the engine objects. Begin and End must
 * be given the same scene, because the animation and its state belong to it.
 */
#include "OgreSupport/Inc/MvOgreCameraTransition.h"

#include <algorithm>
#include <cmath>

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreAnimationTrack.h>
#include <OgreCamera.h>
#include <OgreKeyFrame.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "runtime/core/MvNumeric.h"
#include "session/MvTickClock.h"

MV_NAMESPACE_BEGIN

namespace {

float AspectOf(const MvOgreRenderCamera& rig, int32_t width, int32_t height)
{
    if (rig.fixedAspectRatio)
        return rig.aspectRatio;
    // Sizes below 1 count as 1, so an unsized window cannot divide by zero: 800 by 600 gives
    // 1.333, 0 by 0 gives 1.
    return static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
}

void AddTargetKey(Ogre::NodeAnimationTrack* track, float time, const Ogre::SceneNode* node)
{
    // The target key holds the world pose, whatever the node's parent; AddCameraKey stores the
    // position relative to the camera node's parent.
    Ogre::TransformKeyFrame* key = track->createNodeKeyFrame(time);
    key->setTranslate(node->_getDerivedPosition());
    Ogre::Quaternion orientation = node->_getDerivedOrientation();
    orientation.normalise();
    key->setRotation(orientation);
}

void AddCameraKey(Ogre::NodeAnimationTrack* track, float time, const Ogre::SceneNode* node)
{
    track->createNodeKeyFrame(time)->setTranslate(node->getPosition());
}

}  // namespace

MvOgreCameraTransition::MvOgreCameraTransition(const MvTickClock* clock) : m_clock(clock ? clock : &MvTickClock::Steady())
{
    Clear();
}

float MvOgreCameraTransition::ClampDuration(float seconds)
{
    // NaN, infinite, zero and negative lengths all become 0, which Begin treats as a jump to the
    // end pose.
    if (!std::isfinite(seconds) || seconds <= 0.0f)
        return 0.0f;
    return seconds;
}

void MvOgreCameraTransition::Clear()
{
    // Forgets the pointers without destroying what they point to, so End calls
    // DestroyEngineObjects first.
    m_animation = nullptr;
    m_state = nullptr;
    m_inverseDuration = 0.0f;
    m_fovFrom = m_fovTo = 0.0f;
    m_nearFrom = m_nearTo = 0.0f;
    m_farFrom = m_farTo = 0.0f;
    m_aspectFrom = m_aspectTo = 0.0f;
    m_lastReading = 0;
    m_progress = 0.0f;
}

void MvOgreCameraTransition::DestroyEngineObjects(Ogre::SceneManager* scene)
{
    if (!scene)
        return;
    // Destroying an animation also removes the scene's state of that name, so the state goes
    // first, while m_state is still valid.
    if (m_state)
        scene->destroyAnimationState(m_state->getAnimationName());
    if (m_animation)
        scene->destroyAnimation(m_animation->getName());
    m_state = nullptr;
    m_animation = nullptr;
}

void MvOgreCameraTransition::Begin(const MvOgreRenderCamera& transition, const MvOgreRenderCamera& requestedFrom,
                                   const MvOgreRenderCamera& to, float duration, const std::string& windowName, int32_t width,
                                   int32_t height, Ogre::SceneManager* scene)
{
    if (!scene || !transition.camera || !transition.targetNode || !transition.cameraNode)
        return;
    // A switch during a transition goes on from where the camera is now.
    const bool running = IsActive();
    // For the same window the new animation has the same name, and Ogre throws on a duplicate, so
    // the old one must go first. The nodes keep their pose, which the keys below read.
    DestroyEngineObjects(scene);
    const MvOgreRenderCamera& from = running ? transition : requestedFrom;
    if (!from.camera || !from.targetNode || !from.cameraNode || !to.camera || !to.targetNode || !to.cameraNode)
        return;

    duration = ClampDuration(duration);
    // A running transition's aspect may be part way between two cameras, so it is read back from
    // the camera rather than computed.
    const float fromAspect = running ? transition.camera->getAspectRatio() : AspectOf(from, width, height);
    const float fromFov = from.camera->getFOVy().valueDegrees();
    const float fromNear = from.camera->getNearClipDistance();
    const float fromFar = from.camera->getFarClipDistance();
    transition.camera->setFOVy(Ogre::Degree(fromFov));
    transition.camera->setNearClipDistance(fromNear);
    transition.camera->setFarClipDistance(fromFar);
    transition.camera->setAspectRatio(fromAspect);

    m_inverseDuration = duration > 0.0f ? 1.0f / duration : 0.0f;
    m_fovFrom = fromFov;
    m_fovTo = to.camera->getFOVy().valueDegrees();
    m_nearFrom = fromNear;
    m_nearTo = to.camera->getNearClipDistance();
    m_farFrom = fromFar;
    m_farTo = to.camera->getFarClipDistance();
    m_aspectFrom = fromAspect;
    m_aspectTo = AspectOf(to, width, height);

    Ogre::Animation* animation = scene->createAnimation(windowName + kAnimationSuffix, duration);
    animation->setInterpolationMode(Ogre::Animation::IM_LINEAR);
    animation->setRotationInterpolationMode(Ogre::Animation::RIM_SPHERICAL);
    Ogre::NodeAnimationTrack* target = animation->createNodeTrack(0, transition.targetNode);
    target->setUseShortestRotationPath(true);
    Ogre::NodeAnimationTrack* camera = animation->createNodeTrack(1, transition.cameraNode);
    camera->setUseShortestRotationPath(true);
    // Without a length the one key is the target: two keys at one time
    // would interpolate over nothing.
    if (duration > 0.0f) {
        AddTargetKey(target, 0.0f, from.targetNode);
        AddCameraKey(camera, 0.0f, from.cameraNode);
    }
    AddTargetKey(target, duration, to.targetNode);
    AddCameraKey(camera, duration, to.cameraNode);
    // The keys are absolute: the nodes animate from the identity.
    for (Ogre::SceneNode* node : {transition.targetNode, transition.cameraNode}) {
        // The reset comes after the keys are made: in a running transition "from" is the
        // transition rig itself, and its pose would be lost.
        node->setPosition(Ogre::Vector3::ZERO);
        node->setOrientation(Ogre::Quaternion::IDENTITY);
        node->setInitialState();
    }
    animation->apply(0.0f);

    m_animation = animation;
    m_state = scene->createAnimationState(animation->getName());
    m_state->setEnabled(true);
    // Without looping the time stops at the length, and hasEnded can become true.
    m_state->setLoop(false);
    m_state->setTimePosition(0.0f);
    m_stopwatchStart = m_clock->NowMilliseconds();
    m_lastReading = 0;
    m_progress = 0.0f;
}

bool MvOgreCameraTransition::Advance(const MvOgreRenderCamera& transition)
{
    if (!IsActive())
        return true;
    const auto reading = static_cast<int32_t>(m_clock->NowMilliseconds() - m_stopwatchStart);
    const float elapsed = static_cast<float>(reading - m_lastReading) / 1000.0f;
    m_lastReading = reading;
    m_state->addTime(elapsed);
    const bool ended = m_state->hasEnded();
    // With a length of 2 seconds the inverse is 0.5, so at 0.5 seconds t is 0.25 and a view angle
    // going from 40 to 60 degrees stands at 45. With no length the inverse is 0, and the ended
    // case supplies the 1.
    const float t = ended ? 1.0f : std::clamp(m_state->getTimePosition() * m_inverseDuration, 0.0f, 1.0f);
    m_progress = t;
    // The pose follows at once, not only when the next frame applies the
    // scene's animations.
    if (transition.targetNode && transition.cameraNode) {
        // Applying an animation adds to a node's current transform, so without the reset each step
        // would pile onto the last.
        transition.targetNode->resetToInitialState();
        transition.cameraNode->resetToInitialState();
        m_animation->apply(m_state->getTimePosition());
    }
    if (transition.camera) {
        transition.camera->setFOVy(Ogre::Degree(MvLerp(m_fovFrom, m_fovTo, t)));
        transition.camera->setNearClipDistance(MvLerp(m_nearFrom, m_nearTo, t));
        transition.camera->setFarClipDistance(MvLerp(m_farFrom, m_farTo, t));
        transition.camera->setAspectRatio(MvLerp(m_aspectFrom, m_aspectTo, t));
    }
    return ended;
}

bool MvOgreCameraTransition::End(Ogre::SceneManager* scene)
{
    const bool active = IsActive();
    DestroyEngineObjects(scene);
    Clear();
    return active;
}

MV_NAMESPACE_END
