/*
 * Builds the menus afresh on each call from the canvas flags and the node type list, so check
 * marks and offered types match the state at that moment. Nothing is cached but the accelerator
 * table, whose ids are the same command ids the menus use.
 */
#include "ui/widgets/facegraph/MvFaceGraphMenuModel.h"

#include "ui/widgets/facegraph/MvFaceGraphNodeTypeList.h"

MV_NAMESPACE_BEGIN

namespace MvFaceGraphMenus {

namespace {

MvFaceGraphMenuItem Item(int32_t id, const char* label)
{
    MvFaceGraphMenuItem item;
    item.id = id;
    item.label = label;
    return item;
}

MvFaceGraphMenuItem Check(int32_t id, const char* label, bool checked)
{
    MvFaceGraphMenuItem item = Item(id, label);
    item.checkable = true;
    item.checked = checked;
    return item;
}

}  // namespace

MvFaceGraphMenu NodeMenu()
{
    return {Item(kMvFgDeleteNode, "Delete node\tDel")};
}

MvFaceGraphMenu LinkMenu()
{
    return {Item(kMvFgEditLinkProperties, "Edit link properties...\tCtrl+E"), Item(kMvFgDeleteLink, "Delete link")};
}

// Ids come from the index in the whole list, not from the position in the menu, so hidden types
// leave gaps: the entry at index 3 gets 9288 even if index 2 is hidden.
// MvFaceGraphNodeTypeList::FromMenuId relies on this.
MvFaceGraphMenu AddNodeMenu()
{
    MvFaceGraphMenu menu;
    const std::vector<MvFaceGraphNodeType>& types = MvFaceGraphNodeTypeList::Get();
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i].shown)
            menu.push_back(Item(kMvFirstAddNodeId + static_cast<int32_t>(i), types[i].className.c_str()));
    return menu;
}

MvFaceGraphMenu BackgroundMenu(const MvFaceGraphCanvasFlags& flags)
{
    // The submenu has to be filled before the return, because the braced list copies the item. The
    // default-constructed items keep id 0 and so become separators.
    MvFaceGraphMenuItem add = Item(kMvFgAddNodeMenu, "Add node");
    add.submenu = AddNodeMenu();
    return {add,
            MvFaceGraphMenuItem{},
            Check(kMvFgBezierLinks, "Bezier links\tCtrl+B", flags.bezierLinks),
            Check(kMvFgInteractiveMode, "Interactive Mode\tCtrl+D", flags.interactiveMode),
            Check(kMvFgOnlySelectedLinks, "Draw only selected node links\tCtrl+L", flags.drawOnlySelectedNodeLinks),
            Check(kMvFgAnimatedTransitions, "Animated transitions", flags.animatedTransitions),
            Check(kMvFgAutoFind, "Auto-find selected nodes", flags.autoFindSelectedNodes),
            MvFaceGraphMenuItem{},
            Item(kMvFgRelayout, "Relayout graph\tCtrl+G"),
            Item(kMvFgResetView, "Reset view\tCtrl+R")};
}

const std::vector<MvFaceGraphAccelerator>& Accelerators()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Options and play/stop have a key here but no item in the menus above.
    static const std::vector<MvFaceGraphAccelerator> table = {
        {true, 'R', kMvFgResetView},         {false, kMvFgKeyDelete, kMvFgDeleteNode},
        {true, 'B', kMvFgBezierLinks},       {true, 'D', kMvFgInteractiveMode},
        {true, 'G', kMvFgRelayout},          {true, 'L', kMvFgOnlySelectedLinks},
        {true, 'P', kMvFgOptions},           {true, 'E', kMvFgEditLinkProperties},
        {false, kMvFgKeySpace, kMvFgPlayStop},
    };
    return table;
}

}  // namespace MvFaceGraphMenus

MV_NAMESPACE_END
