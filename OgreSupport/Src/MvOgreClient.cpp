/*
 * Keeps an Ogre scene in step with the actor open in the studio. Session events such as load,
 * save, close and time change arrive as handler calls; when an asset is loaded, the resource
 * groups for the actor's folder are set up first. Many handlers end in UpdateFromFaceGraph, where
 * TransferInstance copies the actor instance's node values and bones into material constants, the
 * morpher and the blend manager, and RenderIfIdle then draws a frame. Without an Ogre root the
 * client stays alive but draws nothing.
 */
#include "OgreSupport/Inc/MvOgreClient.h"

#include <limits.h>
#include <unistd.h>

#include <Ogre.h>
#include <OgreOverlaySystem.h>
#include <wx/wupdlock.h>

#include "OgreSupport/Inc/MvOgreCameraManager.h"
#include "OgreSupport/Inc/MvOgreDebugDrawer.h"
#include "OgreSupport/Inc/MvOgreLogView.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "OgreSupport/Inc/MvOgreRenderSystemListener.h"
#include "OgreSupport/Inc/MvOgreMorpher.h"
#include "OgreSupport/Inc/MvOgreRenderWindow.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainer.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainerInterface.h"
#include "OgreSupport/Inc/MvOgreSkeletalAnimBlendManager.h"
#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvCompiledFaceGraph.h"
#include "session/MvSessionProxy.h"
#include "ui/controls/MvNotebook.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr const char* kSceneManagerName = "Default SceneManager";
constexpr const char* kDefaultRenderCamera = "<__DefaultRenderCamera>";

// One value for the whole process, shared by all clients. The accessor returns a reference, so
// SetCurrentStudioTime writes through it.
float& CurrentStudioTime()
{
    static float time = 0.0f;
    return time;
}

void Box(const char* text, const char* caption) { MvMessageBox(text, caption, MBS_OK | MBS_Centre); }

MvString RenderAssetName()
{
    MvString name;
    MvSessionProxy::GetRenderAssetName(name);
    return name;
}

std::string OgreLogFilePath()
{
    return MvStudioApp::GetLogsDirectory() + MvStudioApp::GetSessionFileName("ogre-log.txt");
}

// The last "\" or "/" of the text, kNpos without one.
uint32_t LastSeparator(const MvString& text)
{
    const uint32_t slash = text.FindLast('/');
    const uint32_t backslash = text.FindLast('\\');
    // The missing cases are settled first, so the last comparison sees two real positions. In
    // "a/b\c" the slash is at 1 and the backslash at 3, which gives 3.
    if (slash == MvString::kNpos)
        return backslash;
    if (backslash == MvString::kNpos)
        return slash;
    return slash > backslash ? slash : backslash;
}

}  // namespace

MvOgreClient::MvOgreClient(MvNotebook* logNotebook)
{
    // These colours and switches hold until OnSerializeConfig loads stored ones or
    // OnRendererSettingsChanged replaces them.
    m_rendererSettings = MvRendererSettings(MvRgbaColour(88, 111, 133), MvRgbaColour(88, 111, 133),
                                            MvRgbaColour(18, 18, 18), MvRgbaColour(18, 18, 18), true, true, true);
    // The log window's "Ogre" page, made once for the process.
    MvOgreLogView* logView = logNotebook ? MvOgreLogView::AddPage(logNotebook) : MvOgreLogView::GetPage();
    // The engine belongs to the process, so a root that already exists is used as it is. If there
    // is still none after the start, the constructor leaves with the scene manager and camera
    // manager unset, and later calls test for the root.
    if (!MvOgreRenderEngine::GetRoot())
        StartRenderEngine(logView);
    Ogre::Root* root = MvOgreRenderEngine::GetRoot();
    if (!root)
        return;
    try
    {
        m_renderSystemListener = MvOgreMakeOwned<MvOgreRenderSystemListener>();
        // Ogre keeps a plain pointer to the listener, so the destructor takes it off the render
        // system before freeing it.
        root->getRenderSystem()->addListener(m_renderSystemListener.get());
        StartDebugViews(*root);
        m_sceneManager =
            root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, kSceneManagerName);
        // The overlay system draws from the scene's render queue events; a scene manager without
        // this listener shows no overlays.
        if (Ogre::OverlaySystem* overlays = MvOgreRenderEngine::GetOverlaySystem())
            m_sceneManager->addRenderQueueListener(overlays);
        m_cameraManager = MvOgreMakeOwned<MvOgreCameraManager>();
        m_cameraManager->ConnectToClient(*this);
    }
    catch (const Ogre::Exception& e)
    {
        // The client still counts as constructed after an engine exception, with whatever members
        // were set before it.
        MvConsoleError("An error occurred in MvOgreClient::MvOgreClient: %s", e.getDescription().c_str());
    }
}

