/*
 * Compares an event with its edited working copy, value by value, and writes the differences as
 * command arguments in a fixed order. An empty result means that nothing changed, which the editor
 * takes as a reason to send no command for that event.
 */
#include "ui/widgets/eventeditor/MvEventEditArguments.h"

#include <cmath>

#include "runtime/animation/MvGenericEvent.h"
#include "ui/widgets/eventeditor/MvEventToolCommands.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kEpsilon = 1.0f / 8388608.0f;  // 2^-23

void AppendIfChanged(std::string& arguments, const char* name, float committed, float edited)
{
    // Written as a negated test so that a difference that is not a number also counts as unchanged
    // and never reaches the command. A change from 0.5 to 0.75 differs by 0.25 and is appended
    // with the edited value, not the difference.
    if (!(std::fabs(edited - committed) >= kEpsilon))
        return;
    arguments += std::string(" ") + name + " " + MvEventNumberText(edited);
}

}  // namespace

std::string MvBuildEventEditArguments(const MvGenericEvent& event, const MvGenericEvent& copy)
{
    std::string arguments;
    AppendIfChanged(arguments, "-minstart", event.GetStartRange().min, copy.GetStartRange().min);
    AppendIfChanged(arguments, "-maxstart", event.GetStartRange().max, copy.GetStartRange().max);
    AppendIfChanged(arguments, "-minduration", event.GetDurationRange().min, copy.GetDurationRange().min);
    AppendIfChanged(arguments, "-maxduration", event.GetDurationRange().max, copy.GetDurationRange().max);
    AppendIfChanged(arguments, "-minmagnitude", event.GetMagnitudeRange().min, copy.GetMagnitudeRange().min);
    AppendIfChanged(arguments, "-maxmagnitude", event.GetMagnitudeRange().max, copy.GetMagnitudeRange().max);
    AppendIfChanged(arguments, "-minblendin", event.GetBlendInRange().min, copy.GetBlendInRange().min);
    AppendIfChanged(arguments, "-maxblendin", event.GetBlendInRange().max, copy.GetBlendInRange().max);
    AppendIfChanged(arguments, "-minblendout", event.GetBlendOutRange().min, copy.GetBlendOutRange().min);
    AppendIfChanged(arguments, "-maxblendout", event.GetBlendOutRange().max, copy.GetBlendOutRange().max);
    return arguments;
}

MV_NAMESPACE_END
