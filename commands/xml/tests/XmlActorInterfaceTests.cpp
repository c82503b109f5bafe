// The host interfaces: which calls an import and an export make, in which
// order, with null implementations standing in; and the layout a host gives
// the face graph of an older file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "commands/xml/MvXmlActor.h"
#include "commands/xml/tests/XmlActorTesting.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"

using namespace KelbruEnt::Mien;
using MvTesting::Doc;
using MvTesting::RecordingReceptor;
using MvTesting::RecordingReporter;
using MvTesting::TableProvider;
using Calls = std::vector<std::string>;

namespace {

// Small enough to list its calls by hand: two nodes, one mapping entry and two animation groups.
// Node B leaves out y on purpose, and neither node gives a type, a range or an input operation, so
// the tests also see the values an import fills in. Version 2149 is the last one whose face graph
// needs a layout.
const std::string kFull = Doc(
    "<face_graph><nodes><node name=\"A\" x=\"10\" y=\"20\"/><node name=\"B\" x=\"-5\"/></nodes></face_graph>"
    "<mapping><entry phoneme=\"AA\" target=\"A\" amount=\"1\"/></mapping>"
    "<animation_groups><animation_group name=\"Default\"/><animation_group name=\"Extra\"/></animation_groups>",
    "name=\"Face\" version=\"2149\" default_analysis_actor=\"Kid\" render_asset=\"head.mesh\"");

// How a host lays out the face graph of a file older than the canvas
// positions: the layout itself is the face-graph editor's.
class LayoutSeam
{
public:
    virtual ~LayoutSeam() = default;
    virtual void LayoutFaceGraph() = 0;
    virtual void ZoomToFit() = 0;
};

// Lays nothing out; it only notes the two requests in the order they come, so a test can tell
// layout before zoom from zoom before layout.
class RecordingLayout : public LayoutSeam
{
public:
    void LayoutFaceGraph() override { calls.push_back("layout"); }
    void ZoomToFit() override { calls.push_back("zoom"); }
    Calls calls;
};

// The receptor's face-graph steps as a studio takes them.
class LayingOutReceptor : public RecordingReceptor
{
public:
    // Keeps a reference, so the layout has to outlive the receptor; the tests declare the layout
    // first for that reason.
    explicit LayingOutReceptor(LayoutSeam& layout) : m_layout(layout) {}
    // The flag belongs to one import. Without the reset, a receptor used twice would zoom to an
    // empty graph because the import before it had nodes.
    void BeginImport() override { m_nodes = false; }
    void OnNodeImported(MvFaceGraphNode* node, int32_t x, int32_t y) override
    {
        RecordingReceptor::OnNodeImported(node, x, y);
        m_nodes = true;
    }
    // Relies on being called after the nodes, since m_nodes must be settled by then. Layout comes
    // before the zoom because it moves the nodes the zoom has to frame. The two conditions are
    // independent: an old file with nodes gets both, a 2150 file with nodes only the zoom, and a
    // 2150 file without nodes neither.
    void OnFaceGraphImported(int32_t version) override
    {
        if (MvXmlActor::NeedsFaceGraphLayout(version))
            m_layout.LayoutFaceGraph();
        if (m_nodes)
            m_layout.ZoomToFit();
    }

private:
    LayoutSeam& m_layout;
    bool m_nodes = false;
};

class XmlActorInterfaces : public MvTesting::XmlActorFixture
{
};

TEST_F(XmlActorInterfaces, ImportCallsInOrder)
{
    MvActor actor;
    RecordingReporter reporter;
    RecordingReceptor receptor;
    ASSERT_TRUE(ImportText(actor, kFull, &receptor, &reporter));
    // The whole sequence is compared, so an added, dropped or moved progress call fails here. Each
    // animation group sets a task name of its own, while the overall progress goes from 0.2
    // straight to 0.95.
    EXPECT_EQ(reporter.calls, (Calls{"BeginProgress Importing actor from XML...", "SetOverallProgress 0.000000",
                                     "SetOverallProgress 0.100000", "SetTaskName Importing Face Graph...",
                                     "SetTaskProgress 0.500000", "SetOverallProgress 0.200000",
                                     "SetTaskName Importing Animation Group Default",
                                     "SetTaskName Importing Animation Group Extra", "SetOverallProgress 0.950000",
                                     "SetOverallProgress 1.000000", "EndProgress"}));
    // The order is a promise to hosts: the nodes arrive before OnFaceGraphImported, which is what
    // lets LayingOutReceptor decide there whether to zoom. The render asset is handed over last,
    // with EndImport.
    EXPECT_EQ(receptor.calls, (Calls{"BeginImport", "SetDefaultAnalysisActor Kid", "OnNodeImported A",
                                     "OnNodeImported B", "OnFaceGraphImported 2149", "OnMappingImported 1",
                                     "EndImport head.mesh"}));
    EXPECT_EQ(receptor.positions["A"], std::make_pair(10, 20));
    EXPECT_EQ(receptor.positions["B"], std::make_pair(-5, 0));
}

TEST_F(XmlActorInterfaces, OptionalSectionsCallNothing)
{
    MvActor actor;
    RecordingReceptor receptor;
    ASSERT_TRUE(ImportText(actor, Doc(""), &receptor));
    // A document without sections is still a successful import, so the opening and closing calls
    // come as a pair. No render asset is recorded as "(null)".
    EXPECT_EQ(receptor.calls, (Calls{"BeginImport", "EndImport (null)"}));
}

TEST_F(XmlActorInterfaces, AFileThatCannotBeReadCallsNoReceptor)
{
    // Three ways to fail: no such file, an element that is never closed, and well-formed XML with
    // the wrong root element.
    for (const std::string& path : {Path("missing.xml"), folder.Write("bad.xml", "<actor>"),
                                    folder.Write("other.xml", "<face/>")})
    {
        MvActor actor;
        RecordingReporter reporter;
        RecordingReceptor receptor;
        // Drops the lines of the path before, so the error looked for below must come from this
        // one.
        log.Clear();
        EXPECT_FALSE(MvXmlActor::Import(actor, path.c_str(), &reporter, &receptor));
        // EndProgress follows even on failure; a host that opened a progress window on
        // BeginProgress can rely on it to close the window.
        EXPECT_EQ(reporter.calls, (Calls{"BeginProgress Importing actor from XML...", "SetOverallProgress 0.000000",
                                         "EndProgress"}));
        EXPECT_TRUE(receptor.calls.empty());
        EXPECT_TRUE(Logged("XML import failed!", Logging::Error));
    }
}

TEST_F(XmlActorInterfaces, NullInterfacesReadTheSame)
{
    MvActor withInterfaces;
    RecordingReporter reporter;
    RecordingReceptor receptor;
    ASSERT_TRUE(ImportText(withInterfaces, kFull, &receptor, &reporter));
    // Copied before the second import, because the comparison is between the log lines of one
    // import and those of the other.
    const auto linesWith = log.Texts();
    MvActor withNone;
    ASSERT_TRUE(ImportText(withNone, kFull));
    EXPECT_EQ(log.Texts(), linesWith);
    EXPECT_EQ(ExportText(withNone), ExportText(withInterfaces));
}

TEST_F(XmlActorInterfaces, AFaceGraphOlderThanCanvasPositionsIsLaidOut)
{
    // The cases sit on both sides of the limit: 2149 is laid out, 2150 is not. Each document has
    // one node, so the zoom is expected every time.
    struct Case
    {
        std::string version;
        Calls expected;
    } const cases[] = {
        {"version=\"2149\"", {"layout", "zoom"}},
        {"version=\"2150\"", {"zoom"}},
        {"", {"layout", "zoom"}},  // no version at all reads as 0
    };
    for (const Case& c : cases)
    {
        MvActor actor;
        RecordingLayout layout;
        LayingOutReceptor receptor(layout);
        ASSERT_TRUE(ImportText(actor, Doc("<face_graph><nodes><node name=\"A\"/></nodes></face_graph>",
                                          "name=\"Face\" " + c.version),
                               &receptor));
        EXPECT_EQ(layout.calls, c.expected) << c.version;
    }
    MvActor empty;
    RecordingLayout layout;
    LayingOutReceptor receptor(layout);
    ASSERT_TRUE(ImportText(empty, Doc("<face_graph/>", "name=\"Face\" version=\"2150\""), &receptor));
    EXPECT_TRUE(layout.calls.empty());  // no node arrived: nothing to zoom to
}

TEST_F(XmlActorInterfaces, ExportCallsInOrderAndWritesWhatTheProviderAnswers)
{
    MvActor actor;
    ASSERT_TRUE(ImportText(actor, kFull));
    RecordingReporter reporter;
    TableProvider provider;
    // B was read at (-5, 0). Answering (3, 4) instead shows that the exported position comes from
    // the provider and not from the imported file.
    provider.positions["B"] = {3, 4};
    provider.renderAsset = "body.mesh";
    const std::string path = Path("out.xml");
    ASSERT_TRUE(MvXmlActor::Export(actor, path.c_str(), &reporter, &provider));
    EXPECT_EQ(provider.calls, (Calls{"BeginExport", "GetNodePosition A", "GetNodePosition B", "EndExport " + path}));
    // Only the first two and last two calls are fixed here; the steps between may change without
    // breaking the test.
    EXPECT_EQ(reporter.calls.front(), "BeginProgress Exporting actor to XML...");
    EXPECT_EQ(reporter.calls[1], "SetOverallProgress 0.000000");
    EXPECT_EQ(reporter.calls[reporter.calls.size() - 2], "SetOverallProgress 1.000000");
    EXPECT_EQ(reporter.calls.back(), "EndProgress");
    const std::string text = MvTesting::ReadFileText(path);
    // The file gave B only a name and an x. The type, the range 0 to 1 and the sum operation are
    // what the import filled in, now written out in full.
    EXPECT_NE(text.find("<node name=\"B\" type=\"MvCombinerNode\" min=\"0\" max=\"1\" input_op=\"sum\" x=\"3\" y=\"4\"/>"),
              std::string::npos);
    // The file said version 2149, actor Kid and head.mesh. None of these comes back: the export
    // writes its own version and takes the other two from the provider.
    EXPECT_NE(text.find("version=\"2150\" default_analysis_actor=\"Default\" render_asset=\"body.mesh\""),
              std::string::npos);
}

TEST_F(XmlActorInterfaces, AFailedExportLeavesTheTargetAndSkipsEndExport)
{
    MvActor actor;
    RecordingReporter reporter;
    TableProvider provider;
    const std::string missingFolder = Path("no/such/folder.xml");
    EXPECT_FALSE(MvXmlActor::Export(actor, missingFolder.c_str(), &reporter, &provider));
    // BeginExport has already been called when the file turns out not to be writable. EndExport
    // would tell the host of a finished file, so it must stay away.
    EXPECT_EQ(provider.calls, (Calls{"BeginExport"}));
    EXPECT_EQ(reporter.calls.back(), "EndProgress");
    EXPECT_TRUE(Logged("XML export failed!", Logging::Error));

    // A target in a folder that refuses new files keeps its old bytes.
    const std::string locked = Path("locked/");
    ASSERT_EQ(::mkdir(locked.c_str(), 0700), 0);
    const std::string target = locked + "a.xml";
    folder.Write("locked/a.xml", "old");
    // Has to come after a.xml is written, since mode 0500 lets nobody but root create entries in
    // the folder. The mode is set back to 0700 at the end so that the folder's contents can be
    // deleted again.
    ASSERT_EQ(::chmod(locked.c_str(), 0500), 0);
    if (::geteuid() != 0)  // root writes anyway
    {
        EXPECT_FALSE(MvXmlActor::Export(actor, target.c_str(), nullptr, nullptr));
        EXPECT_EQ(MvTesting::ReadFileText(target), "old");
    }
    ::chmod(locked.c_str(), 0700);
}

TEST_F(XmlActorInterfaces, ExportReplacesTheFileALinkPointsToAndKeepsItsPermissions)
{
    MvActor actor;
    actor.SetName(MvName("Linked"));
    const std::string real = folder.Write("real.xml", "old");
    // 0640 rather than a usual default such as 0644, so that a file created afresh with default
    // permissions would be noticed.
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    const std::string link = Path("link.xml");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ASSERT_TRUE(MvXmlActor::Export(actor, link.c_str(), nullptr, nullptr));
    struct stat info;
    // lstat describes the link itself and would show a regular file if the export had replaced the
    // link. The stat below follows the link to the real file.
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_NE(MvTesting::ReadFileText(real).find("<actor name=\"Linked\""), std::string::npos);
}

}  // namespace
