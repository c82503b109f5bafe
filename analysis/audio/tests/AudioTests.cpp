/*
 * Feeds PCM arrays and sound files into the audio class and checks the samples it keeps: doubles
 * on a 16-bit scale, first channel only, at 16000 Hz. Input above that rate is resampled on
 * construction, and this is where the progress display comes in. Resampled results are judged by
 * frequency and peak within tolerances, while input already at 16000 Hz is compared exactly.
 * Converting back to 16 bits and copying are tested on small arrays with known values.
 */
#include "analysis/audio/MvAudio.h"

#include <cmath>

#include "analysis/audio/MvAudioFile.h"
#include "analysis/audio/tests/AudioTestSupport.h"

using namespace KelbruEnt::Mien;
using MvAudioTesting::AudioLibTest;
using MvAudioTesting::Sine;
using MvAudioTesting::WriteSoundFile;

namespace {

class AudioTest : public AudioLibTest
{
};

// Upward zero crossings per second over the middle of the samples.
double Frequency(const MvAudio& audio)
{
    // Just the middle half is read, which keeps the resampler's edges out. With 16000 samples that
    // is 8000, so 440 Hz gives about 220 crossings and 220 * 16000 / 8000 = 440. One crossing more
    // or less shifts the result by 2 Hz, and the tolerances of the callers allow for that. The
    // audio must not be empty, or the divisor is zero.
    const double* s = audio.GetSamples();
    const uint32_t from = audio.GetNumSamples() / 4;
    const uint32_t to = audio.GetNumSamples() * 3 / 4;
    int crossings = 0;
    for (uint32_t i = from + 1; i < to; ++i)
        crossings += s[i - 1] < 0.0 && s[i] >= 0.0 ? 1 : 0;
    return crossings * 16000.0 / (to - from);
}

double Peak(const MvAudio& audio)
{
    double peak = 0.0;
    // The same middle half as for the frequency, so ringing at the ends does not raise the peak.
    for (uint32_t i = audio.GetNumSamples() / 4; i < audio.GetNumSamples() * 3 / 4; ++i)
        peak = std::max(peak, std::abs(audio.GetSamples()[i]));
    return peak;
}

// Kept apart from the displays so that the record does not depend on their lifetime. Titles and
// "End" share one list, which preserves their order.
struct ProgressLog
{
    std::vector<std::string> calls;
    std::vector<float> updates;
};

class RecordingDisplay : public MvAudioProgressDisplay
{
public:
    explicit RecordingDisplay(ProgressLog* log) : m_log(log) {}
    void Begin(const MvWString& title) override { m_log->calls.push_back(MvString(title.GetData()).GetData()); }
    void End() override { m_log->calls.push_back("End"); }
    void Update(float fraction) override { m_log->updates.push_back(fraction); }

private:
    ProgressLog* m_log;
};

class RecordingFactory : public MvAudioProgressDisplayFactory
{
public:
    explicit RecordingFactory(ProgressLog* log) : m_log(log) {}
    // A new display per call, all writing to the same log.
    MvAudioProgressDisplay* Create() override { return new RecordingDisplay(m_log); }

private:
    ProgressLog* m_log;
};

}  // namespace

TEST_F(AudioTest, StereoPcmKeepsTheFirstChannelAndIsResampled)
{
    const int frames = 44100;
    std::vector<int16_t> pcm(frames * 2);
    for (int i = 0; i < frames; ++i)
    {
        pcm[2 * i] = static_cast<int16_t>(10000.0 * std::sin(6.283185307179586 * 440.0 * i / 44100.0));
        pcm[2 * i + 1] = static_cast<int16_t>(i % 2 ? 30000 : -30000);  // must not leak in
    }
    // The length is given in frames, not in values: 44100 for an array of 88200.
    const MvAudio audio(16, 44100, 2, frames, pcm.data());
    // One second of input has to remain one second, about 16000 samples.
    EXPECT_NEAR(static_cast<double>(audio.GetNumSamples()), 16000.0, 20.0);
    EXPECT_NEAR(Frequency(audio), 440.0, 3.0);
    EXPECT_NEAR(Peak(audio), 10000.0, 150.0);
}

TEST_F(AudioTest, AcceptedAndRefusedPcm)
{
    const int16_t pcm[4] = {1, -2, 3, -4};
    const MvAudio same(16, 16000, 1, 4, pcm);
    ASSERT_EQ(same.GetNumSamples(), 4u);
    // Already at 16000 Hz, so the values pass through unchanged and can be compared exactly.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(same.GetSamples()[i], pcm[i]);

    // 32-bit input is divided by 65536 to reach the 16-bit scale: 65536 becomes 1 and -196608
    // becomes -3.
    const int32_t wide[2] = {65536, -65536 * 3};
    const MvAudio widened(32, 16000, 1, 2, wide);
    ASSERT_EQ(widened.GetNumSamples(), 2u);
    EXPECT_EQ(widened.GetSamples()[0], 1.0);
    EXPECT_EQ(widened.GetSamples()[1], -3.0);
    // 24-bit input is read from 32-bit words too, with the same divisor.
    EXPECT_EQ(MvAudio(24, 16000, 1, 2, wide).GetSamples()[0], 1.0);

    // Refused input leaves an empty audio: an unsupported rate or sample width, no frames, no data
    // or no channels.
    EXPECT_EQ(MvAudio(16, 11025, 1, 4, pcm).GetNumSamples(), 0u);
    EXPECT_EQ(MvAudio(8, 16000, 1, 4, pcm).GetNumSamples(), 0u);
    EXPECT_EQ(MvAudio(16, 16000, 1, 0, pcm).GetNumSamples(), 0u);
    EXPECT_EQ(MvAudio(16, 16000, 1, 4, nullptr).GetNumSamples(), 0u);
    EXPECT_EQ(MvAudio(16, 16000, 0, 4, pcm).GetSamples(), nullptr);
}

