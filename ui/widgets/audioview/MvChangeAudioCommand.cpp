/*
 * Assembles the console line value by value and stops at the first one that MvAppendQuotedValue
 * refuses. The outcome tells the caller which check failed, and passing it with the same path to
 * MvChangeAudioRefusal gives the message to report.
 */
#include "ui/widgets/audioview/MvChangeAudioCommand.h"

#include "runtime/core/MvUtf8.h"
#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

namespace {

bool IsUtf8(const std::string& text)
{
    const MvString bytes(text.data(), static_cast<uint32_t>(text.size()));
    // Text counts as UTF-8 when converting it to wide characters and back yields the same bytes.
    return MvWideToUtf8(MvUtf8ToWide(bytes)) == bytes;
}

}  // namespace

MvChangeAudioOutcome MvBuildChangeAudioCommand(const MvString& group, const MvString& anim, const std::string& path,
                                               MvString& line)
{
    // Cleared first, so a caller's old line never survives a failure; the new one is assigned only
    // when complete.
    line = MvString();
    // Checked before the quoting, so a path that fails both tests is reported as PathNotUtf8.
    if (!IsUtf8(path))
        return MvChangeAudioOutcome::PathNotUtf8;
    MvString built("anim -group");
    if (!MvAppendQuotedValue(built, group))
        return MvChangeAudioOutcome::UnsafeValue;
    built += " -name";
    if (!MvAppendQuotedValue(built, anim))
        return MvChangeAudioOutcome::UnsafeValue;
    built += " -changeaudio -newaudio";
    if (!MvAppendQuotedValue(built, MvString(path.data(), static_cast<uint32_t>(path.size()))))
        return MvChangeAudioOutcome::UnsafeValue;
    built += " -tryupdateall";
    line = built;
    return MvChangeAudioOutcome::Built;
}

MvString MvChangeAudioRefusal(MvChangeAudioOutcome outcome, const std::string& path)
{
    const MvString shown = MvPrintableCommandLineValue(MvString(path.data(), static_cast<uint32_t>(path.size())));
    MvString text;
    if (outcome == MvChangeAudioOutcome::PathNotUtf8)
    {
        text = "The audio file \"";
        text += shown;
        text += "\" cannot be loaded: its path is not valid UTF-8.";
    }
    else if (outcome == MvChangeAudioOutcome::UnsafeValue)
    {
        text = "The audio file \"";
        text += shown;
        text += "\" cannot be set by a command: a name or the path holds a double quote, a semicolon or a control "
                "character.";
    }
    // Still empty for Built, which has nothing to report.
    return text;
}

MV_NAMESPACE_END
