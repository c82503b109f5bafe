/*
 * Gives one bone a node track in an Ogre animation and lets a listener fill its key frames from
 * this controller. The controller owns the listener, while the track belongs to the animation.
 */
#include "OgreSupport/Inc/MvOgreMovaraBoneController.h"

#include <OgreAnimation.h>
#include <OgreBone.h>

#include "OgreSupport/Inc/MvOgreMovaraAnimationTrackListener.h"
#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

MvOgreMovaraBoneController::MvOgreMovaraBoneController(Ogre::Animation* animation, uint16_t boneHandle,
                                                       Ogre::Bone* bone)
    : m_boneHandle(boneHandle)
{
    try
    {
        // Thrown into the handler below, so a null animation is logged like an Ogre error.
        if (!animation)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "no animation", "MvOgreMovaraBoneController");
        m_track = animation->createNodeTrack(boneHandle, bone);
        // The engine skips a track without key frames before asking the listener.
        m_track->createNodeKeyFrame(1.0f);
        m_listener = new MvOgreMovaraAnimationTrackListener(this, bone);
        m_track->setListener(m_listener);
    }
    catch (const Ogre::Exception& error)
    {
        MvConsoleError("An error occurred while constructing MvOgreMovaraBoneController: %s",
                       error.getDescription().c_str());
    }
}

MvOgreMovaraBoneController::~MvOgreMovaraBoneController()
{
    try
    {
        // The track must not keep a pointer to the listener deleted below. It is still used here,
        // so the controller has to go before its animation does.
        if (m_track)
            m_track->setListener(nullptr);
    }
    catch (const Ogre::Exception& error)
    {
        MvConsoleError("An error occurred while destructing MvOgreMovaraBoneController: %s",
                       error.getDescription().c_str());
    }
    delete m_listener;
}

MV_NAMESPACE_END
