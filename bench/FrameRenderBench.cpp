// Frames of the studio's test head rendered into PNG files on the GL render
// system (run it under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1): 1024 x 1024
// against 512 x 512 as an alternated ratio in one run (the "ratio"
// counter). Four times the pixels should cost at most about 4.5 times.

#include <benchmark/benchmark.h>

#include <string>

#include <Ogre.h>

#include "MvBenchRatio.h"
#include "OgreSupport/Inc/MvOgreCameraManager.h"
#include "OgreSupport/Inc/MvOgreFrameRenderer.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "session/MvPreviewRecords.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr const char* kGroup = "FrameRenderBench";

void BM_RenderFrameToFile1024Against512(benchmark::State& state)
{
    MvGLOgre* engine = MvGLOgre::Get();
    if (!engine)
    {
        state.SkipWithError("no display for the GL render system");
        return;
    }
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const char* group : {kGroup, kMvFrameRenderTextureGroup})
        if (!groups.resourceGroupExists(group))
            groups.createResourceGroup(group);
    groups.addResourceLocation(MvTesting::MvTestAssetFolder(), "FileSystem", kGroup);
    groups.initialiseResourceGroup(kGroup);

    Ogre::SceneManager* scene = engine->CreateSceneManager();
    scene->setAmbientLight(Ogre::ColourValue(0.4f, 0.4f, 0.4f));
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load("MvTestHead.mesh", kGroup);
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(scene->createEntity("head", mesh));
    Ogre::Light* light = scene->createLight("key");
    scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 2, 10))->attachObject(light);

    MvOgreCameraManager cameras;
    MvOgreFrameSource source;
    source.root = &engine->GetRoot();
    source.scene = scene;
    source.cameras = &cameras;
    source.assetCentre = mesh->getBounds().getCenter();
    source.assetSize = 1.0f;
    auto request = [](int32_t side) {
        MvRenderFrameRequest frame;
        frame.width = side;
        frame.height = side;
        frame.fileName = MvString((MvGLOgre::GetFolder() + "frame" + std::to_string(side) + ".png").c_str());
        return frame;
    };
    const MvRenderFrameRequest large = request(1024);
    const MvRenderFrameRequest small = request(512);
    // The first frame makes the default render camera and warms the caches.
    MvRenderFrameToFile(source, small);
    ReportAlternatingRatio(state, [&] { MvRenderFrameToFile(source, large); }, [&] { MvRenderFrameToFile(source, small); });
    engine->DestroySceneManager(scene);
    groups.destroyResourceGroup(kGroup);
}
BENCHMARK(BM_RenderFrameToFile1024Against512)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MvGLOgre::StopAndRemoveFolder();
    return 0;
}
