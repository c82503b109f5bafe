/*
 * Hosts an Ogre render window inside a wxWidgets control on GTK and X11. The engine window is
 * created only once a native window id exists, so creation, size and paint events all lead to
 * EnsureRenderWindow, and paints also re-create the engine window when the native id changes.
 * Mouse and key events go either to camera navigation or to the workspace overlay, and their
 * results end in Redraw. While the engine draws a frame, it calls back before and after to set
 * aspect ratio, polygon mode and overlays and to undo them. Windows of the process share one
 * module record with the engine root, name counter and navigation scale.
 */
#include "OgreSupport/Inc/MvOgreRenderWindow.h"

#include <algorithm>

#include <Ogre.h>
#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <wx/accel.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "OgreSupport/Inc/MvOgreCameraManager.h"
#include "OgreSupport/Inc/MvOgreErrorReport.h"
#include "OgreSupport/Inc/MvOgreHelpers.h"
#include "OgreSupport/Inc/MvOgreOverlayInput.h"
#include "OgreSupport/Inc/MvOgreRenderWindowShortcuts.h"
#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "app/MvWindowedStudio.h"
#include "console/MvConsoleLog.h"
#include "session/MvStudioAnimPlayer.h"
#include "ui/controls/MvUiPalette.h"
#include "workspace/MvWorkspaceManager.h"

// The few GTK and GDK calls that reach the native window (the toolkit's
// own libraries provide them; their development headers are not needed).
extern "C" {
// The signatures are repeated by hand and have C linkage, so the linker cannot notice a mismatch:
// int stands for gboolean and unsigned long for the X11 window id. They must stay as the C
// libraries define them.
GdkWindow* gtk_widget_get_window(GtkWidget* widget);
void gtk_widget_set_double_buffered(GtkWidget* widget, int doubleBuffered);
void gtk_widget_set_app_paintable(GtkWidget* widget, int appPaintable);
int gdk_window_ensure_native(GdkWindow* window);
unsigned long gdk_x11_window_get_xid(GdkWindow* window);
void gdk_flush(void);
}

MV_NAMESPACE_BEGIN

namespace {

// Shared by every render window of the process.
struct RenderWindowModule
{
    // Null means that there is no engine: no window is created then, and a window that is
    // destroyed leaves its engine objects alone.
    Ogre::Root* root = nullptr;
    // Number for the next window's name. It moves on only after the cameras and the viewport have
    // been set up, so a window that the engine refused does not use up a number.
    unsigned counter = 1;
    // Set by FrameCamera to the framed radius and read by mouse, wheel and reset in all windows,
    // so framing the scene in one window changes the step size in the others too.
    float navigationScale = 1.0f;
    bool hintShown = false;
    // Looked up once by the first window that finds it and borrowed from Ogre's overlay manager,
    // never deleted here. SetRoot(nullptr) forgets both pointers.
    Ogre::Overlay* hintOverlay = nullptr;
    Ogre::OverlayElement* hintPanel = nullptr;
    int failuresToInject = 0;
};

// A local static is built at the first call, so the record does not depend on the initialisation
// order of other globals.
RenderWindowModule& Module()
{
    static RenderWindowModule module;
    return module;
}

const char* const kCreateFailedText =
    "Ogre failed to create render window on the second try. Your video card may not be supported. Check the Logs "
    "tab for details.";

// Passed to the switcher as a function rather than as a number, so the variable is read whenever
// the switcher asks and a change takes effect without a new window.
float TransitionDuration()
{
    return MvOgreHelpers::GetFloatVariable("ogre_camera_transition_duration", 0.0f);
}

bool IsPlaying()
{
    return MvStudioAnimPlayer::IsCurrentlyPlaying();
}

}  // namespace

// Call it with null when the engine goes away before the windows do: the destructor tests the root
// and then skips its engine calls. The hint pointers go with the root, because the overlay manager
// that owns them does not outlive it. A null hintOverlay makes the next window creation look them
// up again.
void MvOgreRenderWindow::SetRoot(Ogre::Root* root)
{
    Module().root = root;
    if (!root) {
        Module().hintOverlay = nullptr;
        Module().hintPanel = nullptr;
    }
}

void MvOgreRenderWindow::SetDragAndDropHint(bool shown)
{
    Module().hintShown = shown;
}

bool MvOgreRenderWindow::IsDragAndDropHintShown()
{
    return Module().hintShown;
}

float MvOgreRenderWindow::GetNavigationScale()
{
    return Module().navigationScale;
}

// Counts attempts, not windows, and one creation makes up to two. With 1, the first attempt fails
// and the retry without FSAA goes to the engine; with 2, both fail and the message box appears.
void MvOgreRenderWindow::FailNextCreations(int count)
{
    Module().failuresToInject = count;
}

