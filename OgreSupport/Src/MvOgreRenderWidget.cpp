/*
 * Hosts a primary Ogre viewport plus floating ones in a docking manager, and turns application
 * notifications into changes to the scene, the workspace overlays and the viewports. Actor,
 * animation and time handlers pass the news to the overlay manager while it is active, then
 * forward it to the client part. The viewports sit in a list with the primary one at the head, and
 * code that walks it treats a null list as having no viewports. Once an asset is loaded,
 * _postLoadRenderAsset frames the cameras, moves the default light to the primary camera and
 * applies the display options again.
 */
#include "OgreSupport/Inc/MvOgreRenderWidget.h"

#include <Ogre.h>
#include <wx/frame.h>

#include "OgreSupport/Inc/MvOgreDefaultLightChain.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "workspace/MvWorkspaceManager.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainer.h"
#include "OgreSupport/Inc/MvOgreSkeletonVisualizationManager.h"
#include "OgreSupport/Inc/MvRenderToolbarCommon.h"
#include "app/MvStudioApp.h"
#include "app/MvWindowedStudio.h"
#include "console/MvConsoleLog.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MvOgreRenderWidget::MvOgreRenderWidget(wxWindow* parent, MvWidgetMediator* mediator, MvNotebook* logNotebook)
    : MvOgreClientWidget(logNotebook, parent, mediator)
{
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour1));
    // Tells wxWidgets that painting covers the whole background, so it is not erased first and
    // does not flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_dock.SetFlags(wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_ALLOW_ACTIVE_PANE | wxAUI_MGR_TRANSPARENT_HINT |
                    wxAUI_MGR_HINT_FADE | wxAUI_MGR_NO_VENETIAN_BLINDS_FADE);
    m_dock.SetManagedWindow(this);
    Ogre::Root* root = MvOgreRenderEngine::GetRoot();
    // Without a root and a scene manager the widget comes up with no viewport at all, and the
    // other methods have to cope with that.
    if (root && m_sceneManager) {
        MvOgreRenderWindow::SetRoot(root);
        auto list = MvOgreMakeOwned<MvOgreRenderWidgetRWCInterface>();
        // A non-owning pointer to the concrete type, taken before release() empties the smart
        // pointer. Ownership goes to the viewport container set below, together with its deleter.
        m_viewports = list.get();
        SetViewportContainer(MvOgreOwned<MvOgreRenderWindowContainerInterface>(
            list.release(), [](MvOgreRenderWindowContainerInterface* viewports) { delete viewports; }));
        MvOgreRenderWindowContainer* primary = MakeViewport();
        primary->SetPrimary(true);
        m_viewports->AddViewport(primary);
        m_dock.AddPane(primary, wxAuiPaneInfo().Name("PrimaryViewport").CentrePane().Caption(""));
    }
    m_dock.Update();
}

MvOgreRenderWidget::~MvOgreRenderWidget()
{
    // The docking manager hooks into this window's event handling, so it has to let go before the
    // window and its panes are destroyed.
    m_dock.UnInit();
    // The viewports use the client's scene, which goes with the client part
    // right after this body: they go first.
    DestroyChildren();
    // Cleared only now because containers take themselves out of the list while they are being
    // destroyed.
    m_viewports = nullptr;
}

void MvOgreRenderWidget::SetFocus()
{
    MvOgreRenderWindowContainer* primary = GetPrimaryViewport();
    wxWindow* picture = primary ? primary->GetRenderWindow() : nullptr;
    // IsShownOnScreen also takes hidden parents into account, so focus does not go to a picture
    // the user cannot see.
    if (picture && picture->IsShownOnScreen())
        picture->SetFocus();
    else
        MvOgreClientWidget::SetFocus();
}

void MvOgreRenderWidget::SetCameraDialog(MvCameraDialogLauncher* dialogs)
{
    m_cameraDialog = dialogs;
    for (uint32_t i = 0; m_viewports && i < m_viewports->GetNumViewports(); ++i)
        m_viewports->GetViewport(i)->GetCameraToolbar()->SetCameraDialog(dialogs);
}

