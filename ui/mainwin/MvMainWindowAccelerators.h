#pragma once
// The main window's keyboard accelerators (22 entries) and where the
// quick-launch keys land: Ctrl+1 to Ctrl+9 and Ctrl+0 send the commands
// 6059 to 6068, which click the quick-launch buttons 6069 to 6078.

#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvMainWindowAccelerator
{
    int flags;    // wxACCEL_* bits
    int keyCode;  // a WXK_ code or a character
    int id;
};

const std::vector<MvMainWindowAccelerator>& MvMainWindowAccelerators();

// The command of a key with its modifiers, -1 for none.
int MvFindAcceleratorCommand(int flags, int keyCode);

// The quick-launch button a forwarding id clicks (6059 gives 6069 and so
// on), -1 outside 6059 to 6068.
int MvQuickLaunchButtonForCommand(int id);

MV_NAMESPACE_END