// The switcher and its hooks are built before the control itself, so m_switcher is valid even when
// Create fails and the constructor returns early. The hooks capture this and the switcher keeps
// the addresses of the two member rigs, so the object must stay where it is in memory.
MvOgreRenderWindow::MvOgreRenderWindow(Ogre::SceneManager* scene, MvOgreWorkspaceOverlayAccess* overlays,
                                       MvOgreCameraManager* cameraManager, MvOgreRenderWindowHost* host,
                                       wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                       long style)
    : m_scene(scene), m_overlays(overlays), m_cameraManager(cameraManager), m_host(host),
      m_workspace(overlays, parent, [this](const MvName& camera) {
          if (m_host)
              m_host->SelectCameraChoice(camera);
      }, [this] { Redraw(); })
{
    MvOgreCameraSwitcherHooks hooks;
    // Without a camera manager the answer is null, so named scene cameras are then simply not
    // found.
    hooks.findRig = [this](const MvName& name) {
        return m_cameraManager ? m_cameraManager->FindRenderCamera(name) : nullptr;
    };
    // Does nothing while there is no viewport, as before the native window exists or between the
    // removal of an old engine window and the arrival of its successor.
    hooks.showCamera = [this](Ogre::Camera* camera) {
        if (Ogre::Viewport* viewport = GetViewport())
            viewport->setCamera(camera);
    };
    hooks.transitionsOn = [this] { return m_host && m_host->AreCameraTransitionsOn(); };
    hooks.playing = IsPlaying;
    hooks.transitionDuration = TransitionDuration;
    hooks.startTimer = [this] { m_timer.Start(kMvOgreTransitionTimerMs, wxTIMER_CONTINUOUS); };
    hooks.stopTimer = [this] { m_timer.Stop(); };
    hooks.redraw = [this] { Redraw(); };
    hooks.workspaceName = [this] { return m_workspace.GetWorkspaceName(); };
    hooks.hasOverlay = [this](const MvName& name) { return m_overlays && m_overlays->FindOverlay(name); };
    hooks.viewportSize = [this](int32_t& width, int32_t& height) { ViewportSize(width, height); };
    m_switcher = std::make_unique<MvOgreCameraSwitcher>(&m_defaultRig, &m_transitionRig, hooks);

    // The base class was default constructed, so this call makes the actual control. Event
    // handlers are bound after it, once the members they use are in place.
    if (!wxControl::Create(parent, id, position, size, style))
        return;
    wxAcceleratorEntry entries[kMvOgreShortcutCount];
    const MvOgreShortcut* shortcuts = MvOgreRenderWindowShortcuts();
    for (int i = 0; i < kMvOgreShortcutCount; ++i)
        entries[i].Set(shortcuts[i].flags, shortcuts[i].keyCode, shortcuts[i].id);
    SetAcceleratorTable(wxAcceleratorTable(kMvOgreShortcutCount, entries));
    SetInitialSize(size);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour1));
    // Tells wxWidgets that the paint handler covers the whole area, so the toolkit does not clear
    // it first and cause flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The engine draws into this window: GTK must neither buffer nor paint it.
    if (GtkWidget* widget = m_wxwindow ? m_wxwindow : m_widget) {
        gtk_widget_set_double_buffered(widget, 0);
        gtk_widget_set_app_paintable(widget, 1);
    }
    // The id ties the timer to the wxEVT_TIMER binding below; the switcher starts and stops it
    // through its hooks.
    m_timer.SetOwner(this, kMvOgreTransitionTimerId);

    Bind(wxEVT_SIZE, &MvOgreRenderWindow::OnSize, this);
    Bind(wxEVT_KILL_FOCUS, &MvOgreRenderWindow::OnKillFocus, this);
    Bind(wxEVT_PAINT, &MvOgreRenderWindow::OnPaint, this);
    // The empty handler counts as handled, which keeps the default erase from wiping the engine's
    // picture.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_MOUSEWHEEL, &MvOgreRenderWindow::OnMouseWheel, this);
    for (const wxEventTypeTag<wxMouseEvent>& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
                             wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK,
                             wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW})
        Bind(type, &MvOgreRenderWindow::OnMouse, this);
    // wxWidgets expects a window that captures the mouse to handle the loss of the capture. There
    // is nothing to undo here, since OnMouse asks HasCapture each time instead of keeping a flag.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    Bind(wxEVT_KEY_DOWN, &MvOgreRenderWindow::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &MvOgreRenderWindow::OnKeyUp, this);
    Bind(wxEVT_MENU, &MvOgreRenderWindow::OnResetCamera, this, kMvOgreResetCameraId);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTransitionTimer(); }, kMvOgreTransitionTimerId);
    Bind(wxEVT_MENU, &MvOgreRenderWindow::OnForwardedShortcut, this, kMvOgreFirstForwardedId, kMvOgreLastForwardedId);
    // GTK realises the native window later than this: the engine window
    // follows it.
    Bind(wxEVT_CREATE, [this](wxWindowCreateEvent& event) {
        // Creation events travel up from child windows as well, hence the test for this window.
        if (event.GetWindow() == this)
        {
            FollowNativeWindow();
            EnsureRenderWindow();
        }
        event.Skip();
    });
    // Succeeds at once when the native window already exists. Otherwise it returns false without
    // using up the single creation attempt, and the create, size or paint event tries again.
    EnsureRenderWindow();
}

