#pragma once
// How far an analysis in the window has likely come: the library does not
// say, so its display moves with the time spent against the time such audio
// usually takes, slowing as it nears the end and never reaching it before
// the analysis does.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvAnalysisProgressEstimate
{
public:
    explicit MvAnalysisProgressEstimate(double audioSeconds);
    // In [0, kMost], growing with the seconds spent.
    float At(double elapsedSeconds) const;

    static constexpr float kMost = 0.99f;

private:
    double m_expectedSeconds;
};

MV_NAMESPACE_END
