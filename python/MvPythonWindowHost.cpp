/*
 * Holds one process-wide host pointer; while it is null, callers get the built-in default, so the
 * reference always exists.
 */
#include "python/MvPythonWindowHost.h"

MV_NAMESPACE_BEGIN

namespace {

MvPythonWindowHost g_defaultWindowHost;
MvPythonWindowHost* g_windowHost = nullptr;

}  // namespace

namespace MvPython {

void SetWindowHost(MvPythonWindowHost* host)
{
    g_windowHost = host;
}

MvPythonWindowHost& GetWindowHost()
{
    return g_windowHost ? *g_windowHost : g_defaultWindowHost;
}

}  // namespace MvPython

MV_NAMESPACE_END
