#pragma once
// Plays a stretch of an audio object's 16-bit samples from one sound buffer
// that holds exactly the chosen play range, and reports the play position in
// seconds of the audio. Used from the GUI thread only.

#include <cstdint>

#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

class MvAudio;

class MvAudioPlayer : public MvUseAllocator
{
public:
    virtual ~MvAudioPlayer() = default;

    // Opens the sound output; window is the owner's opaque handle.
    virtual void Initialize(void* window) = 0;
    virtual MvAudio* GetSource() = 0;
    // Not owned; may be null. Buffers all of the audio.
    virtual void SetSource(MvAudio* audio) = 0;
    virtual void GetPlayRange(float& start, float& end) = 0;
    // Seconds; swapped when start > end; start == end plays from start to the end.
    virtual void SetPlayRange(float start, float end) = 0;
    virtual float GetVolume() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float GetPitch() = 0;
    // 1.0 is normal speed.
    virtual void SetPitch(float pitch) = 0;
    virtual void Play(bool loop) = 0;
    // Pauses, or resumes when paused.
    virtual void TogglePause() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() = 0;
    virtual bool IsLooping() = 0;
    // Seconds of the audio.
    virtual float GetPlayCursor() = 0;
    virtual bool SetPlayCursor(float seconds) = 0;

protected:
    void* m_window = nullptr;
    MvAudio* m_source = nullptr;
    float m_rangeStart = 0.0f;
    float m_rangeEnd = 0.0f;
    float m_volume = 0.0f;
    float m_pitch = 1.0f;
    bool m_looping = false;
    bool m_paused = false;
};

// The bytes of 16-bit mono 16000 Hz samples that a play range covers.
struct MvAudioPlayBytes
{
    uint32_t startByte;
    uint32_t endByte;
};

// start <= end in seconds. Both are limited to 0..duration; start == end means
// to the end of the audio; the bytes are aligned to whole samples (start down,
// end up) and never pass the end of the data.
MvAudioPlayBytes MvComputePlayBytes(float start, float end, uint32_t sampleCount);

MV_NAMESPACE_END
