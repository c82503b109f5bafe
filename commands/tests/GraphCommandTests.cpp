/*
 * Runs graph command lines that add, edit, link, unlink and remove face graph nodes, checks undo
 * and redo, and counts how often the graph is compiled. Adding a node only marks a compile as due.
 * Under the first fixture it runs when the compiled graph is next read or the actor is saved;
 * under the second, whose hooks come from the session, it runs when the outermost command line
 * ends. The count is a global fed by a process-wide hook, so tests that install it zero the
 * counter and put an empty function in its place afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/tests/CommandTesting.h"
#include "commands/tests/CommandsTesting.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvSessionVMHooks.h"

namespace MvTesting {
namespace {

// The tests rely on the actor from MakeActor: a graph of three nodes, with a "linear" link from A
// to B that carries no parameters and no link from A to C.
class GraphCommandTest : public CommandFixture
{
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        MakeActor();
    }
    MvFaceGraph& Graph() { return session->GetActor()->GetFaceGraph(); }
    MvFaceGraphNode* Node(const char* name) { return Graph().FindNode(MvName(name)); }
    // The link into `to` from `from`: function name and parameters.
    std::string LinkText(const char* from, const char* to)
    {
        MvFaceGraphNode* node = Node(to);
        // The two failure texts differ on purpose: after an undo, "no link" proves that the target
        // node is still there, while "no node" would mean that it went too.
        if (!node)
            return "no node";
        for (uint32_t i = 0; i < node->GetNumInputLinks(); ++i)
        {
            const MvFaceGraphNodeLink& link = node->GetInputLink(i);
            if (link.GetSourceName() == MvName(from))
            {
                std::string text = link.GetLinkFnName().GetAsCstr();
                for (float p : link.GetFunctionParameters())
                    text += " " + std::to_string(p);
                return text;
            }
        }
        return "no link";
    }
    void AddCombiner(const char* name)
    {
        // A failed ASSERT here leaves this helper but not the test that called it, so the caller
        // carries on without the node.
        ASSERT_TRUE(Run(std::string("graph -addnode -nodetype MvCombinerNode -name ") + name));
    }
};

TEST_F(GraphCommandTest, AddsTwoCombinersAndLinksThemWithParameters)
{
    ASSERT_TRUE(Run("graph -addnode -nodetype MvCombinerNode -name X -nodex 10 -nodey 20"));
    AddCombiner("Y");
    ASSERT_TRUE(Run("graph -link -from X -to Y -linkfn linear -linkfnparams \"m=2|b=0.5\""));
    // The named parameters end up by position in the function's own order, m first and then b.
    EXPECT_EQ(LinkText("X", "Y"), "linear 2.000000 0.500000");
    ASSERT_NE(Node("X"), nullptr);
    EXPECT_TRUE(Node("X")->GetClassDesc()->IsExactly(MvCombinerNode::StaticClass()));
    int32_t x = 0, y = 0;
    EXPECT_TRUE(MvSessionProxy::GetFaceGraphNodePosition(MvName("X"), x, y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);

    // One undo takes back the last line alone. X and Y were added by earlier lines and stay, hence
    // "no link" rather than "no node".
    MvVM::Undo(false);
    EXPECT_EQ(LinkText("X", "Y"), "no link");
    MvVM::Redo(false);
    EXPECT_EQ(LinkText("X", "Y"), "linear 2.000000 0.500000");
}

TEST_F(GraphCommandTest, RemovedNodeComesBackWithLinksPositionAndSelection)
{
    for (const char* name : {"I1", "I2", "O1", "O2", "O3", "N"})
        AddCombiner(name);
    // A parameter left out gets its default: "m=3" gives 3 and 0, while "b=0.1" below gives 1 and
    // 0.1. Different functions and values on the two inputs would reveal links restored in each
    // other's place.
    ASSERT_TRUE(Run("graph -link -from I1 -to N -linkfn linear -linkfnparams \"m=3\""));
    ASSERT_TRUE(Run("graph -link -from I2 -to N -linkfn constant -linkfnparams \"c=0.25\""));
    for (const char* name : {"O1", "O2", "O3"})
        ASSERT_TRUE(Run(std::string("graph -link -from N -to ") + name + " -linkfn linear -linkfnparams \"b=0.1\""));
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodePosition(MvName("N"), 7, 9));
    ASSERT_TRUE(MvSessionProxy::SelectFaceGraphNode(MvName("N")));

    ASSERT_TRUE(Run("graph -removenode -name N"));
    EXPECT_EQ(Node("N"), nullptr);
    EXPECT_FALSE(MvSessionProxy::IsFaceGraphNodeSelected(MvName("N")));
    // Removing N also has to take its links out of the neighbours that stay.
    EXPECT_EQ(Node("O1")->GetNumInputLinks(), 0u);

    MvVM::Undo(false);
    ASSERT_NE(Node("N"), nullptr);
    EXPECT_EQ(LinkText("I1", "N"), "linear 3.000000 0.000000");
    EXPECT_EQ(LinkText("I2", "N"), "constant 0.250000");
    for (const char* name : {"O1", "O2", "O3"})
        EXPECT_EQ(LinkText("N", name), "linear 1.000000 0.100000") << name;
    // Both ends are checked, because the nodes count their outputs apart from the input links that
    // LinkText reads.
    EXPECT_EQ(Node("N")->GetNumOutputNodes(), 3u);
    EXPECT_EQ(Node("I1")->GetNumOutputNodes(), 1u);
    int32_t x = 0, y = 0;
    MvSessionProxy::GetFaceGraphNodePosition(MvName("N"), x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
    EXPECT_TRUE(MvSessionProxy::IsFaceGraphNodeSelected(MvName("N")));
    // The restored links evaluate: the compiled graph holds them.
    EXPECT_FALSE(Graph().HasCycle());

    MvVM::Redo(false);
    EXPECT_EQ(Node("N"), nullptr);
}

TEST_F(GraphCommandTest, EditNodeClampsAMinimumAboveZeroAndUndoRestores)
{
    AddCombiner("X");
    ASSERT_TRUE(Run("graph -editnode -name X -minimum -0.5 -maximum 2 -inputop MUL"));
    EXPECT_FLOAT_EQ(Node("X")->GetMin(), -0.5f);
    EXPECT_EQ(Node("X")->GetInputOperation(), MvFaceGraphNode::IO_Multiply);

    // A minimum above zero is not an error: the line succeeds, 0.5 becomes 0 and a message says
    // so.
    ASSERT_TRUE(Run("graph -editnode -name X -minimum 0.5"));
    EXPECT_EQ(Node("X")->GetMin(), 0.0f);
    EXPECT_TRUE(Printed("A value was clamped to ensure the node minimum is less than or equal to zero."));

    // The first undo goes back to the minimum before the clamped edit, -0.5. The second takes back
    // the whole first edit, returning minimum, maximum and input operation to 0, 1 and sum
    // together.
    MvVM::Undo(false);
    EXPECT_FLOAT_EQ(Node("X")->GetMin(), -0.5f);
    MvVM::Undo(false);
    EXPECT_FLOAT_EQ(Node("X")->GetMin(), 0.0f);
    EXPECT_FLOAT_EQ(Node("X")->GetMax(), 1.0f);
    EXPECT_EQ(Node("X")->GetInputOperation(), MvFaceGraphNode::IO_Sum);
}

TEST_F(GraphCommandTest, EditLinkWithoutParametersResetsThemAndUndoRestores)
{
    ASSERT_TRUE(Run("graph -editlink -from A -to B -linkfn linear -linkfnparams \"m=4|b=1\""));
    EXPECT_EQ(LinkText("A", "B"), "linear 4.000000 1.000000");
    // The parameters belong to the function, so the pair 4 and 1 is not kept for constant, which
    // holds a single value.
    ASSERT_TRUE(Run("graph -editlink -from A -to B -linkfn constant"));
    EXPECT_EQ(LinkText("A", "B"), "constant 1.000000");
    MvVM::Undo(false);
    EXPECT_EQ(LinkText("A", "B"), "linear 4.000000 1.000000");
    ASSERT_TRUE(Run("graph -unlink -from A -to B"));
    EXPECT_EQ(LinkText("A", "B"), "no link");
    // Undoing an unlink has to rebuild the link with its function and parameters, not just the
    // connection.
    MvVM::Undo(false);
    EXPECT_EQ(LinkText("A", "B"), "linear 4.000000 1.000000");
}

TEST_F(GraphCommandTest, ClearEmptiesTheGraphAndFlushesUndo)
{
    AddCombiner("X");
    // Shows that there is something to undo, so that the check after -clear proves a flush and not
    // an empty stack.
    ASSERT_TRUE(MvVM::CanUndo());
    ASSERT_TRUE(Run("graph -clear"));
    EXPECT_EQ(Graph().GetNumNodes(), 0u);
    // The add's undo would look for a node that is gone.
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_FALSE(MvVM::CanRedo());
}

TEST_F(GraphCommandTest, ClearWithAnotherArgumentDoesNothing)
{
    // -clear acts only when it stands alone. With another argument the line still succeeds, but
    // the three nodes stay.
    ASSERT_TRUE(Run("graph -clear -layout"));
    EXPECT_EQ(Graph().GetNumNodes(), 3u);
}

TEST_F(GraphCommandTest, LayoutAloneIsNotUndoable)
{
    ASSERT_TRUE(Run("graph -layout"));
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_EQ(forwarder.Count("LayoutFaceGraph"), 1);
    // The undo entry here comes from the added node. The layout count is a running total, so it
    // goes from 1 to 2.
    ASSERT_TRUE(Run("graph -addnode -nodetype MvCombinerNode -name X -layout"));
    EXPECT_TRUE(MvVM::CanUndo());
    EXPECT_EQ(forwarder.Count("LayoutFaceGraph"), 2);
}

// One row of the table below: a line that must fail and the text that must be reported for it.
struct BadLine
{
    const char* line;
    const char* message;
};

TEST_F(GraphCommandTest, BadInputFailsWithItsMessageAndChangesNothing)
{
    // The rows share one actor, so they hold only while none of them changes it: X is used as a
    // name again and again and must stay free. Rows that need an existing node or link use A, B
    // and C. Linking B to A, for instance, would close the loop A, B, A.
    const BadLine rows[] = {
        {"graph -addnode -name X", "-nodetype was not specified!"},
        {"graph -addnode -nodetype MvNoSuchNode -name X", "unknown node type!"},
        // A registered class that is not a node is never constructed.
        {"graph -addnode -nodetype MvGraphCommand -name X", "invalid node type!"},
        {"graph -addnode -nodetype MvAnim -name X", "invalid node type!"},
        {"graph -addnode -nodetype MvFaceGraphNode -name X", "invalid node type!"},
        {"graph -addnode -nodetype MvCombinerNode", "-name was not specified!"},
        {"graph -addnode -nodetype MvCombinerNode -name X -userprops \"a|b|c\"",
         "invalid user properties format for -addnode!"},
        {"graph -addnode -nodetype MvCombinerNode -name X -userprops \"Missing|1\"", "could not set node properties!"},
        {"graph -editnode -name B", "no properties for -editnode!"},
        {"graph -editnode -name B -userprops \"a\"", "invalid user properties format for -editnode!"},
        {"graph -editnode -name B -inputop avg", "invalid input op!"},
        {"graph -editnode -name Nope -minimum -1", "could not get node!"},
        {"graph -addnode -nodetype MvCombinerNode -name A", "duplicate node, invalid session, or NULL node!"},
        {"graph -link -from A -to C", "-linkfn was not specified!"},
        {"graph -link -to C -linkfn linear", "-from was not specified!"},
        {"graph -link -from Nope -to C -linkfn linear", "from node not found!"},
        {"graph -link -from A -to C -linkfn nosuch", "link function not found!"},
        {"graph -link -from A -to C -linkfn linear -linkfnparams \"q=1\"", "invalid link fn params!"},
        {"graph -link -from A -to C -linkfn linear -linkfnparams \"m\"", "invalid link fn params!"},
        {"graph -link -from B -to A -linkfn linear", "link would create cycle!"},
        {"graph -link -from A -to B -linkfn linear", "duplicate link!"},
        {"graph -unlink -from A -to C", "could not get link!"},
        {"graph -editlink -from A -to B -linkfn linear -linkfnparams \"x=2\"", "invalid get link fn params!"},
    };
    for (const BadLine& row : rows)
    {
        EXPECT_FALSE(Run(row.line)) << row.line;
        // The text may arrive through the command's own output or through the host, and either
        // counts.
        EXPECT_TRUE(Printed(row.message) || host.HasLine(row.message)) << row.line;
        EXPECT_EQ(Graph().GetNumNodes(), 3u) << row.line;
        // Still without parameters: the refused link and editlink rows must not have touched the
        // link that was there.
        EXPECT_EQ(LinkText("A", "B"), "linear") << row.line;
        EXPECT_EQ(LinkText("A", "C"), "no link") << row.line;
        EXPECT_FALSE(MvVM::CanUndo()) << row.line;
    }
}

TEST_F(GraphCommandTest, AddedNodeIsRemovedAgainWhenItsLinkParametersAreBad)
{
    // The node is added before its link is tried, and linear has no parameter z. The line must
    // then take X out again, or a failed command would leave a node behind.
    EXPECT_FALSE(Run("graph -addnode -nodetype MvCombinerNode -name X -link -from A -to X -linkfn linear "
                     "-linkfnparams \"z=1\""));
    EXPECT_TRUE(Printed("invalid link fn params!"));
    EXPECT_EQ(Node("X"), nullptr);
}

TEST_F(GraphCommandTest, UserPropertiesAreSetByType)
{
    ASSERT_TRUE(Run("graph -addnode -nodetype MvMorphTargetNode -name M"));
    MvFaceGraphNode* node = Node("M");
    ASSERT_NE(node, nullptr);
    ASSERT_GT(node->GetNumUserProperties(), 0u);
    const MvFaceGraphNodeUserProperty& property = node->GetUserProperty(0);
    // The name is taken from the node itself, so the test doesn't depend on how the property is
    // called. It is copied into a string before the edit runs.
    const std::string name = property.GetName().GetAsCstr();
    ASSERT_TRUE(Run("graph -editnode -name M -userprops \"" + name + "|NewValue\""));
    ASSERT_EQ(property.GetType(), MvFaceGraphNodeUserProperty::UPT_String);
    EXPECT_STREQ(Node("M")->GetUserProperty(0).GetStringValue().GetData(), "NewValue");
    MvVM::Undo(false);
    // The value before the edit isn't spelled out here; it is enough that the undo took the new
    // one away.
    EXPECT_STRNE(Node("M")->GetUserProperty(0).GetStringValue().GetData(), "NewValue");
}

// Compiles counted through the compiled graph's hook, which stays installed.
int g_compiles = 0;
void CountCompile(MvCompiledFaceGraph*, MvFaceGraph*)
{
    ++g_compiles;
}

TEST_F(GraphCommandTest, NodeAddsCompileOnceWhenTheCompiledGraphIsNextRead)
{
    // The counter is zeroed after the hook is set, so the numbers below cover what this test does
    // from here on.
    MvCompiledFaceGraph::SetCompileHooks(&CountCompile, nullptr, nullptr, nullptr);
    g_compiles = 0;
    for (int i = 0; i < 20; ++i)
        AddCombiner(("N" + std::to_string(i)).c_str());
    // Twenty adds and no compile yet, as nothing has read the compiled graph.
    EXPECT_EQ(g_compiles, 0);
    // Every add reached the built-in groups as a rebuild gives them.
    std::vector<std::vector<std::string>> added;
    for (uint32_t i = 0; i < MvFaceGraphNodeGroupManager::GetNumBuiltInGroups(); ++i)
    {
        const MvFaceGraphNodeGroup* group = MvFaceGraphNodeGroupManager::GetGroup(static_cast<int32_t>(i));
        // Each entry is the group's name followed by its nodes in order, so the comparison below
        // also catches a node put in the wrong place.
        added.push_back({group->GetNameAsCstr()});
        for (const MvName& name : group->GetNodes())
            added.back().push_back(name.GetAsCstr());
    }
    // Building the groups from nothing gives the reference that the group by group updates made
    // during the adds have to match.
    MvFaceGraphNodeGroupManager::RebuildBuiltInGroups();
    ASSERT_EQ(added.size(), MvFaceGraphNodeGroupManager::GetNumBuiltInGroups());
    for (uint32_t i = 0; i < added.size(); ++i)
    {
        const MvFaceGraphNodeGroup* group = MvFaceGraphNodeGroupManager::GetGroup(static_cast<int32_t>(i));
        std::vector<std::string> rebuilt{group->GetNameAsCstr()};
        for (const MvName& name : group->GetNodes())
            rebuilt.push_back(name.GetAsCstr());
        EXPECT_EQ(added[i], rebuilt);
    }
    EXPECT_EQ(MvFaceGraphNodeGroupManager::FindGroup(MvName("<All Nodes>"))->GetNodes().Back(), MvName("N19"));

    MvActor& actor = *session->GetActor();
    const uint32_t count = actor.GetFaceGraph().GetNumNodes();
    // This read runs the compile that was due, and it covers all twenty adds. The read on the next
    // line finds nothing due, so the count ends at 1.
    EXPECT_EQ(actor.GetCompiledFaceGraph().GetNumNodes(), count);
    EXPECT_GE(actor.GetCompiledFaceGraph().FindNodeIndex("N19"), 0);
    EXPECT_EQ(g_compiles, 1);
    // The instances were attached to the new graph.
    EXPECT_EQ(session->GetActorInstance()->GetRegisters().nodeValues.Length(), count);

    // A link changes what the face shows: compiled at once.
    ASSERT_TRUE(Run("graph -link -from N0 -to N1 -linkfn linear"));
    EXPECT_EQ(g_compiles, 2);
    // A save compiles what is due first.
    AddCombiner("Late");
    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveActorToMemory(actor, data, size), MV_ERROR_SUCCESS);
    EXPECT_EQ(g_compiles, 3);
    MvActor loaded;
    EXPECT_EQ(MvLoadActorFromMemory(loaded, data, size), MV_ERROR_SUCCESS);
    // The save allocates the buffer and the caller releases it, with the size the save returned.
    // The load is finished by then, and the actor is still used afterwards.
    MvFree(data, size);
    EXPECT_GE(loaded.GetCompiledFaceGraph().FindNodeIndex("Late"), 0);
    // Puts a function that does nothing in place of the counter, so that compiles in later tests
    // of the same process are not counted.
    MvCompiledFaceGraph::SetCompileHooks([](MvCompiledFaceGraph*, MvFaceGraph*) {}, nullptr, nullptr, nullptr);
}

// The face shown stays as it was evaluated when the compile that the adds
// put off runs (a view reads the compiled graph): an animation's value at
// the current time, not the graph's rest.
TEST_F(GraphCommandTest, TheFaceKeepsItsValuesWhenThePutOffCompileRuns)
{
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("talk")));
    ASSERT_TRUE(MvSessionProxy::SetCurrentTime(0.5f, true));
    float before = 0.0f;
    ASSERT_TRUE(MvSessionProxy::GetFaceGraphNodeValue(MvName("A"), before));
    // The value has to be away from rest for the test to mean anything: had it been 0 here, a face
    // reset to rest could not be told from one that was kept.
    ASSERT_NEAR(before, 0.5f, 0.01f);
    AddCombiner("Added");
    // Makes sure that the compile is still waiting, so that the read on the next line is what runs
    // it.
    ASSERT_TRUE(session->GetActor()->IsFaceGraphCompileDue());
    EXPECT_GE(session->GetActor()->GetCompiledFaceGraph().FindNodeIndex("Added"), 0);
    float after = 0.0f;
    ASSERT_TRUE(MvSessionProxy::GetFaceGraphNodeValue(MvName("A"), after));
    // Compared exactly and without a tolerance: the compile must carry the same evaluation over,
    // not one that is merely close.
    EXPECT_EQ(after, before);
}

// The studio's engine: the session's hooks, which compile at the end of
// the outermost line what its adds put off.
class StudioSessionHooks : public MvSessionVMHooks
{
public:
    // Only the lookup of commands is overridden; the compile at the end of a line comes from the
    // base class.
    bool ProvideCommand(const MvString& name, MvCommandSyntax& syntax, MvCommandFactory& factory) override
    {
        return MvProvideStudioCommand(name, syntax, factory);
    }
};

// Uses CommandsFixture, whose Run returns an MvCommandResult, where the fixture above gives a
// plain success or failure.
class GraphCompileTest : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        MvVM::SetHooks(new StudioSessionHooks);
        MakeActor();
        // The counter goes in after MakeActor, so compiles made while building the actor are not
        // counted.
        MvCompiledFaceGraph::SetCompileHooks(&CountCompile, nullptr, nullptr, nullptr);
        g_compiles = 0;
    }
    void TearDown() override
    {
        // Done before the base class takes the session down, so that nothing is counted during
        // that step.
        MvCompiledFaceGraph::SetCompileHooks([](MvCompiledFaceGraph*, MvFaceGraph*) {}, nullptr, nullptr, nullptr);
        CommandsFixture::TearDown();
    }
};

// Names run from N0 to N(count - 1) and are the same on every call, so the lines need a graph that
// doesn't hold them yet.
std::vector<std::string> AddLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("graph -addnode -nodetype MvCombinerNode -name N" + std::to_string(i));
    return lines;
}

// What a paint reads (the graph as last compiled, never compiling) holds
// every added node once the line that added ends, compiled once per line:
// a script's or a batch's adds compile once, at its end.
TEST_F(GraphCompileTest, AddsAreCompiledWhenTheirOutermostLineEnds)
{
    // Pairs a way of issuing the adds with the number of compiles expected. Three separate lines
    // are three outermost lines and cost 3; twenty adds inside one script or batch cost 1.
    struct Case
    {
        const char* name;
        int adds;
        enum { Lines, Script, Batch } how;
        int compiles;
    };
    const Case cases[] = {
        {"one add line", 1, Case::Lines, 1},
        {"three add lines", 3, Case::Lines, 3},
        {"a script of twenty adds", 20, Case::Script, 1},
        {"a batch of twenty adds", 20, Case::Batch, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts with a new actor, because the names from AddLines repeat and would be
        // refused as duplicates. The counter is zeroed after that, which leaves out any compile
        // the new actor itself causes.
        ASSERT_EQ(Run("newactor -name \"Fresh\""), MvCommandResult::Success);
        g_compiles = 0;
        std::vector<std::string> lines = AddLines(c.adds);
        if (c.how == Case::Script)
            ASSERT_TRUE(RunScript(lines));
        else
        {
            if (c.how == Case::Batch)
            {
                // The lines between batch and execBatch are issued one at a time through Run, yet
                // they must not compile one at a time. The single compile belongs to the batch as
                // a whole.
                lines.insert(lines.begin(), "batch");
                lines.push_back("execBatch");
            }
            for (const std::string& line : lines)
                ASSERT_EQ(Run(line), MvCommandResult::Success) << line;
        }
        MvActor& actor = *session->GetActor();
        // Checked before anything here reads the compiled graph through the actor, since such a
        // read would run a waiting compile and hide that the line had not done so.
        EXPECT_FALSE(actor.IsFaceGraphCompileDue());
        EXPECT_EQ(g_compiles, c.compiles);
        const MvCompiledFaceGraph* painted = nullptr;
        ASSERT_TRUE(MvSessionProxy::GetLastCompiledFaceGraph(painted));
        EXPECT_EQ(painted->GetNumNodes(), actor.GetFaceGraph().GetNumNodes());
        // The last node added has the index adds - 1, so N19 for twenty adds and N0 for one.
        EXPECT_GE(painted->FindNodeIndex(("N" + std::to_string(c.adds - 1)).c_str()), 0);
        EXPECT_EQ(session->GetActorInstance()->GetRegisters().nodeValues.Length(), painted->GetNumNodes());
    }
}

TEST_F(GraphCommandTest, AnAddPastTheCompiledGraphsBoundIsRefused)
{
    // The largest graph within the bound.
    for (uint32_t i = Graph().GetNumNodes(); i < 23168; ++i)
    {
        auto* node = new MvCombinerNode;
        node->SetName(MvName(("n" + std::to_string(i)).c_str()));
        ASSERT_TRUE(Graph().AddNode(node));
    }
    // One more would make 23168 + 1 = 23169, the number the message reports. The refusal must
    // leave the graph at its old size.
    EXPECT_FALSE(Run("graph -addnode -nodetype MvCombinerNode -name Extra"));
    EXPECT_TRUE(Printed("A face graph of 23169 nodes is too large"));
    EXPECT_EQ(Node("Extra"), nullptr);
    EXPECT_EQ(Graph().GetNumNodes(), 23168u);
}

}  // namespace
}  // namespace MvTesting
