#pragma once
// The main window's seven menus as data: every row's id, label (the text
// after a TAB is the accelerator text shown at the right), icon and
// whether it starts enabled, in display order. The builder turns them into
// the owner-drawn menus the menu bar shows.

#include <functional>
#include <string>
#include <vector>

#include <wx/icon.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvMenu;

struct MvMainWindowMenuRow
{
    enum class Kind
    {
        Item,
        Separator,
        Submenu,     // opens a submenu; the rows up to its EndSubmenu are in it
        EndSubmenu,
    };
    Kind kind = Kind::Item;
    int id = -1;
    const char* label = "";
    // The button icon pair's name, or a single file used for both states;
    // empty for none.
    const char* icon = "";
    bool iconIsFile = false;
    bool enabledAtCreation = true;
};

struct MvMainWindowMenuModel
{
    const char* title;
    std::vector<MvMainWindowMenuRow> rows;
};

// File, Edit, View, Actor, Animation, Tools, Help.
const std::vector<MvMainWindowMenuModel>& MvMainWindowMenus();

// Every row that carries a command (items, not separators or submenus).
std::vector<MvMainWindowMenuRow> MvMainWindowMenuItems();

// The icons of a row: enabled and disabled; null icons when there are none.
using MvMenuIconLoader = std::function<void(const MvMainWindowMenuRow& row, wxIcon& enabled, wxIcon& disabled)>;

// The icons from the program's icon folder: the pair at 16 pixels, or the
// single file at 16 by 16 for both states; nothing for a missing file.
void MvLoadMenuRowIcons(const MvMainWindowMenuRow& row, wxIcon& enabled, wxIcon& disabled);

struct MvMainWindowBuiltMenus
{
    // In the order of MvMainWindowMenus; the caller owns them until they
    // are appended to the menu bar.
    std::vector<std::pair<std::string, MvMenu*>> menus;
    MvMenu* importMenu = nullptr;
    MvMenu* exportMenu = nullptr;
    MvMenu* recentFilesMenu = nullptr;
};

MvMainWindowBuiltMenus MvBuildMainWindowMenus(const MvMenuIconLoader& icons = MvLoadMenuRowIcons);

MV_NAMESPACE_END