// With the engine alive, the transition is ended and the overlay released while camera, viewport
// and window still exist; only then are those destroyed. Without a root or a render window, the
// transition state is merely cleared.
MvOgreRenderWindow::~MvOgreRenderWindow()
{
    m_timer.Stop();
    if (Module().root && m_renderWindow) {
        m_switcher->EndTransition();
        m_workspace.ReleaseOverlay();
        DestroyEngineObjects();
    } else {
        m_switcher->ClearTransition();
    }
    // Its hooks reach the timer and the viewport: it goes before them.
    m_switcher.reset();
}

// Runs from the destructor, which an exception must not leave, so Ogre's exceptions are caught and
// reported here.
void MvOgreRenderWindow::DestroyEngineObjects()
{
    try {
        // Detaching takes the window out of the render system's list without deleting it, so from
        // here on this class owns it and has to delete it.
        Module().root->detachRenderTarget(m_renderWindow);
        for (MvOgreRenderCamera* rig : {&m_defaultRig, &m_transitionRig}) {
            // Camera first, then the node that carried it, then that node's parent, so nothing is
            // destroyed while something below it still hangs on it. The rig is then reset in
            // place, because the switcher holds its address.
            if (rig->camera)
                m_scene->destroyCamera(rig->camera);
            if (rig->cameraNode)
                m_scene->destroySceneNode(rig->cameraNode);
            if (rig->targetNode)
                m_scene->destroySceneNode(rig->targetNode);
            *rig = MvOgreRenderCamera();
        }
        m_renderWindow->removeAllListeners();
        m_renderWindow->removeAllViewports();
        m_renderWindow->destroy();
        delete m_renderWindow;
    } catch (const Ogre::Exception& e) {
        MvReportOgreError("MvOgreRenderWindow::~MvOgreRenderWindow", e);
    }
    // Stands outside the try block so that the pointer is cleared after a failure too.
    m_renderWindow = nullptr;
}

// Used where the engine is about to open the window, since it flushes the GDK connection.
// FollowNativeWindow calls NativeWindowId directly, as it only compares ids.
std::string MvOgreRenderWindow::GetWindowHandleString()
{
    const std::string handle = NativeWindowId();
    // The engine checks the window on its own connection: the server must
    // have made it by then.
    if (!handle.empty())
        gdk_flush();
    return handle;
}

// Gives the X11 id in decimal, the form in which the engine takes externalWindowHandle: id
// 0x3A00007 becomes "60817415". An empty string means that there is no usable window yet, or that
// the display is not X11.
std::string MvOgreRenderWindow::NativeWindowId()
{
    GtkWidget* widget = m_wxwindow ? m_wxwindow : m_widget;
    GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
    // The engine's GL windows need X11 (GDK_BACKEND=x11).
    if (!window || wxGetDisplayInfo().type != wxDisplayX11)
        return std::string();
    // GDK windows may exist only on the client side, without an X window of their own. This gives
    // the window one before its id is read.
    gdk_window_ensure_native(window);
    return std::to_string(gdk_x11_window_get_xid(window));
}

// Cheap to call again: it returns true as soon as a render window exists, so paint and size
// handlers call it without checks of their own. False means that there is nothing to draw into,
// either not yet or because creation failed.
bool MvOgreRenderWindow::EnsureRenderWindow()
{
    if (m_renderWindow)
        return true;
    // The flag is set only after root, scene and native handle are all there, so waiting for them
    // costs no attempt. Once set, it keeps later paints and resizes from repeating a failed
    // creation and its message box.
    if (m_creationTried || !Module().root || !m_scene || GetWindowHandleString().empty())
        return false;
    m_creationTried = true;
    const std::string name = kNamePrefix + std::to_string(Module().counter);
    CreateRenderWindow(name);
    if (!m_renderWindow)
        return false;
    m_name = name;
    try {
        // Object names derive from the window's name and must be unique in the scene. With counter
        // 2, the camera is named by the prefix followed by "2_Camera".
        m_defaultRig.camera = MvOgreHelpers::CreateCamera(m_scene, (name + "_Camera").c_str());
        m_transitionRig.camera = MvOgreHelpers::CreateCamera(m_scene, (name + "_TransitionCamera").c_str());
        // Needs both cameras, which it attaches to the new nodes, and m_name, from which it forms
        // the node names.
        SetupCameraNodes();
        Ogre::Viewport* viewport = m_renderWindow->addViewport(m_defaultRig.camera, 0, 0.0f, 0.0f, 1.0f, 1.0f);
        viewport->setOverlaysEnabled(true);
        ApplyBackgroundColour();
        ++Module().counter;
        // The switcher gets scene and name before it is given the default rig as the current one.
        m_switcher->SetScene(m_scene, name);
        m_switcher->SetCurrentRig(&m_defaultRig);
        Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
        if (!Module().hintOverlay && overlays) {
            Module().hintOverlay = overlays->getByName("DragNDropOverlay");
            if (Module().hintOverlay && overlays->hasOverlayElement("DragNDropPanel"))
                Module().hintPanel = overlays->getOverlayElement("DragNDropPanel");
            // Pixel metrics are needed because preRenderTargetUpdate centres the panel in pixels;
            // with relative metrics the same numbers would be fractions of the screen.
            if (Module().hintPanel)
                Module().hintPanel->setMetricsMode(Ogre::GMM_PIXELS);
        }
    } catch (const Ogre::Exception& e) {
        MvReportOgreError("MvOgreRenderWindow::Create", e);
    }
    return true;
}

