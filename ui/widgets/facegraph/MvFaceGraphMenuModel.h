#pragma once
// The canvas's menus as data (ids, labels with their accelerator text after
// a tab, check marks, one submenu) and its accelerator table, so the window
// only turns them into toolkit menus.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/widgets/facegraph/MvFaceGraphCanvasFlags.h"

MV_NAMESPACE_BEGIN

enum MvFaceGraphCommandId : int32_t
{
    kMvFgResetView = 6159,
    kMvFgDeleteNode = 6160,
    kMvFgDeleteLink = 6161,
    kMvFgEditLinkProperties = 6162,
    kMvFgInteractiveMode = 6163,
    kMvFgBezierLinks = 6164,
    kMvFgAnimatedTransitions = 6165,
    kMvFgOnlySelectedLinks = 6166,
    kMvFgAutoFind = 6167,
    kMvFgRelayout = 6168,
    kMvFgOptions = 6169,
    kMvFgAddNodeMenu = 4573,
    kMvFgPlayStop = 6041,
};

struct MvFaceGraphMenuItem
{
    int32_t id = 0;  // 0: a separator
    std::string label;
    bool checkable = false;
    bool checked = false;
    std::vector<MvFaceGraphMenuItem> submenu;
};

using MvFaceGraphMenu = std::vector<MvFaceGraphMenuItem>;

struct MvFaceGraphAccelerator
{
    bool ctrl;
    int32_t key;  // an upper-case letter, or the toolkit-free codes below
    int32_t id;
};

inline constexpr int32_t kMvFgKeyDelete = 127;
inline constexpr int32_t kMvFgKeySpace = 32;

namespace MvFaceGraphMenus {

MvFaceGraphMenu NodeMenu();
MvFaceGraphMenu LinkMenu();
// The add-node submenu of the shown node types, the toggles with their
// check marks, relayout and reset view.
MvFaceGraphMenu BackgroundMenu(const MvFaceGraphCanvasFlags& flags);
// The add-node items alone (the panel's button).
MvFaceGraphMenu AddNodeMenu();
// The nine accelerators, in table order.
const std::vector<MvFaceGraphAccelerator>& Accelerators();

}  // namespace MvFaceGraphMenus

MV_NAMESPACE_END
