/*
 * Plays audio by copying the chosen byte range into a single OpenAL buffer attached to a single
 * source. Initialize opens the device and context and makes the source; SetSource and SetPlayRange
 * then rebuild the buffer, and the playback calls act on the source. All of them share m_state,
 * whose flags tell which OpenAL objects exist, so calls made without a source return early.
 * Because the buffer starts at the range and not at the start of the audio, the cursor methods add
 * or subtract startByte as seconds.
 */
#include "analysis/audio/MvAudioPlayerOpenAL.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvAudioLibOutput.h"

MV_NAMESPACE_BEGIN

// The OpenAL entry points the player calls; the state is usable only when
// every one is present.
struct MvOpenALEntryPoints
{
    decltype(&alcMakeContextCurrent) makeContextCurrent;
    decltype(&alDeleteSources) deleteSources;
    decltype(&alcDestroyContext) destroyContext;
    decltype(&alcCloseDevice) closeDevice;
    decltype(&alcOpenDevice) openDevice;
    decltype(&alcCreateContext) createContext;
    decltype(&alGetError) getError;
    decltype(&alcGetError) alcGetErrorFn;
    decltype(&alcGetIntegerv) getIntegerv;
    decltype(&alListenerfv) listenerfv;
    decltype(&alGenSources) genSources;
    decltype(&alSourcef) sourcef;
    decltype(&alBufferData) bufferData;
    decltype(&alSourcei) sourcei;
    decltype(&alSourcePlay) sourcePlay;
    decltype(&alSourcePause) sourcePause;
    decltype(&alSourceStop) sourceStop;
    decltype(&alGetSourcei) getSourcei;
    decltype(&alGetSourcef) getSourcef;
    decltype(&alDeleteBuffers) deleteBuffers;
    decltype(&alcGetString) getString;
    decltype(&alGenBuffers) genBuffers;

    bool IsComplete() const
    {
        return makeContextCurrent && deleteSources && destroyContext && closeDevice && openDevice &&
               createContext && getError && alcGetErrorFn && getIntegerv && listenerfv && genSources && sourcef &&
               bufferData && sourcei && sourcePlay && sourcePause && sourceStop && getSourcei && getSourcef &&
               deleteBuffers && getString && genBuffers;
    }
};

// The flags, not the numbers, tell whether source and buffer name live OpenAL objects. valid means
// only that the entry points are complete; it does not say that a device is open.
struct MvOpenALState : public MvUseAllocator
{
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint buffer = 0;
    bool bufferValid = false;
    ALuint source = 0;
    bool sourceValid = false;
    uint32_t startByte = 0;
    uint32_t endByte = 0;
    bool valid = false;
    MvOpenALEntryPoints al = {};
};

namespace {

const char kInvalidState[] = "WARNING: The OpenAL state is invalid.";
// 32000 bytes are one second, so a startByte of 16000 stands for 0.5 s.
constexpr double kBytesPerSecond = 16000.0 * 16.0 / 8.0;

// The initialiser is positional, so this order must match the members of MvOpenALEntryPoints.
// Play, pause and stop share one function type, as do the two generators and the two deleters, so
// a swap among them would still compile.
MvOpenALEntryPoints LinkedEntryPoints()
{
    return {&alcMakeContextCurrent, &alDeleteSources, &alcDestroyContext, &alcCloseDevice, &alcOpenDevice,
            &alcCreateContext,      &alGetError,      &alcGetError,       &alcGetIntegerv, &alListenerfv,
            &alGenSources,          &alSourcef,       &alBufferData,      &alSourcei,      &alSourcePlay,
            &alSourcePause,         &alSourceStop,    &alGetSourcei,      &alGetSourcef,   &alDeleteBuffers,
            &alcGetString,          &alGenBuffers};
}

// An unsupported count gets a warning and then the mono format, so the caller always has a format
// to pass on.
ALenum FormatOfChannels(int channels, const char* operation)
{
    if (channels == 2)
        return AL_FORMAT_STEREO16;
    if (channels != 1)
        MvAudioLibWarn(MvString("Unsupported channel count in MvAudioPlayerOpenAL::") + operation + "()!");
    return AL_FORMAT_MONO16;
}

}  // namespace

MvAudioPlayerOpenAL::MvAudioPlayerOpenAL() : m_state(new MvOpenALState())
{
    m_state->al = LinkedEntryPoints();
    m_state->valid = m_state->al.IsComplete();
    if (!m_state->valid)
        MvAudioLibWarn(MvString(kInvalidState));
}

