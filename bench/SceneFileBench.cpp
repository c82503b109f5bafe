// Reading a scene file of 1,000 nodes against one of 100 into a headless
// engine, alternated in one run (the "ratio" counter; about 10 when the
// reading grows in step with the nodes). Each node has a placement, a turn,
// a scale, a point light and a child node; the scene is cleared after each
// reading, in both bodies.

#include <benchmark/benchmark.h>

#include <Ogre.h>

#include <string>

#include "MvBenchRatio.h"
#include "OgreSupport/Inc/MvOgreSceneReader.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"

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

bool ReadAndClear(Ogre::SceneManager& scene, const std::string& text)
{
    MvOgreSceneLoadResult result;
    const bool read = MvOgreSceneReader(scene, result).Read(text);
    scene.clearScene();
    return read;
}

void BM_SceneOf1000NodesAgainst100(benchmark::State& state)
{
    MvHeadlessOgre engine;
    Ogre::SceneManager* scene = engine.CreateSceneManager();
    const std::string large = MakeScene(1000);
    const std::string small = MakeScene(100);
    if (!ReadAndClear(*scene, large) || !ReadAndClear(*scene, small))
    {
        state.SkipWithError("the scenes were not read");
        return;
    }
    ReportAlternatingRatio(
        state, [&] { benchmark::DoNotOptimize(ReadAndClear(*scene, large)); },
        [&] { benchmark::DoNotOptimize(ReadAndClear(*scene, small)); });
}
BENCHMARK(BM_SceneOf1000NodesAgainst100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
