#pragma once
// The modules the program registers in the interpreter: stdout (also
// sys.stdout and sys.stderr), MvStudio (added to the Python-side module of
// that name), MvAnalysis and MvRandom.

#include "runtime/core/MvNamespace.h"

typedef struct PyMethodDef PyMethodDef;

MV_NAMESPACE_BEGIN

namespace MvPython {
// Under the lock, after start-up has released it.
void RegisterModules();
void UnregisterModules();
}  // namespace MvPython

// Method tables, each ending with an empty entry.
PyMethodDef* MvPythonStdoutMethods();
PyMethodDef* MvPythonStudioMethods();
PyMethodDef* MvPythonAnalysisMethods();
PyMethodDef* MvPythonRandomMethods();

MV_NAMESPACE_END
