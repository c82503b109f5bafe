// The client's render-asset loading and scene background.
#include <Ogre.h>
#include <OgreShadowCameraSetupLiSPSM.h>

#include "OgreSupport/Inc/MvOgreBoneWeightColours.h"
#include "OgreSupport/Inc/MvOgreCameraManager.h"
#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvOgreDebugDrawer.h"

#include "OgreSupport/Inc/MvOgreConversions.h"
#include "OgreSupport/Inc/MvOgreEntityBounds.h"
#include "OgreSupport/Inc/MvOgreEntityFallback.h"
#include "OgreSupport/Inc/MvOgreErrorReport.h"
#include "OgreSupport/Inc/MvOgreGradientColoredRectangle2D.h"
#include "OgreSupport/Inc/MvOgreMessages.h"
#include "OgreSupport/Inc/MvOgreMorphTargetNodeAdder.h"
#include "OgreSupport/Inc/MvOgreMorpher.h"
#include "OgreSupport/Inc/MvOgreSkeletalAnimBlendManager.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainer.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainerInterface.h"
#include "OgreSupport/Inc/MvOgreSkeletonVisualizationManager.h"

#include "OgreSupport/Inc/MvOgreSceneResourceManager.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "session/MvCamera.h"
#include "session/MvCameraManager.h"
#include "session/MvSessionProxy.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr const char* kShadowProgram = "Ogre/ShadowExtrudePointLight";
constexpr const char* kDefaultLightName = "Movara_Studio_Default_Actor_Light";
constexpr const char* kTexturesFailed = "Some textures failed to load properly. The mesh will now use the safe material.";

// The scene file's background colour, read by every viewport and the frame renderer.
struct SceneBackground
{
    // While false, no scene colour is in force, and readers should ask HasSceneBackgroundColour
    // before they use the colour.
    bool given = false;
    Ogre::ColourValue colour = Ogre::ColourValue::Black;
};

SceneBackground& Background()
{
    // Built on the first call and shared by the whole process, not kept per client. Making it on
    // demand also avoids reading Ogre's static Black before that has been initialised.
    static SceneBackground background;
    return background;
}

Ogre::ColourValue ToColour(const MvRgbaColour& colour)
{
    // Maps channels of 0 to 255 onto Ogre's 0 to 1, so 255 gives 1.0 and 51 gives 0.2. Alpha is
    // fixed at 1, which keeps the gradient corners opaque.
    return Ogre::ColourValue(colour.red / 255.0f, colour.green / 255.0f, colour.blue / 255.0f, 1.0f);
}

// The default group when it holds the file, else the first group that does.
std::string GroupHolding(const std::string& file)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (groups.resourceExists(Ogre::RGN_DEFAULT, file))
        return Ogre::RGN_DEFAULT;
    for (const std::string& group : groups.getResourceGroups())
        if (groups.resourceExists(group, file))
            return group;
    // No group holds the file. Naming the default group lets the mesh load fail with Ogre's own
    // exception, which LoadRenderAsset catches.
    return Ogre::RGN_DEFAULT;
}

bool AutoAddMorphTargetNodes()
{
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("g_autoaddmorphtargetnodes"));
    // A variable that is not registered counts as switched off.
    return variable && variable->GetBool();
}

// The name is the actor file's base name, which the studio takes when the
// actor names no asset, and no resource group holds a scene or mesh of it:
// a fresh actor, not a broken asset.
bool IsMissingFileNameDefault(const MvString& renderAssetName)
{
    MvString actorPath;
    // Without a known actor path, or with a name that differs from the file's, the name was chosen
    // on purpose, so a failed load is reported as an error.
    if (!MvSessionProxy::GetActorPath(actorPath) || actorPath.IsEmpty() ||
        renderAssetName != MvOgreClient::GetBaseNameOfPath(actorPath))
        return false;
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    const std::string name = renderAssetName.GetData();
    // Either file being present is enough to answer false: the asset exists, and its failure
    // deserves the full error report.
    return !groups.resourceExistsInAnyGroup(name + ".scene") && !groups.resourceExistsInAnyGroup(name + ".mesh");
}

void WarnWithBox(const char* text, const char* caption)
{
    MvConsoleWarn("%s", text);
    MvOgreShowBox(text, caption, true);
}

}  // namespace

void MvOgreClient::OnAppShutdown()
{
    if (m_cameraManager)
        m_cameraManager->DisconnectFromClient();
}

bool MvOgreClient::HasSceneBackgroundColour() { return Background().given; }

Ogre::ColourValue MvOgreClient::GetSceneBackgroundColour() { return Background().colour; }

