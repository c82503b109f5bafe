#include "python/MvPythonShellOutput.h"

MV_NAMESPACE_BEGIN

namespace {

// The process's one shell view, as the interpreter's state names it.
MvPythonShellOutput* g_shell = nullptr;

}  // namespace

namespace MvPython {

void SetShell(MvPythonShellOutput* shell)
{
    g_shell = shell;
}

MvPythonShellOutput* GetShell()
{
    return g_shell;
}

}  // namespace MvPython

MV_NAMESPACE_END
