#include "analysis/audio/MvAudioFile.h"

#include <sndfile.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvAudioLibOutput.h"
#include "runtime/core/MvAtomicFileWriter.h"
#include "runtime/core/MvFile.h"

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

// Frames are read this many at a time, into a buffer that grows with what
// the file really yields.
constexpr sf_count_t kFramesPerPiece = 64 * 1024;

// What decoding may take: the samples as read plus the mono copy in double
// precision that analysis makes of them. A longer file is refused, however
// few seconds it holds (a high rate with many channels grows fast).
constexpr uint64_t kMaxDecodedMegabytes = 1024;
constexpr uint64_t kMaxDecodedBytes = kMaxDecodedMegabytes << 20;

// The most frames of this layout that stay within kMaxDecodedBytes.
sf_count_t MaxDecodedFrames(const SampleLayout& layout, int channels)
{
    const uint64_t perFrame =
        static_cast<uint64_t>(channels) * static_cast<uint64_t>(ContainerBytes(layout.bits)) + sizeof(double);
    return static_cast<sf_count_t>(kMaxDecodedBytes / perFrame);
}

// The smallest frame count a file of this many bytes holds when its
// samples are stored at their own width or narrower: uncompressed data
// never takes fewer bytes, and a codec's output is longer still.
sf_count_t LeastFramesInFile(const SampleLayout& layout, int channels, uint64_t fileBytes)
{
    const uint64_t onDisk = static_cast<uint64_t>(channels) * static_cast<uint64_t>((layout.bits + 7) / 8);
    return static_cast<sf_count_t>(fileBytes / onDisk);
}

void ReportTooLargeToDecode(sf_count_t maxFrames, int channels)
{
    char text[256];
    std::snprintf(text, sizeof(text),
                  "MvAudioFile::Load(): The audio is too large to decode: more than %lld frames of %d channels take "
                  "over %llu MB! Use a shorter file, fewer channels or a lower sample rate.",
                  static_cast<long long>(maxFrames), channels, static_cast<unsigned long long>(kMaxDecodedMegabytes));
    MvAudioLibError(MvString(text));
}

