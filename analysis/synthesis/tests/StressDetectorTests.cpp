#include "analysis/synthesis/MvStressDetector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/synthesis/tests/GestureTestUtterance.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvAnalysisLogCapture;
using namespace MvTesting::GestureTesting;

namespace {

std::vector<double> Tone(double hz, double seconds, double amplitude = 8000.0)
{
    std::vector<double> out(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * std::sin(2.0 * M_PI * hz * static_cast<double>(i) / kRate);
    return out;
}

class StressDetectorTest : public ::testing::Test
{
protected:
    MvTesting::MvScopedCoreRuntime runtime;
    MvGestureConfig config;
};

TEST_F(StressDetectorTest, TooLittleAudioWarnsAndKeepsNothing)
{
    MvAnalysisLogCapture log;
    const std::vector<double> samples(799, 1000.0);
    MvStressDetector detector(samples.data(), 799, kRate, 0.025f, 0.01f, true);
    EXPECT_TRUE(log.Contains("Stress Detector: not enough audio samples (need at least 800 but got 799)", 16));
    detector.AnalyzeFrames();
    MvPhonemeTimeline timeline;
    timeline.phonemes.PushBack(kVowel);
    timeline.startTimes.PushBack(0.0f);
    timeline.endTime = 0.04f;
    detector.AnalyzeSyllables(&timeline, config);
    EXPECT_FALSE(detector.HasSamples());
    EXPECT_EQ(detector.GetNumFrames(), 0u);
    EXPECT_EQ(detector.GetNumSyllables(), 0u);
    EXPECT_EQ(detector.GetPowerAt(0.01f), 0.0f);
    EXPECT_EQ(detector.GetMinPower(), 0.0f);
    EXPECT_EQ(detector.GetMaxPower(), 0.0f);

    // Exactly two windows is enough.
    log.lines.clear();
    const std::vector<double> enough(800, 1000.0);
    detector.SetAudio(enough.data(), 800, kRate, 0.025f, 0.01f, false);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(detector.HasSamples());
    EXPECT_EQ(detector.GetWindowSize(), 400);
    EXPECT_EQ(detector.GetHopSize(), 160);
}

TEST_F(StressDetectorTest, ToneGivesItsPitchInEveryFrame)
{
    // Periods of 160, 80 and 64 samples at 16 kHz.
    // The first lag under the threshold lies just before the true period:
    // without refinement a pure tone reads up to 8 % high.
    for (double hz : {100.0, 200.0, 250.0, 400.0})
    {
        const std::vector<double> tone = Tone(hz, 0.5);
        MvStressDetector detector(tone.data(), static_cast<int32_t>(tone.size()), kRate, 0.025f, 0.01f, true);
        detector.AnalyzeFrames();
        // Frames start every hop while a frame and its lag span fit.
        ASSERT_EQ(detector.GetNumFrames(), (8000u - 800u + 159u) / 160u) << hz;
        const float pitch = detector.GetFramePitch(1);
        EXPECT_GE(pitch, hz) << hz;
        EXPECT_LE(pitch, hz * 1.08) << hz;
        for (uint32_t f = 1; f < detector.GetNumFrames(); ++f)
        {
            ASSERT_EQ(detector.GetFramePitch(f), pitch) << hz << " frame " << f;
            ASSERT_GT(detector.GetFramePeriodicity(f), 0.9f);
        }
        EXPECT_EQ(detector.GetPitchAt(0.2f), pitch);
        EXPECT_EQ(detector.GetPitchAt(0.46f), 0.0f);  // beyond the analysed frames
        EXPECT_EQ(detector.GetPitchAt(-0.1f), 0.0f);
        // No timeline yet: no frame counts as vowel.
        EXPECT_EQ(detector.GetAveragePitch(), 0.0f);
        // The Hamming-weighted mean square of a sine is about 0.4 of its peak square over 2.
        EXPECT_NEAR(detector.GetPowerAt(0.2f) / (8000.0 * 8000.0 / 2.0), 0.397, 0.01) << hz;
    }
}

// Handed over instead of copied, the samples give the same frames, and the
// caller's array is left empty: a long clip is held once.
TEST_F(StressDetectorTest, AdoptedSamplesGiveTheFramesOfCopiedOnes)
{
    std::vector<double> tone = Tone(200.0, 0.5);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] += 3000.0 * std::sin(static_cast<double>(i) * 0.013);
    MvStressDetector copied(tone.data(), static_cast<int32_t>(tone.size()), kRate, 0.025f, 0.01f, true);
    MvArray<double> samples;
    for (double value : tone)
        samples.PushBack(value);
    MvStressDetector adopted;
    adopted.AdoptAudio(samples, kRate, 0.025f, 0.01f, true);
    EXPECT_TRUE(samples.IsEmpty());
    copied.AnalyzeFrames();
    adopted.AnalyzeFrames();
    ASSERT_EQ(adopted.GetNumFrames(), copied.GetNumFrames());
    ASSERT_GT(adopted.GetNumFrames(), 10u);
    for (uint32_t f = 0; f < copied.GetNumFrames(); ++f)
    {
        ASSERT_EQ(adopted.GetFramePower(f), copied.GetFramePower(f)) << f;
        ASSERT_EQ(adopted.GetFramePitch(f), copied.GetFramePitch(f)) << f;
        ASSERT_EQ(adopted.GetFramePeriodicity(f), copied.GetFramePeriodicity(f)) << f;
    }
}

TEST_F(StressDetectorTest, PowerWithoutPitchLeavesPitchAtZero)
{
    const std::vector<double> tone = Tone(200.0, 0.5);
    MvStressDetector detector(tone.data(), static_cast<int32_t>(tone.size()), kRate, 0.025f, 0.01f, false);
    detector.AnalyzeFrames();
    EXPECT_GT(detector.GetPowerAt(0.2f), 0.0f);
    EXPECT_EQ(detector.GetPitchAt(0.2f), 0.0f);
    EXPECT_GT(detector.GetMaxPower(), detector.GetMinPower());
    // The first frame is centred on sample 0, so it sees half a window.
    EXPECT_LT(detector.GetFramePower(0), detector.GetFramePower(5));
}

TEST_F(StressDetectorTest, DigitalSilenceGivesFiniteProsody)
{
    Utterance speech({{0, 0.0f, 0.0f}, {kVowel, 0.5f, 0.0f}, {kConsonant, 0.7f, 0.0f}, {kVowel, 0.8f, 0.0f},
                      {0, 1.0f, 0.0f}},
                     1.5f);
    MvStressDetector detector;
    speech.Analyze(detector, true, config);
    ASSERT_EQ(detector.GetNumSyllables(), 4u);  // two pauses, two vowels
    EXPECT_EQ(detector.GetAveragePitch(), 0.0f);
    for (uint32_t i = 0; i < detector.GetNumSyllables(); ++i)
    {
        const MvSyllableInfo& u = detector.GetSyllable(i);
        for (float v : {u.meanPower, u.minPower, u.maxPower, u.prominence, u.pitchStart, u.pitchMiddle, u.pitchEnd,
                        u.meanPitch, u.speechRate, u.rateScale})
            EXPECT_TRUE(std::isfinite(v)) << "unit " << i;
        if (!u.IsPause())
        {
            EXPECT_EQ(u.prominence, 0.0f);
            EXPECT_EQ(u.pitchLevel, MPL_Middle);
            EXPECT_EQ(u.pitchContour, MPC_Level);
        }
    }

    // Only silence: the rate window holds no speech.
    Utterance quiet({{0, 0.0f, 0.0f}}, 1.0f);
    speech.Analyze(detector, false, config);
    quiet.Analyze(detector, false, config);
    ASSERT_EQ(detector.GetNumSyllables(), 1u);
    EXPECT_TRUE(detector.GetSyllable(0).IsPause());
    EXPECT_EQ(detector.GetSyllable(0).speechRate, 0.0f);
    EXPECT_EQ(detector.GetSyllable(0).rateScale, config.rateScaleRange.max);
}

TEST_F(StressDetectorTest, RecordsForVowelsAndLongerPausesOnly)
{
    // A 0.3 s silence is no pause record, a 0.31 s one is; the 5 ms vowel
    // still gets one power and one pitch sample.
    Utterance speech({{0, 0.0f, 0.0f},
                      {kVowel, 0.5f, 6000.0f},
                      {0, 0.8f, 0.0f},
                      {kVowel, 1.1f, 6000.0f},
                      {kVowel, 1.3f, 6000.0f},
                      {0, 1.305f, 0.0f},
                      {kConsonant, 1.615f, 1000.0f}},
                     1.8f);
    MvStressDetector detector;
    speech.Analyze(detector, true, config);
    std::vector<int32_t> indices;
    for (uint32_t i = 0; i < detector.GetNumSyllables(); ++i)
        indices.push_back(detector.GetSyllable(i).phonemeIndex);
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 1, 3, 4, 5}));
    EXPECT_TRUE(detector.GetSyllable(0).IsPause());
    EXPECT_EQ(detector.GetSyllable(0).pitchStart, kMvSyllableUnset);
    EXPECT_EQ(detector.GetSyllable(0).prominence, 0.0f);
    EXPECT_TRUE(detector.GetSyllable(4).IsPause());

    const MvSyllableInfo& vowel = detector.GetSyllable(1);
    EXPECT_NEAR(vowel.duration, 0.3f, 1e-6f);
    EXPECT_GT(vowel.meanPower, 0.0f);
    EXPECT_LE(vowel.minPower, vowel.meanPower * 1.0001f);
    EXPECT_GE(vowel.maxPower, vowel.meanPower * 0.9999f);
    const float tonePitch = detector.GetPitchAt(0.6f);
    EXPECT_NEAR(tonePitch, 205.0f, 10.0f);
    EXPECT_NEAR(detector.GetAveragePitch(), tonePitch, 5.0f);
    EXPECT_NEAR(vowel.meanPitch, tonePitch, 1.0f);
    EXPECT_EQ(vowel.pitchLevel, MPL_Middle);
    EXPECT_EQ(vowel.pitchContour, MPC_Level);

    const MvSyllableInfo& tiny = detector.GetSyllable(3);
    EXPECT_NEAR(tiny.duration, 0.005f, 1e-6f);
    EXPECT_GT(tiny.meanPower, 0.0f);
    EXPECT_EQ(tiny.minPower, tiny.maxPower);
    EXPECT_EQ(tiny.pitchStart, detector.GetPitchAt(tiny.startTime));
    EXPECT_GT(tiny.pitchStart, 0.0f);
    EXPECT_EQ(tiny.pitchStart, tiny.pitchEnd);
    // The tiny vowel is shorter than the average vowel, the others longer.
    EXPECT_GT(vowel.duration, (0.3f + 0.2f + 0.005f) / 3.0f);
}