// The callbacks read the members when they are called, not now, so a view handed out once follows
// later changes of actor, animation and time. They capture this, so the view must not be used
// after the widget is gone.
MvOgreWorkspaceOverlayView MvOgreRenderWidget::OverlayView()
{
    MvOgreWorkspaceOverlayView view;
    view.actor = [this] { return GetCurrentActor(); };
    view.anim = [this] { return m_anim; };
    view.animController = [this] { return m_animController; };
    view.time = [this] { return m_time; };
    view.repointViewports = [this] { RefreshViewportToolbarWorkspaces(); };
    view.isShown = [this](const MvName& name) { return IsWorkspaceShownInViewport(name); };
    view.updateAndRedraw = [this] { UpdateFromFaceGraph(); };
    return view;
}

// Only creates the container. The caller still has to add it to the list and to the docking
// manager; as a child window it is destroyed with this widget at the latest.
MvOgreRenderWindowContainer* MvOgreRenderWidget::MakeViewport()
{
    return new MvOgreRenderWindowContainer(m_sceneManager, m_overlays.GetAccess(), GetCameraManager(), this);
}








void MvOgreRenderWidget::OnAppShutdown(MvNotificationSender)
{
    if (m_viewports)
        CloseFloatingViewports();
    Client().OnAppShutdown();
}

// For a list of primary, floating A, docked B and floating C, the first pass closes A at index 1,
// the second skips B and closes C at index 2, and the third finds nothing to close and ends the
// loop.
void MvOgreRenderWidget::CloseFloatingViewports()
{
    // Closing a pane destroys its container, which leaves the list: start
    // over after each, skipping the primary viewport at the head.
    for (bool closed = true; closed;) {
        closed = false;
        for (uint32_t i = 1; i < m_viewports->GetNumViewports(); ++i) {
            MvOgreRenderWindowContainer* container = m_viewports->GetViewport(i);
            // For a window it does not manage, GetPane returns an invalid pane, which IsOk filters
            // out. The reference must not be used once the pane is closed.
            wxAuiPaneInfo& pane = m_dock.GetPane(container);
            if (pane.IsOk() && pane.IsFloating()) {
                // Destroyed on close: the container leaves the list itself.
                m_dock.ClosePane(pane);
                closed = true;
                break;
            }
        }
    }
    m_dock.Update();
}

void MvOgreRenderWidget::OnLoadActor(MvNotificationSender sender, const MvString& path)
{
    Client().OnLoadActor(path);
    MvRenderWidgetBase::OnLoadActor(sender, path);
    MvOgreRenderWindowContainer* primary = GetPrimaryViewport();
    if (!primary)
        return;
    // The session's camera and workspace choices are applied after the load has been forwarded. An
    // empty name leaves the viewport's present choice alone.
    MvString workspace;
    MvString camera;
    MvSessionProxy::GetPrimaryViewportWorkspace(workspace);
    MvSessionProxy::GetPrimaryViewportCamera(camera);
    MvName applied;
    if (!camera.IsEmpty())
        primary->SelectCameraChoice(MvName(camera), applied);
    if (!workspace.IsEmpty())
        primary->SelectWorkspaceChoice(MvName(workspace));
}

void MvOgreRenderWidget::OnActorChanged(MvNotificationSender sender, MvActor* actor)
{
    MvRenderWidgetBase::OnActorChanged(sender, actor);
    if (m_overlays.IsActive())
        m_overlays.GetManager().SetActor(actor);
    Client().OnActorChanged(actor);
}

void MvOgreRenderWidget::OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags)
{
    if (m_overlays.IsActive()) {
        // The actor and animation are handed over again even if the pointers are the same, because
        // the data behind them has changed. The flags matter only to the client part.
        m_overlays.GetManager().SetActor(GetCurrentActor());
        m_overlays.GetManager().SetAnim(m_anim);
    }
    Client().OnActorInternalDataChanged(flags);
}

