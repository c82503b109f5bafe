/*
 * Passes console activity on to Python and the host: a logged line becomes a "messagelogged"
 * signal with its level as text, and session file names are answered by the host.
 */
#include "python/MvPythonConsoleHooks.h"

#include "console/MvConsoleLog.h"
#include "python/MvPython.h"
#include "python/MvPythonHost.h"
#include "python/MvPythonSignal.h"

MV_NAMESPACE_BEGIN

const char* MvPythonLevelText(int level)
{
    // Takes a plain int, so values outside the five levels can arrive; they read "Unknown" and the
    // signal is still sent.
    switch (level)
    {
    case MvConsoleLevel::Info: return "Info";
    case MvConsoleLevel::Command: return "Command";
    case MvConsoleLevel::Warning: return "Warning";
    case MvConsoleLevel::Error: return "Error";
    case MvConsoleLevel::Critical: return "Critical";
    default: return "Unknown";
    }
}

MvString MvPythonConsoleHooks::GetSessionFileName(const MvString& name)
{
    return MvPython::GetHost().GetSessionFileName(name);
}

void MvPythonConsoleHooks::OnMessageLogged(int level, const MvWString& line)
{
    // Every console line passes here: nothing is built without a listener.
    if (!MvPythonSignalManager::HasListeners("messagelogged"))
        return;
    MvPythonSignal("messagelogged").Str(MvString(MvPythonLevelText(level))).Unicode(line).Emit();
}

MV_NAMESPACE_END
