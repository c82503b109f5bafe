#pragma once
// Where a registered shell view takes Python's output: the stdout module
// appends what scripts print, and the error printer switches the view to
// its error style before a traceback. The view's window lives in a layer
// above this one and registers itself; without one, output goes to the
// console as before.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvPythonShellOutput
{
public:
    virtual ~MvPythonShellOutput() = default;
    // UTF-8 text as Python wrote it; no line end is added.
    virtual void AppendOutput(const std::string& text) = 0;
    virtual void SelectErrorStyle() = 0;
};

namespace MvPython {

// Kept, not owned; a view registers null before it is destroyed.
void SetShell(MvPythonShellOutput* shell);
MvPythonShellOutput* GetShell();

}  // namespace MvPython

MV_NAMESPACE_END
