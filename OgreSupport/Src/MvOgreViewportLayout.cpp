/*
 * Splits a viewport's client rectangle into a top strip, a side strip and a render window, and
 * builds the viewport caption from the selected workspace and camera.
 */
#include "OgreSupport/Inc/MvOgreViewportLayout.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

MvOgreViewportLayout MvOgreViewportLayout::For(const MvRect& c, bool toolbarShown, int32_t workspaceBarWidth,
                                               int32_t cameraBarWidth)
{
    MvOgreViewportLayout layout;
    layout.toolbar = {c.x, c.y, c.width, kStripSize};
    workspaceBarWidth = std::max(workspaceBarWidth, 0);
    cameraBarWidth = std::max(cameraBarWidth, 0);
    layout.workspaceBar = {c.x, c.y, workspaceBarWidth, kStripSize};
    // The camera bar is right-aligned but never starts before the workspace bar ends: with x 0,
    // width 300 and bars of 200 and 150, it starts at 200 rather than 150 and runs past the right
    // edge.
    layout.cameraBar = {std::max(c.x + c.width - cameraBarWidth, c.x + workspaceBarWidth), c.y, cameraBarWidth,
                        kStripSize};
    // The strip's right edge is the client's right (left + width - 1).
    layout.sideStrip = {c.x + c.width - 1 - 26, c.y + kStripSize, kStripSize, std::max(c.height - kStripSize, 0)};
    // The side strip's rectangle is computed either way; only the render width depends on
    // toolbarShown.
    layout.renderWindow = {c.x, c.y + kStripSize, std::max(toolbarShown ? c.width - kStripSize : c.width, 0),
                           std::max(c.height - kStripSize, 0)};
    return layout;
}

std::string MvOgreViewportCaption(const std::string& workspace, const std::string& camera)
{
    // Only these exact placeholders count as nothing selected.
    const bool hasWorkspace = workspace != "<No Workspace>";
    const bool hasCamera = camera != "<Default>";
    if (hasWorkspace && hasCamera)
        return "w: " + workspace + " c: " + camera;
    if (hasWorkspace)
        return "w: " + workspace;
    if (hasCamera)
        return "c: " + camera;
    return "Viewport";
}

MV_NAMESPACE_END
