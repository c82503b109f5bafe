#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/recognition/MvDither.h"
#include "analysis/recognition/MvSpeechEnergyGate.h"

using namespace KelbruEnt::Mien;

namespace {

// A tone with digital silence: a long lead-in, a 40-sample run (a closure)
// and a 20-sample run, and zero crossings of 5 samples inside the tone.
struct Audio
{
    std::vector<int16_t> samples;
    uint32_t closure = 0;  // where the 40-sample run starts
    uint32_t shortRun = 0;  // where the 20-sample run starts
    uint32_t crossing = 0;  // where a 5-sample run starts
};

Audio SilentTone()
{
    Audio audio;
    auto tone = [&](uint32_t length) {
        for (uint32_t i = 0; i < length; ++i)
        {
            const size_t at = audio.samples.size();
            audio.samples.push_back(i % 400 < 5 ? 0 : static_cast<int16_t>(6000.0 * std::sin(0.05 * at) + 7000.0));
        }
    };
    audio.samples.assign(8000, 0);
    tone(16000);
    audio.crossing = 8000 + 400;
    audio.closure = static_cast<uint32_t>(audio.samples.size());
    audio.samples.insert(audio.samples.end(), 40, 0);
    tone(16000);
    audio.shortRun = static_cast<uint32_t>(audio.samples.size());
    audio.samples.insert(audio.samples.end(), 20, 0);
    tone(8000);
    return audio;
}

}  // namespace

// A sample is dithered alike whatever stretch of the audio it is decoded
// in: the draws follow its place, and a run of digital silence is judged
// whole even where a stretch starts or ends inside it.
TEST(Dither, ASampleIsDitheredAlikeInEveryStretch)
{
    const Audio audio = SilentTone();
    const uint32_t count = static_cast<uint32_t>(audio.samples.size());
    const MvSpeechEnergyGate gate(audio.samples.data(), count);
    const MvDither dither(gate);
    ASSERT_GT(dither.FloorAmplitude(), 1);
    const std::vector<int16_t> whole = dither.Dithered(audio.samples.data(), count, 0, count);
    struct Stretch
    {
        uint32_t begin;
        uint32_t end;
    };
    const Stretch stretches[] = {
        {0, count},
        {100, 5000},                              // inside the lead-in
        {7990, 9000},                             // the lead-in's last samples
        {audio.crossing + 2, audio.crossing + 50},  // from inside a zero crossing
        {audio.closure + 30, audio.closure + 500},  // the closure's last ten
        {audio.closure + 5, audio.closure + 6},     // one sample of it
        {audio.shortRun + 10, audio.shortRun + 30},
        {count - 7, count + 100},                 // past the end: cut there
    };
    for (const Stretch& s : stretches)
    {
        SCOPED_TRACE(testing::Message() << s.begin << "-" << s.end);
        const std::vector<int16_t> part = dither.Dithered(audio.samples.data(), count, s.begin, s.end);
        ASSERT_EQ(part.size(), std::min(s.end, count) - s.begin);
        for (size_t i = 0; i < part.size(); ++i)
            ASSERT_EQ(part[i], whole[s.begin + i]) << "sample " << s.begin + i;
    }
}

// Long runs of digital silence get the floor's noise; zero crossings and
// runs too short to be silence, and all audio with a floor of its own, get
// one step up now and then.
TEST(Dither, OnlyDigitalSilenceOfAudioWithoutAFloorGetsNoise)
{
    const Audio audio = SilentTone();
    const uint32_t count = static_cast<uint32_t>(audio.samples.size());
    const MvDither dither(MvSpeechEnergyGate(audio.samples.data(), count));
    const std::vector<int16_t> out = dither.Dithered(audio.samples.data(), count, 0, count);
    auto spread = [&](uint32_t begin, uint32_t length) {
        int32_t low = 0, high = 0;
        for (uint32_t i = begin; i < begin + length; ++i)
        {
            low = std::min<int32_t>(low, out[i]);
            high = std::max<int32_t>(high, out[i]);
        }
        return high - low;
    };
    EXPECT_GT(spread(0, 8000), 1);
    EXPECT_GT(spread(audio.closure, 40), 1);
    EXPECT_LE(spread(audio.shortRun, 20), 1);
    EXPECT_LE(spread(audio.crossing, 5), 1);
    int stepped = 0;
    for (uint32_t i = 8005; i < audio.closure; ++i)
    {
        const int32_t step = out[i] - audio.samples[i];
        ASSERT_TRUE(step == 0 || step == 1) << i;
        stepped += step;
    }
    EXPECT_GT(stepped, 2000);  // about a quarter
    EXPECT_LT(stepped, 6000);

    std::vector<int16_t> floored = audio.samples;
    uint32_t noise = 7;
    for (int16_t& sample : floored)
    {
        noise = noise * 1103515245u + 12345u;
        sample = static_cast<int16_t>(sample + static_cast<int32_t>((noise >> 16) % 21) - 10);
    }
    EXPECT_EQ(MvDither(MvSpeechEnergyGate(floored.data(), count)).FloorAmplitude(), 0);
}
