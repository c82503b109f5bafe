// Frames of the studio's test head on the GL render system (run it under
// xvfb-run with LIBGL_ALWAYS_SOFTWARE=1), each as an alternated ratio in
// one run (the "ratio" counter, frame time against frame time):
// - normals and skeleton shown (drawn into the debug drawer, built and
//   rendered) against no debug views;
// - the bone-weight pass on against off (two copies of the head's
//   materials, one with the pass).

#include <benchmark/benchmark.h>

#include <cstdio>

#include <Ogre.h>

#include "MvBenchRatio.h"
#include "OgreSupport/Inc/MvOgreDebugDrawer.h"
#include "OgreSupport/Inc/MvOgreDebugPasses.h"
#include "OgreSupport/Inc/MvOgreDebugViews.h"
#include "OgreSupport/Inc/MvOgreDrawerPrimitives.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr const char* kGroup = "DebugViewsBench";


// One scene with the head, a camera and a 320 x 320 render target.
struct HeadScene
{
    explicit HeadScene(MvGLOgre& engine, const std::string& name, bool weightsPass) : engine(engine)
    {
        scene = engine.CreateSceneManager();
        scene->setAmbientLight(Ogre::ColourValue(0.4f, 0.4f, 0.4f));
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load("MvTestHead.mesh", kGroup);
        if (weightsPass)
        {
            // The pass goes into the materials, so this head gets its own.
            Ogre::MeshPtr copy = Ogre::MeshManager::getSingleton().getByName(name + ".mesh", kGroup);
            mesh = copy ? copy : mesh->clone(name + ".mesh");
            for (Ogre::SubMesh* sub : mesh->getSubMeshes())
            {
                const std::string copy = name + "/" + sub->getMaterialName();
                if (!Ogre::MaterialManager::getSingleton().resourceExists(copy, kGroup))
                    Ogre::MaterialManager::getSingleton().getByName(sub->getMaterialName(), kGroup)->clone(copy);
                sub->setMaterialName(copy, kGroup);
            }
        }
        entity = scene->createEntity(name, mesh);
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(entity);
        if (weightsPass)
            MvSetDebugPass(entity, MvOgreDebugPass::BoneWeights, true);
        camera = scene->createCamera(name + "Eye");
        camera->setNearClipDistance(0.1f);
        Ogre::SceneNode* eye = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(2.6f, 0, 2.6f));
        eye->attachObject(camera);
        eye->lookAt(Ogre::Vector3(0, -0.3f, 0), Ogre::Node::TS_WORLD);
        texture = Ogre::TextureManager::getSingleton().createManual(name + "Target", kGroup, Ogre::TEX_TYPE_2D, 320,
                                                                   320, 0, Ogre::PF_BYTE_RGBA, Ogre::TU_RENDERTARGET);
        target = texture->getBuffer()->getRenderTarget();
        target->setAutoUpdated(false);
        target->addViewport(camera)->setOverlaysEnabled(false);
        drawer = new MvOgreDebugDrawer(scene, 0.25f);
        Frame();
    }
    ~HeadScene()
    {
        delete drawer;
        target->removeAllViewports();
        Ogre::TextureManager::getSingleton().remove(texture);
        engine.DestroySceneManager(scene);
    }

    // One frame: the views added and built as the frame starts, the target
    // rendered and read back to wait for the rasteriser, the drawer cleared.
    void Frame(const MvOgreDebugViewSwitches& switches = {})
    {
        MvOgreDrawerPrimitives primitives(*drawer);
        MvDrawDebugViews(*entity, switches, primitives);
        drawer->Build();
        target->update();
        Ogre::Image image(Ogre::PF_BYTE_RGBA, 1, 1);
        target->copyContentsToMemory(Ogre::Box(0, 0, 1, 1), image.getPixelBox());
        drawer->Clear();
    }

    MvGLOgre& engine;
    Ogre::SceneManager* scene = nullptr;
    Ogre::Entity* entity = nullptr;
    Ogre::Camera* camera = nullptr;
    Ogre::TexturePtr texture;
    Ogre::RenderTarget* target = nullptr;
    MvOgreDebugDrawer* drawer = nullptr;
};

MvGLOgre* Engine()
{
    MvGLOgre* engine = MvGLOgre::Get();
    if (engine && !Ogre::ResourceGroupManager::getSingleton().resourceGroupExists(kGroup))
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(MvTesting::MvOgreCoreArchivePath(), "Zip", kGroup);
        groups.addResourceLocation(MvTesting::MvTestAssetFolder(), "FileSystem", kGroup);
        groups.initialiseResourceGroup(kGroup);
    }
    return engine;
}

void BM_NormalsAndSkeletonAgainstNoDebugViews(benchmark::State& state)
{
    MvGLOgre* engine = Engine();
    if (!engine)
    {
        state.SkipWithError("no display for the GL render system");
        return;
    }
    // One scene: the drawer is a singleton.
    HeadScene head(*engine, "views", false);
    MvOgreDebugViewSwitches shown;
    shown.normals = true;
    shown.skeleton = true;
    ReportAlternatingRatio(state, [&] { head.Frame(shown); }, [&] { head.Frame(); });
}
BENCHMARK(BM_NormalsAndSkeletonAgainstNoDebugViews)->Unit(benchmark::kMillisecond);

void BM_BoneWeightPassOnAgainstOff(benchmark::State& state)
{
    MvGLOgre* engine = Engine();
    if (!engine)
    {
        state.SkipWithError("no display for the GL render system");
        return;
    }
    auto weights = std::make_unique<HeadScene>(*engine, "weights", true);
    Ogre::MeshPtr plainMesh = Ogre::MeshManager::getSingleton().load("MvTestHead.mesh", kGroup);
    // The drawer is a singleton: the second head draws without one.
    Ogre::SceneManager* scene = engine->CreateSceneManager();
    scene->setAmbientLight(Ogre::ColourValue(0.4f, 0.4f, 0.4f));
    Ogre::Entity* entity = scene->createEntity("plain", plainMesh);
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(entity);
    Ogre::Camera* camera = scene->createCamera("plainEye");
    camera->setNearClipDistance(0.1f);
    Ogre::SceneNode* eye = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(2.6f, 0, 2.6f));
    eye->attachObject(camera);
    eye->lookAt(Ogre::Vector3(0, -0.3f, 0), Ogre::Node::TS_WORLD);
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        "plainTarget", kGroup, Ogre::TEX_TYPE_2D, 320, 320, 0, Ogre::PF_BYTE_RGBA, Ogre::TU_RENDERTARGET);
    Ogre::RenderTarget* target = texture->getBuffer()->getRenderTarget();
    target->setAutoUpdated(false);
    target->addViewport(camera)->setOverlaysEnabled(false);
    auto plainFrame = [&] {
        target->update();
        Ogre::Image image(Ogre::PF_BYTE_RGBA, 1, 1);
        target->copyContentsToMemory(Ogre::Box(0, 0, 1, 1), image.getPixelBox());
    };
    plainFrame();
    ReportAlternatingRatio(state, [&] { weights->Frame(); }, plainFrame);
    target->removeAllViewports();
    Ogre::TextureManager::getSingleton().remove(texture);
    engine->DestroySceneManager(scene);
    weights.reset();
}
BENCHMARK(BM_BoneWeightPassOnAgainstOff)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MvGLOgre::StopAndRemoveFolder();
    return 0;
}
