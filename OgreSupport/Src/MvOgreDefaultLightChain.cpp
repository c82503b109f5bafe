/*
 * Walks the chain from light to camera node and returns the message for the first null link, or
 * null when all five are there.
 */
#include "OgreSupport/Inc/MvOgreDefaultLightChain.h"

MV_NAMESPACE_BEGIN

const char* MvOgreDefaultLightChainError(const MvOgreDefaultLightChain& chain)
{
    // The order picks the message: if window, camera and node are all null, only the window is
    // reported, being the earliest.
    if (!chain.light)
        return "_defaultLight is null in MvOgreRenderWidget::_postLoadRenderAsset()!";
    if (!chain.primaryViewport)
        return "Could not find primary viewport in MvOgreRenderWidget::_postLoadRenderAsset()!";
    if (!chain.renderWindow)
        return "Could not get primary viewport's render window in MvOgreRenderWidget::_postLoadRenderAsset()!";
    if (!chain.camera)
        return "Could not get default camera in primary viewport's render window in "
               "MvOgreRenderWidget::_postLoadRenderAsset()!";
    if (!chain.cameraNode)
        return "Could not get default camera's node in primary viewport's render window in "
               "MvOgreRenderWidget::_postLoadRenderAsset()!";
    return nullptr;
}

MV_NAMESPACE_END
