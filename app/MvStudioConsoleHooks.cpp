/*
 * Answers the console's session file names from MvStudioApp, converting the string both ways.
 */
#include "app/MvStudioConsoleHooks.h"

#include "app/MvStringConversion.h"
#include "app/MvStudioApp.h"

MV_NAMESPACE_BEGIN

MvString MvStudioConsoleHooks::GetSessionFileName(const MvString& name)
{
    return MvToMvString(MvStudioApp::GetSessionFileName(MvToStdString(name)));
}

MV_NAMESPACE_END
