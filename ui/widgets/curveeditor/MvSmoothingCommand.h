#pragma once
// The "smooth" command line the smoothing panel's OK issues for the
// selected curves of the selected animation. The group, animation and
// curve names go through the command-line quoting; a name it refuses
// gives no command.

#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvSmoothingCommandValues
{
    float p0Value = 0.0f;
    float p0Slope = 0.0f;
    float p1Value = 1.0f;
    float p1Slope = 0.0f;
    float p2Value = 0.0f;
    float p2Slope = 0.0f;
    float windowLength = 0.25f;
    float phonemeInfluence = 0.0f;
    float curveScale = 1.0f;
    bool onlyVisible = false;
    float visibleMin = 0.0f;
    float visibleMax = 1.0f;
};

// Empty when a name cannot be carried in a command line.
std::string MvBuildSmoothingCommand(const std::string& group, const std::string& anim,
                                    const std::vector<std::string>& curves, const MvSmoothingCommandValues& values);

MV_NAMESPACE_END
