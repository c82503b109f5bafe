/*
 * Switches a viewport between camera rigs, either with a cut or by running an animated transition
 * on a separate rig. SelectCamera resolves the name, makes the rig current, and then shows its
 * camera or calls StartTransition, which starts a timer; OnTransitionTimer moves the transition on
 * until it ends and StopTransition shows the current rig's camera. The host supplies its services
 * as hooks, which may be unset. SetScene must come first: without a scene a selection changes the
 * stored rig and name but shows no camera.
 */
#include "OgreSupport/Inc/MvOgreCameraSwitcher.h"

#include <cstring>

#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

bool MvOgreIsRealWorkspace(const char* name)
{
    return std::strcmp(name, kMvOgreNoWorkspaceName) != 0 && std::strcmp(name, kMvAutoWorkspaceName) != 0;
}

void MvOgreRememberCameraInWorkspace(const MvName& workspace, const MvName& camera)
{
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    MvWorkspace changed(manager.FindWorkspace(workspace));
    changed.SetName(workspace);
    changed.SetCameraName(camera);
    manager.ModifyWorkspace(workspace, changed);
}

MvOgreCameraSwitcher::MvOgreCameraSwitcher(MvOgreRenderCamera* defaultRig, MvOgreRenderCamera* transitionRig,
                                           MvOgreCameraSwitcherHooks hooks, const MvTickClock* clock)
    : m_defaultRig(defaultRig), m_transitionRig(transitionRig), m_current(defaultRig), m_hooks(std::move(hooks)),
      m_transition(clock), m_cameraName(kMvDefaultCameraName)
{
}

MvOgreCameraSwitcher::~MvOgreCameraSwitcher()
{
    // Ends without showing a camera, unlike StopTransition. A scene given to SetScene must still
    // exist here, since a running animation is destroyed through it.
    EndTransition();
}

void MvOgreCameraSwitcher::SetScene(Ogre::SceneManager* scene, std::string windowName)
{
    m_scene = scene;
    m_windowName = std::move(windowName);
}

void MvOgreCameraSwitcher::Show(Ogre::Camera* camera)
{
    if (m_hooks.showCamera && camera)
        m_hooks.showCamera(camera);
}

bool MvOgreCameraSwitcher::SelectCamera(const MvName& requested, MvName& selected, bool remember)
{
    MvOgreRenderCamera* previous = m_current;
    selected = requested;
    MvOgreRenderCamera* rig = nullptr;
    if (requested != kMvDefaultCameraName && m_hooks.findRig)
        rig = m_hooks.findRig(requested);
    // A name that findRig does not know falls back to the default rig, and selected tells the
    // caller so.
    if (!rig) {
        selected = kMvDefaultCameraName;
        rig = m_defaultRig;
    }
    m_current = rig;

    if (remember && m_hooks.workspaceName) {
        // The requested name is stored, not the fallback, so a workspace can name a camera the
        // scene lacks.
        const MvName workspace = m_hooks.workspaceName();
        if (MvOgreIsRealWorkspace(workspace.GetAsCstr()) && m_hooks.hasOverlay && m_hooks.hasOverlay(workspace))
            MvOgreRememberCameraInWorkspace(workspace, requested);
    }

    if (m_scene && m_current) {
        const bool transitionsOn = m_hooks.transitionsOn && m_hooks.transitionsOn();
        // Transition keys are fixed poses taken at the start, so a glide to a camera on a moving
        // bone would aim at where the bone was; it cuts instead.
        const bool riding = m_current->attachedToBone && m_hooks.playing && m_hooks.playing();
        if (!transitionsOn || riding || !previous) {
            StopTransition();
            m_transition.End(m_scene);
            Show(m_current->camera);
        } else {
            Show(m_transitionRig->camera);
            const float duration = m_hooks.transitionDuration ? m_hooks.transitionDuration() : 0.0f;
            StartTransition(previous, m_current, duration);
        }
    }
    m_cameraName = selected;
    if (m_hooks.redraw)
        m_hooks.redraw();
    return true;
}

void MvOgreCameraSwitcher::StartTransition(MvOgreRenderCamera* from, MvOgreRenderCamera* to, float duration)
{
    if (!m_scene || !from || !to || !m_transitionRig)
        return;
    // Reselecting the current camera has no path to animate. SelectCamera has already put the
    // transition camera on show, so the real one is shown again.
    if (from == to) {
        StopTransition();
        m_transition.Clear();
        Show(m_current ? m_current->camera : nullptr);
        return;
    }
    int32_t width = 1;
    int32_t height = 1;
    if (m_hooks.viewportSize)
        m_hooks.viewportSize(width, height);
    m_transition.Begin(*m_transitionRig, *from, *to, duration, m_windowName, width, height, m_scene);
    if (m_hooks.startTimer)
        m_hooks.startTimer();
}

void MvOgreCameraSwitcher::StopTransition()
{
    if (m_hooks.stopTimer)
        m_hooks.stopTimer();
    if (m_transition.IsActive()) {
        m_transition.End(m_scene);
        Show(m_current ? m_current->camera : nullptr);
    }
}

void MvOgreCameraSwitcher::OnTransitionTimer()
{
    if (!m_transition.IsActive())
        return;
    // When this step ends the transition, the real camera is shown before the redraw below.
    if (m_transition.Advance(*m_transitionRig))
        StopTransition();
    if (m_hooks.redraw)
        m_hooks.redraw();
}

void MvOgreCameraSwitcher::EndTransition()
{
    if (m_hooks.stopTimer)
        m_hooks.stopTimer();
    m_transition.End(m_scene);
}

MV_NAMESPACE_END
