/*
 * Checks loading, saving and measuring of audio files against real files in the test's folder.
 * Files come from the class's own Save, from WriteSoundFile for encodings that Save does not
 * offer, or from plain bytes for headerless RAW. They are then read back through MvAudioFile, and
 * in some tests through MvAudio, which converts to the 16-bit scale. Refusals are judged by the
 * return value, the empty state left behind and, where one is expected, the logged error.
 */
#include "analysis/audio/MvAudioFile.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <cstring>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvAudioFileFormats.h"
#include "analysis/audio/tests/AudioTestSupport.h"

using namespace KelbruEnt::Mien;
using MvAudioTesting::AudioLibTest;
using MvAudioTesting::Sine;
using MvAudioTesting::WriteSoundFile;

namespace {

const char kSubmaskError[] = "MvAudioFile::Load(): Unrecognized or unsupported SF_FORMAT_SUBMASK!";
const char kRateError[] = "MvAudioFile::Load(): Unsupported sample rate!";

std::vector<int16_t> Ramp(int count)
{
    std::vector<int16_t> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>((i * 797) % 65536 - 32768);
    return samples;
}

class AudioFileTest : public AudioLibTest
{
};

}  // namespace

TEST_F(AudioFileTest, WavAiffAndRawSurviveSaveThenLoad)
{
    const std::vector<int16_t> samples = Ramp(4001);
    MvAudio audio(16, 16000, 1, static_cast<uint32_t>(samples.size()), samples.data());
    ASSERT_EQ(audio.GetNumSamples(), samples.size());

    // RAW has no header, so the 16 bits, 16000 Hz and single channel expected below must come from
    // the loader itself. The last name shows that an upper-case extension is taken as RAW too.
    for (const char* name : {"speech.wav", "speech.aiff", "speech.aif", "speech.raw", "speech.RAW"})
    {
        SCOPED_TRACE(name);
        MvAudioFile out(&audio);
        ASSERT_TRUE(out.Save(MvString(Path(name).c_str())));

        MvAudioFile in{MvString(Path(name).c_str())};
        ASSERT_TRUE(in.Load());
        EXPECT_TRUE(in.IsLoaded());
        EXPECT_EQ(in.GetBitsPerSample(), 16);
        EXPECT_EQ(in.GetSampleFormat(), 0);
        EXPECT_EQ(in.GetSampleRate(), 16000);
        EXPECT_EQ(in.GetNumChannels(), 1);
        ASSERT_EQ(in.GetNumFrames(), static_cast<int>(samples.size()));
        EXPECT_EQ(std::memcmp(in.GetData(), samples.data(), samples.size() * 2), 0);
        // 4001 samples at 16000 Hz last 0.2500625 seconds, for the headerless files as well.
        EXPECT_DOUBLE_EQ(MvAudioFileGetDuration(MvString(Path(name).c_str())), samples.size() / 16000.0);
    }
}

