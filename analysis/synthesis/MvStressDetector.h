#pragma once
// Power and pitch of speech per analysis frame, and one prosody record per
// vowel and long pause of the utterance's phoneme timeline: power and pitch
// statistics, pitch level and contour, prominence against the neighbouring
// vowels, local rate of speech and a stress category.
//
// Pitch follows the difference function, cumulative-mean normalisation and
// absolute threshold of the YIN method over a low-passed copy of the samples.

#include <cstdint>

#include "analysis/synthesis/MvGestureConfig.h"
#include "analysis/synthesis/MvSyllableInfo.h"
#include "runtime/animation/MvPhonemeTimeline.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvStressDetector
{
public:
    MvStressDetector(const double* samples = nullptr, int32_t count = 0, int32_t rate = 0, float window = 0.025f,
                     float hop = 0.01f, bool pitch = false);

    // Copies the samples; fewer than two windows logs a warning and keeps none.
    void SetAudio(const double* samples, int32_t count, int32_t rate, float window, float hop, bool pitch);
    // The same, taking the caller's array over instead of copying it (it is
    // left empty): a long clip's samples are held once, not twice.
    void AdoptAudio(MvArray<double>& samples, int32_t rate, float window, float hop, bool pitch);
    void AnalyzeFrames();
    // Remembers the timeline (not owned) and builds the syllable records.
    void AnalyzeSyllables(const MvPhonemeTimeline* timeline, const MvGestureConfig& config);

    uint32_t GetNumSyllables() const { return m_syllables.Length(); }
    const MvSyllableInfo& GetSyllable(uint32_t index) const { return m_syllables[index]; }

    float GetPowerAt(float time) const;
    float GetPitchAt(float time) const;
    float GetMinPower() const;
    float GetMaxPower() const;
    float GetAveragePitch() const { return m_averagePitch; }
    static bool IsValidPitch(float hz) { return hz >= 40.0f && hz <= 750.0f; }
    bool IsInVowel(float time) const;

    bool HasSamples() const { return !m_samples.IsEmpty(); }
    bool IsPitchEnabled() const { return m_pitchEnabled; }
    int32_t GetWindowSize() const { return m_windowSize; }
    int32_t GetHopSize() const { return m_hopSize; }
    uint32_t GetNumFrames() const { return m_framePower.Length(); }
    float GetFramePitch(uint32_t frame) const { return m_framePitch[frame]; }
    float GetFramePeriodicity(uint32_t frame) const { return m_framePeriodicity[frame]; }
    float GetFramePower(uint32_t frame) const { return m_framePower[frame]; }

private:
    int32_t FrameAt(float time) const;
    void ComputeFramePitch(int32_t start, MvArray<float>& difference);
    float ComputeFramePower(int32_t start, const MvArray<float>& window) const;
    void AverageVowelPitch(const MvRange& range);
    void MeasureVowel(MvSyllableInfo& unit, const MvGestureConfig& config, float hopTime, float high, float low,
                      float half, float twice) const;
    void ComputeProminence(const MvGestureConfig& config, float averageVowel);
    void ComputeRates(const MvGestureConfig& config);
    void ComputeStressCategories(const MvGestureConfig& config);

    bool m_pitchEnabled = false;
    MvArray<double> m_samples;
    MvArray<double> m_filteredSamples;
    int32_t m_sampleCount = 0;
    int32_t m_sampleRate = 0;
    const MvPhonemeTimeline* m_timeline = nullptr;
    int32_t m_windowSize = 0;
    int32_t m_hopSize = 0;
    float m_periodThreshold = 0.1f;
    MvArray<float> m_framePitch;
    MvArray<float> m_framePeriodicity;
    MvArray<float> m_framePower;
    float m_averagePitch = 0.0f;
    float m_minFramePower;
    float m_maxFramePower;
    MvArray<MvSyllableInfo> m_syllables;
};

MV_NAMESPACE_END