// An audio file opened for reading: only a regular file is handed to
// libsndfile (a FIFO or a device would block it for ever).
class SoundFileReader
{
public:
    SoundFileReader(const MvString& path, SF_INFO& info) : m_descriptor(MvFile::OpenRegularForReading(path.GetData()))
    {
        if (m_descriptor < 0)
            return;
        const SF_INFO preset = info;
        m_file = sf_open_fd(m_descriptor, SFM_READ, &info, SF_FALSE);
        // Sound Designer II keeps its header in a resource fork found by the
        // path: the file was just found regular, so it is opened by name.
        if (!m_file)
        {
            info = preset;
            m_file = sf_open(path.GetData(), SFM_READ, &info);
        }
    }
    ~SoundFileReader()
    {
        if (m_file)
            sf_close(m_file);
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    SNDFILE* Get() const { return m_file; }
    uint64_t GetFileBytes() const
    {
        struct stat status;
        return m_descriptor >= 0 && ::fstat(m_descriptor, &status) == 0 ? static_cast<uint64_t>(status.st_size) : 0;
    }

private:
    int m_descriptor;
    SNDFILE* m_file = nullptr;
};

sf_count_t ReadFrames(SNDFILE* file, const SampleLayout& layout, uint8_t* at, sf_count_t frames)
{
    if (layout.bits == 16)
        return sf_readf_short(file, reinterpret_cast<short*>(at), frames);
    if (layout.format == 1 && layout.bits == 32)
        return sf_readf_float(file, reinterpret_cast<float*>(at), frames);
    if (layout.format == 1)
        return sf_readf_double(file, reinterpret_cast<double*>(at), frames);
    return sf_readf_int(file, reinterpret_cast<int*>(at), frames);
}

// Reads up to `frames` frames in pieces. The buffer starts no larger than
// the undecoded file (widened samples at most double it) and doubles only
// as frames arrive, so a header that claims more than the file holds
// allocates no more than the file's own size. Null when memory runs out.
uint8_t* ReadAllFrames(SNDFILE* file, const SampleLayout& layout, int channels, sf_count_t frames,
                       uint64_t fileBytes, sf_count_t& read)
{
    read = 0;
    const uint64_t frameBytes = static_cast<uint64_t>(channels) * static_cast<uint64_t>(ContainerBytes(layout.bits));
    const uint64_t wanted = static_cast<uint64_t>(frames) * frameBytes;
    uint64_t capacity = std::min<uint64_t>(wanted, std::max<uint64_t>(2 * fileBytes, kFramesPerPiece * frameBytes));
    capacity -= capacity % frameBytes;
    uint8_t* data = new (std::nothrow) uint8_t[capacity];
    if (!data)
        return nullptr;
    while (read < frames)
    {
        uint64_t room = (capacity - static_cast<uint64_t>(read) * frameBytes) / frameBytes;
        if (room == 0)
        {
            const uint64_t grown = std::min<uint64_t>(wanted, 2 * capacity);
            uint8_t* larger = new (std::nothrow) uint8_t[grown];
            if (!larger)
            {
                delete[] data;
                return nullptr;
            }
            std::memcpy(larger, data, static_cast<size_t>(read) * frameBytes);
            delete[] data;
            data = larger;
            capacity = grown;
            room = (capacity - static_cast<uint64_t>(read) * frameBytes) / frameBytes;
        }
        const sf_count_t piece = std::min<sf_count_t>({kFramesPerPiece, frames - read, static_cast<sf_count_t>(room)});
        const sf_count_t got = ReadFrames(file, layout, data + static_cast<uint64_t>(read) * frameBytes, piece);
        if (got <= 0)
            break;
        read += got;
    }
    return data;
}

// Whether one more frame follows, read into a scratch frame.
bool HasMoreFrames(SNDFILE* file, const SampleLayout& layout, int channels)
{
    const size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(ContainerBytes(layout.bits));
    uint8_t* scratch = new (std::nothrow) uint8_t[frameBytes];
    const bool more = !scratch || ReadFrames(file, layout, scratch, 1) > 0;
    delete[] scratch;
    return more;
}

// libsndfile writes through the atomic writer, so a save replaces the
// previous file only once it is complete.
sf_count_t WriterLength(void* user)
{
    return static_cast<sf_count_t>(static_cast<MvAtomicFileWriter*>(user)->Length());
}

sf_count_t WriterSeek(sf_count_t offset, int whence, void* user)
{
    auto* writer = static_cast<MvAtomicFileWriter*>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<sf_count_t>(writer->Tell());
    else if (whence == SEEK_END)
        base = static_cast<sf_count_t>(writer->Length());
    if (base + offset < 0 || !writer->Seek(static_cast<uint64_t>(base + offset)))
        return -1;
    return static_cast<sf_count_t>(writer->Tell());
}

sf_count_t WriterRead(void* data, sf_count_t count, void* user)
{
    return count <= 0 ? 0 : static_cast<sf_count_t>(static_cast<MvAtomicFileWriter*>(user)->Read(data, static_cast<size_t>(count)));
}

sf_count_t WriterWrite(const void* data, sf_count_t count, void* user)
{
    if (count <= 0)
        return 0;
    return static_cast<MvAtomicFileWriter*>(user)->Write(data, static_cast<size_t>(count)) ? count : 0;
}

sf_count_t WriterTell(void* user)
{
    return static_cast<sf_count_t>(static_cast<MvAtomicFileWriter*>(user)->Tell());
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
    SoundFileReader reader(m_path, info);
    SNDFILE* file = reader.Get();
    if (!file)
        return false;

    SampleLayout layout;
    if (!LayoutOfEncoding(info.format & SF_FORMAT_SUBMASK, layout))
    {
        MvAudioLibError(MvString("MvAudioFile::Load(): Unrecognized or unsupported SF_FORMAT_SUBMASK!"));
        return false;
    }
    if (info.samplerate < 16000)
    {
        MvAudioLibError(MvString("MvAudioFile::Load(): Unsupported sample rate!"));
        return false;
    }
    // A damaged or hostile header can claim any size: refuse what 32-bit counts cannot hold.
    const uint32_t size = DataSize(info.frames, info.channels, layout.bits);
    if (size == 0 && info.frames != 0)
    {
        MvAudioLibError(MvString("MvAudioFile::Load(): The audio data is too large!"));
        return false;
    }

    // A header that claims more than the bound is refused at once when the
    // file is large enough to hold that much; otherwise (a lying header, a
    // codec) the read stops at the bound and looks whether more follows.
    const sf_count_t maxFrames = MaxDecodedFrames(layout, info.channels);
    const uint64_t fileBytes = reader.GetFileBytes();
    if (info.frames > maxFrames && LeastFramesInFile(layout, info.channels, fileBytes) > maxFrames)
    {
        ReportTooLargeToDecode(maxFrames, info.channels);
        return false;
    }
    uint8_t* data = nullptr;
    sf_count_t read = 0;
    if (size > 0)
    {
        data = ReadAllFrames(file, layout, info.channels, std::min(info.frames, maxFrames), fileBytes, read);
        if (!data)
        {
            MvAudioLibError(MvString("MvAudioFile::Load(): Not enough memory for the audio data!"));
            return false;
        }
        if (info.frames > maxFrames && read == maxFrames && HasMoreFrames(file, layout, info.channels))
        {
            delete[] data;
            ReportTooLargeToDecode(maxFrames, info.channels);
            return false;
        }
    }
    MvAudioLibForwardSndfileLog(file);
    // A file that ends before the frames its header declares is damaged:
    // loading it would pass off silence (or nothing) as its audio.
    if (read < info.frames)
    {
        delete[] data;
        MvAudioLibError(MvString("MvAudioFile::Load(): The file ends before its audio data!"));
        return false;
    }

    FreeData();
    m_data = data;
    m_bitsPerSample = layout.bits;
    m_sampleFormat = layout.format;
    m_sampleRate = info.samplerate;
    m_numChannels = info.channels;
    m_numFrames = static_cast<int>(info.frames);
    m_loaded = true;
    return true;
}

bool MvAudioFile::Save(const MvString& path, int* systemError)
{
    if (systemError)
        *systemError = 0;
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

    MvAtomicFileWriter writer;
    // The first failure's reason, whichever step below it stops.
    struct Reason
    {
        const MvAtomicFileWriter& writer;
        int* error;
        ~Reason()
        {
            if (error && writer.GetFailure() != MvFileWriteFailure::None)
                *error = writer.GetSystemError();
        }
    } reason{writer, systemError};
    if (!writer.Open(path.GetData()))
        return false;
    SF_VIRTUAL_IO io = {WriterLength, WriterSeek, WriterRead, WriterWrite, WriterTell};
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &writer);
    if (!file)
        return false;
    const sf_count_t frames = m_numFrames > 0 ? m_numFrames : 0;
    const sf_count_t written = sf_writef_short(file, reinterpret_cast<const short*>(m_data), frames);
    MvAudioLibForwardSndfileLog(file);
    const int closed = sf_close(file);
    // A short write (a full disk) is a failed save: the previous file stays.
    if (written != frames || closed != 0)
        return false;
    return writer.Commit();
}

double MvAudioFileGetDuration(const MvString& path)
{
    SF_INFO info = MakeReadInfo(path);
    SoundFileReader reader(path, info);
    if (!reader.Get())
        return 0.0;
    return info.samplerate > 0 ? static_cast<double>(info.frames) / static_cast<double>(info.samplerate) : 0.0;
}

MV_NAMESPACE_END
