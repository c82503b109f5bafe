// Per-frame cost of the face-to-render drivers on a headless engine, each as
// an alternated ratio of a larger case to a smaller one: the morpher at 4N
// pose names against N, bone driving at 4x the bones against 1x, and the
// skeletal animation tree at 10,000 scheduled entries against 100 with five
// playing in both. Every benchmark also counts the allocations of its
// measured frames ("allocs_per_frame"), which must stay 0.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <Ogre.h>

#include "MvBenchRatio.h"
#include "OgreSupport/Inc/MvOgreMorpher.h"
#include "OgreSupport/Inc/MvOgreSkeletalAnimBlendManager.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "console/MvConsole.h"
#include "runtime/sdk/MvSDK.h"

namespace {

std::atomic<uint64_t> g_allocations{0};

}  // namespace

// The counting operators below are the program's own new and delete over
// malloc and free; the compiler cannot tell them from a mismatched pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace KelbruEnt::Mien;

// The runtime and a headless engine for one benchmark.
struct Engine
{
    Engine()
    {
        MvSDKStartup(nullptr, 0);
        ogre = std::make_unique<MvHeadlessOgre>();
        scene = ogre->CreateSceneManager();
    }
    ~Engine()
    {
        ogre.reset();
        MvSDKShutdown();
    }
    std::unique_ptr<MvHeadlessOgre> ogre;
    Ogre::SceneManager* scene = nullptr;
};

Ogre::VertexData* MakeVertices(size_t count)
{
    auto* data = new Ogre::VertexData();
    data->vertexCount = count;
    data->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(3 * sizeof(float), count,
                                                                                 Ogre::HardwareBuffer::HBU_STATIC);
    std::vector<float> zeros(count * 3, 0.0f);
    buffer->writeData(0, zeros.size() * sizeof(float), zeros.data());
    data->vertexBufferBinding->setBinding(0, buffer);
    return data;
}

// Shared geometry with one pose per name.
Ogre::MeshPtr MakePosedMesh(const std::string& name, int poses)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    mesh->sharedVertexData = MakeVertices(64);
    mesh->createSubMesh()->useSharedVertices = true;
    for (int i = 0; i < poses; ++i)
        mesh->createPose(0, "pose" + std::to_string(i))->addVertex(static_cast<size_t>(i % 64), Ogre::Vector3::UNIT_Z);
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, 1, 1, 1));
    mesh->load();
    return mesh;
}

struct MorphFrame
{
    MorphFrame(Engine& engine, const std::string& name, int poses) : morpher(MakePosedMesh(name, poses))
    {
        entity = engine.scene->createEntity(morpher.GetNumMorphTargets() ? Ogre::MeshManager::getSingleton().getByName(
                                                                               name, Ogre::RGN_DEFAULT)
                                                                         : Ogre::MeshPtr());
        morpher.HookEntity(entity);
        for (int i = 0; i < poses; ++i)
            names.PushBack(MvName(("pose" + std::to_string(i)).c_str()));
    }
    // One frame: every pose gets its weight, then one apply.
    void Run()
    {
        const float weight = static_cast<float>(++frame % 100) * 0.01f;
        for (const MvName& name : names)
            morpher.SetPoseWeight(name, weight);
        benchmark::DoNotOptimize(morpher.Apply());
    }
    MvOgreMorpher morpher;
    Ogre::Entity* entity = nullptr;
    MvArray<MvName> names;
    int frame = 0;
};

// A chain of bones, all driven, with nAnimations skeletal animations of
// length 1 moving every bone.
Ogre::Entity* MakeRiggedEntity(Engine& engine, const std::string& name, int bones, int animations)
{
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(name + ".skeleton", Ogre::RGN_DEFAULT,
                                                                              true);
    skeleton->load();
    Ogre::Bone* parent = nullptr;
    for (int i = 0; i < bones; ++i)
    {
        Ogre::Bone* bone = skeleton->createBone("bone" + std::to_string(i), static_cast<unsigned short>(i));
        bone->setPosition(0, 0.1f, 0);
        if (parent)
            parent->addChild(bone);
        parent = bone;
    }
    skeleton->setBindingPose();
    for (int a = 0; a < animations; ++a)
    {
        Ogre::Animation* animation = skeleton->createAnimation("a" + std::to_string(a), 1.0f);
        for (int i = 0; i < bones; ++i)
        {
            Ogre::NodeAnimationTrack* track =
                animation->createNodeTrack(static_cast<unsigned short>(i), skeleton->getBone(static_cast<unsigned short>(i)));
            track->createNodeKeyFrame(0)->setTranslate(Ogre::Vector3(0.1f, 0, 0));
            track->createNodeKeyFrame(1)->setTranslate(Ogre::Vector3(-0.1f, 0, 0));
        }
    }
    Ogre::MeshPtr mesh = MakePosedMesh(name + ".mesh", 0);
    mesh->setSkeletonName(skeleton->getName());
    return engine.scene->createEntity(mesh);
}

