#pragma once
// What the animation player needs of the audio player widget.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvPlaybackAudio
{
public:
    virtual ~MvPlaybackAudio() = default;
    virtual bool IsAudioPlaying() const = 0;
    // With exact false the widget takes the pitch from its own speed setting.
    virtual void PlayAudio(float start, float end, float pitch, bool exact, bool loop) = 0;
    virtual void StopAudio() = 0;
};

MV_NAMESPACE_END