MvAudioPlayerOpenAL::~MvAudioPlayerOpenAL()
{
    if (IsPlaying())
        Stop();
    if (m_state->valid)
    {
        const MvOpenALEntryPoints& al = m_state->al;
        MakeCurrent();
        if (m_state->sourceValid)
        {
            // The source goes before the buffer, since OpenAL refuses to delete a buffer that is
            // still attached. Clearing sourceValid keeps ReleaseBuffer from using the deleted
            // source.
            al.deleteSources(1, &m_state->source);
            m_state->sourceValid = false;
        }
        ReleaseBuffer();
        if (m_state->device && m_state->context)
        {
            // A context must not be current when it is destroyed, and a device closes only once
            // its contexts are gone, so these three calls keep this order.
            al.makeContextCurrent(nullptr);
            al.destroyContext(m_state->context);
            al.closeDevice(m_state->device);
        }
        else if (m_state->device)
            al.closeDevice(m_state->device);
    }
    delete m_state;
}

// Asks about the OpenAL source, not the audio in m_source: it can be true while GetSource returns
// null.
bool MvAudioPlayerOpenAL::HasSource() const
{
    return m_state->valid && m_state->sourceValid;
}

// The al functions act on whichever context is current, so methods select this one before they
// touch the source or buffer. It does nothing before Initialize has made a context.
void MvAudioPlayerOpenAL::MakeCurrent()
{
    if (m_state->context)
        m_state->al.makeContextCurrent(m_state->context);
}

void MvAudioPlayerOpenAL::Initialize(void* window)
{
    if (!m_state->valid)
    {
        MvAudioLibWarn(MvString(kInvalidState));
        return;
    }
    m_window = window;
    // Initialised once; a second call would leak the open device.
    if (m_state->device)
        return;
    const MvOpenALEntryPoints& al = m_state->al;

    m_state->device = al.openDevice(nullptr);
    if (!m_state->device)
    {
        MvAudioLibWarn(MvString("MvAudioPlayerOpenAL::Initialize -> alcOpenDevice failed!"));
        MvAudioLibWarn(MvString("Make sure your sound card and drivers are installed properly and that no other "
                                "application has the audio focus."));
        // The device is still null here, so a later Initialize call tries again.
        return;
    }
    m_state->context = al.createContext(m_state->device, nullptr);
    if (!m_state->context)
    {
        MvAudioLibWarn(MvString("MvAudioPlayerOpenAL::Initialize -> alcCreateContext failed!"));
        // The device stays open without a context; the destructor has a branch that closes it in
        // this case.
        return;
    }
    // Reading an error also clears it. This read drops an older one, so the check below speaks
    // only for makeContextCurrent.
    al.alcGetErrorFn(m_state->device);
    al.makeContextCurrent(m_state->context);
    if (al.alcGetErrorFn(m_state->device) != ALC_NO_ERROR)
    {
        MvAudioLibWarn(MvString("MvAudioPlayerOpenAL::Initialize -> alcMakeContextCurrent failed!"));
        return;
    }

    // Device errors and context errors are kept apart in OpenAL, so both are cleared before the
    // steps that follow. getError needs the context made current above.
    al.alcGetErrorFn(m_state->device);
    al.getError();
    const ALCchar* name = al.getString(m_state->device, ALC_DEVICE_SPECIFIER);
    ALCint major = 0;
    ALCint minor = 0;
    al.getIntegerv(m_state->device, ALC_MAJOR_VERSION, 1, &major);
    al.getIntegerv(m_state->device, ALC_MINOR_VERSION, 1, &minor);
    MvString device("OpenaL Device: ");
    device += name;
    device += " - Spec. Version ";
    device.AppendInt(major);
    device += ".";
    device.AppendInt(minor);
    MvAudioLibMsg(device);
    // Any version but 1.1 is reported, but set-up goes on.
    if (major != 1 || minor != 1)
        if (MvAudioConsoleOutputRedirector* out = MvAudioLibGetConsoleOutputRedirector())
            out->Error(MvString("OpenAL returned an invalid version number.  Please update your sound drivers and "
                                "OpenAL installation or you may experience audio related crashes."));

    const ALfloat position[3] = {0.0f, 0.0f, 0.0f};
    const ALfloat velocity[3] = {0.0f, 0.0f, 0.0f};
    // The first three numbers are the direction the listener faces, along negative z, and the last
    // three are its up direction, along y. A listener setting that fails gives a warning but does
    // not stop the set-up.
    const ALfloat orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
    al.listenerfv(AL_POSITION, position);
    if (al.getError() != AL_NO_ERROR)
        MvAudioLibWarn(MvString("MvAudioPlayerOpenAL::Initialize -> alListenerfv AL_POSITION failed!"));
    al.listenerfv(AL_VELOCITY, velocity);
    if (al.getError() != AL_NO_ERROR)
        MvAudioLibWarn(MvString("MvAudioPlayerOpenAL::Initialize -> alListenerfv AL_VELOCITY failed!"));
    al.listenerfv(AL_ORIENTATION, orientation);
    if (al.getError() != AL_NO_ERROR)
        MvAudioLibWarn(MvString("MvAudioPlayerOpenAL::Initialize -> alListenerfv AL_ORIENTATION failed!"));

    al.genSources(1, &m_state->source);
    if (al.getError() != AL_NO_ERROR)
    {
        m_state->sourceValid = false;
        MvAudioLibWarn(MvString("MvAudioPlayerOpenAL::Initialize -> alGenSources failed!"));
        return;
    }
    m_state->sourceValid = true;
    al.sourcef(m_state->source, AL_GAIN, 0.75f);
}

