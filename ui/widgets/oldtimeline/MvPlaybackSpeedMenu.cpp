/*
 * Keeps the speed menu in one table, which the check mark, the command lookup and the selection
 * all read.
 */
#include "ui/widgets/oldtimeline/MvPlaybackSpeedMenu.h"

#include "runtime/core/MvNumeric.h"
#include "session/MvCommandExecutor.h"

MV_NAMESPACE_BEGIN

const std::array<MvPlaybackSpeedItem, 5>& MvPlaybackSpeedItems()
{
    // Built once on first use, so references to it stay valid. Each speed must match the number in
    // its command, or the check mark would not follow a selection.
    static const std::array<MvPlaybackSpeedItem, 5> items = {{
        {6261, "Very Slow", 0.5f, "set -name \"g_playbackspeed\" -value \"0.5\""},
        {6262, "Slow", 0.75f, "set -name \"g_playbackspeed\" -value \"0.75\""},
        {6263, "Normal", 1.0f, "set -name \"g_playbackspeed\" -value \"1.0\""},
        {6264, "Fast", 1.5f, "set -name \"g_playbackspeed\" -value \"1.5\""},
        {6265, "Very Fast", 2.0f, "set -name \"g_playbackspeed\" -value \"2.0\""},
    }};
    return items;
}

int32_t MvCheckedPlaybackSpeedItem(bool haveVariable, float value)
{
    if (!haveVariable)
        return -1;
    // Compared through MvRealEquals; a value set elsewhere, such as 1.25, checks no item.
    for (const MvPlaybackSpeedItem& item : MvPlaybackSpeedItems())
        if (MvRealEquals(item.speed, value))
            return item.id;
    return -1;
}

const char* MvPlaybackSpeedCommand(int32_t id)
{
    for (const MvPlaybackSpeedItem& item : MvPlaybackSpeedItems())
        if (item.id == id)
            return item.command;
    // Index 2 is "Normal", so reordering the table changes this fallback.
    return MvPlaybackSpeedItems()[2].command;
}

bool MvSelectPlaybackSpeed(MvCommandExecutor& commands, int32_t id)
{
    return commands.ExecuteCommand(MvString(MvPlaybackSpeedCommand(id)));
}

MV_NAMESPACE_END