void MvOgreRenderWidget::OnAnimChanged(MvNotificationSender, const MvName& group, MvAnim* anim)
{
    // Kept even while no overlay is active, since the callbacks from OverlayView read it later.
    m_anim = anim;
    if (m_overlays.IsActive())
        m_overlays.GetManager().SetAnim(anim);
    Client().OnAnimChanged(group, anim);
}

void MvOgreRenderWidget::OnRefresh(MvNotificationSender)
{
    if (m_overlays.IsActive() && m_animController)
        m_overlays.GetManager().UpdateSliderValues();
    Client().OnRefresh();
}

void MvOgreRenderWidget::OnTimeChanged(MvNotificationSender, float time, bool)
{
    m_time = time;
    if (m_overlays.IsActive())
        m_overlays.GetManager().SetCurrentTime(time);
    Client().OnTimeChanged(time);
}

void MvOgreRenderWidget::OnAddViewport(MvNotificationSender, bool& added)
{
    // Set first so that the early return reports failure.
    added = false;
    if (!MvOgreRenderEngine::GetRoot() || !m_viewports)
        return;
    MvOgreRenderWindowContainer* container = MakeViewport();
    // The asset is already loaded, so this viewport missed the framing that _postLoadRenderAsset
    // gave the others.
    if (m_entity) {
        container->FrameCamera(Ogre::Vector3(m_assetCentre[0], m_assetCentre[1], m_assetCentre[2]), m_assetSize);
        container->ResetCamera();
    }
    m_viewports->AddViewport(container);
    // Centred on the main window.
    wxRect main = wxGetClientDisplayRect();
    if (MvStudioMainWindow* window = MvStudioApp::GetMainWindow(); window && window->GetFrame())
        main = window->GetFrame()->GetScreenRect();
    // Half of the 640 by 480 pane is taken off the centre. A main window of 1920 by 1080 at the
    // origin gives left 960 - 320 = 640 and top 540 - 240 = 300.
    const int left = static_cast<int>(main.x + main.width * 0.5 - 320.0);
    const int top = static_cast<int>(main.y + main.height * 0.5 - 240.0);
    // CloseFloatingViewports relies on DestroyOnClose: a pane that was merely hidden would stay in
    // the list and be found again on every pass.
    m_dock.AddPane(container, wxAuiPaneInfo()
                                  .Caption("Viewport")
                                  .DestroyOnClose(true)
                                  .BestSize(640, 480)
                                  .MinSize(640, 480)
                                  .MaximizeButton(true)
                                  .MinimizeButton(true)
                                  .PinButton(true)
                                  .Float()
                                  .FloatingPosition(left, top)
                                  .FloatingSize(640, 480));
    m_dock.Update();
    UpdateFromFaceGraph();
    added = true;
}

void MvOgreRenderWidget::OnSetPrimaryViewportWorkspaceSelection(MvNotificationSender, const MvString& workspaceName,
                                                                bool& succeeded)
{
    MvOgreRenderWindowContainer* primary = GetPrimaryViewport();
    // Also false when there is no primary viewport.
    succeeded = primary && primary->SelectWorkspaceChoice(MvName(workspaceName));
}

void MvOgreRenderWidget::OnSetPrimaryViewportCameraSelection(MvNotificationSender, const MvString& cameraName,
                                                             bool& succeeded)
{
    MvOgreRenderWindowContainer* primary = GetPrimaryViewport();
    // The call needs somewhere to put the applied name, but only success is reported here.
    MvName applied;
    succeeded = primary && primary->SelectCameraChoice(MvName(cameraName), applied);
}

void MvOgreRenderWidget::OnClearScene(MvNotificationSender)
{
    Client().OnClearScene();
    // Brings back the hint that _postLoadRenderAsset turns off; the setting is shared by all
    // render windows.
    MvOgreRenderWindow::SetDragAndDropHint(true);
}

