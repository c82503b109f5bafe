#pragma once
// Test helper: an utterance as a phoneme timeline plus audio that carries a
// 200 Hz tone of a chosen amplitude under each phoneme.

#include <cmath>
#include <vector>

#include "analysis/synthesis/MvStressDetector.h"

namespace MvTesting::GestureTesting {

using namespace KelbruEnt::Mien;

inline constexpr int32_t kRate = 16000;
inline constexpr int32_t kVowel = 38;  // A
inline constexpr int32_t kConsonant = 3;  // T

struct Span
{
    int32_t phoneme;
    float start;
    float amplitude;  // of a 200 Hz tone under the phoneme
};

// A timeline of the spans (each ends where the next starts) and audio that
// carries each span's tone, with a quiet tail so every span has frames.
struct Utterance
{
    Utterance(const std::vector<Span>& spans, float end)
    {
        for (const Span& s : spans)
        {
            timeline.phonemes.PushBack(s.phoneme);
            timeline.startTimes.PushBack(s.start);
        }
        timeline.endTime = end;
        const int32_t count = static_cast<int32_t>((end + 0.5f) * kRate);
        for (int32_t i = 0; i < count; ++i)
        {
            const float t = static_cast<float>(i) / kRate;
            float amplitude = 0.0f;
            for (const Span& s : spans)
                if (s.start <= t)
                    amplitude = s.amplitude;
            if (t >= end)
                amplitude = 0.0f;
            samples.push_back(amplitude * std::sin(2.0 * M_PI * 200.0 * i / kRate));
        }
    }

    void Analyze(MvStressDetector& detector, bool pitch, const MvGestureConfig& config = MvGestureConfig()) const
    {
        detector.SetAudio(samples.data(), static_cast<int32_t>(samples.size()), kRate, 0.025f, 0.01f, pitch);
        detector.AnalyzeFrames();
        detector.AnalyzeSyllables(&timeline, config);
    }

    MvPhonemeTimeline timeline;
    std::vector<double> samples;
};

}  // namespace MvTesting::GestureTesting
