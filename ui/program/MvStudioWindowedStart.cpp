#include "ui/program/MvStudioWindowedStart.h"

#include "python/MvPythonWindowHost.h"
#include "ui/controls/MvThemeLoader.h"
#include "ui/mainwin/MvStudioMainWin.h"

MV_NAMESPACE_BEGIN

void MvStudioWindowedStart::LoadTheme(const std::string& name)
{
    MvLoadTheme(MvString(name.c_str()));
}

MvStudioWindowedStart::~MvStudioWindowedStart()
{
    if (MvInstalledSelectionDialogs() == &m_selectionDialogs)
        MvInstallSelectionDialogs(nullptr);
    MvPython::SetWindowHost(nullptr);
}

MvStudioMainWindow* MvStudioWindowedStart::CreateMainWindow()
{
    MvInstallSelectionDialogs(&m_selectionDialogs);
    MvPython::SetWindowHost(&m_pythonWindows);
    return new MvStudioMainWin(nullptr, wxID_ANY, wxDefaultPosition, wxSize(1024, 768), &m_mainWindowDialogs);
}

void MvStudioWindowedStart::FinishShutdown()
{
    MvStudioMainWin::FinishShutdown();
}

MV_NAMESPACE_END
