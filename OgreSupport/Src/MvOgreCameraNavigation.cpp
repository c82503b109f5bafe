#include "OgreSupport/Inc/MvOgreCameraNavigation.h"

#include <OgreSceneNode.h>

MV_NAMESPACE_BEGIN

bool MvOgreCameraNavigation::StartsNavigation(bool altDown, bool controlDown, int32_t key, bool defaultRig)
{
    if (altDown && key == kMvOgreKeyControl)
        return true;
    if (controlDown && key == kMvOgreKeyAlt)
        return true;
    return key == kMvOgreKeyAlt && defaultRig;
}

bool MvOgreCameraNavigation::EndsNavigation(bool altDown, int32_t key, bool defaultRig)
{
    if (altDown && key == kMvOgreKeyControl && !defaultRig)
        return true;
    return key == kMvOgreKeyAlt;
}

MvOgreNavigationStep MvOgreCameraNavigation::StepFor(int32_t dx, int32_t dy, const MvOgreMouseButtons& held, float scale)
{
    MvOgreNavigationStep step;
    const float fx = static_cast<float>(dx);
    const float fy = static_cast<float>(dy);
    if (held.left) {
        step.orbit = true;
        step.yawDegrees = -0.3f * fx;
        step.pitchDegrees = -0.3f * fy;
    }
    if (held.middle) {
        step.pan = true;
        step.panOffset = Ogre::Vector3(-(fx / 120.0f) * scale, (fy / 100.0f) * scale, 0.0f);
    }
    if (held.right) {
        step.dolly = true;
        step.dollyOffset = Ogre::Vector3(0.0f, 0.0f, -(fy / 120.0f) * scale);
    }
    return step;
}

float MvOgreCameraNavigation::WheelStep(int32_t rotation, float scale)
{
    return rotation >= 0 ? scale / 10.0f : -scale / 10.0f;
}

void MvOgreCameraNavigation::Apply(const MvOgreNavigationStep& step, const MvOgreRenderCamera& rig)
{
    if (rig.targetNode) {
        if (step.orbit) {
            rig.targetNode->yaw(Ogre::Degree(step.yawDegrees), Ogre::Node::TS_WORLD);
            rig.targetNode->pitch(Ogre::Degree(step.pitchDegrees), Ogre::Node::TS_LOCAL);
        }
        if (step.pan)
            rig.targetNode->translate(step.panOffset, Ogre::Node::TS_LOCAL);
    }
    if (step.dolly && rig.cameraNode)
        rig.cameraNode->translate(step.dollyOffset, Ogre::Node::TS_LOCAL);
}

void MvOgreCameraNavigation::Reset(const MvOgreRenderCamera& rig, const Ogre::Vector3& centre, float scale)
{
    if (!rig.camera || !rig.cameraNode || !rig.targetNode)
        return;
    // The camera itself never moves off its node (the engine keeps no own
    // placement for attached cameras), so only the nodes are reset.
    rig.cameraNode->setPosition(Ogre::Vector3::ZERO);
    rig.cameraNode->setOrientation(Ogre::Quaternion::IDENTITY);
    rig.targetNode->setPosition(centre);
    rig.targetNode->setOrientation(Ogre::Quaternion::IDENTITY);
    rig.cameraNode->translate(Ogre::Vector3(0.0f, 0.0f, 5.0f * scale), Ogre::Node::TS_PARENT);
}

bool MvOgreCameraNavigation::Begin(bool transitionActive)
{
    if (transitionActive || m_navigating)
        return false;
    m_navigating = true;
    return true;
}

bool MvOgreCameraNavigation::End(bool transitionActive)
{
    if (transitionActive || !m_navigating)
        return false;
    m_navigating = false;
    return true;
}

void MvOgreCameraNavigation::Remember(int32_t x, int32_t y)
{
    m_lastX = x;
    m_lastY = y;
}

void MvOgreCameraNavigation::Motion(int32_t x, int32_t y, int32_t& dx, int32_t& dy)
{
    dx = x - m_lastX;
    dy = y - m_lastY;
    Remember(x, y);
}

MV_NAMESPACE_END
