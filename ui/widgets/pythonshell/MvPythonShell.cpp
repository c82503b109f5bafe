/*
 * Adds MvPythonShell to wxWidgets' run-time class information, for creation by name.
 */
#include "ui/widgets/pythonshell/MvPythonShell.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvPythonShell, MvScrolledPythonShellTextCtrl);

MV_NAMESPACE_END
