/*
 * Keeps the fixed tabs in one table built on first use, and chooses a message's second tab by its
 * level.
 */
#include "ui/widgets/console/MvConsoleRouting.h"

MV_NAMESPACE_BEGIN

const std::array<MvConsoleTabInfo, 5>& MvConsoleTabs()
{
    // Entry i must hold the tab whose value is i, because MvConsoleWidget makes its views in this
    // order and indexes them by that value.
    static const std::array<MvConsoleTabInfo, 5> tabs = {{
        {MvConsoleTab::General, "General", false},
        {MvConsoleTab::Commands, "Commands", true},
        {MvConsoleTab::Info, "Info", true},
        {MvConsoleTab::Warnings, "Warnings", true},
        {MvConsoleTab::Errors, "Errors", true},
    }};
    return tabs;
}

MvConsoleTab MvConsoleTabForLevel(int level)
{
    switch (level)
    {
    case 1:
        return MvConsoleTab::Commands;
    case 2:
        return MvConsoleTab::Warnings;
    case 3:
    case 4:
        return MvConsoleTab::Errors;
    default:
        return MvConsoleTab::Info;
    }
}

MV_NAMESPACE_END
