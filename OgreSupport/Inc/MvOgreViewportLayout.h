#pragma once
// Where a viewport container puts its parts: the 27-pixel tool strip on
// top, the 3D tool bar's strip down the right edge when it is shown, and
// the render window in the rest; and the pane caption that names the shown
// workspace and camera.

#include <cstdint>
#include <string>

#include "session/MvRect.h"

MV_NAMESPACE_BEGIN

struct MvOgreViewportLayout
{
    static constexpr int32_t kStripSize = 27;

    MvRect toolbar;
    MvRect sideStrip;
    MvRect renderWindow;  // the drop target's rectangle too

    static MvOgreViewportLayout For(const MvRect& client, bool toolbarShown);
};

// "w: <workspace> c: <camera>", "w: <workspace>", "c: <camera>", or
// "Viewport" while neither is chosen.
std::string MvOgreViewportCaption(const std::string& workspace, const std::string& camera);

MV_NAMESPACE_END
