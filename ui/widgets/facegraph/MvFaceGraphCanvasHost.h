#pragma once
// What the canvas's interaction needs of its window: the client rectangle,
// repaints, the mouse capture and the edge timer, pointer warps, the boxes
// and menus it shows, the transition it stops and the link preview it asks
// for. Tests implement it with a recorder.

#include <cstdint>

#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"
#include "ui/widgets/facegraph/MvFaceGraphGeometry.h"
#include "ui/widgets/facegraph/MvFaceGraphMenuModel.h"

MV_NAMESPACE_BEGIN

// The detailed plot of a hovered link, as the canvas asks for it.
struct MvFaceGraphLinkPreviewRequest
{
    int32_t type = 0;
    float parameters[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    uint32_t parameterCount = 0;
    int32_t width = 0;
    int32_t height = 0;
    float xMin = 0.0f;
    float xMax = 1.0f;
    float yMin = 0.0f;
    float yMax = 1.0f;
    MvString xTitle;  // the source node
    MvString yTitle;  // the destination node
};

class MvFaceGraphCanvasHost
{
public:
    virtual MvRect GetClientRect() const = 0;
    virtual void Repaint() = 0;
    virtual void TakeFocus() {}
    virtual bool HasCapture() const = 0;
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    virtual bool IsEdgeTimerRunning() const = 0;
    virtual void StartEdgeTimer() = 0;
    virtual void StopEdgeTimer() = 0;
    virtual void WarpPointer(int32_t x, int32_t y) = 0;
    // Where the pointer is in client pixels; false when it is not over the
    // window.
    virtual bool GetPointerInClient(MvPoint&) const { return false; }
    // caption empty: the toolkit's default caption. warning: the
    // exclamation icon.
    virtual void ShowMessage(const MvString& text, const MvString& caption, bool warning) = 0;
    // False when cancelled.
    virtual bool AskNewNodeName(MvString& name) = 0;
    virtual void ShowMenu(const MvFaceGraphMenu& menu, MvPoint at) = 0;
    virtual void StopTransition() = 0;
    virtual void EditLink(const MvName& destination, const MvName& source) = 0;
    virtual void OpenOptions() = 0;
    virtual void ShowHelp() {}
    // Interactive mode was just turned on from the menu or Ctrl+D.
    virtual void InteractiveModeTurnedOn() {}
    // Builds the preview bitmap; false when it could not.
    virtual bool BuildLinkPreview(const MvFaceGraphLinkPreviewRequest& request) = 0;

protected:
    ~MvFaceGraphCanvasHost() = default;
};

// The window of a canvas: the interaction's needs plus the transition timer,
// the layout's progress display, an immediate repaint and whether it is on
// screen (transitions animate only then).
class MvFaceGraphCanvasWindow : public MvFaceGraphCanvasHost
{
public:
    virtual bool IsShownOnScreen() const { return true; }
    virtual void RepaintNow() { Repaint(); }
    virtual void StartTransitionTimer() = 0;
    virtual void StopTransitionTimer() = 0;
    // "Calculating Face Graph layout..." with the wait cursor, and its end.
    virtual void BeginLayoutProgress() {}
    virtual void EndLayoutProgress() {}

protected:
    ~MvFaceGraphCanvasWindow() = default;
};

// The internal slider workspace as the canvas hands it the mouse and keys
// in interactive mode: true when it took the event; flags are the
// workspace refresh bits.
class MvFaceGraphWorkspaceInput
{
public:
    enum MouseType
    {
        LeftDown,
        LeftUp,
        Motion,
        RightDown,
        RightUp,
        MiddleDown,
        MiddleUp,
        LeftDoubleClick
    };
    virtual bool OnMouse(MouseType type, MvPoint at, bool leftIsDown, uint32_t& flags) = 0;
    virtual bool OnKey(int32_t key, uint32_t& flags) = 0;
    // Bit 1: the values changed; bit 2: every view must refresh.
    virtual void ApplyFlags(uint32_t flags) = 0;

protected:
    ~MvFaceGraphWorkspaceInput() = default;
};

MV_NAMESPACE_END