TEST_F(AudioTest, FloatFilesScaleToSixteenBits)
{
    // The frames are (0.5, 0.9) and (-1.0, 0.9). Keeping the first channel and scaling by 32768
    // gives 16384 and -32768; a 0.9 from the second channel would show up at once.
    ASSERT_TRUE(WriteSoundFile(Path("f.wav"), SF_FORMAT_WAV | SF_FORMAT_FLOAT, 16000, 2, {0.5, 0.9, -1.0, 0.9}));
    const MvAudio fromFloat{MvString(Path("f.wav").c_str())};
    ASSERT_EQ(fromFloat.GetNumSamples(), 2u);
    EXPECT_EQ(fromFloat.GetSamples()[0], 16384.0);
    EXPECT_EQ(fromFloat.GetSamples()[1], -32768.0);

    ASSERT_TRUE(WriteSoundFile(Path("d.wav"), SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 16000, 1, {0.5, -1.0}));
    const MvAudio fromDouble{MvString(Path("d.wav").c_str())};
    ASSERT_EQ(fromDouble.GetNumSamples(), 2u);
    EXPECT_EQ(fromDouble.GetSamples()[0], 16384.0);
    EXPECT_EQ(fromDouble.GetSamples()[1], -32768.0);
}

TEST_F(AudioTest, SixteenBitSamplesAreLimitedAndRounded)
{
    // Values beyond the range are limited to its ends, and halves round away from zero: 2.5
    // becomes 3 and -2.5 becomes -3.
    const struct
    {
        double in;
        int16_t out;
    } cases[] = {{40000.0, 32767}, {-40000.0, -32768}, {2.5, 3}, {-2.5, -3}, {0.49, 0}, {0.0, 0}, {32767.4, 32767},
                 {-32768.0, -32768}};
    const uint32_t count = sizeof(cases) / sizeof(cases[0]);
    MvAudio audio;
    // Comes from the sample buffer's own allocator; the test does not free it after passing it to
    // SetSamples.
    double* samples = MvDRealSampleBuffer::AllocateSamples(count);
    for (uint32_t i = 0; i < count; ++i)
        samples[i] = cases[i].in;
    audio.SetSamples(samples, count);

    const MvInt16SampleBuffer converted = audio.GetSamplesAs16Bit();
    ASSERT_EQ(converted.GetNumSamples(), count);
    for (uint32_t i = 0; i < count; ++i)
        EXPECT_EQ(converted.GetSamples()[i], cases[i].out) << cases[i].in;

    EXPECT_EQ(MvAudio().GetSamplesAs16Bit().GetSamples(), nullptr);
}

TEST_F(AudioTest, CopiesAreDeepAndCarryTheName)
{
    const int16_t pcm[3] = {7, 8, 9};
    MvAudio audio(16, 16000, 1, 3, pcm);
    audio.SetName(MvName("speech"));

    MvAudio copy(audio);
    EXPECT_EQ(copy.GetName(), audio.GetName());
    ASSERT_EQ(copy.GetNumSamples(), 3u);
    // Different addresses show that the samples were copied and not shared.
    EXPECT_NE(copy.GetSamples(), audio.GetSamples());
    EXPECT_EQ(copy.GetSamples()[2], 9.0);

    MvAudio assigned;
    assigned = audio;
    const auto& self = assigned;  // self-assignment, through a reference
    // Has to leave samples and name intact. An assignment that freed its old samples first would
    // lose them here.
    assigned = self;
    EXPECT_EQ(assigned.GetName(), audio.GetName());
    EXPECT_EQ(assigned.GetSamples()[0], 7.0);
    EXPECT_DOUBLE_EQ(assigned.GetDuration(), 3.0 / 16000.0);
}

TEST_F(AudioTest, ResamplingReportsProgress)
{
    ProgressLog log;
    // This second startup also replaces the fixture's redirector, so messages are no longer
    // captured in this test. The log is a local that is gone by TearDown, so the factory's
    // destructor must not touch it.
    MvAudioLibStartup(new RecordingFactory(&log), nullptr);
    const std::vector<double> wave = Sine(48000, 1, 48000 * 2, 1000.0, 0.5);
    std::vector<int16_t> pcm(wave.size());
    for (size_t i = 0; i < wave.size(); ++i)
        pcm[i] = static_cast<int16_t>(wave[i] * 32767.0);
    const MvAudio audio(16, 48000, 1, static_cast<uint32_t>(pcm.size()), pcm.data());

    // Two seconds of input, hence 2 * 16000 samples.
    EXPECT_NEAR(static_cast<double>(audio.GetNumSamples()), 32000.0, 20.0);
    EXPECT_NEAR(Frequency(audio), 1000.0, 4.0);
    ASSERT_EQ(log.calls, (std::vector<std::string>{"Resampling...", "End"}));
    ASSERT_GE(log.updates.size(), 2u);
    // Strictly increasing: a fraction reported twice would fail as well.
    for (size_t i = 1; i < log.updates.size(); ++i)
        EXPECT_GT(log.updates[i], log.updates[i - 1]);
    EXPECT_NEAR(log.updates.back(), 1.0f, 1e-4f);

    // No samples, or not above 16000 Hz: nothing happens.
    MvAudio empty;
    empty.Resample(44100);
    EXPECT_EQ(empty.GetNumSamples(), 0u);
    MvAudio copy(audio);
    copy.Resample(16000);
    EXPECT_EQ(copy.GetNumSamples(), audio.GetNumSamples());
}
