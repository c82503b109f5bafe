#pragma once
// Which 10 ms frames of an audio hold speech, judged by their energy
// against the audio's own noise floor and its speech's level. It bounds the
// decoding without a transcript to the voiced stretches (the engine's own
// voice detection stays off: it shifts the times it finds), and tells an
// alignment that put a pause over speech.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Frames [startFrame, endFrame) of the audio.
struct MvSpeechStretch
{
    int32_t startFrame;
    int32_t endFrame;
};

class MvSpeechEnergyGate
{
public:
    static constexpr uint32_t kSamplesPerFrame = 160;
    // A frame is voiced this many decibels above the noise floor, or this
    // fraction of the way from the floor to the loud frames, whichever is higher.
    static constexpr double kMinRiseDecibels = 10.0;
    static constexpr double kRiseFraction = 0.2;
    // And never more than this many decibels below the loud frames: in
    // clips joined end to end, or recorded and synthesised speech together,
    // one part's noise stands out of the quieter part's floor, not of the
    // speech.
    static constexpr double kSpeechRangeDecibels = 35.0;
    // Frames below this are digital silence (a synthesiser's padding, or
    // the dither on it). Whether a gap sounds like speech is judged against
    // the floor without them: faint noise in the pauses is the floor the
    // speech has, however silent the padding around it.
    static constexpr double kDigitalSilenceDecibels = 6.0;
    // An audio has a noise floor of its own when its quietest sounding
    // frames lie this far below the loud ones; else its quiet is digital
    // silence beside the speech's own soft edges.
    static constexpr double kNoiseFloorBelowSpeechDecibels = 45.0;
    // Stretches closer than this are one; each is widened by the padding so
    // that soft onsets and releases stay inside.
    static constexpr int32_t kBridgeFrames = 30;
    static constexpr int32_t kPaddingFrames = 30;
    // Fewer voiced frames than this are a click, not speech.
    static constexpr int32_t kMinVoicedFrames = 5;

    MvSpeechEnergyGate(const int16_t* samples, uint32_t count);

    int32_t FrameCount() const { return static_cast<int32_t>(m_voicedBefore.Length()) - 1; }
    // The level of the loud frames in decibels, digital silence left out.
    double SpeechDecibels() const { return m_speechDecibels; }
    bool HasNoiseFloor() const { return m_hasNoiseFloor; }
    bool IsVoiced(int32_t frame) const;
    // Voiced frames in [startFrame, endFrame).
    int32_t CountVoiced(int32_t startFrame, int32_t endFrame) const;
    // Frames in [startFrame, endFrame) that stand out of the floor without
    // digital silence as voiced frames do.
    int32_t CountSpeechLike(int32_t startFrame, int32_t endFrame) const;
    // The voiced stretches, bridged and padded, in order and disjoint.
    MvArray<MvSpeechStretch> FindStretches() const;
    // The stretch cut into parts of at most maxFrames, each cut at the
    // quietest frame of the last fifth before the limit, so that a decoder's
    // memory stays bounded whatever the length.
    MvArray<MvSpeechStretch> Split(const MvSpeechStretch& stretch, int32_t maxFrames) const;

private:
    MvArray<int32_t> m_voicedBefore;      // voiced frames before each frame; one more entry than frames
    MvArray<int32_t> m_speechLikeBefore;  // the same for CountSpeechLike's frames
    MvArray<float> m_energy;              // decibels per frame
    double m_speechDecibels = 0.0;
    bool m_hasNoiseFloor = false;
};

MV_NAMESPACE_END