// Leaves m_renderWindow null when both attempts fail, and callers test for that. It is also used
// by FollowNativeWindow, with the existing name.
void MvOgreRenderWindow::CreateRenderWindow(const std::string& name)
{
    Ogre::Root* root = Module().root;
    if (!root)
        return;
    Ogre::NameValuePairList params;
    params["externalWindowHandle"] = GetWindowHandleString();
    params["FSAA"] = "4";
    params["colourDepth"] = "32";
    params["vsync"] = "true";
    const wxSize size = GetClientSize();
    // A control that has not been laid out can have a client size of 0, which would make an empty
    // engine window; 0 by 0 becomes 1 by 1, and OnSize sets the true size later.
    const unsigned width = static_cast<unsigned>(std::max(size.x, 1));
    const unsigned height = static_cast<unsigned>(std::max(size.y, 1));
    // Stored before the attempts, so that FollowNativeWindow compares later ids with the one this
    // window was made for.
    m_windowHandle = params["externalWindowHandle"];
    // Captures by reference: the retry changes FSAA in params to "0", and the second call passes
    // that value. An injected failure throws the same exception type as the engine, so both take
    // the same path.
    auto attempt = [&] {
        if (Module().failuresToInject > 0) {
            --Module().failuresToInject;
            OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR, "injected creation failure",
                        "MvOgreRenderWindow::CreateRenderWindow");
        }
        m_renderWindow = root->createRenderWindow(name, width, height, false, &params);
    };
    try {
        attempt();
    } catch (const Ogre::Exception& first) {
        MvConsoleWarn("Ogre failed to create render window. Trying again with FSAA=0: %s",
                      first.getFullDescription().c_str());
        params["FSAA"] = "0";
        try {
            attempt();
        } catch (const Ogre::Exception& second) {
            MvConsoleError("Ogre failed to create render window on the second try. Your video card may not be "
                           "supported: %s",
                           second.getFullDescription().c_str());
            MvMessageBox(kCreateFailedText, "Error", MBS_OK | MBS_Centre);
            m_renderWindow = nullptr;
        }
    }
    if (m_renderWindow) {
        // Registers for the callbacks around each frame. A window made anew needs this again,
        // which is why it stands here and not in EnsureRenderWindow.
        m_renderWindow->addListener(this);
        m_renderWindow->setActive(true);
    }
}

// Replaces the engine window when GTK has given the control another native window, as can happen
// when it is realised anew. Cameras and nodes belong to the scene and stay, so the view does not
// change.
void MvOgreRenderWindow::FollowNativeWindow()
{
    if (!m_renderWindow || !Module().root)
        return;
    // Every paint asks: reading the id costs no round trip to the server.
    const std::string handle = NativeWindowId();
    // An empty id means that the control has no native window at the moment; the old engine window
    // is then kept until a new id appears.
    if (handle.empty() || handle == m_windowHandle)
        return;
    Ogre::Viewport* old = GetViewport();
    // Remembers the camera that is on screen, which may be a scene camera or the transition
    // camera, because removing the viewports loses it.
    Ogre::Camera* camera = old ? old->getCamera() : m_defaultRig.camera;
    try {
        Module().root->detachRenderTarget(m_renderWindow);
        m_renderWindow->removeAllListeners();
        m_renderWindow->removeAllViewports();
        m_renderWindow->destroy();
        delete m_renderWindow;
    } catch (const Ogre::Exception& e) {
        MvReportOgreError("MvOgreRenderWindow::FollowNativeWindow", e);
    }
    m_renderWindow = nullptr;
    // The old window has to be gone by now, since the new one takes the same name and Ogre does
    // not accept two render targets with one name.
    CreateRenderWindow(m_name);
    if (!m_renderWindow || !camera)
        return;
    try {
        Ogre::Viewport* viewport = m_renderWindow->addViewport(camera, 0, 0.0f, 0.0f, 1.0f, 1.0f);
        viewport->setOverlaysEnabled(true);
        ApplyBackgroundColour();
    } catch (const Ogre::Exception& e) {
        MvReportOgreError("MvOgreRenderWindow::FollowNativeWindow", e);
    }
}

