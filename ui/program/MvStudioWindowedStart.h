#pragma once
// The windowed studio as the program makes it: the theme from the theme
// images, and the main window with every view.

#include "app/MvWindowedStudio.h"

MV_NAMESPACE_BEGIN

class MvStudioWindowedStart : public MvWindowedStudio
{
public:
    void LoadTheme(const std::string& name) override;
    // No parent, the default position, 1024 by 768; not shown yet.
    MvStudioMainWindow* CreateMainWindow() override;
};

MV_NAMESPACE_END