MvArray<MvName> BoneNames(int bones)
{
    MvArray<MvName> names;
    for (int i = 0; i < bones; ++i)
        names.PushBack(MvName(("bone" + std::to_string(i)).c_str()));
    return names;
}

struct BoneFrame
{
    BoneFrame(Engine& engine, const std::string& name, int bones_)
        : bones(bones_), entity(MakeRiggedEntity(engine, name, bones_, 1)), manager(entity, BoneNames(bones_), missing)
    {
    }
    // One frame of the client's order, then the engine applies the states
    // (and asks the listeners).
    void Run()
    {
        const float t = static_cast<float>(++frame % 100) * 0.01f;
        manager.SetCurrentStudioTime(t);
        manager.BeginFrame();
        for (int i = 0; i < bones; ++i)
        {
            manager.SetMovaraTransform(static_cast<uint32_t>(i),
                                       MvTransform(MvVec3(t, 0.1f, 0), MvQuat(-1, 0, 0, 0), MvVec3(1, 1, 1)));
            manager.SetMovaraTransformWeight(static_cast<uint32_t>(i), 0.5f);
        }
        manager.Update();
        manager.EndFrame();
        entity->getSkeleton()->setAnimationState(*entity->getAllAnimationStates());
    }
    int bones;
    bool missing = false;
    Ogre::Entity* entity;
    MvOgreSkeletalAnimBlendManager manager;
    int frame = 0;
};

// Entries every 0.2 s, each 0.95 s long, five animations in turn: five play
// at the frame time in the middle.
struct TreeFrame
{
    TreeFrame(Engine& engine, const std::string& name, int entries)
        : entity(MakeRiggedEntity(engine, name, 4, 5)), manager(entity, BoneNames(4), missing)
    {
        for (int i = 0; i < entries; ++i)
        {
            const MvSkeletalAnimationEventDefinition definition(MvString(("a" + std::to_string(i % 5)).c_str()),
                                                                0.2f * static_cast<float>(i), 0.1f, 0.1f, 0.95f, 1.0f);
            manager.AddAnimToSkeletalAnimationTree(definition);
        }
        time = 0.2f * static_cast<float>(entries / 2) + 0.1f;
    }
    void Run()
    {
        // Small steps, so that the same five entries keep playing.
        const float t = time + static_cast<float>(++frame % 8) * 0.001f;
        manager.SetCurrentStudioTime(t);
        manager.BeginFrame();
        for (uint32_t i = 0; i < 4; ++i)
            manager.SetMovaraTransformWeight(i, 0.5f);
        manager.Update();
        manager.EndFrame();
    }
    bool missing = false;
    Ogre::Entity* entity;
    MvOgreSkeletalAnimBlendManager manager;
    float time = 0;
    int frame = 0;
};

// Warms both bodies up, then reports the ratio and the allocations per
// frame of both bodies over the measured run.
template <typename Big, typename Small>
void Report(benchmark::State& state, Big& big, Small& small)
{
    for (int i = 0; i < 50; ++i)
    {
        big.Run();
        small.Run();
    }
    uint64_t allocations = 0;
    auto counted = [&allocations](auto& body) {
        const uint64_t before = g_allocations.load(std::memory_order_relaxed);
        body.Run();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    };
    ReportAlternatingRatio(state, [&] { counted(big); }, [&] { counted(small); });
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(2 * std::max<int64_t>(1, state.iterations()));
}

void BM_RatioMorpher4NToN(benchmark::State& state)
{
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    MorphFrame big(engine, "big.mesh", 4 * n);
    MorphFrame small(engine, "small.mesh", n);
    Report(state, big, small);
}
BENCHMARK(BM_RatioMorpher4NToN)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_RatioBones4xTo1x(benchmark::State& state)
{
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    BoneFrame big(engine, "big", 4 * n);
    BoneFrame small(engine, "small", n);
    Report(state, big, small);
}
BENCHMARK(BM_RatioBones4xTo1x)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_RatioTree10000To100(benchmark::State& state)
{
    Engine engine;
    TreeFrame big(engine, "big", 10000);
    TreeFrame small(engine, "small", 100);
    Report(state, big, small);
    state.counters["entries_big"] = big.manager.GetTree().GetNumAnims();
    state.counters["entries_small"] = small.manager.GetTree().GetNumAnims();
    state.counters["active_big"] = static_cast<double>(big.manager.GetTree().GetNumActive());
    state.counters["active_small"] = static_cast<double>(small.manager.GetTree().GetNumActive());
}
BENCHMARK(BM_RatioTree10000To100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
