#pragma once
// The audio player over OpenAL: one device, context, listener, source and
// buffer. Without a usable device it warns once at initialisation and then
// stays silent: nothing plays, IsPlaying answers false, the cursor 0.

#include "analysis/audio/MvAudioPlayer.h"

MV_NAMESPACE_BEGIN

struct MvOpenALState;

class MvAudioPlayerOpenAL : public MvAudioPlayer
{
public:
    MvAudioPlayerOpenAL();
    ~MvAudioPlayerOpenAL() override;
    MvAudioPlayerOpenAL(const MvAudioPlayerOpenAL&) = delete;
    MvAudioPlayerOpenAL& operator=(const MvAudioPlayerOpenAL&) = delete;

    void Initialize(void* window) override;
    MvAudio* GetSource() override { return m_source; }
    void SetSource(MvAudio* audio) override;
    void GetPlayRange(float& start, float& end) override;
    void SetPlayRange(float start, float end) override;
    float GetVolume() override { return m_volume; }
    void SetVolume(float volume) override;
    float GetPitch() override { return m_pitch; }
    void SetPitch(float pitch) override;
    void Play(bool loop) override;
    void TogglePause() override;
    void Stop() override;
    bool IsPlaying() override;
    bool IsLooping() override { return m_looping; }
    float GetPlayCursor() override;
    bool SetPlayCursor(float seconds) override;

private:
    bool HasSource() const;
    void MakeCurrent();
    void ReleaseBuffer();
    void CreateBuffer();
    // Loads bytes [startByte, endByte) of the source's 16-bit samples and attaches them.
    void FillBuffer(uint32_t startByte, uint32_t endByte, const char* operation);

    MvOpenALState* m_state;
};

MV_NAMESPACE_END