MvOgreClient::~MvOgreClient()
{
    Ogre::Root* root = MvOgreRenderEngine::GetRoot();
    if (!root)
        return;
    // The viewports, helpers and cameras go while the scene manager still exists, because stopping
    // the engine takes the scene with it. The render system listener is unregistered before the
    // stop and freed after it. The scene manager and entity pointers are not owned here, so they
    // are just cleared.
    m_viewportContainer.reset();
    m_morpher.reset();
    m_blendManager.reset();
    m_background.reset();
    m_cameraManager.reset();
    if (m_renderSystemListener)
        if (Ogre::RenderSystem* renderSystem = root->getRenderSystem())
            renderSystem->removeListener(m_renderSystemListener.get());
    StopDebugViews(*root);
    // The root destroys the scene manager.
    MvOgreRenderEngine::Stop();
    m_renderSystemListener.reset();
    m_sceneManager = nullptr;
    m_entity = nullptr;
}

void MvOgreClient::StartRenderEngine(MvOgreLogView* logView)
{
    if (!MvOgreRenderEngine::HasDisplay())
    {
        // The GL render system needs an X display: rendering stays off.
        MvConsoleError("Ogre failed to initialize properly: %s", "no X display is available.");
        MvOgreRenderEngine::Disable();
        return;
    }
    if (MvStudioApp::IsRemoteSession())
        MvMessageBox("The application has detected that it is running in a remote desktop session. As a result, "
                     "rendering may not function or the application may crash. Only run with rendering enabled in "
                     "remote desktop when the remote machine is running Vista, Windows 7, or greater with certified "
                     "graphics drivers.",
                     "Warning", MBS_OK | MBS_Centre | MBS_IconExclamation);
    MvOgreStartupSettings settings;
    settings.logFilePath = OgreLogFilePath();
    // Both the variable's current value and its default are handed on. If the variable does not
    // exist, the settings keep the values they were constructed with.
    if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("ogre_rendersystem")))
    {
        settings.renderSystem = variable->GetString().GetData();
        settings.defaultRenderSystem = variable->GetDefault().GetData();
    }
    settings.pluginFolder = MV_OGRE_PLUGIN_DIR;
    settings.coreArchivePath = MvStudioApp::GetOgreCoreArchivePath();
    settings.searchPaths = MvStudioApp::GetOgreSearchPaths();
    // The engine logs a few hundred lines as it starts; the view takes them
    // in one piece, frozen. Without a window there is no view.
    wxWindowUpdateLocker frozenLog;
    if (logView)
    {
        // The locker is declared outside this block so that the view stays frozen until the
        // function returns, after ReleaseLines has run. A locker that was given no window does
        // nothing.
        frozenLog.Lock(logView);
        logView->HoldLines();
    }
    MvOgreRenderEngine::Start(settings, logView);
    if (logView)
        logView->ReleaseLines();
}

void MvOgreClient::SetupResourceGroups(const char* actorFolder)
{
    MvOgreRenderEngine::SetupResourceGroups(actorFolder, MvStudioApp::GetOgreSearchPaths());
}

bool MvOgreClient::IsStudioResourceLocation(const MvString& folder)
{
    return MvOgreRenderEngine::IsStudioResourceLocation(folder);
}

MvString MvOgreClient::GetFolderOfPath(const MvString& path)
{
    // Cuts at the last dot and then keeps everything up to and including the last separator.
    // "/actors/hero.dat" has its separator at 7 and gives the first 8 characters, "/actors/".
    // "hero.dat" has none and gives "hero", which GetResourceFolderOfPath replaces with the
    // current folder. A path without a dot gives an empty string.
    const uint32_t dot = path.FindLast('.');
    if (dot == MvString::kNpos)
        return MvString();
    const MvString stem = path.Substring(0, dot);
    const uint32_t separator = LastSeparator(stem);
    if (separator == MvString::kNpos)
        return stem;
    return stem.Substring(0, separator + 1);
}

