// The 3D client's face-graph transfer and command-line mode's skeleton
// reader, each as an alternated ratio in one run ("ratio" counter):
// - the transfer of 500 morph-target nodes against 50 (on a display: run
//   under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1);
// - the transfer of 200 nodes against one idle engine frame of the test
//   head in a 640 x 480 view;
// - GetSkeleton of the test head 100 times, with the resident memory
//   before and after ("rss_growth_kb"; flat means the buffers and managers
//   are all freed), headless.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <memory>

#include <Ogre.h>

#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvOgreMinimalCommandLineWidget.h"
#include "OgreSupport/Inc/MvOgreMorpher.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "session/MvSessionProxySliders.h"
#include "session/MvSkeleton.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr const char* kPoses[3] = {"jaw_open", "smile", "blink"};

class BenchClient : public MvOgreClient
{
public:
    MvActor* GetActor() override { return actor; }
    MvWidgetMediator* GetMediator() const override { return nullptr; }
    bool AreViewportsIdle() override { return idle; }

    MvActor* actor = nullptr;
    bool idle = false;
};

void AddMorphNodes(MvFaceGraph& graph, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        auto* node = new MvMorphTargetNode;
        node->SetName(MvName(("morph_" + std::to_string(i)).c_str()));
        MvFaceGraphNodeUserProperty property = node->GetUserProperty(0);
        property.SetStringValue(MvString(kPoses[i % 3]));
        node->ReplaceUserProperty(property);
        graph.AddNode(node);
    }
}

// The session's actor with the larger count of nodes (its instance holds a
// value for every node), a second actor with the smaller count, and a
// client with the head, its morpher and a 640 x 480 view of it.
struct TransferScene
{
    TransferScene(uint32_t large, uint32_t small)
    {
        studio.Session();
        if (MvVM::ExecuteCommand(MvString("newactor -name \"Bench\"")) != MvCommandResult::Success)
            std::abort();
        AddMorphNodes(studio.Actor().GetFaceGraph(), large);
        MvSessionProxy::CompileFaceGraph();
        for (uint32_t i = 0; i < large; ++i)
            MvSessionProxy::SetFaceGraphNodeSliderValue(MvName(("morph_" + std::to_string(i)).c_str()),
                                                        0.001f * static_cast<float>(i), RO_Replace);
        MvSessionProxy::EvaluateAtTime(0.0f);
        AddMorphNodes(smallActor.GetFaceGraph(), small);
        smallActor.GetCompiledFaceGraph().Compile(smallActor.GetFaceGraph());

        client = std::make_unique<BenchClient>();
        client->actor = &studio.Actor();
        MvOgreRenderEngine::SetupResourceGroups(MvTesting::MvTestAssetFolder().c_str(), {});
        Ogre::SceneManager* scene = client->GetSceneManager();
        if (!client->LoadRenderAsset(MvString("MvTestHead")) || !client->GetMorpher())
            std::abort();
        Ogre::Entity* entity = client->GetEntity();

        Ogre::Camera* camera = scene->createCamera("eye");
        camera->setNearClipDistance(0.1f);
        Ogre::SceneNode* eye = scene->getRootSceneNode()->createChildSceneNode();
        eye->attachObject(camera);
        const Ogre::AxisAlignedBox box = entity->getBoundingBox();
        eye->setPosition(box.getCenter() + Ogre::Vector3(0, 0, box.getSize().length() * 1.5f));
        eye->lookAt(box.getCenter(), Ogre::Node::TS_WORLD);
        view = Ogre::TextureManager::getSingleton().createManual(
            "BenchView", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 640, 480, 0, Ogre::PF_BYTE_RGBA, Ogre::TU_RENDERTARGET);
        view->getBuffer()->getRenderTarget()->addViewport(camera);
    }
    ~TransferScene()
    {
        view->getBuffer()->getRenderTarget()->removeAllViewports();
        Ogre::TextureManager::getSingleton().remove(view);
        view.reset();
        // The client stops the engine.
        client.reset();
    }

    MvBenchStudio studio{MvBenchStudioOptions{true, nullptr}};
    MvActor smallActor;
    std::unique_ptr<BenchClient> client;
    Ogre::TexturePtr view;
};

void BM_Transfer500AgainstTransfer50(benchmark::State& state)
{
    if (!MvGLOgre::Get())
    {
        state.SkipWithError("no display for the GL render system");
        return;
    }
    TransferScene scene(500, 50);
    BenchClient& client = *scene.client;
    ReportAlternatingRatio(
        state,
        [&] {
            client.actor = &scene.studio.Actor();
            client.UpdateFromFaceGraph();
        },
        [&] {
            client.actor = &scene.smallActor;
            client.UpdateFromFaceGraph();
        });
}
BENCHMARK(BM_Transfer500AgainstTransfer50)->Unit(benchmark::kMicrosecond);

void BM_Transfer200AgainstOneIdleFrame(benchmark::State& state)
{
    if (!MvGLOgre::Get())
    {
        state.SkipWithError("no display for the GL render system");
        return;
    }
    TransferScene scene(200, 1);
    BenchClient& client = *scene.client;
    Ogre::Root* root = MvOgreRenderEngine::GetRoot();
    ReportAlternatingRatio(
        state, [&] { client.UpdateFromFaceGraph(); }, [&] { root->renderOneFrame(); });
}
BENCHMARK(BM_Transfer200AgainstOneIdleFrame)->Unit(benchmark::kMicrosecond);

long ResidentKilobytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// 100 skeleton reads against 100 reads of the two files alone; the memory
// after the first 100 reads (warm) is compared with the memory after all.
void BM_GetSkeleton100Times(benchmark::State& state)
{
    MvBenchStudio studio{MvBenchStudioOptions{true, nullptr}};
    MvWidgetMediator mediator;
    studio.Session().SetForwarder(&mediator);
    MvOgreMinimalCommandLineWidget widget(&mediator);
    if (!MvSessionProxy::LoadActor(MvString(MvTesting::MvTestAssetActorPath().c_str())))
    {
        state.SkipWithError("the test head did not load");
        return;
    }
    auto reads = [&] {
        for (int i = 0; i < 100; ++i)
        {
            MvSkeleton skeleton;
            mediator.OnGetSkeleton(nullptr, skeleton, true);
            benchmark::DoNotOptimize(skeleton.GetNumBones());
        }
    };
    auto files = [&] {
        for (int i = 0; i < 100; ++i)
            for (const char* name : {"MvTestHead.mesh", "MvTestHead.skeleton"})
            {
                uint32_t length = 0;
                void* bytes = MvFile::ReadWholeFile((MvTesting::MvTestAssetFolder() + name).c_str(), length);
                benchmark::DoNotOptimize(bytes);
                MvFree(bytes, length);
            }
    };
    reads();
    const long warm = ResidentKilobytes();
    ReportAlternatingRatio(state, reads, files);
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKilobytes() - warm);
    studio.Session().SetForwarder(nullptr);
}
BENCHMARK(BM_GetSkeleton100Times)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
