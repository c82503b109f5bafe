// XML actor benchmarks: export and import of a large actor (by default 500
// animations of 80 curves over 20 s, keys every quarter second), each
// against the binary save and load of the same actor, and each on twice the
// animations against once, which shows that both stay linear.
//
// The size is set by environment variables, so the benchmark can also run
// small: MV_XML_BENCH_ANIMS (500), MV_XML_BENCH_CURVES (80),
// MV_XML_BENCH_SECONDS (20), MV_XML_BENCH_KEYS_PER_SECOND (4).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "MvBenchRatio.h"
#include "commands/xml/MvXmlActor.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvLog.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

namespace {

// Unset, non-numeric, zero and negative values all end in the fallback, since strtol yields 0 when
// it finds no digits. Leading digits are enough: "12abc" gives 12.
uint32_t Setting(const char* name, uint32_t fallback)
{
    const char* text = std::getenv(name);
    const long value = text ? std::strtol(text, nullptr, 10) : 0;
    return value > 0 ? static_cast<uint32_t>(value) : fallback;
}

// The environment is read again each time a Size is constructed. The defaults give 500 * 80 curves
// of 81 keys, or 3,240,000 keys in an actor at scale 1.
struct Size
{
    uint32_t anims = Setting("MV_XML_BENCH_ANIMS", 500);
    uint32_t curves = Setting("MV_XML_BENCH_CURVES", 80);
    uint32_t seconds = Setting("MV_XML_BENCH_SECONDS", 20);
    uint32_t keysPerSecond = Setting("MV_XML_BENCH_KEYS_PER_SECOND", 4);
};

// Discards each message, so log output adds nothing to the console or the timings.
class SilentListener : public Logging::MvLogListener
{
public:
    void Log(const char*, int) override {}
};
SilentListener g_listener;

// Declare it first in a benchmark: locals are destroyed in reverse order, so the actors are gone
// before the SDK shuts down.
struct Runtime
{
    Runtime() { MvSDKStartup(&g_listener, 1); }
    ~Runtime() { MvSDKShutdown(); }
};

std::string Numbered(const char* prefix, uint32_t i)
{
    return prefix + std::to_string(i);
}

// Target nodes and animations of curves whose values wander, so their
// texts have realistic lengths.
std::unique_ptr<MvActor> BuildActor(const Size& size, uint32_t animScale)
{
    auto actor = std::make_unique<MvActor>();
    actor->SetName(MvName("Bench"));
    MvFaceGraph& graph = actor->GetFaceGraph();
    for (uint32_t c = 0; c < size.curves; ++c)
    {
        // Node c and curve c of each animation share a name, such as "node7", which is how the
        // curves find their targets.
        MvFaceGraphNode* node = new MvGenericTargetNode();
        node->SetName(MvName(Numbered("node", c).c_str()));
        graph.AddNode(node);
    }
    actor->CompileFaceGraph();
    // The extra key closes the range: 20 s at 4 keys per second gives 81 keys, at times 0 to 20
    // inclusive.
    const uint32_t keys = size.seconds * size.keysPerSecond + 1;
    // The fixed seed makes runs repeatable. It carries on across animations, so the first half of
    // a doubled actor holds the same keys as the single one.
    uint32_t seed = 12345;
    for (uint32_t a = 0; a < size.anims * animScale; ++a)
    {
        MvAnim anim;
        anim.SetName(MvName(Numbered("anim", a).c_str()));
        for (uint32_t c = 0; c < size.curves; ++c)
        {
            MvAnimCurve curve;
            curve.SetName(MvName(Numbered("node", c).c_str()));
            for (uint32_t k = 0; k < keys; ++k)
            {
                // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
                seed = seed * 1664525u + 1013904223u;
                // Dropping the low 8 bits leaves 24, which a float holds exactly, so the value is
                // in [0, 1). The first step turns 12345 into 87628868, then 342300 after the
                // shift, or about 0.0204.
                const float value = static_cast<float>(seed >> 8) / 16777216.0f;
                curve.InsertKey(MvAnimKey(static_cast<float>(k) / static_cast<float>(size.keysPerSecond), value,
                                          value - 0.5f, 0.5f - value));
            }
            anim.AddAnimCurve(curve);
        }
        actor->AddAnim(MvName("Default"), anim);
    }
    return actor;
}

// A file name prefix, not a directory: "export.xml" becomes "/tmp/mv_actorxml_bench_export.xml".
const std::string kDir = "/tmp/mv_actorxml_bench_";

// One body and its baseline run in turn; the ratio of their summed times.
// The shared ratio, plus this file's own counters.
template <typename Measured, typename Baseline>
void ReportAlternatingRatioWithTimes(benchmark::State& state, Measured measured, Baseline baseline)
{
    const MvAlternatingTimes times = ReportAlternatingRatio(state, measured, baseline);
    const auto measuredTime = times.measured;
    const auto baselineTime = times.baseline;
    // Summed time divided by iterations: 6 s over 3 iterations reports 2.
    state.counters["measured_s"] = std::chrono::duration<double>(measuredTime).count() / static_cast<double>(state.iterations());
    state.counters["baseline_s"] = std::chrono::duration<double>(baselineTime).count() / static_cast<double>(state.iterations());
}

// Returns 0 when the file can't be opened, so a size counter of 0 means there was no readable
// file.
long FileBytes(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return 0;
    std::fseek(file, 0, SEEK_END);
    const long bytes = std::ftell(file);
    std::fclose(file);
    return bytes;
}

void ExportXml(MvActor& actor, const std::string& path)
{
    benchmark::DoNotOptimize(MvXmlActor::Export(actor, path.c_str(), nullptr, nullptr));
}

// Each call fills a fresh actor and destroys it on return, so teardown is part of the timed work.
// LoadBinary does the same, which keeps the two comparable.
void ImportXml(const std::string& path)
{
    MvActor actor;
    benchmark::DoNotOptimize(MvXmlActor::Import(actor, path.c_str(), nullptr, nullptr));
}

void LoadBinary(const std::string& path)
{
    MvActor actor;
    benchmark::DoNotOptimize(MvLoadActorFromFile(actor, path.c_str()));
}

void BM_RatioXmlExportToBinarySave(benchmark::State& state)
{
    Runtime runtime;
    const std::unique_ptr<MvActor> actor = BuildActor(Size(), 1);
    const std::string xml = kDir + "export.xml";
    const std::string binary = kDir + "save.movara";
    ReportAlternatingRatioWithTimes(
        state, [&] { ExportXml(*actor, xml); },
        [&] { benchmark::DoNotOptimize(MvSaveActorToFile(*actor, binary.c_str())); });
    // The sizes must be read before the files are removed below.
    state.counters["xml_MB"] = static_cast<double>(FileBytes(xml)) / 1e6;
    state.counters["binary_MB"] = static_cast<double>(FileBytes(binary)) / 1e6;
    std::remove(xml.c_str());
    std::remove(binary.c_str());
}
BENCHMARK(BM_RatioXmlExportToBinarySave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RatioXmlImportToBinaryLoad(benchmark::State& state)
{
    Runtime runtime;
    const std::string xml = kDir + "import.xml";
    const std::string binary = kDir + "load.movara";
    {
        // The inner scope frees the source actor before timing starts, leaving only the two files
        // as input.
        const std::unique_ptr<MvActor> actor = BuildActor(Size(), 1);
        ExportXml(*actor, xml);
        MvSaveActorToFile(*actor, binary.c_str());
    }
    ReportAlternatingRatioWithTimes(state, [&] { ImportXml(xml); }, [&] { LoadBinary(binary); });
    std::remove(xml.c_str());
    std::remove(binary.c_str());
}
BENCHMARK(BM_RatioXmlImportToBinaryLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// The doubled actor is the measured body, so linear export gives a ratio near 2. The face graph
// has the same size in both, as only animations are scaled.
void BM_RatioXmlExportDoubleToSingle(benchmark::State& state)
{
    Runtime runtime;
    const std::unique_ptr<MvActor> single = BuildActor(Size(), 1);
    const std::unique_ptr<MvActor> twice = BuildActor(Size(), 2);
    const std::string path = kDir + "linear.xml";
    // Both bodies can write to one path because nothing reads the file back.
    ReportAlternatingRatioWithTimes(state, [&] { ExportXml(*twice, path); }, [&] { ExportXml(*single, path); });
    std::remove(path.c_str());
}
BENCHMARK(BM_RatioXmlExportDoubleToSingle)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RatioXmlImportDoubleToSingle(benchmark::State& state)
{
    Runtime runtime;
    const std::string single = kDir + "single.xml";
    const std::string twice = kDir + "twice.xml";
    // Each temporary actor dies at the end of its statement, so the two are never in memory
    // together. The imports need separate files, as both are read in turn.
    ExportXml(*BuildActor(Size(), 1), single);
    ExportXml(*BuildActor(Size(), 2), twice);
    ReportAlternatingRatioWithTimes(state, [&] { ImportXml(twice); }, [&] { ImportXml(single); });
    std::remove(single.c_str());
    std::remove(twice.c_str());
}
BENCHMARK(BM_RatioXmlImportDoubleToSingle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
