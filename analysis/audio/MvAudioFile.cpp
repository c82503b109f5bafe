#include "analysis/audio/MvAudioFile.h"

#include <sndfile.h>

#include <cstring>
#include <new>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvAudioLibOutput.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kRawFormat = SF_FORMAT_RAW | SF_FORMAT_PCM_16;

// Zeroed, with the fixed layout of our RAW files preset.
SF_INFO MakeReadInfo(const MvString& path)
{
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    if (MvAudioFileGetExtension(path) == "raw")
    {
        info.channels = 1;
        info.format = kRawFormat;
        info.samplerate = 16000;
    }
    return info;
}

struct SampleLayout
{
    int bits;
    int format;
};

// False for encodings the reader does not take: those below 16 bits
// (8-bit PCM, u-law, A-law, ADPCM, GSM and the like).
bool LayoutOfEncoding(int encoding, SampleLayout& layout)
{
    switch (encoding)
    {
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_DPCM_16:
    case SF_FORMAT_DWVW_16:
        layout = {16, 0};
        return true;
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_DWVW_24:
        layout = {24, 0};
        return true;
    case SF_FORMAT_PCM_32:
        layout = {32, 0};
        return true;
    case SF_FORMAT_FLOAT:
        layout = {32, 1};
        return true;
    case SF_FORMAT_DOUBLE:
        layout = {64, 1};
        return true;
    // Codecs libsndfile decodes for us: read at full 32-bit integer scale.
    case SF_FORMAT_VORBIS:
    case SF_FORMAT_OPUS:
    case SF_FORMAT_MPEG_LAYER_I:
    case SF_FORMAT_MPEG_LAYER_II:
    case SF_FORMAT_MPEG_LAYER_III:
    case SF_FORMAT_ALAC_16:
    case SF_FORMAT_ALAC_20:
    case SF_FORMAT_ALAC_24:
    case SF_FORMAT_ALAC_32:
        layout = {32, 0};
        return true;
    default:
        return false;
    }
}

int ContainerBytes(int bits)
{
    return bits == 24 ? 4 : bits / 8;
}

// frames x channels x bytes in 64 bits; 0 when it does not fit 32 bits.
uint32_t DataSize(int64_t frames, int64_t channels, int bits)
{
    if (frames <= 0 || channels <= 0 || bits <= 0)
        return 0;
    const uint64_t size = static_cast<uint64_t>(frames) * static_cast<uint64_t>(channels) *
                          static_cast<uint64_t>(ContainerBytes(bits));
    if (frames > 0x7FFFFFFF || channels > 0x7FFFFFFF || size > 0xFFFFFFFFu)
        return 0;
    return static_cast<uint32_t>(size);
}

}  // namespace

MvString MvAudioFileGetExtension(const MvString& path)
{
    return path.AfterLast('.').ToLower();
}

MvAudioFile::MvAudioFile()
    : m_loaded(false), m_bitsPerSample(0), m_sampleRate(0), m_numChannels(0), m_numFrames(0),
      m_sampleFormat(0), m_data(nullptr)
{
}

MvAudioFile::MvAudioFile(const MvString& path) : MvAudioFile()
{
    m_path = path;
}

MvAudioFile::MvAudioFile(const MvAudio* audio) : MvAudioFile()
{
    if (!audio)
        return;
    const MvInt16SampleBuffer samples = audio->GetSamplesAs16Bit();
    m_loaded = true;
    m_bitsPerSample = 16;
    m_sampleRate = 16000;
    m_numChannels = 1;
    m_numFrames = static_cast<int>(samples.GetNumSamples());
    if (samples.GetNumSamples() > 0)
    {
        const uint32_t size = samples.GetNumSamples() * 2;
        m_data = new (std::nothrow) uint8_t[size];
        if (m_data)
            std::memcpy(m_data, samples.GetSamples(), size);
        else
            m_numFrames = 0;
    }
}

MvAudioFile::~MvAudioFile()
{
    FreeData();
}

void MvAudioFile::FreeData()
{
    delete[] m_data;
    m_data = nullptr;
}

