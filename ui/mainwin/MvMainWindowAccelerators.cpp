/*
 * Holds the shortcut table of the main window and looks commands up in it. A digit key leads first
 * to a forwarding command and then, through MvQuickLaunchButtonForCommand, to the button at the
 * same position.
 */
#include "ui/mainwin/MvMainWindowAccelerators.h"

#include <wx/accel.h>
#include <wx/defs.h>

#include "ui/mainwin/MvMainWindowCommandIds.h"

MV_NAMESPACE_BEGIN

const std::vector<MvMainWindowAccelerator>& MvMainWindowAccelerators()
{
    namespace Ids = MvMainWindowIds;
    // Built once, on the first call; later calls return the same table.
    static const std::vector<MvMainWindowAccelerator> table = [] {
        std::vector<MvMainWindowAccelerator> entries = {
            {wxACCEL_NORMAL, WXK_F10, Ids::kSelectPreviousTab},
            {wxACCEL_ALT, WXK_RETURN, Ids::kToggleFullScreen},
            {wxACCEL_NORMAL, WXK_F11, Ids::kToggleFullScreen},
            {wxACCEL_ALT | wxACCEL_SHIFT, WXK_RETURN, Ids::kToggleFullScreen},
            {wxACCEL_CTRL, 'O', Ids::kOpenActor},
            {wxACCEL_CTRL, 'N', Ids::kNewActor},
            {wxACCEL_CTRL, 'S', Ids::kToolSave},
            {wxACCEL_CTRL, 'Z', Ids::kToolUndo},
            {wxACCEL_CTRL, 'Y', Ids::kToolRedo},
            {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', Ids::kToolRedo},
            {wxACCEL_NORMAL, WXK_PAGEDOWN, Ids::kPreviousFrame},
            {wxACCEL_NORMAL, WXK_PAGEUP, Ids::kNextFrame},
        };
        // Ctrl+1 gives 6059 and Ctrl+9 gives 6067.
        for (int digit = 1; digit <= 9; ++digit)
            entries.push_back({wxACCEL_CTRL, '0' + digit, Ids::kFirstQuickLaunchCommand + digit - 1});
        // Zero follows nine, as on the keyboard, and takes the tenth command, 6068.
        entries.push_back({wxACCEL_CTRL, '0', Ids::kLastQuickLaunchCommand});
        return entries;
    }();
    return table;
}

int MvFindAcceleratorCommand(int flags, int keyCode)
{
    // The modifiers must match exactly: Ctrl+Shift+Z finds redo, Ctrl+Shift+S finds nothing.
    for (const MvMainWindowAccelerator& entry : MvMainWindowAccelerators())
        if (entry.flags == flags && entry.keyCode == keyCode)
            return entry.id;
    return -1;
}

int MvQuickLaunchButtonForCommand(int id)
{
    namespace Ids = MvMainWindowIds;
    if (id < Ids::kFirstQuickLaunchCommand || id > Ids::kLastQuickLaunchCommand)
        return -1;
    // Both ranges run in the same order, so 6060 gives 6070.
    return Ids::kFirstQuickLaunchButton + (id - Ids::kFirstQuickLaunchCommand);
}

MV_NAMESPACE_END