// Loud vowels among silent ones: every loud vowel is stressed, and the gaps
// between them decide the categories.
TEST_F(StressDetectorTest, StressCategoriesFollowTheGapsAndPauses)
{
    std::vector<Span> spans = {{0, 0.0f, 0.0f}};
    const float loud[] = {0.7f, 1.1f, 1.7f, 2.9f, 4.1f};
    for (float t = 0.5f; t < 4.5f - 0.01f; t += 0.2f)
    {
        bool isLoud = false;
        for (float l : loud)
            isLoud = isLoud || std::fabs(t - l) < 0.01f;
        spans.push_back({kVowel, t, isLoud ? 8000.0f : 0.0f});
    }
    spans.push_back({0, 4.5f, 0.0f});
    Utterance speech(spans, 5.0f);
    MvStressDetector detector;
    speech.Analyze(detector, false, config);

    std::vector<int32_t> categories;
    for (uint32_t i = 0; i < detector.GetNumSyllables(); ++i)
    {
        const MvSyllableInfo& u = detector.GetSyllable(i);
        if (u.prominence >= config.stressThreshold)
            categories.push_back(u.stressCategory);
        else
            EXPECT_EQ(u.stressCategory, 0);
        EXPECT_EQ(u.pitchLevel, MPL_None);
        EXPECT_EQ(u.pitchContour, MPC_None);
    }
    // first, quick (0.2 s after), normal (0.4 s and 1 s), isolated (1 s both sides), last.
    EXPECT_EQ(categories, (std::vector<int32_t>{MSC_Initial, MSC_Quick, MSC_Normal, MSC_Isolated, MSC_Final}));
}