// Null without a render window or before its viewport is added, so callers test the result.
Ogre::Viewport* MvOgreRenderWindow::GetViewport() const
{
    return m_renderWindow && m_renderWindow->getNumViewports() > 0 ? m_renderWindow->getViewport(0) : nullptr;
}

// Builds target node and camera node for both private rigs: the camera hangs on the camera node,
// which is a child of the target node, so moving the target carries the camera along. Call it
// again after the scene has been cleared, since the old node pointers are dead by then.
void MvOgreRenderWindow::SetupCameraNodes()
{
    if (!m_renderWindow || !m_scene)
        return;
    // A running transition moves nodes that are about to be replaced, so timer and transition stop
    // first.
    m_timer.Stop();
    m_switcher->ClearTransition();
    auto makeRig = [this](MvOgreRenderCamera& rig, const std::string& targetName, const std::string& cameraName) {
        // After a scene clear the old nodes are gone; otherwise they go now.
        for (const std::string& nodeName : {cameraName, targetName})
            if (m_scene->hasSceneNode(nodeName))
                m_scene->destroySceneNode(nodeName);
        rig.targetNode = m_scene->getRootSceneNode()->createChildSceneNode(targetName);
        rig.cameraNode = rig.targetNode->createChildSceneNode(cameraName);
        rig.targetNode->setFixedYawAxis(true);
        rig.cameraNode->setFixedYawAxis(true);
        // A camera can sit on one node only, so it leaves its old parent, if it has one, before it
        // is attached to the new node.
        if (rig.camera) {
            if (rig.camera->isAttached())
                rig.camera->detachFromParent();
            rig.cameraNode->attachObject(rig.camera);
        }
    };
    // m_name is set only after a successful creation; the engine window's own name stands in while
    // it is empty.
    const std::string name = m_name.empty() ? m_renderWindow->getName() : m_name;
    makeRig(m_defaultRig, name + "_CameraTargetNode", name + "_CameraNode");
    makeRig(m_transitionRig, name + "_TransitionCameraTargetNode", name + "_TransitionCameraNode");
}

// Stores the centre for a later ResetCamera and moves only the target node. The camera keeps its
// offset from the target until it is reset.
void MvOgreRenderWindow::FrameCamera(const Ogre::Vector3& centre, float radius)
{
    m_framingCentre = centre;
    Module().navigationScale = radius;
    if (m_defaultRig.targetNode)
        m_defaultRig.targetNode->setPosition(centre);
}

// Affects only this window's default camera; while a scene camera is shown, it leaves that camera
// as it is.
void MvOgreRenderWindow::ResetCamera()
{
    if (!IsDefaultCamera())
        return;
    MvOgreCameraNavigation::Reset(m_defaultRig, m_framingCentre, Module().navigationScale);
}

void MvOgreRenderWindow::SetDefaultCameraFov(float degrees)
{
    if (m_defaultRig.camera)
        m_defaultRig.camera->setFOVy(Ogre::Degree(degrees));
}

void MvOgreRenderWindow::SetDefaultCameraNearClip(float distance)
{
    if (m_defaultRig.camera)
        m_defaultRig.camera->setNearClipDistance(distance);
}

void MvOgreRenderWindow::SetDefaultCameraFarClip(float distance)
{
    if (m_defaultRig.camera)
        m_defaultRig.camera->setFarClipDistance(distance);
}

// The host's scene colour comes first; without a host, or when it has none, the palette's base
// colour is used. wxColour channels run from 0 to 255 and Ogre's from 0 to 1, so 51 becomes 0.2.
void MvOgreRenderWindow::ApplyBackgroundColour()
{
    Ogre::Viewport* viewport = GetViewport();
    if (!viewport)
        return;
    Ogre::ColourValue colour;
    if (!m_host || !m_host->GetSceneBackgroundColour(colour)) {
        const wxColour& base = MvPaletteColour(MvPaletteEntry::BaseColour1);
        colour = Ogre::ColourValue(base.Red() / 255.0f, base.Green() / 255.0f, base.Blue() / 255.0f, 1.0f);
    }
    viewport->setBackgroundColour(colour);
}

void MvOgreRenderWindow::Redraw()
{
    Update();
    if (m_host)
        m_host->RedrawContainer();
}

bool MvOgreRenderWindow::SelectCamera(const MvName& requested, MvName& selected, bool remember)
{
    return m_switcher->SelectCamera(requested, selected, remember);
}

void MvOgreRenderWindow::OnTransitionTimer()
{
    m_switcher->OnTransitionTimer();
}

