/*
 * Translates the canvas's mouse and key input into workspace events and hands the outcome back in
 * two steps. OnMouse and OnKey only gather refresh bits in the caller's flags and report whether
 * the workspace took the input; nothing is repainted or announced here until those flags reach
 * ApplyFlags. SetModifiers has to run before OnKey, because the key arrives there as a bare code.
 */
#include "ui/widgets/facegraph/MvFaceGraphSliderInput.h"

#include "ui/widgets/framework/MvWidgetMediator.h"
#include "workspace/MvWorkspace.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

MvFaceGraphSliderInput::MvFaceGraphSliderInput(MvWorkspace& workspace, MvWidgetMediator* mediator,
                                               std::function<void()> repaint)
    : m_workspace(workspace), m_mediator(mediator), m_repaint(std::move(repaint))
{
}

bool MvFaceGraphSliderInput::OnMouse(MouseType type, MvPoint at, bool leftIsDown, uint32_t& flags)
{
    MvWorkspaceMouseEvent event;
    // The two enums are matched name by name, so neither relies on the other's numeric order.
    switch (type)
    {
    case LeftDown: event.type = MvWorkspaceMouseEvent::LeftDown; break;
    case LeftUp: event.type = MvWorkspaceMouseEvent::LeftUp; break;
    case Motion: event.type = MvWorkspaceMouseEvent::Motion; break;
    case RightDown: event.type = MvWorkspaceMouseEvent::RightDown; break;
    case RightUp: event.type = MvWorkspaceMouseEvent::RightUp; break;
    case MiddleDown: event.type = MvWorkspaceMouseEvent::MiddleDown; break;
    case MiddleUp: event.type = MvWorkspaceMouseEvent::MiddleUp; break;
    case LeftDoubleClick: event.type = MvWorkspaceMouseEvent::LeftDoubleClick; break;
    }
    event.x = at.x;
    event.y = at.y;
    event.leftIsDown = leftIsDown;
    MvWorkspaceRefreshFlags refresh = 0;
    const bool taken = m_workspace.OnMouse(event, refresh, false);
    // Or-ing keeps the bits the caller has already gathered from earlier calls.
    flags |= static_cast<uint32_t>(refresh);
    return taken;
}

bool MvFaceGraphSliderInput::OnKey(int32_t key, uint32_t& flags)
{
    // Works on a copy, so the key code does not stay behind in m_modifiers; the modifiers
    // themselves hold until the next SetModifiers.
    MvWorkspaceKeyEvent event = m_modifiers;
    event.key = key;
    MvWorkspaceRefreshFlags refresh = 0;
    const bool consumed = m_workspace.OnKey(event, refresh, false);
    flags |= static_cast<uint32_t>(refresh);
    return consumed;
}

void MvFaceGraphSliderInput::ApplyFlags(uint32_t flags)
{
    if (flags & WRF_SliderValuesChanged)
    {
        MvWorkspaceManager::Get().NotifyValuesChanged();
        if (m_mediator)
            m_mediator->OnRefresh(nullptr);
    }
    // Changed values repaint the canvas even without WRF_Redraw, and both bits together still give
    // a single repaint.
    if ((flags & (WRF_Redraw | WRF_SliderValuesChanged)) && m_repaint)
        m_repaint();
}

void MvFaceGraphSliderInput::SetModifiers(bool shift, bool ctrl, bool alt)
{
    m_modifiers.shift = shift;
    m_modifiers.ctrl = ctrl;
    m_modifiers.alt = alt;
}

MV_NAMESPACE_END
