#pragma once
// Hands the canvas's mouse and keys in interactive mode to its internal
// slider workspace (edit mode off) and turns the workspace's refresh flags
// into what the studio must do: a repaint of the canvas, and for changed
// slider values the workspaces' value notification and a refresh of every
// widget.

#include <functional>

#include "ui/widgets/facegraph/MvFaceGraphCanvasHost.h"
#include "workspace/MvWorkspaceKeyEvent.h"

MV_NAMESPACE_BEGIN

class MvWidgetMediator;
class MvWorkspace;

class MvFaceGraphSliderInput final : public MvFaceGraphWorkspaceInput
{
public:
    MvFaceGraphSliderInput(MvWorkspace& workspace, MvWidgetMediator* mediator, std::function<void()> repaint);

    bool OnMouse(MouseType type, MvPoint at, bool leftIsDown, uint32_t& flags) override;
    bool OnKey(int32_t key, uint32_t& flags) override;
    void ApplyFlags(uint32_t flags) override;
    // The modifiers held with the next key; the window sets them from its
    // key event.
    void SetModifiers(bool shift, bool ctrl, bool alt);

private:
    MvWorkspace& m_workspace;
    MvWidgetMediator* m_mediator;
    std::function<void()> m_repaint;
    MvWorkspaceKeyEvent m_modifiers;
};

MV_NAMESPACE_END