MvString MvOgreClient::GetResourceFolderOfPath(const MvString& path)
{
    const MvString folder = GetFolderOfPath(path);
    // Must come before the look at the last character: for an empty string Length() - 1 is no
    // valid index.
    if (folder.IsEmpty())
        return folder;
    const char last = folder.GetData()[folder.Length() - 1];
    if (last == '/' || last == '\\')
        return folder;
    // A bare name: its folder is the current one, not one named after it.
    char current[PATH_MAX];
    // Both ways out keep the trailing separator that the other results have. If the current folder
    // cannot be read, "./" still names it.
    if (!::getcwd(current, sizeof current))
        return MvString("./");
    std::string absolute = current;
    // The root folder "/" already ends in a slash and must not get a second one.
    if (absolute.back() != '/')
        absolute += '/';
    return MvString(absolute.c_str());
}

MvString MvOgreClient::GetBaseNameOfPath(const MvString& path)
{
    // Drops the last extension and the folders: "/actors/hero.dat" gives "hero", and "hero.v2.dat"
    // gives "hero.v2", since the cut is at the last dot. Without a dot the result is empty.
    // OnSaveActor uses this as the render asset's name when the session has none.
    const uint32_t dot = path.FindLast('.');
    if (dot == MvString::kNpos)
        return MvString();
    const MvString stem = path.Substring(0, dot);
    const uint32_t separator = LastSeparator(stem);
    if (separator == MvString::kNpos)
        return stem;
    return stem.Substring(separator + 1);
}

float MvOgreClient::GetCurrentStudioTime() { return CurrentStudioTime(); }

void MvOgreClient::SetCurrentStudioTime(float time)
{
    // The shared time is stored even when there is no blend manager to receive it.
    CurrentStudioTime() = time;
    if (m_blendManager)
        m_blendManager->SetCurrentStudioTime(time);
}

void MvOgreClient::ResetScene()
{
    // Clearing the entity first makes UpdateFromFaceGraph skip its transfer until a new asset is
    // loaded. The client's helpers are released next, ahead of clearScene, which destroys the
    // entities and nodes of the scene.
    m_entity = nullptr;
    m_morpher.reset();
    m_blendManager.reset();
    m_defaultLight = nullptr;
    m_background.reset();
    m_backgroundNode = nullptr;
    if (m_cameraManager)
        m_cameraManager->DestroyAllRenderCameras();
    m_sceneLights.Clear();
    if (!m_sceneManager)
        return;
    // Ogre's clearScene leaves cameras in place, so this one is destroyed by name along with its
    // two nodes. The nodes are looked up first because destroying an unknown scene node throws.
    if (m_sceneManager->hasCamera(kDefaultRenderCamera))
    {
        const std::string camera = kDefaultRenderCamera;
        m_sceneManager->destroyCamera(camera);
        if (m_sceneManager->hasSceneNode(camera + "_CameraNode"))
            m_sceneManager->destroySceneNode(camera + "_CameraNode");
        if (m_sceneManager->hasSceneNode(camera + "_CameraTargetNode"))
            m_sceneManager->destroySceneNode(camera + "_CameraTargetNode");
    }
    // The drawer takes itself out of the scene, so it has to go before clearScene. Deleting a null
    // pointer does nothing when there is no drawer.
    delete MvOgreDebugDrawer::getSingletonPtr();
    m_sceneManager->clearScene();
    ResetViewports();
}

// Handles Ogre exceptions itself, so a caller such as OnRenderAssetNameChanged goes on to set up
// the groups and load the asset even after a failed clear.
void MvOgreClient::ClearScene()
{
    if (!MvOgreRenderEngine::GetRoot())
        return;
    try
    {
        ResetScene();
        UpdateFromFaceGraph();
    }
    catch (const Ogre::Exception& e)
    {
        MvConsoleWarn("Ogre failed to clear the scene: %s", e.getDescription().c_str());
        Box("Ogre failed to clear the scene. Please check the Logs tab for details.", "Error");
    }
}