void MvOgreRenderWidget::OnToggleBoneLabelDisplay(MvNotificationSender, bool show)
{
    // Cleared up front so that an early return leaves it false. The show argument is a copy, so
    // _postLoadRenderAsset can pass this very member and still have its old value acted on.
    m_boneLabels = false;
    if (!m_entity || !m_entity->hasSkeleton())
        return;
    MvOgreSkeletonVisualizationManager* manager = MvOgreSkeletonVisualizationManager::getSingletonPtr();
    if (!manager)
        return;
    if (show)
        manager->ShowBoneLabels(m_entity->getSkeleton());
    else
        manager->HideBoneLabels(m_entity->getSkeleton());
    m_boneLabels = show;
}

// Asks the manager about the present skeleton instead of trusting m_boneLabels, which only records
// the last toggle.
bool MvOgreRenderWidget::AreBoneLabelsShown() const
{
    const MvOgreSkeletonVisualizationManager* manager = MvOgreSkeletonVisualizationManager::getSingletonPtr();
    return manager && m_entity && m_entity->hasSkeleton() && manager->GetBoneLabelsShown(m_entity->getSkeleton());
}

void MvOgreRenderWidget::OnToggleBoneTelemetryDataDisplay(MvNotificationSender, bool show,
                                                          const MvArray<MvString>& boneNames)
{
    MvOgreSkeletonVisualizationManager* manager = MvOgreSkeletonVisualizationManager::getSingletonPtr();
    if (!manager || !m_entity || !m_entity->hasSkeleton())
        return;
    Ogre::SkeletonInstance* skeleton = m_entity->getSkeleton();
    for (const MvString& name : boneNames) {
        // Bone names are unique in a skeleton; unknown names are skipped.
        if (!skeleton->hasBone(name.GetData()))
            continue;
        Ogre::Bone* bone = skeleton->getBone(name.GetData());
        if (show) {
            manager->ShowBoneLabel(skeleton, bone);
            manager->ShowBoneInfo(skeleton, bone);
        } else {
            // A single label is removed only when labels are not on for the whole skeleton. With
            // them on, hiding telemetry for one bone drops its info and leaves its label.
            if (!manager->GetBoneLabelsShown(skeleton))
                manager->HideBoneLabel(skeleton, bone);
            manager->HideBoneInfo(skeleton, bone);
        }
    }
}

void MvOgreRenderWidget::OnToggleWireframe(MvNotificationSender, bool on)
{
    m_wireframe = on;
    SetWireframePass(on);
    UpdateFromFaceGraph();
}

void MvOgreRenderWidget::OnToggleDefaultLighting(MvNotificationSender, bool on)
{
    // The choice is stored even when there is no default light yet.
    m_defaultLighting = on;
    if (!m_defaultLight)
        return;
    m_defaultLight->setVisible(on);
    // The default light and the scene's own lights exclude each other: turning one on turns the
    // other off.
    for (Ogre::Light* light : m_sceneLights)
        light->setVisible(!on);
    UpdateFromFaceGraph();
}

// Like the two clip setters below, this reaches the viewports present now and stores nothing, so
// one added later does not get the value from this call.
void MvOgreRenderWidget::SetDefaultFov(float degrees)
{
    for (uint32_t i = 0; m_viewports && i < m_viewports->GetNumViewports(); ++i)
        m_viewports->GetViewport(i)->GetRenderWindow()->SetDefaultCameraFov(degrees);
}

void MvOgreRenderWidget::SetDefaultNearClip(float distance)
{
    for (uint32_t i = 0; m_viewports && i < m_viewports->GetNumViewports(); ++i)
        m_viewports->GetViewport(i)->GetRenderWindow()->SetDefaultCameraNearClip(distance);
}

void MvOgreRenderWidget::SetDefaultFarClip(float distance)
{
    for (uint32_t i = 0; m_viewports && i < m_viewports->GetNumViewports(); ++i)
        m_viewports->GetViewport(i)->GetRenderWindow()->SetDefaultCameraFarClip(distance);
}

