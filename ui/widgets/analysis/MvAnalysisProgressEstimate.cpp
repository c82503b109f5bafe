#include "ui/widgets/analysis/MvAnalysisProgressEstimate.h"

#include <cmath>

MV_NAMESPACE_BEGIN

namespace {

// Seconds of analysis per second of speech on a desktop (10 minutes took
// about half a minute), and what any analysis costs besides.
constexpr double kSecondsPerAudioSecond = 0.05;
constexpr double kFixedSeconds = 0.5;

}  // namespace

MvAnalysisProgressEstimate::MvAnalysisProgressEstimate(double audioSeconds)
    : m_expectedSeconds(kFixedSeconds + kSecondsPerAudioSecond * (audioSeconds > 0.0 ? audioSeconds : 0.0))
{
}

float MvAnalysisProgressEstimate::At(double elapsedSeconds) const
{
    if (!(elapsedSeconds > 0.0))
        return 0.0f;
    // Two thirds at the expected time; a slower machine still sees it move.
    const double fraction = 1.0 - std::exp(-elapsedSeconds / m_expectedSeconds * 1.1);
    return fraction < kMost ? static_cast<float>(fraction) : kMost;
}

MV_NAMESPACE_END
