#pragma once
// A viewport's choice of camera: its own default camera or one of the
// actor's named cameras, switched at once or through an animated
// transition of the viewport's transition camera. The render window hands
// in what it owns (rigs, timer, the first viewport) as hooks, so the rules
// run without a window.

#include <cstdint>
#include <functional>
#include <string>

#include "OgreSupport/Inc/MvOgreRenderCamera.h"
#include "OgreSupport/Inc/MvOgreCameraManager.h"
#include "OgreSupport/Inc/MvOgreCameraTransition.h"
#include "runtime/core/MvName.h"

namespace Ogre {
class Camera;
class SceneManager;
}

MV_NAMESPACE_BEGIN

inline constexpr const char* kMvOgreNoWorkspaceName = "<No Workspace>";
// The transition timer: its id and period.
inline constexpr int32_t kMvOgreTransitionTimerId = 42424;
inline constexpr int32_t kMvOgreTransitionTimerMs = 15;

// Neither "<No Workspace>" nor "<AutoWorkspace>": a workspace of the actor
// that can keep a camera.
bool MvOgreIsRealWorkspace(const char* name);
// Stores the camera as the named workspace's camera.
void MvOgreRememberCameraInWorkspace(const MvName& workspace, const MvName& camera);

struct MvOgreCameraSwitcherHooks
{
    // The rig of a named camera, null when the actor has none of that name.
    std::function<MvOgreRenderCamera*(const MvName&)> findRig;
    // Shows a camera in the viewport.
    std::function<void(Ogre::Camera*)> showCamera;
    std::function<bool()> transitionsOn;
    std::function<bool()> playing;
    // The console variable's value, in seconds.
    std::function<float()> transitionDuration;
    std::function<void()> startTimer;
    std::function<void()> stopTimer;
    std::function<void()> redraw;
    // The workspace the viewport shows, and whether it has an overlay.
    std::function<MvName()> workspaceName;
    std::function<bool(const MvName&)> hasOverlay;
    // The viewport's size in pixels, each at least 1.
    std::function<void(int32_t&, int32_t&)> viewportSize;
};

class MvOgreCameraSwitcher
{
public:
    MvOgreCameraSwitcher(MvOgreRenderCamera* defaultRig, MvOgreRenderCamera* transitionRig, MvOgreCameraSwitcherHooks hooks,
                         const MvTickClock* clock = nullptr);
    ~MvOgreCameraSwitcher();

    // Set once the render window exists; without them nothing is shown.
    void SetScene(Ogre::SceneManager* scene, std::string windowName);
    void SetCurrentRig(MvOgreRenderCamera* rig) { m_current = rig; }

    // Never fails: a name without a rig selects "<Default>". remember:
    // store the request as the shown workspace's camera.
    bool SelectCamera(const MvName& requested, MvName& selected, bool remember);
    void StartTransition(MvOgreRenderCamera* from, MvOgreRenderCamera* to, float duration);
    void StopTransition();
    // One timer tick.
    void OnTransitionTimer();
    // Forgets the transition without touching the engine (the nodes it
    // moved are about to be rebuilt).
    void ClearTransition() { m_transition.Clear(); }
    // Destroys a running transition's engine objects.
    void EndTransition();

    bool IsDefaultCamera() const { return m_current == m_defaultRig; }
    MvOgreRenderCamera* GetCurrentRig() const { return m_current; }
    const MvName& GetCameraName() const { return m_cameraName; }
    const MvOgreCameraTransition& GetTransition() const { return m_transition; }
    bool IsTransitionActive() const { return m_transition.IsActive(); }

private:
    void Show(Ogre::Camera* camera);

    MvOgreRenderCamera* m_defaultRig;
    MvOgreRenderCamera* m_transitionRig;
    MvOgreRenderCamera* m_current;
    MvOgreCameraSwitcherHooks m_hooks;
    MvOgreCameraTransition m_transition;
    Ogre::SceneManager* m_scene = nullptr;
    std::string m_windowName;
    MvName m_cameraName;
};

MV_NAMESPACE_END