// Never gives less than 1 for either side, so the aspect ratio can be divided without a check:
// 1600 by 800 gives 2.0, and a height of 0 counts as 1.
void MvOgreRenderWindow::ViewportSize(int32_t& width, int32_t& height) const
{
    width = 1;
    height = 1;
    if (Ogre::Viewport* viewport = GetViewport()) {
        width = std::max(viewport->getActualWidth(), 1);
        height = std::max(viewport->getActualHeight(), 1);
    }
}

// Called by the engine just before this window is drawn. Overlays are global in Ogre and would
// appear in each viewport that enables them, so this window's overlay is shown here and hidden
// again in postRenderTargetUpdate.
void MvOgreRenderWindow::preRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    // Raised ahead of the early return, so it also covers a frame for which nothing is set up;
    // postRenderTargetUpdate lowers it.
    m_rendering = true;
    MvOgreRenderCamera* rig = GetCurrentRig();
    if (!m_renderWindow || !rig || !rig->camera)
        return;
    int32_t width = 1;
    int32_t height = 1;
    ViewportSize(width, height);
    // A rig with a fixed ratio keeps it whatever the window's shape; otherwise the picture follows
    // the viewport.
    rig->camera->setAspectRatio(rig->fixedAspectRatio ? rig->aspectRatio
                                                      : static_cast<float>(width) / static_cast<float>(height));
    // Solid wireframe needs filled polygons, so PM_WIREFRAME is chosen only when wireframe is on
    // and solid wireframe is off. The mode sits on the camera, which other windows may show as
    // well, so it is set for this frame only.
    const bool wireframe = m_host && m_host->IsWireframeOn() && !m_host->IsSolidWireframeOn();
    const Ogre::PolygonMode mode = wireframe ? Ogre::PM_WIREFRAME : Ogre::PM_SOLID;
    rig->camera->setPolygonMode(mode);
    if (m_transitionRig.camera)
        m_transitionRig.camera->setPolygonMode(mode);
    MvOgreWorkspaceOverlayAccess::Overlay overlay = m_workspace.GetOverlay();
    if (overlay && !m_hideOverlay)
        m_overlays->Show(overlay, static_cast<int32_t>(m_renderWindow->getWidth()),
                         static_cast<int32_t>(m_renderWindow->getHeight()));
    RenderWindowModule& module = Module();
    // The hint yields to a workspace overlay, even to one hidden by the H key. It is centred in
    // pixels: in an 800 wide viewport, a 200 wide panel starts at 300.
    if (module.hintShown && module.hintOverlay && module.hintPanel && !overlay) {
        module.hintPanel->setPosition((static_cast<float>(width) - module.hintPanel->getWidth()) * 0.5f,
                                      (static_cast<float>(height) - module.hintPanel->getHeight()) * 0.5f);
        module.hintOverlay->show();
    }
}

// Undoes the changes of preRenderTargetUpdate, so the next window drawn starts with solid cameras
// and no overlay.
void MvOgreRenderWindow::postRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    MvOgreRenderCamera* rig = GetCurrentRig();
    if (m_renderWindow && rig && rig->camera) {
        rig->camera->setPolygonMode(Ogre::PM_SOLID);
        if (m_transitionRig.camera)
            m_transitionRig.camera->setPolygonMode(Ogre::PM_SOLID);
        if (MvOgreWorkspaceOverlayAccess::Overlay overlay = m_workspace.GetOverlay())
            m_overlays->Hide(overlay);
        if (Module().hintOverlay)
            Module().hintOverlay->hide();
    }
    m_rendering = false;
}

