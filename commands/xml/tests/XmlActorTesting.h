/*
 * Lets a test push XML through the real import and export and then look at what came out. A text
 * goes into a file in the temporary folder, MvXmlActor::Import reads it into an actor, and the
 * captured log and the host doubles keep what happened on the way. Export takes the opposite path,
 * from an actor to a file and back as a string. The doubles hold their results in public members
 * that tests read after the call, or fill before it in the provider's case. SetUp and TearDown
 * keep the runtime running around each test, and its log lines land in the fixture's log.
 */
#pragma once
// Test helpers of the XML actor library: the runtime with a capture
// listener, recording implementations of the host interfaces, and files in
// the test's private folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "commands/xml/MvXmlActor.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/sdk/MvSDK.h"

namespace MvTesting {

namespace Mv = KelbruEnt::Mien;

// Every call, as one text per call, in order.
class RecordingReporter : public Mv::MvXmlActor::ProgressReporterInterface
{
public:
    void BeginProgress(const char* text) override { calls.push_back(std::string("BeginProgress ") + text); }
    void EndProgress() override { calls.push_back("EndProgress"); }
    // std::to_string writes six decimals, so 0.5 is recorded as "SetOverallProgress 0.500000" and
    // expectations must be spelled that way.
    void SetOverallProgress(float f) override { calls.push_back("SetOverallProgress " + std::to_string(f)); }
    void SetTaskName(const char* text) override { calls.push_back(std::string("SetTaskName ") + text); }
    void SetTaskProgress(float f) override { calls.push_back("SetTaskProgress " + std::to_string(f)); }

    std::vector<std::string> calls;
};

// Records the calls and keeps what it is handed, as a studio would.
class RecordingReceptor : public Mv::MvXmlActor::EditorDataReceptorInterface
{
public:
    void BeginImport() override { calls.push_back("BeginImport"); }
    void SetDefaultAnalysisActor(const Mv::MvString& name) override
    {
        calls.push_back("SetDefaultAnalysisActor " + std::string(name.GetData()));
        defaultAnalysisActor = name.GetData();
    }
    void OnNodeImported(Mv::MvFaceGraphNode* node, int32_t x, int32_t y) override
    {
        calls.push_back("OnNodeImported " + std::string(node->GetNameAsCstr()));
        // Keyed by name: a second node of the same name replaces the position, while calls keeps
        // both entries.
        positions[node->GetNameAsCstr()] = {x, y};
    }
    void OnFaceGraphImported(int32_t version) override
    {
        calls.push_back("OnFaceGraphImported " + std::to_string(version));
        this->version = version;
    }
    void OnMappingImported(Mv::MvPhonemeMap& map) override
    {
        calls.push_back("OnMappingImported " + std::to_string(map.GetNumMappingEntries()));
    }
    void EndImport(const char* path, const char* renderAsset) override
    {
        // A null pointer can't be turned into a std::string, so it is recorded as "(null)", which
        // also keeps it apart from an empty text. The path stays out of the record, so
        // expectations don't depend on the temporary folder.
        calls.push_back(std::string("EndImport ") + (renderAsset ? renderAsset : "(null)"));
        this->renderAsset = renderAsset ? renderAsset : "(null)";
        (void)path;
    }

    std::vector<std::string> calls;
    std::map<std::string, std::pair<int32_t, int32_t>> positions;
    std::string defaultAnalysisActor;
    std::string renderAsset;
    // Stays -1 until OnFaceGraphImported reports a version.
    int32_t version = -1;
};

// Answers node positions from a table (0, 0 for the others).
class TableProvider : public Mv::MvXmlActor::EditorDataProviderInterface
{
public:
    void BeginExport() override { calls.push_back("BeginExport"); }
    Mv::MvString GetActorPath() override { return Mv::MvString("/actors/a.movara"); }
    Mv::MvString GetRenderAsset() override { return Mv::MvString(renderAsset.c_str()); }
    Mv::MvString GetDefaultAnalysisActor() override { return Mv::MvString(defaultAnalysisActor.c_str()); }
    void GetNodePosition(const char* name, int32_t& x, int32_t& y) override
    {
        // Recorded before the lookup, so names missing from the table show up too.
        calls.push_back(std::string("GetNodePosition ") + name);
        const auto it = positions.find(name);
        x = it == positions.end() ? 0 : it->second.first;
        y = it == positions.end() ? 0 : it->second.second;
    }
    void EndExport(const char* path) override { calls.push_back(std::string("EndExport ") + path); }

