#pragma once
// The console line that gives an animation a new audio file:
//   anim -group "G" -name "A" -changeaudio -newaudio "path" -tryupdateall
// The path is UTF-8 as the file dialog returns it; text that is not valid
// UTF-8, or a name or path the command grammar cannot carry, gives no line.

#include <string>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

enum class MvChangeAudioOutcome
{
    Built,
    PathNotUtf8,
    UnsafeValue
};

MvChangeAudioOutcome MvBuildChangeAudioCommand(const MvString& group, const MvString& anim, const std::string& path,
                                               MvString& line);
// The error the view reports for an outcome that built no line.
MvString MvChangeAudioRefusal(MvChangeAudioOutcome outcome, const std::string& path);

MV_NAMESPACE_END