void MvAudioFile::SetData(uint8_t* data)
{
    if (data != m_data)
    {
        FreeData();
        m_data = data;
    }
}

uint32_t MvAudioFile::GetDataSize() const
{
    return DataSize(m_numFrames, m_numChannels, m_bitsPerSample);
}

bool MvAudioFile::Load()
{
    SF_INFO info = MakeReadInfo(m_path);
    SNDFILE* file = sf_open(m_path.GetData(), SFM_READ, &info);
    if (!file)
        return false;

    SampleLayout layout;
    if (!LayoutOfEncoding(info.format & SF_FORMAT_SUBMASK, layout))
    {
        MvAudioLibError(MvString("MvAudioFile::Load(): Unrecognized or unsupported SF_FORMAT_SUBMASK!"));
        sf_close(file);
        return false;
    }
    if (info.samplerate < 16000)
    {
        MvAudioLibError(MvString("MvAudioFile::Load(): Unsupported sample rate!"));
        sf_close(file);
        return false;
    }
    // A damaged or hostile header can claim any size: refuse what 32-bit counts cannot hold.
    const uint32_t size = DataSize(info.frames, info.channels, layout.bits);
    if (size == 0 && info.frames != 0)
    {
        MvAudioLibError(MvString("MvAudioFile::Load(): The audio data is too large!"));
        sf_close(file);
        return false;
    }
    uint8_t* data = nullptr;
    if (size > 0)
    {
        data = new (std::nothrow) uint8_t[size]();
        if (!data)
        {
            MvAudioLibError(MvString("MvAudioFile::Load(): Not enough memory for the audio data!"));
            sf_close(file);
            return false;
        }
    }

    // Frames missing from the file stay zero.
    const sf_count_t frames = info.frames;
    if (data)
    {
        if (layout.bits == 16)
            sf_readf_short(file, reinterpret_cast<short*>(data), frames);
        else if (layout.format == 1 && layout.bits == 32)
            sf_readf_float(file, reinterpret_cast<float*>(data), frames);
        else if (layout.format == 1)
            sf_readf_double(file, reinterpret_cast<double*>(data), frames);
        else
            sf_readf_int(file, reinterpret_cast<int*>(data), frames);
    }

    MvAudioLibForwardSndfileLog(file);
    sf_close(file);

    FreeData();
    m_data = data;
    m_bitsPerSample = layout.bits;
    m_sampleFormat = layout.format;
    m_sampleRate = info.samplerate;
    m_numChannels = info.channels;
    m_numFrames = static_cast<int>(frames);
    m_loaded = true;
    return true;
}

bool MvAudioFile::Save(const MvString& path)
{
    if (!m_data || m_bitsPerSample != 16)
        return false;

    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.channels = m_numChannels;
    info.samplerate = m_sampleRate;

    const MvString extension = MvAudioFileGetExtension(path);
    if (extension == "raw")
    {
        if (m_sampleRate != 16000 || m_numChannels != 1)
            return false;
        info.format = kRawFormat;
    }
    else if (extension == "wav")
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    else if (extension == "aif" || extension == "aiff")
        info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    else
        return false;

    SNDFILE* file = sf_open(path.GetData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = m_numFrames > 0 ? m_numFrames : 0;
    const sf_count_t written = sf_writef_short(file, reinterpret_cast<const short*>(m_data), frames);
    MvAudioLibForwardSndfileLog(file);
    const int closed = sf_close(file);
    // A short write (a full disk) is a failed save, not a truncated success.
    return written == frames && closed == 0;
}

double MvAudioFileGetDuration(const MvString& path)
{
    SF_INFO info = MakeReadInfo(path);
    SNDFILE* file = sf_open(path.GetData(), SFM_READ, &info);
    if (!file)
        return 0.0;
    const double duration =
        info.samplerate > 0 ? static_cast<double>(info.frames) / static_cast<double>(info.samplerate) : 0.0;
    sf_close(file);
    return duration;
}

MV_NAMESPACE_END
