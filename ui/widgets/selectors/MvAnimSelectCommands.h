#pragma once
// The command lines of the animation selector. Names go in as quoted
// values: an empty name, one the command grammar cannot hold, or one with
// the list separator '|' (select takes a list) gives false and no line.

#include <string>
#include <vector>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// select -type "animgroup" -names "<group>"
bool MvBuildSelectAnimGroupCommand(const std::string& group, MvString& line);
// select -type "anim" -names "<animation>"
bool MvBuildSelectAnimCommand(const std::string& animation, MvString& line);
// batch, both selects, execBatch: a history entry restored in one step.
bool MvBuildRestoreSelectionCommands(const std::string& group, const std::string& animation,
                                     std::vector<MvString>& lines);
// animGroup -create -group "<group>"
bool MvBuildCreateAnimGroupCommand(const std::string& group, MvString& line);

// A name that may stand alone in a quoted argument of a '|' list.
bool MvIsSafeListItem(const std::string& name);

MV_NAMESPACE_END