TEST_F(StressDetectorTest, LongPauseEndsAPhraseAndTheNextStressIsInitial)
{
    // Loud 0.5 and 1.3, a pause of exactly 1.5 s, loud 3.2.
    Utterance speech({{0, 0.0f, 0.0f},
                      {kVowel, 0.5f, 8000.0f},
                      {kVowel, 0.7f, 0.0f},
                      {kConsonant, 0.9f, 0.0f},
                      {kVowel, 1.3f, 8000.0f},
                      {kVowel, 1.5f, 0.0f},
                      {0, 1.75f, 0.0f},
                      {kVowel, 3.25f, 8000.0f},
                      {kVowel, 3.45f, 0.0f},
                      {0, 3.65f, 0.0f}},
                     4.0f);
    MvStressDetector detector;
    speech.Analyze(detector, false, config);
    std::vector<int32_t> categories;
    for (uint32_t i = 0; i < detector.GetNumSyllables(); ++i)
        if (detector.GetSyllable(i).prominence >= config.stressThreshold)
            categories.push_back(detector.GetSyllable(i).stressCategory);
    EXPECT_EQ(categories, (std::vector<int32_t>{MSC_Initial, MSC_Final, MSC_Initial}));

    // Rate: phonemes per second over the window, silences left out.
    const MvSyllableInfo& first = detector.GetSyllable(1);
    EXPECT_GT(first.speechRate, 0.0f);
    EXPECT_GE(first.rateScale, config.rateScaleRange.min);
    EXPECT_LE(first.rateScale, config.rateScaleRange.max);
}

}  // namespace
