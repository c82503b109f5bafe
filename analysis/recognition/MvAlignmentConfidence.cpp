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
    struct Window
    {
        int32_t start;
        double mean;
    };
    std::vector<Window> windows;
    for (int32_t start = 0;; start += step)
    {
        const int32_t end = std::min(frames, start + window);
        const size_t a = static_cast<size_t>(end - window), b = static_cast<size_t>(end);
        const int64_t n = counted[b] - counted[a];
        if (n * 3 >= window)
            windows.push_back({end - window, static_cast<double>(sum[b] - sum[a]) / static_cast<double>(n)});
        if (end == frames)
            break;
    }
    // The weakest stretch alone does not decide: a right transcript has one
    // now and then (a few words the model fits badly). The weakest window
    // clear of it does; a wrong transcript is weak in more than one place.
    const auto weakest = std::min_element(windows.begin(), windows.end(),
                                          [](const Window& x, const Window& y) { return x.mean < y.mean; });
    double fit = -1.0;
    for (const Window& w : windows)
        if (w.start + window <= weakest->start || w.start >= weakest->start + window)
            fit = fit < 0.0 ? w.mean : std::min(fit, w.mean);
    // Too short for two stretches: the mean of the whole.
    if (fit < 0.0)
        fit = static_cast<double>(sum.back()) / static_cast<double>(counted.back());
    return static_cast<int32_t>(std::lround(fit));
}

MV_NAMESPACE_END
