// libFuzzer target: an XML actor document imported into a fresh actor,
// exported, imported into another fresh actor and exported again. Whatever
// the document, the import must return and leave no crash, hang or leak;
// once it has read a document, the export of what it read must read back
// whole: the second export equals the first.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "commands/xml/MvXmlActor.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/fuzz/MvFuzzScratchFolder.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;

namespace {

class NullLog : public Logging::MvLogListener
{
public:
    void Log(const char*, int) override {}
};

// What the studio keeps beside the actor: node positions, the render asset
// and the default analysis actor, taken in by an import and handed to the
// next export.
struct EditorData
{
    std::map<std::string, std::pair<int32_t, int32_t>> positions;
    std::string renderAsset;
    std::string defaultAnalysisActor;
};

class Receptor : public MvXmlActor::EditorDataReceptorInterface
{
public:
    explicit Receptor(EditorData& data) : m_data(data) {}
    void BeginImport() override {}
    void SetDefaultAnalysisActor(const MvString& name) override { m_data.defaultAnalysisActor = name.GetData(); }
    void OnNodeImported(MvFaceGraphNode* node, int32_t x, int32_t y) override
    {
        m_data.positions[node->GetNameAsCstr()] = {x, y};
    }
    void OnFaceGraphImported(int32_t) override {}
    void OnMappingImported(MvPhonemeMap&) override {}
    void EndImport(const char*, const char* renderAsset) override { m_data.renderAsset = renderAsset ? renderAsset : ""; }

private:
    EditorData& m_data;
};

class Provider : public MvXmlActor::EditorDataProviderInterface
{
public:
    explicit Provider(const EditorData& data) : m_data(data) {}
    void BeginExport() override {}
    MvString GetActorPath() override { return MvString(); }
    MvString GetRenderAsset() override { return MvString(m_data.renderAsset.c_str()); }
    MvString GetDefaultAnalysisActor() override { return MvString(m_data.defaultAnalysisActor.c_str()); }
    void GetNodePosition(const char* name, int32_t& x, int32_t& y) override
    {
        const auto it = m_data.positions.find(name);
        x = it == m_data.positions.end() ? 0 : it->second.first;
        y = it == m_data.positions.end() ? 0 : it->second.second;
    }
    void EndExport(const char*) override {}

private:
    const EditorData& m_data;
};

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads the file into a fresh actor and writes it out again; false when the
// file was not read.
bool ImportExport(const std::string& from, const std::string& to)
{
    MvActor actor;
    EditorData data;
    Receptor receptor(data);
    if (!MvXmlActor::Import(actor, from.c_str(), nullptr, &receptor))
        return false;
    Provider provider(data);
    if (!MvXmlActor::Export(actor, to.c_str(), nullptr, &provider))
        __builtin_trap();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static NullLog* log = [] {
        auto* listener = new NullLog;
        // Lines are formatted (level 6) but go nowhere.
        MvSDKStartup(listener, 6);
        return listener;
    }();
    static MvFuzzing::MvFuzzScratchFolder scratch;
    (void)log;
    scratch.Empty();

    const std::string source = scratch.Path() + "source.xml";
    std::ofstream(source, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string first = scratch.Path() + "first.xml";
    const std::string second = scratch.Path() + "second.xml";
    if (!ImportExport(source, first))
        return 0;
    // What the export wrote must be read, and read whole.
    if (!ImportExport(first, second))
        __builtin_trap();
    const std::string once = Read(first);
    const std::string twice = Read(second);
    if (once != twice)
    {
        std::fprintf(stderr, "The second export differs from the first.\n--- first\n%s\n--- second\n%s\n", once.c_str(),
                     twice.c_str());
        __builtin_trap();
    }
    return 0;
}