void MvOgreClient::OnLoadActor(const MvString& actorPath)
{
    if (!MvOgreRenderEngine::GetRoot())
        return;
    try
    {
        // The groups come first, because the asset's files are looked up through them.
        SetupResourceGroups(GetResourceFolderOfPath(actorPath).GetData());
        LoadRenderAsset(RenderAssetName());
    }
    catch (const Ogre::Exception& e)
    {
        MvConsoleWarn("Ogre failed to properly initialize resources while loading this actor: %s",
                      e.getDescription().c_str());
        Box("Warnings were generated while loading this actor. Please check the Logs tab for details.",
            "Generated warnings");
    }
}

void MvOgreClient::OnImportedActorFromXml(const MvString& xmlPath, const MvString&)
{
    OnRenderAssetNameChanged(xmlPath);
}

void MvOgreClient::OnCloseActor()
{
    if (!MvOgreRenderEngine::GetRoot())
        return;
    try
    {
        ResetScene();
    }
    catch (const Ogre::Exception& e)
    {
        MvConsoleError("Ogre error while closing the actor: %s", e.getDescription().c_str());
        Box("Errors occurred while closing the actor.  Please check the Logs tab for details.", "Error");
    }
    // Runs after a failed reset too. The update has its own exception handling and needs no place
    // in the block above.
    UpdateFromFaceGraph();
}

void MvOgreClient::OnSaveActor(const MvString& previousPath, const MvString& newPath)
{
    // Three cases follow: a first save, a save into another folder, and a save within the same
    // folder. Saving to the same path changes nothing the scene depends on.
    if (previousPath == newPath)
        return;
    // The session's asset name wins; without one the file name stands in, so a save to
    // "/actors/hero.dat" looks for "hero".
    auto assetName = [&newPath] {
        MvString name = RenderAssetName();
        return name.IsEmpty() ? GetBaseNameOfPath(newPath) : name;
    };
    // An empty previous path means the actor had no file yet, and so no folder to take resources
    // from. The groups are set up for the new folder before the load.
    if (previousPath.IsEmpty())
    {
        if (!MvOgreRenderEngine::GetRoot())
            return;
        try
        {
            ClearScene();
            SetupResourceGroups(GetResourceFolderOfPath(newPath).GetData());
            // The update is run here when nothing was loaded, so the viewports are redrawn after
            // the clear all the same.
            if (!LoadRenderAsset(assetName()))
                UpdateFromFaceGraph();
            RefreshViewportWorkspaceChoices();
        }
        catch (const Ogre::Exception& e)
        {
            MvConsoleWarn("Ogre failed to properly initialize resources while saving this actor: %s",
                          e.getDescription().c_str());
            Box("Warnings were generated while saving this actor. Please check the Logs tab for details.",
                "Generated warnings");
        }
        return;
    }
    // Resource locations follow the actor's folder. Going from "/a/hero.dat" to "/b/hero.dat"
    // needs new groups and a reload, while going to "/a/hero2.dat" does not.
    if (GetResourceFolderOfPath(previousPath) != GetResourceFolderOfPath(newPath))
    {
        try
        {
            ClearScene();
            SetupResourceGroups(GetResourceFolderOfPath(newPath).GetData());
        }
        catch (const Ogre::Exception& e)
        {
            MvConsoleWarn("Ogre failed to properly initialize resources when performing a save-as operation: %s",
                          e.getDescription().c_str());
            Box("Warnings were generated while loading this actor. Please check the Logs tab for details.",
                "Generated warnings");
        }
        if (!LoadRenderAsset(assetName()))
            UpdateFromFaceGraph();
        RefreshViewportWorkspaceChoices();
        return;
    }
    // Within the same folder an asset that already has a name is left alone; the new file name is
    // tried as the asset name when there is none.
    if (RenderAssetName().IsEmpty())
        if (!LoadRenderAsset(GetBaseNameOfPath(newPath)))
            UpdateFromFaceGraph();
}

void MvOgreClient::OnActorChanged(MvActor*) { UpdateFromFaceGraph(); }

void MvOgreClient::OnActorInternalDataChanged(MvActorDataChangedFlag flags)
{
    // TransferInstance addresses bones by index, so a change to the bone list calls for a new
    // blend manager before the update below sends transforms again. Without an entity there is no
    // skeleton to blend, and the manager is dropped.
    if (flags & ADCF_MasterBoneList)
    {
        if (m_entity)
        {
            MvRemakeSkeletalAnimBlendManager(m_blendManager, m_entity, GetActor());
            // The views hear of the new skeletal blending; the session then
            // broadcasts the preview animation settings again.
            MvSessionProxy::RenderAssetLoaded();
        }
        else
            m_blendManager.reset();
    }
    UpdateFromFaceGraph();
}

