#pragma once
// Where a viewport container puts its parts: the 27-pixel tool strip on
// top (the workspace tool bar at its left, the camera tool bar at its
// right), the 3D tool bar's strip down the right edge when it is shown, and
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
    MvRect workspaceBar;
    // Never over the workspace bar: a strip too narrow for both cuts the
    // camera bar off at the right.
    MvRect cameraBar;
    MvRect sideStrip;
    MvRect renderWindow;  // the drop target's rectangle too

    static MvOgreViewportLayout For(const MvRect& client, bool toolbarShown, int32_t workspaceBarWidth = 0,
                                    int32_t cameraBarWidth = 0);
};

// "w: <workspace> c: <camera>", "w: <workspace>", "c: <camera>", or
// "Viewport" while neither is chosen.
std::string MvOgreViewportCaption(const std::string& workspace, const std::string& camera);

MV_NAMESPACE_END
