#pragma once
// Where a console message is shown: always in "General", and once more in
// the tab of its level. The five fixed tabs, their order and which of them
// stamp each line with the time of day.

#include <array>
#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvConsoleTab : int32_t
{
    General = 0,
    Commands = 1,
    Info = 2,
    Warnings = 3,
    Errors = 4,
};

struct MvConsoleTabInfo
{
    MvConsoleTab tab;
    const char* caption;
    bool timestamps;
};

// In the notebook's order.
const std::array<MvConsoleTabInfo, 5>& MvConsoleTabs();

// The level's own tab besides General: 1 Commands, 2 Warnings, 3 and 4
// Errors, anything else (0, negative, above 4) Info.
MvConsoleTab MvConsoleTabForLevel(int level);

MV_NAMESPACE_END