void MvOgreClient::OnAnimChanged(const MvName&, MvAnim*) { UpdateFromFaceGraph(); }

void MvOgreClient::OnTimeChanged(float time)
{
    // The time is set first, so the transfer that follows poses the blend manager for the new time
    // and not the previous one.
    SetCurrentStudioTime(time);
    UpdateFromFaceGraph();
}

void MvOgreClient::OnRefresh() { UpdateFromFaceGraph(); }

void MvOgreClient::OnRecalculateGrid()
{
    // Entry lengths of 0 last one frame of the new rate.
    if (m_blendManager)
        m_blendManager->RebuildSkeletalAnimationTree();
}

void MvOgreClient::OnRenderAssetNameChanged(const MvString& actorPath)
{
    // Each viewport keeps the camera it shows across the reload.
    MvArray<std::pair<MvOgreRenderWindow*, MvName>> shown;
    // Collected before ClearScene, because ResetScene tells the camera manager to destroy its
    // render cameras and then resets the viewports.
    if (MvOgreRenderWindowContainerInterface* viewports = GetViewportContainer())
        for (uint32_t i = 0; i < viewports->GetNumViewports(); ++i)
            if (MvOgreRenderWindow* window = viewports->GetViewport(i)->GetRenderWindow())
                shown.PushBack(std::make_pair(window, window->GetCameraName()));
    try
    {
        ClearScene();
        SetupResourceGroups(GetResourceFolderOfPath(actorPath).GetData());
        LoadRenderAsset(RenderAssetName());
    }
    catch (const Ogre::Exception& e)
    {
        MvConsoleWarn("Ogre failed to properly initialize resources when the render asset name was changed: %s",
                      e.getDescription().c_str());
        Box("Warnings were generated while loading this actor. Please check the Logs tab for details.",
            "Generated warnings");
    }
    // Not stored in the viewports' workspaces; the name shown is not used.
    for (const std::pair<MvOgreRenderWindow*, MvName>& entry : shown)
    {
        MvName selected;
        entry.first->SelectCamera(entry.second, selected, false);
    }
}

void MvOgreClient::OnIsRenderAssetValid(bool& valid) { valid = m_entity != nullptr; }

void MvOgreClient::OnRenderAssetHasSkeletalAnimationTree(bool& has) { has = m_blendManager != nullptr; }

void MvOgreClient::UpdateFromFaceGraph()
{
    MvActor* actor = GetActor();
    if (!MvOgreRenderEngine::GetRoot())
        return;
    try
    {
        // Without an actor and an entity there is nothing to transfer, but the redraw below still
        // runs, so a cleared scene is shown as empty.
        if (actor && m_entity)
        {
            // With the device lost no values are transferred; the call goes straight to the frame
            // and returns.
            if (MvOgreRenderEngine::IsDeviceLost())
            {
                RenderIfIdle();
                return;
            }
            // Starts as null, so a session that supplies no instance leads to a plain redraw.
            MvActorInstance* instance = nullptr;
            MvSessionProxy::GetActorInstance(instance);
            if (instance)
                TransferInstance(*actor, *instance);
        }
        RedrawViewports();
        RenderIfIdle();
    }
    catch (const Ogre::Exception&)
    {
        // The transfer ends where the engine failed.
    }
}

