/*
 * Builds the timeline's console lines as strings and leaves running them to the caller. Times and
 * offsets are written with six decimals and the playback speed with three, both through Fixed. The
 * preview name is the one free text, so its builder is the one that can fail.
 */
#include "ui/widgets/timeline/MvNewTimelineCommands.h"

#include <charconv>

#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

namespace MvNewTimelineCommands {

namespace {

// to_chars is specified as printf in the C locale, so no locale can turn
// the decimal point into a comma.
MvString Fixed(float value, int decimals)
{
    // The largest float has 39 digits before the point; with a sign, the point and six decimals
    // that is 47 characters, well within the buffer. to_chars writes no terminator, so one byte is
    // held back for it.
    char buffer[128];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer - 1, static_cast<double>(value), std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return MvString("0");
    *result.ptr = '\0';
    return MvString(buffer);
}

}  // namespace

MvString FormatSixDecimals(float value)
{
    return Fixed(value, 6);
}

MvString FormatThreeDecimals(float value)
{
    return Fixed(value, 3);
}

MvString CurrentTime(float time)
{
    MvString line("currentTime -new ");
    line += FormatSixDecimals(time);
    return line;
}

MvString CurrentTimeAfterDrag(float time, float previous)
{
    // A drag from 1 to 1.5 gives "currentTime -new 1.500000 -prev 1.000000 -noeval".
    MvString line = CurrentTime(time);
    line += " -prev ";
    line += FormatSixDecimals(previous);
    line += " -noeval";
    return line;
}

MvString PlaybackSpeed(float speed)
{
    MvString line("set -name \"g_playbackspeed\" -value \"");
    line += FormatThreeDecimals(speed);
    line += "\"";
    return line;
}

bool PreviewAnimation(const MvString& name, MvString& line)
{
    // Built aside and copied over only on success, so a refused name cannot leave half a command
    // in the caller's line.
    MvString built("previewanim -animation");
    if (!MvAppendQuotedValue(built, name))
        return false;
    line = built;
    return true;
}

MvString PreviewLoop(bool loop)
{
    return MvString(loop ? "previewanim -loop 1" : "previewanim -loop 0");
}

MvString PreviewStartTime(float start)
{
    MvString line("previewanim -starttime ");
    line += FormatSixDecimals(start);
    return line;
}

MvString RemoveKeySelection()
{
    return MvString("key -removeSelection");
}

MvString SelectKeys(float minTime, float maxTime)
{
    MvString line("key -select -minTime ");
    line += FormatSixDecimals(minTime);
    line += " -maxTime ";
    line += FormatSixDecimals(maxTime);
    return line;
}

MvString TransformKeys(float deltaTime)
{
    MvString line("key -transform -fromgui -time ");
    line += FormatSixDecimals(deltaTime);
    return line;
}

}  // namespace MvNewTimelineCommands

MV_NAMESPACE_END
