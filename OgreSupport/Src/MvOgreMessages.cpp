/*
 * Reports engine errors twice: the short description goes to the console through the caller's
 * format, which needs one %s, and the full one to a message box.
 */
#include "OgreSupport/Inc/MvOgreMessages.h"

#include <OgreException.h>

#include "app/MvMessageBox.h"
#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

void MvOgreReportErrorWithBox(const char* format, const Ogre::Exception& error)
{
    MvConsoleError(format, error.getDescription().c_str());
    MvOgreShowBox(error.getFullDescription().c_str(), "Error", true);
}

void MvOgreShowBox(const char* text, const char* caption, bool icon)
{
    MvMessageBox(text, caption, MBS_OK | MBS_Centre | (icon ? MBS_IconExclamation : 0));
}

MV_NAMESPACE_END
