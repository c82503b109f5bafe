#pragma once
// Answers the engine's request for a bone's key frame on our bones track
// with the bone's evaluated transform, relative to the bone's rest state.
// Each listener reports at most one problem in its life.

#include <OgreAnimationTrack.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvOgreMovaraBoneController;

class MvOgreMovaraAnimationTrackListener : public Ogre::AnimationTrack::Listener
{
public:
    // Neither the controller nor the node is owned.
    MvOgreMovaraAnimationTrackListener(const MvOgreMovaraBoneController* controller, Ogre::Node* node);
    ~MvOgreMovaraAnimationTrackListener() override = default;

    // Fills kf and answers true; false (the engine then uses the track's own
    // key frame) when the track, node or key frame is not what it must be.
    bool getInterpolatedKeyFrame(const Ogre::AnimationTrack* t, const Ogre::TimeIndex& timeIndex,
                                 Ogre::KeyFrame* kf) override;

    bool HasReported() const { return m_reported; }

private:
    void Report(const char* format, const char* argument);

    const MvOgreMovaraBoneController* m_controller;
    Ogre::Node* m_node;
    bool m_reported = false;
};

MV_NAMESPACE_END
