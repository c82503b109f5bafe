#pragma once
// The console lines the main timeline issues. Numbers are written in the C
// locale whatever the process locale says; a preview name goes through the
// command-line quoting, which refuses names that could end the argument.

#include <cstdint>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

namespace MvNewTimelineCommands {

// printf "%f" (six decimals) and "%.3f" of a float, locale-free.
MvString FormatSixDecimals(float value);
MvString FormatThreeDecimals(float value);

MvString CurrentTime(float time);
// After a drag: the previous time is the drag's start, the session already
// shows the new time.
MvString CurrentTimeAfterDrag(float time, float previous);
MvString PlaybackSpeed(float speed);
// False (line untouched) for a name the command line cannot carry.
bool PreviewAnimation(const MvString& name, MvString& line);
MvString PreviewLoop(bool loop);
MvString PreviewStartTime(float start);
MvString RemoveKeySelection();
MvString SelectKeys(float minTime, float maxTime);
MvString TransformKeys(float deltaTime);

}  // namespace MvNewTimelineCommands

MV_NAMESPACE_END
