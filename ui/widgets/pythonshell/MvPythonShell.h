#pragma once
// The Python shell view as a host places it in a window.

#include "ui/widgets/pythonshell/MvScrolledPythonShellTextCtrl.h"

MV_NAMESPACE_BEGIN

class MvPythonShell : public MvScrolledPythonShellTextCtrl
{
public:
    MvPythonShell() = default;
    MvPythonShell(wxWindow* parent, wxWindowID id) : MvScrolledPythonShellTextCtrl(parent, id) {}

private:
    wxDECLARE_DYNAMIC_CLASS(MvPythonShell);
};

MV_NAMESPACE_END
