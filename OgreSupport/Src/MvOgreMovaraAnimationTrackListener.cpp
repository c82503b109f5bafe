/*
 * Supplies a bone's key frame from a controller's transform where Ogre would otherwise interpolate
 * the track. Ogre applies node key frames on top of the bone's initial pose, so
 * getInterpolatedKeyFrame converts the transform to be relative to that pose. Returning false
 * leaves the key frame to Ogre's own interpolation. Errors are logged once per listener through
 * m_reported, because the call can come in every frame.
 */
#include "OgreSupport/Inc/MvOgreMovaraAnimationTrackListener.h"

#include <OgreBone.h>
#include <OgreKeyFrame.h>

#include "OgreSupport/Inc/MvOgreMovaraBoneController.h"
#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

namespace {

const char* const kPrefix = "MvOgreMovaraAnimationTrackListener::getInterpolatedKeyFrame(): ";

// The runtime's quaternions turn the other way round: w changes sign.
Ogre::Quaternion EngineRotation(const MvQuat& q) { return Ogre::Quaternion(-q.w, q.x, q.y, q.z); }
Ogre::Vector3 EngineVector(const MvVec3& v) { return Ogre::Vector3(v.x, v.y, v.z); }

// An initial scale of 0 would divide by zero; with 1 the controller's scale passes through
// unchanged.
float ScaleDivisor(float initial) { return initial == 0.0f ? 1.0f : initial; }

}  // namespace

MvOgreMovaraAnimationTrackListener::MvOgreMovaraAnimationTrackListener(const MvOgreMovaraBoneController* controller,
                                                                       Ogre::Node* node)
    : m_controller(controller), m_node(node)
{
}

// The combined text is used as a format, so it may hold at most one %s, which takes argument;
// kPrefix must stay free of percent signs.
void MvOgreMovaraAnimationTrackListener::Report(const char* format, const char* argument)
{
    if (m_reported)
        return;
    m_reported = true;
    MvString text(kPrefix);
    text += format;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    MvConsoleError(text.GetData(), argument);
#pragma GCC diagnostic pop
}

bool MvOgreMovaraAnimationTrackListener::getInterpolatedKeyFrame(const Ogre::AnimationTrack* t,
                                                                 const Ogre::TimeIndex&, Ogre::KeyFrame* kf)
{
    try
    {
        if (!dynamic_cast<const Ogre::NodeAnimationTrack*>(t))
        {
            Report("t is not a NodeAnimationTrack!", "");
            return false;
        }
        if (!m_node)
        {
            Report("_node is NULL!", "");
            return false;
        }
        const Ogre::Bone* bone = dynamic_cast<const Ogre::Bone*>(m_node);
        if (!bone)
        {
            Report("_node \"%s\" is not a bone!", m_node->getName().c_str());
            return false;
        }
        Ogre::TransformKeyFrame* frame = dynamic_cast<Ogre::TransformKeyFrame*>(kf);
        if (!frame)
        {
            Report("kf is not a TransformKeyFrame for bone \"%s\"!", bone->getName().c_str());
            return false;
        }
        if (!m_controller)
            return false;
        const MvTransform& transform = m_controller->GetTransform();
        // Ogre adds the initial position back: a controller position of 5 over an initial 3 is
        // stored as 2.
        frame->setTranslate(EngineVector(transform.position) - bone->getInitialPosition());
        // The inverse stands on the left because Ogre multiplies the key frame's rotation onto the
        // initial orientation from the right, and the two initial terms then cancel.
        frame->setRotation(bone->getInitialOrientation().Inverse() * EngineRotation(transform.rotation));
        const Ogre::Vector3& initialScale = bone->getInitialScale();
        const Ogre::Vector3 scale = EngineVector(transform.scale);
        // Scale is a factor on the initial one: 3 over an initial 2 gives 1.5.
        frame->setScale(Ogre::Vector3(scale.x / ScaleDivisor(initialScale.x), scale.y / ScaleDivisor(initialScale.y),
                                      scale.z / ScaleDivisor(initialScale.z)));
        return true;
    }
    catch (const Ogre::Exception& error)
    {
        if (!m_reported)
        {
            m_reported = true;
            MvConsoleError("An error occurred in MvOgreMovaraAnimationTrackListener::getInterpolatedKeyFrame(): %s",
                           error.getDescription().c_str());
        }
        return false;
    }
}

MV_NAMESPACE_END