void MvOgreClient::TransferInstance(MvActor& actor, MvActorInstance& instance)
{
    // The runtime's instance has nothing to do when a transfer begins.
    if (m_blendManager)
        m_blendManager->BeginFrame();
    // The compiled nodes, their user properties and the register values share one index, the
    // node's position in the graph.
    const MvCompiledFaceGraph& graph = actor.GetCompiledFaceGraph();
    const MvArray<float>& values = instance.GetRegisters().nodeValues;
    const uint32_t count = graph.GetNumNodes();
    for (uint32_t i = 0; i < count; ++i)
    {
        const int32_t kind = graph.nodes[i].type;
        if (kind != CNT_MorphTarget && kind != CNT_MaterialParameter)
            continue;
        // There may be fewer values than nodes: with 10 values, node 12 counts as 0 rather than
        // reading past the end.
        const float value = i < values.Length() ? values[i] : 0.0f;
        const MvArray<MvFaceGraphNodeUserProperty>& properties = graph.userProperties[i];
        if (kind == CNT_MorphTarget)
        {
            // For a morph node property 0 names the pose. A material node needs three, in the
            // order material, pass and parameter, and is skipped with fewer.
            if (m_morpher && properties.Length() > 0)
                m_morpher->SetPoseWeight(MvName(properties[0].GetStringValue()), value);
        }
        else if (properties.Length() > 2)
            SetMaterialParameter(properties[0].GetStringValue(), properties[1].GetStringValue(),
                                 properties[2].GetStringValue(), value);
    }
    // Applied once, after the loop has set the weights of all morph nodes, not once for each node.
    if (m_morpher)
        m_morpher->Apply();
    if (m_blendManager)
    {
        // Transforms and weights of all bones are in place before Update, so it works on one
        // complete pose.
        const MvArray<MvWeightedTransform>& bones = instance.GetBones();
        for (uint32_t i = 0; i < bones.Length(); ++i)
        {
            m_blendManager->SetMovaraTransform(i, bones[i].transform);
            m_blendManager->SetMovaraTransformWeight(i, bones[i].weight);
        }
        m_blendManager->Update();
    }
    // The change bits are cleared once the values have been copied out. EndFrame then closes what
    // BeginFrame opened at the top.
    instance.ClearRegisterChangeBits();
    if (m_blendManager)
        m_blendManager->EndFrame();
}

void MvOgreClient::SetMaterialParameter(const MvString& materialName, const MvString& passName,
                                        const MvString& parameter, float value)
{
    // An unknown material gives a null pointer, and the parameter is skipped.
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(materialName.GetData());
    if (!material)
        return;
    // Several techniques can hold a pass of this name, and Ogre picks among them when it draws, so
    // the value goes to each one that has the pass and a fragment program.
    for (Ogre::Technique* technique : material->getTechniques())
    {
        Ogre::Pass* pass = technique->getPass(passName.GetData());
        if (!pass || !pass->hasFragmentProgram())
            continue;
        const Ogre::GpuProgramParametersSharedPtr& parameters = pass->getFragmentProgramParameters();
        // A constant the program lacks is skipped: it must not stop the
        // morph weights and the redraw of this transfer.
        parameters->setIgnoreMissingParams(true);
        parameters->setNamedConstant(parameter.GetData(), value);
    }
}

namespace {

// Only the render windows on screen are rendered: a hidden tab's windows
// are left out, and render at their next paint, which comes when they are
// shown. False when there are windows and none is on screen. A client
// without windows renders as before.
bool ActivateShownRenderWindows(MvOgreRenderWindowContainerInterface* viewports)
{
    // Two flags tell an empty client from a hidden one. No windows gives true, two windows with
    // one on screen gives true, and two hidden windows give false.
    bool windows = false, shown = false;
    for (uint32_t i = 0; viewports && i < viewports->GetNumViewports(); ++i)
    {
        MvOgreRenderWindowContainer* container = viewports->GetViewport(i);
        MvOgreRenderWindow* window = container ? container->GetRenderWindow() : nullptr;
        Ogre::RenderWindow* target = window ? window->GetRenderWindow() : nullptr;
        if (!target)
            continue;
        windows = true;
        const bool onScreen = window->IsShownOnScreen();
        // Ogre leaves inactive targets out of renderOneFrame, so this flag is what keeps a hidden
        // window from being drawn.
        target->setActive(onScreen);
        shown = shown || onScreen;
    }
    return shown || !windows;
}

}  // namespace

void MvOgreClient::RenderIfIdle()
{
    Ogre::Root* root = MvOgreRenderEngine::GetRoot();
    if (!root)
        return;
    try
    {
        // The idle test comes first, so the windows' active flags are left untouched while a
        // viewport is busy.
        if (AreViewportsIdle() && ActivateShownRenderWindows(GetViewportContainer()))
        {
            root->renderOneFrame();
            // Reached when the frame went through; an exception from renderOneFrame skips it.
            OnFrameRendered();
        }
    }
    catch (const Ogre::Exception&)
    {
        // An engine failure costs only this frame.
    }
}

MV_NAMESPACE_END