// May be called when there is no buffer. The source must not be playing, because OpenAL refuses to
// change the buffer of a playing source; detaching then has to come before deleting.
void MvAudioPlayerOpenAL::ReleaseBuffer()
{
    if (!m_state->context)
        return;
    if (m_state->sourceValid)
        m_state->al.sourcei(m_state->source, AL_BUFFER, 0);
    if (m_state->bufferValid)
    {
        m_state->al.deleteBuffers(1, &m_state->buffer);
        m_state->bufferValid = false;
    }
}

void MvAudioPlayerOpenAL::CreateBuffer()
{
    // Without a context (no device) there is nothing to make a buffer in.
    if (!m_state->context)
        return;
    // Clears any older error, so that bufferValid reflects genBuffers alone.
    m_state->al.getError();
    m_state->al.genBuffers(1, &m_state->buffer);
    m_state->bufferValid = m_state->al.getError() == AL_NO_ERROR;
    if (!m_state->bufferValid)
        MvAudioLibWarn(MvString("MvAudioPlayerOpenAL::_createOpenALBuffer -> alGenBuffers failed!"));
}

// The caller must have checked m_source, sourceValid and bufferValid; nothing here tests them
// again.
void MvAudioPlayerOpenAL::FillBuffer(uint32_t startByte, uint32_t endByte, const char* operation)
{
    const MvInt16SampleBuffer samples = m_source->GetSamplesAs16Bit();
    const ALenum format = FormatOfChannels(samples.GetNumChannels(), operation);
    // The range was computed from the audio's sample count, so it is limited again to what the
    // 16-bit form holds. If that form is empty, both ends become 0 and a null pointer goes out
    // with size 0.
    const uint32_t available = samples.GetNumSamples() * 2;
    endByte = endByte > available ? available : endByte;
    startByte = startByte > endByte ? endByte : startByte;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(samples.GetSamples());
    // bufferData copies the bytes, so samples may be destroyed when this method returns.
    m_state->al.bufferData(m_state->buffer, format, bytes ? bytes + startByte : nullptr,
                           static_cast<ALsizei>(endByte - startByte), static_cast<ALsizei>(MvAudio::kSampleRate));
    m_state->al.sourcei(m_state->source, AL_BUFFER, static_cast<ALint>(m_state->buffer));
    // The limited start is stored, not the requested one, because the cursor methods count from
    // the first byte really in the buffer.
    m_state->startByte = startByte;
    m_state->endByte = endByte;
}

void MvAudioPlayerOpenAL::SetSource(MvAudio* audio)
{
    if (!m_state->valid)
    {
        MvAudioLibWarn(MvString(kInvalidState));
        return;
    }
    m_source = audio;
    MakeCurrent();
    // Stopping comes before ReleaseBuffer so that the buffer can be detached. With null audio the
    // steps still run and leave the source with no buffer attached.
    if (IsPlaying())
        Stop();
    ReleaseBuffer();
    CreateBuffer();
    m_state->startByte = 0;
    m_state->endByte = 0;
    if (m_state->sourceValid && m_state->bufferValid && m_source)
        FillBuffer(0, m_source->GetNumSamples() * 2, "SetSource");
}