    std::vector<std::string> calls;
    std::map<std::string, std::pair<int32_t, int32_t>> positions;
    std::string renderAsset = "head.mesh";
    std::string defaultAnalysisActor = "Default";
};

// Binary mode keeps the line ends as they are on disk. A file that can't be opened gives an empty
// string, just like an empty file.
inline std::string ReadFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class XmlActorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mv::MvSDKStartup(&log, 6);
        // Drops the lines of the startup itself, so that a test may expect an empty log.
        log.Clear();
    }
    // Runs before the fixture's members are destroyed, so the log handed over by address in SetUp
    // still exists during the shutdown.
    void TearDown() override { Mv::MvSDKShutdown(); }

    std::string Path(const std::string& name) const { return folder.File(name); }

    // Imports the text as a file; the log holds only the import's lines.
    bool ImportText(Mv::MvActor& actor, const std::string& xml, RecordingReceptor* receptor = nullptr,
                    RecordingReporter* reporter = nullptr)
    {
        const std::string path = folder.Write("import.xml", xml);
        log.Clear();
        // Import takes the reporter before the receptor, the reverse of this helper's own
        // parameters.
        return Mv::MvXmlActor::Import(actor, path.c_str(), reporter, receptor);
    }

    std::string ExportText(Mv::MvActor& actor, Mv::MvXmlActor::EditorDataProviderInterface* provider = nullptr)
    {
        const std::string path = Path("export.xml");
        // A failed export is noted but doesn't end the test; the text returned is then whatever
        // the file holds, or empty if there is none.
        EXPECT_TRUE(Mv::MvXmlActor::Export(actor, path.c_str(), nullptr, provider));
        return ReadFileText(path);
    }

    // A line at that level, whatever its indentation.
    bool Logged(const std::string& text, int level) const
    {
        // The line must end with the text and hold only spaces before it: "  Done" matches "Done",
        // because the first non-space is at 2, which is 7 - 5 for the sizes plus nothing else. The
        // size test comes first to keep the unsigned subtraction from wrapping.
        for (const auto& line : log.lines)
            if (line.level == level && line.text.size() >= text.size() &&
                line.text.compare(line.text.size() - text.size(), text.size(), text) == 0 &&
                line.text.find_first_not_of(' ') == line.text.size() - text.size())
                return true;
        return false;
    }
    int CountLogged(const std::string& text) const
    {
        // Counts lines of whatever level that contain the text; a line holding it twice counts
        // once.
        int n = 0;
        for (const auto& line : log.lines)
            if (line.text.find(text) != std::string::npos)
                ++n;
        return n;
    }
    std::string LogDump() const
    {
        std::string all;
        for (const auto& line : log.lines)
            all += std::to_string(line.level) + ": " + line.text + "\n";
        return all;
    }

    MvCaptureListener log;
    MvPrivateTempDir folder;
};

// An actor document around the given body.
inline std::string Doc(const std::string& body, const std::string& rootAttributes = "name=\"Face\" version=\"2150\"")
{
    // Both arguments go in verbatim, so the body may be markup and special characters must already
    // be escaped. Passing rootAttributes replaces the whole default, name and version alike.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actor " + rootAttributes + ">" + body + "</actor>\n";
}

// One animation in the default group.
inline std::string AnimDoc(const std::string& animBody, const std::string& animAttributes = "name=\"talk\"")
{
    return Doc("<animation_groups><animation_group name=\"Default\"><animation " + animAttributes + ">" + animBody +
               "</animation></animation_group></animation_groups>");
}

}  // namespace MvTesting