TEST_F(AudioFileTest, RawDurationAndFilesThatDoNotOpen)
{
    const std::vector<char> bytes(32000, 0);
    FILE* file = std::fopen(Path("one.raw").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    // 32000 bytes are 16000 samples of 2 bytes, one second at 16000 Hz.
    EXPECT_DOUBLE_EQ(MvAudioFileGetDuration(MvString(Path("one.raw").c_str())), 1.0);

    EXPECT_DOUBLE_EQ(MvAudioFileGetDuration(MvString(Path("missing.wav").c_str())), 0.0);
    MvAudioFile missing{MvString(Path("missing.wav").c_str())};
    EXPECT_FALSE(missing.Load());
    EXPECT_FALSE(missing.IsLoaded());
    // A file that does not open is reported by the results alone; nothing is logged, unlike a file
    // whose encoding is refused.
    EXPECT_TRUE(messages.empty());
}

TEST_F(AudioFileTest, EncodingsGiveTheirSampleLayout)
{
    // The layout expected in memory after loading, which need not be that of the file: the lossy
    // codecs decode to 32 bits with sample format 0, while the float and double files give format
    // 1. The lossless flag selects both the test signal and the way it is checked.
    struct Case
    {
        const char* name;
        int format;
        int bits;
        int sampleFormat;
        bool lossless;
    };
    const Case cases[] = {
        {"pcm16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 16, 0, true},
        {"pcm24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 24, 0, true},
        {"pcm32.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_32, 32, 0, true},
        {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 32, 1, true},
        {"double.wav", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 64, 1, true},
        {"speech.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 16, 0, true},
        {"vorbis.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 32, 0, false},
        {"opus.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 32, 0, false},
        {"speech.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 32, 0, false},
    };
    // 0.25 of full scale, steady: 8192 on the 16-bit scale.
    std::vector<double> level(16000, 0.25);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A lossy codec need not preserve a constant level, so those files get a 300 Hz sine at
        // half of full scale instead.
        ASSERT_TRUE(WriteSoundFile(Path(c.name), c.format, 16000, 1, c.lossless ? level : Sine(16000, 1, 16000, 300, 0.5)));
        MvAudioFile file{MvString(Path(c.name).c_str())};
        ASSERT_TRUE(file.Load());
        EXPECT_EQ(file.GetBitsPerSample(), c.bits);
        EXPECT_EQ(file.GetSampleFormat(), c.sampleFormat);
        EXPECT_EQ(file.GetSampleRate(), 16000);
        // Only a lower limit, since a lossy codec may change the number of frames. It also keeps
        // the peak search below, which reads up to sample 11999, inside the data.
        ASSERT_GT(file.GetNumFrames(), 15000);

        const MvAudio audio(file);
        ASSERT_EQ(audio.GetNumSamples(), static_cast<uint32_t>(file.GetNumFrames()));
        if (c.lossless)
            EXPECT_NEAR(audio.GetSamples()[100], 8192.0, 0.01);
        else
        {
            // Looks at the middle of the clip, away from codec effects at the ends. Half of full
            // scale is 16384, and the tolerance of 1600 is about a tenth of it.
            double peak = 0.0;
            for (uint32_t i = 4000; i < 12000; ++i)
                peak = std::max(peak, std::abs(audio.GetSamples()[i]));
            EXPECT_NEAR(peak, 16384.0, 1600.0);
        }
    }
    EXPECT_EQ(CountLevel("error"), 0u);
}

TEST_F(AudioFileTest, EveryReadableFormatLoads)
{
    // For each container libsndfile offers, the first encoding it writes at
    // 16000 Hz mono that the reader takes; containers without one are skipped.
    const int encodings[] = {SF_FORMAT_PCM_16, SF_FORMAT_PCM_24, SF_FORMAT_PCM_32,   SF_FORMAT_FLOAT,
                             SF_FORMAT_DOUBLE, SF_FORMAT_VORBIS, SF_FORMAT_OPUS,     SF_FORMAT_MPEG_LAYER_III,
                             SF_FORMAT_ALAC_16, SF_FORMAT_DPCM_16};
    int count = 0;
    sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof(count));
    int loaded = 0;
    for (int i = 0; i < count; ++i)
    {
        SF_FORMAT_INFO major = {};
        // The field works both ways: it passes the index in and comes back holding the container's
        // format code.
        major.format = i;
        sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &major, sizeof(major));
        if ((major.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_RAW)
            continue;
        for (int encoding : encodings)
        {
            SF_INFO info = {};
            info.samplerate = 16000;
            info.channels = 1;
            info.format = major.format | encoding;
            // Skips pairs of container and encoding that the library cannot write; the first pair
            // it accepts is tested and ends the inner loop.
            if (!sf_format_check(&info))
                continue;
            // The index keeps containers that share an extension in separate files.
            const std::string path = Path(std::string("every_") + std::to_string(i) + "." + major.extension);
            SCOPED_TRACE(major.name);
            ASSERT_TRUE(WriteSoundFile(path, info.format, 16000, 1, Sine(16000, 2, 8000, 200, 0.5)));
            const MvAudio audio{MvString(path.c_str())};
            // XI stores no rate: it reads back as 22050 Hz and is resampled from that.
            const double duration = MvAudioFileGetDuration(MvString(path.c_str()));
            EXPECT_GT(duration, 0.25);
            // The expected count follows from the file's own duration, so it holds at other stored
            // rates too; 100 samples are 6.25 ms at 16000 Hz.
            EXPECT_NEAR(audio.GetNumSamples(), duration * 16000.0, 100.0);
            ++loaded;
            break;
        }
    }
    // Without a lower limit the test would still pass if the containers were skipped instead of
    // loaded.
    EXPECT_GE(loaded, 24);  // all but RAW (tested on its own) and WVE (8000 Hz A-law only)
    EXPECT_EQ(CountLevel("error"), 0u);
}

TEST_F(AudioFileTest, RefusedEncodingsAndRates)
{
    const std::vector<double> samples = Sine(16000, 1, 1600, 300, 0.5);
    // The container is one that loads in other tests, so the encoding alone is the reason for the
    // refusal.
    for (int format : {SF_FORMAT_WAV | SF_FORMAT_PCM_U8, SF_FORMAT_WAV | SF_FORMAT_ULAW,
                       SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM})
    {
        messages.clear();
        ASSERT_TRUE(WriteSoundFile(Path("refused.wav"), format, 16000, 1, samples));
        MvAudioFile file{MvString(Path("refused.wav").c_str())};
        EXPECT_FALSE(file.Load());
        EXPECT_FALSE(file.IsLoaded());
        EXPECT_TRUE(HasMessage("error", kSubmaskError));
    }

    messages.clear();
    // PCM_16 is an accepted encoding, which leaves the rate of 11025 Hz as the only cause of the
    // error.
    ASSERT_TRUE(WriteSoundFile(Path("slow.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 11025, 1, samples));
    MvAudioFile slow{MvString(Path("slow.wav").c_str())};
    EXPECT_FALSE(slow.Load());
    EXPECT_TRUE(HasMessage("error", kRateError));
    // A constructor has no result to return, so a failed load shows as an audio without samples.
    EXPECT_EQ(MvAudio(MvString(Path("slow.wav").c_str())).GetNumSamples(), 0u);
}

TEST_F(AudioFileTest, DataTooLargeForThirtyTwoBitsIsRefused)
{
    // 4.5 GB of sparse RAW data: 2.25 billion frames, more than a 32-bit count holds.
    const std::string path = Path("huge.raw");
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // Extending the file this way leaves a hole, so it takes hardly any disk space on file systems
    // with sparse files.
    ASSERT_EQ(::ftruncate(fd, 4500000000LL), 0);
    ::close(fd);

    MvAudioFile file{MvString(path.c_str())};
    EXPECT_FALSE(file.Load());
    EXPECT_FALSE(file.IsLoaded());
    EXPECT_EQ(file.GetData(), nullptr);
    EXPECT_TRUE(HasMessage("error", "MvAudioFile::Load(): The audio data is too large!"));

    // Frames x channels x bytes is computed in 64 bits: 2^30 x 4 x 4 does not wrap to 0.
    MvAudioFile members;
    members.SetNumFrames(1 << 30);
    members.SetNumChannels(4);
    members.SetBitsPerSample(32);
    EXPECT_EQ(members.GetDataSize(), 0u);
    members.SetNumChannels(1);
    members.SetBitsPerSample(24);
    EXPECT_EQ(members.GetDataSize(), 0u);  // 24-bit samples sit in 4 bytes: 2^32
    // (2^30 - 1) x 4 is 4294967292, or 0xFFFFFFFC, the largest multiple of 4 that fits 32 bits.
    // One frame more, as checked above, gives 0 in place of a size.
    members.SetNumFrames((1 << 30) - 1);
    EXPECT_EQ(members.GetDataSize(), 0xFFFFFFFCu);
    members.SetNumFrames(1000);
    EXPECT_EQ(members.GetDataSize(), 4000u);
}

TEST_F(AudioFileTest, SaveRefusals)
{
    const std::vector<int16_t> samples = Ramp(100);
    MvAudio audio(16, 16000, 1, 100, samples.data());
    MvAudioFile file(&audio);
    // FLAC and MP3 can be loaded but not saved; the extension decides.
    EXPECT_FALSE(file.Save(MvString(Path("x.flac").c_str())));
    EXPECT_FALSE(file.Save(MvString(Path("x.mp3").c_str())));
    EXPECT_FALSE(file.Save(MvString(Path("no_such_dir/x.wav").c_str())));

    // RAW has nowhere to store a rate and is read back as 16000 Hz, so 44100 Hz is refused there,
    // while a WAV header can hold it.
    file.SetSampleRate(44100);
    EXPECT_FALSE(file.Save(MvString(Path("x.raw").c_str())));
    EXPECT_TRUE(file.Save(MvString(Path("x.wav").c_str())));

    // The cast selects the constructor that takes an audio object. A null one gives a file that is
    // not loaded, and Save refuses it.
    MvAudioFile empty(static_cast<const MvAudio*>(nullptr));
    EXPECT_FALSE(empty.IsLoaded());
    EXPECT_FALSE(empty.Save(MvString(Path("empty.wav").c_str())));
}

TEST_F(AudioFileTest, ExtensionAndFormatLists)
{
    const MvArray<MvString>& extensions = MvAudioFileGetSupportedExtensions();
    const MvArray<MvString>& names = MvAudioFileGetSupportedFormatNames();
    // The two lists run in parallel: the name at an index belongs to the extension at the same
    // index.
    ASSERT_EQ(extensions.Length(), names.Length());
    // Equal addresses show that repeated calls return the same list rather than a new one.
    EXPECT_EQ(&extensions, &MvAudioFileGetSupportedExtensions());

    const int aiff = extensions.Find(MvString("aiff"));
    const int oga = extensions.Find(MvString("oga"));
    ASSERT_GE(aiff, 0);
    ASSERT_GE(oga, 0);
    // The second spelling stands directly after the first and repeats its format name.
    EXPECT_EQ(extensions[aiff + 1], "aif");
    EXPECT_EQ(names[aiff + 1], names[aiff]);
    EXPECT_EQ(extensions[oga + 1], "ogg");
    EXPECT_EQ(names[oga + 1], names[oga]);

    int count = 0;
    sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof(count));
    // One entry for each container the library reports, plus the two second spellings, aif and
    // ogg.
    EXPECT_EQ(extensions.Length(), static_cast<uint32_t>(count) + 2);

    // The text after the last dot is compared, or the whole text if there is no dot, and case
    // matters: WAV in capitals is not found.
    EXPECT_TRUE(MvAudioFileIsSupportedExtension(MvString("speech.wav")));
    EXPECT_FALSE(MvAudioFileIsSupportedExtension(MvString("speech.WAV")));
    EXPECT_TRUE(MvAudioFileIsSupportedExtension(MvString("wav")));
    EXPECT_TRUE(MvAudioFileIsSupportedExtension(MvString("a.b.aif")));
    EXPECT_FALSE(MvAudioFileIsSupportedExtension(MvString("speech.txt")));
}
