#include "analysis/recognition/MvAlignmentConfidence.h"

#include <algorithm>
#include <cmath>
#include <vector>

MV_NAMESPACE_BEGIN

int32_t MvAlignmentConfidence(const MvArray<MvSpeechEngineWord>& words, const MvSpeechEnergyGate& gate)
{
    int32_t frames = gate.FrameCount();
    for (const MvSpeechEngineWord& word : words)
        if (!word.phones.IsEmpty())
            frames = std::max(frames, word.phones.Back().endFrame + 1);
    if (frames <= 0)
        return 0;
    // Per frame: -1 not counted, else the score it counts.
    std::vector<int32_t> score(static_cast<size_t>(frames), -1);
    for (int32_t f = 0; f < frames; ++f)
        if (gate.IsVoiced(f))
            score[static_cast<size_t>(f)] = 0;
    for (const MvSpeechEngineWord& word : words)
        for (const MvSpeechEnginePhone& phone : word.phones)
            for (int32_t f = std::max(0, phone.startFrame); f <= phone.endFrame && f < frames; ++f)
                score[static_cast<size_t>(f)] = std::clamp(phone.confidence, 0, 100);
    std::vector<int64_t> counted(static_cast<size_t>(frames) + 1, 0), sum(static_cast<size_t>(frames) + 1, 0);
    for (size_t f = 0; f < score.size(); ++f)
    {
        counted[f + 1] = counted[f] + (score[f] >= 0 ? 1 : 0);
        sum[f + 1] = sum[f] + std::max(score[f], 0);
    }
    if (counted.back() == 0)
        return 0;
    const int32_t window = std::min(frames, kMvConfidenceWindowFrames);
    const int32_t step = std::max(1, kMvConfidenceWindowFrames / 10);
    double lowest = -1.0;
    for (int32_t start = 0;; start += step)
    {
        const int32_t end = std::min(frames, start + window);
        const size_t a = static_cast<size_t>(end - window), b = static_cast<size_t>(end);
        const int64_t n = counted[b] - counted[a];
        if (n * 3 >= window)
        {
            const double mean = static_cast<double>(sum[b] - sum[a]) / static_cast<double>(n);
            lowest = lowest < 0.0 ? mean : std::min(lowest, mean);
        }
        if (end == frames)
            break;
    }
    if (lowest < 0.0)
        lowest = static_cast<double>(sum.back()) / static_cast<double>(counted.back());
    return static_cast<int32_t>(std::lround(lowest));
}

MV_NAMESPACE_END