void MvOgreClient::SetSceneBackground(bool useColour, const Ogre::ColourValue& colour)
{
    // Stored before the viewport test, because the frame renderer reads it through the getters
    // even when there are no viewports. The viewports are then told to apply it, so the new values
    // must already be in place.
    Background().given = useColour;
    Background().colour = colour;
    if (!m_viewportContainer)
        return;
    for (uint32_t i = 0; i < m_viewportContainer->GetNumViewports(); ++i)
        m_viewportContainer->GetViewport(i)->GetRenderWindow()->ApplyBackgroundColour();
    UpdateFromFaceGraph();
}

// Empties the scene, builds the background and shadows, loads the entity from a scene or mesh
// file, then derives the light, animation, colours and bounds from it. A true result means the
// sequence ran to its end, not that something can be shown: with no entity or mesh it still
// returns true, after telling the session of the failure. It returns false when the engine or
// scene manager is absent, or when Ogre throws.
bool MvOgreClient::LoadRenderAsset(const MvString& renderAssetName)
{
    MvActor* actor = GetActor();
    MvWidgetMediator* mediator = GetMediator();
    if (!MvOgreRenderEngine::GetRoot() || !m_sceneManager)
    {
        MvSessionProxy::RenderAssetLoadFailed();
        return false;
    }
    const std::string name = renderAssetName.GetData();
    bool warnings = false;
    bool added = false;
    try
    {
        // Comes first because the node and light names used below are fixed, and Ogre refuses a
        // second object of the same name in one scene manager.
        ResetScene();
        // The old drawer must go before the new one is made: it is a singleton, and both would
        // claim the same object name. On the first load the pointer is null and the delete does
        // nothing. The new drawer is held through its singleton pointer alone.
        delete MvOgreDebugDrawer::getSingletonPtr();
        new MvOgreDebugDrawer(m_sceneManager, 0.25f);
        m_sceneManager->setAmbientLight(Ogre::ColourValue(0.15f, 0.15f, 0.15f, 1.0f));
        // Drops the colour of the previous asset; LoadRenderAssetScene sets a new one if the scene
        // file gives it.
        SetSceneBackground(false, Ogre::ColourValue::Black);

        // Background: the renderer settings' gradient behind everything,
        // filled even under a wireframe camera.
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName("Background");
        // Materials outlive a scene reset, so the material is created on the first load and found
        // by name on later ones. With depth check and write off, it neither hides behind nor
        // blocks the asset.
        if (!material)
        {
            material = Ogre::MaterialManager::getSingleton().create("Background", Ogre::RGN_DEFAULT);
            Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
            pass->setLightingEnabled(false);
            pass->setDepthCheckEnabled(false);
            pass->setDepthWriteEnabled(false);
            material->setReceiveShadows(false);
        }
        m_background = MvOgreMakeOwned<MvOgreGradientColoredRectangle2D>(false);
        // Corners are in screen space, left, top, right, bottom, so -1 to 1 covers the whole
        // viewport whatever the camera does.
        m_background->setCorners(-1.0f, 1.0f, 1.0f, -1.0f, true);
        m_background->setMaterial(material);
        m_background->setCastShadows(false);
        m_background->SetColours(ToColour(m_rendererSettings.topLeft), ToColour(m_rendererSettings.bottomLeft),
                                 ToColour(m_rendererSettings.topRight), ToColour(m_rendererSettings.bottomRight));
        m_background->setRenderQueueGroup(Ogre::RENDER_QUEUE_BACKGROUND);
        m_background->setPolygonModeOverrideable(false);
        // The rectangle has no true place in the world; an infinite box keeps frustum culling from
        // dropping it when the camera turns.
        m_background->setBoundingBox(Ogre::AxisAlignedBox::BOX_INFINITE);
        m_backgroundNode = m_sceneManager->getRootSceneNode()->createChildSceneNode(
            "Background", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
        m_backgroundNode->attachObject(m_background.get());
        // The node is made even with the gradient off; the setting decides only whether it is
        // shown.
        m_backgroundNode->setVisible(m_rendererSettings.useBackgroundGradient, true);

        SetUpShadows();

        // A scene file first; the mesh alone when there is none or it made no entity.
        MvOgreSceneLoadResult scene = LoadRenderAssetScene(name, warnings);
        if (!scene.success)
            LoadRenderAssetMesh(name, warnings);
        else if (!m_entity)
        {
            MvConsoleWarn("First-chance: An entity could not be loaded! This is usually the result of a non-standard "
                          ".scene file from a 3rd party exporter. Falling back to .mesh...");
            warnings = true;
            LoadRenderAssetMesh(name, warnings);
        }
        // A failed scene counts as having no lights, so an asset loaded from its mesh alone gets
        // the default light.
        const size_t sceneLights = scene.success ? static_cast<size_t>(scene.lightCount) : 0;

        if (!m_entity)
        {
            WarnWithBox("An entity could not be loaded! This is usually the result of a non-standard .scene file "
                        "from a 3rd party exporter.",
                        "Error");
        }
        else
        {
            const Ogre::AxisAlignedBox box = GetEntityWorldBoundingBox(m_entity);
            // A null or infinite box has no usable centre or half size, so both fall back to zero.
            const Ogre::Vector3 centre = box.isFinite() ? box.getCenter() : Ogre::Vector3::ZERO;
            const Ogre::Vector3 half = box.isFinite() ? box.getHalfSize() : Ogre::Vector3::ZERO;
            // Created for each loaded entity but hidden, and shown below only when the scene
            // brought no lights. It stands on the +z side of the centre at ten half-depths: a box
            // 4 units deep has half.z 2, which puts the light 20 units out.
            m_defaultLight = m_sceneManager->createLight(kDefaultLightName);
            m_defaultLight->setType(Ogre::Light::LT_POINT);
            m_defaultLight->setDiffuseColour(Ogre::ColourValue::White);
            m_defaultLight->setSpecularColour(Ogre::ColourValue::White);
            m_defaultLight->setVisible(false);
            m_sceneManager->getRootSceneNode()
                ->createChildSceneNode(centre + Ogre::Vector3(0.0f, 0.0f, 10.0f * half.z))
                ->attachObject(m_defaultLight);
            if (sceneLights == 0)
            {
                m_defaultLight->setVisible(true);
                MvConsoleWarn("No lights detected in scene -- enabled default lighting.");
            }
            // The scene manager owns the lights; this list only refers to them. After a failed
            // scene the list is already empty, so no destroyed light gets in.
            for (Ogre::Light* light : scene.lights)
                m_sceneLights.PushBack(light);

            Ogre::MeshPtr mesh = m_entity->getMesh();
            if (!mesh)
            {
                WarnWithBox("A mesh could not be loaded! This is usually the result of a 3rd party exporter.", "Error");
            }
            else
            {
                // The mesh names a skeleton but none was loaded. A mesh that names none is an
                // ordinary static mesh and raises no warning.
                if (!mesh->getSkeleton() && !mesh->getSkeletonName().empty())
                    WarnWithBox("The rendering asset could not find / load its skeleton. As a result, no skeletal "
                                "animation will take place. Check the Ogre log file for details.",
                                "Warning");
                if (MvOgreSkeletonVisualizationManager* labels = MvOgreSkeletonVisualizationManager::getSingletonPtr())
                    labels->AddSkeleton(m_entity);
                // The call stands on the left of the || on purpose: with an earlier warning on the
                // left, short-circuiting would skip making the blend manager.
                warnings = MvMakeSkeletalAnimBlendManager(m_blendManager, m_entity, actor) || warnings;
                // Needs the console variable, an actor to receive the nodes and a morpher to list
                // the targets; if one is missing, the face graph is left alone.
                if (AutoAddMorphTargetNodes() && actor && m_morpher)
                {
                    MvArray<MvName> targets;
                    m_morpher->GetMorphTargetNames(targets);
                    added = MvAddMissingMorphTargetNodes(actor->GetFaceGraph(), targets, mediator, warnings);
                }
                for (uint32_t i = 0; i < mesh->getNumSubMeshes(); ++i)
                {
                    Ogre::SubMesh* sub = mesh->getSubMesh(static_cast<unsigned short>(i));
                    // A submesh that uses the shared vertices has no vertex data of its own. Those
                    // vertices are coloured once, after the loop, and not again for each submesh.
                    if (!sub->useSharedVertices)
                        MvColourVerticesByBoneWeights(m_entity->getSubEntity(i)->getVertexDataForBinding(),
                                                      sub->vertexData);
                }
                if (mesh->sharedVertexData)
                    MvColourVerticesByBoneWeights(m_entity->getVertexDataForBinding(), mesh->sharedVertexData);
                m_assetCentre[0] = centre.x;
                m_assetCentre[1] = centre.y;
                m_assetCentre[2] = centre.z;
                // The mean of the three half extents, a single measure of size for the frame
                // renderer: halves of 2, 4 and 3 give 3.
                m_assetSize = (half.x + half.y + half.z) / 3.0f;
                // Hook for the derived widget, reached only with an entity that has a mesh, and
                // after the centre and size are set.
                _postLoadRenderAsset();
            }
        }
        // Nothing to show: the views hear that the load failed, though it ran to its end.
        if (!m_entity || !m_entity->getMesh())
            MvSessionProxy::RenderAssetLoadFailed();

        bool failed = false;
        // Runs whether or not an entity came in. Cameras imported from the scene were added as
        // deferred, so this is where their render cameras get made.
        if (m_cameraManager)
            m_cameraManager->CreateAllRenderCameras(failed);
        warnings = warnings || failed;

        // New nodes changed the actor: the graph is compiled first, then the widgets are told, and
        // the actor is marked as modified so that the change counts as unsaved.
        if (added)
        {
            MvSessionProxy::CompileFaceGraph();
            if (mediator)
                mediator->OnActorInternalDataChanged(nullptr, ADCF_FaceGraph);
            MvSessionProxy::SetActorModified(true);
            MvOgreShowBox("Morph target nodes were automatically added to the Face Graph for you. Please check the "
                          "Logs tab for details.",
                          "Added morph target nodes", false);
        }
        if (warnings)
            MvOgreShowBox("Warnings were generated while loading the rendering asset. Please check the Logs tab for "
                          "details.",
                          "Generated warnings", false);
        // The current time is set again to its own value now that the new entity is in place, and
        // the face graph update follows it.
        SetCurrentStudioTime(GetCurrentStudioTime());
        UpdateFromFaceGraph();
        return true;
    }
    catch (const Ogre::Exception& e)
    {
        // A fresh actor gets a hint in the console and no error report. Both cases go on to make
        // the cameras, tell the session and return false.
        if (IsMissingFileNameDefault(renderAssetName))
            MvConsoleMsg("The actor names no render asset, and none is named like its file: neither %s.scene nor "
                         "%s.mesh was found. Choose its render asset with Actor > Change Render Asset.",
                         name.c_str(), name.c_str());
        else
            MvReportOgreError("MvOgreClient::LoadRenderAsset", e);
        // The flag is dropped: the load has failed already, and a camera problem would add nothing
        // to the result.
        bool ignored = false;
        if (m_cameraManager)
            m_cameraManager->CreateAllRenderCameras(ignored);
        MvSessionProxy::RenderAssetLoadFailed();
        return false;
    }
}

MvOgreSceneLoadResult MvOgreClient::LoadRenderAssetScene(const std::string& name, bool& warnings)
{
    MvOgreSceneLoadResult scene;
    MvOgreSceneResourceManager* scenes = MvOgreSceneResourceManager::getSingletonPtr();
    if (!scenes)
        return scene;
    // The callback makes each entity the way LoadRenderAssetMesh does, so both paths share the
    // material fallback. Its true result means that textures failed, not that the entity was made.
    scene = scenes->LoadScene(name + ".scene", Ogre::RGN_DEFAULT, m_sceneManager,
                              [](Ogre::SceneManager& sceneManager, const Ogre::MeshPtr&, const std::string& entityName,
                                 const std::string& meshName, Ogre::Entity*& entity) {
                                  return MvCreateEntityWithFallback(&sceneManager, entityName, meshName, entity);
                              });
    if (!scene.success)
    {
        // What a half-read file made must not meet the mesh's own names.
        m_sceneManager->destroyAllEntities();
        for (Ogre::Light* light : scene.lights)
            m_sceneManager->destroyLight(light);
        // The lights were just destroyed, and the caller walks this list, so the dangling pointers
        // must go.
        scene.lights.clear();
        return scene;
    }
    // Set before the cameras are imported, because ImportSceneCameras aims them at this entity's
    // centre. It can be null even on success; LoadRenderAsset then falls back to the mesh.
    m_entity = scene.mainEntity;
    // Ownership moves from the scene result to the client, with a deleter to match. Without the
    // release, both would delete the same morpher.
    if (scene.morpher)
        m_morpher = MvOgreOwned<MvOgreMorpher>(scene.morpher.release(), [](MvOgreMorpher* morpher) { delete morpher; });
    if (scene.texturesFailed)
    {
        MvConsoleWarn("%s", kTexturesFailed);
        warnings = true;
    }
    if (scene.hasAmbient)
        m_sceneManager->setAmbientLight(scene.ambientColour);
    if (scene.hasBackground)
        SetSceneBackground(true, scene.backgroundColour);
    ImportSceneCameras(scene, warnings);
    return scene;
}

// Adds the scene file's cameras to the session's list. A name clash is settled by origin: a camera
// from an earlier render asset is replaced, while one the user made is kept, and the import is
// refused with a warning.
void MvOgreClient::ImportSceneCameras(const MvOgreSceneLoadResult& scene, bool& warnings)
{
    const Ogre::AxisAlignedBox box = GetEntityWorldBoundingBox(m_entity);
    const Ogre::Vector3 centre = box.isFinite() ? box.getCenter() : Ogre::Vector3::ZERO;
    MvCameraManager& cameras = MvCameraManager::Get();
    for (const MvOgreSceneCameraInfo& info : scene.cameras)
    {
        MvCamera camera;
        camera.SetName(MvName(info.name.c_str()));
        camera.SetFromRenderAsset(true);
        camera.SetPosition(FromOgreVector3(info.position));
        camera.SetOrientation(FromOgreQuaternion(info.orientation));
        camera.SetTargetPosition(FromOgreVector3(centre));
        camera.SetTargetOrientation(FromOgreQuaternion(Ogre::Quaternion::IDENTITY));
        camera.SetFov(info.fieldOfViewDegrees);
        // Without clip distances in the file, the camera keeps the ones it was constructed with.
        if (info.hasClipping)
        {
            camera.SetNearClip(info.nearClip);
            camera.SetFarClip(info.farClip);
        }
        // Deferred: the render cameras are made once the asset is in.
        if (cameras.AddCamera(camera, nullptr, true))
            continue;
        // A refused add is taken to mean that the name is in use, so the holder of that name is
        // looked up to see where it came from.
        if (cameras.FindCamera(camera.GetName()).IsFromRenderAsset())
        {
            cameras.RemoveCamera(camera.GetName(), nullptr);
            cameras.AddCamera(camera, nullptr, true);
            continue;
        }
        MvConsoleWarn("Refused to import the camera \"%s\" from the .scene file because it already exists! Rename or "
                      "delete the camera.",
                      info.name.c_str());
        warnings = true;
    }
}

void MvOgreClient::SetUpShadows()
{
    // Every shadow technique renders with the engine's shadow-volume
    // programs (in its internal group); without them every frame fails.
    if (!Ogre::GpuProgramManager::getSingleton().getByName(kShadowProgram, Ogre::RGN_INTERNAL))
    {
        MvConsoleWarn("The engine's shadow programs (%s) are not among the resources: shadows are off.", kShadowProgram);
        m_sceneManager->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
        return;
    }
    m_sceneManager->setShadowTextureSelfShadow(true);
    m_sceneManager->setShadowTextureCasterMaterial(Ogre::MaterialManager::getSingleton().getByName("shadowCaster"));
    m_sceneManager->setShadowTextureCount(3);
    m_sceneManager->setShadowTextureSize(1024);
    m_sceneManager->setShadowTexturePixelFormat(Ogre::PF_X8R8G8B8);
    // An integrated technique leaves the shadow lookup to the materials: Ogre supplies the
    // textures, and a material that does not sample them shows no shadow.
    m_sceneManager->setShadowTechnique(Ogre::SHADOWTYPE_TEXTURE_ADDITIVE_INTEGRATED);
    m_sceneManager->setShadowCasterRenderBackFaces(false);
    // The smart pointer shares ownership with the scene manager, which keeps the setup alive after
    // this method returns.
    m_sceneManager->setShadowCameraSetup(Ogre::ShadowCameraSetupPtr(new Ogre::LiSPSMShadowCameraSetup()));
}

// Loads the mesh by itself and hangs it on a node at the origin. A missing file throws out of here
// into LoadRenderAsset's catch block.
void MvOgreClient::LoadRenderAssetMesh(const std::string& name, bool& warnings)
{
    const std::string file = name + ".mesh";
    // Shadow copies keep the vertices readable (the bone-weight colours read them back).
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(
        file, GroupHolding(file), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
    // Replaces a morpher left by a scene that made no entity. It is built from the mesh here, then
    // hooked to the entity once that exists.
    m_morpher = MvOgreMakeOwned<MvOgreMorpher>(mesh);
    Ogre::SceneNode* node = m_sceneManager->getRootSceneNode()->createChildSceneNode(
        "EntityNode", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    Ogre::Entity* entity = nullptr;
    if (MvCreateEntityWithFallback(m_sceneManager, name, file, entity))
    {
        MvConsoleWarn("%s", kTexturesFailed);
        warnings = true;
    }
    m_morpher->HookEntity(entity);
    node->attachObject(entity);
    node->setPosition(Ogre::Vector3::ZERO);
    // Brings the node's derived transform up to date at once, so that the world bounds measured
    // next do not rest on a stale one.
    node->_update(true, false);
    // Assigned last, so an exception on the way here does not leave a half-prepared entity in the
    // client.
    m_entity = entity;
}

MV_NAMESPACE_END