void MvOgreRenderWindow::OnSize(wxSizeEvent& event)
{
    if (EnsureRenderWindow()) {
        try {
            // An embedded engine window does not read its size itself.
            gdk_flush();
            m_renderWindow->windowMovedOrResized();
            const wxSize size = GetClientSize();
            if (size.x > 0 && size.y > 0)
                m_renderWindow->resize(static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
        } catch (const Ogre::Exception&) {
            // A resize the engine refuses leaves the old size.
        }
        Redraw();
    }
    event.Skip();
}

// Checks the native id first, because the engine must not draw into a window that no longer
// exists, then creates the engine window if there is none, and finally asks the host for a frame.
void MvOgreRenderWindow::OnPaint(wxPaintEvent& event)
{
    // The engine paints; the toolkit's paint context only validates. No
    // Update here, of this window or its container: that is a draw inside
    // this draw.
    wxPaintDC dc(this);
    FollowNativeWindow();
    EnsureRenderWindow();
    if (m_host)
        m_host->RenderFrame();
    event.Skip();
}

void MvOgreRenderWindow::OnKillFocus(wxFocusEvent& event)
{
    // Once the focus is gone, the key release that normally ends navigation goes to another
    // window, so it is ended here.
    EndNavigation();
    event.Skip();
}

// The navigation state may refuse to begin, for which it is told whether a transition is running.
// For a scene camera the manager is informed, so the whole drag is bracketed by BeginCameraEdit
// and EndCameraEdit; the default camera is private to this window and needs no such bracket.
void MvOgreRenderWindow::BeginNavigation()
{
    if (!m_navigation.Begin(m_switcher->IsTransitionActive()))
        return;
    if (!IsDefaultCamera() && m_cameraManager)
        m_cameraManager->BeginCameraEdit(GetCurrentRig(), nullptr);
}

void MvOgreRenderWindow::EndNavigation()
{
    if (!m_navigation.End(m_switcher->IsTransitionActive()))
        return;
    if (!IsDefaultCamera() && m_cameraManager)
        m_cameraManager->EndCameraEdit(GetCurrentRig(), nullptr);
}

// Navigation takes precedence: while it is active, movements turn into camera steps and the
// overlay sees no mouse events. Otherwise they are translated for the workspace overlay, if one is
// shown.
void MvOgreRenderWindow::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    const bool down = type == wxEVT_LEFT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_RIGHT_DOWN;
    const bool up = type == wxEVT_LEFT_UP || type == wxEVT_MIDDLE_UP || type == wxEVT_RIGHT_UP;
    if (down) {
        SetFocus();
        // Capture lets a drag continue outside the window. The test prevents a second capture when
        // another button goes down during the drag.
        if (!HasCapture())
            CaptureMouse();
        m_navigation.Remember(event.GetX(), event.GetY());
    }
    if (m_navigation.IsNavigating()) {
        int32_t dx = 0;
        int32_t dy = 0;
        m_navigation.Motion(event.GetX(), event.GetY(), dx, dy);
        if (MvOgreRenderCamera* rig = GetCurrentRig()) {
            const MvOgreMouseButtons held{event.LeftIsDown(), event.MiddleIsDown(), event.RightIsDown()};
            MvOgreCameraNavigation::Apply(MvOgreCameraNavigation::StepFor(dx, dy, held, Module().navigationScale),
                                          *rig);
        }
        Redraw();
    } else if (MvOgreWorkspaceOverlayAccess::Overlay overlay = m_workspace.GetOverlay()) {
        MvWorkspaceMouseEvent mouse;
        mouse.x = event.GetX();
        mouse.y = event.GetY();
        mouse.leftIsDown = event.LeftIsDown();
        // Types without a branch here, such as enter and leave, are passed on with the event's
        // default type.
        if (type == wxEVT_LEFT_DOWN)
            mouse.type = MvWorkspaceMouseEvent::LeftDown;
        else if (type == wxEVT_LEFT_UP)
            mouse.type = MvWorkspaceMouseEvent::LeftUp;
        else if (type == wxEVT_MOTION)
            mouse.type = MvWorkspaceMouseEvent::Motion;
        else if (type == wxEVT_LEFT_DCLICK)
            mouse.type = MvWorkspaceMouseEvent::LeftDoubleClick;
        else if (type == wxEVT_RIGHT_DOWN)
            mouse.type = MvWorkspaceMouseEvent::RightDown;
        else if (type == wxEVT_RIGHT_UP)
            mouse.type = MvWorkspaceMouseEvent::RightUp;
        else if (type == wxEVT_MIDDLE_DOWN)
            mouse.type = MvWorkspaceMouseEvent::MiddleDown;
        else if (type == wxEVT_MIDDLE_UP)
            mouse.type = MvWorkspaceMouseEvent::MiddleUp;
        MvWorkspaceRefreshFlags flags = 0;
        m_overlays->OnMouse(overlay, mouse, m_overlays->GetCtrl(overlay), flags);
        ActOnOverlayFlags(flags, true, type == wxEVT_LEFT_UP);
    }
    // Comes after the event has been handled. An up event may arrive without a press in this
    // window, and wxWidgets does not allow a release without a capture.
    if (up && HasCapture())
        ReleaseMouse();
}

// The wheel moves the camera along its own Z axis, and only with Alt held and navigation active.
void MvOgreRenderWindow::OnMouseWheel(wxMouseEvent& event)
{
    if (!event.AltDown())
        return;
    const float step = MvOgreCameraNavigation::WheelStep(event.GetWheelRotation(), Module().navigationScale);
    MvOgreRenderCamera* rig = GetCurrentRig();
    if (m_navigation.IsNavigating() && rig && rig->cameraNode)
        rig->cameraNode->translate(Ogre::Vector3(0.0f, 0.0f, step), Ogre::Node::TS_LOCAL);
    Redraw();
}

// Writes the overlay's edited workspace back to the manager and then clears its changed mark, so
// that releasing Ctrl later does not commit the same edit twice.
void MvOgreRenderWindow::CommitOverlayWorkspace()
{
    MvWorkspace* workspace = m_workspace.GetOverlayWorkspace();
    if (!workspace)
        return;
    MvWorkspaceManager::Get().ModifyWorkspaceAndTouchActor(GetWorkspaceName(), *workspace);
    workspace->ClearGeometryChanged();
}

