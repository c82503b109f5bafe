/*
 * Tracks the loss and return of the render device in an engine-wide flag and, on a loss, prods the
 * hidden primary window so that it reacts.
 */
#include "OgreSupport/Inc/MvOgreRenderSystemListener.h"

#include <OgreRenderWindow.h>

#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

void MvOgreRenderSystemListener::eventOccurred(const Ogre::String& eventName, const Ogre::NameValuePairList*)
{
    if (eventName == "DeviceLost")
    {
        // Set before the window is touched, so the flag holds even if the calls below throw.
        MvOgreRenderEngine::SetDeviceLost(true);
        try
        {
            if (Ogre::RenderWindow* hidden = MvOgreRenderEngine::GetHiddenPrimaryWindow())
            {
                // The size stays the same; the call is made for its side effects.
                hidden->resize(hidden->getWidth(), hidden->getHeight());
                hidden->windowMovedOrResized();
            }
        }
        catch (const Ogre::Exception& e)
        {
            MvConsoleError("Ogre failed to properly respond to a DeviceLost event! Exception information: %s",
                           e.getDescription().c_str());
        }
    }
    else if (eventName == "DeviceRestored")
        MvOgreRenderEngine::SetDeviceLost(false);
}

MV_NAMESPACE_END
