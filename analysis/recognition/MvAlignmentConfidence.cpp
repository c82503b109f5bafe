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
    // Per frame whether a phone lies over it; the phones' mean confidence.
    std::vector<char> underPhone(static_cast<size_t>(frames), 0);
    for (const MvSpeechEngineWord& word : words)
        for (const MvSpeechEnginePhone& phone : word.phones)
            for (int32_t f = std::max(0, phone.startFrame); f <= phone.endFrame && f < frames; ++f)
                underPhone[static_cast<size_t>(f)] = 1;
    int64_t phoneFrames = 0, phoneSum = 0;
    for (size_t f = 0; f < score.size(); ++f)
        if (underPhone[f])
        {
            ++phoneFrames;
            phoneSum += score[f];
        }
    const int32_t phoneMean = phoneFrames ? static_cast<int32_t>(phoneSum / phoneFrames) : 0;
    // sum: the frames' scores; covered: the same with each phone's score at
    // least the phones' mean, so that only speech under no phone lowers it.
    std::vector<int64_t> counted(static_cast<size_t>(frames) + 1, 0), sum(static_cast<size_t>(frames) + 1, 0),
        covered(static_cast<size_t>(frames) + 1, 0);
    for (size_t f = 0; f < score.size(); ++f)
    {
        counted[f + 1] = counted[f] + (score[f] >= 0 ? 1 : 0);
        sum[f + 1] = sum[f] + std::max(score[f], 0);
        covered[f + 1] = covered[f] + (underPhone[f] ? std::max(score[f], phoneMean) : std::max(score[f], 0));
    }
    if (counted.back() == 0)
        return 0;
    const int32_t window = std::min(frames, kMvConfidenceWindowFrames);
    const int32_t step = std::max(1, kMvConfidenceWindowFrames / 10);
    struct Window
    {
        int32_t start;
        double mean;
        double coverage;
    };
    std::vector<Window> windows;
    for (int32_t start = 0;; start += step)
    {
        const int32_t end = std::min(frames, start + window);
        const size_t a = static_cast<size_t>(end - window), b = static_cast<size_t>(end);
        const int64_t n = counted[b] - counted[a];
        if (n * 3 >= window)
            windows.push_back({end - window, static_cast<double>(sum[b] - sum[a]) / static_cast<double>(n),
                               static_cast<double>(covered[b] - covered[a]) / static_cast<double>(n)});
        if (end == frames)
            break;
    }
    const double whole = static_cast<double>(sum.back()) / static_cast<double>(counted.back());
    if (windows.empty())
        return static_cast<int32_t>(std::lround(whole));
    // Weak phones in one stretch alone do not decide: a right transcript has
    // them now and then, where the model fits a few words badly; the weakest
    // window clear of that stretch does. Speech under no phone decides
    // wherever it is: there the transcript lacks the words.
    const auto weakest = std::min_element(windows.begin(), windows.end(),
                                          [](const Window& x, const Window& y) { return x.mean < y.mean; });
    double fit = -1.0;
    double uncovered = 100.0;
    for (const Window& w : windows)
    {
        if (w.start + window <= weakest->start || w.start >= weakest->start + window)
            fit = fit < 0.0 ? w.mean : std::min(fit, w.mean);
        uncovered = std::min(uncovered, w.coverage);
    }
    // Too short for two stretches: the mean of the whole.
    if (fit < 0.0)
        fit = whole;
    return static_cast<int32_t>(std::lround(std::min(fit, uncovered)));
}

MV_NAMESPACE_END
