#pragma once
// The 3D preview's state on the engine: the scene manager, the loaded render
// asset (entity, morpher, skeletal blending, default light, background)
// and the preview options. One per process, as a second base of the widget
// that shows the 3D view (the studio's render widget or command-line
// mode's); that owner forwards its notifications to the operations below
// and answers the owner operations at the end. The first client starts
// the engine; the engine stops with it.
//
// Per frame (UpdateFromFaceGraph, after every change that alters what is
// shown): the actor instance's begin-update, the blend manager's
// BeginFrame; per compiled node in evaluation order a morph-target weight
// (morpher) or a material constant; the morpher applies; the evaluated
// bones go to the blend manager, which updates; the instance's end-update,
// the blend manager's EndFrame; then RedrawViewports and, when the
// viewports are idle, one engine frame (the frame listener fills the debug
// drawer as it starts and clears it as it ends) and OnFrameRendered.

#include <string>
#include <utility>

#include "OgreSupport/Inc/MvOgreOwned.h"
#include "runtime/core/MvArray.h"
#include "session/MvSessionNotifications.h"

namespace Ogre {
class ColourValue;
class Entity;
class FrameListener;
class Light;
class Root;
class SceneManager;
class SceneNode;
}

MV_NAMESPACE_BEGIN

class MvActorInstance;
class MvNotebook;
class MvOgreCameraManager;
class MvOgreDefaultLensReceiver;
class MvOgreGradientColoredRectangle2D;
class MvOgreLogView;
class MvOgreMorpher;
class MvOgreRenderSystemListener;
class MvOgreRenderWindowContainerInterface;
class MvOgreSkeletalAnimBlendManager;
struct MvOgreSceneLoadResult;
class MvWidgetMediator;

class MvOgreClient
{
public:
    // The log window's notebook gets the "Ogre" page; null in command-line
    // mode, which has no log window.
    explicit MvOgreClient(MvNotebook* logNotebook = nullptr);
    virtual ~MvOgreClient();
    MvOgreClient(const MvOgreClient&) = delete;
    MvOgreClient& operator=(const MvOgreClient&) = delete;

    // Notifications, forwarded by the owner without their sender.
    virtual void OnAppStartup() {}
    // The camera manager stops listening before the studio's camera list goes.
    virtual void OnAppShutdown();
    virtual void OnNewActor() {}
    virtual void OnLoadActor(const MvString& actorPath);
    virtual void OnImportedActorFromXml(const MvString& xmlPath, const MvString& renderAssetName);
    virtual void OnCloseActor();
    virtual void OnSaveActor(const MvString& previousPath, const MvString& newPath);
    virtual void OnActorChanged(MvActor* actor);
    virtual void OnActorInternalDataChanged(MvActorDataChangedFlag flags);
    virtual void OnAnimChanged(const MvName& group, MvAnim* anim);
    virtual void OnTimeChanged(float time);
    virtual void OnRefresh();
    virtual void OnSerializeConfig(MvConfig* config, bool loading);
    virtual void OnRecalculateGrid();
    virtual void OnRenderAssetNameChanged(const MvString& actorPath);
    virtual void OnIsRenderAssetValid(bool& valid);
    virtual void OnRenderAssetHasSkeletalAnimationTree(bool& has);
    virtual void OnGetSkeleton(MvSkeleton& skeleton, bool forceBindPose);
    virtual void OnGetMorphTargetStates(MvArray<MvMorphTargetState>& states);
    virtual void OnGetRenderAssetAnimationInfo(MvArray<MvRenderAssetAnimationInfo>& info);
    virtual void OnGetPreviewAnimationSettings(MvPreviewAnimationSettings& settings);
    virtual void OnSetPreviewAnimationSettings(const MvPreviewAnimationSettings& settings, bool& succeeded);
    virtual void OnGetSkeletalAnimationTreeAnims(MvArray<MvAnimationTreeEntry>& entries);
    virtual void OnGetSkeletalAnimationTreeAnimsContainingTime(float time, MvArray<MvAnimationTreeEntry>& entries);
    virtual void OnGetSkeletalAnimationTreeAnimsInTimeRange(MvRange range, MvArray<MvAnimationTreeEntry>& entries);
    virtual void OnClearSkeletalAnimationTree(bool& succeeded);
    virtual void OnAddAnimToSkeletalAnimationTree(const MvAnimationTreeEntry& entry, bool& succeeded);
    virtual void OnRemoveAnimFromSkeletalAnimationTree(const MvAnimationTreeEntry& entry, bool& succeeded);
    virtual void OnRenderFrameToFile(const MvRenderFrameRequest& request, bool& succeeded);
    virtual void OnRendererSettingsChanged(const MvRendererSettings& settings);
    virtual void OnGetRendererSettings(MvRendererSettings& settings);
    virtual void OnSetPrimaryViewportWorkspaceSelection(const MvString& workspaceName, bool& succeeded);
    virtual void OnSetPrimaryViewportCameraSelection(const MvString& cameraName, bool& succeeded);
    virtual void OnToggleSkeleton(bool show);
    virtual void OnToggleBoneWeights(bool show);
    virtual void OnToggleNormals(bool show);
    virtual void OnToggleBoundingBox(bool show);
    virtual void OnClearScene() { ClearScene(); }

