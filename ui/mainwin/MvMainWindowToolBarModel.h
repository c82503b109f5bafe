#pragma once
// The tool row under the menu bar as data, left to right: the buttons in
// menu-command mode (a click sends the menu item's command), the place of
// the animation selector and the workspace tool bar at the end.

#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvMainWindowToolRow
{
    enum class Kind
    {
        Button,
        DropButton,         // the Load button: its arrow opens the recent files
        AnimationSelector,  // the view of the "Animation Select" row
        WorkspaceToolbar,
    };
    Kind kind = Kind::Button;
    int id = -1;
    const char* text = "";     // shown when there is no icon
    const char* toolTip = "";
    const char* icon = "";
    int width = 20;
    int height = 20;
    int spacerAfter = 0;
};

const std::vector<MvMainWindowToolRow>& MvMainWindowToolRows();

// The menu-command mode flag of MvButton::SetFlags.
constexpr long kMvToolButtonMenuCommandFlag = 1;
// Borders: the first item also gets a left one.
constexpr int kMvToolRowBorder = 3;

MV_NAMESPACE_END
