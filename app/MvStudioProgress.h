#pragma once
// The progress displays of long operations as the application hands them
// on: the one progress display and the task display that the pp_*
// variables drive. They belong to the main window's layer, so the program
// hands them in through its command-line widgets; without them the session
// host prints plain progress lines.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvStudioProgress
{
public:
    virtual ~MvStudioProgress() = default;
    virtual void Open(const std::string& title) = 0;
    // A display with a Cancel button (a folder's batch analysis), and
    // whether it has been pressed.
    virtual void OpenWithCancel(const std::string& title) { Open(title); }
    virtual bool Cancelled() const { return false; }
    virtual void Update(float fraction) = 0;
    // Paints what is due on screen, handling no event (a long step of the
    // operation on this thread).
    virtual void RepaintWindows() {}
    // Driven to the end first.
    virtual void Close() = 0;
    // Without its end: the task stopped short.
    virtual void CloseUnfinished() { Close(); }
    virtual void CreateTask(const std::string& title, int levels) = 0;
    virtual void DestroyTask() = 0;
    // Before each console message: the transient line makes room.
    virtual void ClearConsoleLine() = 0;
};

MV_NAMESPACE_END
