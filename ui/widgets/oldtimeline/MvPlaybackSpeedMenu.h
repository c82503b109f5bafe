#pragma once
// The play button's speed menu: five speeds, the one equal to
// g_playbackspeed checked, each setting the variable through set.

#include <array>
#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;

struct MvPlaybackSpeedItem
{
    int32_t id;
    const char* label;
    float speed;
    const char* command;
};

const std::array<MvPlaybackSpeedItem, 5>& MvPlaybackSpeedItems();

// The first item whose speed equals the variable's value, -1 for none or
// without the variable.
int32_t MvCheckedPlaybackSpeedItem(bool haveVariable, float value);
// The item's set line; any other id of the range sets the normal speed.
const char* MvPlaybackSpeedCommand(int32_t id);
// Runs the item's line.
bool MvSelectPlaybackSpeed(MvCommandExecutor& commands, int32_t id);

MV_NAMESPACE_END
