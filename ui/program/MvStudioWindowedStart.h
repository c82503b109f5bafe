#pragma once
// The windowed studio as the program makes it: the theme from the theme
// images, and the main window with every view, which scripts reach
// through the window host from then on.

#include "app/MvWindowedStudio.h"
#include "ui/controls/MvModalToolTipHiding.h"
#include "ui/dialogs/MvStudioSelectionDialogs.h"
#include "ui/program/MvDestroyedWindowWrappers.h"
#include "ui/program/MvStudioMainWindowDialogs.h"
#include "ui/program/MvStudioPythonWindowHost.h"

MV_NAMESPACE_BEGIN

class MvStudioWindowedStart : public MvWindowedStudio
{
public:
    void LoadTheme(const std::string& name) override;
    // No parent, the default position, 1024 by 768; not shown yet. The
    // scripts' choosers and window host are installed with it and removed
    // with this object; so is the watch that keeps scripts' handles on
    // destroyed windows from reaching freed memory, and the tooltips put
    // away under modal dialogs.
    MvStudioMainWindow* CreateMainWindow() override;
    void FinishShutdown() override;
    ~MvStudioWindowedStart() override;

private:
    MvStudioSelectionDialogs m_selectionDialogs;
    MvStudioMainWindowDialogs m_mainWindowDialogs;
    MvStudioPythonWindowHost m_pythonWindows;
    MvDestroyedWindowWrappers m_destroyedWindows;
    MvModalToolTipHiding m_modalToolTips;
};

MV_NAMESPACE_END
