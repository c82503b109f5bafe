/*
 * Measures the audio's energy frame by frame and sets two thresholds from the audio's own quiet
 * and loud levels, so that they follow the loudness of the recording. The constructor does all the
 * measuring and stores running counts of the frames above each threshold, from which the count
 * methods answer by one subtraction. FindStretches builds its runs of voiced frames on these, and
 * Split uses the stored energies to cut a long stretch at quiet frames. Frame ranges here have
 * exclusive ends.
 */
#include "analysis/recognition/MvSpeechEnergyGate.h"

#include <algorithm>
#include <cmath>
#include <vector>

MV_NAMESPACE_BEGIN

namespace {

// The value below which the given fraction of the sorted values lie.
double Percentile(std::vector<double> values, double fraction)
{
    // Works on its own copy, since nth_element reorders the values. The list must not be empty, or
    // size() - 1 would wrap. The index is rounded down: 50 values at 0.05 give 2.45, so index 2.
    const size_t index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

}  // namespace

MvSpeechEnergyGate::MvSpeechEnergyGate(const int16_t* samples, uint32_t count)
{
    // Samples after the last whole frame are dropped, and null samples count as no frames.
    const uint32_t frames = samples ? count / kSamplesPerFrame : 0;
    std::vector<double> energy(frames);
    for (uint32_t f = 0; f < frames; ++f)
    {
        double sum = 0.0;
        const int16_t* frame = samples + f * kSamplesPerFrame;
        for (uint32_t i = 0; i < kSamplesPerFrame; ++i)
            sum += static_cast<double>(frame[i]) * frame[i];
        // The added 1 keeps the logarithm finite: a frame of zeros gives 0 dB.
        energy[f] = 10.0 * std::log10(sum / kSamplesPerFrame + 1.0);
    }
    // Entry f counts the frames before f that pass the threshold, so there is one entry more than
    // there are frames and the first is 0.
    m_voicedBefore.Reserve(frames + 1);
    m_voicedBefore.PushBack(0);
    m_speechLikeBefore.Reserve(frames + 1);
    m_speechLikeBefore.PushBack(0);
    m_energy.Reserve(frames);
    for (double e : energy)
        m_energy.PushBack(static_cast<float>(e));
    if (frames == 0)
        return;
    const double floor = Percentile(energy, 0.05);
    const double loud = Percentile(energy, 0.95);
    // A frame must rise clear of the floor and also lie within a fixed range of the loud level;
    // the second term takes over when the floor is very far below the speech.
    const double threshold =
        std::max(floor + std::max(kMinRiseDecibels, kRiseFraction * (loud - floor)), loud - kSpeechRangeDecibels);
    // The second threshold leaves out digitally silent frames, which would pull the floor down. It
    // is never below the first, so each speech-like frame is also a voiced one.
    std::vector<double> sounding;
    for (double e : energy)
        if (e >= kDigitalSilenceDecibels)
            sounding.push_back(e);
    double speechLike = threshold;
    if (!sounding.empty())
    {
        const double soundingFloor = Percentile(sounding, 0.05);
        const double soundingLoud = Percentile(sounding, 0.95);
        m_speechDecibels = soundingLoud;
        m_hasNoiseFloor = soundingFloor <= soundingLoud - kNoiseFloorBelowSpeechDecibels;
        speechLike = std::max(threshold, soundingFloor + std::max(kMinRiseDecibels,
                                                                  kRiseFraction * (soundingLoud - soundingFloor)));
    }
    for (uint32_t f = 0; f < frames; ++f)
    {
        m_voicedBefore.PushBack(m_voicedBefore.Back() + (energy[f] > threshold ? 1 : 0));
        m_speechLikeBefore.PushBack(m_speechLikeBefore.Back() + (energy[f] > speechLike ? 1 : 0));
    }
}

bool MvSpeechEnergyGate::IsVoiced(int32_t frame) const
{
    if (frame < 0 || frame >= FrameCount())
        return false;
    return m_voicedBefore[static_cast<uint32_t>(frame) + 1] > m_voicedBefore[static_cast<uint32_t>(frame)];
}

int32_t MvSpeechEnergyGate::CountVoiced(int32_t startFrame, int32_t endFrame) const
{
    // Frames outside the audio are clipped off, and a range that ends before it starts counts 0.
    startFrame = std::clamp(startFrame, 0, FrameCount());
    endFrame = std::clamp(endFrame, startFrame, FrameCount());
    return m_voicedBefore[static_cast<uint32_t>(endFrame)] - m_voicedBefore[static_cast<uint32_t>(startFrame)];
}

int32_t MvSpeechEnergyGate::CountSpeechLike(int32_t startFrame, int32_t endFrame) const
{
    startFrame = std::clamp(startFrame, 0, FrameCount());
    endFrame = std::clamp(endFrame, startFrame, FrameCount());
    return m_speechLikeBefore[static_cast<uint32_t>(endFrame)] - m_speechLikeBefore[static_cast<uint32_t>(startFrame)];
}

MvArray<MvSpeechStretch> MvSpeechEnergyGate::FindStretches() const
{
    // Runs of voiced frames, joined across short gaps.
    MvArray<MvSpeechStretch> runs;
    const int32_t frames = FrameCount();
    for (int32_t f = 0; f < frames;)
    {
        if (!IsVoiced(f))
        {
            ++f;
            continue;
        }
        int32_t end = f;
        while (end < frames && IsVoiced(end))
            ++end;
        if (!runs.IsEmpty() && f - runs.Back().endFrame < kBridgeFrames)
            runs.Back().endFrame = end;
        else
            runs.PushBack({f, end});
        f = end;
    }
    MvArray<MvSpeechStretch> stretches;
    for (const MvSpeechStretch& run : runs)
    {
        // Counts the voiced frames alone, not the quiet ones bridged inside the run.
        if (CountVoiced(run.startFrame, run.endFrame) < kMinVoicedFrames)
            continue;
        MvSpeechStretch padded{std::max(0, run.startFrame - kPaddingFrames),
                               std::min(frames, run.endFrame + kPaddingFrames)};
        // Padding can make neighbours meet. The runs come in order, so the later one's end is the
        // end of both.
        if (!stretches.IsEmpty() && padded.startFrame <= stretches.Back().endFrame)
            stretches.Back().endFrame = padded.endFrame;
        else
            stretches.PushBack(padded);
    }
    return stretches;
}

MvArray<MvSpeechStretch> MvSpeechEnergyGate::Split(const MvSpeechStretch& stretch, int32_t maxFrames) const
{
    MvArray<MvSpeechStretch> parts;
    int32_t start = std::max(0, stretch.startFrame);
    const int32_t end = std::min(stretch.endFrame, FrameCount());
    while (end - start > maxFrames && maxFrames > 0)
    {
        const int32_t limit = start + maxFrames;
        // Cuts just after the quietest frame in the last fifth of the part. With maxFrames 100
        // from frame 0, frames 80 to 99 are compared; if 90 is the quietest, the cut is 91. If
        // none is quieter than frame 99, the cut stays at 100.
        int32_t cut = limit;
        for (int32_t f = limit - maxFrames / 5; f < limit; ++f)
            if (m_energy[static_cast<uint32_t>(f)] < m_energy[static_cast<uint32_t>(cut - 1)])
                cut = f + 1;
        parts.PushBack({start, cut});
        // The next part starts where this one ended, so the parts cover the stretch without a gap
        // or overlap. The cut lies past the old start, so the loop comes to an end.
        start = cut;
    }
    if (end > start)
        parts.PushBack({start, end});
    return parts;
}

MV_NAMESPACE_END