    // Owner operations: the studio's render widget applies them to its
    // viewports; command-line mode has none.
    virtual void SetDefaultFov(float /*degrees*/) {}
    virtual void SetDefaultNearClip(float /*distance*/) {}
    virtual void SetDefaultFarClip(float /*distance*/) {}
    virtual void RefreshViewportWorkspaceChoices() {}
    virtual void ResetViewports() {}
    // After a render asset has loaded; the owners announce RenderAssetLoaded.
    virtual void _postLoadRenderAsset() {}
    virtual bool AreViewportsIdle() { return true; }
    // After every frame the client renders itself.
    virtual void OnFrameRendered() {}
    virtual void RedrawViewports() {}
    virtual MvActor* GetActor() = 0;
    virtual MvWidgetMediator* GetMediator() const = 0;

    // Forgets the asset and everything its load made.
    void ClearScene();
    // Loads the session's render asset (a .scene, else a .mesh); false when
    // it failed.
    bool LoadRenderAsset(const MvString& renderAssetName);
    void SetSceneBackground(bool useColour, const Ogre::ColourValue& colour);
    // The scene file's background colour (process-wide; black without one).
    static bool HasSceneBackgroundColour();
    static Ogre::ColourValue GetSceneBackgroundColour();
    // One frame from a camera into an image file (the render command).
    bool RenderFrameToFile(const MvRenderFrameRequest& request);
    // The evaluated face graph into the scene (order above).
    void UpdateFromFaceGraph();
    // One engine frame when the owner's viewports are idle.
    void RenderIfIdle();
    void SetWireframePass(bool on);
    void SetBoneWeightsPass(bool on);

    // The engine's one-time start (log view may be null); the caller tests
    // the root afterwards.
    static void StartRenderEngine(MvOgreLogView* logView);
    // Rebuilds the studio's resource groups (the actor's folder may be null).
    static void SetupResourceGroups(const char* actorFolder);
    static bool IsStudioResourceLocation(const MvString& folder);
    // The folder with its trailing separator, from the part before the last
    // "."; empty without a ".".
    static MvString GetFolderOfPath(const MvString& path);
    // The folder an actor's render asset is looked for in: the folder of
    // the path, the current folder (absolute, with "/") for a bare name.
    static MvString GetResourceFolderOfPath(const MvString& path);
    // The file name without folder and extension; empty without a ".".
    static MvString GetBaseNameOfPath(const MvString& path);

    Ogre::SceneManager* GetSceneManager() const { return m_sceneManager; }
    Ogre::Entity* GetEntity() const { return m_entity; }
    MvOgreMorpher* GetMorpher() const { return m_morpher.get(); }
    MvOgreSkeletalAnimBlendManager* GetBlendManager() const { return m_blendManager.get(); }
    MvOgreRenderWindowContainerInterface* GetViewportContainer() const { return m_viewportContainer.get(); }
    MvOgreCameraManager* GetCameraManager() const { return m_cameraManager.get(); }
    Ogre::Light* GetDefaultLight() const { return m_defaultLight; }
    const MvArray<Ogre::Light*>& GetSceneLights() const { return m_sceneLights; }
    const MvRendererSettings& GetRendererSettings() const { return m_rendererSettings; }
    bool IsSkeletonShown() const { return m_showSkeleton; }
    bool AreBoneWeightsShown() const { return m_showBoneWeights; }
    bool AreNormalsShown() const { return m_showNormals; }
    bool IsBoundingBoxShown() const { return m_showBoundingBox; }

