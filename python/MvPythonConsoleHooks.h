#pragma once
// The console's hooks as the Python layer fills them: every line raises
// "messagelogged"; the run's file names come from the host.

#include "console/MvConsoleHooks.h"

MV_NAMESPACE_BEGIN

class MvPythonConsoleHooks : public MvConsoleHooks
{
public:
    MvString GetSessionFileName(const MvString& name) override;
    void OnMessageLogged(int level, const MvWString& line) override;
};

// "Info", "Command", "Warning", "Error", "Critical" or "Unknown".
const char* MvPythonLevelText(int level);

MV_NAMESPACE_END
