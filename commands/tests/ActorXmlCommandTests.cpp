/*
 * Runs the actorxml command in both directions, importing small XML documents built in the tests
 * and exporting actors to files. The fixture swaps the session for one whose host and forwarder
 * record what reaches them, so the tests can check import folders, Python lines, message boxes and
 * view notifications besides the printed text. The session, the proxy and the undo stack are
 * shared by the commands of a test, and several cases depend on whether an actor is loaded before
 * the import or export.
 */
#include <fstream>
#include <sstream>

#include "commands/tests/CommandsTesting.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvSessionProxyPhonemeMapping.h"
#include "session/tests/SessionTesting.h"

namespace MvTesting {
namespace {

class ImportFolderHost : public RecordingHost
{
public:
    void SetLastImportFolder(const MvString& folder) override { importFolder = folder.GetData(); }
    // A value no folder has, so that "never called" can be told from a call with an empty folder.
    std::string importFolder = "<unset>";
};

// Wraps body in an actor element. The default version is one whose imports are not laid out;
// passing "2149" gives a document that is, as the layout test shows.
std::string Doc(const std::string& body, const char* version = "2150")
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actor name=\"Face\" version=\"") + version +
           "\">" + body + "</actor>\n";
}

// Two placed nodes without links; the positions let a test see that the coordinates survive the
// import, as with B at 30, 40.
const char kGraph[] =
    "<face_graph><nodes><node name=\"A\" x=\"10\" y=\"20\"/><node name=\"B\" x=\"30\" y=\"40\"/></nodes>"
    "<links/></face_graph>";
// Uses the group and animation names that the MakeActor tests select, so importing it into such an
// actor meets names already there.
const char kTalk[] =
    "<animation_groups><animation_group name=\"Default\"><animation name=\"talk\"/></animation_group>"
    "</animation_groups>";

class ActorXmlCommand : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        // The session again, with a host and views that record.
        delete session;
        // The host can only be handed over at construction, which is why the base's session is
        // replaced rather than adjusted. Host and forwarder are members of the test and still
        // exist during TearDown.
        session = new MvStudioSession(&host);
        session->SetPromptToSave(false);
        session->SetForwarder(&forwarder);
        // Without this the proxy would go on using the session deleted above, so no command may
        // run before it.
        MvSessionProxy::SetSession(session);
    }
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = temp.File(name);
        std::ofstream(path) << text;
        return path;
    }
    // A file that cannot be opened gives an empty string, so a comparison of two exports alone
    // does not prove that they exist; the ASSERT on each export does.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    MvCommandResult Import(const std::string& path) { return Run("actorxml -import -file \"" + path + "\""); }
    // Without -import the command exports; there is no separate flag for it.
    MvCommandResult Export(const std::string& path) { return Run("actorxml -file \"" + path + "\""); }

    ImportFolderHost host;
    RecordingForwarder forwarder;
};

TEST_F(ActorXmlCommand, WithoutAFileNothingHappens)
{
    for (const char* line : {"actorxml", "actorxml -import"})
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed("ERROR: invalid arguments (must specify -file)!"));
        // A refused line makes no actor, unlike an export with a file, which creates one when none
        // is loaded.
        EXPECT_EQ(session->GetActor(), nullptr);
    }
}

TEST_F(ActorXmlCommand, ExportWithoutAnActorMakesOneAndFlushesUndo)
{
    // An undo step left from before the actor went away.
    MakeActor();
    ASSERT_EQ(Run("map -create -track \"t\""), MvCommandResult::Success);
    // Closes through the session and not by closeactor; as the next line proves, the undo step
    // survives this, which is the leftover the export must flush.
    ASSERT_TRUE(session->CloseActor());
    ASSERT_TRUE(MvVM::CanUndo());
    const std::string path = temp.File("new.xml");
    ASSERT_EQ(Export(path), MvCommandResult::Success);
    EXPECT_EQ(ActorName(), "NewActor");
    EXPECT_TRUE(Printed("MvActorXML command complete: Exported actor to " + path + "."));
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_NE(Read(path).find("<actor"), std::string::npos);
    EXPECT_EQ(host.importFolder, "<unset>") << "an export leaves the import folder alone";
    // ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(host.python.empty());
    EXPECT_EQ(host.python.back(), "postxmlexport " + path);
}

TEST_F(ActorXmlCommand, ImportIntoAFreshActorAndExportAgainGivesTheSameFile)
{
    const std::string source = Write("source.xml", Doc(std::string(kGraph) + kTalk));
    ASSERT_EQ(Import(source), MvCommandResult::Success);
    EXPECT_TRUE(Printed("MvActorXML command complete: Imported " + source + " to actor."));
    // The expected folder is the path up to its last slash, without the slash: "/x/source.xml"
    // gives "/x".
    EXPECT_EQ(host.importFolder, temp.File("source.xml").substr(0, temp.File("source.xml").rfind('/')));
    int32_t x = 0;
    int32_t y = 0;
    ASSERT_TRUE(MvSessionProxy::GetFaceGraphNodePosition(MvName("B"), x, y));
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);

    const std::string first = temp.File("first.xml");
    ASSERT_EQ(Export(first), MvCommandResult::Success);
    // The second import must start without an actor, or leftovers of the first could hide
    // something the file lost.
    ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    ASSERT_EQ(Import(first), MvCommandResult::Success);
    const std::string second = temp.File("second.xml");
    ASSERT_EQ(Export(second), MvCommandResult::Success);
    // The two exports are compared with each other and not with the source, which is handwritten
    // and need not match the exporter's layout.
    EXPECT_EQ(Read(first), Read(second));
}