// Common end of mouse and key handling: the overlay reports flags, and these decide what follows.
// The commit comes before the notification, so listeners find the new values in place. The overlay
// is fetched again for the refresh, because the steps before it may have changed it.
void MvOgreRenderWindow::ActOnOverlayFlags(MvWorkspaceRefreshFlags flags, bool fromMouse, bool leftUp)
{
    const MvOgreOverlayActions actions = MvOgreActionsForOverlayFlags(flags, fromMouse, leftUp);
    if (actions.commit)
        CommitOverlayWorkspace();
    if (actions.notifyValues)
        MvWorkspaceManager::Get().NotifyValuesChanged();
    if (actions.redraw)
        Redraw();
    if (actions.refresh)
        if (MvOgreWorkspaceOverlayAccess::Overlay overlay = m_workspace.GetOverlay())
            m_overlays->RequestRefresh(overlay);
}

void MvOgreRenderWindow::OnKeyDown(wxKeyEvent& event)
{
    const int32_t key = event.GetKeyCode();
    if (!m_navigation.IsNavigating() &&
        MvOgreCameraNavigation::StartsNavigation(event.AltDown(), event.ControlDown(), key, IsDefaultCamera()))
        BeginNavigation();
    MvOgreWorkspaceOverlayAccess::Overlay overlay = m_workspace.GetOverlay();
    switch (MvOgreRouteKeyDown(key, event.AltDown(), overlay != nullptr)) {
    case MvOgreKeyRoute::ShowHideOverlay:
        // Holding the key repeats the event, so only the first one hides the overlay and redraws.
        // OnKeyUp shows it again.
        if (!m_hideOverlay) {
            m_hideOverlay = true;
            Redraw();
        }
        return;
    case MvOgreKeyRoute::Ignore:
        return;
    case MvOgreKeyRoute::EditKey:
        // Ctrl starts geometry editing in the overlay; the state lives there and is passed back to
        // it with each mouse and key event until OnKeyUp clears it.
        m_overlays->SetCtrl(overlay, true);
        Redraw();
        return;
    case MvOgreKeyRoute::ToOverlay: {
        MvWorkspaceKeyEvent keyEvent;
        keyEvent.key = key;
        keyEvent.shift = event.ShiftDown();
        keyEvent.ctrl = event.ControlDown();
        keyEvent.alt = event.AltDown();
        MvWorkspaceRefreshFlags flags = 0;
        const bool handled = m_overlays->OnKey(overlay, keyEvent, m_overlays->GetCtrl(overlay), flags);
        if (MvOgreRingsBell(key, handled))
            wxBell();
        ActOnOverlayFlags(flags, false, false);
        return;
    }
    }
}

// Ends navigation, brings the overlay back when H is released, or closes an edit when Ctrl is
// released. Geometry changed during the edit is committed before the Ctrl state is cleared.
void MvOgreRenderWindow::OnKeyUp(wxKeyEvent& event)
{
    const int32_t key = event.GetKeyCode();
    if (m_navigation.IsNavigating() && MvOgreCameraNavigation::EndsNavigation(event.AltDown(), key, IsDefaultCamera()))
        EndNavigation();
    if (key == kMvOgreKeyH) {
        if (m_hideOverlay) {
            m_hideOverlay = false;
            Redraw();
        }
        return;
    }
    if (key != kMvOgreKeyControl)
        return;
    MvOgreWorkspaceOverlayAccess::Overlay overlay = m_workspace.GetOverlay();
    if (!overlay || !m_overlays->GetCtrl(overlay))
        return;
    if (MvWorkspace* workspace = m_workspace.GetOverlayWorkspace(); workspace && workspace->HasGeometryChanged())
        CommitOverlayWorkspace();
    m_overlays->SetCtrl(overlay, false);
    Redraw();
}

void MvOgreRenderWindow::OnResetCamera(wxCommandEvent&)
{
    ResetCamera();
    Redraw();
}

// Passes a shortcut on to the main frame, because the accelerators of this window would otherwise
// end here while it has the focus. A negative id means that there is no matching command.
void MvOgreRenderWindow::OnForwardedShortcut(wxCommandEvent& event)
{
    const int32_t id = MvOgreForwardedCommand(event.GetId());
    MvStudioMainWindow* main = MvStudioApp::GetMainWindow();
    wxFrame* frame = main ? main->GetFrame() : nullptr;
    if (id < 0 || !frame)
        return;
    // wxQueueEvent takes ownership and deletes the event after delivery, so it has to be on the
    // heap and must not be used afterwards.
    wxCommandEvent* forwarded = new wxCommandEvent(wxEVT_MENU, id);
    wxQueueEvent(frame, forwarded);
}

MV_NAMESPACE_END