void MvOgreRenderWidget::RefreshViewportWorkspaceChoices()
{
    for (uint32_t i = 0; m_viewports && i < m_viewports->GetNumViewports(); ++i) {
        MvOgreRenderWindowContainer* container = m_viewports->GetViewport(i);
        // Copied before the next call changes it. Each viewport is switched to no workspace and
        // then back to the one it had.
        const MvName shown = container->GetRenderWindow()->GetWorkspaceName();
        container->SelectWorkspaceChoice(MvName("<No Workspace>"));
        container->SelectWorkspaceChoice(shown);
    }
}

void MvOgreRenderWidget::ResetViewports()
{
    for (uint32_t i = 0; m_viewports && i < m_viewports->GetNumViewports(); ++i)
        m_viewports->GetViewport(i)->SetupCameraNodes();
    // Only the flag is reset; the light's visibility is not touched here, and _postLoadRenderAsset
    // reads it back into the flag.
    m_defaultLighting = false;
}

// Runs after the asset's centre and size are known, since the framing uses them. The viewports are
// framed even if there is no scene manager, but the light and display options need one.
void MvOgreRenderWidget::_postLoadRenderAsset()
{
    if (!MvOgreRenderEngine::GetRoot() || !m_viewports)
        return;
    const Ogre::Vector3 centre(m_assetCentre[0], m_assetCentre[1], m_assetCentre[2]);
    for (uint32_t i = 0; i < m_viewports->GetNumViewports(); ++i) {
        m_viewports->GetViewport(i)->FrameCamera(centre, m_assetSize);
        m_viewports->GetViewport(i)->ResetCamera();
    }
    if (!m_sceneManager)
        return;
    if (m_defaultLight)
        m_defaultLighting = m_defaultLight->isVisible();
    MvOgreRenderWindowContainer* primary = GetPrimaryViewport();
    MvOgreRenderWindow* window = primary ? primary->GetRenderWindow() : nullptr;
    MvOgreRenderCamera* rig = window ? window->GetDefaultRig() : nullptr;
    // Records which links from light to camera node exist. A null result from the check means the
    // chain is complete, which is what allows the else branch to use the light and the rig without
    // further tests.
    MvOgreDefaultLightChain chain;
    chain.light = m_defaultLight != nullptr;
    chain.primaryViewport = primary != nullptr;
    chain.renderWindow = window != nullptr;
    chain.camera = rig && rig->camera;
    chain.cameraNode = rig && rig->cameraNode;
    if (const char* missing = MvOgreDefaultLightChainError(chain)) {
        MvConsoleError("%s", missing);
    } else {
        try {
            // Ogre lets an object hang on one node at a time and throws on a second attach, so the
            // light is detached first. On the camera node it then moves with the primary
            // viewport's camera.
            if (m_defaultLight->isAttached())
                m_defaultLight->detachFromParent();
            rig->cameraNode->attachObject(m_defaultLight);
        } catch (const Ogre::Exception&) {
            // The light stays where it was.
        }
    }
    // These options outlast the asset they were chosen for, so they are applied again to the new
    // one. Bone labels end up off if it has no skeleton.
    SetBoneWeightsPass(m_showBoneWeights);
    SetWireframePass(m_wireframe);
    OnToggleBoneLabelDisplay(nullptr, m_boneLabels);
    if (MvSessionProxy::GetSession())
        MvSessionProxy::RenderAssetLoaded();
    MvOgreRenderWindow::SetDragAndDropHint(false);
}

// With no viewports the answer is true, as nothing can be rendering.
bool MvOgreRenderWidget::AreViewportsIdle()
{
    for (uint32_t i = 0; m_viewports && i < m_viewports->GetNumViewports(); ++i)
        if (m_viewports->GetViewport(i)->GetRenderWindow()->IsRendering())
            return false;
    return true;
}

void MvOgreRenderWidget::RedrawViewports()
{
    for (uint32_t i = 0; m_viewports && i < m_viewports->GetNumViewports(); ++i)
        m_viewports->GetViewport(i)->Update();
}

