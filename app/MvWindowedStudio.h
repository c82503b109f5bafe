#pragma once
// The windowed studio as the application sees it. Its windows belong to
// the layers above the application, so the program, which links them,
// hands in their maker; the application runs the start-up steps around it
// (notices, splash, shell, update check, show, start-up actions) and the
// toolkit's event loop.

#include <string>

#include "runtime/core/MvNamespace.h"

class wxFrame;

MV_NAMESPACE_BEGIN

// The main window, once created. Owned by the toolkit's window tree: it is
// destroyed when it closes.
class MvStudioMainWindow
{
public:
    virtual ~MvStudioMainWindow() = default;
    virtual wxFrame* GetFrame() = 0;
    // Once, after the first show: the studio options load and the stored
    // placement is restored.
    virtual void OnShown() = 0;
    // Recomputes the title from the session's actor.
    virtual void UpdateTitle() = 0;
};

class MvWindowedStudio
{
public:
    virtual ~MvWindowedStudio() = default;
    // The colour theme by name (the palette keeps its values when the
    // theme has no image); the image handlers are registered by then.
    virtual void LoadTheme(const std::string& name) = 0;
    // Builds the main window (1024 by 768, not yet shown): the session,
    // the command engine, Python, the console log and every view.
    virtual MvStudioMainWindow* CreateMainWindow() = 0;
    // After the toolkit's loop has ended (the main window and the windows
    // holding scripts' handlers are gone): the rest of the close, Python
    // last among what scripts reach, then the command engine and the log.
    virtual void FinishShutdown() = 0;
};

MV_NAMESPACE_END
