#pragma once
// One driven bone: its track in our bones animation, the listener that
// answers for that track, and the bone's evaluated transform of the frame.

#include <cstdint>

#include <OgrePrerequisites.h>

#include "runtime/core/MvTransform.h"

MV_NAMESPACE_BEGIN

class MvOgreMovaraAnimationTrackListener;

class MvOgreMovaraBoneController
{
public:
    // Creates the bone's track (one key frame at 1 s) in the animation and
    // its listener. Engine failures are printed; the controller is then as
    // far as built.
    MvOgreMovaraBoneController(Ogre::Animation* animation, uint16_t boneHandle, Ogre::Bone* bone);
    // Takes the listener off the track (the track stays in the animation).
    virtual ~MvOgreMovaraBoneController();
    MvOgreMovaraBoneController(const MvOgreMovaraBoneController&) = delete;
    MvOgreMovaraBoneController& operator=(const MvOgreMovaraBoneController&) = delete;

    // In the runtime's convention; read by the listener when the engine
    // applies the animation.
    const MvTransform& GetTransform() const { return m_transform; }
    void SetTransform(const MvTransform& transform) { m_transform = transform; }

    uint16_t GetBoneHandle() const { return m_boneHandle; }
    Ogre::NodeAnimationTrack* GetTrack() const { return m_track; }
    MvOgreMovaraAnimationTrackListener* GetListener() const { return m_listener; }

private:
    Ogre::NodeAnimationTrack* m_track = nullptr;
    MvOgreMovaraAnimationTrackListener* m_listener = nullptr;
    uint16_t m_boneHandle;
    MvTransform m_transform;
};

MV_NAMESPACE_END
