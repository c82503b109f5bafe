/*
 * Holds the key table of the render window and translates the window's own command ids into the
 * ids they are forwarded under.
 */
#include "OgreSupport/Inc/MvOgreRenderWindowShortcuts.h"

#include <wx/accel.h>
#include <wx/defs.h>

MV_NAMESPACE_BEGIN

namespace {

// The length is fixed by kMvOgreShortcutCount: a row too many does not compile, a row too few
// leaves a zeroed entry at the end.
constexpr MvOgreShortcut kShortcuts[kMvOgreShortcutCount] = {
    {wxACCEL_CTRL, 'R', kMvOgreResetCameraId},
    {wxACCEL_NORMAL, WXK_SPACE, 6041},
    {wxACCEL_CTRL, 'O', 6222},
    {wxACCEL_CTRL, 'N', 6223},
    {wxACCEL_CTRL, 'S', 6224},
    {wxACCEL_CTRL, 'Z', 6225},
    {wxACCEL_CTRL, 'Y', 6226},
    {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', 6226},
    {wxACCEL_CTRL, '1', 6227},
    {wxACCEL_CTRL, '2', 6228},
    {wxACCEL_CTRL, '3', 6229},
    {wxACCEL_CTRL, '4', 6230},
    {wxACCEL_CTRL, '5', 6231},
    {wxACCEL_CTRL, '6', 6232},
    {wxACCEL_CTRL, '7', 6233},
    {wxACCEL_CTRL, '8', 6234},
    {wxACCEL_CTRL, '9', 6235},
    {wxACCEL_CTRL, '0', 6236},
};

}  // namespace

const MvOgreShortcut* MvOgreRenderWindowShortcuts()
{
    return kShortcuts;
}

// Gives -1 for an id that has no counterpart, such as 6041. The buttons keep their distance from
// the first one: 6229 gives 6059 + 2 = 6061.
int32_t MvOgreForwardedCommand(int32_t viewportCommand)
{
    switch (viewportCommand) {
    case 6222: return 6001;  // open actor
    case 6223: return 6000;  // new actor
    case 6224: return 6004;  // save actor
    case 6225: return 6015;  // undo
    case 6226: return 6017;  // redo
    default: break;
    }
    // The quick-launch buttons 1 to 10.
    if (viewportCommand >= 6227 && viewportCommand <= kMvOgreLastForwardedId)
        return 6059 + (viewportCommand - 6227);
    return -1;
}

MV_NAMESPACE_END