void MvAudioPlayerOpenAL::GetPlayRange(float& start, float& end)
{
    start = m_rangeStart;
    end = m_rangeEnd;
}

void MvAudioPlayerOpenAL::SetPlayRange(float start, float end)
{
    if (!m_state->valid)
        return;
    if (start > end)
    {
        const float swapped = start;
        start = end;
        end = swapped;
    }
    m_rangeStart = start;
    m_rangeEnd = end;
    // While paused, only the stored range changes. The source keeps its buffer and position, which
    // TogglePause resumes.
    if (m_paused)
        return;

    MakeCurrent();
    // Stop also clears m_looping, so a range change during playback ends it and Play must be
    // called again.
    if (IsPlaying())
        Stop();
    ReleaseBuffer();
    CreateBuffer();
    if (!m_source || !m_state->sourceValid || !m_state->bufferValid)
        return;
    const MvAudioPlayBytes bytes = MvComputePlayBytes(start, end, m_source->GetNumSamples());
    FillBuffer(bytes.startByte, bytes.endByte, "SetPlayRange");
}

void MvAudioPlayerOpenAL::SetVolume(float volume)
{
    if (!m_state->valid)
        return;
    m_volume = volume;
    if (m_state->sourceValid)
    {
        MakeCurrent();
        m_state->al.sourcef(m_state->source, AL_GAIN, volume);
    }
}

void MvAudioPlayerOpenAL::SetPitch(float pitch)
{
    if (!m_state->valid)
        return;
    m_pitch = pitch;
    if (m_state->sourceValid)
    {
        MakeCurrent();
        // Pitch changes how fast the source moves through the buffer. AL_SEC_OFFSET follows the
        // position in the data, so the cursor stays in seconds of the audio at any pitch.
        m_state->al.sourcef(m_state->source, AL_PITCH, pitch);
    }
}

void MvAudioPlayerOpenAL::Play(bool loop)
{
    if (!HasSource())
        return;
    MakeCurrent();
    m_paused = false;
    m_looping = loop;
    // The buffer holds just the play range, so OpenAL's own looping repeats that range and no
    // timer is needed.
    m_state->al.sourcei(m_state->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    m_state->al.sourcePlay(m_state->source);
}

void MvAudioPlayerOpenAL::TogglePause()
{
    if (!HasSource())
        return;
    MakeCurrent();
    // The choice rests on m_paused, which Play and Stop clear, and not on OpenAL's state. Resuming
    // does not touch the looping setting.
    if (m_paused)
    {
        m_paused = false;
        m_state->al.sourcePlay(m_state->source);
    }
    else
    {
        m_paused = true;
        m_state->al.sourcePause(m_state->source);
    }
}

void MvAudioPlayerOpenAL::Stop()
{
    if (!HasSource())
        return;
    MakeCurrent();
    m_state->al.sourceStop(m_state->source);
    m_paused = false;
    m_looping = false;
}

bool MvAudioPlayerOpenAL::IsPlaying()
{
    if (!HasSource())
        return false;
    MakeCurrent();
    // Starting from AL_INITIAL makes a failed query read as not playing. OpenAL is asked each time
    // because a source that does not loop stops by itself at the end; a paused one also answers
    // false.
    ALint state = AL_INITIAL;
    m_state->al.getSourcei(m_state->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float MvAudioPlayerOpenAL::GetPlayCursor()
{
    if (!HasSource())
        return 0.0f;
    MakeCurrent();
    ALfloat offset = 0.0f;
    // With startByte 16000 and an offset of 0.25 s, the cursor is 0.75 s.
    m_state->al.getSourcef(m_state->source, AL_SEC_OFFSET, &offset);
    // Relative to what the buffer holds, which is the clamped range.
    return offset + static_cast<float>(m_state->startByte / kBytesPerSecond);
}

bool MvAudioPlayerOpenAL::SetPlayCursor(float seconds)
{
    if (!HasSource())
        return false;
    MakeCurrent();
    // The reverse of GetPlayCursor: 0.75 s with startByte 16000 becomes an offset of 0.25 s. The
    // result true means only that there was a source to set.
    m_state->al.sourcef(m_state->source, AL_SEC_OFFSET,
                        seconds - static_cast<float>(m_state->startByte / kBytesPerSecond));
    return true;
}

MV_NAMESPACE_END