    // The loaders and the studio's render widget hand the client its parts.
    void SetEntity(Ogre::Entity* entity) { m_entity = entity; }
    void SetMorpher(MvOgreOwned<MvOgreMorpher> morpher) { m_morpher = std::move(morpher); }
    void SetBlendManager(MvOgreOwned<MvOgreSkeletalAnimBlendManager> manager) { m_blendManager = std::move(manager); }
    void SetViewportContainer(MvOgreOwned<MvOgreRenderWindowContainerInterface> container)
    {
        m_viewportContainer = std::move(container);
    }
    void SetCameraManager(MvOgreOwned<MvOgreCameraManager> manager) { m_cameraManager = std::move(manager); }

    // The last studio time of OnTimeChanged (process-wide).
    static float GetCurrentStudioTime();

protected:
    // Stores the time and hands it to the blend manager.
    void SetCurrentStudioTime(float time);

    Ogre::SceneManager* m_sceneManager = nullptr;
    Ogre::Entity* m_entity = nullptr;
    MvOgreOwned<MvOgreMorpher> m_morpher = MvOgreNone<MvOgreMorpher>();
    MvOgreOwned<MvOgreSkeletalAnimBlendManager> m_blendManager = MvOgreNone<MvOgreSkeletalAnimBlendManager>();
    Ogre::Light* m_defaultLight = nullptr;
    MvOgreOwned<MvOgreGradientColoredRectangle2D> m_background = MvOgreNone<MvOgreGradientColoredRectangle2D>();
    Ogre::SceneNode* m_backgroundNode = nullptr;
    MvOgreOwned<MvOgreRenderWindowContainerInterface> m_viewportContainer =
        MvOgreNone<MvOgreRenderWindowContainerInterface>();
    float m_assetCentre[3] = {0.0f, 0.0f, 0.0f};
    float m_assetSize = 0.0f;
    MvOgreOwned<MvOgreCameraManager> m_cameraManager = MvOgreNone<MvOgreCameraManager>();
    MvArray<Ogre::Light*> m_sceneLights;
    MvRendererSettings m_rendererSettings;
    bool m_showSkeleton = false;
    bool m_showBoneWeights = false;
    bool m_showNormals = false;
    bool m_showBoundingBox = false;

private:
    // Everything a load made goes (the scene reset without the transfer).
    void ResetScene();
    // The frame listener, the lens variables' callbacks and the bone labels.
    void StartDebugViews(Ogre::Root& root);
    void StopDebugViews(Ogre::Root& root);

    // The instance's values into the scene, between its begin and end.
    void TransferInstance(MvActor& actor, MvActorInstance& instance);
    // The constant of the pass's fragment program in every technique.
    static void SetMaterialParameter(const MvString& material, const MvString& pass, const MvString& parameter,
                                     float value);

    // The asset's ".scene" with its cameras; success false without one.
    MvOgreSceneLoadResult LoadRenderAssetScene(const std::string& name, bool& warnings);
    void ImportSceneCameras(const MvOgreSceneLoadResult& scene, bool& warnings);
    // Texture shadows (LiSPSM) when the engine has its shadow programs.
    void SetUpShadows();
    // The ".mesh" of the asset on "EntityNode", with its morpher.
    void LoadRenderAssetMesh(const std::string& name, bool& warnings);

    MvOgreOwned<MvOgreRenderSystemListener> m_renderSystemListener = MvOgreNone<MvOgreRenderSystemListener>();
    MvOgreOwned<Ogre::FrameListener> m_frameListener = MvOgreNone<Ogre::FrameListener>();
    MvOgreOwned<MvOgreDefaultLensReceiver> m_lens = MvOgreNone<MvOgreDefaultLensReceiver>();
};

MV_NAMESPACE_END
