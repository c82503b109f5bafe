// Reading a scene file of 1,000 nodes against one of 100 into a headless
// engine, alternated in one run: "ratio" times the readings alone (about 10
// when the reading grows in step with the nodes), "ratio_with_clear" adds the
// engine's clearing of the scene after each. Each node has a placement, a
// turn, a scale, a point light and a child node.
//
// And the generated test head's scene read with the checks that mend damaged
// numbers and turns against the same reader without them, alternated: the
// "ratio" of the readings should stay at most 1.05.

#include <benchmark/benchmark.h>

#include <Ogre.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "OgreSupport/Inc/MvOgreSceneReader.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"

using namespace KelbruEnt::Mien;

namespace {

std::string MakeScene(int nodes)
{
    std::string text = "<scene formatVersion=\"1.0\"><environment><colourAmbient r=\"0.3\" g=\"0.3\" b=\"0.3\"/>"
                       "</environment><nodes><rotation axisX=\"1\" axisY=\"0\" axisZ=\"0\" angle=\"-90\"/>";
    for (int i = 0; i < nodes; ++i)
    {
        const std::string n = std::to_string(i);
        text += "<node name=\"node" + n + "\"><position x=\"" + n + "\" y=\"1.5\" z=\"-2\"/>"
                "<rotation qx=\"0\" qy=\"0.7071\" qz=\"0\" qw=\"0.7071\"/><scale x=\"1\" y=\"2\" z=\"1\"/>"
                "<light name=\"light" + n + "\" type=\"point\"><colourDiffuse r=\"1\" g=\"0.9\" b=\"0.8\"/>"
                "<lightAttenuation range=\"100\" constant=\"1\" linear=\"0\" quadratic=\"0\"/></light>"
                "<node name=\"child" + n + "\"><position x=\"0\" y=\"0.1\" z=\"0\"/></node></node>";
    }
    return text + "</nodes></scene>";
}

using Clock = std::chrono::steady_clock;

// Reads the text into the scene and clears it; adds the reading's time and
// the clearing's.
bool ReadAndClear(Ogre::SceneManager& scene, const std::string& text, Clock::duration& reading,
                  Clock::duration& clearing)
{
    const Clock::time_point start = Clock::now();
    MvOgreSceneLoadResult result;
    const bool read = MvOgreSceneReader(scene, result).Read(text);
    const Clock::time_point readAt = Clock::now();
    result = MvOgreSceneLoadResult();
    scene.clearScene();
    reading += readAt - start;
    clearing += Clock::now() - readAt;
    return read;
}

void BM_SceneOf1000NodesAgainst100(benchmark::State& state)
{
    MvHeadlessOgre engine;
    Ogre::SceneManager* scene = engine.CreateSceneManager();
    const std::string large = MakeScene(1000);
    const std::string small = MakeScene(100);
    Clock::duration largeReading{}, largeClearing{}, smallReading{}, smallClearing{};
    if (!ReadAndClear(*scene, large, largeReading, largeClearing) ||
        !ReadAndClear(*scene, small, smallReading, smallClearing))
    {
        state.SkipWithError("the scenes were not read");
        return;
    }
    largeReading = largeClearing = smallReading = smallClearing = Clock::duration{};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ReadAndClear(*scene, large, largeReading, largeClearing));
        benchmark::DoNotOptimize(ReadAndClear(*scene, small, smallReading, smallClearing));
    }
    const auto ratio = [](Clock::duration a, Clock::duration b) {
        return static_cast<double>(a.count()) / static_cast<double>(b.count());
    };
    state.counters["ratio"] = ratio(largeReading, smallReading);
    state.counters["ratio_with_clear"] = ratio(largeReading + largeClearing, smallReading + smallClearing);
}
BENCHMARK(BM_SceneOf1000NodesAgainst100)->Unit(benchmark::kMillisecond);

// One reading of the text, checked or not, timed without the clearing.
bool ReadHead(Ogre::SceneManager& scene, const std::string& text, bool checks, Clock::duration& reading)
{
    const Clock::time_point start = Clock::now();
    MvOgreSceneLoadResult result;
    MvOgreSceneReader reader(scene, result);
    if (!checks)
        reader.SkipChecksForBenchmark();
    const bool read = reader.Read(text, "MvTestHead.scene") && result.mainEntity;
    reading += Clock::now() - start;
    result = MvOgreSceneLoadResult();
    scene.clearScene();
    return read;
}

void BM_TestHeadSceneWithChecksAgainstWithout(benchmark::State& state)
{
    MvHeadlessOgre engine;
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(MvTesting::MvTestAssetFolder(), "FileSystem", "Movara_Studio_Actor_Resources");
    groups.initialiseResourceGroup("Movara_Studio_Actor_Resources");
    Ogre::SceneManager* scene = engine.CreateSceneManager();
    std::ifstream in(MvTesting::MvTestAssetFolder() + "MvTestHead.scene");
    std::stringstream text;
    text << in.rdbuf();
    Clock::duration checked{}, unchecked{};
    // The first reading loads the mesh.
    if (!ReadHead(*scene, text.str(), true, checked) || !ReadHead(*scene, text.str(), false, unchecked))
    {
        state.SkipWithError("the test head was not read");
        return;
    }
    checked = unchecked = Clock::duration{};
    bool checkedFirst = true;
    for (auto _ : state)
    {
        // Each goes first in turn, so that neither always meets a warm cache.
        benchmark::DoNotOptimize(ReadHead(*scene, text.str(), checkedFirst, checkedFirst ? checked : unchecked));
        benchmark::DoNotOptimize(ReadHead(*scene, text.str(), !checkedFirst, checkedFirst ? unchecked : checked));
        checkedFirst = !checkedFirst;
    }
    state.counters["ratio"] = static_cast<double>(checked.count()) / static_cast<double>(unchecked.count());
}
BENCHMARK(BM_TestHeadSceneWithChecksAgainstWithout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