TEST_F(ActorXmlCommand, ImportIntoALoadedActorKeepsTheUndoStackAndTheSelection)
{
    MakeActor();
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("talk")));
    // Leaves one undo step, which an import into a loaded actor must not flush.
    ASSERT_EQ(Run("map -create -track \"t\""), MvCommandResult::Success);
    ASSERT_EQ(Import(Write("a.xml", Doc(kTalk))), MvCommandResult::Success);
    EXPECT_TRUE(MvVM::CanUndo());
    MvString selected;
    MvSessionProxy::GetSelectedAnim(selected);
    EXPECT_EQ(selected, MvString("talk"));
}

TEST_F(ActorXmlCommand, OldFilesAreLaidOutAndNewNodesZoomedTo)
{
    struct Case
    {
        // One import each: the document's version, whether its graph has nodes, and how often the
        // layout and zoom notifications must arrive.
        const char* version;
        bool nodes;
        int layouts;
        int zooms;
    };
    const Case cases[] = {
        {"2149", true, 1, 1},
        {"2150", true, 0, 1},
        {"2149", false, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.version) + (c.nodes ? " with nodes" : " without nodes"));
        // Every case imports into a fresh actor, so nodes from the case before cannot count as
        // present.
        ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
        forwarder.received.clear();
        const std::string body = c.nodes ? kGraph : "<face_graph><nodes/><links/></face_graph>";
        ASSERT_EQ(Import(Write("v.xml", Doc(body, c.version))), MvCommandResult::Success);
        // The layout depends on the version alone: 2149 is laid out even without nodes, 2150 is
        // not. The zoom below depends on the nodes alone.
        EXPECT_EQ(forwarder.Count("LayoutFaceGraph"), c.layouts);
        EXPECT_EQ(forwarder.Count("ZoomToFitFaceGraph"), c.zooms);
        EXPECT_EQ(forwarder.Count("ImportedActorFromXml"), 1);
    }
}

TEST_F(ActorXmlCommand, SilenceMappingsAreWarnedAboutOnceEach)
{
    // The test expects a message box further down, so the host reports a main window.
    host.mainWindow = true;
    const std::string mapping =
        "<mapping><targets><target name=\"open\"/><target name=\"wide\"/><target name=\"W\"/></targets>"
        "<entry phoneme=\"sil\" target=\"open\" amount=\"0.5\"/><entry phoneme=\"sil\" target=\"wide\" amount=\"0.25\"/>"
        "<entry phoneme=\"sil\" target=\"W\" amount=\"0\"/></mapping>";
    ASSERT_EQ(Import(Write("m.xml", Doc(mapping))), MvCommandResult::Success);
    int perEntry = 0;
    int summary = 0;
    for (const MvViewMessage& message : view.messages)
    {
        // The comparison gives 0 or 1, so this counts messages. The amounts 0.5, 0.25 and 0 must
        // give two.
        perEntry += message.text.find("Found a non-zero mapping to the silence phoneme") != std::string::npos;
        // Compares the whole text, so that a longer message containing this sentence is not
        // counted.
        summary += message.text == "Importing from XML resulted in non-zero mappings to the silence phoneme.";
    }
    EXPECT_EQ(perEntry, 2) << "a silence entry of amount 0 is no warning";
    EXPECT_EQ(summary, 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_NE(host.boxes[0].find("Warning: Importing from XML resulted"), std::string::npos);
    // The warning does not reject the mapping; its targets are imported all the same.
    EXPECT_TRUE(MvSessionProxy::IsPhonemeMappingTarget(MvName("wide")));
}

TEST_F(ActorXmlCommand, AFileThatCannotBeReadFails)
{
    MakeActor();
    // Well-formed XML with a root other than actor, so the refusal is about the content and not
    // the syntax.
    EXPECT_EQ(Import(Write("bad.xml", "<face/>")), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("ERROR: could not import actor from XML!"));
    // Only a successful import moves the import folder.
    EXPECT_EQ(host.importFolder, "<unset>");
    EXPECT_EQ(Export("/nonexistent-folder/out.xml"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("ERROR: could not export actor to XML!"));
}

TEST_F(ActorXmlCommand, AFaceGraphPastTheCompiledGraphsBoundIsRefused)
{
    MakeActor();
    const uint32_t before = session->GetActor()->GetFaceGraph().GetNumNodes();
    std::string nodes;
    for (int i = 0; i < 23169; ++i)
        nodes += "<node name=\"n" + std::to_string(i) + "\"/>";
    EXPECT_EQ(Import(Write("huge.xml", Doc("<face_graph><nodes>" + nodes + "</nodes><links/></face_graph>"))),
              MvCommandResult::Failure);
    EXPECT_TRUE(Printed("ERROR: could not import actor from XML!"));
    EXPECT_TRUE(Printed("A face graph of 23169 nodes is too large"));
    // The refusal comes before the actor is touched: not even some of the nodes have been added.
    EXPECT_EQ(session->GetActor()->GetFaceGraph().GetNumNodes(), before);
    EXPECT_EQ(host.importFolder, "<unset>");
}

}  // namespace
}  // namespace MvTesting
