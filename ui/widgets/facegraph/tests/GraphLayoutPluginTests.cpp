// The Graphviz layout plug-in over real graphs: boxes apart and every
// source left of its destination, also for a long chain; a library without
// the entry, a missing one and a relative path leave the positions alone.

#include <gtest/gtest.h>

#include "FaceGraphTesting.h"
#include "ui/widgets/facegraph/MvFaceGraphLayoutModel.h"
#include "ui/widgets/facegraph/MvGraphLayoutPlugin.h"

namespace MvTesting {
namespace {

// Runs the plug-in on the session's graph and reads the result through the model's records. The
// model must therefore have been given the graph before ExpectLaidOut is called.
class GraphLayoutPluginTest : public FaceGraphFixture
{
protected:
    // Every pair of boxes apart, connectors included, and every link running
    // from left to right.
    void ExpectLaidOut()
    {
        const uint32_t count = Graph().GetNumNodes();
        for (uint32_t i = 0; i < count; ++i)
        {
            const MvFaceGraphNodeUserData& a = *model.Record(Graph().GetNode(i));
            // Starting at i + 1 visits each pair once; 500 nodes make 124750 pairs.
            for (uint32_t j = i + 1; j < count; ++j)
            {
                const MvFaceGraphNodeUserData& b = *model.Record(Graph().GetNode(j));
                // Connectors stick out 14 at the left and right, so a box is widened by 28 in all
                // and not in height.
                const MvRect wideA{a.x - 14, a.y, a.width + 28, a.height};
                const MvRect wideB{b.x - 14, b.y, b.width + 28, b.height};
                ASSERT_FALSE(MvRectsIntersect(wideA, wideB))
                    << Graph().GetNode(i)->GetNameAsCstr() << " and " << Graph().GetNode(j)->GetNameAsCstr();
            }
            const MvFaceGraphNode* node = Graph().GetNode(i);
            for (uint32_t l = 0; l < node->GetNumInputLinks(); ++l)
            {
                const MvFaceGraphNodeUserData& source = *model.Record(node->GetInputLink(l).GetSourceNode());
                // Both connectors must clear each other too, so the gap between the boxes has to
                // exceed 28.
                ASSERT_LT(source.Right() + 14, a.x - 14) << node->GetNameAsCstr();
            }
        }
    }

    MvFaceGraphLayoutModel model;
    std::string error;
};

TEST_F(GraphLayoutPluginTest, ARigLaysOutFromLeftToRightWithoutOverlaps)
{
    Build(RigLines());
    model.SetFaceGraph(&Graph());
    ASSERT_EQ(MvRunGraphLayoutPlugin(MV_GRAPH_LAYOUT_PLUGIN, &Graph(), error), MvGraphLayoutResult::Done) << error;
    // Connectors are placed after the run, because it has moved the boxes they belong to.
    model.PlaceConnectors();
    ExpectLaidOut();
}

TEST_F(GraphLayoutPluginTest, AChainOfFiveHundredNodesLaysOut)
{
    std::vector<std::string> lines;
    // All nodes are added before any link, since a link names two nodes that must already exist.
    for (int i = 0; i < 500; ++i)
        lines.push_back(Add("MvCombinerNode", ("n" + std::to_string(i)).c_str()));
    // 499 links, each from a node to the next, make one chain with a rank for every node.
    for (int i = 1; i < 500; ++i)
        lines.push_back(Link(("n" + std::to_string(i - 1)).c_str(), ("n" + std::to_string(i)).c_str()));
    ASSERT_EQ(Run("newactor -name \"Chain\""), MvCommandResult::Success);
    ASSERT_TRUE(RunScript(lines));
    // Confirms the whole chain was built, so the layout is not judged on a shorter one.
    ASSERT_EQ(Graph().GetNumNodes(), 500u);
    model.SetFaceGraph(&Graph());
    ASSERT_EQ(MvRunGraphLayoutPlugin(MV_GRAPH_LAYOUT_PLUGIN, &Graph(), error), MvGraphLayoutResult::Done) << error;
    ExpectLaidOut();
}

TEST_F(GraphLayoutPluginTest, WithoutTheLibraryOrItsEntryNothingMoves)
{
    // Both nodes share x 40 although a feeds b. A layout that did run would have to move them
    // apart, so unchanged positions show that none did.
    Build({Add("MvCombinerNode", "a", 40, 50), Add("MvCombinerNode", "b", 40, 60), Link("a", "b")});
    // Set before the graph is handed over, so that the records take the positions the session
    // holds.
    model.SetPositionSource([](const MvName& name, int32_t& x, int32_t& y) {
        return MvSessionProxy::GetFaceGraphNodePosition(name, x, y);
    });
    model.SetFaceGraph(&Graph());
    struct Case
    {
        std::string path;
        MvGraphLayoutResult result;
    };
    // The first library loads but lacks the entry, the other two do not load at all; the results
    // keep these apart.
    const Case cases[] = {
        {MV_NO_ENTRY_PLUGIN, MvGraphLayoutResult::NoEntry},
        {"/nonexistent-folder/MvGraphLayout.so", MvGraphLayoutResult::NoLibrary},
        {"MvGraphLayout.so", MvGraphLayoutResult::NoLibrary},  // never searched for
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(MvRunGraphLayoutPlugin(c.path, &Graph(), error), c.result);
        EXPECT_FALSE(error.empty());
        // Both failures must lead to a message for the user that says the layout is not available.
        EXPECT_NE(MvGraphLayoutUnavailableText(c.result, error).find("not available"), std::string::npos);
        EXPECT_EQ(model.Record(Node("a"))->x, 40);
        EXPECT_EQ(model.Record(Node("b"))->y, 60);
    }
    EXPECT_NE(MvGraphLayoutPluginPath().find("/MvGraphLayout.so"), std::string::npos);
    // The default path is absolute, as it has to be when a relative one is refused.
    EXPECT_EQ(MvGraphLayoutPluginPath()[0], '/');
}

}  // namespace
}  // namespace MvTesting
