/*
 * Reports engine errors to the console; the exception form passes only the short description on to
 * the text form.
 */
#include "OgreSupport/Inc/MvOgreErrorReport.h"

#include <OgreException.h>

#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

void MvReportOgreError(const char* where, const Ogre::Exception& error)
{
    MvReportOgreError(where, error.getDescription().c_str());
}

void MvReportOgreError(const char* where, const char* description)
{
    MvConsoleError("An error occurred in %s: %s", where, description);
}

MV_NAMESPACE_END
