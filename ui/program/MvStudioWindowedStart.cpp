/*
 * Hooks the program's dialogs, script window host and event filters in, then makes the main
 * window, and unhooks them at its own end. The hooks get addresses of members, so this object has
 * to outlive their use.
 */
#include "ui/program/MvStudioWindowedStart.h"

#include "python/MvPythonWindowHost.h"
#include "ui/controls/MvThemeLoader.h"
#include "ui/dialogs/MvReanalyzeSelectionDialog.h"
#include "ui/mainwin/MvStudioMainWin.h"
#include "ui/widgets/phonemebar/MvPhonemeWidget.h"

MV_NAMESPACE_BEGIN

void MvStudioWindowedStart::LoadTheme(const std::string& name)
{
    MvLoadTheme(MvString(name.c_str()));
}

MvStudioWindowedStart::~MvStudioWindowedStart()
{
    // Cleared only if still this object's own, so dialogs installed by someone else stay.
    if (MvInstalledSelectionDialogs() == &m_selectionDialogs)
        MvInstallSelectionDialogs(nullptr);
    MvPhonemeWidget::SetReanalyzeAsker(nullptr);
    MvPython::SetWindowHost(nullptr);
    m_destroyedWindows.Remove();
    m_modalToolTips.Remove();
}

MvStudioMainWindow* MvStudioWindowedStart::CreateMainWindow()
{
    // All hooks are in place before the window's constructor runs.
    MvInstallSelectionDialogs(&m_selectionDialogs);
    MvPhonemeWidget::SetReanalyzeAsker(&MvAskReanalyzeText);
    MvPython::SetWindowHost(&m_pythonWindows);
    m_destroyedWindows.Install();
    m_modalToolTips.Install();
    return new MvStudioMainWin(nullptr, wxID_ANY, wxDefaultPosition, wxSize(1024, 768), &m_mainWindowDialogs);
}

void MvStudioWindowedStart::FinishShutdown()
{
    MvStudioMainWin::FinishShutdown();
}

MV_NAMESPACE_END
