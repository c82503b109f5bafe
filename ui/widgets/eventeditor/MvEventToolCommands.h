#pragma once
// The console command lines of the event editor's tools. Group, animation
// and other outside names are carried quoted and refused when a quote,
// semicolon or control character would change the command: a refused
// command comes back empty. Numbers are in the C locale.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvEventTarget
{
    std::string group;  // the edited animation's group
    std::string anim;   // and its name
};

std::string MvEventAddCommand(const MvEventTarget& target, const std::string& eventGroup,
                              const std::string& eventAnim, float currentTime, bool pickOne);
std::string MvEventRemoveCommand(const MvEventTarget& target, int32_t id);
// "-edit -id" and the changed values (MvBuildEventEditArguments).
std::string MvEventEditCommand(const MvEventTarget& target, int32_t id, const std::string& arguments);
std::string MvEventGroupChildrenCommand(const MvEventTarget& target, bool group);
std::string MvEventBakeCommand(const MvEventTarget& target, const std::vector<int32_t>& ids);
std::string MvEventPartialTakeOfRangeCommand(const MvEventTarget& target, float minTime, float maxTime);
std::string MvEventPartialTakeOfIdsCommand(const MvEventTarget& target, const std::vector<int32_t>& ids);

// A number as "%f" in the C locale.
std::string MvEventNumberText(float value);

// The ids joined by "|".
std::string MvEventIdList(const std::vector<int32_t>& ids);

// The lines to run: bracketed by "batch" and "execBatch -changedanimation"
// only when there is more than one; empty (refused) lines are dropped.
std::vector<std::string> MvBracketEventCommands(const std::vector<std::string>& commands);

MV_NAMESPACE_END