void MvOgreRenderWidget::RefreshViewportToolbarWorkspaces()
{
    for (uint32_t i = 0; m_viewports && i < m_viewports->GetNumViewports(); ++i)
        m_viewports->GetViewport(i)->RefreshToolbarWorkspace();
}

MvOgreRenderWindowContainer* MvOgreRenderWidget::GetPrimaryViewport() const
{
    // Null both before any viewport exists and after the destructor has cleared the list, so
    // callers have to test the result.
    return m_viewports && m_viewports->GetNumViewports() > 0 ? m_viewports->GetViewport(0) : nullptr;
}

bool MvOgreRenderWidget::IsWorkspaceShownInViewport(const MvName& workspace)
{
    for (uint32_t i = 0; m_viewports && i < m_viewports->GetNumViewports(); ++i)
        if (m_viewports->GetViewport(i)->GetRenderWindow()->GetWorkspaceName() == workspace)
            return true;
    return false;
}

bool MvOgreRenderWidget::HasViewportWithWorkspace()
{
    // "<No Workspace>" is the name a viewport carries when nothing is chosen, so any other name
    // counts as a workspace.
    for (uint32_t i = 0; m_viewports && i < m_viewports->GetNumViewports(); ++i)
        if (m_viewports->GetViewport(i)->GetRenderWindow()->GetWorkspaceName() != "<No Workspace>")
            return true;
    return false;
}

void MvOgreRenderWidget::OnViewportFilesDropped(const MvArray<MvString>& files)
{
    // Without a mediator the drop is ignored.
    if (MvWidgetMediator* mediator = MvWidget::GetMediator())
        mediator->OnFilesDroppedOnViewport(this, files);
}

MvOgreToolbarViewState MvOgreRenderWidget::GetToolbarViewState() const
{
    MvOgreToolbarViewState state;
    state.assetLoaded = m_entity != nullptr;
    state.skeleton = m_showSkeleton;
    // Queried live from the skeleton manager, while the other display states come from stored
    // flags.
    state.boneLabels = AreBoneLabelsShown();
    state.boneWeights = m_showBoneWeights;
    state.normals = m_showNormals;
    state.wireframe = m_wireframe;
    state.boundingBox = m_showBoundingBox;
    state.defaultLighting = m_defaultLighting;
    return state;
}

bool MvOgreRenderWidget::GetSceneBackground(Ogre::ColourValue& colour) const
{
    // On false the caller's colour is left as it was.
    if (!HasSceneBackgroundColour())
        return false;
    colour = GetSceneBackgroundColour();
    return true;
}

// Walks from the head, so index 2 means two steps. The index must be below GetNumViewports(), as
// the walk does not check for the end.
MvOgreRenderWindowContainer* MvOgreRenderWidgetRWCInterface::GetViewport(uint32_t index)
{
    auto it = m_viewports.Begin();
    for (uint32_t i = 0; i < index; ++i)
        ++it;
    return *it;
}

// Finds the full viewport type for a caller that holds only the base pointer; null means it is not
// in the list.
MvOgreRenderWindowContainer* MvOgreRenderWidgetRWCInterface::FindViewport(const MvRenderWindowContainerBase* container)
{
    for (MvOgreRenderWindowContainer* viewport : m_viewports)
        if (static_cast<MvRenderWindowContainerBase*>(viewport) == container)
            return viewport;
    return nullptr;
}

void MvOgreRenderWidgetRWCInterface::RemoveViewport(const MvRenderWindowContainerBase* container)
{
    for (auto it = m_viewports.Begin(); it != m_viewports.End(); ++it)
        if (static_cast<MvRenderWindowContainerBase*>(*it) == container) {
            // Erasing invalidates the iterator, so the loop has to stop here. The container itself
            // is not deleted, and one that is not listed changes nothing.
            m_viewports.Erase(it);
            return;
        }
}

MV_NAMESPACE_END
