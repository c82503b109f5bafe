// Audio files that lie about their size, files that are no files, and
// saves that must not destroy the previous file.

#include "analysis/audio/MvAudioFile.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/tests/AudioTestSupport.h"

using namespace KelbruEnt::Mien;
using MvAudioTesting::AudioLibTest;
using MvAudioTesting::Sine;
using MvAudioTesting::WriteSoundFile;

namespace {

namespace fs = std::filesystem;

const char kEndsEarly[] = "MvAudioFile::Load(): The file ends before its audio data!";

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets the total sample count of a FLAC stream's STREAMINFO block (36 bits
// after rate, channels and bits per sample).
std::string WithFlacFrames(std::string bytes, uint64_t frames)
{
    uint64_t field = 0;
    for (int i = 0; i < 8; ++i)
        field = field << 8 | static_cast<uint8_t>(bytes[18 + i]);
    field = (field & ~((uint64_t{1} << 36) - 1)) | frames;
    for (int i = 7; i >= 0; --i, field >>= 8)
        bytes[18 + i] = static_cast<char>(field & 0xFF);
    return bytes;
}

// A FLAC header alone (43 bytes): 16000 Hz, mono, 16 bits, `frames` frames.
std::string FlacHeaderOnly(uint64_t frames)
{
    std::string bytes = "fLaC";
    bytes += std::string("\x80\x00\x00\x22", 4);  // last block, STREAMINFO, 34 bytes
    bytes += std::string("\x10\x00\x10\x00", 4);  // block sizes 4096
    bytes += std::string(6, '\0');                // frame sizes unknown
    const uint64_t field = uint64_t{16000} << 44 | uint64_t{0} << 41 | uint64_t{15} << 36;
    for (int i = 7; i >= 0; --i)
        bytes += static_cast<char>(field >> (8 * i) & 0xFF);
    bytes += std::string(16, '\0');  // no MD5
    bytes += '\0';
    return WithFlacFrames(bytes, frames);
}

// Runs body in a child that must finish within the time limit and exit 0;
// the child's status in text when it does not.
std::string RunBounded(const std::function<int()>& body, unsigned seconds = 10)
{
    const pid_t child = ::fork();
    if (child < 0)
        return "fork failed";
    if (child == 0)
    {
        ::alarm(seconds);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "hung" : "killed by signal " + std::to_string(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? "" : "exit " + std::to_string(WEXITSTATUS(status));
}

long PeakKilobytes()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class AudioFileRobustnessTest : public AudioLibTest
{
};

}  // namespace

TEST_F(AudioFileRobustnessTest, AHeaderClaimingMoreThanTheFileHoldsIsBoundedAndReported)
{
    // 2^31 - 1 frames of 16-bit mono claim almost 4 GiB in 43 bytes.
    const std::string path = Path("claims.flac");
    WriteBytes(path, FlacHeaderOnly((uint64_t{1} << 31) - 1));
    ASSERT_EQ(ReadBytes(path).size(), 43u);
    EXPECT_EQ(RunBounded([&] {
                  const long before = PeakKilobytes();
                  MvAudioFile file{MvString(path.c_str())};
                  const bool loaded = file.Load();
                  const long grown = PeakKilobytes() - before;
                  return (loaded ? 1 : 0) | (grown > 64 * 1024 ? 2 : 0) | (HasMessage("error", kEndsEarly) ? 0 : 4);
              }),
              "");

    // A real stream whose header claims twice its frames.
    const std::string real = Path("real.flac");
    ASSERT_TRUE(WriteSoundFile(real, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 16000, 1, Sine(16000, 1, 4000, 440.0, 0.5)));
    WriteBytes(Path("short.flac"), WithFlacFrames(ReadBytes(real), 8000));
    MvAudioFile truncated{MvString(Path("short.flac").c_str())};
    EXPECT_FALSE(truncated.Load());
    EXPECT_FALSE(truncated.IsLoaded());
    EXPECT_EQ(truncated.GetData(), nullptr);
    EXPECT_TRUE(HasMessage("error", kEndsEarly));

    // The honest stream loads whole, read in pieces larger than one call.
    MvAudioFile whole{MvString(real.c_str())};
    ASSERT_TRUE(whole.Load());
    EXPECT_EQ(whole.GetNumFrames(), 4000);
    const std::string longer = Path("longer.wav");
    ASSERT_TRUE(WriteSoundFile(longer, SF_FORMAT_WAV | SF_FORMAT_PCM_24, 16000, 2, Sine(16000, 2, 200001, 50.0, 0.9)));
    MvAudioFile wide{MvString(longer.c_str())};
    ASSERT_TRUE(wide.Load());
    ASSERT_EQ(wide.GetNumFrames(), 200001);
    const int32_t* samples = reinterpret_cast<const int32_t*>(wide.GetData());
    EXPECT_NEAR(samples[2 * 200000] / 2147483648.0, 0.9 * std::sin(6.283185307179586 * 50.0 * 200000 / 16000), 1e-5);
}

namespace {

// A float WAV header for `dataBytes` of 192 kHz audio in `channels`
// channels, the data left as a hole: the file takes no space on disk.
void WriteSparseFloatWav(const std::string& path, int channels, uint32_t dataBytes)
{
    auto le = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    std::string header = "RIFF";
    le(header, 36 + dataBytes, 4);
    header += "WAVEfmt ";
    le(header, 16, 4);
    le(header, 3, 2);  // IEEE float
    le(header, static_cast<uint32_t>(channels), 2);
    le(header, 192000, 4);
    le(header, 192000u * 4u * static_cast<uint32_t>(channels), 4);
    le(header, 4u * static_cast<uint32_t>(channels), 2);
    le(header, 32, 2);
    header += "data";
    le(header, dataBytes, 4);
    WriteBytes(path, header);
    fs::resize_file(path, header.size() + dataBytes);
}

}  // namespace

// Few seconds but many channels at a high rate: what decoding would take is
// bounded, not only the duration, and the file is refused before reading.
TEST_F(AudioFileRobustnessTest, AudioThatDecodesPastTheBoundIsRefusedBeforeItIsRead)
{
    const char kTooLarge[] = "MvAudioFile::Load(): The audio is too large to decode: more than 26843545 frames of 8 "
                             "channels take over 1024 MB! Use a shorter file, fewer channels or a lower sample rate.";
    // 1.5 GB: 50 million frames of 8 float channels, 262 seconds.
    const std::string path = Path("wide.wav");
    WriteSparseFloatWav(path, 8, 1536u << 20);
    EXPECT_EQ(RunBounded([&] {
                  const long before = PeakKilobytes();
                  MvAudioFile file{MvString(path.c_str())};
                  const bool loaded = file.Load();
                  const long grown = PeakKilobytes() - before;
                  return (loaded ? 1 : 0) | (grown > 64 * 1024 ? 2 : 0) | (HasMessage("error", kTooLarge) ? 0 : 4);
              }),
              "");
    EXPECT_GT(MvAudioFileGetDuration(MvString(path.c_str())), 260.0);

    // The same layout within the bound still loads.
    const std::string small = Path("small.wav");
    WriteSparseFloatWav(small, 8, 32u * 192000u);
    MvAudioFile file{MvString(small.c_str())};
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(file.GetNumFrames(), 192000);
    EXPECT_EQ(file.GetNumChannels(), 8);
}

TEST_F(AudioFileRobustnessTest, FifosAndDevicesAreRefusedWithoutBlocking)
{
    const std::string fifo = Path("speech.wav");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = Path("zero.raw");
    fs::create_symlink("/dev/zero", device);
    for (const std::string& path : {fifo, device})
    {
        SCOPED_TRACE(path);
        EXPECT_EQ(RunBounded([&] {
                      MvAudioFile file{MvString(path.c_str())};
                      return (file.Load() ? 1 : 0) | (MvAudioFileGetDuration(MvString(path.c_str())) != 0.0 ? 2 : 0);
                  }, 5),
                  "");
    }
}

TEST_F(AudioFileRobustnessTest, AFailedSaveKeepsThePreviousFile)
{
    const std::vector<int16_t> small(1000, 1234);
    MvAudio shortAudio(16, 16000, 1, static_cast<uint32_t>(small.size()), small.data());
    const std::string path = Path("speech.wav");
    ASSERT_TRUE(MvAudioFile(&shortAudio).Save(MvString(path.c_str())));
    ::chmod(path.c_str(), 0640);
    const std::string previous = ReadBytes(path);

    // Larger than the file size limit: the write fails as on a full disk.
    const std::vector<int16_t> large(200000, -77);
    MvAudio longAudio(16, 16000, 1, static_cast<uint32_t>(large.size()), large.data());
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    struct rlimit lowered = limit;
    lowered.rlim_cur = 64 * 1024;
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const bool saved = MvAudioFile(&longAudio).Save(MvString(path.c_str()));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(ReadBytes(path) == previous) << "the previous file changed";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    // Through a link the real file is replaced, keeping its permissions.
    fs::create_symlink("speech.wav", Path("link.wav"));
    ASSERT_TRUE(MvAudioFile(&longAudio).Save(MvString(Path("link.wav").c_str())));
    EXPECT_TRUE(fs::is_symlink(Path("link.wav")));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    MvAudioFile loaded{MvString(path.c_str())};
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.GetNumFrames(), 200000);
    EXPECT_EQ(std::memcmp(loaded.GetData(), large.data(), large.size() * 2), 0);
}
